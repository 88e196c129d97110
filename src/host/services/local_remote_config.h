/*
 * Declares two remote configs that copy values from a server table they do not own. The remote
 * settings serve what was fetched as soon as it arrives. The analytics config has two stages: a
 * fetch fills one table, and lookups see it only after activate has copied it to the other.
 */
#pragma once

#include "host/services/courier.h"
#include "host/services/settings.h"
#include "platform/services/remote_config.h"

namespace pipkin {

/// Stands in for the remote settings service: a fetch succeeds whenever the device is online.
class LocalRemoteSettings final : public RemoteSettingsService {
public:
    LocalRemoteSettings(const ServiceSettings& settings, const RemoteValues::Table& server, Courier& courier)
        : settings(settings), server(server), courier(courier) {}

    void fetch(std::function<void(bool)> done) override;
    std::string json(std::string_view key, std::string_view fallback) const override;
    int integer(std::string_view key) const override;

private:
    const ServiceSettings& settings;
    // A reference, so a fetch sees changes made to the table since construction. The table must
    // outlive this object.
    const RemoteValues::Table& server;
    Courier& courier;
    RemoteValues::Table fetched;
};

/// Stands in for the event-analytics service's remote config.
class LocalAnalyticsConfig final : public AnalyticsConfig {
public:
    LocalAnalyticsConfig(const ServiceSettings& settings, const RemoteValues::Table& server, Courier& courier)
        : settings(settings), server(server), courier(courier) {}

    // Leaves both tables as they are and only reports back.
    void clearDefaults(ServiceCallback done) override { courier.deliver(done); }
    void fetch(std::function<void(Fetch)> done) override;
    void activate(ServiceCallback done) override;
    // Only the exact text "true" counts: "True" and "1" are false.
    bool flag(std::string_view key) const override { return text(key) == "true"; }
    std::string text(std::string_view key) const override { return valueOr(active, key, ""); }

private:
    const ServiceSettings& settings;
    const RemoteValues::Table& server;
    Courier& courier;
    RemoteValues::Table fetched;
    // What flag and text read. It is empty until the first activate.
    RemoteValues::Table active;
};

}  // namespace pipkin
