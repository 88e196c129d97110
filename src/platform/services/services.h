#pragma once

namespace pipkin {

struct AppConfig;
class AnalyticsConfig;
class Attribution;
class ConsentService;
class Device;
class DirectAds;
class EventAnalytics;
class EventService;
class Haptics;
class PlayAnalytics;
class MediatedAds;
class RemoteSettingsService;
class SurfaceAds;

/// Everything outside the engine that the game talks to. Include the header of the service you call.
struct Services {
    const AppConfig& config;
    Device& device;
    DirectAds& directAds;
    MediatedAds& mediatedAds;
    SurfaceAds& surfaceAds;
    ConsentService& consent;
    EventAnalytics& eventAnalytics;
    AnalyticsConfig& analyticsConfig;
    EventService& events;
    Attribution& attribution;
    PlayAnalytics& gameAnalytics;
    RemoteSettingsService& remoteSettings;
    Haptics& haptics;
};

}  // namespace pipkin
