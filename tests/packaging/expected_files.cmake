# SPDX-License-Identifier: MIT
# The files an install puts under its prefix, and those the Debian package
# adds, stated here on their own rather than derived from the install rules,
# so that a rule that goes missing or changes a name shows up as a difference.
set(VELKARO_APP_ID org.velkaro.Velkaro)
set(VELKARO_ICON_SIZES 16 24 32 48 64 128 256)

set(VELKARO_EXPECTED_FILES
    games/velkaro
    share/applications/${VELKARO_APP_ID}.desktop
    share/metainfo/${VELKARO_APP_ID}.metainfo.xml
    share/man/man6/velkaro.6.gz
    share/man/pt/man6/velkaro.6.gz)
foreach(size IN LISTS VELKARO_ICON_SIZES)
    list(APPEND VELKARO_EXPECTED_FILES
        share/icons/hicolor/${size}x${size}/apps/${VELKARO_APP_ID}.png)
endforeach()
list(SORT VELKARO_EXPECTED_FILES)
set(VELKARO_DEBIAN_FILES
    share/doc/velkaro/copyright
    share/doc/velkaro/changelog.gz
    share/lintian/overrides/velkaro)

# velkaro_compare_file_lists(<what> <actual> [<expected>]): fails with both
# differences listed when ACTUAL (files relative to the prefix) is not exactly
# the expected set, the install's unless told.
function(velkaro_compare_file_lists what actual)
    set(expected ${VELKARO_EXPECTED_FILES})
    if(ARGC GREATER 2)
        set(expected ${ARGV2})
    endif()
    set(missing ${expected})
    set(extra ${actual})
    list(REMOVE_ITEM missing ${actual})
    list(REMOVE_ITEM extra ${expected})
    if(missing OR extra)
        list(JOIN missing "\n  " missing_text)
        list(JOIN extra "\n  " extra_text)
        message(FATAL_ERROR "${what} differs from the expected file list\n"
            "missing:\n  ${missing_text}\nunexpected:\n  ${extra_text}")
    endif()
endfunction()
