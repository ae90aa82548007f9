# SPDX-License-Identifier: MIT
# What the check scripts share.

# Fails unless every variable named was given with -D.
function(velkaro_require)
    foreach(var IN LISTS ARGN)
        if(NOT DEFINED ${var})
            message(FATAL_ERROR "${var} not given")
        endif()
    endforeach()
endfunction()

# velkaro_run(<out_var> <what> <command>...): runs the command and sets
# <out_var> to what it printed on stdout; a non-zero exit fails the check with
# both of its outputs.
function(velkaro_run out_var what)
    execute_process(COMMAND ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}${err}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# velkaro_unless_excused(<list_var> <patterns_var> <key> [<entry>]): appends
# <entry> (<key> when none is given) to the list <list_var> unless <key>
# matches one of the regular expressions in the list <patterns_var>.
function(velkaro_unless_excused list_var patterns_var key)
    foreach(pattern IN LISTS ${patterns_var})
        if(key MATCHES "${pattern}")
            return()
        endif()
    endforeach()
    if(ARGC GREATER 3)
        set(key "${ARGV3}")
    endif()
    list(APPEND ${list_var} "${key}")
    set(${list_var} "${${list_var}}" PARENT_SCOPE)
endfunction()
