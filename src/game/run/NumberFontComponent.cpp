#include "game/run/NumberFontComponent.h"

#include "engine/render/Label.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Const.h"
#include "game/run/PoolManager.h"
#include "game/run/RunParts.h"

namespace velkaro {
namespace {

constexpr std::string_view kDamage = "DmgNumber";
constexpr std::string_view kStar = "StarNumber";
constexpr std::string_view kPlanetWeaponDamage = "PwdNumber";

struct NumberDef {
  float size;
  Color color;
  float seconds;
  /// How far it floats, upwards and to either side.
  float rise;
  float scatter;
};

/// One number, which hops up and fades. Each sets off another way, so that a stream of them stays readable.
class FloatingNumber final : public Component {
 public:
  FloatingNumber(Label& label, const NumberDef& def) : label(label), def(def) {}

  /// `serial` counts the numbers shown. Irrational steps spread any run of them evenly.
  void Show(std::string_view text, int serial) {
    const auto wander = [serial](double step) { return static_cast<float>(std::fmod(serial * step, 1.0)) * 2 - 1; };
    label->SetText(text);
    drift = {def.scatter * wander(0.618034), def.rise * (1 + 0.4f * wander(0.414214))};
  }

  void Pose(float progress) { label->node.SetLocalPosition(drift * progress); }

 private:
  Ref<Label> label;
  NumberDef def;
  Vec2 drift;
};

Template::Builder NumberTemplate(NumberDef def) {
  return [def](Node& root) {
    Label& label = root.AddChild("Text").Add<Label>("", TextStyle{.size = def.size});
    label.color = def.color;
    label.order = order::kNumber;
    auto& number = root.Add<FloatingNumber>(label, def);
    Effect(root, def.seconds)
        .clip.Value({{0, 0}, {def.seconds, 1, Ease::OutCubic}}, [&number](float progress) { number.Pose(progress); })
        .Scale(label.node, {{0, 0.5f}, {0.08f, 1.25f, Ease::OutQuad}, {0.2f, 1}})
        .Fade(label.node, {{def.seconds * 0.65f, 1}, {def.seconds, 0}});
  };
}

const Template kDamageTemplate{std::string(kDamage), NumberTemplate({32, kWhite, 0.55f, 1.9f, 2.4f})};
const Template kStarTemplate{std::string(kStar), NumberTemplate({38, Color::Hex(0x7df0ff), 0.9f, 3.2f, 1.2f})};
const Template kPlanetTemplate{std::string(kPlanetWeaponDamage),
                               NumberTemplate({42, Color::Hex(0xffd23f), 0.7f, 2.3f, 1.4f})};

}  // namespace

void NumberFontComponent::Init() {
  hasPlanetWeaponStyle = GameRoot::UDS().GetEquipedPlanetWeapon() != E_GearType::None || Const::IsAdventureMode();
  PoolManager::Instance().Load(kDamage);
  PoolManager::Instance().Load(kStar);
}

void NumberFontComponent::ShowDamage(BigNumber damage, Vec2 position, bool fromPlanetWeapon) {
  if (fromPlanetWeapon && !hasPlanetWeaponStyle) return;
  ShowNumber(fromPlanetWeapon ? kPlanetWeaponDamage : kDamage, position + Vec2{0, 0.2f}, ToAlphabet(damage));
}

void NumberFontComponent::ShowDiaText(int amount, Vec2 position) {
  ShowNumber(kStar, position + Vec2{0, 0.5f}, std::to_string(amount));
}

void NumberFontComponent::ShowNumber(std::string_view key, Vec2 position, std::string_view text) {
  PoolManager::Instance().Spawn<FloatingNumber>(key, position).Show(text, ++shownCount);
}

}  // namespace velkaro
