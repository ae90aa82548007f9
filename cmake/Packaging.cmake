# Install rules, desktop integration and the .deb package.
#
# The desktop entry, the icon name and the metainfo all carry the application
# ID that the game gives Qt as its desktop file name, so the window, the menu
# entry and the software centre find each other.

include(GNUInstallDirs)

set(VELKARO_APP_ID org.velkaro.Velkaro)
# Every size the icon recipe renders as a PNG.
set(VELKARO_ICON_SIZES 16 24 32 48 64 128 256)

install(TARGETS velkaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program file carries the icon on Windows. windres finds the .ico
# beside the script; the include path is there for rc.exe.
if(WIN32)
    enable_language(RC)
    set(_velkaro_rc "${CMAKE_CURRENT_SOURCE_DIR}/assets/velkaro.rc")
    target_sources(velkaro PRIVATE "${_velkaro_rc}")
    set_property(SOURCE "${_velkaro_rc}" APPEND PROPERTY
        INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/assets")
    set_property(SOURCE "${_velkaro_rc}" APPEND PROPERTY
        OBJECT_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/assets/icon/velkaro.ico")
endif()

# Menu entry, icon theme and software-centre metadata: freedesktop.org
# conventions, for the systems that follow them.
if(UNIX AND NOT APPLE)
    install(FILES "assets/desktop/${VELKARO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "assets/desktop/${VELKARO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size IN LISTS VELKARO_ICON_SIZES)
        install(FILES "assets/icon/velkaro-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${VELKARO_APP_ID}.png")
    endforeach()
    # Debian's place and name for the licence.
    install(FILES LICENSE
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}"
        RENAME copyright)
else()
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()

# --- .deb package -------------------------------------------------------------

set(VELKARO_PACKAGE_MAINTAINER "The VELKARO developers <velkaro@example.org>"
    CACHE STRING "Maintainer field of the .deb package")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The VELKARO developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines under 80 columns; an empty line, which the .deb generator turns into
# " .", parts the paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
"Um jogo de dados para dois jogadores que partilham o mesmo computador.
Em cada jogada lançam-se três dados: a soma 10 dá um ponto ao jogador A,
a soma 9 dá um ponto ao jogador B.

No fim da partida o jogo mostra o número de jogadas, as vitórias de cada
jogador e a frequência relativa das suas vitórias.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories in the package get the usual 0755 whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELKARO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt libraries, and with libqt6gui6 the plugins the
# game loads at run time (xcb platform, JPEG and ICO readers, compose input);
# Debian's qt6-qpa-plugins holds only VNC and TUIO, which the game never uses.
# What it cannot see: the fonts the windows ask fontconfig for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dancingscript, fonts-averia-serif-gwf")

include(CPack)
