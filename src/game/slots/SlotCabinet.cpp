#include "game/slots/SlotCabinet.h"

#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotRules.h"

namespace velkaro {
namespace {

using enum Ease;
using slots::AddPicture;

constexpr int kReelCount = 3;
constexpr float kReelPitch = 158;
constexpr float kEyeX = 84;
constexpr float kEyeY = 164;
/// Low on the ear, so that the knob stays clear of the lobby's side buttons on a narrow screen.
constexpr Vec2 kHandleHub{312, -56};
constexpr float kHandleLength = 170;

/// In icons a second. The pull ends, and every outcome begins, on a whole turn at this speed.
constexpr float kReelSpeed = 22;
constexpr float kPullSeconds = 0.9f;
constexpr float kPullTravel = 2 * SlotReel::kIconCount;

/// When the reels stop, in an outcome's clip. After two alike, the last one keeps the player waiting.
constexpr std::array kStopTimes{0.44f, 0.8f, 1.2f};
constexpr float kLateStopTime = 2.1f;
constexpr float kCreepSeconds = 0.9f;
constexpr float kCreepIcons = 3;
constexpr float kBounceSeconds = 0.3f;

/// Clockwise round the mouth.
std::vector<Vec2> BulbPlaces() {
  std::vector<Vec2> ring{{-243, 84}};
  for (float x = -200; x <= 200; x += 50) ring.push_back({x, 103});
  ring.insert(ring.end(), {{243, 84}, {250, 38}, {250, -38}});
  for (size_t i = 0, half = ring.size(); i < half; ++i) ring.push_back(-ring[i]);
  return ring;
}

/// A picture for each eye, under one node between them.
Node& AddPair(Node& parent, std::string_view artPath) {
  Node& pair = parent.AddChild("Pair");
  for (const float side : {-1.0f, 1.0f}) AddPicture(pair, artPath, {side * kEyeX, 0});
  return pair;
}

}  // namespace

SlotCabinet::SlotCabinet(SlotMachine& slotMachine) : machine(slotMachine), head(node.AddChild("Head")) {
  head->SetScale(kScale);
  arm = AddPicture(node, "Slots/Arm", {-272, -226});
  arm->SetScale(kScale);
  AddPicture(*head, "Slots/Head");
  for (int i = 0; i < kReelCount; ++i) {
    machine->slotParentsObjects.emplace_back(head->AddChild("Reel", {(i - 1) * kReelPitch, 0}).Add<SlotReel>(i + 1));
  }
  AddFace();
  lights = AddPicture(*head, "Slots/Mouth").Add<ChaseLights>(BulbPlaces());
  AddHandle();
  AddMoods();
}

void SlotCabinet::AddFace() {
  Node& eyes = head->AddChild("Eyes", {0, kEyeY});
  openEyes = AddPair(eyes, "Slots/Eye");
  pupils = AddPair(*openEyes, "Slots/Pupil");
  happyEyes = AddPair(eyes, "Slots/Eye_Happy");
  starEyes = AddPair(eyes, "UI/Icon_Star");
  for (Node* star : starEyes->Children()) star->SetScale(1.5f);
  happyEyes->SetActive(false);
  starEyes->SetActive(false);

  hat = AddPicture(*head, "Slots/Hat", {0, 216});
  lamp = AddPicture(*hat, "Fx/Glow", {0, 54});
  lamp->Get<SpriteRenderer>().style.additive = true;
  lamp->tint = theme::kGold;
}

void SlotCabinet::AddHandle() {
  Node& hub = AddPicture(*head, "Slots/Handle_Hub", kHandleHub);
  handleRod = AddPicture(hub, "Slots/Handle_Rod", {3, 0});
  handleBall = AddPicture(hub, "Slots/Handle_Ball", {3, kHandleLength});

  Node& grip = ui::Stack().Name("Btn_Handle").Size(80, 240).At(0, 90).AddTo(hub);
  auto& button = grip.Add<Button>();
  // A finger that slides off it has pulled it.
  for (Signal<>* pulled : {&button.onTap, &button.onExit}) pulled->Add(*machine, &SlotMachine::OnClickRoll);
  machine->handleButton = button;
  machine->handleHub = hub;
}

void SlotCabinet::AddMoods() {
  moods = node.Add<Animator>(TimeBase::Real);
  const auto mood = [this](const char* name, float seconds, ChaseLights::Pattern pattern) -> Clip& {
    return moods->AddClip(name, seconds).Event(0, [this, pattern] { lights->pattern = pattern; });
  };
  const auto cheer = [&](const char* name, Node& eyes, float seconds, float hop) -> Clip& {
    Keys<float> hops, waves, flashes;
    for (int beat = 0; beat * 0.15f <= seconds; ++beat) {
      const bool up = beat % 2 == 1;
      hops.push_back({beat * 0.15f, up ? hop : 0, up ? OutQuad : InQuad});
      waves.push_back({beat * 0.15f, up ? 14.0f : -4.0f});
      flashes.push_back({beat * 0.15f, up ? 1.6f + hop / 10 : 1});
    }
    return mood(name, seconds, {.spacing = 2, .bulbsPerSecond = 9})
        .Active(*openEyes, {{0, false}})
        .Active(eyes, {{0, true}})
        .MoveY(eyes, hops)
        .MoveY(*hat, hops)
        .Rotate(*arm, waves)
        .Scale(*lamp, flashes)
        .Then("Idle");
  };

  mood("Idle", 6, {})
      .AsDefault()
      .Loop()
      .Squash(*openEyes,
              {{1.5f, {1, 1}}, {1.58f, {1, 0.1f}}, {1.7f, {1, 1}}, {5, {1, 1}}, {5.08f, {1, 0.1f}}, {5.2f, {1, 1}}})
      .Move(*pupils, {{2.2f, {}}, {2.4f, {18, -2}}, {3.3f, {18, -2}}, {3.5f, {0, -11}}, {4.4f, {0, -11}}, {4.6f, {}}})
      .Rotate(*arm, {{0, 0}, {0.3f, 10}, {0.6f, -2}, {0.9f, 10}, {1.3f, 0}})
      .Scale(*lamp, {{0, 1}, {1.5f, 1.4f}, {3, 1}, {4.5f, 1.4f}, {6, 1}});
  mood("Rolling", 0.32f, {.spacing = 4, .bulbsPerSecond = 26})
      .Loop()
      .Move(*pupils, {{0, {0, 10}},
                      {0.08f, {14, 0}, Linear},
                      {0.16f, {0, -10}, Linear},
                      {0.24f, {-14, 0}, Linear},
                      {0.32f, {0, 10}, Linear}})
      .Rotate(*hat, {{0, -0.8f}, {0.16f, 0.8f}, {0.32f, -0.8f}})
      .Scale(*lamp, {{0, 1.2f}, {0.16f, 2}, {0.32f, 1.2f}});
  mood("Tense", 0.12f, {.spacing = 7, .bulbsPerSecond = 50})
      .Loop()
      .Scale(*openEyes, {{0, 1.12f}})
      .Move(*pupils, {{0, {14, -11}}, {0.06f, {17, -11}}, {0.12f, {14, -11}}})
      .MoveY(*hat, {{0, 8}, {0.06f, 11}, {0.12f, 8}})
      .Scale(*lamp, {{0, 2.4f}});
  cheer("Glad", *happyEyes, 1.81f, 6);
  cheer("Jackpot", *starEyes, 3.61f, 20);
}

Action SlotCabinet::SetMood(std::string mood) {
  return [this, mood = std::move(mood)] { moods->Play(mood); };
}

void SlotCabinet::AddSpinClips(Animator& animator) {
  AddPullClip(animator);
  AddOutcomeClip(animator, SlotRules::kAllDifferent, 0.4f).Event(kStopTimes.back(), SetMood("Glad"));
  AddOutcomeClip(animator, SlotRules::kTwoAlike, 0.4f).Event(kLateStopTime, SetMood("Glad"));

  const float blast = kLateStopTime + 0.45f;
  AddOutcomeClip(animator, SlotRules::kJackpot, 1.3f)
      .Event(kLateStopTime, SetMood("Jackpot"))
      .Event(kLateStopTime, *machine, &SlotMachine::PlayJackPotRingSfx)
      .Event(blast, *machine, &SlotMachine::JackPot)
      .Event(blast, *machine, &SlotMachine::PlayJackPotEffect)
      .Event(blast, [this] { machine->jackpotEffect->SetActive(true); })
      .Rotate(*head, {{blast, 0}, {blast + 0.06f, 3}, {blast + 0.18f, -2.5f}, {blast + 0.3f, 1.5f}, {blast + 0.5f, 0}});
}

void SlotCabinet::AddPullClip(Animator& animator) {
  constexpr float kDown = 0.22f;
  constexpr float kReach = -0.75f;
  Clip& pull =
      animator.AddClip("Show", kPullSeconds)
          .Squash(*handleRod,
                  {{0, {1, 1}}, {kDown, {1.3f, kReach}, InQuad}, {0.3f, {1.3f, kReach}}, {0.7f, {1, 1}, OutBack}})
          .MoveY(*handleBall, {{0, 0},
                               {kDown, (kReach - 1) * kHandleLength, InQuad},
                               {0.3f, (kReach - 1) * kHandleLength},
                               {0.7f, 0, OutBack}})
          .Scale(*handleBall, {{0, 1}, {0.16f, 1.3f}, {kDown, 1.15f}, {0.4f, 1.3f}, {0.6f, 1}})
          .Squash(*head, {{0.1f, {1, 1}}, {kDown, {1.025f, 0.96f}}, {0.36f, {0.99f, 1.02f}}, {0.5f, {1, 1}}})
          .Event(kDown, SetMood("Rolling"));
  for (int i = 0; i < kReelCount; ++i) {
    SlotReel& reel = *machine->slotParentsObjects[i];
    pull.Value({{0, 0}, {kDown + 0.05f * i, -0.025f, OutSine}, {kPullSeconds, 1, Linear}},
               [&reel](float progress) { reel.RollFromRest(progress, kPullTravel); })
        .Event(kPullSeconds * (i + 1) / kReelCount, *machine, &SlotMachine::RollCounting);
  }
}

Clip& SlotCabinet::AddOutcomeClip(Animator& animator, int outcome, float holdSeconds) {
  const bool isClose = outcome != SlotRules::kAllDifferent;
  const float lastStop = isClose ? kLateStopTime : kStopTimes.back();
  Clip& clip = animator.AddClip(fmt::format("Slot{}", outcome), lastStop + holdSeconds)
                   .Event(lastStop - 0.3f, *machine, &SlotMachine::StopWheelSfx)
                   .AtEnd(*machine, &SlotMachine::ShowResult);
  if (isClose) {
    clip.Event(kStopTimes[1], SetMood("Tense")).Event(kStopTimes[1], [] {
      SoundManager::Instance().PlaySfx("sfx_slotmachine_suspense");
    });
  }

  Keys<float> jolts;
  for (int i = 0; i < kReelCount; ++i) {
    const bool isLast = i == kReelCount - 1;
    const float stop = isLast ? lastStop : kStopTimes[i];
    AddReelStop(clip, i, SlotReel::kRewardIcon + SlotRules::RewardOnReel(outcome, i), stop, isLast && isClose);
    jolts.insert(jolts.end(), {{stop, 0}, {stop + 0.05f, -7, OutQuad}, {stop + 0.2f, 0}});

    // The reels that match stay lit until the chips come.
    const float afterglow = isClose && i < outcome ? 0.8f : 0;
    clip.Fade(*machine->slotParentsObjects[i]->glow, {{stop - 0.01f, 0},
                                                      {stop, 1},
                                                      {stop + 0.25f, afterglow},
                                                      {clip.Length() - 0.1f, afterglow},
                                                      {clip.Length(), 0}});
  }
  return clip.MoveY(*head, jolts);
}

void SlotCabinet::AddReelStop(Clip& clip, int index, int icon, float stopTime, bool creeps) {
  const float fastSeconds = creeps ? stopTime - kCreepSeconds : stopTime;
  const float fastIcons = fastSeconds * kReelSpeed + (creeps ? kCreepIcons : 0);
  const float end = icon + SlotReel::kIconCount * std::round((fastIcons - icon) / SlotReel::kIconCount);

  Keys<float> path{{0, 0}};
  if (creeps) {
    // It all but stops on the icon before, and then tips over.
    path.insert(path.end(), {{fastSeconds, end - 1 - kCreepIcons, Linear}, {stopTime - 0.25f, end - 0.9f, OutCubic}});
  }
  path.insert(path.end(), {{stopTime, end, creeps ? InCubic : Linear},
                           {stopTime + 0.06f, end + 0.24f, OutQuad},
                           {stopTime + 0.18f, end - 0.08f},
                           {stopTime + kBounceSeconds, end}});

  SlotReel& reel = *machine->slotParentsObjects[index];
  clip.Value(path, [&reel](float position) { reel.SetPosition(position); })
      .Event(stopTime, [&reel, icon] { reel.StopAt(icon); })
      .Event(stopTime, *machine, &SlotMachine::PlayWheelStopSfx);
}

}  // namespace velkaro
