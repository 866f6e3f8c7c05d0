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

/// One number, which hops up and fades. Each takes another lane, so that a stream of them stays readable.
class FloatingNumber final : public Component {
 public:
  FloatingNumber(Label& label, const NumberDef& def) : label(label), def(def) {}

  /// `serial` counts the numbers of its style. Irrational steps spread any run of them evenly.
  void Show(std::string_view text, int serial) {
    const auto wander = [serial](double step) { return static_cast<float>(std::fmod(serial * step, 1.0)) * 2 - 1; };
    label->SetText(text);
    shownAs = serial;
    drift = {def.scatter * wander(0.618034), def.rise * (1 + 0.35f * wander(0.414214))};
  }

  /// It appears halfway along its lane, clear of the other hits on that spot and of the row's own number.
  void Pose(float progress) { label->node.SetLocalPosition(drift * Lerp(0.55f, 1.0f, progress)); }

  /// Unless it has been handed out again since.
  void Retire(int serial) {
    if (serial == shownAs) node.SetActive(false);
  }

 private:
  Ref<Label> label;
  NumberDef def;
  Vec2 drift;
  int shownAs = 0;
};

Template::Builder NumberTemplate(NumberDef def) {
  return [def](Node& root) {
    Label& label = root.AddChild("Text").Add<Label>("", TextStyle{.size = def.size});
    label.color = def.color;
    label.order = order::kNumber;
    auto& number = root.Add<FloatingNumber>(label, def);
    const float fadeAt = def.seconds * 0.7f;
    Effect(root, def.seconds)
        .clip.Value({{0, 0}, {def.seconds, 1, Ease::OutQuad}}, [&number](float progress) { number.Pose(progress); })
        .Scale(label.node, {{0, 0.7f}, {0.06f, 1.2f, Ease::OutQuad}, {0.16f, 1}, {fadeAt, 1}, {def.seconds, 0.7f}})
        .Fade(label.node, {{fadeAt, 1}, {def.seconds, 0}});
  };
}

const Template kDamageTemplate{std::string(kDamage), NumberTemplate({30, kWhite, 0.5f, 2.3f, 3})};
const Template kStarTemplate{std::string(kStar), NumberTemplate({34, Color::Hex(0x7df0ff), 0.8f, 2.6f, 2.6f})};
const Template kPlanetTemplate{std::string(kPlanetWeaponDamage),
                               NumberTemplate({36, Color::Hex(0xffd23f), 0.6f, 3.8f, 3.8f})};

}  // namespace

void NumberFontComponent::Init() {
  hasPlanetWeaponStyle = GameRoot::UDS().GetEquipedPlanetWeapon() != E_GearType::None || Const::IsAdventureMode();
  PoolManager::Instance().Load(kDamage);
  PoolManager::Instance().Load(kStar);
}

void NumberFontComponent::ShowDamage(BigNumber damage, Vec2 position, bool fromPlanetWeapon) {
  if (fromPlanetWeapon && !hasPlanetWeaponStyle) return;
  ShowNumber(fromPlanetWeapon ? kPlanetWeaponDamage : kDamage, position + Vec2{0, 0.2f}, TextOf(damage));
}

const std::string& NumberFontComponent::TextOf(BigNumber damage) {
  for (const Written& each : written) {
    if (each.number == damage) return each.text;
  }
  Written& slot = written[nextWritten++ % written.size()];
  slot = {damage, ToAlphabet(damage)};
  return slot.text;
}

void NumberFontComponent::ShowDiaText(int amount, Vec2 position) {
  ShowNumber(kStar, position + Vec2{0, 0.5f}, std::to_string(amount));
}

void NumberFontComponent::ShowNumber(std::string_view key, Vec2 position, std::string_view text) {
  Stream& stream = streams[key];
  const int serial = ++stream.count;
  Ref<Node>& slot = stream.latest[serial % kMostOfAStyle];
  if (slot) slot->Get<FloatingNumber>().Retire(serial - kMostOfAStyle);

  auto& number = PoolManager::Instance().Spawn<FloatingNumber>(key, position);
  number.Show(text, serial);
  slot = number.node;
}

}  // namespace velkaro
