# The Debian package, made by `cpack -G DEB` from what `cmake --install`
# installs: the program, its desktop entry, its icons and its AppStream
# metadata. Built for use, so configure with -DCMAKE_BUILD_TYPE=Release
# -DBUILD_TESTING=OFF -DTARVIK_BUILD_BENCH=OFF; scripts/package.sh does that.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tarvik")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Tarvik developers")
set(CPACK_PACKAGE_CONTACT "Tarvik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the vehicle handling values of a game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tarvik lists the vehicles of a game folder and shows each one's values from\n"
    "data/handling.cfg and data/default.ide on four pages, with help on every\n"
    "value. It writes both files back only when asked, every byte that was not\n"
    "edited as it was read.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
# The Qt libraries the program links come from dpkg-shlibdeps. Qt loads its
# platform plugins (the X11 one among them) only at run time, where
# dpkg-shlibdeps cannot see them, and the Qt GUI library merely recommends
# them; without one the editor cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The window is laid out for Arial's metrics, which Liberation Sans shares.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation | fonts-liberation2")

include(CPack)
