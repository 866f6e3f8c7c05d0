/*
 * Plays a clip event's effect in a way chosen by its name, first match first: gunfire as separate
 * copies at 0.45 or 0.3 of the volume, pops on the effect's one voice, anything else as a copy at
 * full ratio.
 */
#include "game/shell/sound/AnimEvent.h"

#include "base/Text.h"
#include "engine/scene/Node.h"
#include "game/shell/sound/SoundManager.h"

namespace velkaro {

void AnimEvent::PlaySfx(std::string_view addrName) {
  SoundManager& sound = SoundManager::Instance();
  if (Text::Contains(addrName, "sfx_machinegun_fire")) {
    sound.PlaySfxOneTime(addrName, 0.45f);
  } else if (Text::Contains(addrName, "sfx_gatling_fire")) {
    sound.PlaySfxOneTime(addrName, 0.3f);
  } else if (Text::Contains(addrName, "sfx_pop")) {
    sound.PlaySfx(addrName);
  } else {
    sound.PlaySfxOneTime(addrName);
  }
}

void AnimEvent::Hide() { node.SetActive(false); }

}  // namespace velkaro
