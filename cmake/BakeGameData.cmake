# The CSV tables of assets/data become the one file data/GameData.

add_executable(export_game_data tools/bake/ExportGameData.cpp src/game/model/tables/Sheet.cpp)
target_link_libraries(export_game_data PRIVATE base nlohmann_json::nlohmann_json)

file(GLOB tables CONFIGURE_DEPENDS ${ASSET_SOURCES}/data/*.csv)
file(MAKE_DIRECTORY ${BAKED_ASSETS}/data)
add_custom_command(
  OUTPUT ${BAKED_ASSETS}/data/GameData
  COMMAND export_game_data ${ASSET_SOURCES}/data ${BAKED_ASSETS}/data/GameData
  DEPENDS export_game_data ${tables}
  COMMENT "Exporting the game data"
  VERBATIM)
add_custom_target(game_data DEPENDS ${BAKED_ASSETS}/data/GameData)
add_dependencies(assets game_data)
