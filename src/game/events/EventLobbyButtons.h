// The lobby's buttons into the events, as templates that the Stage page places by key.
#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// "Btn_HUD_Event_Arcade": opens the event page of the season's theme, with a dot until it has been opened today.
class OneTimeEventButton final : public Component {
 public:
  void UpdateUI();
  void OnClick();

  Ref<Image> image;
  Ref<Node> redDot;

 private:
  void OnEnable() override;
  void Awake() override;
};

/// The time left in the season, under the event button.
class OneTimeLeftTimeChecker final : public Component {
 public:
  void UpdateLeftTime();

  Ref<Label> leftTimeText;

 private:
  void Awake() override;
  void Start() override { UpdateLeftTime(); }
};

/// "Btn_HUD_Event_Onetime": opens the pass, with the tickets in hand and a dot while a floor can be filled.
class OneTimePassButton final : public Component {
 public:
  void UpdateUI();
  void OnClick();

  Ref<Node> oneTimeLeftTicketObj;
  Ref<Image> oneTimeLeftTicketIcon;
  Ref<Label> oneTimeLeftTicketCountText;
  Ref<Node> redDot;
  Ref<Image> oneTimeEventImage;

 private:
  void OnEnable() override;
  void Awake() override;
};

/// "Btn_HUD_Event_Crystal": opens the crystal mine while the event runs, with the days left and a dot until today's
/// visit.
class CrystalEventButton final : public Component {
 public:
  void UpdateLeftTime();
  void OnClick();

  Ref<Label> leftTimeText;
  Ref<Node> redDot;

 private:
  void OnEnable() override;
  void Awake() override;
};

}  // namespace velkaro
