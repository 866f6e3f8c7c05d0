// Checks that the templates, sprites, sounds and terms that the tables and the sources name are really there.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>

#include "base/LogCapture.h"
#include "base/Text.h"
#include "engine/assets/Art.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Template.h"
#include "game/run/RunTest.h"
#include "game/shell/sound/SoundManager.h"
#include "platform/Localization.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using Keys = std::set<std::string>;

/// Screens that the game does not have yet, and in the shipped build the cheat panel's, which only a debug build has.
/// Whatever leads to them stays hidden while they are missing.
const Keys kScreensToCome{
    "PageTransitionAdventureStage",
    "PopupCrystalEvent",
    "PopupOneTimeEvent_Upgrade",
    "PopupOneTimeEvent_Upgrade_Down",
    "PopupSpaceAdventure_Equip_First",
    "PopupSpaceAdventure_Guide",
#ifndef VELKARO_CHEATS
    "CheatButton",
    "XXX_PopupCheat",
#endif
};

/// A text in double quotes in the game's sources.
struct Literal {
  std::string text;
  /// The code between the previous literal, or the start of the line, and this one.
  std::string before;
  std::string place;
};

/// The project that the build folder lies in, so that a moved or copied project checks its own sources.
fs::path ProjectFolder() {
  for (fs::path folder = Assets::Folder(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "CMakePresets.json")) return folder;
  }
  return VELKARO_SOURCE_DIR;
}

std::vector<Literal> SourceLiterals() {
  std::vector<Literal> literals;
  for (const fs::path& path : fs::recursive_directory_iterator(ProjectFolder() / "src" / "game")) {
    std::ifstream file(path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      const std::string place = fmt::format("{}:{}", path.filename().string(), ++number);
      if (line.starts_with("VELKARO_TERM(")) {
        line = std::regex_replace(line, std::regex(R"(\((\w+), (\w+)\))"), R"(("$1/$2"))");
      }
      const std::vector<std::string> pieces = Text::Split(line.substr(0, line.find("//")), '"');
      for (std::size_t i = 1; i < pieces.size(); i += 2) literals.push_back({pieces[i], pieces[i - 1], place});
    }
  }
  return literals;
}

/// A name that the code completes, such as "Item/Item_{}" or "Name/", needs at least one key that fits it.
/// A dialog's terms may be named by their common stem.
bool IsAmong(const std::string& name, const Keys& keys) {
  const bool isFormat = Text::Contains(name, "{");
  if (!isFormat && !name.ends_with('_') && !name.ends_with('/'))
    return keys.contains(name) || keys.contains(name + "_Title");
  const std::string start = name.substr(0, name.find('{'));
  const std::string end = isFormat ? name.substr(name.rfind('}') + 1) : "";
  return std::ranges::any_of(keys,
                             [&](const std::string& key) { return key.starts_with(start) && key.ends_with(end); });
}

void ExpectAllAmong(const Keys& keys, const std::function<bool(const Literal&)>& isName) {
  int names = 0;
  for (const Literal& literal : SourceLiterals()) {
    if (!isName(literal)) continue;
    ++names;
    EXPECT_TRUE(IsAmong(literal.text, keys)) << literal.place << " names the missing " << literal.text;
  }
  EXPECT_GT(names, 0);
}

Keys SpritesAndTerms() {
  Keys keys;
  const fs::path art = ProjectFolder() / "assets" / "art";
  for (const fs::path& path : fs::recursive_directory_iterator(art)) {
    if (path.extension() == ".svg") keys.insert(path.lexically_relative(art).replace_extension());
  }
  for (const std::string& line : Text::Split(Assets::ReadText("text/en.txt"), '\n')) {
    if (!line.starts_with('#')) keys.insert(line.substr(0, line.find(" =")));
  }
  return keys;
}

std::string GroupOf(const std::string& key) { return key.substr(0, key.find('/') + 1); }

using AssetNamesTest = RunTest;

TEST_F(AssetNamesTest, SpritesAndTermsNamedByTheSourcesExist) {
  const Keys keys = SpritesAndTerms();
  Keys groups;
  for (const std::string& key : keys) groups.insert(GroupOf(key));
  groups.erase("");
  ExpectAllAmong(keys, [&](const Literal& literal) {
    const bool isLookedUp = literal.before.ends_with("Art(") || literal.before.ends_with("Term(");
    return groups.contains(GroupOf(literal.text)) || (isLookedUp && Text::Contains(literal.text, "/"));
  });
}

