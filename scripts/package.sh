#!/usr/bin/env bash
# Builds the Debian package of the editor (a Release build of the program
# alone, then CPack) and prints its path. With --check it also looks at what
# the package would install and runs the desktop entry and AppStream
# validators on the files as packaged, failing on any complaint.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [[ "${1:-}" == "--check" ]]; then
    check=true
fi
bash scripts/setup.sh --package
build=${TARVIK_PACKAGE_BUILD_DIR:-build-package}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVIK_BUILD_BENCH=OFF \
    >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/tarvik_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/tarvik_*.deb)
deb=${debs[0]}
echo "$deb"
$check || exit 0

fail() {
    echo "package check: $*" >&2
    exit 1
}

# The version stands once, in project(); everything else must show it.
version=$(sed -n 's/^project(Tarvik VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || fail "no version in CMakeLists.txt"
[[ "$(dpkg-deb -f "$deb" Package)" == tarvik ]] || fail "package name"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
# Debian 13 renamed some libraries for 64-bit time (libqt6core6t64).
for needed in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 qt6-qpa-plugins; do
    found=false
    for name in "$needed" "${needed}t64"; do
        [[ ", $depends," == *", $name "* || ", $depends," == *", $name,"* ]] && found=true
    done
    $found || fail "Depends lacks $needed: $depends"
done

# Exactly these files, nothing more.
expected=(
    ./usr/bin/tarvik
    ./usr/share/applications/tarvik.desktop
    ./usr/share/metainfo/tarvik.editor.Tarvik.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/tarvik.png")
done
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ "$files" == "$wanted" ]] || fail "contents differ:"$'\n'"$(diff <(echo "$wanted") <(echo "$files"))"

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
# desktop-file-validate reports hints on standard output with success.
report=$(desktop-file-validate "$tree/usr/share/applications/tarvik.desktop" 2>&1) ||
    fail "desktop entry: $report"
[[ -z "$report" ]] || fail "desktop entry: $report"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$tree/usr/share/applications/tarvik.desktop")
[[ -x "$tree/usr/bin/$program" ]] || fail "the desktop entry starts '$program', which is not packaged"
metainfo="$tree/usr/share/metainfo/tarvik.editor.Tarvik.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "AppStream metadata"
# The tree as installed: the metadata's desktop entry must be there too.
appstreamcli validate-tree --no-net "$tree" || fail "AppStream metadata in the installed tree"
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"/>" "$metainfo" ||
    fail "the metadata's release is not $version"
# The program as packaged answers without a display.
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/usr/bin/tarvik" --version) ||
    fail "tarvik --version failed"
[[ "$shown" == "Tarvik $version" ]] || fail "tarvik --version says: $shown"
echo "package check: $deb is whole, at version $version"
