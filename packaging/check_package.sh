#!/usr/bin/env bash
# Checks a built package as a user's machine would receive it: lintian finds no error, and
# the programs unpacked into a temporary root (dpkg-deb -x) each play a scenario from a
# working folder of their own, with nothing of the source or build tree to lean on.
#   packaging/check_package.sh icu-desktop_VERSION_ARCH.deb
set -euo pipefail
cd "$(dirname "$0")/.."

package=$(realpath "$1")
source=$PWD
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# Warnings a package built outside Debian's archive cannot avoid are listed in the README.
lintian --fail-on error --tag-display-limit 0 "$package"

dpkg-deb -x "$package" "$root/install"
desktop-file-validate "$root"/install/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/install/usr/share/metainfo/*.metainfo.xml >/dev/null

export QT_QPA_PLATFORM=offscreen
export LC_ALL=ru_RU.UTF-8
export XDG_RUNTIME_DIR=$root/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR" "$root/work"
cd "$root/work"
status=0
for program in tavrel fluids cardio_assess; do
    id=ru.icu_desktop.$program
    for file in "usr/share/applications/$id.desktop" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
        "usr/share/metainfo/$id.metainfo.xml"; do
        [ -f "$root/install/$file" ] || { echo "$program: $file is missing" >&2; status=1; }
    done
    arguments=()
    [ "$program" = cardio_assess ] && arguments=(-ns)
    if ! "$root/install/usr/bin/$program" "${arguments[@]}" --scenario "$source/docs/scenarios/$program.scn" \
        >"$root/$program.out" 2>"$root/$program.err" || [ ! -s "$program.png" ]; then
        echo "$program, installed, did not play its scenario:" >&2
        cat "$root/$program.out" "$root/$program.err" >&2
        status=1
    fi
done
[ "$status" = 0 ] && echo "$(basename "$package"): lintian, desktop entries, metainfo and the installed programs pass"
exit "$status"
