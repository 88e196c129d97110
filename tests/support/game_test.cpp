/*
 * Launches the whole game for a test and turns what its analytics were sent into short strings to
 * compare. `launch` must come first, since the other drivers reach into the running game. A video
 * then goes through `waitForVideo`, a tap made by the test, and `earnVideo` or `abandonVideo`. The
 * event readers filter `sent`, which the hook set in `launch` fills.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include "host/services/centred.h"
#include "host/services/stand_ins.h"
#include "monetization/ads_manager.h"

namespace pipkin {
namespace {

std::vector<std::string> quotedTexts(std::string_view json) {
    std::vector<std::string> texts;
    // Quotes are taken in pairs, keys and values alike: {"a":"b"} gives a and b. An unclosed quote
    // yields the rest of the text and ends the loop.
    for (auto open = json.find('"'); open != json.npos;) {
        const auto close = json.find('"', open + 1);
        texts.emplace_back(json.substr(open + 1, close - open - 1));
        open = close == json.npos ? close : json.find('"', close + 1);
    }
    return texts;
}

}  // namespace

void GameTest::launch(std::string_view scene) {
    // The old game must be gone before its successor starts on the same `saved` preferences, which
    // `options` only points to.
    game.reset();
    options.prefs = &saved;
    options.firstScene = scene;
    game = std::make_unique<Game>(options);
    sent.clear();
    // The event log belongs to the new game, so the hook has to be set again after each launch.
    game->standIns().eventLog.onEvent = [this](const SentEvent& event) { sent.push_back(event); };
    tick();
}

bool GameTest::adIsShowing() {
    return game->standIns().screen.card() != nullptr;
}

void GameTest::waitForVideo() {
    ASSERT_TRUE(runUntil([] { return AdsManager::Instance->HasRewarded(); })) << "no video loaded";
}

void GameTest::earnVideo() {
    ASSERT_TRUE(adIsShowing()) << "no video is showing; was waitForVideo() called first?";
    ASSERT_TRUE(runUntil([this] { return !adIsShowing(); }));
    run(0.25f);
}

void GameTest::abandonVideo() {
    ASSERT_TRUE(adIsShowing()) << "no video is showing; was waitForVideo() called first?";
    run(1);
    // The button's place is already in view coordinates, so this bypasses `press`, which converts
    // from world points. Down and up are posted with no tick between them.
    engine().post({InputEvent::Kind::PointerDown, 0, centredInView(AdScreen::kCloseButton)});
    engine().post({InputEvent::Kind::PointerUp, 0, centredInView(AdScreen::kCloseButton)});
    run(0.25f);
}

std::vector<std::string> GameTest::paramsOf(std::string_view name) const {
    std::vector<std::string> params;
    for (const SentEvent& event : sent) {
        if (event.name == name) params.push_back(event.params);
    }
    return params;
}

std::vector<std::string> GameTest::customEvents() const {
    std::vector<std::string> events = paramsOf("GameDataProduction");
    for (std::string& event : events) event = fmt::to_string(fmt::join(quotedTexts(event), "/"));
    return events;
}

std::vector<std::string> GameTest::gameEvents() const {
    std::vector<std::string> events;
    for (const SentEvent& event : sent) {
        if (event.service != "gameAnalytics") continue;
        const std::vector<std::string> texts = quotedTexts(event.params);
        // The second quoted text decides the kind, so these parameters must hold at least two. For
        // a progression event the last quoted text becomes the prefix, as in "Start/Name".
        if (texts[1] == "design") events.push_back(event.name);
        if (texts[1] == "progression") events.push_back(texts.back() + "/" + event.name);
    }
    return events;
}

}  // namespace pipkin
