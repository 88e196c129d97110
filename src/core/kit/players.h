#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

class Stage;

/// Builds the click-sound player and the celebration player, which last for the run.
void addPersistentPlayers(Stage& stage);
/// Starts the kitchens' tune unless it is playing. It goes on from scene to scene until the hub opens.
void playKitchenMusic(Stage& stage);

/// Plays the click and touch-down sounds, which a scene load does not cut short.
class DontDestroyBGSound : public Behaviour {
public:
    static inline Ref<DontDestroyBGSound> instance;

    Ref<AudioSource> clickSound;
    Ref<AudioSource> onMouseDownSound;

    void playClickSound() { clickSound->play(); }
    void playOnMouseDownSound() { onMouseDownSound->play(); }

private:
    void onCreated() override;
};

/// Plays the run's click sound, if there is a player.
void playClick();

/// Keeps the music of its object's audio source going across scenes, and removes it at the hub.
class BgSoundController : public Behaviour {
public:
    static inline Ref<BgSoundController> Instance;
    /// Tells the modes that keep a sound flag of their own, for every copy that is created, whether sound is on.
    static inline PerRun<Signal<bool>> soundStateKnown;

private:
    void onCreated() override;
    void onStarted() override;
    void Late();
};

}  // namespace pipkin
