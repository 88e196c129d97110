#pragma once

#include "core/kit/loading_overlay.h"
#include "platform/audio.h"
#include "platform/per_run.h"
#include "platform/routine.h"
#include "platform/ui.h"
#include "platform/world_button.h"

namespace pipkin::Donuts {

/// The button of the numbered scenes: it stands in the world on its object's box collider, is live while that
/// collider and it are both on, and clicks when the finger that pressed it lifts over it again.
class tk2dButton : public WorldButton {
public:
    /// Handed to the scene's handler.
    int ObjectNumber = 0, itemNumber = 0;
    float valuetoPass = 0;
    /// Plays at the press, when set.
    Sound buttonDownSound;

    void PlaySound(Sound clip) const;

private:
    void onPress() override;
};

/// The numbered game's loading overlay.
class splash : public LoadingOverlay {};

}  // namespace pipkin::Donuts
