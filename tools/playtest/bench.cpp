#include "playtest/bench.h"

#include "host/services/stand_ins.h"
#include "host/snapshotter.h"
#include "platform/platform.h"
#include "playtest/allocations.h"

namespace pipkin::playtest {
namespace {

/// Times every tick of one scene, and at each step stands idle for a while to count allocations.
class SceneMeter : public Observer {
public:
    explicit SceneMeter(Snapshotter& renderer) : renderer_(renderer), lateArtBefore_(renderer.stats().lateArt.size()) {
        // With nothing left over from another scene, the load is the slowest it can be.
        renderer_.prepare({});
    }

    void tick(Engine& engine) override {
        const int loads = engine.sceneLoads();
        const Stopwatch timer;
        engine.tick();
        engine.draw();
        if (engine.sceneLoads() == loads) {
            if (!engine.paused()) tickSeconds_.push_back(timer.seconds());
        } else if (loadSeconds_ == 0) {
            renderer_.prepare(engine.sceneArt());
            loadSeconds_ = timer.seconds();
            textureBytes_ = renderer_.stats().textureBytes;
            textures_ = renderer_.stats().liveTextures;
        }
    }

    void moment(Engine& engine, std::string_view) override {
        renderer_.render(engine);
        drawCalls_ = std::max(drawCalls_, renderer_.stats().drawCalls);
    }

    // Long enough for the hand and the voice to come round again, after what the last step set off has ended.
    void waiting(Engine& engine) override {
        // The ad layer loads and reports its first ads early in each run; that is work, not waiting.
        constexpr double kAdStartUpSeconds = 15;
        constexpr int kSettleTicks = 4 * 60, kCountedTicks = 5 * 60;
        const int loads = engine.sceneLoads();
        for (int i = 0; i < kSettleTicks + kCountedTicks && engine.sceneLoads() == loads; ++i) {
            const std::uint64_t before = allocationCount();
            reported_ = false;
            engine.tick();
            engine.draw();
            if (i < kSettleTicks || gameClock().realTime < kAdStartUpSeconds || engine.sceneLoads() != loads) continue;
            ++waitingFrames_;
            (reported_ ? reportingFrames_ : allocatingFrames_) += allocationCount() != before;
        }
    }

    /// The banner is renewed once a minute and its revenue reported. Such frames allocate, and are counted apart.
    void watch(StandIns& services) {
        services.eventLog.onEvent = [this](const SentEvent&) { reported_ = true; };
    }

    static void printHeading() {
        fmt::print("{:<30} {:>9} {:>7} {:>20} {:>10} {:>6} {:>8} {:>7} {:>8} {:>8}\n", "scene", "median ms", "99% ms",
                   "allocating / waiting", "ad reports", "draws", "load ms", "art MB", "textures", "late art");
    }

    void print(std::string_view scene) {
        std::ranges::sort(tickSeconds_);
        // A scene that moves on in its first tick has no tick of its own to time.
        const auto percentile = [&](std::size_t percent) {
            return tickSeconds_.empty() ? 0.0 : 1000 * tickSeconds_[tickSeconds_.size() * percent / 100];
        };
        fmt::print("{:<30} {:9.3f} {:7.3f} {:>20} {:10} {:6} {:8.1f} {:7.1f} {:8} {:8}\n", scene, percentile(50),
                   percentile(99), fmt::format("{} / {} frames", allocatingFrames_, waitingFrames_), reportingFrames_,
                   drawCalls_, 1000 * loadSeconds_, double(textureBytes_) / (1024 * 1024), textures_,
                   renderer_.stats().lateArt.size() - lateArtBefore_);
    }

private:
    Snapshotter& renderer_;
    std::size_t lateArtBefore_;
    std::vector<double> tickSeconds_;
    double loadSeconds_ = 0;
    /// Held by the scene's drawings once loaded.
    std::size_t textureBytes_ = 0;
    int textures_ = 0;
    int drawCalls_ = 0;
    int waitingFrames_ = 0;
    int allocatingFrames_ = 0;
    int reportingFrames_ = 0;
    bool reported_ = false;
};

bool finished(const Report& report) {
    if (!report.failure.empty()) fmt::print("{}\n", report.line());
    return report.failure.empty();
}

bool benchMode(const HubMode& mode, Vec2 shape) {
    PlayTest test({.screen = shape});
    const Stopwatch timer;
    const std::vector<Report> reports = test.playMode(mode);
    const double seconds = timer.seconds();
    fmt::print("{:<10} {:4.0f} game seconds in {:.3f} s without drawing: {:.0f} x real time\n", mode.name,
               gameClock().realTime, seconds, gameClock().realTime / seconds);
    return finished(reports.back());
}

}  // namespace

bool benchScenes(std::vector<std::string> names, Vec2 shape) {
    const bool everything = names.empty();
    if (everything) names = playableScenes();

    bool played = true;
    Snapshotter renderer;
    SceneMeter::printHeading();
    for (const std::string& name : names) {
        SceneMeter meter(renderer);
        PlayTest test({.prepareServices = [&](StandIns& services) { meter.watch(services); }, .screen = shape}, &meter);
        played &= finished(test.playScene(name));
        meter.print(name);
    }
    if (!everything) return played;

    fmt::print("\n");
    for (const std::string& mode : builtModes()) played &= benchMode(modeNamed(mode), shape);
    return played;
}

}  // namespace pipkin::playtest
