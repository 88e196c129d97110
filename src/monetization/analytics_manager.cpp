/*
 * Brings paid impressions from two ad networks into one shape and fans each out to event
 * analytics, attribution and the events service. Event analytics takes part only once it is ready,
 * and that branch also adds the revenue to a running total in the preferences, which carries over
 * between runs. Custom and placement events are folded into nested JSON on their way out, while
 * design and progression events are passed straight on.
 */
#include "monetization/analytics_manager.h"

#include <algorithm>
#include <cctype>

#include "monetization/event_analytics.h"
#include "monetization/invariant_number.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/direct_ads.h"
#include "platform/services/mediated_ads.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

constexpr std::string_view kRunningTotalKey = "revenue_add";

// One paid impression, in the terms that both networks share.
struct Impression {
    AdFormat format;
    std::string platform;
    std::string formatPrefix;
    std::string source;
    std::string adUnit;
    double revenue;
    std::string currency;

    // The AppLovin path also hands this name to attribution, so a change here alters both records.
    std::string unitName() const { return fmt::format("{}_{}", nameOf(format), adUnit); }
};

std::string lowerCase(std::string text) {
    // The lambda takes an unsigned char because `std::tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void fanOut(const Impression& paid, const Attribution::AdRevenue& attributed) {
    // Until the service is ready, an impression is missing from both the event and the running
    // total; the two reports further down still go out.
    if (FirebaseManager::hasInitialized) {
        AnalyticsManager::CheckTheRevenue(paid.revenue);
        services().eventAnalytics.logEvent("ad_impression",
                                           {{"ad_platform", paid.platform},
                                            {"ad_source", paid.source},
                                            {"ad_unit_name", paid.unitName()},
                                            {"ad_format", fmt::format("{}{}", paid.formatPrefix, nameOf(paid.format))},
                                            {"value", paid.revenue},
                                            {"currency", paid.currency}});
    }
    services().attribution.trackAdRevenue(attributed);

    EventService::AdRevenue record{paid.revenue, "USD", AnalyticsManager::GetAdType(paid.format), paid.source,
                                   paid.adUnit};
    // Other formats send no placement, because PlacementName may then belong to an unrelated ad.
    if (AnalyticsManager::isValidPlacementName(paid.format))
        record.placement = lowerCase(AnalyticsManager::PlacementName);
    services().events.reportAdRevenue(record);
}

}  // namespace

void AnalyticsManager::ReportCustomEvent(AnalyticsType type, Words data) {
    if (IsNullOrEmpty(data)) return;
    // The enumerator's value is the index, so the order must match AnalyticsType; `at` throws for
    // a value past the end.
    constexpr std::array names{"Extras", "GameData", "GameDataProduction"};
    services().events.reportEvent(names.at(std::size_t(type)), GetJsonFromParams(data));
}

std::string AnalyticsManager::GetJsonFromParams(Words data) {
    // Without this check `size() - 1` would wrap round and `back()` would be undefined.
    if (data.empty()) return {};
    const Words keys = data.first(data.size() - 1);
    std::string json;
    // Each key opens one object, and the same number of braces closes them after the last word. A
    // single word has no keys and comes out as a bare quoted string.
    for (const std::string_view key : keys) json.append("{\"").append(key).append("\":");
    json.append("\"").append(data.back()).append("\"").append(keys.size(), '}');
    return json;
}

void AnalyticsManager::ReportDesignEvent(std::string_view name) {
    services().gameAnalytics.designEvent(name);
}

void AnalyticsManager::ReportProgressionEvent(ProgressionStatus status, std::string_view name) {
    services().gameAnalytics.progressionEvent(status, name);
}

void AnalyticsManager::ReportPlacementEvent(AdNetwork, AdFormat format) {
    // The format's name becomes the key and the placement its value; the network is not part of
    // the event.
    const std::array<std::string_view, 2> words{nameOf(format), *PlacementName};
    services().events.reportEvent("Placements", GetJsonFromParams(words));
}

void AnalyticsManager::ReportRevenue_Admob(const PaidValue& value, AdFormat format, const std::string& adUnit) {
    // Micros are millionths of a currency unit, so 2500 becomes 0.0025.
    const double revenue = float(value.micros) / 1'000'000.0f;
    fanOut({format, "Admob", "Admob_", "Admob_Native", adUnit, revenue, value.currency}, {"admob_sdk", revenue, "USD"});
}

void AnalyticsManager::ReportRevenue_Applovin(const MediatedAdInfo& info, AdFormat format) {
    const Impression paid{format, "AppLovin", "Applovin_", info.networkName, info.adUnit, info.revenue, "USD"};
    fanOut(paid, {"applovin_max_sdk", info.revenue, "USD", info.networkName, paid.unitName()});
}

void AnalyticsManager::CheckTheRevenue(double rev) {
    // A total that is absent or does not parse counts as 0. With the default threshold of 0.14, a
    // stored 0.10 plus 0.03 is saved as 0.13; a further 0.02 makes 0.15, which is logged whole,
    // and the total returns to 0 with no remainder carried over.
    const double total = parseInvariantNumber(prefs().getString(kRunningTotalKey)).value_or(0) + rev;
    const auto config = FirebaseInitialize::Instance;
    if (total < (config ? config->revenue_maxValue : FirebaseInitialize::kDefaultRevenueThreshold)) {
        // `{}` writes the shortest text that reads back as the same double, so repeated saving
        // does not round the total.
        return prefs().setString(kRunningTotalKey, fmt::format("{}", total));
    }
    services().eventAnalytics.logEvent("custom_ad_impression", {{EventAnalytics::kValueParameter, total},
                                                                {EventAnalytics::kCurrencyParameter, "USD"}});
    prefs().setString(kRunningTotalKey, "0");
    log::info("ulbrin_Fired{}", total);
}

EventService::AdType AnalyticsManager::GetAdType(AdFormat format) {
    using Type = EventService::AdType;
    switch (format) {
        case AdFormat::Banner: return Type::Banner;
        case AdFormat::MREC: return Type::MediumRectangle;
        case AdFormat::Interstitial:
        // A rewarded interstitial is reported as an interstitial, not as a rewarded ad.
        case AdFormat::RewardedInt: return Type::Interstitial;
        case AdFormat::Rewarded: return Type::Rewarded;
        case AdFormat::NativeAd: return Type::Native;
        // App-open ads end up here, having no case of their own.
        default: return Type::Other;
    }
}

bool AnalyticsManager::isValidPlacementName(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::RewardedInt;
}

}  // namespace pipkin
