#pragma once

#include "monetization/funnel.h"

namespace pipkin {

/// Logs a step of the ice-cream mode's funnel: what became of that stage.
inline void reportIceCreamFunnel(std::string_view stage, std::string_view status) {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Icecream, stage, status);
}

}  // namespace pipkin
