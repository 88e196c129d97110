#include "playtest/play_test.h"

#include "core/hub/scene_order.h"
#include "core/kit/scene_switch.h"
#include "platform/platform.h"
#include "playtest/masher.h"

namespace pipkin::playtest {
namespace {

/// Follows the scenes that a mode plays, from its card to the hub, against the mode's roads of scenes: a visit may
/// take any road whose scenes it has matched so far.
class OrderCheck {
public:
    explicit OrderCheck(std::string_view mode) : mode_(mode), order_(sceneOrderOf(mode)) {
        if (order_) roads_ = order_->roads();
    }

    /// Empty when the scene is the one that a road still open expects next, or a loading scene between two;
    /// otherwise names what was expected.
    std::string follow(std::string_view scene) {
        if (scene == kLoadingScene) return {};
        if (!order_) return fmt::format("the mode '{}' has no order of scenes", mode_);
        if (!order_->between.empty() && scene == order_->between) return {};
        if (const std::string side = followSide(scene); side != kNotSide) return side;
        const std::size_t at = passed_++;
        const auto expected = [at](std::span<const OrderedScene> road) {
            return at < road.size() ? road[at].scene : kHubScene;
        };
        std::vector<std::span<const OrderedScene>> open;
        std::ranges::copy_if(roads_, std::back_inserter(open), [&](auto road) { return expected(road) == scene; });
        if (!open.empty()) {
            roads_ = std::move(open);
            last_ = scene;
            return {};
        }
        const auto name = [](std::string_view it) {
            return it == kHubScene ? std::string("the hub") : fmt::format("'{}'", it);
        };
        const std::span<const OrderedScene> road = roads_.front();
        const std::string before = at == 0 ? "the hub" : name(road[at - 1].scene);
        return fmt::format("'{}' follows {}, where the order of the mode '{}' expects {}", scene, before, mode_,
                           name(expected(road)));
    }

    /// The rows of the order that the scenes so far have matched.
    std::size_t matched() const { return passed_; }

private:
    static constexpr std::string_view kNotSide = "not a side visit";

    /// A side scene must be opened from a scene of the order, and lead back to that one.
    std::string followSide(std::string_view scene) {
        if (std::ranges::count(order_->sideScenes, scene) > 0) {
            if (last_.empty()) return fmt::format("the side scene '{}' opens before the mode's first scene", scene);
            if (!visiting_.empty()) return fmt::format("'{}' follows the side scene '{}'", scene, visiting_);
            visiting_ = std::string(scene);
            return {};
        }
        if (visiting_.empty()) return std::string(kNotSide);
        const std::string visited = std::exchange(visiting_, {});
        if (scene == last_) return {};
        return fmt::format("'{}' follows the side scene '{}', which leads back to '{}'", scene, visited, last_);
    }

    std::string_view mode_;
    const SceneOrder* order_;
    /// The roads that the scenes so far have matched.
    std::vector<std::span<const OrderedScene>> roads_;
    std::size_t passed_ = 0;
    /// The last scene of the order that was matched, and the side scene being visited from it.
    std::string last_;
    std::string visiting_;
};

/// A mode that no card of its own starts: a card's second button opens its menu, and its order follows that.
struct ButtonMode {
    HubMode mode;
    std::string_view button;
};

/// The numbered donut game, behind the donut card's second button.
const ButtonMode kNumbered{{.name = "numbered", .firstScene = "0 MainMenu"}, "NumberedDonut"};

const ButtonMode* buttonMode(std::string_view name) {
    return name == kNumbered.mode.name ? &kNumbered : nullptr;
}

}  // namespace

const HubMode& modeNamed(std::string_view name) {
    if (const ButtonMode* way = buttonMode(name)) return way->mode;
    const HubMode* mode = findMode(name);
    if (!mode) throw std::invalid_argument(fmt::format("there is no mode '{}'", name));
    return *mode;
}

std::vector<std::string> knownModes() {
    std::vector<std::string> names;
    for (const HubMode& mode : kHubModes) names.emplace_back(mode.name);
    names.emplace_back(kNumbered.mode.name);
    return names;
}

std::vector<std::string> builtModes() {
    std::vector<std::string> names;
    const std::vector<std::string> scenes = playableScenes();
    const auto isBuilt = [&](std::string_view scene) { return std::ranges::count(scenes, scene) > 0; };
    for (const HubMode& mode : kHubModes) {
        if (isBuilt(mode.firstScene)) names.emplace_back(mode.name);
    }
    if (isBuilt(kNumbered.mode.firstScene)) names.emplace_back(kNumbered.mode.name);
    return names;
}

std::vector<std::string> playableScenes() {
    std::vector<std::string> names;
    for (const SceneInfo& scene : allScenes()) {
        if (scene.name != "AdTestScene") names.push_back(scene.name);
    }
    return names;
}

std::string Report::line() const {
    std::string text =
        fmt::format("{:<4} {:<30} {:6.1f} s {:3} gestures {:2} unhinted {:2} errors", passed() ? "ok" : "FAIL", scene,
                    tally.seconds, tally.gestures, tally.unhinted, errors.size());
    if (!failure.empty()) text += "\n       " + failure;
    if (tally.unhinted > 0)
        text += fmt::format("\n       no hand showed what to do, so '{}' was tapped without one", tally.firstUnhinted);
    if (!errors.empty()) text += "\n       " + errors.front();
    return text;
}

PlayTest::PlayTest(GameOptions options, Observer* observer)
    : options_(std::move(options)), observer_(observer ? *observer : idle_) {
    if (!options_.prefs) options_.prefs = &prefs_;
    log::setSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) errors_.emplace_back(line);
        if (level == log::Level::Warning) fmt::print(stderr, "warning: {}\n", line);
    });
}

