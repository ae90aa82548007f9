# SPDX-License-Identifier: MIT
# Install rules, desktop integration and the .deb package.
#
# The desktop entry, the icon name and the metainfo all carry the application
# ID that the game gives Qt as its desktop file name, so the window, the menu
# entry and the software centre find each other. On the systems that follow
# Debian's conventions for a game, the executable lives in games/, which is on
# the desktop session's PATH, and comes with a manual page and a changelog.

include(GNUInstallDirs)

set(VELKARO_APP_ID org.velkaro.Velkaro)
# Every size the icon recipe renders as a PNG.
set(VELKARO_ICON_SIZES 16 24 32 48 64 128 256)
set(VELKARO_PACKAGE_MAINTAINER "The VELKARO developers <velkaro@example.org>"
    CACHE STRING "Maintainer field of the .deb package")

if(UNIX AND NOT APPLE)
    set(VELKARO_INSTALL_GAMESDIR games)
else()
    set(VELKARO_INSTALL_GAMESDIR "${CMAKE_INSTALL_BINDIR}")
endif()

install(TARGETS velkaro RUNTIME DESTINATION "${VELKARO_INSTALL_GAMESDIR}")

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

if(UNIX AND NOT APPLE)
    # Debian's hardening: relocations read-only and resolved at start.
    target_link_options(velkaro PRIVATE "LINKER:-z,relro,-z,now")
    # A stripped install drops the compiler's notes too, as Debian's strip
    # does.
    if(CMAKE_OBJCOPY)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\"
                    --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELKARO_INSTALL_GAMESDIR}/velkaro\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endif()
endif()

# Menu entry, icon theme and software-centre metadata as freedesktop.org
# has them; copyright, changelog and manual pages as Debian has them.
if(UNIX AND NOT APPLE)
    set(_desktop "${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop")
    set(_debian "${CMAKE_CURRENT_SOURCE_DIR}/assets/debian")
    set(_man "${CMAKE_CURRENT_SOURCE_DIR}/assets/man")
    set(_generated "${CMAKE_CURRENT_BINARY_DIR}/packaging")

    install(FILES "${_desktop}/${VELKARO_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
    install(FILES "${_desktop}/${VELKARO_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
    foreach(size IN LISTS VELKARO_ICON_SIZES)
        install(FILES "assets/icon/velkaro-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${VELKARO_APP_ID}.png")
    endforeach()

    # The manual pages carry the date of the newest release in the metainfo.
    file(READ "${_desktop}/${VELKARO_APP_ID}.metainfo.xml" _metainfo)
    if(NOT _metainfo MATCHES "<release version=\"[^\"]*\" date=\"([0-9-]+)\"")
        message(FATAL_ERROR "The metainfo has no dated release")
    endif()
    set(VELKARO_RELEASE_DATE "${CMAKE_MATCH_1}")

    # Debian's machine-readable copyright, made from LICENSE so the two cannot
    # drift apart: its copyright line, then its text as a License paragraph.
    file(STRINGS LICENSE _licence_lines)
    list(FILTER _licence_lines INCLUDE REGEX "^Copyright ")
    list(GET _licence_lines 0 VELKARO_COPYRIGHT)
    string(REGEX REPLACE "^Copyright (\\([cC]\\) )?" "" VELKARO_COPYRIGHT "${VELKARO_COPYRIGHT}")
    file(READ LICENSE _licence)
    string(REGEX REPLACE "^.*\n(Permission )" "\\1" _licence "${_licence}")
    string(STRIP "${_licence}" _licence)
    string(REPLACE "\n\n" "\n.\n" _licence "${_licence}")
    string(REPLACE "\n" "\n " VELKARO_LICENSE_TEXT " ${_licence}")
    configure_file("${_debian}/copyright.in" "${_generated}/copyright" @ONLY)
    install(FILES "${_generated}/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}")

    # Compressed as Debian wants them: the most, and without a name or time
    # in the header, so that two builds give the same bytes.
    set(_gzipped)
    function(velkaro_gzip source output)
        add_custom_command(OUTPUT "${output}"
            COMMAND gzip -9nc "${source}" > "${output}"
            DEPENDS "${source}" VERBATIM)
        set(_gzipped ${_gzipped} "${output}" PARENT_SCOPE)
    endfunction()
    velkaro_gzip("${_debian}/changelog" "${_generated}/changelog.gz")
    install(FILES "${_generated}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME}")
    # English in man6, the Portuguese translation where man finds it for a
    # Portuguese locale.
    foreach(folder IN ITEMS . pt)
        cmake_path(SET _page NORMALIZE "${_generated}/man/${folder}/velkaro.6")
        cmake_path(SET _dest NORMALIZE "${CMAKE_INSTALL_MANDIR}/${folder}/man6")
        configure_file("${_man}/${folder}/velkaro.6.in" "${_page}" @ONLY)
        velkaro_gzip("${_page}" "${_page}.gz")
        install(FILES "${_page}.gz" DESTINATION "${_dest}")
    endforeach()
    add_custom_target(velkaro_compressed_docs ALL DEPENDS ${_gzipped})

    # Informational tags that do not apply, each with its reason. The metainfo
    # names no homepage, for the project has no public home yet; AppStream 1.0
    # (Debian 13), which lintian asks, fails a validation for that alone, and
    # AppStream 0.16 (Debian 12) does not, where the override would go unused.
    file(READ "${_debian}/lintian-overrides" _overrides)
    execute_process(COMMAND appstreamcli --version
        OUTPUT_VARIABLE _appstream RESULT_VARIABLE _appstream_status ERROR_QUIET)
    if(NOT _appstream_status EQUAL 0 AND EXISTS /etc/debian_version)
        file(READ /etc/debian_version _appstream)  # 13.x comes with AppStream 1.0
        string(REGEX REPLACE "^([0-9]+).*" "\\1" _debian_major "${_appstream}")
        set(_appstream "")
        if(_debian_major GREATER_EQUAL 13)
            set(_appstream "1.0")
        endif()
    endif()
    if(_appstream MATCHES "([0-9]+)\\.[0-9]+" AND CMAKE_MATCH_1 GREATER_EQUAL 1)
        string(APPEND _overrides
            "# No public home yet: the metainfo names no homepage (url-homepage-missing).\n"
            "velkaro: appstream-metadata-validation-failed *\n")
    endif()
    file(WRITE "${_generated}/lintian-overrides" "${_overrides}")
    install(FILES "${_generated}/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME "${PROJECT_NAME}")
else()
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()

# --- .deb package -------------------------------------------------------------

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The VELKARO developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# In English, as Debian's descriptions are; the game itself speaks Portuguese.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice game for two players on one computer")
# Lines under 80 columns; an empty line, which the .deb generator turns into
# " .", parts the paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
"A dice game for two players who share one computer. Every throw rolls
three dice: a sum of 10 scores a point for player A, a sum of 9 a point
for player B.

At the end of a match the game shows the number of plays, each player's
wins and each player's relative frequency of wins.

The game is in Portuguese: its windows, rules and messages are written in
Portuguese only.")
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
# Qt's Wayland plugin: without it a Wayland session runs the game through
# XWayland, with a warning at every start.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
