#include "game/events/EventLook.h"

#include "base/Text.h"
#include "engine/render/ParticleEmitter.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Term.h"
#include "game/widgets/Theme.h"

namespace velkaro {

EventTheme EventTheme::Of(const EventOneTimeRecord& season) { return {.isOdd = season.Season % 2 != 0}; }

EventTheme EventTheme::Current() {
  const EventOneTimeRecord* season = GameRoot::UDS().GetOneTimeRecord();
  return season ? Of(*season) : EventTheme{};
}

std::string EventTheme::Art(std::string_view name) const { return fmt::format("Event/{}_{}", isOdd ? "A" : "B", name); }

// The tower is a neon arcade at night; the balloons drift down through a warm dusk.
Color EventTheme::SkyTop() const { return isOdd ? Color::Hex(0x0d0b33) : Color::Hex(0x2a1a5e); }
Color EventTheme::SkyBottom() const { return isOdd ? Color::Hex(0x1d4a7a) : Color::Hex(0xe8825a); }
Color EventTheme::Accent() const { return isOdd ? Color::Hex(0x00ffe1) : Color::Hex(0xffef5a); }

namespace event {

// The terms fill themselves, so that what they make follows a change of language at once.
std::string DaysHoursLeft(TimeSpan left) {
  const auto fill = [](std::string_view key, int64_t first, int64_t second) {
    return Term(key, {{"{0}", Text::Padded(std::max<int64_t>(first, 0), 2)},
                      {"{0}", Text::Padded(std::max<int64_t>(second, 0), 2)}});
  };
  const auto hours = static_cast<int64_t>(std::floor(left.TotalHours()));
  if (hours >= 24) return fill("Common/Common_D_H", hours / 24, hours % 24);
  return fill("Common/Common_H_M", hours, std::max(0, left.Minutes()));
}

std::string LargestUnitLeft(TimeSpan left) {
  const auto number = [](std::string_view key, int64_t value) {
    return Term(key, Text::Padded(std::max<int64_t>(value, 0), 2));
  };
  if (left.Days() > 0) return number("Common/Common_D", left.Days());
  if (left.Hours() > 0) return number("Common/Common_H", left.Hours() % 24);
  return number("Common/Common_M", left.Minutes() % 60);
}

std::string TodayKey(std::string_view prefix) {
  const DateTime now = TimeSystem::GetCurTime();
  return fmt::format("{}_{}_{}_{}", prefix, now.Year(), now.Month(), now.Day());
}

std::string AsTyped(std::string_view text) {
  // A full-width "<" looks the part, and the renderer reads no tag from it.
  return Text::ReplaceAll(text, "<", "\uFF1C");
}

std::string NameParam() { return GameRoot::UDS().GetUD().IsChangeRankingUserTag ? "1" : "0"; }

namespace {

ui::Element SkyAround(const EventTheme& theme, ui::Element back) {
  // The tower's sparks rise; the balloons' petals drift past them upward, as though the ride were going down.
  const ParticleDef motes{.sprites = {Art(theme.isOdd ? "Fx/Dot" : "Fx/Star")},
                          .colors = {theme.Accent().WithAlpha(0.55f), Color::Hex(0xffffff, 0.45f)},
                          .rate = 7,
                          .prewarm = true,
                          .life = {4, 7},
                          .area = {960, 1760},
                          .speed = {14, 34},
                          .direction = 90,
                          .spread = 40,
                          .size = {0.12f, 0.3f},
                          .fadeIn = 0.4f,
                          .base = TimeBase::Real};
  return ui::Gradient(theme.SkyTop(), theme.SkyBottom())
      .Fill()
      .Add(std::move(back))
      .Add(ui::Stack().With<ParticleEmitter>(motes));
}

ui::Element Back(const EventTheme& theme) {
  return ui::Image(theme.Art("Back")).Anchor(anchor::kBottom).Name("SceneryBack");
}

}  // namespace

ui::Element Scenery(const EventTheme& theme) { return SkyAround(theme, Back(theme)); }

ui::Element Scenery(const EventTheme& theme, Ref<Node>& back) { return SkyAround(theme, Back(theme).Bind(back)); }

}  // namespace event
}  // namespace velkaro
