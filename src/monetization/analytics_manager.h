#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/per_run.h"
#include "platform/services/ad_types.h"
#include "platform/services/analytics.h"

namespace pipkin {

struct MediatedAdInfo;
struct PaidValue;

enum class AnalyticsType { Extras, GameData, GameDataProduction };
enum class AdNetwork { Admob, Applovin, ironSource };

/// Where the whole game reports what happens, and where every paid impression is fanned out. Main thread only.
class AnalyticsManager {
public:
    using Words = std::span<const std::string_view>;

    /// The placement of the current full-screen ad.
    static inline PerRun<std::string> PlacementName{"none"};

    /// One event named after `type`, with the words folded into nested JSON. No words, no event.
    static void ReportCustomEvent(AnalyticsType type, Words data);
    static void ReportCustomEvent(AnalyticsType type, std::initializer_list<std::string_view> data) {
        ReportCustomEvent(type, Words(data));
    }
    /// The words a, b, c give {"a":{"b":"c"}}. Nothing is escaped.
    static std::string GetJsonFromParams(Words data);
    static bool IsNullOrEmpty(Words data) { return data.empty(); }

    // For the game-analytics service.
    static void ReportDesignEvent(std::string_view name);
    static void ReportProgressionEvent(ProgressionStatus status, std::string_view name);

    static void ReportPlacementEvent(AdNetwork network, AdFormat format);
    static void ReportRevenue_Admob(const PaidValue& value, AdFormat format, const std::string& adUnit);
    static void ReportRevenue_Applovin(const MediatedAdInfo& info, AdFormat format);
    /// Adds to the stored running total, which fires an event and starts again when it reaches the remote threshold.
    static void CheckTheRevenue(double rev);

    static EventService::AdType GetAdType(AdFormat format);
    static bool isValidPlacementName(AdFormat format);
};

}  // namespace pipkin
