# SPDX-License-Identifier: MIT
# lintian on the .changes, which names the .dsc, the source tarball, the
# binary packages and the build information: every tag is printed, pedantic
# and informational ones too, and the check fails on any but those only a
# public home for the project can settle (below), or on an override that no
# longer matches.
#   cmake -DCHANGES=<.changes> -P check_lintian.cmake
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
velkaro_require(CHANGES)

# "<tag> <detail>" patterns. The project has no public home yet, so neither
# the source nor the metainfo can name a homepage; and no bug was filed to
# ask for the package in Debian.
set(allowed
    # the source package: no Homepage field
    "^no-homepage-field$"
    # AppStream 1.0 (lintian of Debian 13) fails the metainfo for that alone:
    # packaging.installed_metadata validates the same tree and lets nothing
    # else pass
    "^appstream-metadata-validation-failed "
    # a first upload usually closes the bug that asked for the package
    "^initial-upload-closes-no-bugs"
    # debian/upstream/metadata names where the project lives
    "^upstream-metadata-file-is-missing$"
    # Standards-Version is Debian 13's policy, which Debian 12's lintian
    # predates
    "^newer-standards-version ")

execute_process(COMMAND lintian --pedantic --display-info
        --show-overrides --tag-display-limit 0 "${CHANGES}"
    OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE status)
message("lintian ${CHANGES}:\n${report}")
string(REPLACE "running with root privileges is not recommended!\n" "" errors "${errors}")
if(NOT status MATCHES "^[0-9]+$" OR errors MATCHES "[^\n]")
    message(FATAL_ERROR "lintian did not run (${status}):\n${errors}")
endif()

string(REPLACE ";" "," lines "${report}")
string(REPLACE "\n" ";" lines "${lines}")
set(faults)
foreach(line IN LISTS lines)
    # "W: velkaro source: tag detail", "I: velkaro: tag detail [path]"
    if(NOT line MATCHES "^([EWIPX]): [^:]+: ([^ ]+)( (.*))?$")
        continue()
    endif()
    velkaro_unless_excused(faults allowed "${CMAKE_MATCH_2}${CMAKE_MATCH_3}" "${line}")
endforeach()
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "lintian found:\n  ${faults}")
endif()
