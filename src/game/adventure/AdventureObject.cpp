/*
 * Runs the objects of the map: their rewards, the worker and time label over them, and the
 * wandering of aliens and bosses. Once a second an active object looks itself up in the season's
 * record by its index and sets worker and label from that, so the record alone holds the state of
 * a job. Wanderers pick points outside the map's centre, fly from one to the next and choose a new
 * leg on arrival. Nothing moves until Initialize has run to its end.
 */
#include "game/adventure/AdventureObject.h"

#include "base/Random.h"
#include "engine/anim/Animator.h"
#include "game/adventure/AdventureText.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Term.h"
#include "game/model/tables/AdventueObjectData.h"

namespace velkaro {
namespace {

using enum E_AdventureObjectType;

constexpr float kCenterHalfSize = 7.5f;
constexpr int kSafePointDraws = 1000;
constexpr int kTargetDraws = 30;
constexpr float kLeastLeg = 15;
constexpr float kArriveDistance = 2;
constexpr int kSkipTicketSeconds = 120;

AdventureRecord* Record() { return GameRoot::UDS().GetAdventureRecord(); }

// The names are those of the worker's clips built with the map; null leaves the animation as it
// is.
const char* WorkOf(E_AdventureObjectType type) {
  switch (type) {
    case Asteroid:
    case Asteroid_Special:
      return "Dig";
    case Capsule:
    case Capsule_Special:
    case RandomCapsule:
    case RandomCapsule_Special:
      return "Magnifier";
    case Satellite:
    case Satellite_Special:
      return "Welding";
    case Alien:
    case Alien_Special:
      return "Talk";
    default:
      return nullptr;
  }
}

/// Divides each axis by the size that the parents give it, so that only their flips are left.
Vec2 Unflipped(Vec2 local, Vec2 world) {
  // A local size of 1 under a parent of size 2 gives 1 / 2 = 0.5, and so a world size of 1; the
  // next call divides by 1 and changes nothing. A world size of 0 is left out, as it can't divide.
  return {world.x != 0 ? local.x / std::abs(world.x) : local.x, world.y != 0 ? local.y / std::abs(world.y) : local.y};
}

}  // namespace

// --- The label ---

void AdventureObjectLeftTime::Awake() { offset = node.LocalPosition(); }

void AdventureObjectLeftTime::SetLeftTime(double leftTime) {
  // Below zero stands for finished and shows the done mark; 0 itself still shows the clock.
  completeContainer->SetActive(leftTime < 0);
  leftTimeContainer->SetActive(leftTime >= 0);
  if (leftTime < 0) return;
  const auto seconds = static_cast<int64_t>(leftTime);
  leftTimeText->SetText(Term("Common/Common_Explor_LeftTime", adventure::MinutesClock(seconds)));
}

void AdventureObjectLeftTime::CheckTransform() {
  const Node* parent = node.Parent();
  if (!parent) return;
  node.SetPosition(parent->Position() + offset);
  node.SetRotation(0);
  const Vec2 world = node.WorldScale();
  const Vec2 local = node.Scale();
  // Under a parent flipped to -1, a local 1 becomes -1 and the text reads the right way again; the
  // next call sees a positive world size and leaves it.
  node.SetScale({world.x < 0 ? -local.x : local.x, world.y < 0 ? -local.y : local.y});
}

void AdventureObjectDigger::CheckTransform() { node.SetScale(Unflipped(node.Scale(), node.WorldScale())); }

// --- The object ---

AdventureObjectInfo AdventureObject::Info() const {
  AdventureObjectInfo info{.objIdx = objIdx, .type = type, .position = node.Position()};
  if (const AdventureModeInfo* mode = GetModeInfo()) info.gameLevel = mode->GetGameLevel();
  return info;
}

const AdventueObjectData* AdventureObject::GetObjectData() const {
  return AdventueObjectData::AdventueObjectDataList.Find(&AdventueObjectData::type, type);
}

// With 300 s left this gives 2 + 1 = 3, and with exactly 120 s it gives 2. A job 500 s overdue
// comes to -4 + 1 = -3, which max raises to 1.
int AdventureObject::GetNeedSkipTicketCount() const {
  AdventureRecord* record = Record();
  const AdventureObjectRecord* entry = record ? record->GetAdventureObjectRecord(objIdx) : nullptr;
  if (!entry) return 1;
  const double seconds = (entry->EndDate - TimeSystem::GetCurTime()).TotalSeconds();
  // Truncated towards zero, so that the last two minutes and a finished job both need one.
  return std::max(1, static_cast<int>(seconds / kSkipTicketSeconds) + 1);
}

bool AdventureObject::IsRandomReward() const { return type != Planet && type != Boss; }

std::vector<int> AdventureObject::GetRewards() const {
  const AdventueObjectData* row = GetObjectData();
  if (!row) return {};
  // A count of 0 gives the whole list as it stands. Otherwise each pick is a fresh draw, so a
  // reward can come twice and two calls can differ.
  if (row->max_reward_count == 0) return row->reward_list;
  std::vector<int> rewards;
  if (row->reward_list.empty()) return rewards;
  for (int i = 0; i < row->max_reward_count; ++i) rewards.push_back(Random::Pick(row->reward_list));
  return rewards;
}

void AdventureObject::Start() {
  Every(1, [this] {
    if (node.IsActive()) CheckLeftTime();
  });
  CheckLeftTime();
}

void AdventureObject::CheckLeftTime() {
  if (!leftTime) return;
  AdventureRecord* record = Record();
  // Planets and bosses have no job to time: they show the done mark when cleared and no label
  // otherwise.
  if (type == Planet || type == Boss) {
    const bool cleared =
        record &&
        (type == Boss ? record->GetAdventureBossRecord(objIdx) && record->GetAdventureBossRecord(objIdx)->IsClear
                      : record->GetAdventurePlanetRecord(objIdx) && record->GetAdventurePlanetRecord(objIdx)->IsClear);
    leftTime->node.SetActive(cleared);
    if (!cleared) return;
    leftTime->CheckTransform();
    leftTime->SetLeftTime(-1);
    return;
  }
  if (!digger) return;
  const AdventureObjectRecord* entry = record ? record->GetAdventureObjectRecord(objIdx) : nullptr;
  digger->node.SetActive(entry != nullptr);
  leftTime->node.SetActive(entry != nullptr);
  if (!entry) return;
  digger->CheckTransform();
  leftTime->CheckTransform();
  const double left = (entry->EndDate - TimeSystem::GetCurTime()).TotalSeconds();
  // At 0.4 s left the clock still shows, cut to 0 seconds; at 0 or below the second call switches
  // to the done mark.
  leftTime->SetLeftTime(std::max(0.0, left));
  if (left <= 0) leftTime->SetLeftTime(-1);
  if (auto* animator = digger->node.TryGet<Animator>()) {
    const char* work = entry->IsDone() ? "Dance" : WorkOf(type);
    if (work) animator->Ensure(work);
  }
}

// --- Wandering ---

void AdventureMoveObject::Start() {
  AdventureObject::Start();
  // Read before Initialize, whose first leg already turns the node by this scale.
  originalScale = node.Scale();
  Initialize();
}

float AdventureMoveObject::DrawSpeed() const { return Random::Range(minSpeed, maxSpeed); }

void AdventureMoveObject::Initialize() {
  if (isInitialized) return;
  AdventureRecord* record = Record();
  if ((type == Alien || type == Alien_Special) && record) {
    // An alien at work waits at its saved position. isInitialized stays false, so LateUpdate
    // leaves it there and a later call can still set it off. A cleared boss below is held in the
    // same way.
    if (const AdventureObjectRecord* entry = record->GetAdventureObjectRecord(objIdx)) {
      node.SetPosition(entry->LastPosition);
      return;
    }
  }
  bool placed = false;
  if (type == Boss && record) {
    if (const AdventureBossRecord* boss = record->GetAdventureBossRecord(objIdx)) {
      node.SetPosition(boss->LastPosition);
      currentSpeed = DrawSpeed();
      if (boss->IsClear) return;
      placed = true;
    }
  }
  GenerateSafePositions();
  if (!placed && !safePositions.empty()) {
    node.SetPosition(Random::Pick(safePositions));
    currentSpeed = DrawSpeed();
  }
  SetNextTarget();
  moveEnabled = true;
  isInitialized = true;
}

void AdventureMoveObject::GenerateSafePositions() {
  safePositions.clear();
  for (int draw = 0; draw < kSafePointDraws && std::ssize(safePositions) < safePositionCount; ++draw) {
    const Vec2 point{Random::Range(-moveRangeX, moveRangeX), Random::Range(-moveRangeY, moveRangeY)};
    if (!IsInCenterArea(point)) safePositions.push_back(point);
  }
  // With too few points there is hardly a leg to choose, so eight fixed ones join them. One at 45
  // lies outside a boss's range of 44, but the clamp in LateUpdate holds the boss 1 away from it,
  // which counts as arrived.
  if (safePositions.size() >= 5) return;
  for (const Vec2 point : {Vec2{-30, -30}, Vec2{30, -30}, Vec2{-30, 30}, Vec2{30, 30}, Vec2{-45, 0}, Vec2{45, 0},
                           Vec2{0, -45}, Vec2{0, 45}}) {
    safePositions.push_back(point);
  }
}

bool AdventureMoveObject::IsInCenterArea(Vec2 position) {
  return std::abs(position.x) <= kCenterHalfSize && std::abs(position.y) <= kCenterHalfSize;
}

bool AdventureMoveObject::IsPathSafe(Vec2 startPos, Vec2 endPos) {
  // Nine points along the leg are tested, not its ends. From (-30, -30) to (30, 30) the fourth is
  // (-6, -6), inside the centre, so that leg is refused.
  for (int step = 1; step <= 9; ++step) {
    if (IsInCenterArea(startPos + (endPos - startPos) * (static_cast<float>(step) / 10))) return false;
  }
  return true;
}

void AdventureMoveObject::SetNextTarget() {
  if (safePositions.empty()) return;
  const Vec2 position = node.Position();
  bool found = false;
  for (int draw = 0; draw < kTargetDraws && !found; ++draw) {
    currentTargetIndex = Random::Range(0, static_cast<int>(safePositions.size()));
    targetPosition = safePositions[currentTargetIndex];
    found = Distance(position, targetPosition) >= kLeastLeg && IsPathSafe(position, targetPosition);
  }
  if (!found) {
    // No draw was both long and clear enough, so the farthest point with a clear path wins, even
    // one nearer than 15. If no path is clear, the last draw stands.
    float farthest = -1;
    for (int i = 0; i < std::ssize(safePositions); ++i) {
      const float distance = Distance(position, safePositions[i]);
      if (IsPathSafe(position, safePositions[i]) && distance > farthest) {
        farthest = distance;
        currentTargetIndex = i;
        targetPosition = safePositions[i];
      }
    }
  }
  const Vec2 leg = targetPosition - position;
  // A leg of almost no length has no direction to normalise; the zero keeps the wanderer still
  // until LateUpdate picks the next target.
  currentDirection = leg.Length() > 1e-5f ? leg.Normalized() : Vec2{};
  UpdateScaleByDirection();
  currentSpeed = DrawSpeed();
}

void AdventureMoveObject::UpdateScaleByDirection() {
  // The art faces left.
  const float x = currentDirection.x > 0   ? -std::abs(originalScale.x)
                  : currentDirection.x < 0 ? std::abs(originalScale.x)
                                           : originalScale.x;
  node.SetScale({x, originalScale.y});
}

void AdventureMoveObject::LateUpdate() {
  if (!isInitialized || !moveEnabled) return;
  // The new leg is chosen before the step, so the frame of arrival already moves along it.
  if (Distance(node.Position(), targetPosition) < kArriveDistance) SetNextTarget();
  const Vec2 next = node.Position() + currentDirection * currentSpeed * Time::Delta();
  node.SetPosition({std::clamp(next.x, -moveRangeX, moveRangeX), std::clamp(next.y, -moveRangeY, moveRangeY)});
}

}  // namespace velkaro
