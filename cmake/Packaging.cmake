# `cpack -G DEB` in a build directory makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME harrowtide)
set(CPACK_PACKAGE_VENDOR "Harrowtide")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval battle game for the desktop")
set(CPACK_PACKAGE_DESCRIPTION "Two 10 x 10 boards and ten ships a side, placed so that no two touch.
Play against the computer, or against a friend on another machine over
the network, with a chat line beside the boards.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Harrowtide Dev <dev@harrowtide.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are the Debian packages of the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Debian's machine-readable copyright file, where a package keeps it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/harrowtide)

include(CPack)
