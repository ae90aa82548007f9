# SPDX-License-Identifier: MIT
# Configures and builds the game as `./build.sh play` does, on a machine that
# has only the run-time packages: Google Test and Google Benchmark are hidden
# from CMake. Then asks for the benchmarks too: the one that needs Google
# Benchmark must be left out with a message, not fail the configuration. A
# packager's CPPFLAGS must reach every compile line.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -DMAKE_PROGRAM=...
#         -DCXX_COMPILER=... -P check_play_build.cmake
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/helpers.cmake")
velkaro_require(SOURCE_DIR BUILD_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER)

# From an empty cache, with what build.sh play passes, and the test-only
# packages hidden.
set(configure_play
    "${CMAKE_COMMAND}" --fresh -S "${SOURCE_DIR}" -B "${BUILD_DIR}"
    -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    -DBUILD_TESTING=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)

velkaro_run(out "Configuring with the benchmarks" ${configure_play} -DVELKARO_BUILD_BENCHMARKS=ON)
if(NOT out MATCHES "bench_lancar not built: it needs libbenchmark-dev")
    message(FATAL_ERROR "Without Google Benchmark, bench_lancar was not reported as left out:\n${out}")
endif()
if(NOT IS_DIRECTORY "${BUILD_DIR}/bench/soak/CMakeFiles/bench_soak.dir")
    message(FATAL_ERROR "Without Google Benchmark, bench_soak was left out as well:\n${out}")
endif()

set(ENV{CPPFLAGS} "-DVELKARO_PACKAGER_CPPFLAGS=1")
velkaro_run(out "Configuring the play build" ${configure_play})
unset(ENV{CPPFLAGS})
file(STRINGS "${BUILD_DIR}/CMakeCache.txt" benchmarks REGEX "^VELKARO_BUILD_BENCHMARKS:")
if(NOT benchmarks STREQUAL "VELKARO_BUILD_BENCHMARKS:BOOL=OFF")
    message(FATAL_ERROR "The play build defaults to ${benchmarks}, expected the benchmarks off")
endif()
# A packager's preprocessor flags reach every compile line, though CMake
# itself never reads CPPFLAGS.
file(READ "${BUILD_DIR}/compile_commands.json" commands)
string(REGEX MATCHALL "\"command\": \"[^\n]*" lines "${commands}")
list(FILTER lines EXCLUDE REGEX "-DVELKARO_PACKAGER_CPPFLAGS=1")
if(lines)
    list(GET lines 0 first)
    message(FATAL_ERROR "CPPFLAGS did not reach a compile line: ${first}")
endif()
velkaro_run(out "Building the play build" "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target velkaro)
message(STATUS "The play build configures and builds velkaro without the test packages")
