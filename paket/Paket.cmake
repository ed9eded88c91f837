# The Debian package, built by cpack from the installed files. The package's own build is the
# `paket` preset (Release, no tests, no benchmarks): `cmake --workflow --preset paket`.
# Included from the top-level CMakeLists.txt, so the CPack settings are in the project's scope.

set(AKTIVKOHLE_PAKET tessavo-aktivkohle)
set(AKTIVKOHLE_PAKET_DOKU ${CMAKE_INSTALL_DATADIR}/doc/${AKTIVKOHLE_PAKET})

# Debian wants the changelog and the manual pages compressed with gzip at the highest level,
# without the name and time stamp of the source file.
function(aktivkohle_gzip quelle ziel)
    add_custom_command(
        OUTPUT ${ziel}
        COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" gzip ${quelle} ${ziel}
        DEPENDS ${quelle}
        COMMENT "Compressing ${quelle}"
        VERBATIM)
endfunction()

set(AKTIVKOHLE_PAKET_BAU ${PROJECT_BINARY_DIR}/paket)
file(MAKE_DIRECTORY ${AKTIVKOHLE_PAKET_BAU})
aktivkohle_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${AKTIVKOHLE_PAKET_BAU}/changelog.gz)
# Manual pages, one for each installed program.
set(AKTIVKOHLE_HANDBUCH TessavoAktivkohleBeladung.1 TessavoAktivkohleStapel.1)
set(AKTIVKOHLE_HANDBUCH_GZ)
foreach(seite IN LISTS AKTIVKOHLE_HANDBUCH)
    aktivkohle_gzip(${CMAKE_CURRENT_LIST_DIR}/${seite} ${AKTIVKOHLE_PAKET_BAU}/${seite}.gz)
    list(APPEND AKTIVKOHLE_HANDBUCH_GZ ${AKTIVKOHLE_PAKET_BAU}/${seite}.gz)
endforeach()
add_custom_target(paketdateien ALL DEPENDS ${AKTIVKOHLE_PAKET_BAU}/changelog.gz ${AKTIVKOHLE_HANDBUCH_GZ})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${AKTIVKOHLE_PAKET_BAU}/changelog.gz
        DESTINATION ${AKTIVKOHLE_PAKET_DOKU})
install(FILES ${AKTIVKOHLE_HANDBUCH_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
    message(STATUS "cpack in this folder packs a ${CMAKE_BUILD_TYPE} build; "
                   "the package to ship comes from `cmake --workflow --preset paket`")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${AKTIVKOHLE_PAKET})
set(CPACK_PACKAGE_VENDOR "Tessavo Gesellschaft für Umwelttechnik mbH")
set(CPACK_PACKAGE_CONTACT "info@example.com")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://example.com")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Standzeit und Kosten von Aktivkohle-Filtern abschätzen")
set(CPACK_PACKAGE_DESCRIPTION
    "Aus gemessenen Schadstoffkonzentrationen, eingebauten Freundlich-Isothermen,\n"
    "dem Volumenstrom, dem Aktivkohle-Inhalt und dem Aktivkohlepreis schätzt das\n"
    "Programm, wie viele Tage die Kohlefüllung eines Filters für Luft oder Wasser\n"
    "bis zum Durchbruch hält und was die Aktivkohle pro Jahr kostet. Die\n"
    "Ergebnistabelle lässt sich in die Zwischenablage kopieren oder als\n"
    "einseitiger Bericht drucken.\n"
    "\n"
    "Das Befehlszeilenprogramm TessavoAktivkohleStapel rechnet beliebig viele\n"
    "Fälle aus CSV-Tabellen oder Falldateien ohne Bildschirm, genau so wie das\n"
    "Fenster, und schreibt die Ergebnisse als CSV, als Text der Zwischenablage\n"
    "oder als JSON.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessavo Gesellschaft für Umwelttechnik mbH <info@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The dependencies are what dpkg-shlibdeps finds for the binaries: the Qt libraries, among them
# libqt6svg6, which also brings the SVG plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2")
include(CPack)
