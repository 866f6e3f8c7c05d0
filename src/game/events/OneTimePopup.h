#pragma once

#include <vector>

#include "base/Random.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"
#include "game/events/EventLook.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class DefaultButton;
class Image;
class OneTimePassReward;
class ScrollView;

/// The event pass: tickets are spent one at a time on the floor being charged, each flying from the charge button to
/// its floor, and a digger climbs to the next floor when one is full. "PopupOneTimeEvent_Upgrade" for the tower,
/// "PopupOneTimeEvent_Upgrade_Down" for the balloons.
class OneTimePopup final : public RootPopup {
 public:
  /// Real seconds between two charges, which a held button repeats.
  static constexpr float CLICK_COOLDOWN = 0.05f;
  static constexpr int INITIAL_POOL_SIZE = 10;

  static void BuildTower(Node& root) { Build(root, EventTheme{.isOdd = true}); }
  static void BuildBalloons(Node& root) { Build(root, EventTheme{.isOdd = false}); }

  void OnClickCharge();
  void UpdateUI();
  void MoveContainer(bool withAnim);
  Task<> MoveDigger();
  Vec2 GetDiggerPos() const;
  /// The scroll offset that centres the floor to look at: the first whose reward waits, or the one being charged.
  float GetScrollPos() const;

  static float EaseInOutQuad(float t);
  static float EaseOutQuad(float t);
  static Vec2 CubicInterpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);
  /// Each inner point moves towards the mean of its neighbours.
  static std::vector<Vec2> SmoothPath(std::vector<Vec2> points);
  /// Where a ticket is at `share` of its flight along the path.
  static Vec2 PointOnPath(const std::vector<Vec2>& path, float share);

 private:
  static void Build(Node& root, EventTheme theme);

  void Start() override;

  void AddTicket();
  void CheckNext();
  void InitTicketPool();
  Node& GetTicketFromPool();
  void ReturnTicketToPool(Node& ticket);
  /// The scenery behind the tower follows its scroll, a little, so that the floors stand out in front of it.
  void InitParallax();
  void OnScrollValueChanged(float scrollPos);
  int TargetFloor() const;
  float FloorY(int floor) const;

  EventTheme theme;
  bool parallaxScroll = true;
  Ref<Node> bg;
  Ref<ScrollView> floorScrollRect;
  Ref<Node> slotContainer;
  Ref<Node> ticketLayer;
  Ref<Animator> evolveAnimator;
  std::vector<Ref<OneTimePassReward>> floorList;
  Ref<DefaultButton> chargeButton;
  Ref<Label> chargePriceText;
  Ref<Node> redDot;
  Ref<Node> preventTouch;
  Ref<Node> diggerObj;
  std::vector<Ref<Node>> ticketPool;
  /// The flights are only for the eye, so they draw from a source of their own.
  Rng flights{static_cast<uint64_t>(Time::Frame())};
  Tween ticketTargetTweener;
  Ref<Node> ticketTarget;
  double lastClickTime = -1;
  bool isProcessingClick = false;
  bool wasLongPressed = false;
};

}  // namespace velkaro
