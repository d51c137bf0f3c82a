# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCACHE=<build>/CMakeCache.txt -P CheckBuildType.cmake
# Fails unless the cache holds a build type a user can read and change: one
# of CMake's four, stored as a cache value (an empty entry means the compiler
# flags of no type at all, and nobody can tell which binary was built).
file(STRINGS "${CACHE}" entry REGEX "^CMAKE_BUILD_TYPE:[A-Z]+=")
if(NOT entry)
    message(FATAL_ERROR "${CACHE} has no CMAKE_BUILD_TYPE entry")
endif()
string(REGEX REPLACE "^CMAKE_BUILD_TYPE:[A-Z]+=" "" type "${entry}")
if(NOT type MATCHES "^(Debug|Release|RelWithDebInfo|MinSizeRel)$")
    message(FATAL_ERROR "The build type in ${CACHE} is \"${type}\", not one of "
        "Debug, Release, RelWithDebInfo, MinSizeRel")
endif()
message(STATUS "Build type: ${type}")
