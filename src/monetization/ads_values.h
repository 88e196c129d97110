#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// Holds the app's outside links, which `device().openLink` opens, and the supermarket's remote switch.
class AdsValues : public Behaviour {
public:
    static inline Ref<AdsValues> _instance;
    static inline PerRun<std::string> more_games, rates_us, privacy_policy;

    std::string moreGames;
    std::string privacypolicy;

    static bool IsDeviceValid();
    static void GetRemoteConfig_ShoppingSceneTest();

private:
    void onCreated() override;
};

}  // namespace pipkin
