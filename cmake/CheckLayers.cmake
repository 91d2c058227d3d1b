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
# Inside app and inside the game library (game, economy, progression) the units stand in this
# order, lowest first: a file may include its own unit and the units before it. A unit is a folder,
# or folders joined by "+" (the race screen); a file belongs to the longest one that holds it. A
# feature's module (*Module.h, *Module.cpp) assembles its unit and stands above every unit of its
# library, including no other module; the assembly folders (app/startup, game/startup) stand above
# all. The race domain (game/race, game/socket) is the floor of the game library and the race
# screen its roof, under only the testers' debug menu, which nothing in the library includes (its
# own library, linked by the testers' client alone). A test stands above every unit of its layer.
set(UNITS_app app/di app/shared app/auth app/errors app/features app/screens)
set(UNITS_game
    game/race game/socket progression/leagues progression/ads progression/rater economy/inventory
    progression/notifications economy/shop economy/customization economy/shop/WelcomePack
    economy/lives game/boosters economy/dailybonus progression/ranking progression/metrics
    progression/missions game/carrace game/hud game/room game/results
    game/race/VantaDelivery+game/race/Presentation+game/race/Providers game/dashboard
    progression/debug)
set(UNITS_LIBRARY_app app)
set(UNITS_LIBRARY_game game economy progression)
set(ASSEMBLY app/startup game/startup)
# The module interface lives with the registry, below every module.
set(NOT_A_MODULE app/di/GameModule.h)

# Programs: they may include every layer, and are read only so that their includes are spelled
# from the root like everyone else's.
set(PROGRAMS apps bench fuzz)
# A test (*Test.cpp) belongs to its layer's test executable, which sits above testing: it may also
# include testing and host (the scene host, the virtual clock), never a layer above its own.
set(TESTS_MAY_ALSO_INCLUDE testing host)

if(NOT ROOT)
  set(ROOT "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
set(OURS ${LAYERS} ${PROGRAMS})
list(JOIN OURS "|" ours_alternation)

# The rank of a file of a library with units: 0.. for its unit, then the modules, then the
# assembly folders; "" outside any unit (a folder the order does not list yet).
function(unit_rank file library out_rank)
  list(LENGTH UNITS_${library} count)
  set(best_length 0)
  set(rank "")
  foreach(folder ${ASSEMBLY})
    if(file MATCHES "^${folder}/")
      math(EXPR rank "${count} + 1")
      set(${out_rank} ${rank} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(index 0)
  foreach(unit ${UNITS_${library}})
    string(REPLACE "+" ";" folders "${unit}")
    foreach(folder ${folders})
      string(LENGTH "${folder}" length)
      if(file MATCHES "^${folder}/" AND length GREATER best_length)
        set(best_length ${length})
        set(rank ${index})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  if(NOT rank STREQUAL "" AND file MATCHES "Module\\.(h|cpp)$" AND NOT file IN_LIST NOT_A_MODULE)
    set(rank ${count})
  endif()
  set(${out_rank} "${rank}" PARENT_SCOPE)
endfunction()

function(library_of dir out_library)
  set(${out_library} "" PARENT_SCOPE)
  foreach(library app game)
    if(dir IN_LIST UNITS_LIBRARY_${library})
      set(${out_library} ${library} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The rank of an included file, remembered: most headers are included many times.
macro(cached_rank file library out_rank)
  if(NOT DEFINED rank_of_${file})
    unit_rank("${file}" ${library} rank_of_${file})
  endif()
  set(${out_rank} "${rank_of_${file}}")
endmacro()

function(unit_name library rank out_name)
  list(LENGTH UNITS_${library} count)
  if(rank EQUAL count)
    set(${out_name} "a module" PARENT_SCOPE)
  elseif(rank GREATER count)
    set(${out_name} "the assembly" PARENT_SCOPE)
  else()
    list(GET UNITS_${library} ${rank} name)
    set(${out_name} "${name}" PARENT_SCOPE)
  endif()
endfunction()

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
    # Where the file stands inside its library; a test stands above every unit of its layer.
    library_of(${dir} library)
    set(rank "")
    if(NOT library STREQUAL "" AND NOT file MATCHES "Test\\.cpp$")
      cached_rank("${file}" ${library} rank)
      if(rank STREQUAL "")
        message("${file}: stands in no unit of ${library}: list its folder in UNITS_${library}")
        math(EXPR violations "${violations} + 1")
      endif()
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
        continue()
      endif()
      if(rank STREQUAL "")
        continue()
      endif()
      library_of(${target_dir} target_library)
      if(target_library STREQUAL "")
        continue()
      endif()
      cached_rank("${path}" ${target_library} target_rank)
      if(target_rank STREQUAL "")
        continue()  # reported where that file is read
      endif()
      list(LENGTH UNITS_${library} own_modules)
      list(LENGTH UNITS_${target_library} target_modules)
      set(goes_up FALSE)
      if(target_rank GREATER target_modules)
        # The assembly: only the assembly folders include it.
        if(NOT rank GREATER own_modules)
          set(goes_up TRUE)
        endif()
      elseif(target_rank EQUAL target_modules)
        # A module: its own pair, or the assembly.
        string(REGEX REPLACE "\\.(h|cpp)$" "" own_stem "${file}")
        string(REGEX REPLACE "\\.(h|cpp)$" "" target_stem "${path}")
        if(NOT rank GREATER own_modules AND NOT own_stem STREQUAL target_stem)
          set(goes_up TRUE)
        endif()
      elseif(target_library STREQUAL library AND target_rank GREATER rank)
        set(goes_up TRUE)
      endif()
      if(goes_up)
        unit_name(${library} ${rank} own_name)
        unit_name(${target_library} ${target_rank} target_name)
        message("${file}: includes \"${path}\": ${own_name} stands below ${target_name}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "No sources under ${ROOT}: give the source tree as -DROOT=<dir>")
endif()
if(violations GREATER 0)
  message(FATAL_ERROR
          "${violations} include(s) go against the layers or the units (tables in cmake/CheckLayers.cmake)")
endif()
message(STATUS "Layers kept: ${files_read} files read")