PlayTest::~PlayTest() {
    // Without a call to `shutDown` no report is left to take an error, so it goes to the console.
    for (const std::string& error : shutDown().errors) fmt::print(stderr, "error: {}\n", error);
    log::setSink({});
}

Report PlayTest::shutDown() {
    game_.reset();
    return {.scene = "shutdown", .errors = std::exchange(errors_, {})};
}

void PlayTest::launch(std::string_view scene) {
    game_.reset();
    options_.firstScene = scene;
    game_ = std::make_unique<Game>(options_);
    observer_.tick(game_->engine());
}

Report PlayTest::playScene(std::string_view name, float mashSeconds) {
    launch(name);
    mash(name, mashSeconds);
    Report report = playOut();
    report.mashed = mashSeconds > 0;
    return report;
}

void PlayTest::mash(std::string_view scene, float seconds) {
    // A scene that moves on by itself in its first frame, again and again, leaves fingers nothing to do.
    constexpr int kMostLeavesAtOnce = 3;
    Masher masher(options_.seed);
    int loads = game_->engine().sceneLoads();
    int ticksHere = 0, leavesAtOnce = 0;
    // A last second with no fingers down lets whatever the mashing set off take effect.
    for (float left = seconds > 0 ? seconds + 1 : 0; left > 0; left -= kTickSeconds) {
        Engine& engine = game_->engine();
        left > 1 ? masher.act(engine) : masher.stop(engine);
        engine.tick();
        ++ticksHere;
        if (engine.sceneLoads() == loads && !engine.quitRequested()) continue;
        leavesAtOnce = ticksHere == 1 ? leavesAtOnce + 1 : 0;
        masher = Masher(options_.seed ^ std::uint64_t(left * 1e6f) << 16);
        launch(scene);
        loads = game_->engine().sceneLoads();
        ticksHere = 0;
        if (leavesAtOnce == kMostLeavesAtOnce) return;
    }
}

std::vector<Report> PlayTest::playMode(const HubMode& mode) {
    constexpr std::size_t kMostScenes = 100;
    std::vector<Report> reports;
    // From the tap on the mode's card.
    std::optional<OrderCheck> order;
    const auto playNext = [&](std::string_view card) {
        const std::string scene = activeScene().name;
        std::string outOfOrder = order ? order->follow(scene) : "";
        reports.push_back(outOfOrder.empty() ? playOut(card) : Report{scene, {}, {}, std::move(outOfOrder)});
        if (reports.size() >= kMostScenes) reports.back().failure = "the scenes never lead back to the hub";
        return reports.back().failure.empty();
    };
    const auto reachHub = [&] {
        while (activeScene().name != kHubScene) {
            if (!playNext({})) return false;
        }
        return true;
    };

    if (!game_) launch({});
    const ButtonMode* way = buttonMode(mode.name);
    if (!reachHub() || !playNext(way ? way->button : mode.firstScene)) return reports;
    // Its menu stands before its order.
    if (way) {
        if (activeScene().name != mode.firstScene) {
            reports.push_back({activeScene().name,
                               {},
                               {},
                               fmt::format("the button '{}' did not open '{}'", way->button, mode.firstScene)});
            return reports;
        }
        if (!playNext({})) return reports;
    }
    order.emplace(mode.name);
    if (!reachHub()) return reports;
    rowsPlayed_ = order->matched();
    // A mode that ends early leaves its order unfinished; the hub is what differs.
    if (std::string early = order->follow(kHubScene); !early.empty()) {
        reports.push_back({std::string(kHubScene), {}, {}, std::move(early)});
    }
    return reports;
}

Report PlayTest::playOut(std::string_view card) {
    Engine& engine = game_->engine();
    Report report{activeScene().name};
    const int loads = engine.sceneLoads();

    Player player(
        engine, [&] { observer_.tick(engine); }, options_.seed);
    player.onMoment = [&](std::string_view caption) { observer_.moment(engine, caption); };
    player.onWaiting = [&] { observer_.waiting(engine); };
    try {
        if (!card.empty()) player.tapControl(card);
        player.playUntil([&] { return engine.sceneLoads() != loads; });
    } catch (const Failure& failure) {
        report.failure = failure.what();
    }
    report.tally = player.tally();
    report.errors = std::exchange(errors_, {});
    observer_.sceneEnded(engine, report);
    return report;
}

}  // namespace pipkin::playtest
