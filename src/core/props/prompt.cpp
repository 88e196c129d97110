#include "core/props/prompt.h"

#include "platform/platform.h"
#include "platform/speech.h"

namespace pipkin {
namespace {

constexpr float kFirstDelay = 0.5f;
/// A child who has heard the line before gets time to do it by herself.
constexpr float kReminderDelay = 4;
constexpr float kShortestPeriod = 5;
constexpr float kLongestPeriod = 20;
constexpr float kBreath = 0.15f;

PerRun<int> dialogsShown{0};

}  // namespace

float Prompt::secondsUntilItsTurn() {
    const float left = speechSecondsLeft();
    return left > 0 ? left + kBreath : 0;
}

void Prompt::onEnabled() {
    const bool heardBefore = period_ > 0;
    wait_ = heardBefore ? kReminderDelay : kFirstDelay;
    period_ = std::min(period_, kShortestPeriod);
}

void Prompt::onUpdate() {
    if (!voice->clip || HushesPrompts::any()) return;
    wait_ -= gameClock().delta;
    // A controller may have started the line itself, which counts as saying it.
    if (!voice->isPlaying()) wait_ = std::max(wait_, secondsUntilItsTurn());
    if (wait_ > 0) return;
    if (!voice->isPlaying()) voice->play();
    period_ = std::clamp(2 * period_, kShortestPeriod, kLongestPeriod);
    wait_ = period_;
}

bool HushesPrompts::any() {
    return *dialogsShown > 0;
}

void HushesPrompts::onEnabled() {
    ++*dialogsShown;
    stopSpeech();
}

void HushesPrompts::onDisabled() {
    --*dialogsShown;
}

}  // namespace pipkin
