#include "platform/particles.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// Writes down what the particles of its object hit, and may answer a hit.
struct Catcher : Behaviour {
    Names hits;
    std::function<void(Object&)> answer;

    void onParticleHit(Object& hit) override {
        hits.push_back(hit.name);
        if (answer) answer(hit);
    }
};

/// A tool at the left with its own box, and a stream thrown from it to the right at the bowl, which the particles
/// reach, each at its own speed, within a second.
struct ParticleHits : EngineTest {
    static constexpr int kBurst = 5;

    Catcher& pour(bool hitsColliders) {
        Catcher* catcher = nullptr;
        build([&](Stage& stage) {
            stage.root("bowl").at(0, 0).tag("Ingredient").box2D({100, 100});
            Node tool = stage.root("tool").at(-3, 0).box2D({200, 200});
            catcher = &tool.particles("stream", {.art = {"common/particles/dot"},
                                                 .burst = kBurst,
                                                 .life = {5, 5},
                                                 .speed = {250, 350},
                                                 .direction = {0, 0},
                                                 .hitsColliders = hitsColliders})
                           .add<Catcher>();
        });
        return *catcher;
    }

    ParticleSystem& stream() { return *object("stream").get<ParticleSystem>(); }
};

TEST_F(ParticleHits, EndInTheBoxTheyComeIntoAndTellTheEmitterOncePerParticle) {
    Catcher& catcher = pour(true);
    stream().play();
    run(0.5f);
    // Still over the tool's own box, which they pass through.
    EXPECT_THAT(catcher.hits, IsEmpty());
    EXPECT_TRUE(stream().isPlaying());
    run(1);
    EXPECT_THAT(catcher.hits, ElementsAre("bowl", "bowl", "bowl", "bowl", "bowl"));
    // They ended there, long before the end of their lives.
    EXPECT_FALSE(stream().isPlaying());
}

TEST_F(ParticleHits, FlyThroughBoxesUnlessTheStyleSaysTheyHit) {
    Catcher& catcher = pour(false);
    stream().play();
    run(2);
    EXPECT_THAT(catcher.hits, IsEmpty());
    EXPECT_TRUE(stream().isPlaying());
}

TEST_F(ParticleHits, GoNoFurtherThanWhatAnEarlierHitSwitchedOff) {
    struct Case {
        const char* what;
        std::function<void(Object& emitter, Object& hit)> answer;
        std::size_t told;
        bool flyOn;
    };
    const std::vector<Case> cases = {
        // Those that come later pass through a box that was switched off.
        {"box", [](Object&, Object& hit) { hit.get<Collider>()->setEnabled(false); }, 1, true},
        {"bowl", [](Object&, Object& hit) { hit.setActive(false); }, 1, true},
        // A hidden emitter loses its particles and hears no more.
        {"emitter", [](Object& emitter, Object&) { emitter.setActive(false); }, 1, false},
        // Hearing a hit and doing nothing leaves every particle its own call.
        {"nothing", [](Object&, Object&) {}, kBurst, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        relaunch();
        Catcher& catcher = pour(true);
        catcher.answer = [&](Object& hit) { each.answer(catcher.object(), hit); };
        stream().play();
        run(1.5f);
        EXPECT_EQ(catcher.hits.size(), each.told);
        EXPECT_EQ(stream().isPlaying(), each.flyOn);
    }
}

TEST_F(ParticleHits, HitTheTopmostOfBoxesTheyComeIntoTogether) {
    Catcher& catcher = pour(true);
    // Their left edges meet the stream with the bowl's: the nearest is hit, not the first or last in the tree.
    build([](Stage& stage) {
        stage.root("lid").at(0, 0).order(5).box2D({100, 40});
        stage.root("plate").at(0, 0).order(-5).box2D({100, 200});
    });
    stream().play();
    run(1.5f);
    EXPECT_THAT(catcher.hits, ElementsAre("lid", "lid", "lid", "lid", "lid"));
}

}  // namespace
}  // namespace pipkin
