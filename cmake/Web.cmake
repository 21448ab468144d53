# The web build: configured with Emscripten's toolchain file (see `make web`).
#   VOLT_WEB_DEPS   the prefix where scripts/build-web-libs installed SDL2, SDL2_image, SDL2_mixer, pugixml
#   VOLT_MEDIA_DIR  the media folder baked by the desktop build; it becomes the preloaded data package
set(VOLT_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Libraries built for the web")
if(NOT VOLT_MEDIA_DIR)
  message(FATAL_ERROR "The web build packs an already baked media folder: give -DVOLT_MEDIA_DIR=...")
endif()
foreach(lib SDL2 SDL2_image SDL2_mixer pugixml)
  if(NOT EXISTS ${VOLT_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "${VOLT_WEB_DEPS}/lib/lib${lib}.a is missing: run scripts/build-web-libs first")
  endif()
endforeach()

# The game throws and catches in a few places (parsers, the file system).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Emscripten puts its own old SDL headers on the system include path: ours must come first.
include_directories(BEFORE ${VOLT_WEB_DEPS}/include/SDL2)

# The same target names as the desktop build, so the engine links them the same way. The archives are
# linked by path: -lSDL2_mixer would be taken for Emscripten's own port.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${VOLT_WEB_DEPS}/include/SDL2 ${VOLT_WEB_DEPS}/include)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${VOLT_WEB_DEPS}/lib/libSDL2_mixer.a ${VOLT_WEB_DEPS}/lib/libSDL2_image.a ${VOLT_WEB_DEPS}/lib/libSDL2.a)
add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${VOLT_WEB_DEPS}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${VOLT_WEB_DEPS}/lib/libpugixml.a)

# volt.js + volt.wasm + volt.data (the media, mounted at /media) next to index.html.
function(volt_web_package target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    # SDL's audio code calls these from inline JavaScript, which the linker cannot see. Read from a
    # file: their names start with '$', which no shell or make quoting passes through cleanly.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
    --pre-js ${web}/pre.js
    --preload-file ${VOLT_MEDIA_DIR}@/media)
  file(GLOB_RECURSE media_files CONFIGURE_DEPENDS ${VOLT_MEDIA_DIR}/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library-funcs.json ${media_files})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/index.html ${CMAKE_BINARY_DIR}/index.html)
endfunction()
