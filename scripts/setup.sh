#!/usr/bin/env bash
# Installs what building the editor needs on Debian 12 or 13 or Ubuntu 24.04,
# and nothing that is already there. Every package name below exists under
# that name in each of those releases. Flags add more:
#   --tests    what the test suite needs (a display-less run of the widgets)
#   --fuzz     clang and its libFuzzer runtime, for the fuzz targets
#   --package  what building and checking the Debian package needs
set -euo pipefail

packages=(build-essential cmake qt6-base-dev qt6-charts-dev libgl-dev fonts-liberation)
fuzz=false
for flag in "$@"; do
    case "$flag" in
    --tests) ;;
    --fuzz)
        # The sanitizer build uses the compiler's own runtime, which
        # build-essential brings; the fuzz targets need clang's.
        fuzz=true
        packages+=(clang)
        ;;
    --package)
        # CPack's Debian packages: dpkg-shlibdeps (and file, with which CPack
        # finds the programs to give it) for the dependencies, and the
        # validators of the desktop entry and the AppStream metadata.
        packages+=(dpkg-dev file desktop-file-utils appstream)
        ;;
    *)
        echo "usage: $0 [--tests] [--fuzz] [--package]" >&2
        exit 2
        ;;
    esac
done

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install() {
    # Another apt run (an unattended upgrade) may hold the lock for a while.
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$@"
}

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq -o DPkg::Lock::Timeout=600
    install "${missing[@]}"
fi

if $fuzz; then
    # libFuzzer ships in the runtime package of the installed clang's version
    # (libclang-rt-N-dev from clang 15 on; clang 14 bundles it).
    major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n1)
    rt="libclang-rt-${major}-dev"
    if ! installed "$rt" && apt-cache show "$rt" >/dev/null 2>&1; then
        install "$rt"
    fi
fi
