#pragma once

#include "host/services/courier.h"
#include "host/services/event_log.h"

namespace pipkin {

/// Stands in for the event-analytics service; its lines in the event log are those of "analytics".
class LocalEventAnalytics final : public EventAnalytics {
public:
    LocalEventAnalytics(const ServiceSettings& settings, Courier& courier, EventLog& log)
        : settings(settings), courier(courier), log(log) {}

    void checkDependencies(std::function<void(bool)> done) override;
    void enableCollection() override { collecting = true; }
    void setConsent(Consent consent) override;
    void logEvent(std::string_view name, const EventParameters& parameters) override;

private:
    const ServiceSettings& settings;
    Courier& courier;
    EventLog& log;
    bool collecting = false;
};

/// Stands in for the event service; its lines are those of "events".
class LocalEventService final : public EventService {
public:
    explicit LocalEventService(EventLog& log) : log(log) {}

    void reportEvent(std::string_view name, std::string_view json) override;
    void reportAdRevenue(const AdRevenue& record) override;
    void reportError(std::string_view condition, std::string_view message) override;

private:
    EventLog& log;
};

/// Stands in for the attribution service; its lines are those of "attribution".
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(EventLog& log) : log(log) {}

    void trackAdRevenue(const AdRevenue& record) override;
    void trackPartnerSharing(std::string_view partner, const EventParameters& options) override;

private:
    EventLog& log;
};

/// Stands in for the game-analytics service; its lines are those of "gameAnalytics".
class LocalPlayAnalytics final : public PlayAnalytics {
public:
    LocalPlayAnalytics(const ServiceSettings& settings, const RemoteValues::Table& configs, Courier& courier,
                       EventLog& log)
        : settings(settings), configs(configs), courier(courier), log(log) {}

    void initialize() override;
    void followMediatedImpressions() override { followsImpressions = true; }
    void designEvent(std::string_view name) override;
    void progressionEvent(ProgressionStatus status, std::string_view name) override;
    void notifyRemoteConfigsUpdated() override {}
    bool remoteConfigsReady() const override { return configsReady; }
    std::string remoteConfig(std::string_view key, std::string_view fallback) const override;

    /// The second ad network's stand-in tells of each impression here.
    void mediatedImpression(const std::string& unit, double revenue);

private:
    void fetchConfigs();

    const ServiceSettings& settings;
    const RemoteValues::Table& configs;
    Courier& courier;
    EventLog& log;
    bool started = false;
    bool configsReady = false;
    bool followsImpressions = false;
};

}  // namespace pipkin
