# SPDX-License-Identifier: MIT
# appstreamcli's judgement of the metainfo, of the installed tree, and of the
# catalog a software centre's builder composes from that tree. Strict but for
# the issues no honest metainfo can avoid yet:
#  - url-homepage-missing: the project has no public home to name;
#  - "unknown-tag developer" from AppStream before 1.0, which predates the
#    <developer> tag that 1.0 requires in place of <developer_name>, and
#    "developer-name-tag-deprecated" from 1.0, for the <developer_name> kept
#    for those older versions.
# Any other error, warning or info fails; pedantic hints are printed only.
#
#   cmake -DMODE=validate|validate-tree|compose -DTARGET=<file or tree>
#         [-DRESULT=<folder for the composed catalog>] -P check_appstream.cmake
include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")

foreach(var MODE TARGET)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

execute_process(COMMAND appstreamcli --version
    OUTPUT_VARIABLE version_text RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version_text MATCHES "([0-9]+)\\.([0-9]+)\\.[0-9]+")
    message(FATAL_ERROR "appstreamcli is missing or says no version (Debian package appstream)")
endif()
set(version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")

if(MODE STREQUAL "compose")
    file(REMOVE_RECURSE "${RESULT}")
    execute_process(COMMAND appstreamcli compose --no-net --no-color --print-report=full
            --origin=velkaro "--result-root=${RESULT}" "${TARGET}"
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    set(verdict "Success!")
else()
    execute_process(COMMAND appstreamcli ${MODE} --pedantic --no-net "${TARGET}"
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    set(verdict "Validation (was successful|failed)")
endif()
# compose colours its report even when told not to (0.16).
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" report "${report}")
message("appstreamcli ${version} ${MODE}:\n${report}")
if(NOT report MATCHES "${verdict}")
    message(FATAL_ERROR "appstreamcli ${MODE} did not end well (status ${status}); "
        "compose needs Debian's appstream-compose")
endif()

# Each issue as "<severity>: <tag> <detail>". validate prints
# "I: org.velkaro.Velkaro:11: unknown-tag developer"; compose prints
# "I: asv-unknown-tag" with "`:11` - developer" on the next line.
set(allowed "^W: url-homepage-missing ?$")
if(version VERSION_LESS 1.0)
    list(APPEND allowed "^I: unknown-tag developer$")
else()
    list(APPEND allowed "^I: developer-name-tag-deprecated ?$")
endif()
string(REPLACE ";" "," report_lines "${report}")
string(REPLACE "\n" ";" report_lines "${report_lines}")
set(issues)
set(pending)
foreach(line IN LISTS report_lines)
    string(STRIP "${line}" line)
    if(pending)
        set(detail "")
        if(line MATCHES " - (.*)$")
            set(detail "${CMAKE_MATCH_1}")
        endif()
        list(APPEND issues "${pending} ${detail}")
        set(pending)
    endif()
    if(MODE STREQUAL "compose" AND line MATCHES "^([EWI]): asv-([a-z0-9-]+)$")
        set(pending "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}")
    elseif(NOT MODE STREQUAL "compose" AND line MATCHES "^([EWI]): [^ ]+: ([a-z0-9-]+)(.*)$")
        list(APPEND issues "${CMAKE_MATCH_1}: ${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
    elseif(line MATCHES "^[EWI]: ")
        list(APPEND issues "${line}")
    endif()
endforeach()
if(pending)
    list(APPEND issues "${pending} ")
endif()

set(faults)
foreach(issue IN LISTS issues)
    velkaro_unless_excused(faults allowed "${issue}")
endforeach()
if(faults)
    list(JOIN faults "\n  " faults)
    message(FATAL_ERROR "appstreamcli ${MODE} found:\n  ${faults}")
endif()

# The catalog holds the game with its icons and says it speaks Portuguese.
if(MODE STREQUAL "compose")
    execute_process(COMMAND gzip -dc "${RESULT}/usr/share/swcatalog/xml/velkaro.xml.gz"
        OUTPUT_VARIABLE catalog RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "no catalog in ${RESULT}")
    endif()
    foreach(wanted
            "<id>org.velkaro.Velkaro</id>"
            "<icon type=\"cached\" width=\"64\" height=\"64\">org.velkaro.Velkaro.png</icon>"
            "<icon type=\"cached\" width=\"128\" height=\"128\">org.velkaro.Velkaro.png</icon>"
            "<lang percentage=\"100\">pt</lang>"
            "<summary xml:lang=\"pt\">"
            "<color type=\"primary\" scheme_preference=\"light\">"
            "<color type=\"primary\" scheme_preference=\"dark\">"
            "600</display_length>")
        string(FIND "${catalog}" "${wanted}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the composed catalog lacks ${wanted}:\n${catalog}")
        endif()
    endforeach()
    # The developer, by either tag: AppStream 0.16 drops <developer>.
    if(NOT catalog MATCHES "<developer_name>The VELKARO developers</developer_name>|<developer[^>]*>[ \n]*<name>The VELKARO developers</name>")
        message(FATAL_ERROR "the composed catalog names no developer:\n${catalog}")
    endif()
    foreach(size 64x64 128x128)
        if(NOT EXISTS "${RESULT}/usr/share/swcatalog/icons/velkaro/${size}/org.velkaro.Velkaro.png")
            message(FATAL_ERROR "the composed catalog has no ${size} icon")
        endif()
    endforeach()
endif()
