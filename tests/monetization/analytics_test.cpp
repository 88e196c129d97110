/*
 * Checks what the game reports when an ad pays or a custom event is sent, and how fetched remote
 * values replace stored ones and defaults. A test fills settings, remote or saved, launches the
 * app, and reads what was reported from sent or through paramsOf. A relaunch within one test keeps
 * saved, which is how a total or a settings record is shown to outlive the session. The launch
 * reads the prepared values, so they have to be set before it.
 */
#include <nlohmann/json.hpp>

#include "monetization/ab_tests.h"
#include "monetization/ads_test.h"
#include "monetization/analytics_manager.h"
#include "monetization/event_analytics.h"
#include "monetization/remote_settings.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public AdsTest {
protected:
    /// Launches with nothing on screen that would pay by itself.
    void launchQuietly() {
        // A banner impression would report revenue of its own and upset the counts and running
        // totals below.
        settings.directFill.banner = settings.mediatedFill.banner = false;
        launchAndSettle();
        // Start-up reports events too; dropping them lets a test compare the whole of sent with
        // what it reported itself.
        sent.clear();
    }
    // The tests pass binary fractions such as 0.125 and 0.0625, so sums are exact and can be
    // compared as printed text.
    static void earn(double dollars) {
        AnalyticsManager::ReportRevenue_Applovin({dollars, "Net", "unit"}, AdFormat::Banner);
    }
};

TEST_F(Analytics, WordsAreFoldedIntoNestedJson) {
    launchQuietly();
    // An empty word list sends nothing, which is why three calls leave two records.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {});
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"a"});
    // The last word becomes the value and the words before it become nested keys. An empty word in
    // the middle still makes a level of its own, with "" as its key.
    AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"a", "", "c", "d"});
    EXPECT_THAT(paramsOf("GameData"), ElementsAre(R"("a")", R"({"a":{"":{"c":"d"}}})"));
}

