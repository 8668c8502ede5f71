# Two layouts of an install.
#
# For one user (the default: cmake --install build --prefix ~/.local/opt/qudo):
# the program with SysData and the manual beside it, in a folder the user
# owns, where it keeps its data too; a menu entry and an icon for that user's
# desktop.
#
# For the system (the component "system", which the Debian package holds:
# cmake --install build --component system --prefix /usr): bin/qudo, the
# shipped files in share/qudo, the menu entry, icon, AppStream file, manual
# page and the package's documents where the system looks for them. Each user's
# data then lives in their own folder (src/support/DataFolder.h).

set(QUDO_DESKTOP_DATA_DIR "" CACHE PATH
    "Where the menu entry and icon go (default: $XDG_DATA_HOME or ~/.local/share at install time)")
install(TARGETS qudo RUNTIME DESTINATION .)
install(DIRECTORY data/SysData DESTINATION .)
install(DIRECTORY manual DESTINATION .)
# The menu entry is the Linux desktop's (freedesktop.org).
if(UNIX AND NOT APPLE)
    install(CODE "
        set(QUDO_DESKTOP_SOURCE \"${CMAKE_SOURCE_DIR}/data/desktop\")
        set(QUDO_DESKTOP_BINARY \"${CMAKE_BINARY_DIR}\")
        set(QUDO_DESKTOP_DATA_DIR \"${QUDO_DESKTOP_DATA_DIR}\")
        include(\"${CMAKE_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
    ")
endif()

if(NOT UNIX OR APPLE)
    return()
endif()

# The AppStream component's identity: once published it must not change.
# The default lies under the reserved .invalid domain, as the publisher's
# addresses do.
set(QUDO_APPSTREAM_ID "invalid.quorvel.qudo" CACHE STRING "The AppStream id of the program (reverse domain name)")

set(system_share ${CMAKE_INSTALL_DATADIR}/qudo)
set(system_doc ${CMAKE_INSTALL_DATADIR}/doc/qudo)
install(TARGETS qudo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT system EXCLUDE_FROM_ALL)
install(DIRECTORY data/SysData manual DESTINATION ${system_share} COMPONENT system EXCLUDE_FROM_ALL)

include(cmake/DesktopEntry.cmake)
set(system_files ${CMAKE_BINARY_DIR}/system)
qudo_write_desktop_entry(${system_files}/qudo.desktop qudo)
install(FILES ${system_files}/qudo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT system EXCLUDE_FROM_ALL)
install(FILES data/desktop/qudo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT system EXCLUDE_FROM_ALL)
configure_file(data/desktop/qudo.metainfo.xml.in ${system_files}/${QUDO_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${system_files}/${QUDO_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT system EXCLUDE_FROM_ALL)

# The manual page and the changelog go compressed, without a time stamp, so
# that the same sources give the same package.
configure_file(data/debian/copyright.in ${system_files}/copyright @ONLY)
configure_file(data/debian/changelog.in ${system_files}/changelog @ONLY)
set(compressed)
foreach(page IN ITEMS data/debian/qudo.1 ${system_files}/changelog)
    get_filename_component(name ${page} NAME)
    set(target ${system_files}/${name}.gz)
    add_custom_command(OUTPUT ${target}
        COMMAND gzip -9 -n -c ${page} > ${target}
        DEPENDS ${page}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        VERBATIM)
    list(APPEND compressed ${target})
endforeach()
add_custom_target(system_files ALL DEPENDS ${compressed})
install(FILES ${system_files}/qudo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT system EXCLUDE_FROM_ALL)
install(FILES ${system_files}/copyright ${system_files}/changelog.gz DESTINATION ${system_doc}
        COMPONENT system EXCLUDE_FROM_ALL)

include(cmake/Package.cmake)
