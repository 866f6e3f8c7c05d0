# Each folder of CSV tables becomes one file in data/.

add_executable(export_game_data tools/bake/ExportGameData.cpp src/game/model/tables/Sheet.cpp)
target_link_libraries(export_game_data PRIVATE base nlohmann_json::nlohmann_json)

function(export_tables folder name)
  file(GLOB tables CONFIGURE_DEPENDS ${folder}/*.csv)
  add_custom_command(
    OUTPUT ${BAKED_ASSETS}/data/${name}
    COMMAND export_game_data ${folder} ${BAKED_ASSETS}/data/${name}
    DEPENDS export_game_data ${tables}
    COMMENT "Exporting data/${name}"
    VERBATIM)
endfunction()
export_tables(${ASSET_SOURCES}/data GameData)
export_tables(${ASSET_SOURCES}/data/Tables Tables)

add_custom_target(game_data DEPENDS ${BAKED_ASSETS}/data/GameData ${BAKED_ASSETS}/data/Tables)
add_dependencies(assets game_data)
