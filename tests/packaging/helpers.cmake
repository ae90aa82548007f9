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
