# SPDX-License-Identifier: MIT
# Debian's copyright file says what LICENSE says: the same holder and year,
# and LICENSE's terms word for word as its Expat licence (a paragraph of
# continuation lines, " ." for a blank line). And every licence the metainfo
# names for its own data has its paragraph there.
#   cmake -DSOURCE_DIR=... -P check_copyright.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
velkaro_require(SOURCE_DIR)

file(READ "${SOURCE_DIR}/LICENSE" licence)
file(READ "${SOURCE_DIR}/debian/copyright" copyright)
if(NOT licence MATCHES "\nCopyright \\([cC]\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE has no copyright line")
endif()
if(NOT copyright MATCHES "\nFiles: \\*\nCopyright: ${CMAKE_MATCH_1}\nLicense: Expat\n")
    message(FATAL_ERROR "debian/copyright does not give 'Files: *' to ${CMAKE_MATCH_1} under Expat")
endif()

string(REGEX REPLACE "^.*\n(Permission )" "\\1" terms "${licence}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms " ${terms}")
string(FIND "${copyright}" "\nLicense: Expat\n${terms}\n" at)
if(at EQUAL -1)
    message(FATAL_ERROR "debian/copyright's Expat paragraph is not LICENSE's text:\n${terms}")
endif()

file(READ "${SOURCE_DIR}/assets/desktop/org.velkaro.Velkaro.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<metadata_license>([^<]+)</metadata_license>")
    message(FATAL_ERROR "the metainfo names no metadata licence")
endif()
set(metadata_licence "${CMAKE_MATCH_1}")
if(NOT copyright MATCHES "\nFiles: assets/desktop/org.velkaro.Velkaro.metainfo.xml\nCopyright: [^\n]+\nLicense: ${metadata_licence}\n"
        OR NOT copyright MATCHES "\nLicense: ${metadata_licence}\n [^\n]")
    message(FATAL_ERROR "debian/copyright lacks the metainfo's ${metadata_licence}")
endif()
message(STATUS "debian/copyright matches LICENSE and the metainfo's ${metadata_licence}")
