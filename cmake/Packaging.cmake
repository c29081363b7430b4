# The Debian package "tolvar", built with `cpack -G DEB` in a build tree.
# It holds what `cmake --install` puts into the prefix /usr: both programs,
# the desktop entry, the MIME package, the AppStream metadata, the icons,
# the short reference and the example programs.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvar)
set(CPACK_PACKAGE_VENDOR "Tolvar")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tolvar <tolvar@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tolvar.example.org")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulator einer einfachen Registermaschine für den Unterricht")
set(CPACK_PACKAGE_DESCRIPTION
    "${TOLVAR_PRODUCT_NAME} simuliert eine minimale Registermaschine: Programme aus
nummerierten Zeilen mit jmp, isz, inc, dec und stp, bis zu 64 Register,
Ausführung mit einstellbarer Pause oder Schritt für Schritt. Dazu das
Kommandozeilenprogramm tolvar-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The version the package and its changelog carry: the program's version
# and the package's revision, so "1.0.1-1" (a package of our own program,
# whose Debian changelog is changelog.Debian.gz).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(TOLVAR_DEB_VERSION ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
# Folders in the package are rwxr-xr-x whatever the builder's umask is.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from what the programs link; what Qt loads at run time (the
# platform plugins, the German texts of its dialogs) by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# shared-mime-info, desktop-file-utils and hicolor-icon-theme carry the dpkg
# triggers that refresh the MIME and desktop databases and the icon cache
# when this package puts files into their folders.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
