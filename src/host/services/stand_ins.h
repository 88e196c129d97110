#pragma once

#include "host/services/local_analytics.h"
#include "host/services/local_consent.h"
#include "host/services/local_device.h"
#include "host/services/local_direct_ads.h"
#include "host/services/local_haptics.h"
#include "host/services/local_mediated_ads.h"
#include "host/services/local_remote_config.h"
#include "platform/services/services.h"
#include "platform/services/surface_ads.h"

namespace pipkin {

class Engine;
class FileWatch;

/// Stands in for the service that puts ads on scene surfaces. No scene offers one, so it shows nothing.
class LocalSurfaceAds final : public SurfaceAds {
public:
    void initialize() override {}
    void setCamera(std::string_view) override {}
};

/// Local stand-ins for every outside service, for one launch. They never open a socket.
///
/// Make them before the engine, give it `services`, then `attach` them.
class StandIns final : private Overlay {
public:
    /// Reads settings.json and remote.json in `dataDir` and writes events.jsonl there; an empty one means no files.
    explicit StandIns(const std::string& dataDir = {}, Delivery delivery = Delivery::SameThread);
    ~StandIns() override;

    /// Lets the engine step them and draw what they show.
    void attach(Engine& engine);

    ServiceSettings settings;
    RemoteValues remote;
    EventLog eventLog;
    Courier courier;
    AdScreen screen;
    ConsentForm consentForm;
    Toast toast;

    LocalDevice device{settings, toast};
    LocalDirectAds directAds{settings, courier, screen};
    LocalMediatedAds mediatedAds{settings, courier, screen};
    LocalSurfaceAds surfaceAds;
    LocalConsent consent{settings, courier, consentForm};
    LocalEventAnalytics eventAnalytics{settings, courier, eventLog};
    LocalAnalyticsConfig analyticsConfig{settings, remote.analytics, courier};
    LocalEventService events{eventLog};
    LocalAttribution attribution{eventLog};
    LocalPlayAnalytics gameAnalytics{settings, remote.gameAnalytics, courier, eventLog};
    LocalRemoteSettings remoteSettings{settings, remote.settings, courier};
    LocalHaptics haptics;

    Services services{settings.app,    device, directAds,   mediatedAds,   surfaceAds,     consent, eventAnalytics,
                      analyticsConfig, events, attribution, gameAnalytics, remoteSettings, haptics};

private:
    void step(float realSeconds) override;
    void draw(Painter&) const override {}
    /// A connection comes and goes while the game runs, so `device.online` follows the file.
    void followConnection(float realSeconds);

    std::unique_ptr<FileWatch> settingsFile;
    float sinceLastLook = 0;
};

}  // namespace pipkin
