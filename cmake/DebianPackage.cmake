# The Debian package: `cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr and the binary in /usr/games, as Debian puts
# games (./package does that). Library dependencies are
# read off the binary by dpkg-shlibdeps; the fonts are data, so named here.
set(ET_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/escape-trio)
# Debian wants the changelog and the manual page compressed without a time
# stamp, so that two builds give the same bytes.
set(ET_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
set(ET_MANPAGE_GZ ${CMAKE_BINARY_DIR}/escape-trio.6.gz)
add_custom_command(OUTPUT ${ET_CHANGELOG_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/debian/changelog > ${ET_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/debian/changelog VERBATIM)
add_custom_command(OUTPUT ${ET_MANPAGE_GZ}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/data/escape-trio.6 > ${ET_MANPAGE_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/escape-trio.6 VERBATIM)
add_custom_target(et_package_docs ALL DEPENDS ${ET_CHANGELOG_GZ} ${ET_MANPAGE_GZ})
install(FILES ${ET_CHANGELOG_GZ} data/debian/copyright DESTINATION ${ET_DOC_DIR})
install(FILES ${ET_MANPAGE_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME escape-trio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Escape Trio developers <games@escapetrio.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three point-and-click escape rooms")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three escape rooms behind one door: a study, a workshop and a garden house.
Look around, pick things up, combine what you found and crack the codes to
find your way out. The game is saved as you play, and every room has a
walkthrough page for when you are stuck.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://escapetrio.example.com/games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_SOURCE_DIR}/dist)
include(CPack)
