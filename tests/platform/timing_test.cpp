/*
 * Steps an engine by hand and checks when and in what order delayed calls, coroutines, sounds and
 * typed text take effect. Many tests let Host add letters to one trace string, so a single
 * comparison shows both what ran and its order. A started routine runs at once up to its first
 * wait, and after that it moves on as tick and run advance the clock.
 */
#include "platform/typewriter.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Host : Behaviour {
    std::string trace;
    int physicsSteps = 0;

    void a() { trace += 'a'; }
    void b() { trace += 'b'; }
    void onPhysicsStep() override { ++physicsSteps; }

    Routine say(char letter, Wait wait) {
        co_await wait;
        trace += letter;
    }
    // Adds ( at once, x after 0.5 s, then y and ) after 1 s, since each inner routine must end
    // before the outer goes on.
    Routine nested() {
        trace += '(';
        co_await say('x', seconds(0.5f));
        co_await say('y', seconds(0.5f));
        trace += ')';
    }
    Routine hideSelf() {
        object().setActive(false);
        trace += 'h';
        // The object is off by now, so this wait is dropped and ! is not added, even if the object
        // is switched on again within the frame.
        co_await nextFrame();
        trace += '!';
    }
    Routine fail() {
        co_await nextFrame();
        throw std::runtime_error("burnt");
    }
    Routine awaitFailure() {
        co_await fail();
        trace += '!';
    }
};

struct Timing : EngineTest {
    Timing() {
        build([&](Stage& stage) { host = stage.root("host").add<Host>(); });
        tick();
    }
    Ref<Host> host;
};

TEST_F(Timing, ThingsDueTogetherRunOnTimeInTheOrderRequested) {
    host->invoke(&Host::b, 0.1f);
    host->start(host->say('r', seconds(0.1f)));
    host->after(0.1f, call(host, &Host::a));
    host->after(0, [&] {
        host->trace += '0';
        host->after(0, [&] { host->trace += '1'; });
    });
    // The call nested in the zero delay waits for the next tick, so a zero delay that renews
    // itself cannot trap a tick.
    tick();
    EXPECT_EQ(host->trace, "0");
    tick(4);
    EXPECT_EQ(host->trace, "01");
    // The sixth tick completes 0.1 s, and the letters follow the order of the requests whichever
    // way each was made.
    tick();
    EXPECT_EQ(host->trace, "01bra");
}

TEST_F(Timing, CallsByNameRepeatUntilTheirOwnNameIsCancelled) {
    // a is due at 0.5, 1.5 and 2.5 s, b at 1, 2 and 3 s; cancelling a after 2 s leaves abab and
    // one more b.
    host->invokeRepeating(&Host::a, 0.5f, 1);
    host->invokeRepeating(&Host::b, 1, 1);
    run(2);
    host->cancelInvoke(&Host::a);
    EXPECT_FALSE(host->isInvoking(&Host::a));
    run(1);
    EXPECT_EQ(host->trace, "ababb");
}

TEST_F(Timing, RoutinesOutliveDisablingButNotDeactivation) {
    host->start(host->nested());
    host->setEnabled(false);
    run(1);
    EXPECT_EQ(std::exchange(host->trace, {}), "(xy)");

    host->start(host->nested());
    host->after(0.2f, call(host, &Host::a));
    host->invoke(&Host::b, 0.2f);
    host->start(host->hideSelf());
    // Too late for the nested routine and the after call, which the switching off ended. The
    // invoke survives it, so b still comes.
    host->object().setActive(true);
    run(2);
    EXPECT_EQ(host->trace, "(hb");
}

TEST_F(Timing, AnErrorInAnAwaitedRoutineEndsItsCallerAndIsLoggedOnce) {
    const TaskHandle task = host->start(host->awaitFailure());
    tick(3);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("burnt")));
    EXPECT_FALSE(task.running());
    EXPECT_EQ(host->trace, "");
}

TEST_F(Timing, TimeScaleZeroHoldsTheScaledClockOnly) {
    host->start(host->say('s', seconds(0.5f)));
    host->start(host->say('r', realSeconds(1)));
    host->physicsSteps = 0;
    gameClock().timeScale = 0;
    run(2);
    EXPECT_EQ(host->trace, "r");
    gameClock().timeScale = 1;
    run(1);
    EXPECT_EQ(host->trace, "rs");
    // The 2 s at scale zero add no steps; the 50 come from the last second, 0.02 s each.
    EXPECT_EQ(host->physicsSteps, 50);
}

TEST_F(Timing, AStepCatchesUpByAtMostFiveTicksAndKeepsTheRemainder) {
    // Whole ticks beyond five are dropped, or the next call would run some. Fractions are kept:
    // 0.01 s is less than a tick, but two of them are enough for one.
    EXPECT_EQ(engine().step(10), 5);
    EXPECT_EQ(engine().step(0.01), 0);
    EXPECT_EQ(engine().step(0.01), 1);
}

