# Helpers that every folder's CMakeLists uses, so that warnings, include roots and test
# registration are declared once.

set(LUDARA_SOURCE_ROOT "${CMAKE_SOURCE_DIR}")

# Our own code builds with warnings as errors; third-party headers are included as system
# headers so their warnings never stop the build.
# GCC 12 reports overlaps that cannot happen (-Wrestrict) inside the standard library's string
# code once it is inlined in optimised builds; the warning stays off for GCC so release builds
# are not stopped by it.
function(ludara_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# ludara_library(NAME SOURCES a.cpp b.cpp DEPS other_target ...)
# Headers are included by their path from src/ (or server/), e.g. "engine/core/View.h".
function(ludara_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${LUDARA_SOURCE_ROOT}/src" "${LUDARA_SOURCE_ROOT}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  ludara_warnings(${name})
endfunction()

# ludara_executable(NAME SOURCES ... DEPS ...)
function(ludara_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${LUDARA_SOURCE_ROOT}/src" "${LUDARA_SOURCE_ROOT}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  ludara_warnings(${name})
endfunction()

# ludara_test(NAME SOURCES ... DEPS ...): one GoogleTest program, its cases registered with ctest
# when the tests run (not at build time, which keeps builds fast).
function(ludara_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${LUDARA_SOURCE_ROOT}/src" "${LUDARA_SOURCE_ROOT}"
                                             "${LUDARA_SOURCE_ROOT}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    LUDARA_SOURCE_DIR="${LUDARA_SOURCE_ROOT}" LUDARA_SHARED_DIR="${LUDARA_SOURCE_ROOT}/../shared")
  ludara_warnings(${name})
  # A hung test fails after two minutes instead of stalling the suite.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order. Subsystems live in
# folders of their own, so adding one never means editing its parent's list.
function(ludara_add_subdirectories)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT entries)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${entry}"
       AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${entry}/CMakeLists.txt")
      add_subdirectory(${entry})
    endif()
  endforeach()
endfunction()

