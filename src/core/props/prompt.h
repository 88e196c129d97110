#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"

namespace pipkin {

/// Says a hand's line while its object is active. It lets other lines finish, and repeats itself less and less often.
class Prompt : public Behaviour {
public:
    Ref<AudioSource> voice;

    /// How long a prompt must hold back for the line that is being spoken, and a breath; 0 when nobody speaks.
    static float secondsUntilItsTurn();

private:
    void onEnabled() override;
    void onUpdate() override;

    float wait_ = 0;
    float period_ = 0;
};

/// For a dialog that covers the scene: it ends the line that is being spoken, and no prompt starts while it is shown.
class HushesPrompts : public Component {
public:
    static bool any();

private:
    void onEnabled() override;
    void onDisabled() override;
};

}  // namespace pipkin
