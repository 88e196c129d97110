/*
 * Keeps the remote ad settings as one record in memory, backed by a JSON copy in the preferences.
 * Readers go through RemoteSettings, which loads the stored copy on first use, so settings are
 * available before or without a fetch. A successful fetch parses the downloaded text, replaces
 * both copies and then raises the signal that tells listeners to look again.
 */
#include "monetization/remote_settings.h"

#include <nlohmann/json.hpp>

#include "monetization/ads_manager.h"
#include "monetization/thread_dispatcher.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/remote_config.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

constexpr std::string_view kStoredKey = "RemoteValues";

PerRun<std::optional<AdsRemoteSettings>> m_Remote;

std::string toJson(AdsRemoteSettings record) {
    nlohmann::ordered_json json;
    record.forEachField([&](const char* key, auto value) { json[key] = value; });
    return json.dump();
}

// Missing members keep their defaults; one of the wrong type spoils the whole record.
std::optional<AdsRemoteSettings> fromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so it ends as an empty result like any other unusable text.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    bool sound = json.is_object();
    AdsRemoteSettings record;
    record.forEachField([&]<class T>(const char* key, T& field) {
        if (!sound || !json.contains(key)) return;
        // Types are matched strictly. A value of 1.0 for isEnableIdleAds is neither a boolean nor
        // an integer in JSON terms, so the record is refused. Once sound is false, the remaining
        // fields are skipped.
        sound = std::same_as<T, bool> ? json[key].is_boolean() : json[key].is_number_integer();
        if (sound) field = json[key].template get<T>();
    });
    return sound ? std::optional(record) : std::nullopt;
}

}  // namespace

AdsRemoteSettings& AdsManager::RemoteSettings() {
    auto& record = *m_Remote;
    if (record) return *record;
    record = fromJson(prefs().getString(kStoredKey));
    // With nothing usable in the preferences, the defaults become the record and are written back,
    // so the next run finds a readable one.
    if (!record) prefs().setString(kStoredKey, toJson(record.emplace()));
    log::info("Local RemoteValues : {}", prefs().getString(kStoredKey));
    return *record;
}

void AdsManager::SetRemoteSettings(const AdsRemoteSettings& record) {
    m_Remote = record;
    const std::string json = toJson(record);
    prefs().setString(kStoredKey, json);
    log::info("Cloud RemoteValues : {}", json);
}

void FetchAdsRemoteSettings::Initialize() {
    services().remoteSettings.fetch(posted(this, &FetchAdsRemoteSettings::OnFetchCompleted));
}

void FetchAdsRemoteSettings::OnFetchCompleted(bool succeeded) {
    // A failed fetch leaves the current record in force and does not raise the signal.
    if (!succeeded) return;
    // The record must be replaced before the signal is raised, or the listeners would read the old
    // values. The signal comes even if the data was refused.
    ParseData(services().remoteSettings.json("AdsSettings", "{}"));
    (*AdsManager::callBack_remoteValueFetch)();
}

void FetchAdsRemoteSettings::ParseData(std::string_view data) {
    // "{}" would parse as a record with every member missing, and storing it would reset all
    // settings to their defaults.
    if (data.size() <= 2) return;
    if (const auto record = fromJson(data)) AdsManager::SetRemoteSettings(*record);
}

}  // namespace pipkin
