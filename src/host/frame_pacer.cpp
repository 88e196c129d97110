#include "host/frame_pacer.h"

#include <thread>
#include <utility>

namespace pipkin::host {
namespace {

constexpr int kUsualRate = 60;
/// A frame this little late, in frames, counts as on time: a screen's jitter must not become a double tick.
constexpr double kTolerance = 0.25;

}  // namespace

double FramePacer::waitForFrame(int framesPerSecond) {
    using Seconds = std::chrono::duration<double>;
    const Seconds period{1.0 / (framesPerSecond > 0 ? framesPerSecond : kUsualRate)};
    const auto due = lastFrame_ + std::chrono::duration_cast<Clock::duration>(period);
    const auto now = Clock::now();
    if (now - due > period * kTolerance) return Seconds(now - std::exchange(lastFrame_, now)).count();

    // The lateness is carried over, or a screen a little slower than the game would slow the game down.
    std::this_thread::sleep_until(due);
    lastFrame_ = due;
    return period.count();
}

}  // namespace pipkin::host
