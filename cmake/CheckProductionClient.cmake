# Fails unless the Production client holds no code of the debug menu. Run by CTest as the
# "client_production_has_no_debug_menu" test with the two clients' paths:
#   cmake -DPRODUCTION=<client-production> -DTESTERS=<client> -DBINARY_DIR=<build tree>
#         -DMAKE_PROGRAM=<ninja or make> -DGENERATOR=<CMake generator> -P CheckProductionClient.cmake
#
# Two looks: the link line of client-production names no debug library (and does name the game
# library, so the line read is the right one); and its binary has no trace of the menu, neither
# the menu's template name nor a symbol of its types, which the testers' client has.

cmake_minimum_required(VERSION 3.25)

# The mark every piece of the menu carries: the template's name "DebugMenu" and the namespace
# Norvale::Features::Debug of its types.
set(TRACE "DebugMenu")

function(link_line out)
  get_filename_component(name "${PRODUCTION}" NAME)
  if(GENERATOR STREQUAL "Ninja" OR GENERATOR STREQUAL "Ninja Multi-Config")
    execute_process(COMMAND "${MAKE_PROGRAM}" -C "${BINARY_DIR}" -t commands "${name}"
                    OUTPUT_VARIABLE commands RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "could not list the commands that build ${name}")
    endif()
    string(REPLACE "\n" ";" commands "${commands}")
    set(line "")
    foreach(command ${commands})
      if(command MATCHES "-o [^ ]*${name}( |$)")
        set(line "${command}")
      endif()
    endforeach()
  else()
    file(GLOB link_files "${BINARY_DIR}/apps/CMakeFiles/${name}.dir/link.txt")
    if(NOT link_files)
      message(FATAL_ERROR "no link.txt of ${name} under ${BINARY_DIR}/apps")
    endif()
    file(READ "${link_files}" line)
  endif()
  if(line STREQUAL "")
    message(FATAL_ERROR "no link command of ${name} found")
  endif()
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

link_line(line)
if(NOT line MATCHES "libnorvale_game\\.a")
  message(FATAL_ERROR "the link line read does not link the game library: ${line}")
endif()
if(line MATCHES "norvale_debug")
  message(FATAL_ERROR "client-production links the debug menu's library: ${line}")
endif()

foreach(binary PRODUCTION TESTERS)
  file(STRINGS "${${binary}}" traces_${binary} REGEX "${TRACE}" LIMIT_COUNT 3)
endforeach()
if(NOT traces_TESTERS)
  message(FATAL_ERROR "the testers' client has no trace of \"${TRACE}\": the check looks for the "
                      "wrong mark")
endif()
if(traces_PRODUCTION)
  message(FATAL_ERROR "client-production holds code of the debug menu: ${traces_PRODUCTION}")
endif()
message("client-production holds no code of the debug menu")