// A term defined twice shadows one of its texts, and the start-up log says so in every test that loads the texts.
TEST_F(AssetNamesTest, EveryLanguageReadsWithoutAWarning) {
  for (const std::string_view language : Localization::kLanguages) {
    LogCapture reading;
    Localization texts(ProjectFolder() / "assets" / "text", language);
    EXPECT_THAT(reading.warnings, testing::IsEmpty()) << language;
  }
}

TEST_F(AssetNamesTest, SoundsNamedByTheSourcesExist) {
  game.WaitForLobby();
  const std::vector<std::string> sounds = Audio::Get().Keys();
  ExpectAllAmong({sounds.begin(), sounds.end()}, [](const Literal& literal) {
    return (literal.text.starts_with("sfx_") || literal.text.starts_with("bgm_")) &&
           !Text::Contains(literal.before, "Prefs()");
  });
}

TEST_F(AssetNamesTest, TemplatesNamedByTheSourcesExist) {
  Keys keys = kScreensToCome;
  for (const std::string& key : TemplateKeys()) keys.insert(key);
  const std::regex takesAKey(
      R"((Instantiate|Spawn|Launch|PlayEffect|ShowPage|ShowToast|AddHoldingRun|Instance\(\)\.(Add|Get))(<\w+>)?\($)");
  const std::regex readsLikeAKey("(Popup[A-Z]|F[Xx]_)[\\w{}]+");
  ExpectAllAmong(keys, [&](const Literal& literal) {
    return std::regex_search(literal.before, takesAKey) || std::regex_match(literal.text, readsLikeAKey);
  });
}

TEST_F(AssetNamesTest, RowsNameTemplatesThatExist) {
  game.WaitForLobby();
  const auto expect = [](const std::string& key) { EXPECT_TRUE(HasTemplate(key)) << "no template " << key; };
  for (const auto& row : EnemyData::List()) expect(row.addr_key);
  for (const auto& row : DiggerData::List()) expect(row.addr_key);
  for (const auto& row : GearData::List()) expect(EnumName(row.gear_type));
  for (const auto& row : BoardModuleData::List()) {
    if (row.type != E_BoardModuleType::Floor) {
      expect(row.addr_key);
    } else {
      EXPECT_TRUE(FindArt("Modules/" + row.addr_key)) << "no deck " << row.addr_key;
    }
    EXPECT_TRUE(FindArt(fmt::format("Board/Board_{}", row.index))) << "no icon of module " << row.index;
  }
  for (const auto& row : StoreData::List()) {
    // A limited offer's key names its button on the stage page, which comes with the shop.
    if (!row.addr_key.empty() && row.category != E_StoreCategory::Limited) expect(row.addr_key);
    if (row.banner) expect(Text::ReplaceAll(row.addr_key, "Shop_Item_", "Shop_Banner_"));
  }
}

// A builder logs an error for each sprite or term that it cannot find, however it came by the name.
TEST_F(AssetNamesTest, EveryTemplateBuilds) {
  EnterStill();
  Node& asleep = Scene::Root().AddChild("Asleep");
  asleep.SetActive(false);
  for (const std::string& key : TemplateKeys()) {
    if (key.starts_with("Test_")) continue;
    EXPECT_NO_THROW(Instantiate(key, asleep)) << key;
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty()) << key;
  }
}

TEST_F(AssetNamesTest, EveryStageHasItsSceneryAndItsMusic) {
  game.WaitForLobby();
  for (const auto* row : StageData::List().Where(&StageData::level, 1)) {
    const std::string atlas = fmt::format("{}_{}", row->mode, row->stage);
    SCOPED_TRACE(atlas);
    const bool isStage = row->mode == E_GameMode::Stage;
    game.Run(fmt::format("progress 1 {} 1\nenter {}", row->stage, row->mode));
    EXPECT_THAT(Audio::Get().Playing(SoundManager::Instance().GetCurrentBgm()), testing::SizeIs(1));
    EXPECT_NE(SoundManager::Instance().GetCurrentBgm(), "bgm_lobby");

    // The rest of the scenery is on screen from the start, and would have failed the entry.
    std::vector<std::string> later{fmt::format("{}_{:02}_Ground_Polluted", row->mode, row->stage)};
    if (isStage || Const::IsOneTimeEventMode()) later.push_back("Ground_Star");
    if (isStage && row->stage % 2 == 1) later.insert(later.end(), {"Ground_M1", "Ground_M2"});
    for (const std::string& sprite : later) EXPECT_TRUE(FindArt(atlas + '/' + sprite)) << sprite;
  }
}

}  // namespace
}  // namespace velkaro
