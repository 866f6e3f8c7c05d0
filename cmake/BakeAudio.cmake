# Bakes each score and recipe in assets/audio into a sound file of the same name. See docs/audio.md.

find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
set(audio_baker ${CMAKE_SOURCE_DIR}/tools/bake/audio.sh)

function(bake_sounds folder extension)
  file(GLOB sources CONFIGURE_DEPENDS ${ASSET_SOURCES}/audio/${folder}/*.abc ${ASSET_SOURCES}/audio/${folder}/*.sfx)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    set(output ${BAKED_ASSETS}/audio/${name}.${extension})
    add_custom_command(
      OUTPUT ${output}
      COMMAND bash ${audio_baker} ${source} ${output} ${SOUNDFONT}
      DEPENDS ${source} ${audio_baker}
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND baked_sounds ${output})
  endforeach()
  set(baked_sounds ${baked_sounds} PARENT_SCOPE)
endfunction()

bake_sounds(music ogg)
bake_sounds(sfx wav)

# A sound whose source is gone must not stay playable from an old build folder.
file(GLOB stale_sounds ${BAKED_ASSETS}/audio/*)
list(REMOVE_ITEM stale_sounds ${baked_sounds} "")
if(stale_sounds)
  file(REMOVE ${stale_sounds})
endif()

add_custom_target(audio_assets DEPENDS ${baked_sounds})
add_dependencies(assets audio_assets)
