/*
 * Steps a node's picture through timed frames. Animate hands game time to PlayFrame, which
 * compares the clock deltaTime with the frame end times summed up by Init; ShowFrame writes a
 * picture to the renderer, and OnClipEnd chooses between stopping, a successor and another round.
 * Init must run after a change of the clips, or the end times are stale. curInfo is an index into
 * infos, while curSpriteInfo is a copy of the frame last chosen.
 */
#include "engine/anim/SpriteAnimation.h"

#include <algorithm>

#include "base/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {
namespace {

constexpr const char* kIdle = "Idle_1";
constexpr const char* kLivelyIdle = "Idle_2";
constexpr int kLivelyIdlePercent = 15;

}  // namespace

void SpriteAnimation::Init() {
  for (AnimationInfo& clip : infos) {
    float time = 0;
    // A running sum from zero, so Init can be repeated: frames of 0.1, 0.1 and 0.2 seconds end at
    // 0.1, 0.2 and 0.4.
    for (AniSpriteInfo& frame : clip.list) frame.sectionTime = time += frame.frameTime;
  }
}

void SpriteAnimation::Play(std::string_view aniName) {
  if (const std::optional<std::size_t> clip = FindClip(aniName)) {
    curInfo = clip;
    ShowFrame(0);
    // ShowFrame ignores an empty clip, which leaves curSpriteInfo unset or from an earlier clip,
    // so it must not be read then.
    if (!infos[*clip].list.empty()) FitImageTo(curSpriteInfo->sprite);
  }
  playListSpriteIdx = 0;
  deltaTime = 0;
  isPlay = curSpriteInfo.has_value();
}

void SpriteAnimation::PlayFrame(float timeDelta, const std::function<void()>& onLoopComplete) {
  if (!isPlay) return;
  if (curInfo) {
    const AnimationInfo& clip = infos.at(*curInfo);
    if (deltaTime > clip.TotalPlayTime()) return OnClipEnd(clip, onLoopComplete);
    // One frame forward per call: at 0.25, with ends at 0.1, 0.2 and 0.4, frame 0 gives way to 1
    // now and to 2 on the next call.
    if (curSpriteInfo && deltaTime > curSpriteInfo->sectionTime) ShowFrame(playListSpriteIdx + 1);
  }
  deltaTime += timeDelta;
}

void SpriteAnimation::StopFirstSprite(std::string_view aniName) {
  const std::optional<std::size_t> clip = FindClip(aniName);
  if (clip && !infos[*clip].list.empty()) curSpriteInfo = infos[*clip].list.front();
  // Without a clip, PlayFrame only adds up time and the node keeps its picture.
  curInfo.reset();
}

void SpriteAnimation::SetFever(bool value) {
  IsRandomPlayer = !value;
  OnAwakePlayAniName = value ? kLivelyIdle : kIdle;
  Play(OnAwakePlayAniName);
}

void SpriteAnimation::SetForceAniName(std::string aniName) {
  OnAwakePlayAniName = std::move(aniName);
  IsRandomPlayer = false;
}

void SpriteAnimation::ShowAni() {
  if (Animator* animator = node.TryGet<Animator>()) animator->Play("Show");
}

void SpriteAnimation::SetSprite(std::string_view aniName, std::span<const Sprite> sprites) {
  if (const std::optional<std::size_t> clip = FindClip(aniName)) {
    for (Sprite sprite : sprites) infos[*clip].list.push_back({sprite});
  }
  // New frames have a sectionTime of 0 until this runs.
  Init();
}

float SpriteAnimation::GetAniPlayTime(std::string_view aniName) const {
  const std::optional<std::size_t> clip = FindClip(aniName);
  return clip ? infos[*clip].TotalPlayTime() : 0;
}

SpriteRenderer* SpriteAnimation::GetSpriteRenderer() const { return node.TryGet<SpriteRenderer>(); }

void SpriteAnimation::OnEnable() {
  Play(OnAwakePlayAniName);
  isPlay = true;
}

void SpriteAnimation::Animate() { PlayFrame(Time::Delta()); }

std::optional<std::size_t> SpriteAnimation::FindClip(std::string_view aniName) const {
  const auto found = std::ranges::find(infos, aniName, &AnimationInfo::aniName);
  if (found == infos.end()) return std::nullopt;
  return found - infos.begin();
}

void SpriteAnimation::OnClipEnd(const AnimationInfo& clip, const std::function<void()>& onLoopComplete) {
  if (onLoopComplete) {
    onLoopComplete();
    isPlay = false;
  } else if (!clip.loop) {
    // Without a successor the last picture stays: PlayFrame returns before adding time, so each
    // call ends up here again.
    if (!clip.nextAniName.empty()) Play(clip.nextAniName);
  } else if (IsRandomPlayer && Random::Range(0, 100) < kLivelyIdlePercent) {
    Play(kLivelyIdle);
  } else {
    // Carrying the overshoot over keeps the rhythm: 0.43 in a clip of 0.4 starts the next round at
    // 0.03.
    deltaTime -= clip.TotalPlayTime();
    ShowFrame(0);
  }
}

void SpriteAnimation::ShowFrame(std::size_t index) {
  const std::vector<AniSpriteInfo>& frames = infos.at(*curInfo).list;
  // PlayFrame may ask for one frame past the last, which then stays until the clip ends.
  if (index >= frames.size()) return;
  playListSpriteIdx = index;
  curSpriteInfo = frames[index];
  if (rendererType == RendererType::UI) {
    if (Image* image = node.TryGet<Image>()) image->sprite = frames[index].sprite;
  } else if (SpriteRenderer* renderer = GetSpriteRenderer()) {
    renderer->sprite = frames[index].sprite;
  }
}

void SpriteAnimation::FitImageTo(Sprite sprite) {
  RectTransform* rect = node.GetRect();
  if (rendererType != RendererType::UI || !rect) return;
  if (UINativeSize) rect->SetSize(sprite.Size());
  rect->SetPivot(sprite.Pivot());
  node.SetLocalPosition({});
}

}  // namespace velkaro
