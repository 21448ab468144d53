# datac reads JSON with nlohmann-json (header-only).
if(TARGET nlohmann_json::nlohmann_json)
  target_link_libraries(${name} PRIVATE nlohmann_json::nlohmann_json)
endif()
