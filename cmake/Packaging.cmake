# Installation (`cmake --install build`, prefix /usr/local by default) and the Debian package
# (`cpack --config build/CPackConfig.cmake -G DEB`, or the target `package`), which installs under
# /usr as Debian packages must, whatever the build's prefix.
#
# The program reads its files from its own folder (translations, manual, credits, README), so they are
# installed together in <prefix>/lib/quillonbeck, with a link in <prefix>/bin. Every installed file
# and folder is root's and writable by no one else, which the rule that skips the password prompt
# requires of the program. The polkit action names the program, so pkexec's prompt names
# Quillonbeck; polkit reads actions from /usr/share/polkit-1/actions only. The action is written
# when installing, for the prefix installed to (the package's differs from the build's).
#
# The package's postrm removes, on removal, what the program wrote outside the package: every
# user's rule that skips the password prompt and the folder menu entry.

include(GNUInstallDirs)

set(QB_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/quillonbeck)
# The folder menu entry goes into the applications folder of the prefix the program runs from
# (DesktopIntegration), the package's own: the program finds it from its folder.
target_compile_definitions(platform PRIVATE QB_PROGRAM_DIR="${QB_PROGRAM_DIR}"
                           QB_APPLICATIONS_DIR="${CMAKE_INSTALL_DATADIR}/applications"
                           QB_INSTALL_PREFIX="${CMAKE_INSTALL_PREFIX}")
set(QB_POLKIT_ACTIONS /usr/share/polkit-1/actions)

install(TARGETS quillonbeck RUNTIME DESTINATION ${QB_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/Credits.txt ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${QB_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${QB_PROGRAM_DIR}/help)
install(DIRECTORY ${PROJECT_BINARY_DIR}/app/languages/ DESTINATION ${QB_PROGRAM_DIR}/languages
        FILES_MATCHING PATTERN "*.qm")
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${QB_PROGRAM_DIR}/quillonbeck
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillonbeck\" SYMBOLIC)")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillonbeck.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/Images/src/Logo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME quillonbeck.svg)
install(CODE "set(QB_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${QB_PROGRAM_DIR}/quillonbeck\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/org.quillonbeck.index.policy.in\"
                   \"\$ENV{DESTDIR}${QB_POLKIT_ACTIONS}/org.quillonbeck.index.policy\" @ONLY)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillonbeck)
set(CPACK_PACKAGE_VENDOR Quillonbeck)
set(CPACK_PACKAGE_CONTACT "Quillonbeck developers <quillonbeck@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop search: an instant name index of every drive and content search")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The elevated window reaches Qt's X display through Qt's platform interface, which holds only
# for the Qt it was built against (Debian names that "qtbase-abi-<version>").
string(REPLACE "." "-" qb_qt_abi "qtbase-abi-${Qt5Core_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt5widgets5, libqt5dbus5, libqt5network5, libqt5script5, libquazip1-qt5-1, libfontconfig1, libx11-6, ${qb_qt_abi}, pkexec, sudo, poppler-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

# The package builds and holds what it must (a few seconds: one cpack run and dpkg-deb).
if(QB_BUILD_TESTS)
    add_test(NAME DebianPackage COMMAND ${PROJECT_SOURCE_DIR}/packaging/check-package.sh ${PROJECT_BINARY_DIR})
    set_tests_properties(DebianPackage PROPERTIES TIMEOUT 600 RESOURCE_LOCK cpack)
endif()
