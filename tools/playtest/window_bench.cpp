#include <SDL.h>

#include <map>
#include <set>

#include "core/kit/scene_switch.h"
#include "host/desktop.h"
#include "platform/platform.h"
#include "playtest/bench.h"
#include "playtest/process_meter.h"

namespace pipkin::playtest {
namespace {

/// Shows the game in a window. It hurries between steps, and waits in real time at the first step of each scene.
class WindowMeter : public Observer {
public:
    explicit WindowMeter(Vec2 shape) : shape_(shape) {}

    /// In seconds from the old scene's last picture to the new one's first, and the new one's name.
    std::pair<double, std::string> slowestLoad;
    /// While frames were drawn, and while nothing on screen moved and none was.
    ProcessorMeter moving, still;
    /// While the game was held still.
    ProcessorMeter heldStill;
    /// The worst scene to wait in, in cores.
    std::pair<double, std::string> busiest;
    /// Resident as the hub is first shown, at each arrival.
    std::vector<double> atHub;

    void tick(Engine& engine) override {
        constexpr int kTicksPerPicture = 6;
        const int loads = engine.sceneLoads();
        const Stopwatch watch;
        engine.tick();
        if (!desktop_) {
            constexpr float kHeight = 720;
            const DesktopOptions options{.width = int(std::lround(kHeight * shape_.x / shape_.y)),
                                         .height = int(kHeight)};
            desktop_.emplace(engine, options).present();
            report("launch", secondsSinceLaunch());
        } else if (engine.sceneLoads() != loads) {
            desktop_->present();
            slowestLoad = std::max(slowestLoad, {watch.seconds(), activeScene().name});
            notePeak("loading");
            if (activeScene().name == kHubScene) atHub.push_back(residentMegabytes());
        } else if (++ticks_ % kTicksPerPicture == 0) {
            desktop_->present();
            notePeak("playing");
        }
    }

    /// The most memory seen resident after a picture, and where. The kernel's own peak may lie within a load.
    std::pair<double, std::string> mostResident;

    void notePeak(std::string_view when) {
        mostResident = std::max(mostResident, {residentMegabytes(), fmt::format("{}, {}", activeScene().name, when)});
    }

    void waiting(Engine& engine) override {
        const std::string scene = activeScene().name;
        if (!measured_.insert(scene).second) return;
        waitInRealTime(engine, scene);
        holdStill(engine);
        if (!hidden_) measureHidden();
    }

    /// Nothing in a scene's frame stays still for long while a hand is shown, so the game is held still: paused,
    /// with its window in sight, the frames are the same and the desktop need not draw them.
    void holdStill(Engine& engine) {
        constexpr double kSeconds = 2;
        engine.post({InputEvent::Kind::Pause});
        const Stopwatch watch;
        int drawn = 0;
        ProcessorMeter held;
        for (desktop_->waitForFrame(); watch.seconds() < kSeconds;) {
            ProcessorMeter frame;
            frame.start();
            engine.step(desktop_->waitForFrame());
            drawn += desktop_->present();
            frame.stop();
            // The first frames show the pause itself.
            if (watch.seconds() > kSeconds / 2) held.add(frame);
        }
        engine.post({InputEvent::Kind::Resume});
        heldStill.add(held);
        fmt::print("held still in {:<27} {:.3f} cores, {} drawn\n", activeScene().name, held.cores(), drawn);
    }

    /// Out of sight, as when minimised: the window is unmapped and the desktop's own loop goes on.
    void measureHidden() {
        constexpr double kSeconds = 3;
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        if (!window) return;
        SDL_HideWindow(window);
        ProcessorMeter processor;
        processor.start();
        desktop_->runFor(kSeconds);
        processor.stop();
        SDL_ShowWindow(window);
        desktop_->present();
        hidden_ = processor;
        fmt::print("out of sight in {:<26} {:.3f} cores\n", activeScene().name, processor.cores());
    }

