/*
 * Runs the game against a real data folder: settings.json and remote.json are read, events.jsonl
 * is written. The first tests check that file values reach the game, that the connection follows
 * the file during play, and that a bad file costs one warning and nothing else. The later ones
 * work on EventLog directly, with a small size cap or a chosen amount of free space, to see what
 * it keeps when it cannot grow.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/temporary_folder.h"
#include "monetization/ads_test.h"
#include "monetization/ads_values.h"
#include "monetization/event_analytics.h"

namespace pipkin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ServiceFiles : public AdsTest {
protected:
    ServiceFiles() {
        // With a data folder and no prepareServices, the services are set up from the files rather
        // than by the test.
        options.dataDir = folder.path();
        options.prepareServices = {};
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next line runs. An existing file is replaced.
    void write(const char* name, std::string_view text) { std::ofstream(folder.path() / name) << text; }
    // A file that does not exist gives an empty list, just as an empty file does.
    std::vector<std::string> lines(const char* name) {
        std::ifstream file(folder.path() / name);
        std::vector<std::string> all;
        for (std::string line; std::getline(file, line);) all.push_back(line);
        return all;
    }

    TemporaryFolder folder;
};

TEST_F(ServiceFiles, SettingsAndRemoteValuesReachTheGame) {
    write("settings.json", R"({"device": {"region": "eea"}, "consent": "decline",
        "links": {"privacyPolicy": "https://example.org/privacy"}, "mediatedAds": {"fill": {"rewarded": false}}})");
    // These values are written as plain JSON, an object, a boolean and a number, where other tests
    // hand over text. Both forms must reach the same settings.
    write("remote.json", R"({"settings": {"AdsSettings": {"NextInterstitialDelay": 7}},
        "analytics": {"tortivo_event_panel": true, "revenue_maxValue": 0.5}})");
    std::vector<std::string> opened;
    options.openLink = [&](std::string_view link) { opened.emplace_back(link); };
    launchAndSettle();

    EXPECT_EQ(outside().mediatedAds.userConsent, false);
    EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 7);
    EXPECT_TRUE(FirebaseInitialize::Instance->tortivo_event_panel);
    EXPECT_EQ(FirebaseInitialize::Instance->revenue_maxValue, 0.5f);
    ads().ShowRewarded({}, "Item");
    // Only rewarded fill is turned off for the second network, so the video falls to the first
    // one.
    EXPECT_EQ(cardNetwork(), kFirst);
    ads().VisitPrivacyPolicy();
    // The settings file gives no address for this link, and opened below shows that nothing was
    // passed on for it.
    device().openLink(AdsValues::rates_us);
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(ServiceFiles, TheConnectionFollowsTheFileWhileTheGameRuns) {
    launchAndSettle();
    // Written after the launch, this works only because the running game reads the file again; a
    // second is enough for that.
    write("settings.json", R"({"device": {"online": false}})");
    run(1);
    // The panel appears with a new scene, not at the moment the connection drops.
    loadScene("Room");
    run(1);
    tap(object("Retry"));
    EXPECT_TRUE(findObject("InternetPanel"));

    write("settings.json", R"({"device": {"online": true}})");
    run(1);
    tap(object("Retry"));
    EXPECT_FALSE(findObject("InternetPanel"));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(ServiceFiles, ABadFileGivesOneWarningAndTheDefaultsAndIsLeftAlone) {
    // Each row names the file, its text and a word the warning has to contain, so that someone
    // editing the file can find the mistake.
    struct Case {
        const char *file, *text, *named;
    };
    // The rows cover broken syntax, a wrong type, a number too large for the field, an unknown
    // choice, a scalar in place of an object and a wrong root type. For a wrong value the warning
    // gives its path, such as device.online.
    for (const Case bad : std::initializer_list<Case>{
             {"settings.json", R"({"device": {"online": fals}})", "online"},
             {"settings.json", R"({"device": {"online": "no"}})", "device.online"},
             {"settings.json", R"({"device": {"memory": 99999999999}})", "device.memory"},
             {"settings.json", R"({"device": {"region": "moon"}})", "device.region"},
             {"settings.json", R"({"directAds": 3})", "directAds"},
             {"remote.json", "[]", "object"},
             {"remote.json", R"({"settings": {"AdsSettings": {"NextInterstitialDelay": "5"}}})", "NextInterstitial"}}) {
        SCOPED_TRACE(bad.text);
        write(bad.file, bad.text);
        launchAndSettle();
        // The exchange empties the list while checking it, so each row has to produce exactly one
        // warning of its own.
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(AllOf(HasSubstr(bad.file), HasSubstr(bad.named))));
        EXPECT_EQ(bannerNetwork(), kSecond);
        EXPECT_EQ(AdsManager::RemoteSettings().NextInterstitialDelay, 30);
        EXPECT_THAT(lines(bad.file), ElementsAre(bad.text));
        // Without this the next row could meet the last one's bad file and get two warnings.
        std::filesystem::remove(folder.path() / bad.file);
    }
}

TEST_F(ServiceFiles, ACustomEventIsALineWithItsFoldedTextAsAString) {
    launchAndSettle();
    // The parameters are stored as a string holding JSON, hence the escaped quotes within the
    // line.
    EXPECT_THAT(lines("events.jsonl"),
                testing::Contains(
                    R"({"service":"events","name":"Extras","params":"{\"Monetization\":{\"Version\":\"3.0.0\"}}"})"));
}

TEST_F(ServiceFiles, AnEventFileThatCannotBeWrittenDoesNotStopPlay) {
    // A directory in the file's place makes opening it fail whatever rights the test runs with.
    // The many events of a launch must still give a single warning.
    std::filesystem::create_directory(folder.path() / "events.jsonl");
    launchAndSettle();
    EXPECT_EQ(bannerNetwork(), kSecond);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("events.jsonl")));
}

TEST_F(ServiceFiles, AFullEventFileKeepsItsNewestLinesWhole) {
    constexpr int kCap = 1000;
    // The second round opens the file the first one left, so the cap has to hold for old lines and
    // new ones together.
    for (int run = 0; run < 2; ++run) {
        EventLog log(folder.path() / "events.jsonl", {}, kCap);
        for (int i = 0; i < 100; ++i) {
            log.add("service", std::to_string(i));
            // The size is checked after every line, so the file may not pass the cap even for a
            // moment between two additions.
            ASSERT_LE(std::filesystem::file_size(folder.path() / "events.jsonl"), kCap);
        }
    }
    const auto kept = lines("events.jsonl");
    ASSERT_GT(kept.size(), 5);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // The newest lines survive without a gap: if 20 were kept, they would be 80 to 99. Parsing
        // each one also shows that none was cut in the middle.
        EXPECT_EQ(nlohmann::json::parse(kept[i])["name"], std::to_string(100 - kept.size() + i));
    }
}

TEST_F(ServiceFiles, AHalvingThatCannotBeWrittenLeavesTheOldFileWhole) {
    constexpr int kCap = 1000;
    const auto path = folder.path() / "events.jsonl";
    // This hides the fixture's list of the same name, so only warnings from this log are counted.
    std::vector<std::string> warnings;
    EventLog log(
        path, [&](std::string text) { warnings.push_back(text); }, kCap);
    // At least one line is written before the size is read, because file_size throws when there is
    // no file.
    do log.add("service", "old");
    while (std::filesystem::file_size(path) < kCap / 2);
    const auto before = lines("events.jsonl");
    // The kept half is written beside the log and renamed into place; here it cannot even be written.
    std::filesystem::create_directory(path.string() + ".tmp");
    // A line takes more than 30 bytes, so fifty of them would exceed the 1000 allowed and force
    // the log to try shortening itself.
    for (int i = 0; i < 50; ++i) log.add("service", "new");

    const auto after = lines("events.jsonl");
    // The comparison below walks after by the length of before, so this has to stop the test if
    // after is shorter.
    ASSERT_GE(after.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "the old lines are all there";
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be shortened")));
}

TEST_F(ServiceFiles, TheEventLogGivesWayToProgressOnANearlyFullDisk) {
    // The log's free-space function captures this by reference, so assigning to it later changes
    // what the running log sees.
    std::uintmax_t free = EventLog::kReserve / 2;
    std::vector<std::string> warnings;
    EventLog log(
        folder.path() / "events.jsonl", [&](std::string text) { warnings.push_back(text); }, EventLog::kDefaultCap,
        [&](const std::string&) { return free; });
    log.add("service", "while full");
    // The second refusal adds no second warning.
    log.add("service", "still full");
    EXPECT_THAT(lines("events.jsonl"), IsEmpty());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("nearly full")));

    free = EventLog::kReserve * 4;
    // The log resumes by itself once there is room. The two lines refused earlier are lost, not
    // written late.
    log.add("service", "room again");
    EXPECT_THAT(lines("events.jsonl"), ElementsAre(HasSubstr("room again")));
}

}  // namespace
}  // namespace pipkin
