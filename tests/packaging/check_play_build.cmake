# Configures and builds the game as `./build.sh play` does, on a machine that
# has only the run-time packages: Google Test and Google Benchmark are hidden
# from CMake. Then asks for the benchmarks too: the one that needs Google
# Benchmark must be left out with a message, not fail the configuration.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=...
#         -DCXX_COMPILER=... -P check_play_build.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR BUILD_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not given")
    endif()
endforeach()

# Only the run-time packages: what build.sh play passes, plus the hiding.
set(play_args
    -DBUILD_TESTING=OFF
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

function(configure what out_var)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --fresh -S "${SOURCE_DIR}" -B "${BUILD_DIR}"
            -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
            "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" ${play_args} ${ARGN}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Configuring ${what} failed (${rc}):\n${out}")
    endif()
    set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

configure("with the benchmarks" out -DVELKARO_BUILD_BENCHMARKS=ON)
if(NOT out MATCHES "bench_lancar not built: it needs libbenchmark-dev")
    message(FATAL_ERROR "Without Google Benchmark, bench_lancar was not reported as left out:\n${out}")
endif()
if(NOT IS_DIRECTORY "${BUILD_DIR}/bench/soak/CMakeFiles/bench_soak.dir")
    message(FATAL_ERROR "Without Google Benchmark, bench_soak was left out as well:\n${out}")
endif()

configure("the play build" out)
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" benchmarks REGEX "^VELKARO_BUILD_BENCHMARKS:")
if(NOT benchmarks STREQUAL "VELKARO_BUILD_BENCHMARKS:BOOL=OFF")
    message(FATAL_ERROR "The play build defaults to ${benchmarks}, expected the benchmarks off")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target velkaro
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Building the play build failed (${rc}):\n${out}")
endif()
message(STATUS "The play build configures and builds velkaro without the test packages")
