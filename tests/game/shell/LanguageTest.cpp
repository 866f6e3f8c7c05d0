// The player's choice of language, in the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "game/lobby/UI_Lobby.h"
#include "game/shell/Language.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

std::multiset<std::string> ShownTexts(Driver& game) {
  std::multiset<std::string> texts;
  // Held, since a loop over a part of a temporary would outlive it.
  const Json dump = game.Dump(false);
  for (const Json& text : dump["texts"]) texts.insert(text.get<std::string>());
  return texts;
}

TEST(LanguageTest, AChoiceInTheOptionsGivesTheOpenLobbyTheTextsOfAFreshOne) {
  const struct {
    const char* code;
    int option;
    const char* word;
  } languages[] = {{"ko", 1, "스테이지"}, {"ja", 2, "ステージ"}, {"zh-tw", 3, "關卡"}, {"ru", 4, "Этап"}};
  for (const auto& [code, option, word] : languages) {
    std::multiset<std::string> freshTexts;
    {
      Driver fresh({.language = code});
      fresh.WaitForLobby();
      fresh.Wait(1);
      freshTexts = ShownTexts(fresh);
    }

    Driver switched;
    switched.WaitForLobby();
    switched.Run(
        fmt::format("wait-tap Btn_Setting\n wait-tap Btn_Language\n wait-tap Btn_Language_{}\n wait 0.5", option));
    EXPECT_NO_THROW(switched.Run(fmt::format("expect-text {}", word))) << code;
    switched.Run("back\n wait-gone PopupOption\n wait 1");
    EXPECT_EQ(ShownTexts(switched), freshTexts) << code;

    switched.Restart();
    switched.WaitForLobby();
    EXPECT_NO_THROW(switched.Run(fmt::format("expect-text {}", word))) << code;
  }
}

/// The words of the visible texts in Latin letters.
std::set<std::string> LatinWords(Driver& game) {
  static const std::regex kLatin("[A-Za-z]+");
  std::set<std::string> words;
  for (const std::string& text : ShownTexts(game)) {
    for (auto word = std::sregex_iterator(text.begin(), text.end(), kLatin); word != std::sregex_iterator(); ++word) {
      words.insert(word->str());
    }
  }
  return words;
}

/// The runs of letters outside ASCII in the visible texts, such as a word of Russian or Korean.
std::set<std::string> ForeignWords(Driver& game) {
  std::set<std::string> words;
  for (const std::string& text : ShownTexts(game)) {
    std::string word;
    for (const char byte : text + ' ') {
      if (static_cast<unsigned char>(byte) >= 0x80) {
        word += byte;
      } else if (!word.empty()) {
        words.insert(std::exchange(word, {}));
      }
    }
  }
  return words;
}

std::set<std::string> Without(const std::set<std::string>& words, const std::set<std::string>& own) {
  std::set<std::string> left;
  std::ranges::set_difference(words, own, std::inserter(left, left.end()));
  return left;
}

/// A player of the second galaxy with every tab open, on each tab in turn and then on the shop's page, which has the
/// top bar too.
void EachScreen(Driver& game, const std::function<void(const std::string&)>& onScreen) {
  game.WaitForLobby();
  game.Run("progress 1 2 1\n gear-levels 60\n give Key_A 20\n pretend-spun\n wait 1");
  for (int tab = 0; tab < static_cast<int>(UI_Lobby::kTabMenus.size()); ++tab) {
    UI_Lobby::Find()->ForceClickTabMenu(tab);
    game.Wait(1);
    onScreen(EnumName(UI_Lobby::kTabMenus[tab]));
  }
  PopupManager::Instance().Add("Fragment_Shop", E_PopupType::DoNotClose);
  game.Wait(1);
  onScreen("Fragment_Shop");
}

// Whatever stays on screen as the language changes, on every tab of a player who has them all, with the top bar and
// the Stage tab's entries, and on the shop's page, goes over to the new language at once, and back to English.
TEST(LanguageTest, EveryTextOnEveryScreenWithTheOptionsFollowsALiveChange) {
  for (const char* code : {"ko", "ja", "zh-tw", "ru"}) {
    std::map<std::string, std::set<std::string>> ownWords;
    {
      Driver fresh({.language = code});
      EachScreen(fresh, [&](const std::string& screen) { ownWords[screen] = LatinWords(fresh); });
    }

    Driver game;
    EachScreen(game, [&](const std::string& screen) {
      const std::set<std::string> ownEnglish = ForeignWords(game);
      Language::Choose(code);
      game.Wait(0.3f);
      EXPECT_THAT(Without(LatinWords(game), ownWords[screen]), IsEmpty()) << screen << " in " << code;
      Language::Choose("en");
      game.Wait(0.3f);
      EXPECT_THAT(Without(ForeignWords(game), ownEnglish), IsEmpty()) << screen << " in English again, from " << code;
    });
  }
}

}  // namespace
}  // namespace velkaro
