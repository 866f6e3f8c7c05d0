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

# A picture that is drawn among another folder's is baked onto that folder's pages (pages.txt), so the folders that
# lend or take in pictures are baked by one command.
set(page_list ${ASSET_SOURCES}/art/pages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_list})
file(STRINGS ${page_list} page_lines REGEX "^[^#]")
set(sharing)
foreach(line ${page_lines})
  string(REGEX MATCHALL "[^ \t]+" words "${line}")
  list(TRANSFORM words REPLACE "/.*" "")
  list(APPEND sharing ${words})
endforeach()
list(REMOVE_DUPLICATES sharing)
list(JOIN sharing ", " sharing_names)

set(manifests)
set(shared_arguments)
set(shared_lists)
foreach(atlas ${atlases})
  set(members ${pictures})
  list(FILTER members INCLUDE REGEX "^${atlas}/")
  # Rewritten only when a picture is added or removed, which the tool's own list of sources cannot tell.
  set(member_list ${CMAKE_BINARY_DIR}/CMakeFiles/atlases/${atlas}.txt)
  file(CONFIGURE OUTPUT ${member_list} CONTENT "${members}")

  set(manifest ${BAKED_ASSETS}/art/${atlas}.atlas)
  list(APPEND manifests ${manifest})
  if(atlas IN_LIST sharing)
    list(APPEND shared_arguments ${manifest} ${ASSET_SOURCES}/art/${atlas})
    list(APPEND shared_lists ${member_list})
    continue()
  endif()
  add_custom_command(
    OUTPUT ${manifest}
    COMMAND bake_art --atlas ${manifest} ${ASSET_SOURCES}/art/${atlas}
    DEPENDS bake_art ${member_list}
    DEPFILE ${manifest}.d
    COMMENT "Baking atlas ${atlas}"
    VERBATIM)
endforeach()

if(shared_arguments)
  set(shared_manifests ${shared_arguments})
  list(FILTER shared_manifests INCLUDE REGEX "\\.atlas$")
  list(GET shared_manifests 0 first_shared)
  add_custom_command(
    OUTPUT ${shared_manifests}
    COMMAND bake_art --atlas --pages ${page_list} ${shared_arguments}
    DEPENDS bake_art ${shared_lists} ${page_list}
    DEPFILE ${first_shared}.d
    COMMENT "Baking the atlases that share pages: ${sharing_names}"
    VERBATIM)
endif()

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
