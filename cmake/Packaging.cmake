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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Harrowtide Dev <${HARROWTIDE_BUG_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies are the Debian packages of the libraries the program and its
# sound module link (Qt's X platform plugin and its multimedia backends come with
# two of them, libqt6gui6 and libqt6multimedia6), and what it opens by name: the
# window's fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# The game plays without Qt's own translations (its boxes' buttons are then in
# English): recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# Debian's machine-readable copyright file, where a package keeps it, and the
# changelog beside it, compressed as Debian has it.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/harrowtide)

# The manual page, section 6 (games), and the changelog: gzip -9n, so that the
# same sources give the same bytes (no name, no time in the header).
find_program(GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/harrowtide.6.in ${CMAKE_BINARY_DIR}/packaging/harrowtide.6 @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/harrowtide.6.gz
    COMMAND ${GZIP} -9nf -k ${CMAKE_BINARY_DIR}/packaging/harrowtide.6
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/harrowtide.6
    VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(harrowtide_documents ALL
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/harrowtide.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/harrowtide.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/harrowtide)

include(CPack)
