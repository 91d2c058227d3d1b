# One library target per top-level directory, built from every source below it; the tests beside
# the sources (*Test.cpp) form one GoogleTest executable per directory, labelled with its name.

set(NORVALE_WARNINGS -Wall -Wextra -Wpedantic -Werror)
# Exact float results must not depend on whether the compiler fuses multiply and add.
set(NORVALE_FLOAT_FLAGS -ffp-contract=off)

if(NORVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(NORVALE_TSAN)
  # GCC's flow analysis sees the instrumented code as reading unset values where it does not, and
  # it warns that it cannot instrument the standalone fences Asio uses, which TSan then misses.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized -Wno-tsan)
  add_link_options(-fsanitize=thread)
endif()

# Every test unit starts from one precompiled header per test executable: the test frameworks and
# nlohmann-json. None of our own headers: they cost little to read (the standard headers they pull
# in are in here already), and one in here would rebuild every test unit whenever it changed.
set(NORVALE_TEST_PCH <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)

function(norvale_apply_flags target)
  target_compile_options(${target} PRIVATE ${NORVALE_WARNINGS} ${NORVALE_FLOAT_FLAGS})
endfunction()

# norvale_layer(<name> [DIRS dirs...] [DEPENDS libs...] [TEST_DEPENDS libs...] [EXCLUDE files...])
# One library from the directory <name>, or from several DIRS that form one layer, leaving out the
# EXCLUDE files (paths from the source root).
function(norvale_layer dir)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPENDS;TEST_DEPENDS;EXCLUDE" ${ARGN})
  set(target norvale_${dir})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${dir})
  endif()
  set(all_sources)
  foreach(source_dir ${ARG_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source_dir}/*.cpp)
    list(APPEND all_sources ${dir_sources})
  endforeach()
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM all_sources ${CMAKE_SOURCE_DIR}/${excluded})
  endforeach()
  set(sources ${all_sources})
  set(tests ${all_sources})
  list(FILTER sources EXCLUDE REGEX "Test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "Test\\.cpp$")

  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Threads::Threads)
    norvale_apply_flags(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS} Threads::Threads)
  endif()

  if(tests)
    add_executable(${dir}_tests ${tests})
    target_link_libraries(${dir}_tests PRIVATE ${target} ${ARG_TEST_DEPENDS} GTest::gmock
                                               norvale_test_main)
    norvale_apply_flags(${dir}_tests)
    target_precompile_headers(${dir}_tests PRIVATE ${NORVALE_TEST_PCH})
    # Exported symbols let the console log's stack traces name the program's own frames.
    set_target_properties(${dir}_tests PROPERTIES ENABLE_EXPORTS ON)
    gtest_discover_tests(${dir}_tests NO_PRETTY_VALUES PROPERTIES LABELS ${dir} DISCOVERY_TIMEOUT 60)
    # The whole executable in one process, in a random order, twice: a test that leaves state
    # behind for the next one fails here.
    add_test(NAME ${dir}_tests.shuffled COMMAND ${dir}_tests --gtest_shuffle --gtest_repeat=2)
    set_tests_properties(${dir}_tests.shuffled PROPERTIES LABELS ${dir})
  endif()
endfunction()
