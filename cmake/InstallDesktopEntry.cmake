# Runs at install time: puts QUDO's menu entry and icon where the desktop of
# the installing user finds them ($XDG_DATA_HOME, or ~/.local/share), with the
# program's path under the install prefix. Both are listed in
# install_manifest.txt, so that they are removed with the rest.
if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(data_home "$ENV{XDG_DATA_HOME}")
else()
    set(data_home "$ENV{HOME}/.local/share")
endif()
if(QUDO_DESKTOP_DATA_DIR)
    set(data_home "${QUDO_DESKTOP_DATA_DIR}")
endif()

include("${QUDO_DESKTOP_SOURCE}/../../cmake/DesktopEntry.cmake")
qudo_write_desktop_entry("${QUDO_DESKTOP_BINARY}/qudo.desktop" "\"${CMAKE_INSTALL_PREFIX}/qudo\"" "${CMAKE_INSTALL_PREFIX}")
file(INSTALL "${QUDO_DESKTOP_BINARY}/qudo.desktop" DESTINATION "${data_home}/applications")
file(INSTALL "${QUDO_DESKTOP_SOURCE}/qudo.svg" DESTINATION "${data_home}/icons/hicolor/scalable/apps")
