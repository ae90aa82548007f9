# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages as `./build.sh package` does,
# from a copy of the tree, and checks the program's package: the install's
# files and Debian's own under /usr with the usual owners and modes, the
# control fields a fresh machine needs to pull in a working game, a debug
# symbols package, an executable hardened as Debian builds it that looks for
# libraries only where the system keeps them, and a changelog of this version.
#   cmake -DBUILD_DEB=<cmake/build-deb.sh> -DOUT_DIR=... -DVERSION=... -DREADELF=...
#         -DQT_LIBRARIES=<the Qt libraries the game links> -P check_deb.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/expected_files.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
velkaro_require(BUILD_DEB OUT_DIR VERSION READELF QT_LIBRARIES)

# The build-time tests are the suite's own business: they are running now.
file(REMOVE_RECURSE "${OUT_DIR}")
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(ENV{DEB_BUILD_OPTIONS} "nocheck")
set(ENV{DEB_BUILD_PROFILES} "nocheck")
# One log of both outputs, each compile line after its own message, as blhc
# reads a build log.
set(ENV{MAKEFLAGS} "--output-sync=target")
file(MAKE_DIRECTORY "${OUT_DIR}")
set(log "${OUT_DIR}/build.log")
execute_process(COMMAND "${BUILD_DEB}" "${OUT_DIR}" -j${cores}
    OUTPUT_FILE "${log}" ERROR_FILE "${log}" RESULT_VARIABLE status)
