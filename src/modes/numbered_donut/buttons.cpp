#include "modes/numbered_donut/buttons.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui.h"

namespace pipkin::Donuts {
namespace {

constexpr float kBarStep = 0.012f;
constexpr float kBarSeconds = 0.02f;
constexpr float kBarFull = 0.99f;

}  // namespace

void tk2dButton::PlaySound(Sound clip) const {
    if (const auto source = object().get<AudioSource>()) source->playOnTop(clip);
}

void tk2dButton::onPress() {
    WorldButton::onPress();
    if (buttonDownSound) PlaySound(buttonDownSound);
}

void splash::ReportEvent(std::string_view /*evt*/) {
    log::info("Event Call");
}

void splash::onEnabled() {
    if (SceneStart) isLoadingEnable = true;
}

void splash::onDisabled() {
    if (SceneStart) isLoadingEnable = false;
}

void splash::onStarted() {
    if (SceneStart) start(fillBar());
}

Routine splash::fillBar() {
    while (slide && slide->value() < kBarFull) {
        co_await seconds(kBarSeconds);
        if (slide) slide->setValue(slide->value() + kBarStep);
    }
    object().setActive(false);
}

}  // namespace pipkin::Donuts
