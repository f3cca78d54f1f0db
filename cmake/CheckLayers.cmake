# Checks that every include in src/, server/ and tools/ points down the layer graph written in
# docs/architecture.md. Run as: cmake -DROOT=<repository> -P CheckLayers.cmake
#
# A file belongs to the layer of its first folder under src/ ("engine", "match", ...), except
# that a records/, wire/ or rules/ folder of any subsystem is the engine-free layer "data";
# server/ and tools/ are layers of their own. An include is named the same way.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<repository root>")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# What each layer may include, besides itself.
set(base_platform)
set(base_engine platform)
set(base_data platform)
set(base_ui engine platform data)
set(base_widgets ui engine platform data)
set(base_app widgets ui engine platform data)
set(game_base app widgets ui engine platform data)
set(base_net ${game_base})
set(base_match ${game_base})
set(base_account net ${game_base})
set(base_social account net ${game_base})
set(base_rewards account net ${game_base})
set(base_local match ${game_base})
set(base_online match net account social rewards ${game_base})
set(base_client online local match net account social rewards ${game_base})
set(base_server platform data)
set(base_tools platform data)
set(known_layers platform engine data ui widgets app net match account social rewards local online client server tools)

# The layer of a path relative to the repository's src/ (or of an include path).
function(layer_of path out)
  string(REGEX MATCH "^[a-z]+" top "${path}")
  if(path MATCHES "^(server|tools)/")
    set(${out} "${top}" PARENT_SCOPE)
  elseif(path MATCHES "^[a-z]+/(records|wire|rules)/")
    set(${out} data PARENT_SCOPE)
  else()
    set(${out} "${top}" PARENT_SCOPE)
  endif()
endfunction()

set(problems "")
foreach(tree src server tools)
  file(GLOB_RECURSE files RELATIVE "${ROOT}/${tree}" "${ROOT}/${tree}/*.h" "${ROOT}/${tree}/*.cpp")
  foreach(file IN LISTS files)
    if(tree STREQUAL "src")
      layer_of("${file}" from)
    else()
      set(from "${tree}")
    endif()
    if(NOT from IN_LIST known_layers)
      string(APPEND problems "\n  ${tree}/${file}: in no known layer (add its folder to cmake/CheckLayers.cmake)")
      continue()
    endif()
    file(STRINGS "${ROOT}/${tree}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
      if(NOT included MATCHES "/")
        continue()  # a header beside the file
      endif()
      layer_of("${included}" to)
      if(NOT to IN_LIST known_layers OR to STREQUAL from)
        continue()
      endif()
      if(NOT to IN_LIST base_${from})
        string(REPLACE ";" " " allowed "${base_${from}}")
        string(APPEND problems "\n  ${tree}/${file}: ${from} includes \"${included}\" (${to}); ${from} may include: ${allowed}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layer graph (docs/architecture.md):${problems}")
endif()
message(STATUS "Every include follows the layer graph")
