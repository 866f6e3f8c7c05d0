/*
 * Runs a card choice from the deal to the close. `Start` deals through `CehckSkillCard`, which
 * takes a scripted round or a random draw, and each card that can be picked leads to
 * `OnSelectSkill`. That hands the skill to the run, then either has the cards redrawn for the next
 * pick or closes through `Finish`. Two flags guard the picking: `isShowAnim` until the cards have
 * come in, and `isSkillSelected` while a pick is being handled. Rerolls share
 * `RefreshSkillWithAnim` with the redraw between picks.
 */
#include "game/run/hud/cards/SkillSelectRootPopup.h"

#include "base/Text.h"
#include "engine/anim/Animator.h"
#include "engine/render/Label.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "engine/ui/TextCheck.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/online/ads/AdManager.h"
#include "game/online/popups/SelectTicketPopup.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/hud/cards/InGame_ItemChip.h"
#include "game/run/hud/cards/Item_SkillCard.h"
#include "game/run/hud/cards/SkillDraw.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {
namespace {

struct ScriptedRound {
  /// Indexes of the skill table.
  std::array<int, 3> rows;
  // Indexes both `rows` and the popup's cards: in the first round slot 1 is recommended, which
  // holds row 6.
  size_t recommendedSlot;
};

/// The first level-ups of the first game.
constexpr std::array<ScriptedRound, 3> kScript{{{{2, 6, 30}, 1}, {{32, 1, 31}, 1}, {{11, 2, 7}, 0}}};

constexpr E_ItemType kRerollTicket = E_ItemType::Ticket_Reload_Skill;

int RerollTickets() { return GameRoot::UDS().GetItemCount(kRerollTicket).ToInt(); }

}  // namespace

void SkillSelectRootPopup::Awake() {
  RootPopup::Awake();
  needHideInGameUI = true;
}

void SkillSelectRootPopup::Start() {
  RootPopup::Start();
  ShowRerollButton();
  // Should the deal fail before any card has its skill, the next line closes the popup instead of
  // leaving the player with nothing to pick.
  Attempt("Error in RefreshSkillCard", [this] { CehckSkillCard(); });
  if (std::ranges::none_of(skillCards, [](const auto& card) { return card->GetSkillData(); })) return Finish();
  SoundManager::Instance().PlaySfx("sfx_lv_up_show", 0.6f);
  RefreshChipRecord();
  CheckMyTicketCount();
}

void SkillSelectRootPopup::SetMaxSelectCount(int maxCount) {
  maxSelectCount = maxCount;
  selectCount = 0;
  UpdateSelectCount(0);
}

void SkillSelectRootPopup::ShowBonusUpgrade() {
  PlaySfx("sfx_upgrade_bonus_select");
  bonusUpgradeObj->SetActive(true);
}

void SkillSelectRootPopup::CehckSkillCard() {
  const GameManager& game = GameManager::Instance();
  // The first level-up has count 1 and so round 0. A count of 0 gives -1, which the test below
  // turns away before it can index the script.
  const int round = game.GetGearUpgradeCountAll() - 1;
  if (game.IsFirstGame() && RunMode() == E_GameMode::Stage && round >= 0 && round < std::ssize(kScript)) {
    DealScriptedCards(round);
  } else {
    RefreshSkillCard();
    // Only a random deal lights every card; a scripted one lights just the recommended card.
    EnableAllFx();
  }
}

void SkillSelectRootPopup::DealScriptedCards(int round) {
  const ScriptedRound& script = kScript.at(round);
  Item_SkillCard& recommended = *skillCards.at(script.recommendedSlot);
  // Dealt before the others, whose callbacks refer to it, so that there is a card to pick even if
  // one of those fails.
  Offer(recommended, &SkillData::SkillDataMap.at(script.rows.at(script.recommendedSlot)));
  recommended.EnableFx();
  recommended.ShowRecommend();
  // The others are there to be read, not picked: they are greyed out, and a tap on one only shakes it.
  for (size_t slot = 0; slot < script.rows.size(); ++slot) {
    if (slot == script.recommendedSlot) continue;
    Attempt(node.name, [&] {
      Item_SkillCard& other = *skillCards.at(slot);
      other.SetData(SkillData::SkillDataMap.at(script.rows[slot]), [this, &recommended, &other](const SkillData&) {
        other.Refuse();
        ShowPointer(recommended.node);
      });
      other.SetDimmed(true);
    });
  }
}

