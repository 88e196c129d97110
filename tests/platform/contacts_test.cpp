#include "support/engine_test.h"

namespace pipkin {
namespace {

/// Writes down what it hears: "+name" as a contact begins, "-name" as it ends, and counts the steps it stays.
struct Listener : Behaviour {
    std::string heard;
    int stays = 0;

    void onContact(Collider& other) override { heard += "+" + other.name() + " "; }
    void onContactStay(Collider& other) override {
        if (stays++ == 0) heard += "~" + other.name() + " ";
    }
    void onContactEnd(Collider& other) override { heard += "-" + other.name() + " "; }
};

/// Fills a little at each step that the oil stays on it, and once full takes the oil away.
struct Soaker : Listener {
    int fullAfter = 5;

    void onContactStay(Collider& other) override {
        Listener::onContactStay(other);
        if (stays == fullAfter) other.setEnabled(false);
    }
};

using Heard = std::pair<std::string, int>;

struct ContactStay : EngineTest {
    Listener& listener(std::string_view name) { return *object(name).get<Listener>(); }
    /// What it heard since the last call, and how many steps it stayed.
    Heard take(std::string_view name) {
        Listener& who = listener(name);
        return {std::exchange(who.heard, {}), std::exchange(who.stays, 0)};
    }
};

TEST_F(ContactStay, BothSidesHearEveryPhysicsStepAfterTheBeginningUntilTheyPart) {
    build([](Stage& stage) {
        stage.root("pan").box2D({200, 200}).with<Listener>();
        stage.root("oil").box2D({200, 200}).with<Listener>();
        stage.root("spoon").box3D({200, 200}).with<Listener>();
    });
    tick();
    run(1);
    for (const std::string_view name : {"pan", "oil"}) {
        const auto [heard, stays] = take(name);
        EXPECT_EQ(heard, name == "pan" ? "+oil ~oil " : "+pan ~pan ") << "the beginning comes first";
        EXPECT_EQ(stays, 50) << name << ": one a physics step, not one a frame";
    }
    EXPECT_EQ(take("spoon"), Heard("", 0)) << "another kind never stays";

    // Parted between two frames: no step hears them once they are apart, and the end follows.
    object("oil").setPosition({5, 0});
    run(0.5f);
    EXPECT_EQ(take("pan"), Heard("-oil ", 0));
    EXPECT_EQ(take("oil"), Heard("-pan ", 0));

    // Switched off, it stays no more; switched on again, it stays only once its contact has begun anew.
    object("oil").setPosition({0, 0});
    tick();
    take("pan");
    take("oil");
    object("pan").get<Collider>()->setEnabled(false);
    run(0.5f);
    EXPECT_EQ(take("oil"), Heard("", 0));
    object("pan").get<Collider>()->setEnabled(true);
    run(0.5f);
    EXPECT_EQ(take("oil").first, "+pan ~pan ");
}

TEST_F(ContactStay, ASideThatSwitchesTheOtherOffInItsStayStopsItForBothWithoutAnEnd) {
    build([](Stage& stage) {
        stage.root("pasta").box2D({200, 200}).with<Soaker>();
        stage.root("oil").box2D({200, 200}).with<Listener>();
    });
    run(2);
    EXPECT_EQ(take("pasta"), Heard("+oil ~oil ", 5));
    // Earlier in the list, the pasta hears each step first; the oil does not hear the step that switched it off.
    EXPECT_EQ(take("oil"), Heard("+pasta ~pasta ", 4));
}

TEST_F(ContactStay, NoStepPassesAndSoNoStayWhileTimeStandsStill) {
    build([](Stage& stage) {
        stage.root("pan").box2D({200, 200}).with<Listener>();
        stage.root("oil").box2D({200, 200});
    });
    tick();
    gameClock().timeScale = 0;
    run(1);
    EXPECT_EQ(take("pan"), Heard("+oil ", 0));
}

TEST_F(ContactStay, TagsAreFoundWholeAmongActiveObjectsParentsFirstAndSearchedForWords) {
    build([](Stage& stage) {
        stage.root("hidden").tag("Masks").inactive().child("under hidden").tag("Masks");
        Node first = stage.root("first").tag("Masks");
        first.child("first's child").tag("Masks");
        stage.root("second").tag("Masks");
        stage.root("near miss").tag("Masks2");
        stage.root("untagged");
    });
    tick();
    ASSERT_TRUE(findWithTag("Masks"));
    EXPECT_EQ(findWithTag("Masks")->name, "first");
    std::vector<std::string> names;
    for (const Ref<Object>& found : findAllWithTag("Masks")) names.push_back(found->name);
    EXPECT_THAT(names, testing::ElementsAre("first", "first's child", "second"));
    EXPECT_FALSE(findWithTag("masks")) << "tags are compared case by case";
    EXPECT_FALSE(findWithTag("")) << "the empty tag is no tag";
    EXPECT_TRUE(findAllWithTag("").empty());

    object("first").setActive(false);
    EXPECT_EQ(findWithTag("Masks")->name, "second");

    const struct {
        std::string_view tag, word;
        bool holds;
    } cases[] = {
        {"Oil", "Oil", true},  {"OilPan", "Oil", true}, {"PanOil", "Oil", true}, {"Pan", "Oil", false},
        {"oil", "Oil", false}, {"", "Oil", false},      {"Oil", "", false},
    };
    Object& probe = object("untagged");
    for (const auto& c : cases) {
        probe.tag = c.tag;
        EXPECT_EQ(probe.tagContains(c.word), c.holds) << '"' << c.tag << "\" holds \"" << c.word << '"';
    }
}

}  // namespace
}  // namespace pipkin
