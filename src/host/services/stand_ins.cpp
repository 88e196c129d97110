#include "host/services/stand_ins.h"

#include "platform/engine.h"
#include "platform/log.h"

namespace pipkin {
namespace {

std::string fileIn(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : folder + "/" + name;
}

void warn(const std::string& message) {
    log::warning("{}", message);
}

}  // namespace

StandIns::StandIns(const std::string& dataDir, Delivery delivery)
    : settings(readServiceSettings(fileIn(dataDir, "settings.json"), warn)),
      remote(readRemoteValues(fileIn(dataDir, "remote.json"), warn)),
      eventLog(fileIn(dataDir, "events.jsonl"), warn),
      courier(delivery) {
    mediatedAds.onImpression = [this](const MediatedAdInfo& info) {
        gameAnalytics.mediatedImpression(info.adUnit, info.revenue);
    };
}

void StandIns::attach(Engine& engine) {
    engine.addOverlay(*this);
    engine.addOverlay(screen);
    engine.addOverlay(consentForm);
    engine.addOverlay(toast);
}

}  // namespace pipkin