void SkillSelectRootPopup::RefreshSkillCard() {
  const GameManager& game = GameManager::Instance();
  const auto draw = [&game](int count) {
    if (Const::IsAdventureMode()) return SkillDraw::SelectUniqueSkillsForAdventureMode(count);
    return SkillDraw::SelectUniqueSkills(count, game.GetGearUpgradeCountAll() == 1,
                                         !game.IsFirstGame() && game.IsDecSpecialCardChance());
  };
  // In the event mode one card is drawn for the first slot and the last slot gets a buff. With two
  // cards that fills slots 0 and 1.
  const bool isEvent = Const::IsOneTimeEventMode();
  // The slot moves on for a null row too, so the rows after it still land on their own cards.
  for (size_t slot = 0; const SkillData* row : draw(isEvent ? 1 : static_cast<int>(skillCards.size()))) {
    Offer(*skillCards.at(slot++), row);
  }
  if (isEvent) {
    Offer(*skillCards.back(),
          SkillDraw::GetRandomBuffSkillData(game.GetBoard().GetLives(), game.GetBoard().GetSpeed()));
  }
}

void SkillSelectRootPopup::Offer(Item_SkillCard& card, const SkillData* skillData) {
  // Passes the pick on by address, by which SkillLevelUpWithDebuffPopup finds the card again.
  if (skillData) card.SetData(*skillData, [this](const SkillData& picked) { OnSelectSkill(&picked); });
}

void SkillSelectRootPopup::ShowPointer(Node& target) {
  // One arrow is enough, since a round has a single recommended card; further taps on the others
  // only shake them.
  if (tutorialArrow) return;
  tutorialArrow = Instantiate("Arrow_Pointer", target);
  // On the card's picture rather than above the card, where the heading or the card before would lie under it. The
  // arrow's tip is at the middle of its parent's top edge.
  tutorialArrow->SetLocalPosition(Item_SkillCard::kPointerTip - Vec2{0, Item_SkillCard::kHeight / 2});
  tutorialArrow->Get<PointerMark>().target = target;
}

void SkillSelectRootPopup::RefreshChipRecord() {
  const std::vector<E_GearType> gears = GameManager::Instance().GetUpgradedGears();
  // Stops at the shorter list: surplus gears are not shown, and chips without a gear are left as
  // they are.
  for (size_t i = 0; i < std::min(gears.size(), itemChips.size()); ++i) itemChips[i]->SetGearType(gears[i]);
  workerChip->SetGearType(E_GearType::Worker);

  const E_GearType planetWeapon = GameRoot::UDS().GetEquipedPlanetWeapon();
  planetWeaponChip->node.SetActive(planetWeapon != E_GearType::None);
  if (planetWeapon != E_GearType::None) planetWeaponChip->SetGearType(planetWeapon);
}

void SkillSelectRootPopup::EnableAllFx() {
  for (const auto& card : skillCards) card->EnableFx();
}

