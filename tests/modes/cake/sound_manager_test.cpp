/*
 * Calls the sound manager's operations and reads back clip, loop flag, volume and mute state from
 * its audio sources. The manager lives for a whole visit while scenes come and go, so several
 * tests check what a scene change must stop, restore or leave running. The settings tests put the
 * panel on the home screen and follow a toggle from its stored key to the sources, the controller
 * and the events reported.
 */
#include "modes/cake/sound/sound_manager.h"
#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/settings/settings_ui.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

class CakeSound : public CakeTest {
protected:
    CakeSound() {
        configure = [](GameController& c) {
            // An effect level of 0.8 differs from the fixed volumes in the table, so a source at
            // 0.8 must have taken it from the controller.
            c.SfxSoundLevel = 0.8f;
            ensureSoundManager();
        };
    }
    static SoundManager& sounds() { return *SoundManager::Instance; }
    static float music() { return sounds().BgAudioSource->volume(); }
};

TEST_F(CakeSound, EachOperationPlaysOnItsSourceAtItsVolume) {
    enterMode();
    const Sound clip("common/pop");
    using M = SoundManager;
    // The source is a pointer to a member, so a row can name it without holding a manager; it is
    // resolved against the running one inside the loop.
    struct Case {
        const char* name;
        std::function<void(M&)> play;
        Ref<AudioSource> M::*source;
        float volume;
    };
    // A requested volume of exactly 0.5 is a special case: the first three clip operations turn it
    // into 0.3 and the volume operation into 0.25, while clip 5 keeps it. Other requests pass
    // unchanged, so 0.7 stays 0.7.
    const Case cases[] = {
        {"click", [](M& m) { m.PlayButtonClickSound(); }, &M::ClickAudioSource, 0.8f},
        {"coins", [](M& m) { m.PlayCoinsSound(); }, &M::PlayWithAudioLoop, 0.8f},
        {"close", [](M& m) { m.PlaypopupClose(); }, &M::PlayWithAudioSource, 0.5f},
        {"close 2", [](M& m) { m.PlaypopupClose2(); }, &M::PlayWithAudioSource, 0.75f},
        {"typing", [](M& m) { m.PlayTextypingSound(); }, &M::GameOverAudioSource, 0.5f},
        {"clip at half", [&](M& m) { m.PlaySoundWithClip(clip, 0.5f); }, &M::PlayWithClipAudioSource, 0.3f},
        {"clip otherwise", [&](M& m) { m.PlaySoundWithClip(clip, 0.7f); }, &M::PlayWithClipAudioSource, 0.7f},
        {"clip 2 at half", [&](M& m) { m.PlaySoundWithClip2(clip, 0.5f); }, &M::PlayWithClipAudioSource2, 0.3f},
        {"clip 3 at half", [&](M& m) { m.PlaySoundWithClip3(clip, 0.5f); }, &M::PlayWithClipAudioSource3, 0.3f},
        {"volume at half", [&](M& m) { m.PlaySoundWithClipVolume(clip, 0.5f); }, &M::PlayWithClipAudioSource3, 0.25f},
        {"volume otherwise", [&](M& m) { m.PlaySoundWithClipVolume(clip, 1); }, &M::PlayWithClipAudioSource3, 1},
        {"clip 5 keeps half", [&](M& m) { m.PlaySoundWithClip5(clip, 0.5f); }, &M::PlayWithClipAudioSource5, 0.5f},
        {"fire", [&](M& m) { m.PlayFireSound(clip); }, &M::PlayWithClipAudioSource3, 0.8f},
        {"claps", [&](M& m) { m.PlayClapingSound(clip); }, &M::PlayWithClipAudioSource2, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows share a source, so all are silenced first; a source that plays afterwards
        // was started by this row.
        for (const Ref<AudioSource>& source : sounds().effectSources()) source->stop();
        c.play(sounds());
        const AudioSource& source = *(sounds().*c.source);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
    }
    // No clip, no sound: the source keeps what it had.
    sounds().StopSoundWithClipAndLoop();
    sounds().PlaySoundWithClip(Sound(), 1);
    EXPECT_FALSE(sounds().PlayWithClipAudioSource->isPlaying());
}

TEST_F(CakeSound, ALoopIsNotRestartedWhileItPlays) {
    enterMode();
    sounds().PlayCoatingRubSound();
    AudioSource& rub = *sounds().PlayWithClipAudioSource;
    EXPECT_TRUE(rub.loop);
    // The rub is still looping when another clip is asked for on its source. The request must be
    // dropped whole: clip, loop flag and volume all stay as they were.
    tick(30);
    sounds().PlaySoundWithClipAndLoop("common/pop", false, 0.5f);
    EXPECT_EQ(rub.clip, sounds().PastCoatingClip);
    EXPECT_TRUE(rub.loop);
    EXPECT_FLOAT_EQ(rub.volume(), 1);

    // After the stop the very same request gets through, and its 0.5 becomes 0.3 as in the table
    // of operations.
    sounds().StopSoundWithClipAndLoop();
    sounds().PlaySoundWithClipAndLoop("common/pop", false, 0.5f);
    EXPECT_EQ(rub.clip, Sound("common/pop"));
    EXPECT_FALSE(rub.loop);
    EXPECT_FLOAT_EQ(rub.volume(), 0.3f);
}

TEST_F(CakeSound, TheMusicDipsUnderAVoiceAndComesBackWhenItEnds) {
    enterMode();
    const Sound voice("cake/win");
    sounds().fadeBgSound();
    // The dip from full volume to 0.2 has to be finished within 0.26 s.
    run(0.26f);
    EXPECT_FLOAT_EQ(music(), 0.2f);
    sounds().FadeOutBgSound(voice);
    // The way back is timed by the voice's length: 0.05 s before its end the music is still at
    // 0.2, 0.1 s after it the music is between 0.2 and 1, and 0.3 s after it the music is full
    // again.
    run(voice.seconds() - 0.05f);
    EXPECT_FLOAT_EQ(music(), 0.2f);
    run(0.15f);
    EXPECT_GT(music(), 0.2f);
    EXPECT_LT(music(), 1);
    run(0.2f);
    EXPECT_FLOAT_EQ(music(), 1);

    // Leaving the home screen mid-voice does not leave the music low.
    sounds().fadeBgSound();
    run(0.1f);
    sounds().FadeOutBgSound(voice);
    // The scene changes while the music is low and the voice is still running, so the recovery
    // must not depend on anything that goes with the home screen.
    goTo("Step");
    run(voice.seconds() + 0.5f);
    EXPECT_FLOAT_EQ(music(), 1);
}

TEST_F(CakeSound, LeavingAStepEndsItsLoopsOnThePlayerAndTheNextLoopPlays) {
    enterMode();
    goTo("Step");
    sounds().PlayCoatingRubSound();
    // This second loop has a source of its own, so leaving the step has to stop two sources while
    // the music plays on.
    sounds().PlaySoundWithClipAndLoop2("common/bubbles", true);
    goTo(kCakeHomeScene);
    EXPECT_FALSE(sounds().PlayWithClipAudioSource->isPlaying());
    EXPECT_FALSE(sounds().PlayWithClipAudioSource4->isPlaying());
    EXPECT_TRUE(sounds().BgAudioSource->isPlaying());
    goTo("Step");
    // A loop that is still playing blocks the next one on its source, so a rub left over from the
    // earlier step would keep this clip from starting.
    sounds().PlaySoundWithClipAndLoop("common/sizzle", true, 1);
    EXPECT_EQ(sounds().PlayWithClipAudioSource->clip, Sound("common/sizzle"));
}

TEST_F(CakeSound, OneManagerForTheVisit) {
    enterMode();
    Ref<SoundManager> first = SoundManager::Instance;
    // A further call hands back the manager already there instead of making a second one.
    EXPECT_EQ(&ensureSoundManager(), first.get());
    goTo("Step");
    EXPECT_EQ(SoundManager::Instance, first);
}

/// Home with the settings panel on it.
class CakeSettings : public CakeSound {
protected:
    CakeSettings() {
        // Only the home scene's content is set here; the sound level and the manager still come
        // from the base fixture.
        home = [](Stage& stage) { settingsPanel(stage.canvas("Canvas")); };
    }
    // Hides the fixture's own tap within these tests: it clicks the named button's component
    // directly, so no screen position is involved.
    void tap(std::string_view name) { object(name).get<Button>()->click(); }
    bool muted(Ref<AudioSource> SoundManager::*source) { return (sounds().*source)->muted(); }
};

TEST_F(CakeSettings, StoredTogglesReachThePlayerAndTheControllerWhenHomeOpens) {
    saved.setInt("sound", 1);
    saved.setInt("vibration", 2);
    enterMode();
    // The frame gives the panel time to apply the stored values before they are checked.
    tick();
    for (const Ref<AudioSource>& source : sounds().effectSources()) EXPECT_TRUE(source->muted());
    EXPECT_FALSE(muted(&SoundManager::BgAudioSource));
    EXPECT_EQ(controller().vibrationValue, 2);
    EXPECT_FALSE(object("SettingsPanel").isActive());
    controller().PlayHaptic();
    // With a stored vibration value of 2, no medium pulse may have been recorded even some frames
    // after the request.
    tick(5);
    EXPECT_EQ(game->standIns().haptics.pulses(Haptics::Impact::Medium), 0);
}

TEST_F(CakeSettings, EachToggleTurnsItsKeyItsPictureAndItsSourcesOver) {
    enterMode();
    tick();
    tap("SettingsButton");
    EXPECT_TRUE(object("SettingsPanel").isActive());
    tap("music");
    // A stored 1 means off, so the first tap writes 1, mutes the music and changes the picture,
    // and the second tap undoes the muting.
    EXPECT_EQ(prefs().getInt("music"), 1);
    EXPECT_TRUE(muted(&SoundManager::BgAudioSource));
    EXPECT_EQ(object("music").get<Image>()->sprite, Art("cake/settings/music_off"));
    tap("music");
    EXPECT_FALSE(muted(&SoundManager::BgAudioSource));
    tap("sound");
    EXPECT_TRUE(muted(&SoundManager::ClickAudioSource));
    tap("vibration");
    EXPECT_EQ(controller().vibrationValue, 1);
    tap("close");
    EXPECT_FALSE(object("SettingsPanel").isActive());
    // The list is exact and in order: music is tapped twice and reports off and then on, while
    // sound and vibration are tapped once and report only off.
    EXPECT_THAT(customEvents(), testing::ElementsAre("settingPanalOn", "musicOf", "musicOn", "SoundOf", "vibrationOf",
                                                     "settingPanalclose"));
    // No link was set, so neither link's control is there.
    EXPECT_FALSE(object("SettingsPanel").findChild("privacy"));
    EXPECT_FALSE(object("SettingsPanel").findChild("rate"));
}

}  // namespace
}  // namespace pipkin
