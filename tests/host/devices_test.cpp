/*
 * Runs the SDL mixer beneath a live engine, and turns SDL pointer events into points of the view.
 * In the mixing tests each frame goes from the engine's tick through its sound commands to the
 * mixer, and the volumes are then read back from SDL_mixer itself. The input tests need no engine:
 * they feed hand-made events to toInputEvent and compare the points with letterbox arithmetic.
 */
#include "host/input_events.h"
#include "host/mixer.h"
#include "support/engine_test.h"

namespace pipkin::host {
namespace {

/// The real mixer under a running engine, on a device that plays nothing. Only loops are used, as they never end.
struct Mixing : EngineTest {
    static Mixer openMixer() {
        // Must come before the mixer opens its device. The override priority also wins over a
        // driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        return {};
    }

    Mixing() {
        build([this](Stage& stage) {
            const Node band = stage.root("band");
            tune = band.loopingSound("common/music_kitchen");
            effect = band.loopingSound("common/sparkle", 0.5f);
        });
        mixer.prepare(engine().sceneSounds());
    }

    /// The volume of each channel that is heard after another frame.
    std::vector<int> heard() {
        // The frame runs first, so that apply receives the commands this frame has produced.
        tick();
        mixer.apply(engine().soundCommands());
        std::vector<int> volumes;
        // An argument of -1 asks for the number of channels without changing it, and likewise for
        // the volume below. SDL_mixer counts a paused channel as playing, hence the two
        // conditions.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel) && !Mix_Paused(channel)) volumes.push_back(Mix_Volume(channel, -1));
        }
        return volumes;
    }

    // Initialised before the constructor's body, which already calls prepare on it.
    Mixer mixer = openMixer();
    Ref<AudioSource> tune, effect;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Mixing, EachSourceKeepsItsOwnChannelEvenWhenTheSceneLetsGoOfItsSound) {
    tune->play();
    effect->play();
    // SDL_mixer's full volume is 128, so the effect at 0.5 gives 64.
    EXPECT_THAT(heard(), ElementsAre(128, 64));
    // The scene no longer lists any sound, yet the loops go on. The new volume of 0.25 still
    // reaches the tune's own channel as 32.
    mixer.prepare({});
    tune->setVolume(0.25f);
    EXPECT_THAT(heard(), ElementsAre(32, 64));
    tune->object().setActive(false);
    EXPECT_THAT(heard(), ElementsAre(64));
}

TEST_F(Mixing, NothingIsHeardUntilBothTheGameAndTheAppHaveResumed) {
    tune->play();
    setAudioPaused(true);
    EXPECT_THAT(heard(), IsEmpty());
    effect->play();
    playSound("common/tap");
    EXPECT_THAT(heard(), IsEmpty());

    engine().post({InputEvent::Kind::Pause});
    // Called for its frame, so that the app's pause is delivered before the game's own is lifted.
    heard();
    setAudioPaused(false);
    EXPECT_THAT(heard(), IsEmpty());
    engine().post({InputEvent::Kind::Resume});
    // The effect started during the pause is heard now, while the tap asked for then is not.
    EXPECT_THAT(heard(), ElementsAre(128, 64));
}

TEST(InputEvents, PointsGoThroughTheLetterboxWhoseBarsTakeNoPressButLoseNoRelease) {
    // The view is 960 x 540, with bars of 130 above and below.
    const auto viewPoint = [](const SDL_Event& event) -> std::optional<Vec2> {
        const auto input = toInputEvent(event, kLandscapeFrame, {{960, 800}, {960, 800}});
        return input ? std::optional(input->position) : std::nullopt;
    };
    const auto mouse = [](Uint32 type, int x, int y) {
        return SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    };
    // One window point is two view units: 100 x 2 = 200 across, and (230 - 130) x 2 = 200 down.
    EXPECT_EQ(viewPoint(mouse(SDL_MOUSEBUTTONDOWN, 100, 230)), Vec2(200, 200));
    EXPECT_EQ(viewPoint(mouse(SDL_MOUSEBUTTONDOWN, 100, 50)), std::nullopt);
    // A release in the bar is moved to the view's edge, 0 instead of (50 - 130) x 2 = -160, so
    // that a press begun inside still gets its end.
    EXPECT_EQ(viewPoint(mouse(SDL_MOUSEBUTTONUP, 100, 50)), Vec2(200, 0));
    // SDL gives a finger's place as a fraction of the window: 0.5 x 800 = 400, and (400 - 130) x 2
    // = 540.
    EXPECT_EQ(viewPoint({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.5f}}), Vec2(480, 540));
}

TEST(InputEvents, APressLandsOnThePixelsDrawnUnderIt) {
    // 1000 x 666 pixels show the view 562 high from row 52, so with four points to five pixels the rows of points
    // 41 and 491 hold the bar's last pixel and the view's last.
    constexpr WindowSize kFractional{{800, 533}, {1000, 666}};
    // In the fractional window, row 42 is 42 x 666 / 533 = 52.48 pixels, or 0.48 into the view,
    // and 0.48 x 1080 / 562 = 0.92. Row 491 gives 613.52 in the same way, 561.52 into the view,
    // and so 1079.07.
    const struct {
        const char* what;
        WindowSize window;
        Vec2 mouse;
        std::optional<Vec2> view;
    } cases[] = {
        {"a point to a pixel", {{960, 800}, {960, 800}}, {100, 230}, Vec2(200, 200)},
        {"two pixels to a point", {{960, 800}, {1920, 1600}}, {100, 230}, Vec2(200, 200)},
        {"the bar above", kFractional, {400, 41}, std::nullopt},
        {"the view's first row", kFractional, {400, 42}, Vec2(960, 0.92f)},
        {"the view's last row", kFractional, {400, 491}, Vec2(960, 1079.07f)},
        {"the bar below", kFractional, {400, 492}, std::nullopt},
    };
    for (const auto& [what, window, mouse, view] : cases) {
        SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}};
        press.button.x = int(mouse.x);
        press.button.y = int(mouse.y);
        const auto input = toInputEvent(press, kLandscapeFrame, window);
        // Stops here on a mismatch, so the point read below is known to exist.
        ASSERT_EQ(input.has_value(), view.has_value()) << what;
        if (view) {
            EXPECT_LT(distance(input->position, *view), 0.01f) << what;
        }
    }

    // Being a fraction, a finger's place does not change with the number of pixels to a point.
    const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.25f, .y = 0.5f}};
    EXPECT_EQ(toInputEvent(finger, kLandscapeFrame, {{960, 800}, {1920, 1600}})->position, Vec2(480, 540));
}

}  // namespace
}  // namespace pipkin::host
