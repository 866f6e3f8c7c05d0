#include "game/diggers/DiggerGachaPopup.h"
#include "game/diggers/DiggerInfoPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// A crew well on its way: some diggers recruited and trained, two in slots, others still gathering copies.
void Crew(Driver& game) {
  UserDataSystem& player = GameRoot::UDS();
  player.GetUD().IsRecieveFreeWarpCard = true;
  player.GetUD().IsFirstPullDigger = false;
  player.GetUD().DiggerSlotCount = 3;
  const struct {
    int index, count, grade, level;
    bool equip;
  } crew[] = {{3, 40, 2, 6, true},   {7, 12, 1, 10, true},   {11, 900, 0, 3, false},    {1, 140, -1, 0, false},
              {9, 62, -1, 0, false}, {16, 18, -1, 0, false}, {100001, 30, -1, 0, false}};
  for (const auto& digger : crew) {
    player.AddDigger(digger.index, digger.count);
    DiggerRecord& record = *player.GetDigger(digger.index);
    record.IsUnlock = digger.grade >= 0;
    record.Grade = std::max(digger.grade, 0);
    record.Level = digger.level;
    record.IsEquip = digger.equip;
  }
  game.Run("give Warp_Card 65\nprogress 0 2 4\nwait 0.6\ntap Btn_Tab_Digger\nwait 1");
}

void Info(Driver& game, int index) {
  Crew(game);
  game.Run(fmt::format("tap Item_Digger_{}\nwait 0.6", DiggerData::DiggerDataMap.at(index).digger_type));
}

/// Foreman Gus, recruited but out of the crew, takes its last open slot.
void Equipped(Driver& game) {
  Info(game, 11);
  game.Run("tap Btn_Equip\nwait 1");
}

/// Sarge Pepper, who has gathered his copies, joins the crew.
void Joined(Driver& game) {
  Info(game, 1);
  game.Run("tap Btn_Unlock\nwait 1.5");
}

void Warp(Driver& game) {
  Crew(game);
  game.Run("tap Btn_Summon_10\nwait 6");
}

void FirstWarp(Driver& game) {
  Crew(game);
  GameRoot::UDS().GetUD().IsFirstPullDigger = true;
  game.Run("tap Btn_Summon_1\nwait 2.5");
}

const GallerySample kSamples[] = {
    {"Fragment_Digger", Crew},
    {"PopupDiggerInfo", [](Driver& game) { Info(game, 3); }},
    {"PopupDiggerInfo_Evolve", [](Driver& game) { Info(game, 7); }},
    {"PopupDiggerInfo_Locked", [](Driver& game) { Info(game, 100001); }},
    {"PopupDiggerInfo_Equipped", Equipped},
    {"PopupDiggerJoin", Joined},
    {"PageGacha", Warp},
    {"PageGacha_Single", FirstWarp},
};

}  // namespace
}  // namespace velkaro
