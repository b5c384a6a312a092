#!/usr/bin/env bash
# Builds and tests a fresh clone of this repository inside a clean Debian root
# of another release (trixie unless told), as a newcomer on that release would:
# the set-up script installs what is missing, then the plain build with
# warnings as errors and the whole test suite run (no sanitizers or fuzzing).
#
# The root is made with debootstrap from the Debian archive that apt on this
# machine already uses, and kept outside the clone (TARVIK_ROOTS, by default
# /var/cache/tarvik-roots) so that later runs reuse it; it is made anew when
# missing or broken. Only the packages of the root are reused: the clone, the
# build and the tests start from nothing every time. Needs root.
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:-trixie}
if [[ ! "$suite" =~ ^[a-z]+$ ]]; then
    echo "usage: $0 [SUITE]   (a Debian release's code name, such as trixie)" >&2
    exit 2
fi
if [[ $(id -u) -ne 0 ]]; then
    echo "$0: making and entering a root needs root" >&2
    exit 2
fi
roots=${TARVIK_ROOTS:-/var/cache/tarvik-roots}
root="$roots/$suite"
repo=$(pwd)
started=$SECONDS

step() {
    echo
    echo "=== [$suite root] $* ($((SECONDS - started)) s)"
}

# The first Debian archive apt here is set up with, in either form of its
# sources; deb.debian.org where none is found.
mirror() {
    local found
    found=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n 's|^URIs:[[:space:]]*\(http[^ ]*/debian\)/\?[[:space:]]*$|\1|p' | head -n1)
    if [[ -z "$found" ]]; then
        found=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -n 's|^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\(http[^ ]*/debian\)/\?[[:space:]].*|\2|p' |
            head -n1)
    fi
    echo "${found:-http://deb.debian.org/debian}"
}

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    mounted=()
}
trap unmount_all EXIT

mount_into_root() {
    mount -t proc proc "$root/proc" && mounted+=("$root/proc")
    mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounted+=("$root/dev")
    mount --rbind /sys "$root/sys" && mount --make-rslave "$root/sys" && mounted+=("$root/sys")
    mount -t tmpfs tmpfs "$root/tmp" && mounted+=("$root/tmp")
}

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}

root_works() {
    [[ -f "$root/.tarvik-root-ready" ]] && chroot "$root" /bin/true 2>/dev/null &&
        chroot "$root" /usr/bin/git --version >/dev/null 2>&1
}

if ! command -v debootstrap >/dev/null; then
    step "Install debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 debootstrap
fi

if ! root_works; then
    step "Make a fresh $suite root in $root from $(mirror)"
    rm -rf --one-file-system "$root"
    mkdir -p "$roots"
    debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$(mirror)"
    touch "$root/.tarvik-root-ready"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount_into_root

step "Clone this repository afresh into the root"
rm -rf --one-file-system "$root/src"
mkdir -p "$root/src"
git clone -q --no-hardlinks "$repo" "$root/src/tarvik"

step "Set up, build with warnings as errors, and run the tests"
in_root bash -c 'cd /src/tarvik && bash scripts/test.sh --plain'
step "The $suite root passed"
