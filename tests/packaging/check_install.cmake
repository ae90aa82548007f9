# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh prefix and checks what landed there:
# every expected file and nothing else, icons of the size their folder names,
# and a desktop entry and metainfo that point at files that exist.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... [-DCONFIG=...] -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
velkaro_require(BUILD_DIR PREFIX VERSION)

file(REMOVE_RECURSE "${PREFIX}")
unset(ENV{DESTDIR})
set(config_args)
if(CONFIG)
    set(config_args --config "${CONFIG}")
endif()
velkaro_run(out "cmake --install"
    "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" ${config_args})

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
velkaro_compare_file_lists("The install into ${PREFIX}" "${installed}")

# The executable is a program, not a script or an empty file.
file(READ "${PREFIX}/games/velkaro" magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
    message(FATAL_ERROR "games/velkaro is not an ELF executable (starts with ${magic})")
endif()

# A PNG holds its width and height in the IHDR chunk at bytes 16 to 23.
foreach(size IN LISTS VELKARO_ICON_SIZES)
    set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${VELKARO_APP_ID}.png")
    file(READ "${png}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width_hex)
    string(SUBSTRING "${header}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${png} is not a PNG")
    endif()
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is ${width}x${height}, its folder says ${size}x${size}")
    endif()
endforeach()

# What the desktop entry names must be installed beside it.
file(STRINGS "${PREFIX}/share/applications/${VELKARO_APP_ID}.desktop" icon_line REGEX "^Icon=")
file(STRINGS "${PREFIX}/share/applications/${VELKARO_APP_ID}.desktop" exec_line REGEX "^Exec=")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" exec "${exec_line}")
file(GLOB icon_files "${PREFIX}/share/icons/hicolor/*/apps/${icon}.png")
list(LENGTH icon_files icon_count)
list(LENGTH VELKARO_ICON_SIZES size_count)
if(NOT icon_count EQUAL size_count)
    message(FATAL_ERROR "Icon=${icon}: ${icon_count} hicolor PNGs of that name, expected ${size_count}")
endif()
if(NOT EXISTS "${PREFIX}/games/${exec}")
    message(FATAL_ERROR "Exec=${exec}: no such program in ${PREFIX}/games")
endif()

# The metainfo launches that desktop entry, and its newest release is this version.
file(READ "${PREFIX}/share/metainfo/${VELKARO_APP_ID}.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">${VELKARO_APP_ID}\\.desktop</launchable>")
    message(FATAL_ERROR "The metainfo does not launch ${VELKARO_APP_ID}.desktop")
endif()
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\"")
    message(FATAL_ERROR "The metainfo has no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "The metainfo's newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()

list(LENGTH installed count)
message(STATUS "${count} files installed into ${PREFIX}, all as expected")
