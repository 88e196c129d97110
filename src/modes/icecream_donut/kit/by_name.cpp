/*
 * Finds scene objects by name and shows, plays or stops them; a missing object or component is
 * skipped silently.
 */
#include "modes/icecream_donut/kit/by_name.h"

#include "core/kit/lists.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace pipkin::Donuts {

void setOpaque(std::string_view name, bool opaque) {
    // Replaces the whole colour, not just its alpha, so a tint set earlier is lost.
    if (const auto picture = findOn<SpriteRenderer>(name)) picture->color = Color{}.withAlpha(opaque ? 1 : 0);
}

// The animator stops along with the picture, so a hidden hint does not keep animating.
void showHandHint(std::string_view name, bool shown) {
    setOpaque(name, shown);
    if (const auto animator = findOn<Animator>(name)) animator->setEnabled(shown);
}

void playNamed(std::string_view name) {
    const Ref<Object> found = findObject(name);
    if (!found) return;
    if (const auto sound = found->get<AudioSource>()) sound->play();
    if (const auto burst = found->get<ParticleSystem>()) burst->play();
}

void stopNamed(std::string_view name) {
    if (const auto sound = findOn<AudioSource>(name)) sound->stop();
}

}  // namespace pipkin::Donuts
