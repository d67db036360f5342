#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build, the tests and the demo
# need. Idempotent: it does nothing (and prints nothing) when all are present.
#
#   scripts/install-deps.sh          the build, the tests and the demo
#   scripts/install-deps.sh --fuzz   only what the fuzz build adds (clang,
#                                    libFuzzer and libxml2, the reader the
#                                    answer_xml target compares with;
#                                    scripts/fuzz.sh)
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config ninja-build lld procps
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools
    qt6-l10n-tools qt6-qpa-plugins qt6-svg-dev
    gsoap libgsoap-dev libssl-dev openssl liblog4cplus-dev zlib1g-dev
    xvfb xauth fonts-noto-cjk fonts-dejavu-core
)
if [ "${1:-}" = --fuzz ]; then
    PACKAGES=(clang-14 libfuzzer-14-dev libxml2-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
