/*
 * Runs the offer of the iron dragon's package: it shows the contents and price, starts the
 * purchase and decides what happens at the Equipment tab when the popup goes. The builder at the
 * end makes the component and binds its fields, Start adds the preview and the closing listener,
 * and SetStoreData has to be called to fill the rewards and the price. After a successful purchase
 * the reward popup, on closing, closes this one too. OnWillClose then looks at the player's
 * weapons, not at the purchase result, to choose between tutorial and reminder.
 */
#include "game/equipment/IronDragonBuyPopup.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using enum Ease;

constexpr const char* kDragonTutorialKey = "show_tutorial_planet_weapon6";
constexpr int kEquipmentTabTutorial = 5;
constexpr int kTutorialDelayFrames = 8;

const StoreData& Package() { return StoreData::StoreDataMap.at(Const::CHRONO_DRAGON_PACKAGE_IDX); }

/// The tab bounces when the reminder lands on it.
void Pulse(Ref<Node> tab) {
  // The flight takes over a second, and the tab may be gone by the time it ends.
  if (!tab) return;
  // The scale is read first so that the bounce returns to it: a tab at 0.8 swells to 0.92 and
  // settles at 0.8 again.
  const Vec2 scale = tab->Scale();
  tween::Sequence(*tab)
      .Unscaled()
      .Then(tween::Scale(*tab, scale * 1.15f, 0.2f).Eased(OutQuad))
      .Then(tween::Scale(*tab, scale, 0.15f).Eased(InOutQuad));
}

}  // namespace

void IronDragonBuyPopup::Start() {
  RootPopup::Start();
  // The stage is padded to two digits, so stage 6 would ask for "PlanetWeapon_06".
  const std::string key = fmt::format("PlanetWeapon_{:02}", GetPlanetWeaponStage(E_GearType::IronDragon));
  Instantiate(key, *previewContainer).SetAsFirstSibling();
  SetOnWillCloseListener(Bind(*this, &IronDragonBuyPopup::OnWillClose));
}

// The popup has a fixed number of reward slots, three in the template. A package of two rewards
// hides the third slot, and a fourth reward would not be shown.
void IronDragonBuyPopup::SetStoreData(const StoreData& row) {
  for (size_t i = 0; i < rewardList.size(); ++i) {
    rewardList[i]->node.SetActive(i < row.reward_list.size());
    if (i < row.reward_list.size()) rewardList[i]->SetItem(row.reward_list[i]);
  }
  priceInfo->SetPrice(row);
}

void IronDragonBuyPopup::OnClickPurchase() {
  // The purchase's own reward popup is turned off because PurchaseSuccess shows one. A failed
  // purchase changes nothing here, and the offer stays open.
  GameRoot::UDS().Purchase(Package(), {.purchaseResultCallback = Bind(*this,
                                                                      [this](bool success) {
                                                                        if (success) PurchaseSuccess();
                                                                      }),
                                       .showPurchaseRewardPopup = false});
}

void IronDragonBuyPopup::PurchaseSuccess() {
  Attempt("IronDragonBuyPopup::PurchaseSuccess", [this] {
    RewardRecievePopup& rewards = PopupManager::Instance().ShowRewardPopup();
    for (const int reward : Package().reward_list) rewards.AddReward(RewardData::RewardDataMap.at(reward));
    // Closing is chained to the reward popup, so the offer stays underneath while the rewards are
    // on show and the tutorial comes after them.
    rewards.SetOnWillCloseListener(Bind(*this, &IronDragonBuyPopup::OnClickClose));
  });
}

void IronDragonBuyPopup::OnWillClose() {
  Node* tab = GameRoot::Lobby().GetNavTab(E_LobbyMenu::Equipment);
  if (!tab) return;
  // Holding the dragon is what counts. The key is set before the tutorial is asked for, and
  // without the dragon the picture flies to the tab instead.
  if (GameRoot::UDS().GetPlanetWeapon(E_GearType::IronDragon)) {
    Prefs().SetInt(kDragonTutorialKey, 1);
    TutorialManager::Instance().ShowTutorial(*tab, kEquipmentTabTutorial, false, kTutorialDelayFrames);
    return;
  }
  FlyToEquipmentTab(*tab);
}

void IronDragonBuyPopup::FlyToEquipmentTab(Node& tab) {
  Node* canvas = Scene::Find("MainCanvas");
  if (!canvas || !targetObj) return;
  // A copy of the picture, which outlives the offer.
  Node& flyer = ui::Image("Gear/IronDragon").Size(180).Name("IronDragonReminder").AddTo(*canvas);
  // Starts where the dragon is shown in the offer, then leaves it behind.
  flyer.SetPosition(targetObj->Position());
  SoundManager::Instance().PlaySfx("sfx_pw_reminder");
  // The picture swells for 0.3 s, rests for 0.2 s and flies for 1.2 s while it shrinks and fades,
  // so the tab bounces at 1.7 s and the copy is destroyed at 1.8 s. Both callbacks hold a Ref,
  // since either node may go before its turn.
  tween::Sequence(flyer)
      .Unscaled()
      .Then(tween::Scale(flyer, 1.2f, 0.3f).Eased(OutBack))
      .Wait(0.2f)
      .Then(tween::Move(flyer, tab.Position(), 1.2f).Eased(InOutQuint))
      .With(tween::Scale(flyer, 0.1f, 1.2f).Eased(InOutQuint))
      .With(tween::Fade(flyer, 0.2f, 1))
      .Call([tab = Ref(tab)] { Pulse(tab); })
      .Wait(0.1f)
      .Call([flyer = Ref(flyer)] {
        if (flyer) flyer->Destroy();
      });
}

namespace {

using theme::Style;

void BuildIronDragonOffer(Node& root) {
  auto& popup = root.Add<IronDragonBuyPopup>();
  const auto rewards =
      ui::Row({.gap = 14}, ui::Repeat(3, [&popup](int) { return theme::ItemTile(120).Bind(popup.rewardList); }));
  const auto buy = theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(popup.priceInfo), theme::Hue::Gold)
                       .Width(320)
                       .Add(theme::Shine())
                       .OnTap(popup, &IronDragonBuyPopup::OnClickPurchase);
  // The target lies in the middle of the preview and is 180 in size, like the flying copy, so the
  // reminder takes off from the dragon's place.
  const auto content =
      ui::Column({.gap = 18},
                 ui::Stack(ui::Stack().Name("Preview").Size(500, 300).Bind(popup.previewContainer),
                           ui::Stack().Size(180).Anchor(anchor::kCenter).Name("Target").Bind(popup.targetObj)),
                 theme::Text(Term("Equipment/Dragon_Offer_Desc"), Style::CardBody).MaxWidth(540),
                 theme::Well(rewards).FillWidth(), buy);
  const theme::PopupParts parts =
      theme::Dialog(root, Term("Equipment/Dragon_Offer_Title"), content, {.width = 640, .hue = theme::Hue::Gold});
  theme::Badge(Term("Equipment/Dragon_Offer_Badge"), theme::Hue::Red)
      .Anchor(anchor::kTopRight)
      .At(-20, -70)
      .Rotate(-10)
      .AddTo(parts.window);
}

const Template kIronDragonOffer{"PopupPlanetWeaponOpen", BuildIronDragonOffer};

}  // namespace
}  // namespace velkaro
