# `cpack -G DEB` in a build directory makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME harrowtide)
set(CPACK_PACKAGE_VENDOR "Harrowtide")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval battle game for the desktop")
set(CPACK_PACKAGE_DESCRIPTION "Two 10 x 10 boards and ten ships a side, placed so that no two touch.
Play against the computer, or against a friend on another machine over
the network, with a chat line beside the boards. The keyboard does all
that the mouse does, and a screen reader reads the boards cell by cell.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Harrowtide Dev <dev@harrowtide.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are the Debian packages of the libraries the program and its
# sound module link (Qt's X platform plugin and its multimedia backends come with
# two of them, libqt6gui6 and libqt6multimedia6), and what it opens by name: the
# window's fonts and Qt's own translations of its standard buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")

# Debian's machine-readable copyright file, where a package keeps it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/harrowtide)

include(CPack)
