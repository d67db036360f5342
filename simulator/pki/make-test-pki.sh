#!/usr/bin/env bash
# Makes the simulator's test PKI in the given directory (created if needed):
#   cacert.pem / ca.key           the test certificate authority
#   server.pem / server.key       signed by the CA for localhost, 127.0.0.1 and ::1
#   rogue.pem / rogue.key         self-signed for the same names (no CA trusts it)
#   otherhost.pem / otherhost.key signed by the CA for another host name only
# Private keys are made here and never kept in the source tree. The files are
# written to a temporary directory first, so a half-made PKI is never left.
set -euo pipefail

out=${1:?usage: make-test-pki.sh <output-directory>}
mkdir -p "$out"
tmp=$(mktemp -d "$out/.pki-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

days=3650
newkey() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }

server_ext() { # <subjectAltName>
    printf '%s\n' "basicConstraints=critical,CA:FALSE" \
        "keyUsage=critical,digitalSignature,keyEncipherment" \
        "extendedKeyUsage=serverAuth" "subjectAltName=$1" > ext.cnf
}

# Certificate authority.
newkey ca.key
openssl req -x509 -new -key ca.key -sha256 -days "$days" -subj "/O=Pendrel Test/CN=Pendrel Test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -out cacert.pem

sign() { # <name> <common name> <subjectAltName>
    newkey "$1.key"
    openssl req -new -key "$1.key" -subj "/O=Pendrel Test/CN=$2" -out "$1.csr"
    server_ext "$3"
    openssl x509 -req -in "$1.csr" -CA cacert.pem -CAkey ca.key -CAcreateserial -sha256 -days "$days" \
        -extfile ext.cnf -out "$1.pem" 2>/dev/null
}

local_names="DNS:localhost,IP:127.0.0.1,IP:::1"
sign server localhost "$local_names"
sign otherhost other.invalid "DNS:other.invalid"

# The rogue server: the right names, but signed by nobody the clients trust.
newkey rogue.key
openssl req -x509 -new -key rogue.key -sha256 -days "$days" -subj "/O=Rogue/CN=localhost" \
    -addext "subjectAltName=$local_names" -out rogue.pem

chmod 600 ./*.key
mv -f ./*.pem ./*.key "$out/"
