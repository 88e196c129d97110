#pragma once

#include "core/props/scene_controller.h"
#include "monetization/funnel.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace pipkin {

/// Logs a step of the ice-cream mode's funnel: what became of that stage.
inline void reportIceCreamFunnel(std::string_view stage, std::string_view status) {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Icecream, stage, status);
}

/// Stores that key as played, and reports the scene complete.
inline void recordSceneComplete(std::string_view key, std::string_view mode, std::string_view scene) {
    prefs().setInt(key, 1);
    log::info("{}_COMPLETED", key);
    reportStep(mode, scene, "Complete");
}

}  // namespace pipkin
