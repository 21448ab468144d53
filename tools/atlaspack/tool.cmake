# Included by tools/CMakeLists.txt right after add_executable(atlaspack ...).
find_package(Threads REQUIRED)
pkg_check_modules(ATLASPACK_DEPS REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
target_include_directories(atlaspack PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(atlaspack PRIVATE PkgConfig::ATLASPACK_DEPS Threads::Threads)
# The tools sit next to the game executable (tests find them there).
set_target_properties(atlaspack PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
