# The Debian package (cmake --build build --target package): the component
# "system" of cmake/Install.cmake under /usr. Its library dependencies come
# from dpkg-shlibdeps; what the program loads by name is added by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qudo)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};QUDO;system;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "check BIG lottery singles against the official round data")
set(CPACK_PACKAGE_DESCRIPTION "QUDO is a companion for players of BIG, the Japanese toto sports lottery.
It downloads the official round data, keeps the player's list of singles
and grades them against the result, counting them per prize grade and
estimating the prizes from the vote rates. Its windows are Japanese.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel <${QUDO_PUBLISHER_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUDO_PUBLISHER_WEB}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Japanese texts (qtbase_ja.qm) and the font the windows ask for; the
# downloads are HTTPS.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates")

include(CPack)
