#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "core/kit/scene_switch.h"
#include "core/props/hint.h"
#include "core/props/hint_loop.h"
#include "core/props/prompt.h"
#include "modes/burger/kit/chain.h"
#include "modes/burger/selection/selection.h"
#include "playtest/player.h"
#include "support/game_test.h"

// A child who cannot read goes by the voice and the hand together, so the two must ask for the same gesture.

namespace pipkin {
namespace {

/// "burger/say_chop_onion" to the words it says, from the tables the voices are made from.
std::map<std::string, std::string> spokenLines() {
    const std::regex line(R"(^(say_\w+):\s*(?:say|child)\s+\"(.*)\"\s*$)");
    std::map<std::string, std::string> lines;
    for (const std::string folder : {"burger", "common"}) {
        for (const auto& file : std::filesystem::directory_iterator(std::string(PIPKIN_SOUND_TABLES) + "/" + folder)) {
            if (file.path().extension() != ".sounds") continue;
            std::ifstream in(file.path());
            std::smatch match;
            for (std::string text; std::getline(in, text);) {
                if (std::regex_match(text, match, line)) lines[folder + "/" + match[1].str()] = match[2];
            }
        }
    }
    return lines;
}

/// The gesture that the words ask for, if they name one.
std::optional<Gesture> askedFor(std::string words) {
    std::ranges::transform(words, words.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const std::pair<std::regex, Gesture> verbs[] = {
        {std::regex(R"(\b(tap|pick|choose)\b)"), Gesture::Tap},
        {std::regex(R"(\bhold\b)"), Gesture::Hold},
        {std::regex(R"(\b(rub|shake|stir)\b)"), Gesture::Rub},
        {std::regex(R"(\b(put|pour|tip|take the|drag|crack|scoop)\b)"), Gesture::Drag},
    };
    for (const auto& [verb, gesture] : verbs) {
        if (std::regex_search(words, verb)) return gesture;
    }
    return std::nullopt;
}

/// The line a shown hand speaks: its own prompt's, or that of the hint loop it belongs to.
Sound lineOf(const Hint& hint) {
    const Object& tip = hint.object();
    for (int i = 0; i < tip.childCount(); ++i) {
        if (const Ref<Prompt> prompt = tip.child(i).get<Prompt>()) return prompt->voice->clip;
    }
    const Ref<HintLoop> loop = tip.parent() ? tip.parent()->get<HintLoop>() : Ref<HintLoop>();
    return loop && loop->voice ? loop->voice->clip : Sound();
}

class BurgerPrompts : public GameTest {
protected:
    /// Plays the scene by its hands, noting what each shown hand asks for and says.
    void playThrough(std::string_view scene, std::string_view until) {
        launch(scene);
        // A drag hand is gone by the time its drag is made, so the hands are looked at on every tick.
        playtest::Player player(engine(), [this] {
            tick();
            for (const Ref<Hint>& hint : findAll<Hint>()) {
                if (const Sound line = lineOf(*hint)) heard.insert({line.name(), hint->gesture});
            }
        });
        player.playUntil([&] { return activeScene().name == until; });
    }

    std::set<std::pair<std::string, Gesture>> heard;
};

TEST_F(BurgerPrompts, EveryLineAsksForTheGestureItsHandShows) {
    playThrough(kBurgerSelectionScene, burgerChain::kChopping.scene);
    const auto& order = burgerChain::kOrder;
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) playThrough(order[i].scene, order[i + 1].scene);
    playThrough(order[std::size(order) - 1].scene, kHubScene);

    const auto lines = spokenLines();
    for (const auto& [name, gesture] : heard) {
        ASSERT_TRUE(lines.contains(name)) << name << " is in no table";
        const std::optional<Gesture> asked = askedFor(lines.at(name));
        if (asked) {
            EXPECT_EQ(*asked, gesture) << name << ": \"" << lines.at(name) << "\"";
        }
    }
    // Seen with a hand of each kind, so that nothing passes for want of looking.
    EXPECT_TRUE(heard.contains({"burger/say_chop_onion", Gesture::Tap}));
    EXPECT_TRUE(heard.contains({"burger/say_hold_glass", Gesture::Hold}));
    EXPECT_TRUE(heard.contains({"burger/say_mix_mince", Gesture::Drag}));
}

}  // namespace
}  // namespace pipkin
