# The tables and the texts need no baking: they are copied as they are.

file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/data/* ${ASSET_SOURCES}/text/*)
set(text_copies)
foreach(name ${text_sources})
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCES}/${name} ${BAKED_ASSETS}/${name}
    DEPENDS ${ASSET_SOURCES}/${name}
    COMMENT "Copying ${name}"
    VERBATIM)
  list(APPEND text_copies ${BAKED_ASSETS}/${name})
endforeach()
add_custom_target(texts DEPENDS ${text_copies})
add_dependencies(assets texts)
