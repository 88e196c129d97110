#pragma once

#include <string>

namespace pipkin {

/// What a publisher fills in: the app's identity, its links and its accounts with the ad networks.
struct AppConfig {
    struct Links {
        std::string privacyPolicy;
        std::string moreGames;
        /// Followed by the app's identifier, it opens the app's page in the store.
        std::string storePrefix;
    };
    struct AdUnits {
        /// The network's id for this app, or its key.
        std::string account;
        std::string banner = "banner";
        std::string mrec = "mrec";
        std::string interstitial = "interstitial";
        std::string rewarded = "rewarded";
        std::string appOpen = "app-open";
    };

    std::string identifier = "pipkin";
    std::string version;
    bool isForFamily = true;
    bool testAds = false;
    std::string consentTestDevice = "00000000000000000000000000000000_";
    Links links;
    AdUnits directUnits;
    AdUnits mediatedUnits;
};

}  // namespace pipkin
