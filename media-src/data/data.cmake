# Shipped data: every data/<name>.json becomes media/<name>.dat (one AMF 3 value, compiled by datac),
# and settings/volt.cfg is copied to media/settings.cfg.
set(DATA_SRC ${CMAKE_CURRENT_SOURCE_DIR}/data)
file(GLOB data_sources CONFIGURE_DEPENDS ${DATA_SRC}/*.json)
set(data_outputs)
foreach(src IN LISTS data_sources)
  get_filename_component(name ${src} NAME_WE)
  if(NOT name MATCHES "^[a-z0-9_]+$")
    message(FATAL_ERROR "media: data/${name}.json: data file names are lowercase letters, digits and '_'")
  endif()
  set(out ${VOLT_MEDIA_OUT}/${name}.dat)
  add_custom_command(
    OUTPUT ${out}
    COMMAND datac ${src} ${out}
    DEPENDS datac ${src}
    COMMENT "Compiling data ${name}.dat"
    VERBATIM)
  list(APPEND data_outputs ${out})
endforeach()

set(settings_src ${CMAKE_CURRENT_SOURCE_DIR}/settings/volt.cfg)
if(EXISTS ${settings_src})
  add_custom_command(
    OUTPUT ${VOLT_MEDIA_OUT}/settings.cfg
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${settings_src} ${VOLT_MEDIA_OUT}/settings.cfg
    DEPENDS ${settings_src}
    COMMENT "Copying settings.cfg"
    VERBATIM)
  list(APPEND data_outputs ${VOLT_MEDIA_OUT}/settings.cfg)
endif()

add_custom_target(media_data DEPENDS ${data_outputs})
add_dependencies(media_data datac)
add_dependencies(media media_data)
