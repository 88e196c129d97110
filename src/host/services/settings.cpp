#include "host/services/settings.h"

#include "host/services/json_file.h"
#include "platform/services/ads_remote_settings.h"

namespace pipkin {
namespace {

// Ad units and fill switches are listed under the same five keys.
template <class PerFormat>
void readFormats(const JsonSection& section, PerFormat& values) {
    section.read("banner", values.banner);
    section.read("mrec", values.mrec);
    section.read("interstitial", values.interstitial);
    section.read("rewarded", values.rewarded);
    section.read("appOpen", values.appOpen);
}

// One network's section holds its account, and its ad units and fill switches in two subsections
// of the same shape. Both networks are read through here, so their layouts cannot drift apart.
void readNetwork(const JsonSection& network, AppConfig::AdUnits& units, ServiceSettings::Fill& fill) {
    network.read("account", units.account);
    readFormats(network.section("units"), units);
    readFormats(network.section("fill"), fill);
}

void readDevice(const JsonSection& device, ServiceSettings& settings) {
    device.read("online", settings.online);
    device.read("memory", settings.memoryMegabytes);
    device.read("battery", settings.battery);
    device.read("language", settings.language);
    // The names stand in the order of the Region enumerators; keep the two lists in step.
    device.read("region", settings.region, {"other", "eea"});
}

void readLinks(const JsonSection& section, AppConfig::Links& links) {
    section.read("privacyPolicy", links.privacyPolicy);
    section.read("moreGames", links.moreGames);
    section.read("storePrefix", links.storePrefix);
}

// The members of the record that the file sets, and sets properly.
std::string readAdsSettings(const JsonSection& section) {
    auto record = nlohmann::json::object();
    // The default record only lends its field names and types. A key goes into the result only
    // when its read succeeds, so a section that sets nothing gives "{}" and not a record full of
    // defaults.
    AdsRemoteSettings{}.forEachField([&](const char* key, auto& field) {
        if (section.read(key, field)) record[key] = field;
    });
    return record.dump();
}

template <class T>
void copyValues(const JsonSection& from, std::initializer_list<const char*> keys, RemoteValues::Table& to) {
    for (const char* key : keys) {
        // The value is read as a T first, then written back as JSON text: true becomes "true",
        // which is what LocalAnalyticsConfig::flag compares with, and 7 becomes "7".
        if (T value{}; from.read(key, value)) to[key] = nlohmann::json(value).dump();
    }
}

void copyTexts(const JsonSection& from, std::initializer_list<const char*> keys, RemoteValues::Table& to) {
    for (const char* key : keys) {
        // Stored as read, without dump, which would put quotation marks around the text.
        if (std::string text; from.readNumberOrText(key, text)) to[key] = text;
    }
}

}  // namespace

bool ServiceSettings::Fill::has(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::MREC: return mrec;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
        case AdFormat::AppOpen: return appOpen;
        // Formats without a switch never have an ad to give.
        default: return false;
    }
}

std::string valueOr(const RemoteValues::Table& table, std::string_view key, std::string_view fallback) {
    // The table's std::less<> lets it be searched by string_view without building a string for the
    // key.
    const auto entry = table.find(key);
    return entry == table.end() ? std::string(fallback) : entry->second;
}

ServiceSettings readServiceSettings(const std::string& path, const Warn& warn) {
    const auto file = JsonSection::open(path, warn);
    ServiceSettings settings;
    // The version comes from the build, not from the file.
    settings.app.version = PIPKIN_VERSION;
    file.read("isForFamily", settings.app.isForFamily);
    file.read("testAds", settings.app.testAds);
    file.read("consentTestDevice", settings.app.consentTestDevice);
    // In the order of the Consent enumerators.
    file.read("consent", settings.consent, {"ask", "accept", "decline", "error", "silent"});
    file.read("analyticsAvailable", settings.analyticsAvailable);
    readDevice(file.section("device"), settings);
    readLinks(file.section("links"), settings.app.links);
    readNetwork(file.section("directAds"), settings.app.directUnits, settings.directFill);
    readNetwork(file.section("mediatedAds"), settings.app.mediatedUnits, settings.mediatedFill);
    return settings;
}

RemoteValues readRemoteValues(const std::string& path, const Warn& warn) {
    const auto file = JsonSection::open(path, warn);
    RemoteValues values;

    const auto settings = file.section("settings");
    // The whole record is one value: a single key holds a JSON object as text.
    values.settings["AdsSettings"] = readAdsSettings(settings.section("AdsSettings"));
    copyValues<int>(settings, {"IceCreamLevelSelectionResult", "IceCreamMiniLevelSelectionResult"}, values.settings);

    const auto analytics = file.section("analytics");
    copyValues<bool>(analytics, {"tortivo_event_panel", "max_or_admob_banner"}, values.analytics);
    copyTexts(analytics, {"revenue_maxValue"}, values.analytics);

    copyTexts(file.section("gameAnalytics"), {"tortivoEvent", "MainLevel", "MiniLevel", "BurgerSelect", "IceCream1"},
              values.gameAnalytics);
    return values;
}

}  // namespace pipkin
