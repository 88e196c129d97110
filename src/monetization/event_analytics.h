#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/services/remote_config.h"

namespace pipkin {

/// Starts the event-analytics service, knows whether it is ready, and hands it the user's consent.
struct FirebaseManager {
    /// Set on the main thread, like everything else here.
    static inline PerRun<bool> hasInitialized{false};

    static void Initialize();
    /// Hands the consent over now, or as soon as the service is ready.
    static void UpdateConsentStatus();
};

/// Starts the game-analytics service, holds the event-analytics service's remote values and logs event codes.
class FirebaseInitialize : public Behaviour {
public:
    static constexpr float kDefaultRevenueThreshold = 0.14f;
    static inline Ref<FirebaseInitialize> Instance;

    bool tortivo_event_panel = true;
    bool max_or_admob_banner = true;
    float revenue_maxValue = kDefaultRevenueThreshold;

    /// Dropped while the service is not ready.
    void LogEventGame(std::string_view evt);
    void GetFireBaseRemortValue();

private:
    void onCreated() override;
    void onStarted() override;

    void FetchDataAsync();
    void FetchComplete(const AnalyticsConfig::Fetch& fetch);
    void onActivated(const std::string& fetchTime);
    void GetRemoteData();
};

}  // namespace pipkin
