# quor_module(<name> DIR <dir> [EXCLUDE <dir>...] [DEPS <target>...])
# A static library of every .cpp below <dir> (new files are picked up on the
# next build). A module with no sources yet still exists, so that targets
# can name it.
function(quor_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp")
  foreach(ex ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty_module.cpp")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/gen)
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# quor_test(<name> DIR <dir> [EXCLUDE <dir>...] DEPS <target>...)
# One GoogleTest executable of every .cpp below tests/<dir>, registered
# with CTest under <name>.
function(quor_test name)
  cmake_parse_arguments(T "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${T_DIR}/*.cpp")
  foreach(ex ${T_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${ex}/")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUOR_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # Each test program keeps its temporary files in its own folder of the build
  # tree, so that test runs of several build trees never share a file.
  set(tmp "${CMAKE_CURRENT_BINARY_DIR}/tmp/${name}")
  file(MAKE_DIRECTORY "${tmp}")
  set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "TEST_TMPDIR=${tmp}/")
endfunction()
