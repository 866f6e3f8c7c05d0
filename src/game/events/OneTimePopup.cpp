/*
 * Shows the event pass as a tower of floors that the player charges with tickets. Start ties the
 * floor items to the current event's rows, lays the page out and scrolls to the floor that matters
 * next. Each accepted tap in OnClickCharge spends a ticket, saves, and sends a ticket icon flying
 * to the floor. When a floor is full, CheckNext blocks touches and plays the "Evolve" clip, whose
 * event calls MoveDigger to bring the digger up and release the touches. The scroll position also
 * drives the movement of the scenery.
 */
#include "game/events/OneTimePopup.h"

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "engine/Time.h"
#include "engine/assets/Art.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/ScrollView.h"
#include "game/events/OneTimePassReward.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/widgets/DefaultButton.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

using theme::Style;

// The distance between the centres of neighbouring floors: 236 + 40 = 276. Build derives the
// column's gap from it and FloorY the positions, so the two stay in step.
constexpr float kFloorStep = OneTimePassReward::kHeight + 40;
constexpr float kContentPad = 80;
constexpr int kPathPoints = 20;
// The spine is 40 wide and placed 20 to the left of this, so its middle and the digger share the
// same x.
constexpr float kDiggerX = 40;
/// The floors stand clear of the spine and the digger that climbs it, so that neither touches a floor's number.
constexpr float kFloorsLeft = 72;
/// How far the scenery moves, as a share of the tower's height, between its foot and its top.
constexpr float kParallax = 0.065f;

EventOneTimeRecord* Season() { return GameRoot::UDS().GetOneTimeRecord(); }

int FloorCount() { return static_cast<int>(Const::GetOneTimeFloorDatas().size()); }

/// The floor rows of the larger group, so that both themes have a floor item for each of their rows.
int MostFloors() {
  std::map<int, int> perGroup;
  for (const EventOneTimeData& row : EventOneTimeData::EventOneTimeDataList) ++perGroup[row.group];
  int most = 0;
  for (const auto& [group, count] : perGroup) most = std::max(most, count);
  return most;
}

/// Smooth noise in [0, 1], so that no two flights bend alike.
float Noise(float x, float y) {
  // Unsigned arithmetic wraps around by definition, so the large products are harmless. The low 16
  // bits are scaled to the range 0 to 1, and the same corner gives the same value each time.
  const auto hash = [](int i, int j) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
  };
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  // The smoothed weights have zero slope at whole numbers, which hides the seams between cells. A
  // fraction of 0.25 becomes 0.15625, and 0.5 stays 0.5.
  const float u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
  const float top = std::lerp(hash(x0, y0), hash(x0 + 1, y0), u);
  const float bottom = std::lerp(hash(x0, y0 + 1), hash(x0 + 1, y0 + 1), u);
  return std::lerp(top, bottom, v);
}

/// An arc from the button up to the floor that wobbles a little on the way.
std::vector<Vec2> FlightPath(Vec2 start, Vec2 target, Rng& rng) {
  const float seed = rng.Value() * 1000;
  // The arc's height grows with the distance: half the length plus 30 to 80. A flight of 600 rises
  // by 330 to 380 above the straight line.
  const float height = 0.5f * (target - start).Length() + 50 * Noise(seed, 0) + 30;
  std::vector<Vec2> points;
  for (int i = 0; i < kPathPoints; ++i) {
    const float t = static_cast<float>(i) / (kPathPoints - 1);
    float wobble = 0;
    if (t > 0.1f && t < 0.9f) {
      // The wobble fades in between t = 0.1 and 0.2 and out between 0.8 and 0.9, so the ticket
      // still leaves the button and meets the floor exactly. At full strength it reaches 15 either
      // way.
      const float fade = std::min(std::clamp((t - 0.1f) / 0.1f, 0.0f, 1.0f), std::clamp((0.9f - t) / 0.1f, 0.0f, 1.0f));
      wobble = fade * (2 * Noise(seed + 5 * t, 2 * seed) - 1) * 15;
    }
    // The x coordinate is eased while y runs evenly with the arc on top. The arc term is 0 at both
    // ends and 1 at t = 0.5.
    points.push_back({start.x + (target.x - start.x) * std::clamp(OneTimePopup::EaseInOutQuad(t), 0.0f, 1.0f),
                      start.y + (target.y - start.y) * t + height * (1 - (2 * t - 1) * (2 * t - 1)) + wobble});
  }
  return OneTimePopup::SmoothPath(std::move(points));
}

