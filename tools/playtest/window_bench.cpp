#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <set>

#include "host/desktop.h"
#include "platform/platform.h"
#include "playtest/bench.h"

namespace pipkin::playtest {
namespace {

/// From the kernel's own record, so that it includes loading the program and its libraries. Good to 10 ms.
double secondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) stat >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - std::stod(field) / double(sysconf(_SC_CLK_TCK));
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// Shows the game in a window. It hurries between steps, and waits in real time at the first step of each scene.
class WindowMeter : public Observer {
public:
    explicit WindowMeter(Vec2 shape) : shape_(shape) {}

    /// In seconds from the old scene's last picture to the new one's first, and the new one's name.
    std::pair<double, std::string> slowestLoad;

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
            fmt::print("launch to first picture: {:.2f} s\n", secondsSinceLaunch());
        } else if (engine.sceneLoads() != loads) {
            desktop_->present();
            slowestLoad = std::max(slowestLoad, {watch.seconds(), activeScene().name});
        } else if (++ticks_ % kTicksPerPicture == 0) {
            desktop_->present();
        }
    }

    void waiting(Engine& engine) override {
        constexpr double kSeconds = 3;
        const std::string scene = activeScene().name;
        if (!measured_.insert(scene).second) return;

        const Stopwatch watch;
        const std::clock_t busyBefore = std::clock();
        int frames = 0;
        for (desktop_->waitForFrame(); watch.seconds() < kSeconds; ++frames) {
            engine.step(desktop_->waitForFrame());
            desktop_->present();
        }
        const double busy = double(std::clock() - busyBefore) / CLOCKS_PER_SEC;
        fmt::print("waiting in {:<30} {:.2f} cores, {:.0f} pictures a second\n", scene, busy / watch.seconds(),
                   frames / watch.seconds());
    }

private:
    Vec2 shape_;
    std::optional<Desktop> desktop_;
    std::set<std::string> measured_;
    int ticks_ = 0;
};

}  // namespace

bool benchWindow(const HubMode& mode, Vec2 shape) {
    WindowMeter meter(shape);
    const Report last = PlayTest({.screen = shape}, &meter).playMode(mode).back();
    if (!last.failure.empty()) fmt::print("{}\n", last.line());
    fmt::print("slowest scene load: {:.0f} ms, {}\n", 1000 * meter.slowestLoad.first, meter.slowestLoad.second);
    fmt::print("peak memory: {:.0f} MB\n", peakMegabytes());
    return last.failure.empty();
}

}  // namespace pipkin::playtest