TEST_F(Analytics, EveryPaidImpressionReachesThreeServices) {
    // The two payments add up to 0.75. Under a threshold of 9 they cannot set off
    // custom_ad_impression, which would add a line to the exact list below.
    remote.analytics["revenue_maxValue"] = "9";
    launchQuietly();
    AnalyticsManager::PlacementName = "LoadingScene";
    // This amount is in millionths, so 250'000 is reported as 0.25, while the other network's 0.5
    // goes through unscaled.
    AnalyticsManager::ReportRevenue_Admob({250'000, "EUR"}, AdFormat::Interstitial, "u1");
    AnalyticsManager::ReportRevenue_Applovin({0.5, "Net", "u2"}, AdFormat::Banner);

    std::vector<std::string> lines;
    // Joining service, name and parameters into one string lets a single comparison cover the
    // content and the order of the services.
    for (const SentEvent& event : sent) lines.push_back(event.service + " " + event.name + " " + event.params);
    EXPECT_THAT(
        lines,
        ElementsAre(
            R"(analytics ad_impression {"ad_platform":"Admob","ad_source":"Admob_Native",)"
            R"("ad_unit_name":"Interstitial_u1","ad_format":"Admob_Interstitial","value":0.25,"currency":"EUR"})",
            R"(attribution ad_revenue {"source":"admob_sdk","revenue":0.25,"currency":"USD"})",
            R"(events ad_revenue {"revenue":0.25,"currency":"USD","type":"interstitial","network":"Admob_Native",)"
            R"("unit":"u1","placement":"loadingscene"})",
            R"(analytics ad_impression {"ad_platform":"AppLovin","ad_source":"Net","ad_unit_name":"Banner_u2",)"
            R"("ad_format":"Applovin_Banner","value":0.5,"currency":"USD"})",
            R"(attribution ad_revenue {"source":"applovin_max_sdk","revenue":0.5,"currency":"USD","network":"Net",)"
            R"("unit":"Banner_u2"})",
            R"(events ad_revenue {"revenue":0.5,"currency":"USD","type":"banner","network":"Net","unit":"u2"})"));
}

TEST_F(Analytics, TheRunningTotalSurvivesARestartAndFiresOnceAtTheThreshold) {
    // A stored total that is not a number counts as zero: the first 0.125 stays below the default
    // threshold of 0.14.
    saved.setString("revenue_add", "not a number");
    launchQuietly();
    earn(0.125);
    EXPECT_THAT(paramsOf("custom_ad_impression"), IsEmpty());
    // The 0.125 comes back from saved. The next 0.0625 makes it 0.1875, which passes 0.14 and
    // fires.
    launchQuietly();
    earn(0.0625);
    earn(0.0625);
    // The event carries the whole sum rather than the last payment. The sum then starts again from
    // zero, so the second 0.0625 is what remains stored.
    EXPECT_THAT(paramsOf("custom_ad_impression"), ElementsAre(R"({"value":0.1875,"currency":"USD"})"));
    EXPECT_EQ(saved.getString("revenue_add"), "0.0625");
}

TEST_F(Analytics, WithoutTheEventAnalyticsServiceTheOtherTwoStillGetTheRevenue) {
    settings.analyticsAvailable = false;
    launchQuietly();
    earn(1);
    EXPECT_EQ(paramsOf("ad_revenue").size(), 2);
    EXPECT_EQ(sent.size(), 2);
    // The running total belongs to the service that is switched off, so nothing is stored for a
    // later launch either.
    EXPECT_FALSE(saved.has("revenue_add"));
}

TEST_F(Analytics, TheThresholdReadsTheSameUnderADecimalComma) {
    // This facet makes ordinary stream parsing and printing use a comma, so a threshold read
    // through the global locale would go wrong here.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The new locale takes ownership of the facet, so there is no delete. The call returns the
    // previous global locale, which is kept to be put back.
    const std::locale before = std::locale::global({std::locale::classic(), new Comma});
    // Surrounding blanks, a plus sign and an exponent are accepted. "0,2", an empty text and "nan"
    // fall back to 0.14 as a whole; "0,2" is not cut short to 0.
    for (const auto& [text, threshold] : std::vector<std::pair<const char*, float>>{
             {"0.2", 0.2f}, {" +2e-1 ", 0.2f}, {"0,2", 0.14f}, {"", 0.14f}, {"nan", 0.14f}}) {
        remote.analytics["revenue_maxValue"] = text;
        launchAndSettle();
        EXPECT_EQ(FirebaseInitialize::Instance->revenue_maxValue, threshold) << text;
    }
    // The global locale belongs to the whole process, so later tests would inherit the comma. The
    // loop uses EXPECT rather than ASSERT, so a failed row still gets here.
    std::locale::global(before);
}

using RemoteSettings = AdsTest;

TEST_F(RemoteSettings, AFetchedRecordStartsFromTheDefaultsAndIsKeptForAnOfflineLaunch) {
    saved.setString("RemoteValues", R"({"IdleAdsTimerThreshold":99})");
    remote.settings["AdsSettings"] = R"({"NextInterstitialDelay":45})";
    launchRoom();
    // Until the fetch arrives, the record stored by an earlier session is in force.
    EXPECT_EQ(AdsManager::RemoteSettings().IdleAdsTimerThreshold, 99);
    run(1);
    // The fetched record does not mention this field, so it goes back to the default of 30.
    // Fetched values are laid over the defaults, not over the stored 99.
    EXPECT_EQ(AdsManager::RemoteSettings().IdleAdsTimerThreshold, 30);
    // An empty object, a wrong root type, broken text and a field of the wrong type must leave the
    // stored record untouched, or the offline launch below would not find 45.
    for (const char* ignored : {"{}", "[1]", "{oops", R"({"NextInterstitialDelay":"soon"})"}) {
        ads().RemoteConfig->ParseData(ignored);
    }

    // With no connection there is no fetch, so the 45 can only come from the stored record.
    settings.online = false;
    launchRoom();
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 45);
}

TEST_F(RemoteSettings, AStoredRecordThatDoesNotParseGivesTheDefaults) {
    saved.setString("RemoteValues", R"({"NextInterstitialDelay":4)");
    launchRoom();
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 30);
    // The broken text, which lacks its closing brace, has been replaced by a record that parses.
    EXPECT_TRUE(nlohmann::json::accept(saved.getString("RemoteValues")));
}

TEST_F(RemoteSettings, AFetchSetsTheVariants) {
    // The -1 marks a key that was never stored, so a variant nobody set cannot pass for variant 0.
    const auto variants = [this] {
        std::vector<int> values;
        for (const char* key : {"tortivoEventTest", "shopping_scene_test", "LevelSelection", "MiniLevelSelection",
                                "BurgerSelectionTest"}) {
            values.push_back(saved.getInt(key, -1));
        }
        values.push_back(CustomEventTest::IceCreamVideo);
        return values;
    };
    launchAndSettle();
    EXPECT_THAT(variants(), ElementsAre(0, 1, 1, 1, 2, 1));

    // Variants arrive by several routes: as numbers inside the AdsSettings text, as remote
    // settings of their own, and as game analytics values. MainLevel "3", for instance, ends up as
    // LevelSelection 3.
    remote.settings = {{"AdsSettings", R"({"tortivoEventTest":1,"shopping_scene_test":2})"},
                       {"IceCreamMiniLevelSelectionResult", "2"}};
    remote.gameAnalytics = {
        {"tortivoEvent", "phase_02"}, {"MainLevel", "3"}, {"BurgerSelect", "2"}, {"IceCream1", "1"}};
    launchAndSettle();
    EXPECT_THAT(variants(), ElementsAre(1, 2, 3, 2, 1, 2));
}

}  // namespace
}  // namespace pipkin