Task<> SkillSelectRootPopup::OnSelectSkill(const SkillData* skillData) {
  // Drops taps made while the cards still come in, and a second tap after the first has been
  // taken.
  if (isShowAnim || isSkillSelected) co_return;
  isSkillSelected = true;
  if (tutorialArrow) tutorialArrow->SetActive(false);
  for (const auto& card : skillCards) card->DisableButton();
  SoundManager::Instance().PlaySfx("sfx_upgrade_card_select", 0.75f);

  // Counted outside the `Attempt`, so a skill that fails still uses up its pick and the popup can
  // end.
  ++selectCount;
  // The popup cannot be dismissed, so it goes on whatever becomes of the skill.
  Attempt(node.name, [&] {
    // The run must have the skill before the chips are refreshed, because they are read back from
    // the run's gears.
    GameManager::Instance().AddSkill(*skillData, true);
    AfterSelectSkill(*skillData);
    RefreshChipRecord();
  });
  if (SkillDraw::IsUpgrade(*skillData)) {
    GameManager::Instance().SetIsSelectUpgradeSkill(true);
    AdManager& ads = AdManager::Instance();
    if (ads.IsLowerTierCountry()) ads.CheckInterstitialAd(AdManager::StageType_ForAttribution() + "_middle");
  }

  // With a maximum of 2, the first pick makes the count 1 and brings new cards; the second makes
  // it 2 and closes the popup.
  if (selectCount < maxSelectCount) {
    // Not awaited, so `isSkillSelected` is cleared while the cards are still turning. Until the
    // redraw it is their disabled buttons that keep taps out.
    RefreshSkillWithAnim();
    UpdateSelectCount(selectCount);
    isSkillSelected = false;
  } else {
    co_await RealDelay(0.5f);
    Finish();
  }
}

void SkillSelectRootPopup::Finish() {
  Time::SetScale(GameRoot::UDS().GetGameSpeed());
  OnClickClose();
  // The display stays away for the offer that follows.
  if (PopupManager::Instance().IsShowDialog("PopupIngameBonus")) SetAutoHideAndShowInGameUI(false);
}

Task<> SkillSelectRootPopup::RefreshSkillWithAnim() {
  // Hidden until the cards are back, 0.65 + 0.35 = 1 second later, so that a second reroll cannot
  // start within this one.
  refereshButton->SetActive(false);
  for (const auto& card : skillCards) card->DisableButton();
  // A reroll may cut the opening clip short, and its closing event with it.
  ShowAnimDone();
  GetAnimator()->Play("Change");
  co_await RealDelay(kRedrawSeconds);

  for (const auto& card : skillCards) {
    // Comes before the draw, so that the cards can still be picked with their old skills if the
    // draw fails.
    card->EnableButton();
    card->HideSelectEffect();
  }
  // Calls the random draw directly, past the script. Being virtual, it also renews what a derived
  // popup hangs on the cards.
  Attempt("Error in RefreshSkillCard", [this] { RefreshSkillCard(); });
  co_await RealDelay(0.35f);
  ShowRerollButton();
}

void SkillSelectRootPopup::ShowRerollButton() { refereshButton->SetActive(!GameManager::Instance().IsFirstGame()); }

void SkillSelectRootPopup::OnClickRefreshSkillCard() {
  // Taken whenever the button shows, also in the half second between the last pick and the close.
  const int tickets = RerollTickets();
  if (tickets > 0) {
    GameRoot::UDS().SubItem(kRerollTicket, 1);
    CheckMyTicketCount();
    RefreshSkillWithAnim();
    Const::SendLog("m_ads_skip",
                   {{"idx", Text::ToLower(EnumName(E_AdReward::RefreshSkillTicket))},
                    {"types", "1"},
                    {"left", std::to_string(tickets - 1)}},
                   true, false);
  } else if (GameRoot::UDS().GetAdRewardCount(E_AdReward::RefreshSkillTicket, E_ResetType::Daily) > 0) {
    PopupManager::Instance().ShowLackItemPopupSimple(kRerollTicket);
  } else {
    auto& offer = PopupManager::Instance().Add<SelectTicketPopup>("PopupSelect_Reload");
    // The flag is set whatever the callback's argument says. The label is read again as the offer
    // closes, as the tickets may have changed by then.
    offer.SetOnAdWatchedCallback(Bind(*this, [this](bool) { isAdWatched = true; }));
    offer.SetOnWillCloseListener(Bind(*this, &SkillSelectRootPopup::CheckMyTicketCount));
  }
}

void SkillSelectRootPopup::CheckMyTicketCount() {
  const int tickets = RerollTickets();
  // Three tickets read "3/1", had against needed; with none it is just "x1".
  refereshButtonText->SetText(tickets > 0 ? fmt::format("{}/1", tickets) : "x1");
}

}  // namespace velkaro
