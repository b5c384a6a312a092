#!/usr/bin/env bash
# Installs what building and testing the editor needs on Debian or Ubuntu,
# and nothing that is already there. --tests adds what the test command
# needs, --package what building the Debian package needs.
set -euo pipefail

packages=(build-essential cmake pkg-config qt6-base-dev libgl-dev libxxhash-dev libboost1.81-dev fonts-liberation)
if [[ "${1:-}" == "--tests" ]]; then
    # The fuzz targets use clang and its libFuzzer runtime (the sanitizer
    # build uses the compiler's own, which build-essential brings).
    packages+=(clang)
fi
if [[ "${1:-}" == "--tests" || "${1:-}" == "--package" ]]; then
    # CPack's Debian packages: dpkg-shlibdeps (and file, with which CPack
    # finds the programs to give it) for the dependencies, and the validators
    # of the desktop entry and the AppStream metadata.
    packages+=(dpkg-dev file desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

if [[ "${1:-}" == "--tests" ]]; then
    # libFuzzer ships in the runtime package of the installed clang's version.
    major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
    rt="libclang-rt-${major}-dev"
    if ! dpkg-query -W -f='${Status}' "$rt" 2>/dev/null | grep -q "install ok installed"; then
        if apt-cache show "$rt" >/dev/null 2>&1; then
            as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$rt"
        fi
    fi
fi
