# Texts need no conversion, only a place beside the other baked assets.

file(GLOB text_sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/text/*)
set(baked_texts)
foreach(source ${text_sources})
  get_filename_component(name ${source} NAME)
  set(baked ${BAKED_ASSETS}/text/${name})
  add_custom_command(OUTPUT ${baked} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked} DEPENDS ${source}
                     COMMENT "Copying text/${name}")
  list(APPEND baked_texts ${baked})
endforeach()

add_custom_target(texts DEPENDS ${baked_texts})
add_dependencies(assets texts)
