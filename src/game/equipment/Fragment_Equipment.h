#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace velkaro {

class Electron;
class Item_PlanetWeapon;
class Nucleon;
class PlanetWeaponQuestView;

/// "Fragment_Equipment", the lobby's Equipment tab: the planets passed so far circling the one being played, the six
/// planet-weapon cards, the planet-weapon quest or, once every quest is claimed, the bonuses, and the mine that fills
/// while the player is away.
///
/// The orbit is built when the page first shows, so progress made later shows in the next lobby.
class Fragment_Equipment final : public Component {
 public:
  static ui::Element Describe();

  Ref<Nucleon> planetCore;
  Ref<Node> planetContainer;
  Ref<PlanetWeaponQuestView> planetWeaponQuestView;
  Ref<Button> miningBtn;
  Ref<Label> miningBtnText;
  Ref<Node> miningBtnRedDot;
  Ref<Label> leftTimeOnAvailableMiningRewardText;
  std::vector<Ref<Item_PlanetWeapon>> planetWeaponList;
  Ref<Node> questObj;
  Ref<Node> buffListObj;
  Ref<Image> corePlanet;
  std::array<std::string, 4> patterns{"---_", "--_-", "-_--", "_---"};
  int patternIndex = 0;

  void UpdateUI();
  /// Run by a card when its weapon's info closes.
  void UpdateChip();
  void CheckMiningText();
  void CheckMiningButton();
  void OnClickInfo();
  void OnClickMining();

 private:
  void Start() override;
  void OnEnable() override;

  void BuildOrbit();
};

}  // namespace velkaro
