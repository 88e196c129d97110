/*
 * Builds the local services from a data folder, joins them to each other and to the engine, and
 * moves their clock. Each step looks for a changed connection first and then runs the courier, so
 * that answers due in that step already see the new state.
 */
#include "host/services/stand_ins.h"

#include "host/services/file_watch.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pipkin {
namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr float kLookInterval = 0.5f;

std::string fileIn(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : folder + "/" + name;
}

void warn(const std::string& message) {
    log::warning("{}", message);
}

}  // namespace

StandIns::StandIns(const std::string& dataDir, Delivery delivery)
    : settings(readServiceSettings(fileIn(dataDir, kSettingsFile), warn)),
      remote(readRemoteValues(fileIn(dataDir, "remote.json"), warn)),
      eventLog(fileIn(dataDir, "events.jsonl"), warn),
      courier(delivery) {
    // Without a folder this stays null, and step follows no file.
    if (!dataDir.empty()) settingsFile = std::make_unique<FileWatch>(fileIn(dataDir, kSettingsFile));
    mediatedAds.onImpression = [this](const MediatedAdInfo& info) {
        gameAnalytics.mediatedImpression(info.adUnit, info.revenue);
    };
}

// Defined here because FileWatch is an incomplete type in the header.
StandIns::~StandIns() = default;

void StandIns::attach(Engine& engine) {
    engine.addOverlay(*this);
    engine.addOverlay(screen);
    engine.addOverlay(consentForm);
    engine.addOverlay(toast);
}

void StandIns::step(float realSeconds) {
    if (settingsFile) followConnection(realSeconds);
    courier.step(realSeconds);
}

void StandIns::followConnection(float realSeconds) {
    sinceLastLook += realSeconds;
    if (sinceLastLook < kLookInterval) return;
    // Starts from zero, dropping the excess: with steps of 0.2 s the file is looked at every 0.6
    // s.
    sinceLastLook = 0;
    // Only the connection is taken over; other edits to the file wait for the next launch.
    if (settingsFile->changed()) settings.online = readServiceSettings(settingsFile->path, warn).online;
}

}  // namespace pipkin
