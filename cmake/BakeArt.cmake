# Each folder of assets/art becomes one atlas in art/, and the fonts are linked into fonts/.

pkg_check_modules(ART_BAKE REQUIRED IMPORTED_TARGET librsvg-2.0 libpng stb)
sources_in(bake_art_sources ${CMAKE_SOURCE_DIR}/tools/bake/art)
add_executable(bake_art ${bake_art_sources})
target_link_libraries(bake_art PRIVATE PkgConfig::ART_BAKE fmt::fmt)
# Every build waits for this tool, so it is fast in every preset.
target_compile_options(bake_art PRIVATE -O2 -fno-sanitize=all)
target_link_options(bake_art PRIVATE -fno-sanitize=all)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}/art ${ASSET_SOURCES}/art/*.svg)
set(atlases ${pictures})
list(TRANSFORM atlases REPLACE "/.*" "")
list(REMOVE_DUPLICATES atlases)

set(manifests)
foreach(atlas ${atlases})
  set(members ${pictures})
  list(FILTER members INCLUDE REGEX "^${atlas}/")
  # Rewritten only when a picture is added or removed, which the tool's own list of sources cannot tell.
  set(member_list ${CMAKE_BINARY_DIR}/CMakeFiles/atlases/${atlas}.txt)
  file(CONFIGURE OUTPUT ${member_list} CONTENT "${members}")

  set(manifest ${BAKED_ASSETS}/art/${atlas}.atlas)
  add_custom_command(
    OUTPUT ${manifest}
    COMMAND bake_art --atlas ${manifest} ${ASSET_SOURCES}/art/${atlas}
    DEPENDS bake_art ${member_list}
    DEPFILE ${manifest}.d
    COMMENT "Baking atlas ${atlas}"
    VERBATIM)
  list(APPEND manifests ${manifest})
endforeach()

# The pictures that the system shows for us, as in a notification, have to be files of their own.
file(GLOB loose_pictures CONFIGURE_DEPENDS ${ASSET_SOURCES}/pictures/*.svg)
file(MAKE_DIRECTORY ${BAKED_ASSETS}/pictures)
set(jpegs)
foreach(source ${loose_pictures})
  get_filename_component(name ${source} NAME_WE)
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/pictures/${name}.jpg
    COMMAND bake_art ${BAKED_ASSETS}/pictures/${name}.jpg ${source}
    DEPENDS bake_art ${source}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Baking picture ${name}"
    VERBATIM)
  list(APPEND jpegs ${BAKED_ASSETS}/pictures/${name}.jpg)
endforeach()

add_custom_target(art DEPENDS ${manifests} ${jpegs})
add_dependencies(assets art)

file(GLOB baked_manifests ${BAKED_ASSETS}/art/*.atlas)
foreach(manifest ${baked_manifests})
  if(NOT manifest IN_LIST manifests)
    file(REMOVE ${manifest})
  endif()
endforeach()

function(link_font name file)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts/opentype PATH_SUFFIXES dosis noto REQUIRED)
  file(MAKE_DIRECTORY ${BAKED_ASSETS}/fonts)
  file(CREATE_LINK ${FONT_${name}} ${BAKED_ASSETS}/fonts/${file} SYMBOLIC COPY_ON_ERROR)
endfunction()
link_font(MAIN Dosis-ExtraBold.otf)
link_font(FALLBACK NotoSansCJK-Bold.ttc)
