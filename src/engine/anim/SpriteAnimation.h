#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace velkaro {

class SpriteRenderer;

/// Plays flip-book clips, in game time, on its node's sprite renderer or interface image. It moves on by one picture a
/// frame at most, so that none is skipped.
class SpriteAnimation final : public Component {
 public:
  enum class RendererType { Sprite, UI };

  struct AniSpriteInfo {
    Sprite sprite;
    float frameTime = 0.1f;
    float sectionTime = 0;  ///< When the frame ends within its clip; `Init` works it out.
  };

  struct AnimationInfo {
    std::string aniName = "idle";
    std::string nextAniName{};  ///< Follows a clip that does not loop.
    bool loop = true;
    std::vector<AniSpriteInfo> list{};

    float TotalPlayTime() const { return list.empty() ? 0 : list.back().sectionTime; }
  };

  RendererType rendererType = RendererType::Sprite;
  /// An image takes the size of the sprite that a clip starts with.
  bool UINativeSize = true;
  /// Call `Init` after changing the clips of a component that is awake.
  std::vector<AnimationInfo> infos;
  /// Starts whenever the object is enabled.
  std::string OnAwakePlayAniName;
  /// A loop now and then hands over to "Idle_2".
  bool IsRandomPlayer = true;

  void Init();
  /// An unknown name only restarts the timing of the current clip.
  void Play(std::string_view aniName);
  /// With `onLoopComplete`, the clip stops at its end and calls it.
  void PlayFrame(float timeDelta, const std::function<void()>& onLoopComplete = {});
  /// Freezes on the current picture until the next `Play`.
  void StopFirstSprite(std::string_view aniName);

  /// Keeps to "Idle_2" during fever, and returns to "Idle_1" after it.
  void SetFever(bool value);
  /// Takes effect the next time the object is enabled.
  void SetForceAniName(std::string aniName);
  /// Plays the clip "Show" of the node's animator, if it has one.
  void ShowAni();
  /// Adds frames to the end of a clip.
  void SetSprite(std::string_view aniName, std::span<const Sprite> sprites);

  std::string GetFirstAniName() const { return infos.empty() ? "" : infos.front().aniName; }
  /// 0 for an unknown name.
  float GetAniPlayTime(std::string_view aniName) const;
  SpriteRenderer* GetSpriteRenderer() const;

 private:
  void Awake() override { Init(); }
  void OnEnable() override;
  void Animate() override;

  std::optional<std::size_t> FindClip(std::string_view aniName) const;
  void OnClipEnd(const AnimationInfo& clip, const std::function<void()>& onLoopComplete);
  void ShowFrame(std::size_t index);
  void FitImageTo(Sprite sprite);

  std::optional<std::size_t> curInfo;
  std::optional<AniSpriteInfo> curSpriteInfo;
  std::size_t playListSpriteIdx = 0;
  float deltaTime = 0;
  bool isPlay = false;
};

}  // namespace velkaro
