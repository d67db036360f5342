#!/usr/bin/env bash
# Lays out a demo application directory for the console and the simulator:
#   <dir>/certificate/cacert.pem   the test CA that the console trusts
#   <dir>/monitor-password         the monitoring account's password, owner-only
#   <dir>/simulator/pki/           the simulator's certificates; keys owner-only
#   <dir>/simulator/seed.json      the simulator's seed (the demo seed)
# and prints the command that starts the simulator for it. The password is
# $PENDREL_MONITOR_PASSWORD when set, else the one already in the directory,
# else a new random one of seven letters and four digits (the account's
# form). A fresh PKI is made on every run.
#
# usage: demo-appdir.sh <dir> [path of pendrel-simulator]
set -euo pipefail

dir=${1:?usage: demo-appdir.sh <dir> [pendrel-simulator]}
simulator=${2:-pendrel-simulator}
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$dir/certificate" "$dir/simulator"
dir=$(cd "$dir" && pwd)
bash "$here/pki/make-test-pki.sh" "$dir/simulator/pki"
install -m 644 "$dir/simulator/pki/cacert.pem" "$dir/certificate/cacert.pem"
install -m 644 "$here/data/demo-seed.json" "$dir/simulator/seed.json"

password_file="$dir/monitor-password"
write_password() { (umask 077 && printf '%s\n' "$1" > "$password_file"); }
if [ -n "${PENDREL_MONITOR_PASSWORD:-}" ]; then
    write_password "$PENDREL_MONITOR_PASSWORD"
elif [ ! -s "$password_file" ]; then
    letters=$(openssl rand -base64 96 | tr -dc 'A-Za-z')
    number=$(od -An -N4 -tu4 /dev/urandom | tr -dc '0-9')
    write_password "${letters:0:7}$(printf '%04d' $((number % 10000)))"
fi
chmod 600 "$password_file"

echo "Demo application directory: $dir"
echo "Start the simulator with:"
echo "  $simulator --cert $dir/simulator/pki/server.pem --key $dir/simulator/pki/server.key \\"
echo "      --monitor-password-file $password_file --seed $dir/simulator/seed.json"