void Evolve(Node& root, Node& flash, Action moveDigger) {
  // The event at 0.25 seconds moves the digger while the flash is still fading. CheckNext relies
  // on it, because MoveDigger is what lifts the touch block.
  auto& animator = root.Add<Animator>(TimeBase::Real);
  animator.AddClip("Evolve", 0.7f)
      .Active(flash, {{0, true}, {0.7f, false}})
      .Fade(flash, {{0, 0}, {0.12f, 0.7f}, {0.6f, 0}})
      .Event(0.25f, std::move(moveDigger));
}

const Template kTower{"PopupOneTimeEvent_Upgrade", OneTimePopup::BuildTower};
const Template kBalloons{"PopupOneTimeEvent_Upgrade_Down", OneTimePopup::BuildBalloons};

}  // namespace

// The two halves meet at t = 0.5, where both give 0.5.
float OneTimePopup::EaseInOutQuad(float t) { return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

float OneTimePopup::EaseOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// A Catmull-Rom curve: it passes through p1 at t = 0 and p2 at t = 1, while p0 and p3 only shape
// the bend.
Vec2 OneTimePopup::CubicInterpolate(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Each inner point becomes a weighted mean of itself and its neighbours: heights 0, 8, 0 turn the
// middle into 4. The copy keeps points that are already smoothed out of the next mean, and both
// ends stay where they are.
std::vector<Vec2> OneTimePopup::SmoothPath(std::vector<Vec2> points) {
  if (points.size() < 3) return points;
  const std::vector<Vec2> original = points;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    points[i] = (original[i - 1] + original[i] * 2 + original[i + 1]) / 4;
  }
  return points;
}

// The flight slows down toward its end through the easing here, so the tween that supplies share
// can be linear. With 20 points, a share of 0.5 is eased to 0.75, giving u = 14.25: a quarter of
// the way from point 14 to 15. The path must not be empty.
Vec2 OneTimePopup::PointOnPath(const std::vector<Vec2>& path, float share) {
  const int last = static_cast<int>(path.size()) - 1;
  const float u = EaseOutQuad(share) * static_cast<float>(last);
  const int k = static_cast<int>(std::floor(u));
  if (k >= last) return path.back();
  const float f = u - static_cast<float>(k);
  // The curve needs a neighbour on both sides, so the first and last segments are straight lines.
  if (k > 0 && k < last - 1) return CubicInterpolate(path[k - 1], path[k], path[k + 1], path[k + 2], f);
  return path[k] + (path[k + 1] - path[k]) * std::clamp(f, 0.0f, 1.0f);
}

void OneTimePopup::Build(Node& root, EventTheme theme) {
  auto& popup = root.Add<OneTimePopup>();
  popup.theme = theme;

  const int floors = MostFloors();
  ui::Elements items;
  // The highest floor comes first, so that the tower grows upward from the bottom of the list.
  for (int floor = floors; floor >= 1; --floor) {
    // Items are built from the top floor down and each is inserted at the front, so floorList ends
    // in ascending order: 3, then 2 3, then 1 2 3. Floor n is therefore floorList[n - 1].
    items.push_back(OneTimePassReward::Describe(theme.isOdd, floor).Do([&popup](Node& node) {
      popup.floorList.insert(popup.floorList.begin(), node.Get<OneTimePassReward>());
    }));
  }
  const auto digger = theme::Bob(ui::Image(theme.Art("Digger")).Name("Digger"), 6, 1.2f)
                          .Anchor(anchor::kTopLeft, anchor::kCenter)
                          .Bind(popup.diggerObj);
  // The spine runs behind the floors and the digger climbs in front of them, all from the content's top left.
  const auto spine =
      ui::Image(theme.Art("Spine")).Width(40).Anchor(anchor::kLeft).FillHeight().At(kDiggerX - 20, 0).Stretched();
  const auto column =
      ui::Stack(spine,
                ui::Column({.gap = kFloorStep - OneTimePassReward::kHeight, .align = Align::Start}, items)
                    .Padding({kFloorsLeft, kContentPad, 0, kContentPad}),
                digger)
          .Bind(popup.slotContainer);
  const auto scroll = theme::CuedScroll(column, {.fade = 70}).Flex().FillWidth().Bind(popup.floorScrollRect);

  const auto count = theme::Text(Style::Heading).Bind(popup.chargePriceText);
  const auto charge =
      theme::Button("Btn_Charge",
                    ui::Column({.gap = 0}, theme::Text(Term("Page/OneTime_Pass_Charge"), Style::Label),
                               theme::Pill(ui::Row({.gap = 8}, theme::ItemIcon(theme.Ticket(), 52), count)).Height(60)),
                    theme::Hue::Gold)
          .Size(360, 132)
          .Do(theme::HoldToRepeat)
          .Do(theme::AllowRapidTaps)
          .Do(theme::TapSound(""))
          .Add(theme::RedDot().Bind(popup.redDot))
          .OnTap(popup, &OneTimePopup::OnClickCharge)
          .Bind(popup.chargeButton);
  const auto footer =
      theme::Panel(
          ui::Row({.gap = 20},
                  theme::Text(Term(theme.isOdd ? "Page/OneTime_Pass_Hint_A" : "Page/OneTime_Pass_Hint_B"), Style::Muted)
                      .Wrap()
                      .Width(240),
                  charge))
          .FillWidth();
  auto title = ui::Column({.gap = 0},
                          theme::Ribbon(Term(theme.isOdd ? "Page/OneTime_Pass_Title_A" : "Page/OneTime_Pass_Title_B"),
                                        theme.isOdd ? theme::Hue::Blue : theme::Hue::Gold));
  auto flash = ui::Solid(theme.Accent().WithAlpha(0.5f)).Fill().Hidden().Name("EvolveFlash");
  Ref<Node> flashNode;
  const auto page = ui::Column({.gap = 8}, title.Margin({0, 20, 0, 0}), scroll, footer).Fill();
  // The order of the layers matters: tickets fly above the page and the flash, the blocker covers
  // those, and the close button comes last so that the blocker does not cover it.
  theme::Overlay(root,
                 event::Scenery(theme, popup.bg)
                     .Add(lobby::SafePanel().Add(page))
                     .Add(flash.Bind(flashNode))
                     .Add(ui::Stack().Fill().Name("Tickets").Bind(popup.ticketLayer))
                     .Add(ui::Blocker().Fill().Hidden().Bind(popup.preventTouch))
                     .Add(theme::CloseButton().Anchor(anchor::kTopRight).At(-18, -24)),
                 {.motion = theme::OverlayOptions::Motion::SlideUp});
  // The animator sits on the parent because the clip switches the flash node itself on and off.
  Evolve(*flashNode->Parent(), *flashNode, Bind(popup, &OneTimePopup::MoveDigger));
  popup.evolveAnimator = flashNode->Parent()->Get<Animator>();
}

void OneTimePopup::Start() {
  RootPopup::Start();
  InitTicketPool();

  // Row i is paired with item i, so the rows must be in floor order from floor 1. Surplus items of
  // a shorter event are hidden and get no store row, which makes their UpdateUI return early.
  const auto rows = Const::GetOneTimeFloorDatas();
  for (size_t i = 0; i < floorList.size(); ++i) {
    floorList[i]->node.SetActive(i < rows.size());
    if (i < rows.size()) {
      floorList[i]->SetData(StoreData::StoreDataMap.at(rows[i]->store_idx),
                            Bind(*this, [this] { MoveContainer(true); }));
    }
  }
  // MoveContainer needs the view's height and the largest offset, which are known only after a
  // layout.
  LayOutNow(node);
  diggerObj->SetLocalPosition(GetDiggerPos());
  UpdateUI();
  // The scroll listener is attached before the first jump, so that the scenery follows it.
  InitParallax();
  MoveContainer(false);

  const EventOneTimeRecord* season = Season();
  if (!season) return;
  const int group = Const::GetOneTimeEventGroup();
  // The key contains the season number, so the start of a season is logged on its first opening on
  // this device.
  const std::string seasonKey = fmt::format("is_enter_before_onetime_pass_{}", season->Season);
  if (Prefs().GetInt(seasonKey) != 1) {
    Const::SendLog("m_onetime_event_start", {{"count", season->Season}, {"event_type", group}}, true, false);
    Prefs().SetInt(seasonKey, 1);
  }
  Const::SendLog("m_onetime_enter_day", {{"event_type", group}, {"count", season->Season}}, true, false);
}

// The button and the red dot go on together, when a ticket is held and a floor is left to fill.
// CurrentFloor passes the last floor once the tower is full: with 10 floors it is then 11.
void OneTimePopup::UpdateUI() {
  const BigNumber held = GameRoot::UDS().GetItemCount(Const::GetOneTimeEventTicketType());
  const bool hasTicket = held >= BigNumber(1);
  chargePriceText->SetText(
      fmt::format("<color=#{}>{}</color>", hasTicket ? "FFD72F" : "FF5D70", Text::Grouped(held.ToDouble())));
  // Once every floor is full the tickets have nowhere to go, and the button says so.
  const EventOneTimeRecord* season = Season();
  const bool canCharge = hasTicket && season && season->CurrentFloor <= FloorCount();
  redDot->SetActive(canCharge);
  chargeButton->GetButton().SetInteractable(canCharge);
}

// Holding the button calls this repeatedly, so the cooldown in real time sets the pace at which
// tickets are spent.
void OneTimePopup::OnClickCharge() {
  const double now = Time::Now(TimeBase::Real);
  if (now - lastClickTime < CLICK_COOLDOWN) return;
  wasLongPressed = chargeButton->IsPressed();
  if (isProcessingClick) return;
  lastClickTime = now;
  isProcessingClick = true;
  // Clears the flag on every way out, including the early returns below.
  const ScopeGuard done([this] { isProcessingClick = false; });

  EventOneTimeRecord* season = Season();
  // Releasing the button here ends a long press that has nothing left to spend.
  if (!Conditions::IsOpenOneTimeEvent() || !season || season->TicketCount <= 0 || season->CurrentFloor > FloorCount()) {
    chargeButton->UnPressed();
    return;
  }
  // There are three outcomes: the ticket went into the floor, it completed the floor, or nothing
  // was used. In the last case nothing is saved and the button is released.
  const TicketUse use = GameRoot::UDS().UseOneTimeEventTicket();
  // Each ticket is written down as it is spent, so that a crash takes none of them with it.
  if (use.isFilling || use.isFloorComplete) GameRoot::UDS().Save(true);
  if (use.isFilling) {
    AddTicket();
    // The floor's numbers change at once; the flight is decoration and does not delay them.
    floorList.at(season->CurrentFloor - 1)->UpdateUI();
    Platform::Get().GetHaptics().Play(HapticPulse::Selection);
  } else if (!use.isFloorComplete) {
    chargeButton->UnPressed();
  }
  UpdateUI();
  if (!use.isFloorComplete) return;

  chargeButton->UnPressed();
  CheckNext();
  const int group = Const::GetOneTimeEventGroup();
  // CurrentFloor has moved on by now, so the completed floor is one lower: at 5, the log names 4.
  Const::SendLog("m_onetime_lv_up", {{"event_type", group}, {"idx", season->CurrentFloor - 1}}, true, false);
  if (season->CurrentFloor > FloorCount()) Const::SendLog("m_onetime_lv_max", {{"event_type", group}}, true, false);
}

// Only animates; the ticket has been spent and saved already. CurrentFloor must lie within
// floorList, as the lookup is by CurrentFloor - 1.
void OneTimePopup::AddTicket() {
  const EventOneTimeRecord* season = Season();
  if (!season) return;
  OneTimePassReward& target = *floorList.at(season->CurrentFloor - 1);
  Node& ticket = GetTicketFromPool();
  ticket.SetActive(true);
  ticket.SetScale(0.8f);
  // A small random offset keeps the tickets of a long press from leaving the same point.
  const Vec2 start = CenterOf(chargeButton->node) + Vec2(flights.Range(-30.0f, 30.0f), flights.Range(-20.0f, 20.0f));
  const std::vector<Vec2> path = FlightPath(start, CenterOf(target.node), flights);
  ticket.SetPosition(start);
  const float seconds = 0.5f + flights.Range(-0.1f, 0.1f);

  // The ticket and the floor are held as references that are tested on landing, since either may
  // be gone by then.
  const auto land = Bind(*this, [this, ticketRef = Ref<Node>(ticket), targetRef = Ref<Node>(target.node)] {
    if (ticketRef) ReturnTicketToPool(*ticketRef);
    if (!targetRef) return;
    // Tickets landing in quick succession on one floor restart the running punch instead of
    // stacking a second one on a floor that is already scaled. For a different floor, the old
    // punch is completed first so that its floor ends at its proper size.
    if (ticketTarget.Get() == targetRef.Get() && ticketTargetTweener.IsPlaying()) {
      ticketTargetTweener.Restart();
    } else {
      ticketTargetTweener.Complete();
      ticketTarget = targetRef;
      ticketTargetTweener = tween::PunchScale(*targetRef, 0.05f, 0.15f, 2).Unscaled();
    }
  });
  // The ticket first grows from 0.8 to 1.1 and then flies, so the whole takes 1.15 times seconds:
  // 0.575 for a value of 0.5.
  tween::Sequence(ticket)
      .Then(tween::Scale(ticket, 1.1f, 0.15f * seconds).Eased(Ease::OutBack).Unscaled())
      .Then(tween::Value(ticket, 0, 1, seconds,
                         [&ticket, path](float share) { ticket.SetPosition(PointOnPath(path, share)); })
                .Eased(Ease::Linear)
                .Unscaled())
      .OnComplete(land)
      .Unscaled();
  SoundManager::Instance().PlaySfxOneTime(theme.isOdd ? "sfx_onetime_use_ticket_a" : "sfx_onetime_use_ticket_b",
                                          theme.isOdd ? 0.35f : 0.75f);
}

void OneTimePopup::CheckNext() {
  const EventOneTimeRecord* season = Season();
  // Once the last floor is full there is nowhere to climb, so neither the flash nor the touch
  // block is started.
  const bool allDone = season && season->CurrentFloor > FloorCount();
  if (!allDone) {
    preventTouch->SetActive(true);
    evolveAnimator->Play("Evolve");
    SoundManager::Instance().PlaySfx("sfx_lv_up");
  }
  for (const auto& floor : floorList) floor->UpdateUI();
  // Stopped after the floors have set their scales, so that a running punch does not write over
  // them.
  ticketTargetTweener.Kill();
  for (const auto& ticket : ticketPool) ticket->SetActive(false);
}

Task<> OneTimePopup::MoveDigger() {
  // The guard lives as long as the coroutine, so touches stay blocked until the digger has
  // arrived, 0.6 seconds after the start.
  const ScopeGuard release([this] { preventTouch->SetActive(false); });
  MoveContainer(true);
  // Only the tower's digger swells on the way. Delay and both scalings add up to 0.6 seconds, the
  // same as the move.
  if (theme.isOdd) {
    tween::Sequence(*diggerObj)
        .Then(tween::Scale(*diggerObj, 1.2f, 0.25f).Delayed(0.1f).Eased(Ease::OutBack))
        .Then(tween::Scale(*diggerObj, 1.0f, 0.25f).Eased(Ease::OutBack))
        .Unscaled();
  }
  co_await tween::LocalMove(*diggerObj, GetDiggerPos(), 0.5f).Delayed(0.1f).Eased(Ease::OutBack).Unscaled();
}

// The centre of a floor, measured down from the content's top, hence negative. With 10 items,
// floor 10 lies at -(80 + 118) = -198 and floor 9 at -474.
float OneTimePopup::FloorY(int floor) const {
  const int floors = static_cast<int>(floorList.size());
  return -(kContentPad + static_cast<float>(floors - floor) * kFloorStep + OneTimePassReward::kHeight / 2);
}

Vec2 OneTimePopup::GetDiggerPos() const {
  const EventOneTimeRecord* season = Season();
  // Past the last floor the digger stays on it: 11 of 10 becomes 10. The inner max keeps the
  // clamp's bounds in order when there are no floors.
  const int floor = std::clamp(season ? season->CurrentFloor : 1, 1, std::max(FloorCount(), 1));
  return {kDiggerX, FloorY(floor)};
}

// The lowest floor up to the current one whose reward is still open. At floor 5 with 1 and 2
// received it is 3; with 1 to 4 received it is 5. The result can lie outside the tower, so
// GetScrollPos clamps it.
int OneTimePopup::TargetFloor() const {
  const EventOneTimeRecord* season = Season();
  if (!season) return 1;
  const int reached = std::max(season->CurrentFloor, 0);
  for (int floor = 1; floor <= reached; ++floor) {
    if (std::ranges::count(season->RewardReceivedFloorList, floor) == 0) return floor;
  }
  return reached;
}

float OneTimePopup::GetScrollPos() const {
  const int floor = std::clamp(TargetFloor(), 1, std::max(FloorCount(), 1));
  // Puts the floor's centre in the middle of the view: a centre 1578 down in a view 1000 high
  // gives an offset of 1078. The clamp stops at the ends of the content, where the floor cannot be
  // centred.
  return std::clamp(-FloorY(floor) - floorScrollRect->node.GetRect()->LocalRect().Height() / 2, 0.0f,
                    floorScrollRect->MaxOffset());
}

void OneTimePopup::MoveContainer(bool withAnim) {
  const float from = floorScrollRect->Offset();
  const float to = GetScrollPos();
  if (!withAnim) return floorScrollRect->SetOffset(to);
  tween::Value(*this, from, to, 0.5f,
               [scroll = floorScrollRect](float offset) {
                 if (scroll) scroll->SetOffset(offset);
               })
      .Eased(Ease::OutBack)
      .Unscaled();
}

void OneTimePopup::InitParallax() {
  if (!parallaxScroll || !bg || !floorScrollRect) return;
  floorScrollRect->onValueChanged.Add(*this, &OneTimePopup::OnScrollValueChanged);
  // Called once by hand so that the scenery is in place before the first scroll.
  OnScrollValueChanged(floorScrollRect->NormalizedPosition());
}

// With content 2880 high, the scenery has sunk by 2880 * 0.065 = 187.2 when scrollPos is 1.
void OneTimePopup::OnScrollValueChanged(float scrollPos) {
  const RectTransform* content = slotContainer ? slotContainer->GetRect() : nullptr;
  if (!bg || !content) return;
  // The scenery stands on the bottom edge at the tower's foot, and sinks as the view climbs.
  bg->SetLocalY(-scrollPos * content->LocalRect().Height() * kParallax);
}

void OneTimePopup::InitTicketPool() {
  for (int i = 0; i < INITIAL_POOL_SIZE; ++i) ReturnTicketToPool(GetTicketFromPool());
}

// A ticket leaves the pool while it is in use, so two flights cannot share it. When the pool is
// empty a new one is created, so the number of tickets in flight has no limit here.
Node& OneTimePopup::GetTicketFromPool() {
  if (!ticketPool.empty()) {
    Node& ticket = *ticketPool.front();
    ticketPool.erase(ticketPool.begin());
    return ticket;
  }
  Node& ticket = theme::ItemIcon(theme.Ticket(), 72).AddTo(*ticketLayer);
  ticket.SetActive(false);
  return ticket;
}

// Call this once per flight: a ticket entered twice could be handed to two flights at the same
// time.
void OneTimePopup::ReturnTicketToPool(Node& ticket) {
  ticket.SetActive(false);
  ticketPool.emplace_back(ticket);
}

}  // namespace velkaro
