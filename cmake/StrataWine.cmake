# Runs the cross-built Windows programs (the tests through ctest, and any build step that runs a
# built program) under wine, in a fresh wine prefix under the build directory.
find_program(STRATA_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
    sh ${PROJECT_SOURCE_DIR}/cmake/run-under-wine.sh ${PROJECT_BINARY_DIR}/wine-prefix)
