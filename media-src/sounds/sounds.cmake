# Bakes ${VOLT_MEDIA_OUT}/sounds/<name>.mp3 for every sound of list.txt from recipes/<name>.sh.
# Included by media-src/CMakeLists.txt once VOLT_MEDIA_OUT is set. One custom command per file,
# so the bake runs in parallel and a sound is rebuilt only when its recipe (or the shared
# helpers lib.sh / bake.sh) changes. The target media_sounds owns all of them.

set(VOLT_SOUNDS_SRC ${CMAKE_CURRENT_LIST_DIR})

find_program(VOLT_SOX_EXECUTABLE sox)
find_program(VOLT_BASH_EXECUTABLE bash)
if(NOT VOLT_SOX_EXECUTABLE OR NOT VOLT_BASH_EXECUTABLE)
  message(WARNING "sounds: sox or bash not found, the sounds will not be baked (install sox and libsox-fmt-mp3)")
  return()
endif()
if(NOT VOLT_MEDIA_OUT)
  message(FATAL_ERROR "sounds.cmake needs VOLT_MEDIA_OUT (the baked media folder)")
endif()

# The list is read at configure time; editing it re-runs CMake.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VOLT_SOUNDS_SRC}/list.txt)
configure_file(${VOLT_SOUNDS_SRC}/list.txt ${VOLT_MEDIA_OUT}/sounds/list.txt COPYONLY)
file(STRINGS ${VOLT_SOUNDS_SRC}/list.txt _volt_sound_lines REGEX "^[^#]")

set(_volt_sound_outputs)
foreach(line IN LISTS _volt_sound_lines)
  string(REGEX MATCH "^[A-Za-z0-9_]+" name "${line}")
  if(NOT name)
    continue()
  endif()
  set(recipe ${VOLT_SOUNDS_SRC}/recipes/${name}.sh)
  if(NOT EXISTS ${recipe})
    message(FATAL_ERROR "sounds: list.txt names '${name}' but ${recipe} does not exist")
  endif()
  set(out ${VOLT_MEDIA_OUT}/sounds/${name}.mp3)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${VOLT_BASH_EXECUTABLE} ${VOLT_SOUNDS_SRC}/bake.sh ${recipe} ${out}
    DEPENDS ${recipe} ${VOLT_SOUNDS_SRC}/lib.sh ${VOLT_SOUNDS_SRC}/bake.sh
    COMMENT "Baking sound ${name}.mp3"
    VERBATIM)
  list(APPEND _volt_sound_outputs ${out})
endforeach()

add_custom_target(media_sounds DEPENDS ${_volt_sound_outputs})

# Hook into the media target and the sound test whichever order the other files define them:
# deferred to the end of the top-level directory, when every target exists.
function(volt_sounds_link_targets)
  if(TARGET media)
    add_dependencies(media media_sounds)
  endif()
  if(TARGET test_engine_sounds)
    add_dependencies(test_engine_sounds media_sounds)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL volt_sounds_link_targets)
