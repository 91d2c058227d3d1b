# Fails when an #include of ours goes against the layers. Run by CTest as the "layers" test, or by
# hand: cmake -DROOT=<source tree> -P cmake/CheckLayers.cmake
#
# A header-only template never fails at link time and every target sees the whole tree, so the
# compiler and linker cannot catch an include that goes up: this check is what does.

cmake_minimum_required(VERSION 3.25)

# The layers, lowest first. Each directory may include itself and the directories listed for it;
# game, economy and progression are one library and include each other. No library includes
# host: only the programs and test support above every library do (apps, testing, bench, fuzz).
set(LAYERS platform_if host core toolkit platform app game economy progression testing)
set(MAY_INCLUDE_platform_if "")
set(MAY_INCLUDE_host platform_if)
set(MAY_INCLUDE_core platform_if)
set(MAY_INCLUDE_toolkit core platform_if)
set(MAY_INCLUDE_platform toolkit core platform_if)
set(MAY_INCLUDE_app platform toolkit core platform_if)
set(MAY_INCLUDE_game economy progression app platform toolkit core platform_if)
set(MAY_INCLUDE_economy game progression app platform toolkit core platform_if)
set(MAY_INCLUDE_progression game economy app platform toolkit core platform_if)
set(MAY_INCLUDE_testing game economy progression app platform toolkit core host platform_if)
# Programs: they may include every layer, and are read only so that their includes are spelled
# from the root like everyone else's.
set(PROGRAMS apps bench fuzz)
# A test (*Test.cpp) belongs to its layer's test executable, which sits above testing: it may also
# include testing and host (the scene host, the virtual clock), never a layer above its own.
set(TESTS_MAY_ALSO_INCLUDE testing host)

if(NOT ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
set(OURS ${LAYERS} ${PROGRAMS})
list(JOIN OURS "|" ours_alternation)

set(violations 0)
set(files_read 0)
foreach(dir ${LAYERS} ${PROGRAMS})
  if(NOT IS_DIRECTORY "${ROOT}/${dir}")
    continue()
  endif()
  if(dir IN_LIST PROGRAMS)
    set(allowed ${OURS})
  else()
    set(allowed ${dir} ${MAY_INCLUDE_${dir}})
  endif()
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.hpp"
       "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.inl")
  foreach(file ${files})
    math(EXPR files_read "${files_read} + 1")
    set(allowed_here ${allowed})
    if(file MATCHES "Test\\.cpp$")
      list(APPEND allowed_here ${TESTS_MAY_ALSO_INCLUDE})
      list(REMOVE_DUPLICATES allowed_here)
    endif()
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\"")
        set(path "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<((${ours_alternation})/[^>]*)>")
        set(path "${CMAKE_MATCH_1}")
      else()
        continue()  # a system or third-party header
      endif()
      # A path relative to the including file, or one that climbs, would hide its layer.
      if(NOT path MATCHES "^(${ours_alternation})/" OR path MATCHES "(^|/)\\.\\.?/")
        message("${file}: includes \"${path}\": spell our includes from the root of the tree")
        math(EXPR violations "${violations} + 1")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" target_dir "${path}")
      if(NOT target_dir IN_LIST allowed_here)
        list(JOIN allowed_here ", " allowed_text)
        message("${file}: includes \"${path}\": ${dir} may include only ${allowed_text}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "No sources under ${ROOT}: give the source tree as -DROOT=<dir>")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) go against the layers (table in cmake/CheckLayers.cmake)")
endif()
message(STATUS "Layers kept: ${files_read} files read")
