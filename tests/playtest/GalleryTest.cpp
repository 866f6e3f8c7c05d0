// The gallery is where the language and text checks look at each screen, so a screen without a sample is never
// checked in any language.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "game/run/RunTest.h"
#include "game/shell/popups/RootPopup.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// Templates that are screens by their names or by their popup's life, but need no picture, with why.
const std::map<std::string, std::string, std::less<>> kNotScreens = {
    {"XXX_PopupCheat", "the developer's panel, in debug builds only, which no player sees"},
};

/// A scene, a lobby tab, a page or a popup.
bool IsScreen(const std::string& key, Node& built) {
  return key.ends_with("Scene") || key.starts_with("Fragment_") || key.starts_with("Page") ||
         key.starts_with("Popup") || built.TryGet<RootPopup>() != nullptr;
}

class GalleryTest : public RunTest {};

TEST_F(GalleryTest, EveryScreenPageAndPopupHasASampleOrIsNoScreen) {
  EnterStill();
  Node& asleep = Scene::Root().AddChild("Asleep");
  asleep.SetActive(false);
  const auto samples = GallerySample::All();
  std::vector<std::string> missing;
  for (const std::string& key : TemplateKeys()) {
    if (key.starts_with("Test_") || samples.contains(key) || kNotScreens.contains(key)) continue;
    if (IsScreen(key, Instantiate(key, asleep))) missing.push_back(key);
  }
  game.TakeErrors();
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace velkaro
