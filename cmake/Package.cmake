include(GNUInstallDirs)

install(TARGETS korvo-screenshot)
install(FILES assets/korvo-screenshot.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon.svg RENAME korvo-screenshot.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT Korvo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Screenshot and screen recording tool for X11")
set(CPACK_PACKAGE_DESCRIPTION "Region, scrolling and device-framed screenshots with annotations,
and screen recordings with sound that can be edited and exported as MP4 or GIF.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)

# Linked libraries are found by the packager; the list names what is loaded or run later.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS scripts/packages.txt)
file(READ scripts/packages.txt packages)
string(REGEX MATCH "# Needed at run time\n([^#]*)" _ "${packages}")
string(STRIP "${CMAKE_MATCH_1}" run_time_packages)
string(REPLACE "\n" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${run_time_packages}")
# Qt brings the plugin for IBus, but not the one for this input method.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fcitx5-frontend-qt6)

include(CPack)
