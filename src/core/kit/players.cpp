/*
 * Sets up the sounds that outlive a scene. The click player and the music both register as single
 * instances, so a scene that builds them again loses its copy while the first plays on. The music
 * also checks each second whether the hub is open, and then removes itself.
 */
#include "core/kit/players.h"

#include "core/hub/game_selection.h"
#include "core/kit/celebrations.h"
#include "core/kit/scene_switch.h"
#include "core/kit/single_instance.h"
#include "platform/platform.h"

namespace pipkin {

void addPersistentPlayers(Stage& stage) {
    addCelebrationPlayer(stage);
    Node clicks = stage.root("ClickSounds");
    auto& player = clicks.add<DontDestroyBGSound>();
    player.clickSound = clicks.sound("common/click");
    player.onMouseDownSound = clicks.sound("common/pick_up");
}

void playKitchenMusic(Stage& stage) {
    Node music = stage.root("BgSound").audio("common/music_kitchen").with<BgSoundController>();
    music.get<AudioSource>().loop = true;
}

void DontDestroyBGSound::onCreated() {
    becomeSingleInstance(instance, *this);
}

void playClick() {
    if (DontDestroyBGSound::instance) DontDestroyBGSound::instance->playClickSound();
}

void BgSoundController::onCreated() {
    // The toggle is true when sound is off, so listeners get its opposite. The signal goes out
    // before the copy check, so a copy reports the state too.
    const bool muted = GameSelection::soundToggle;
    (*soundStateKnown)(!muted);
    if (muted) object().get<AudioSource>()->setEnabled(false);
    // Only the registered one polls, first after a second and then every second, so the tune can
    // run on briefly in the hub.
    if (becomeSingleInstance(Instance, *this)) invokeRepeating(&BgSoundController::Late, 1, 1);
}

void BgSoundController::onStarted() {
    // A copy lives to the end of its first frame and must not be heard.
    if (Instance.get() == this) object().get<AudioSource>()->play();
}

void BgSoundController::Late() {
    if (activeScene().index == kHubSceneIndex) object().destroy();
}

}  // namespace pipkin
