# CPack: a Debian package of everything the install rules put in place.
# `cpack -G DEB` in the build folder writes lumigram_<version>-1_<arch>.deb.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "Wickerfen Entertainment")
set(CPACK_PACKAGE_CONTACT "Wickerfen Entertainment <wickerfen@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drawing toy for patterns of concentric shapes")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Lumigram builds one of four designs of concentric shapes, either one shape\n"
    "at a time or as an animation. Every shape is drawn with an inverting pen,\n"
    "so overlapping shapes cut into one another and drawing a shape twice takes\n"
    "it away again. Fourteen colour pairs, a colour reverse and a flood erase\n"
    "of single stripes complete the toy.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are only looked up by
# name at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The screensaver hack needs the screensaver to be run as one.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")

include(CPack)
