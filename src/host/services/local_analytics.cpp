/*
 * Turns analytics calls into lines of a shared event log, each class under a service name of its
 * own, and sends the replies that are due later through the courier. Event analytics drops events
 * until collection is enabled, but logs consent either way. The game analytics starts fetching its
 * remote configs on the first `initialize`, and gives callers their fallback until the fetch has
 * succeeded.
 */
#include "host/services/local_analytics.h"

#include <array>
#include <utility>

namespace pipkin {
namespace {

constexpr float kStartDelay = 0.3f;
constexpr float kConfigDelay = 0.2f;

// An unset value is left out altogether, so that the log does not show it as an empty one.
void addIfSet(EventParameters& parameters, const char* name, const std::optional<std::string>& value) {
    if (value) parameters.push_back({name, *value});
}

}  // namespace

void LocalEventAnalytics::checkDependencies(std::function<void(bool)> done) {
    courier.deliverAfter(kStartDelay, std::move(done), settings.analyticsAvailable);
}

void LocalEventAnalytics::setConsent(Consent consent) {
    const auto word = [](bool granted) { return granted ? "granted" : "denied"; };
    log.add("analytics", "consent",
            {{"ad_storage", word(consent.adStorage)},
             {"analytics_storage", word(consent.analyticsStorage)},
             {"ad_user_data", word(consent.adUserData)},
             {"ad_personalization", word(consent.adPersonalization)}});
}

void LocalEventAnalytics::logEvent(std::string_view name, const EventParameters& parameters) {
    if (collecting) log.add("analytics", name, parameters);
}

void LocalEventService::reportEvent(std::string_view name, std::string_view json) {
    log.addText("events", name, json);
}

void LocalEventService::reportAdRevenue(const AdRevenue& record) {
    // Must stay in the order of the enumeration, whose value is the index: 2 gives "interstitial".
    // A value past the end makes `at` throw instead of reading outside the array.
    constexpr std::array types{"banner", "mrec", "interstitial", "rewarded", "native", "other"};
    EventParameters parameters{{"revenue", record.revenue},
                               {"currency", record.currency},
                               {"type", types.at(static_cast<std::size_t>(record.type))},
                               {"network", record.network},
                               {"unit", record.adUnit}};
    addIfSet(parameters, "placement", record.placement);
    log.add("events", "ad_revenue", parameters);
}

void LocalEventService::reportError(std::string_view condition, std::string_view message) {
    log.add("events", "error", {{"condition", std::string(condition)}, {"message", std::string(message)}});
}

void LocalAttribution::trackAdRevenue(const AdRevenue& record) {
    EventParameters parameters{{"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
    addIfSet(parameters, "network", record.network);
    addIfSet(parameters, "unit", record.adUnit);
    log.add("attribution", "ad_revenue", parameters);
}

void LocalAttribution::trackPartnerSharing(std::string_view partner, const EventParameters& options) {
    EventParameters parameters{{"partner", std::string(partner)}};
    // The options follow the partner's name in the same flat list, in the caller's order.
    parameters.insert(parameters.end(), options.begin(), options.end());
    log.add("attribution", "partner_sharing", parameters);
}

void LocalPlayAnalytics::initialize() {
    // The exchange sets the flag and returns its old value, so a second call does not start a
    // second chain of fetches beside the first.
    if (!std::exchange(started, true)) fetchConfigs();
}

void LocalPlayAnalytics::fetchConfigs() {
    // Whether the device is online is read when the delay ends. If it is not, another try is set
    // up: a device that comes online after 0.5 seconds has its configs at the third try, at about
    // 0.6. Success ends the chain, and the configs stay ready even if the device goes offline
    // later. The callback holds `this`, so the object must outlive a pending try.
    courier.after(kConfigDelay, [this] {
        configsReady = settings.online;
        if (!configsReady) fetchConfigs();
    });
}

void LocalPlayAnalytics::designEvent(std::string_view name) {
    log.add("gameAnalytics", name, {{"kind", "design"}});
}

void LocalPlayAnalytics::progressionEvent(ProgressionStatus status, std::string_view name) {
    // Indexed by the enumeration's value, as the ad types are: 1 gives "Complete".
    constexpr std::array statuses{"Start", "Complete", "Fail"};
    log.add("gameAnalytics", name,
            {{"kind", "progression"}, {"status", statuses.at(static_cast<std::size_t>(status))}});
}

std::string LocalPlayAnalytics::remoteConfig(std::string_view key, std::string_view fallback) const {
    // Before the configs are ready even a key that the table holds gives the fallback, as it would
    // before a real fetch.
    return configsReady ? valueOr(configs, key, fallback) : std::string(fallback);
}

void LocalPlayAnalytics::mediatedImpression(const std::string& unit, double revenue) {
    // Impressions that come before following is switched on are dropped, not kept for later.
    if (followsImpressions) log.add("gameAnalytics", unit, {{"kind", "impression"}, {"revenue", revenue}});
}

}  // namespace pipkin