file(READ "${log}" out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "build-deb.sh failed (${status}):\n${out}")
endif()
execute_process(COMMAND dpkg --print-architecture
    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(debs "${OUT_DIR}/velkaro_${VERSION}_${arch}.deb")
foreach(made "${debs}" "${OUT_DIR}/velkaro-dbgsym_${VERSION}_${arch}.deb"
        "${OUT_DIR}/velkaro_${VERSION}.dsc" "${OUT_DIR}/velkaro_${VERSION}_${arch}.changes")
    if(NOT EXISTS "${made}")
        file(GLOB found "${OUT_DIR}/*")
        message(FATAL_ERROR "No ${made}; the build made: ${found}\n${out}")
    endif()
endforeach()

# The source package holds the whole tree, and none of its build folders.
velkaro_run(sources "tar -tf" tar -tf "${OUT_DIR}/velkaro_${VERSION}.tar.xz")
foreach(file build.sh README.md LICENSE CMakeLists.txt debian/rules debian/tests/partida)
    string(FIND "${sources}" "velkaro-${VERSION}/${file}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The source package lacks ${file}:\n${sources}")
    endif()
endforeach()
if(sources MATCHES "velkaro-${VERSION}/build[^/\n]*/")
    message(FATAL_ERROR "The source package holds a build folder: ${CMAKE_MATCH_0}")
endif()

function(dpkg_deb out_var)
    velkaro_run(text "dpkg-deb ${ARGN}" dpkg-deb ${ARGN})
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Control fields.
# Wayland sessions run the game natively when Qt's Wayland plugin is there.
foreach(field_value "Package=velkaro" "Version=${VERSION}" "Section=games" "Architecture=${arch}"
        "Recommends=qt6-wayland")
    string(REPLACE "=" ";" pair "${field_value}")
    list(GET pair 0 field)
    list(GET pair 1 expected)
    dpkg_deb(value -f "${debs}" ${field})
    string(STRIP "${value}" value)
    if(NOT value STREQUAL expected)
        message(FATAL_ERROR "${field}: '${value}', expected '${expected}'")
    endif()
endforeach()

# Depends: the packages of this release that hold the Qt libraries the game
# was linked with (libqt6core6 on Debian 12, libqt6core6t64 on 13; the Gui
# one brings the xcb platform plugin and the image readers), found by
# dpkg-shlibdeps, plus the fonts the windows ask for by name.
set(qt_packages)
foreach(library IN LISTS QT_LIBRARIES)
    file(REAL_PATH "${library}" library)
    velkaro_run(owner "dpkg-query -S ${library}" dpkg-query -S "${library}")
    if(NOT owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?: ")
        message(FATAL_ERROR "No package holds ${library}: ${owner}")
    endif()
    list(APPEND qt_packages "${CMAKE_MATCH_1}")
endforeach()
dpkg_deb(depends -f "${debs}" Depends)
string(STRIP "${depends}" depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" names "${depends}")
string(REGEX REPLACE " *, *" ";" names "${names}")
foreach(pkg libc6 libstdc++6 ${qt_packages}
        fonts-liberation2 fonts-dancingscript fonts-averia-serif-gwf)
    if(NOT pkg IN_LIST names)
        message(FATAL_ERROR "Depends lacks ${pkg}: ${depends}")
    endif()
endforeach()
# Build-only packages must never become run-time dependencies.
foreach(pkg IN LISTS names)
    if(pkg MATCHES "-dev$")
        message(FATAL_ERROR "Depends names the build package ${pkg}: ${depends}")
    endif()
endforeach()

# Contents: lines of "mode owner/group size date time ./path".
dpkg_deb(listing -c "${debs}")
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(files)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([-dl])([rwx-]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.*)$")
        message(FATAL_ERROR "Unreadable listing line: ${line}")
    endif()
    set(type "${CMAKE_MATCH_1}")
    set(mode "${CMAKE_MATCH_2}")
    set(owner "${CMAKE_MATCH_3}")
    set(path "${CMAKE_MATCH_4}")
    if(NOT owner STREQUAL "root/root")
        message(FATAL_ERROR "${path} is owned by ${owner}")
    endif()
    if(type STREQUAL "d")
        if(NOT mode STREQUAL "rwxr-xr-x")
            message(FATAL_ERROR "Directory ${path} has mode ${mode}")
        endif()
        continue()
    endif()
    if(NOT path MATCHES "^usr/")
        message(FATAL_ERROR "${path} lies outside /usr")
    endif()
    string(REGEX REPLACE "^usr/" "" path "${path}")
    if(path STREQUAL "games/velkaro")
        set(expected_mode "rwxr-xr-x")
    else()
        set(expected_mode "rw-r--r--")
    endif()
    if(NOT type STREQUAL "-" OR NOT mode STREQUAL expected_mode)
        message(FATAL_ERROR "/usr/${path} is ${type}${mode}, expected -${expected_mode}")
    endif()
    list(APPEND files "${path}")
endforeach()
list(SORT files)
velkaro_compare_file_lists("The package ${debs}" "${files}"
    "${VELKARO_EXPECTED_FILES};${VELKARO_DEBIAN_FILES}")

# The files themselves, as dpkg would unpack them.
set(root "${OUT_DIR}/root")
dpkg_deb(unused -x "${debs}" "${root}")

# No RUNPATH or RPATH: the program has no private libraries and finds Qt
# where the system's loader looks for it.
velkaro_run(dynamic "readelf -d" "${READELF}" -d "${root}/usr/games/velkaro")
if(NOT dynamic MATCHES "\\(NEEDED\\)")
    message(FATAL_ERROR "readelf -d shows no dynamic section:\n${dynamic}")
endif()
if(dynamic MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
    message(FATAL_ERROR "/usr/games/velkaro carries ${CMAKE_MATCH_0}")
endif()

# Hardened as dpkg-buildflags' hardening=+all asks: every compile and link
# line of the build carried the flags (blhc), and the program is PIE, has the
# stack protector and read-only relocations resolved at start. Fortified
# functions appear only where a buffer's size is known when compiling: none
# of the program's memcpy, memmove and memset calls may be such.
velkaro_run(blhc "blhc" blhc "--arch=${arch}" "${log}")
execute_process(COMMAND hardening-check "${root}/usr/games/velkaro"
    OUTPUT_VARIABLE hardening ERROR_VARIABLE hardening)
message(STATUS "${hardening}")
foreach(wanted
        "Position Independent Executable: yes"
        "Stack protected: yes"
        "Fortify Source functions: (yes|no, only unprotected functions found!)"
        "Read-only relocations: yes"
        "Immediate binding: yes")
    if(NOT hardening MATCHES "\n ${wanted}")
        message(FATAL_ERROR "hardening-check does not say '${wanted}':\n${hardening}")
    endif()
endforeach()

# The changelog's newest entry is this version.
velkaro_run(changelog "gzip -dc changelog.gz" gzip -dc "${root}/usr/share/doc/velkaro/changelog.gz")
if(NOT changelog MATCHES "^velkaro \\(([^)]*)\\) ")
    message(FATAL_ERROR "changelog.gz does not start with a Debian changelog entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "The changelog's newest entry is ${CMAKE_MATCH_1}, the package ${VERSION}")
endif()

file(SIZE "${debs}" size)
message(STATUS "${debs}: ${size} bytes\nDepends: ${depends}")
