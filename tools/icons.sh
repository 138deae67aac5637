#!/usr/bin/env bash
# Renders the window icons (PNG, built into the programs) from the drawn SVG icons
# (installed for the desktop). Run after changing an SVG and commit both; the programs
# take PNGs because loading Qt's SVG icon engine at start costs start-up time.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)
cd "$tools/../data/icons"

command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
for svg in ru.icu_desktop.*.svg; do
    program=${svg#ru.icu_desktop.}
    program=${program%.svg}
    for size in 16 32 64 128; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "window/$program-$size.png"
    done
done
