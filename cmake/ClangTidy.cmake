# Runs the checks of .clang-tidy over our sources and fails on any finding. Run by CTest as the
# "clang-tidy" test of the dev build (NORVALE_CLANG_TIDY), or by hand:
#   cmake -DROOT=<source tree> -DBUILD_DIR=build/dev [-DSCOPE=all] [-DJOBS=n] -P cmake/ClangTidy.cmake
#
# clang-tidy parses every unit anew, about ten CPU-seconds each, so a run over the whole tree
# costs hours of CPU. SCOPE=changed (the default) checks what this branch changed against main:
# the changed sources, the source beside each changed header, and findings inside the changed
# headers; on main itself there is nothing to check. SCOPE=all checks every source and every header
# of ours that they include; `./run.sh tidy` runs it.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT BUILD_DIR)
  set(BUILD_DIR "${ROOT}/build/dev")
endif()
get_filename_component(BUILD_DIR "${BUILD_DIR}" ABSOLUTE BASE_DIR "${ROOT}")
if(NOT SCOPE)
  set(SCOPE changed)
endif()
if(NOT JOBS)
  cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
endif()

# 16 at least: older ones cannot read the standard library's std::source_location.
find_program(CLANG_TIDY NAMES clang-tidy-16 clang-tidy-17 clang-tidy-18 REQUIRED)
find_program(RUN_CLANG_TIDY NAMES run-clang-tidy-16 run-clang-tidy-17 run-clang-tidy-18
                                  run-clang-tidy REQUIRED)
find_program(GIT git REQUIRED)

set(database "${BUILD_DIR}/compile_commands.json")
if(NOT EXISTS "${database}")
  message(FATAL_ERROR "${database} is missing: configure ${BUILD_DIR} first")
endif()

# The test executables include a GCC precompiled header, which clang cannot read; their units
# include what they use as if there were none, so the checks see them without it.
file(READ "${database}" commands)
string(REGEX REPLACE "-include [^ \"]*cmake_pch\\.hxx" "" commands "${commands}")
string(REPLACE "-Winvalid-pch" "" commands "${commands}")
set(tidy_dir "${BUILD_DIR}/clang-tidy")
file(WRITE "${tidy_dir}/compile_commands.json" "${commands}")

set(ours "platform_if|host|core|toolkit|platform|app|game|economy|progression|testing|apps|bench")
string(REGEX MATCHALL "\"file\": \"[^\"]*\"" entries "${commands}")
set(units "")
foreach(entry ${entries})
  string(REGEX REPLACE "\"file\": \"([^\"]*)\"" "\\1" unit "${entry}")
  file(RELATIVE_PATH relative "${ROOT}" "${unit}")
  if(relative MATCHES "^(${ours})/")
    list(APPEND units "${relative}")
  endif()
endforeach()

string(REPLACE "." "\\." root_pattern "${ROOT}")
if(SCOPE STREQUAL "all")
  set(files ${units})
  set(header_filter "^${root_pattern}/(${ours})/")
else()
  execute_process(COMMAND ${GIT} -C "${ROOT}" merge-base HEAD main OUTPUT_VARIABLE base
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  execute_process(COMMAND ${GIT} -C "${ROOT}" rev-parse HEAD OUTPUT_VARIABLE head
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(failed OR base STREQUAL head)
    message("clang-tidy: nothing changed against main")
    return()
  endif()
  execute_process(COMMAND ${GIT} -C "${ROOT}" diff --name-only --diff-filter=d ${base}
                  OUTPUT_VARIABLE changed OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" changed "${changed}")
  set(files "")
  set(headers "")
  foreach(path ${changed})
    if(NOT path MATCHES "^(${ours})/")
      continue()
    endif()
    if(path MATCHES "\\.h$")
      string(REPLACE "." "\\." escaped "${path}")
      list(APPEND headers "${escaped}")
      string(REGEX REPLACE "\\.h$" ".cpp" path "${path}")
    endif()
    if(path IN_LIST units)
      list(APPEND files "${path}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  if(headers)
    list(JOIN headers "|" header_alternation)
    set(header_filter "^${root_pattern}/(${header_alternation})$")
  else()
    set(header_filter "^$")
  endif()
endif()

list(LENGTH files count)
if(count EQUAL 0)
  message("clang-tidy: no source of ours changed")
  return()
endif()
message("clang-tidy: ${count} source(s), ${JOBS} jobs")

set(arguments "")
foreach(file ${files})
  string(REPLACE "." "\\." escaped "${file}")
  list(APPEND arguments "^${root_pattern}/${escaped}$")
endforeach()
execute_process(
  COMMAND ${RUN_CLANG_TIDY} -quiet -clang-tidy-binary ${CLANG_TIDY} -p "${tidy_dir}" -j ${JOBS}
          "-header-filter=${header_filter}"
          ${arguments}
  WORKING_DIRECTORY "${ROOT}"
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)

# Only findings in our files count: clang cannot compile a few system headers that GCC takes
# (Boost.Beast's teardown overloads), and those errors are not ours to fix.
string(REGEX MATCHALL "${ROOT}/[^\n]*: (warning|error): [^\n]*" findings "${output}")
list(LENGTH findings found)
if(found GREATER 0)
  # The command lines run-clang-tidy echoes carry the whole header filter: left out.
  string(REGEX REPLACE "[^\n]*${CLANG_TIDY} -header-filter=[^\n]*\n" "" output "${output}")
  message("${output}")
  message(FATAL_ERROR "clang-tidy: ${found} finding(s) in ${count} source(s)")
endif()
message("clang-tidy: no finding in ${count} source(s)")
