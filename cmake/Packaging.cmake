# SPDX-License-Identifier: MIT
# Install rules and desktop integration.
#
# The desktop entry, the icon name and the metainfo all carry the application
# ID that the game gives Qt as its desktop file name, so the window, the menu
# entry and the software centre find each other. The executable lives in
# games/ on Unix, as Debian keeps a game, unless VELKARO_INSTALL_GAMESDIR says
# otherwise. The Debian package (debian/) adds its copyright, changelog and
# lintian overrides.

include(GNUInstallDirs)

set(VELKARO_APP_ID org.velkaro.Velkaro)
# Every size the icon recipe renders as a PNG.
set(VELKARO_ICON_SIZES 16 24 32 48 64 128 256)

if(UNIX AND NOT APPLE)
    set(_gamesdir games)
else()
    set(_gamesdir "${CMAKE_INSTALL_BINDIR}")
endif()
set(VELKARO_INSTALL_GAMESDIR "${_gamesdir}" CACHE STRING
    "Folder under the prefix for the program (games as Debian wants, bin elsewhere)")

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
# has them; manual pages as man finds them.
if(UNIX AND NOT APPLE)
    set(_desktop "${CMAKE_CURRENT_SOURCE_DIR}/assets/desktop")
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

    # Compressed as Debian wants them: the most, and without a name or time
    # in the header, so that two builds give the same bytes.
    set(_gzipped)
    function(velkaro_gzip source output)
        add_custom_command(OUTPUT "${output}"
            COMMAND gzip -9nc "${source}" > "${output}"
            DEPENDS "${source}" VERBATIM)
        set(_gzipped ${_gzipped} "${output}" PARENT_SCOPE)
    endfunction()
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
else()
    install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}")
endif()
