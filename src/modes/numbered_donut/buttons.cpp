/*
 * Plays the button's press sound through an audio source on its own object, after the base press
 * handling; without a source it stays silent.
 */
#include "modes/numbered_donut/buttons.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipkin::Donuts {
void tk2dButton::PlaySound(Sound clip) const {
    if (const auto source = object().get<AudioSource>()) source->playOnTop(clip);
}

void tk2dButton::onPress() {
    WorldButton::onPress();
    if (buttonDownSound) PlaySound(buttonDownSound);
}

}  // namespace pipkin::Donuts
