# What the local services publish, with the game's own version filled in.

file(GLOB_RECURSE published CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/online/*.json)
foreach(name ${published})
  configure_file(${ASSET_SOURCES}/${name} ${BAKED_ASSETS}/${name} @ONLY)
endforeach()