TEST_F(Timing, SoundsEndOnTimeWithNoMixerAndOneLineIsSpokenAtATime) {
    Ref<AudioSource> first, second, effect;
    build([&](Stage& stage) {
        const Node root = stage.root("sounds");
        first = root.sound("common/say_cheer_1");
        second = root.sound("common/say_cheer_2");
        effect = root.loopingSound("common/sizzle");
    });
    for (const auto& source : {effect, first, second}) source->play();
    EXPECT_FALSE(first->isPlaying());
    run(second->clip.seconds() - 0.05f);
    EXPECT_TRUE(second->isPlaying());
    run(0.1f);
    EXPECT_FALSE(second->isPlaying());

    run(10);
    EXPECT_TRUE(effect->isPlaying());
    object("sounds").setActive(false);
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(Timing, ALoopThatIsPlayedBeforeItHasWokenStopsWithItsObject) {
    Ref<AudioSource> hum;
    build([&](Stage& stage) {
        hum = stage.root("motor").loopingSound("common/motor");
        hum->play();
        EXPECT_TRUE(hum->isPlaying());
        hum->object().setActive(false);
    });
    EXPECT_FALSE(hum->isPlaying());
}

TEST_F(Timing, AMutedSourcePlaysOnSilentlyAndIsHeardAgainAtItsVolume) {
    Ref<AudioSource> hum;
    build([&](Stage& stage) { hum = stage.root("motor").loopingSound("common/motor"); });
    const auto volumeSent = [&] {
        // Stays -1 if neither command was sent, so a mute that sends nothing fails the comparison
        // with 0.
        float volume = -1;
        for (const SoundCommand& command : engine().soundCommands()) {
            if (command.kind == SoundCommand::Kind::Play || command.kind == SoundCommand::Kind::SetVolume)
                volume = command.volume;
        }
        return volume;
    };
    hum->setVolume(0.6f);
    hum->setMuted(true);
    hum->play();
    tick();
    EXPECT_TRUE(hum->isPlaying());
    EXPECT_FLOAT_EQ(volumeSent(), 0);
    hum->setMuted(false);
    tick();
    EXPECT_FLOAT_EQ(volumeSent(), 0.6f);
    hum->setMuted(true);
    tick();
    EXPECT_FLOAT_EQ(volumeSent(), 0);
    EXPECT_TRUE(hum->isPlaying());
}

TEST(Typewriter, CountsAndCutsByCodePoint) {
    // "I’m" with a curly apostrophe of three bytes, then a line break.
    const std::string line = "I\u2019m\nhere";
    EXPECT_EQ(codePointCount(line), 8u);
    EXPECT_EQ(firstCodePoints(line, 1), "I");
    EXPECT_EQ(firstCodePoints(line, 2), "I\u2019");
    EXPECT_EQ(firstCodePoints(line, 4), "I\u2019m\n");
    EXPECT_EQ(firstCodePoints(line, 99), line);
    EXPECT_EQ(firstCodePoints("", 3), "");
}

TEST_F(Timing, TypedTextGrowsACodePointAtATime) {
    Ref<Text> bubble;
    build([&](Stage& stage) { bubble = stage.canvas("canvas").text("bubble", "", 40).get<Text>(); });
    host->start(typeOut(bubble, "I\u2019m\nok", 0.1f));
    std::vector<std::string> seen{bubble->text};
    // The first code point shows before any wait and the other five 0.1 s apart, so seven rounds
    // outlast the typing.
    for (int i = 0; i < 7; ++i) {
        run(0.1f);
        if (seen.back() != bubble->text) seen.push_back(bubble->text);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"I", "I\u2019", "I\u2019m", "I\u2019m\n", "I\u2019m\no", "I\u2019m\nok"}));
}

TEST_F(Timing, TypedTextIsLaidOutWholeWhileItGrows) {
    Ref<Text> bubble;
    build([&](Stage& stage) { bubble = stage.canvas("canvas").text("bubble", "", 40).get<Text>(); });
    host->start(typeOut(bubble, "Hi\nyou", 0.1f));
    run(0.15f);
    EXPECT_EQ(bubble->text, "Hi");
    using Drawn = std::pair<std::string, std::string>;
    const auto drawn = [&] {
        for (const DrawItem& item : engine().draw().items) {
            if (item.isText()) return Drawn{item.text.text, item.text.layout};
        }
        return Drawn{};
    };
    // layout holds the whole text while typing goes on and is empty once text itself is whole.
    EXPECT_EQ(drawn(), Drawn("Hi", "Hi\nyou"));
    run(1);
    EXPECT_EQ(drawn(), Drawn("Hi\nyou", ""));
    EXPECT_EQ(bubble->text, "Hi\nyou");
    EXPECT_TRUE(bubble->layout.empty());
}

TEST_F(Timing, AnEffectThatIsStartedTwiceAtOnceIsHeardOnce) {
    playSound("common/ding");
    playSound("common/ding");
    run(0.1f);
    // The first two calls fall in one frame and count once; this one, 0.1 s later, counts again.
    playSound("common/ding");
    tick();
    EXPECT_EQ(soundsPlayed.size(), 2u);
}

}  // namespace
}  // namespace pipkin
