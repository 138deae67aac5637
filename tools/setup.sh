#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (quick when all are there)
# and generates the Russian locale the tests run under. Run as root on Debian 12.
set -euo pipefail

packages=(
    cmake g++ make
    clang-format        # the test command checks the house style
    qt6-base-dev qt6-base-dev-tools libxkbcommon-dev libgl-dev   # Qt Gui's CMake package looks for both
    qt6-translations-l10n   # Qt's own buttons and dialogs in Russian
    libqt6sql6-sqlite   # Qt's SQLite driver: the patient store
    libqt6sql6-psql     # Qt's PostgreSQL driver: the ward's store on a server
    postgresql-15 openssl   # the ward store's tests start their own server, with a throwaway certificate authority
    fonts-dejavu-core   # Cyrillic glyphs; without a font text draws blank
    poppler-utils       # pdftotext and pdfinfo read the printed report and the journal's PDF back in tests
    locales
    clang libclang-rt-14-dev    # libFuzzer and the sanitizers' runtime for the fuzz targets
    desktop-file-utils appstream   # the menu entries and metainfo are validated
    dpkg-dev file lintian          # cpack computes the package's dependencies; lintian checks it
    time                # GNU time measures the peak memory of the soak tests
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi
