/*
 * Fills a slider in small timed steps from a routine started with the scene, then deactivates its
 * own object.
 */
#include "core/kit/loading_overlay.h"

#include "platform/log.h"
#include "platform/object.h"

namespace pipkin {
namespace {

constexpr float kBarStep = 0.012f;
constexpr float kBarSeconds = 0.02f;
constexpr float kBarFull = 0.99f;

}  // namespace

void LoadingOverlay::ReportEvent(std::string_view /*evt*/) {
    log::info("Event Call");
}

void LoadingOverlay::onEnabled() {
    if (SceneStart) isLoadingEnable = true;
}

void LoadingOverlay::onDisabled() {
    if (SceneStart) isLoadingEnable = false;
}

void LoadingOverlay::onStarted() {
    if (SceneStart) start(fillBar());
}

Routine LoadingOverlay::fillBar() {
    // From 0, 82 steps give 0.984 and the 83rd 0.996, which ends the loop after at least 1.66
    // seconds. The slider may vanish during a wait, so it is checked again; without one the
    // overlay hides at once.
    while (slide && slide->value() < kBarFull) {
        co_await seconds(kBarSeconds);
        if (slide) slide->setValue(slide->value() + kBarStep);
    }
    object().setActive(false);
}

}  // namespace pipkin