    std::optional<ProcessorMeter> hidden() const { return hidden_; }

private:
    /// Each frame is timed alone, so that the frames that were not drawn can be told apart.
    void waitInRealTime(Engine& engine, const std::string& scene) {
        // As long as the bare loop settles: what a scene's first moments set going, such as loading its sounds, is
        // not waiting.
        constexpr double kSettleSeconds = 1, kSeconds = 3;
        for (const Stopwatch settle; settle.seconds() < kSettleSeconds;) {
            engine.step(desktop_->waitForFrame());
            desktop_->present();
        }
        const Stopwatch watch;
        ProcessorMeter here;
        int frames = 0, drawn = 0;
        for (desktop_->waitForFrame(); watch.seconds() < kSeconds; ++frames) {
            ProcessorMeter frame;
            frame.start();
            engine.step(desktop_->waitForFrame());
            const bool drew = desktop_->present();
            frame.stop();
            (drew ? moving : still).add(frame);
            here.add(frame);
            drawn += drew;
        }
        busiest = std::max(busiest, {here.cores(), scene});
        fmt::print("waiting in {:<30} {:.2f} cores, {:.0f} frames a second, {} of {} drawn, {:.0f} MB resident\n",
                   scene, here.cores(), frames / watch.seconds(), drawn, frames, residentMegabytes());
    }

    Vec2 shape_;
    std::optional<Desktop> desktop_;
    std::set<std::string> measured_;
    std::optional<ProcessorMeter> hidden_;
    int ticks_ = 0;
};

}  // namespace

bool measureWindow(const std::vector<std::string>& modes, Vec2 shape) {
    WindowMeter meter(shape);
    PlayTest test({.screen = shape}, &meter);
    bool passed = true;
    for (const std::string& mode : modes) {
        const Report last = test.playMode(modeNamed(mode)).back();
        if (!last.failure.empty()) fmt::print("{}\n", last.line());
        passed &= last.failure.empty();
        if (!passed) break;
    }
    fmt::print("slowest scene load: {:.0f} ms, {}\n", 1000 * meter.slowestLoad.first, meter.slowestLoad.second);
    report("peak", peakMegabytes());
    fmt::print("most resident after a picture: {:.0f} MB, in {}\n", meter.mostResident.first,
               meter.mostResident.second);
    report("waiting", meter.busiest.first);
    fmt::print("busiest scene to wait in: {}\n", meter.busiest.second);
    report("moving", meter.moving.cores());
    report("still", meter.heldStill.cores());
    report("stillByItself", meter.still.seconds());
    if (const auto hidden = meter.hidden()) report("hidden", hidden->cores());
    for (const double megabytes : meter.atHub) report("hub", megabytes);
    return passed;
}

bool benchWindow(const std::vector<std::string>& modes, Vec2 shape) {
    const std::string shapeText = fmt::format("{}:{}", shape.x, shape.y);
    bool barePassed = false, gamePassed = false;
    fmt::print("A bare SDL loop, a dozen sprites a frame:\n");
    const auto bare = runMeasuring({"bench", "--measure", "bare", "--shape", shapeText}, barePassed);
    std::vector<std::string> arguments{"bench", "--measure", "window", "--shape", shapeText};
    for (const std::string& mode : modes) arguments.insert(arguments.end(), {"--window", mode});
    fmt::print("The game:\n");
    const auto game = runMeasuring(arguments, gamePassed);

    std::map<std::string, double> base(bare.begin(), bare.end());
    std::map<std::string, double> ours(game.begin(), game.end());
    std::vector<double> hub;
    for (const auto& [name, value] : game) {
        if (name == "hub") hub.push_back(value);
    }
    fmt::print("\n{:<36} {:>10} {:>10} {:>8}\n", "figure", "game", "bare loop", "ratio");
    const auto row = [&](std::string_view what, const std::string& figure, const std::string& baseFigure,
                         std::string_view unit) {
        if (!ours.contains(figure)) return;
        const double value = ours[figure], against = base[baseFigure];
        fmt::print("{:<36} {:>7.3f} {:<2} {:>7.3f} {:<2} {:>7.2f}\n", what, value, unit, against, unit,
                   against > 0 ? value / against : 0.0);
    };
    row("launch to first picture", "launch", "launch", "s");
    row("peak memory", "peak", "peak", "MB");
    row("processor, waiting (busiest scene)", "waiting", "cores", "c");
    row("processor, held still", "still", "cores", "c");
    row("processor, out of sight", "hidden", "cores", "c");
    fmt::print("{:.1f} s of the waiting was in frames in which nothing moved by itself\n", ours["stillByItself"]);
    if (!hub.empty()) {
        std::string after;
        double furthest = 0;
        for (const double megabytes : std::span(hub).subspan(1)) {
            after += fmt::format(" {:.0f}", megabytes);
            furthest = std::max(furthest, std::abs(megabytes / hub.front() - 1));
        }
        fmt::print("resident at the hub: {:.0f} MB on the first visit; after each mode:{} MB; at most {:.1f} % off\n",
                   hub.front(), after, 100 * furthest);
    }
    return barePassed && gamePassed;
}

}  // namespace pipkin::playtest
