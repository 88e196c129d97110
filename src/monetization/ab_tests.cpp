/*
 * Decides which variant of each experiment the player gets. A rule may first take an override from
 * the settings service; otherwise it reads the analytics service's remote config, and most results
 * go to prefs, where they outlast the session. `CustomEventTest` rules that find the config not
 * ready schedule themselves again, while the `ABTest_Script` rule runs when the ads manager
 * signals that remote values were fetched.
 */
#include "monetization/ab_tests.h"

#include "monetization/ads_manager.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

constexpr float kRetryDelay = 1;

PlayAnalytics& configs() {
    return services().gameAnalytics;
}

void logValue(const std::string& value) {
    log::info("RemoteConfig FreeStyle=>{}", value);
}

// The settings service's integer overrides the remote config when it names a variant.
bool storeForcedVariant(std::string_view storedKey, std::string_view remoteKey, int variants) {
    const int forced = services().remoteSettings.integer(remoteKey);
    // Only 1 to `variants` counts as an override; 0 or 4 out of three, for instance, leaves the
    // choice to the remote config.
    if (forced < 1 || forced > variants) return false;
    prefs().setInt(storedKey, forced);
    return true;
}

void storeLevelVariant(std::string_view storedKey, const std::optional<std::string>& value, int variants) {
    // No value means the config is not ready: variant 1 is stored for now and the retry may
    // replace it. An empty value keeps what is stored.
    if (!value) return prefs().setInt(storedKey, 1);
    if (value->empty()) return;
    // Unknown text gives variant 1, and so does "3" when the test has only two variants.
    const int variant = *value == "2" ? 2 : *value == "3" && variants >= 3 ? 3 : 1;
    prefs().setInt(storedKey, variant);
    // Logs the variant as a letter: 1 is A, 2 is B, 3 is C.
    log::info("Ezrith IsRemoteConfigsReady try {}", char('A' + variant - 1));
    logValue(*value);
}

}  // namespace

void ABTest_Script::onCreated() {
    // The first one created stays the shared instance; later ones do not replace it.
    if (!instance) instance = this;
}

void ABTest_Script::onStarted() {
    AdsManager::callBack_remoteValueFetch->connect(call(this, &ABTest_Script::tortivoEventTestFun));
}

void ABTest_Script::tortivoEventTestFun() {
    constexpr std::string_view kKey = "tortivoEventTest";
    const int remote = AdsManager::RemoteSettings().tortivoEventTest;
    // Here 0 and 2 are final answers, stored as 0 and 1. Any other number passes the decision to
    // the remote config.
    if (remote == 0 || remote == 2) return prefs().setInt(kKey, remote == 2);
    // Once 1 is stored the remote config is not asked again; only a 0 from the settings above can
    // take it back.
    if (prefs().getInt(kKey) == 1) return;

    configs().notifyRemoteConfigsUpdated();
    if (!configs().remoteConfigsReady()) {
        log::info("RemoteConfig not ready");
        return prefs().setInt(kKey, 0);
    }
    const std::string phase = configs().remoteConfig("tortivoEvent", "phase_01");
    if (phase == "phase_01") log::info("Go to Direct GamePlay");
    if (phase == "phase_02") log::info("Old GamePlay Scenerio");
    // "phase_02" stores 1, while "phase_01" or an empty value stores 0. Any other text leaves the
    // pref alone.
    if (phase.empty() || phase == "phase_01" || phase == "phase_02") prefs().setInt(kKey, phase == "phase_02");
}

// Returns the value when the config is ready. Otherwise it schedules the whole `rule` again in one
// second and returns nothing, so a rule repeats each second until the config is ready and must
// bear being run many times.
std::optional<std::string> CustomEventTest::configOrRetry(std::string_view key, std::string_view fallback,
                                                          void (CustomEventTest::*rule)(), std::string_view logPrefix) {
    if (configs().remoteConfigsReady()) return configs().remoteConfig(key, fallback);
    log::info("{}RemoteConfig not ready", logPrefix);
    invoke(rule, kRetryDelay);
    return std::nullopt;
}

void CustomEventTest::IceCreamMainLevelSelectTest() {
    log::info("Ezrith IsRemoteConfigsReady try B");
    if (storeForcedVariant("LevelSelection", "IceCreamLevelSelectionResult", 3)) return;
    configs().notifyRemoteConfigsUpdated();
    const auto value = configOrRetry("MainLevel", "1", &CustomEventTest::IceCreamMainLevelSelectTest, "Ezrith ");
    storeLevelVariant("LevelSelection", value, 3);
}

void CustomEventTest::IceCreamLevelSelectTest() {
    // Written first so that an empty remote value still ends in variant 1; the main level's rule
    // keeps its earlier result in that case.
    prefs().setInt("MiniLevelSelection", 1);
    if (storeForcedVariant("MiniLevelSelection", "IceCreamMiniLevelSelectionResult", 2)) return;
    const auto value = configOrRetry("MiniLevel", "1", &CustomEventTest::IceCreamLevelSelectTest, "Ezrith ");
    storeLevelVariant("MiniLevelSelection", value, 2);
}

void CustomEventTest::BurgerSelectionTest() {
    configs().notifyRemoteConfigsUpdated();
    const auto value = configOrRetry("BurgerSelect", "1", &CustomEventTest::BurgerSelectionTest);
    if (!value) return prefs().setInt("BurgerSelectionTest", 1);
    if (value->empty()) return;
    // The numbers cross over here: remote "1" stores variant 2, and any other text stores 1.
    const int variant = *value == "1" ? 2 : 1;
    prefs().setInt("BurgerSelectionTest", variant);
    log::info("BurgerSelectionTest {}", variant);
    logValue(*value);
}

void CustomEventTest::GetIceCreamInAppTestSetting() {
    configs().notifyRemoteConfigsUpdated();
    const auto value = configOrRetry("IceCream1", "0", &CustomEventTest::GetIceCreamInAppTestSetting);
    if (!value || value->empty()) return;
    if (*value == "0") log::info("Lock Free Style beta mood Playing");
    // "0" gives 1 and any other text gives 2. While the config is not ready, or its value is
    // empty, the field keeps its former value.
    IceCreamVideo = *value == "0" ? 1 : 2;
    logValue(*value);
}

}  // namespace pipkin
