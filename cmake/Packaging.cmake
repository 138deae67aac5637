# One Debian package, icu-desktop, with the three programs: they are delivered together,
# are small, and share every library they load, so one package is one install for a ward.
# cpack -G DEB in an optimised build folder writes icu-desktop_VERSION_ARCH.deb.

# The Debian copyright file: the licence in the machine-readable layout Debian reads.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE _icu_license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _icu_holder "${_icu_license}")
set(_icu_holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" _icu_terms "${_icu_license}")
string(REGEX REPLACE "\n\n" "\n.\n" _icu_terms "${_icu_terms}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" _icu_terms " ${_icu_terms}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/copyright CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: icu-desktop

Files: *
Copyright: ${_icu_holder}
License: Expat

License: Expat
${_icu_terms}")
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/desktop/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/icu-desktop)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME icu-desktop)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ICU desktop programs authors")
# Whoever builds a package for others names themselves here.
set(ICU_PACKAGE_MAINTAINER "ICU desktop programs team <icu-desktop@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT "${ICU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries: Qt's own translations, so that its buttons and dialogs read in
# Russian, and Qt's SQLite driver, which Qt loads when the patient store opens, so no binary
# names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Russian-language calculators for intensive care")
# Debian shows the long description as written: lines under 80 columns, paragraphs apart.
set(CPACK_PACKAGE_DESCRIPTION "Three desktop programs for doctors in intensive care and clinical
physiology, with all their texts in Russian.

tavrel, the intensive-care calculator: infusion plans, water balance,
blood-loss replacement, nutrition support, drug doses, and the Glasgow,
APACHE II and SOFA scores.

fluids, the hypovolemia workbench: body water and blood volume, the blood
loss estimated from the shock index, its replacement, and dilution
calculators.

cardio_assess, the assessment of the adaptive capacity of the
cardiovascular system, with a printed report.")
include(CPack)
