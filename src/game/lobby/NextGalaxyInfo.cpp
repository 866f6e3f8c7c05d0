/*
 * Shows the cleared galaxy's planets and the reward for moving on, and takes the player to the
 * next galaxy. A tap opens the flight's page, claims the chests, adds the reward, advances the
 * galaxy and reloads the lobby a second later, in that order. What the chests gave is kept in the
 * page's close callback, which lists it in a popup together with the galaxy's reward.
 */
#include "game/lobby/NextGalaxyInfo.h"

#include "base/OrderedMap.h"
#include "engine/scene/Scene.h"
#include "game/lobby/ClearReward.h"
#include "game/lobby/GalaxyLoadingPopup.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using RewardMap = OrderedMap<E_ItemType, BigNumber>;

// Half the width and half the height of the ellipse on which the planets sit.
constexpr Vec2 kOrbit{262, 196};
/// The room between the side entries at the ribbon's height.
constexpr float kRibbonWidth = 340;

// Goes through every level of every stage and adds up the amounts by type, so 100 and 50 of one
// item become a single entry of 150. Each level has its own Attempt, so that trouble with one
// chest doesn't cost the player the others.
RewardMap ClaimAllChests() {
  RewardMap rewardMap;
  for (int stage = 1; stage <= Const::MAX_STAGE; ++stage) {
    for (int level = 1; level <= Const::MAX_STAGE_LEVEL; ++level) {
      Attempt("NextGalaxyInfo", [&] {
        for (const auto& [type, amount] : ClearReward{stage, level}.Claim()) rewardMap[type] += amount;
      });
    }
  }
  return rewardMap;
}

void ShowRewardPopup(const RewardMap& rewardMap) {
  RewardRecievePopup& popup = PopupManager::Instance().ShowRewardPopup();
  popup.AddReward(RewardData::RewardDataMap.at(Const::NEXT_GALAXY_REWARD_IDX));
  for (const auto& [type, amount] : rewardMap) popup.AddReward(type, amount);
}

}  // namespace

ui::Element NextGalaxyInfo::Describe() {
  return ui::Widget<NextGalaxyInfo>([](NextGalaxyInfo& view) {
    const ui::Elements planets = ui::Repeat(Const::MAX_STAGE, [&view](int index) {
      // Planet 1 sits at 120 degrees, the upper left, at about (-131, 170), and each next one is
      // 60 degrees further clockwise. Six planets close the circle; another count would need
      // another step.
      const Vec2 direction = Vec2::FromAngle(120 - 60.0f * index);
      const auto planet = ui::Stack(ui::Image().Size(136).Bind(view.clearInfoPlanetList),
                                    theme::Icon("Check", 48).Anchor(anchor::kBottomRight));
      // The last value grows with the index, so that the planets don't bob in step.
      return theme::Bob(planet, 7, 2.4f + 0.25f * index).At(direction.x * kOrbit.x, direction.y * kOrbit.y);
    });
    const auto galaxy =
        ui::Stack(theme::Spin(ui::Image("Lobby/Galaxy").Size(400), 30), planets, lobby::Glints({620, 480}, 6));
    const auto prize =
        ui::Row({.gap = 20}, theme::ItemTile(112).Bind(view.reward),
                theme::Text(Term("Page/NextGalaxy_Reward"), theme::Style::Muted).Width(300).AlignText(TextAlign::Left));
    return ui::Column({.gap = 12}, ui::Spacer(),
                      // Between the columns of side entries, as the planet's name is, ends and all.
                      theme::Ribbon(Term("Page/NextGalaxy_Title"), theme::Hue::Gold)
                          .MinSize(0, 0)
                          .MaxWidth(kRibbonWidth)
                          .Padding({44, 4, 44, 26}),
                      ui::Element(galaxy).Size(680, 490), theme::Panel(prize), ui::Spacer(),
                      theme::Button("Btn_NextGalaxy",
                                    theme::Text(Term("Page/NextGalaxy_Go"), theme::Style::Heading).FontSize(46),
                                    theme::Hue::Gold)
                          .Size(420, 120)
                          .Add(theme::Shine())
                          .OnTap(view, &NextGalaxyInfo::OnClickNextGalaxy),
                      ui::Spacer())
        .Name("GalaxyClear")
        // The top leaves room for the guide quest's pill, which stays up for its claim.
        .Fill({0, 90, 0, 40});
  });
}

void NextGalaxyInfo::Start() {
  // The planets were bound in index order, so counting from 1 along the list gives each image its
  // own stage.
  for (int stage = 1; const auto& image : clearInfoPlanetList) {
    image->sprite = AtlasManager::Instance().GetPlanetSprite(GameRoot::UDS().GetChapterLoop(), stage++, true);
  }
  reward->SetItem(Const::NEXT_GALAXY_REWARD_IDX);
}

Task<> NextGalaxyInfo::OnClickNextGalaxy() {
  // Stops a second tap during the wait below from claiming and advancing again. The flag is never
  // cleared, as the scene is about to be loaded anew.
  if (isLeaving) co_return;
  // The page comes first: if it cannot open, nothing has changed yet.
  auto& flight = PopupManager::Instance().Add<GalaxyLoadingPopup>("PageGalaxyLoading", E_PopupType::DoNotClose);
  isLeaving = true;
  // The capture claims the chests right here, not when the page closes, so it happens before
  // NextGalaxy moves the player on. The callback owns its map and needs nothing from this view,
  // which the reload replaces.
  flight.SetCloseCallback([rewardMap = ClaimAllChests()] { ShowRewardPopup(rewardMap); });
  GameRoot::UDS().AddItem(Const::NEXT_GALAXY_REWARD_IDX);
  GameRoot::UDS().NextGalaxy();

  co_await Delay(1);
  Scene::Load(kLobbyScene);
}

}  // namespace velkaro
