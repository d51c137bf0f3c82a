# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts Smodder, and the Debian package made from the
# same rules (`cpack -G DEB`, see `make deb`). Under the install prefix:
#
#   games/smodder                         the program
#   share/games/smodder/                  plates, help, sounds, shape files
#   share/applications/, share/metainfo/  desktop entry, AppStream data
#   share/icons/hicolor/*/apps/           PNG icons 16..256 and the SVG
#   share/man/man6/smodder.6.gz           the manual page
#   share/doc/smodder/                    copyright, changelog
#   share/lintian/overrides/smodder       the package check's notes, justified
#   <sysconfdir>/smodder/SMODDER.ini      the system-wide settings (/etc with
#                                         the prefix /usr)
#
# The program finds its files through the path from its own directory to the
# data directory, so an unpacked or moved tree works as well as an installed
# one. Nothing is installed outside this list (no link, no generated file), so
# removing the files of install_manifest.txt leaves nothing behind.
include(GNUInstallDirs)

set(SMODDER_APP_ID nl.smodder.Smodder)
set(SMODDER_INSTALL_BINDIR games CACHE STRING "Program directory, under the prefix")
set(SMODDER_INSTALL_DATADIR share/games/smodder CACHE STRING "Data directory, under the prefix")
set(SMODDER_SETTINGS_DIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/smodder)

file(RELATIVE_PATH SMODDER_DATA_FROM_PROGRAM
    /prefix/${SMODDER_INSTALL_BINDIR} /prefix/${SMODDER_INSTALL_DATADIR})
set_property(SOURCE src/platform/base/paths.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    SMODDER_DATA_FROM_PROGRAM="${SMODDER_DATA_FROM_PROGRAM}"
    SMODDER_SYSTEM_SETTINGS_DIR="${SMODDER_SETTINGS_DIR}")
set_property(SOURCE src/app/desktop_identity.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    SMODDER_APP_ID="${SMODDER_APP_ID}")

set(PACKAGING_SRC ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${PACKAGING_OUT}/icons)

# ---------------------------------------------------------------- icons
# PNG icons rendered from the SVG at each size the icon theme asks for.
set(SMODDER_ICON_SVG ${CMAKE_SOURCE_DIR}/resources/art/icon/smodder.svg)
set(SMODDER_ICON_SIZES 16 24 32 48 64 128 256)
set(ICON_PNGS)
foreach(size IN LISTS SMODDER_ICON_SIZES)
    set(png ${PACKAGING_OUT}/icons/${size}/smodder.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGING_OUT}/icons/${size}
        COMMAND artc --icon ${size} ${SMODDER_ICON_SVG} ${png}
        DEPENDS artc ${SMODDER_ICON_SVG} VERBATIM)
    list(APPEND ICON_PNGS ${png})
endforeach()

# ---------------------------------------------------------------- documents
# Debian wants the manual page and the changelog compressed the reproducible
# way (gzip -9n: no name, no time stamp).
find_program(GZIP gzip REQUIRED)
set(MAN_PAGE ${PACKAGING_OUT}/smodder.6.gz)
add_custom_command(OUTPUT ${MAN_PAGE}
    COMMAND ${GZIP} -9nc ${PACKAGING_SRC}/smodder.6 > ${MAN_PAGE}
    DEPENDS ${PACKAGING_SRC}/smodder.6 VERBATIM)
set(CHANGELOG ${PACKAGING_OUT}/changelog.gz)
add_custom_command(OUTPUT ${CHANGELOG}
    COMMAND ${GZIP} -9nc ${PACKAGING_SRC}/changelog > ${CHANGELOG}
    DEPENDS ${PACKAGING_SRC}/changelog VERBATIM)

# The changelog's newest entry names the version the project builds.
file(STRINGS ${PACKAGING_SRC}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^smodder \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with version ${PROJECT_VERSION}")
endif()

# Made with the program, so that an install after any build finds them.
add_custom_target(smodder_install_files DEPENDS ${ICON_PNGS} ${MAN_PAGE} ${CHANGELOG})
add_dependencies(smodder smodder_install_files)

# ---------------------------------------------------------------- install
install(TARGETS smodder RUNTIME DESTINATION ${SMODDER_INSTALL_BINDIR})
install(FILES ${PLATE_FILES} ${DATA_COPIES} DESTINATION ${SMODDER_INSTALL_DATADIR})
install(DIRECTORY ${SMODDER_BIN_DIR}/spoken DESTINATION ${SMODDER_INSTALL_DATADIR}
    PATTERN .made EXCLUDE)
install(FILES resources/desktop/${SMODDER_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_SRC}/${SMODDER_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS SMODDER_ICON_SIZES)
    install(FILES ${PACKAGING_OUT}/icons/${size}/smodder.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${SMODDER_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PACKAGING_SRC}/copyright ${CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/smodder)
install(FILES ${PACKAGING_SRC}/SMODDER.ini DESTINATION ${SMODDER_SETTINGS_DIR})
install(FILES ${PACKAGING_SRC}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME smodder)

# ---------------------------------------------------------------- package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME smodder)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Smodder developers <maintainers@smodder.nl>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-learning games for young children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Smodder is a suite of eight colour games for children of about 3 to 7,
played with the mouse: colour in a drawing, copy the colouring of an example,
draw freely, find the hidden colours of a row of fish, slide cards onto the
squares of their colour, colour a picture again from memory, give every kind
of shape its colour, and find pairs of cards with the same coloured rings.
.
An adult chooses the level, the interface language (Dutch, German, English or
French), hints and sound, and may lock printing with a password, also once for
every user of a school computer in /etc/smodder/SMODDER.ini.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://smodder.nl/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Library dependencies come from the binary (dpkg-shlibdeps). Qt loads its
# platform plugin (X11), its SVG icon reader and fonts at run time, so those
# are named; the Wayland platform and Qt's own translations are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2 | fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The system-wide settings file is a configuration file: an upgrade keeps what
# the administrator wrote in it.
file(WRITE ${PACKAGING_OUT}/conffiles "${SMODDER_SETTINGS_DIR}/SMODDER.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PACKAGING_OUT}/conffiles)
include(CPack)
