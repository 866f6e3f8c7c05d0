// Screens whose words something drawn over them once hid or shrank, held to the text check in every language and
// window shape, as their gallery samples open them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "game/widgets/ScrollCue.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/LayoutCheck.h"

namespace velkaro {
namespace {

struct Case {
  const char* sample;
  /// Only the faults that name this part, since other parts of the same screen are not what the case holds.
  const char* part;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.sample; }

const Case kCases[] = {
    // The gear toast under the goal depth at the end of the depth meter's bar, above the level bar.
    {"UI_InGame", "UpgradeGearToast"},
    // The guide quest's red dot on its banner's corner, clear of a first line that runs to the banner's edge.
    {"PopupGuideQuest", "GuideQuestView"},
    // An offer's words wrapped at the size of the others.
    {"PageOfferwall", "PageOfferwall"},
    // The station's first tutorial box over the ship, clear of the button that sets off.
    {"PopupSpaceAdventure_Equip_First", "Btn_TutorialNext"},
};

class SampleLayoutTest : public testing::TestWithParam<Case> {};

TEST_P(SampleLayoutTest, NoWordIsHiddenOrShrunkInAnyLanguageOrWindowShape) {
  const Case& c = GetParam();
  const GallerySample::Opener open = GallerySample::All().at(c.sample);
  for (const Vec2 size : {Vec2{450, 1100}, Vec2{540, 960}, Vec2{1200, 1600}}) {
    for (const char* language : {"en", "ko", "ja", "zh-tw", "ru"}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", language, size.x, size.y));
      Driver game({.size = size, .language = language});
      game.WaitForLobby();
      open(game);
      // As the gallery does, past a popup's entrance; a page is looked at as it comes.
      if (!std::string_view(c.sample).starts_with("Page")) game.Wait(1.2f);
      std::vector<std::string> faults;
      std::istringstream lines(DescribeTextFaults());
      for (std::string line; std::getline(lines, line);) {
        if (line.find(c.part) != std::string::npos) faults.push_back(line);
      }
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

TEST(SampleLayoutTest, TheShopsCueLiesOverNoPriceBadgeOrWordWhereverItsPagesAreScrolled) {
  for (const char* sample : {"Fragment_Shop", "Fragment_Shop_Crystal"}) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{1200, 1600}, Vec2{1920, 1080}}) {
      SCOPED_TRACE(fmt::format("{} {}x{}", sample, size.x, size.y));
      Driver game({.size = size});
      game.WaitForLobby();
      GallerySample::All().at(sample)(game);
      game.Wait(1.2f);
      ScrollView* page = nullptr;
      const std::function<void(Node&)> find = [&](Node& node) {
        if (const ScrollCue* cue = node.TryGet<ScrollCue>(); cue && node.IsActive()) page = cue->scroll.Get();
        for (Node* child : node.Children()) find(*child);
      };
      find(*game.FindAll("Fragment_Shop").at(0));
      ASSERT_NE(page, nullptr);
      std::vector<std::string> faults;
      for (float offset = 0; offset <= page->MaxOffset(); offset += 30) {
        page->SetOffset(offset);
        game.Tick(2);
        std::istringstream lines(DescribeTextFaults());
        for (std::string line; std::getline(lines, line);) {
          if (line.find("under the cue") != std::string::npos) faults.push_back(fmt::format("{}: {}", offset, line));
        }
      }
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLayoutTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.sample); });

}  // namespace
}  // namespace velkaro
