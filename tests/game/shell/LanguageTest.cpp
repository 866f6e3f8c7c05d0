// The player's choice of language, in the whole game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "playtest/Driver.h"

namespace velkaro {
namespace {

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

}  // namespace
}  // namespace velkaro
