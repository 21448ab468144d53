# Included by tools/CMakeLists.txt right after add_executable(fontbake ...).
pkg_check_modules(FONTBAKE_DEPS REQUIRED IMPORTED_TARGET freetype2 harfbuzz libpng)
# PNG output and atomic writes are shared with the atlas packer.
target_sources(fontbake PRIVATE
  ${CMAKE_SOURCE_DIR}/tools/atlaspack/PngFile.cpp
  ${CMAKE_SOURCE_DIR}/tools/atlaspack/AtomicFile.cpp)
target_include_directories(fontbake PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fontbake PRIVATE PkgConfig::FONTBAKE_DEPS)
set_target_properties(fontbake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
