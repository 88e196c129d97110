/*
 * Builds a board of buttons that run the ad facade's operations by hand, plus a wait panel, a
 * locked item and the consent options. `buildAdTestScene` adds the TestAds component first, since
 * the buttons bind to it. A tap then goes to a TestAds method, which in most cases hands a member
 * function of the facade to `tell`. The rewarded video is the one request that passes a callback,
 * and its result comes back through `countReward`.
 */
#include "monetization/ad_test_scene.h"

#include "core/dialogs/please_wait.h"
#include "core/dialogs/system_dialogs.h"
#include "monetization/ads_manager.h"
#include "monetization/consent_controller.h"
#include "monetization/video_lock.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

// The board keeps clear of the banner at the top and of the medium rectangle at the top right.
constexpr Vec2 kBoardPosition{-240, -40};
constexpr Vec2 kBoardSize{1360, 880};
constexpr Vec2 kFirstButton{-410, 190};
// Cells count from the top left, and the negative y leads downwards. Cell {2, 3} lands at x = -410
// + 2 * 410 = 410 and y = 190 - 3 * 155 = -275, inside the board's half size of 680 by 440.
constexpr Vec2 kButtonSpacing{410, -155};

struct Colours {
    std::uint32_t fill, shade;
};
constexpr Colours kBlue{0x5BB8FF, 0x2F7FC1}, kLilac{0xB79BFF, 0x7554CF}, kPink{0xFF8FB5, 0xD14A7E},
    kGreen{0x5CCB5F, 0x2F8F3C};

void tell(void (AdsManager::*operation)()) {
    call(AdsManager::Instance, operation)();
}

Node addButton(Node board, std::string_view label, Vec2 cell, Colours colours) {
    // Each pair leads from one of kBlue's colours to the wanted one, so for a kBlue button both
    // sides are equal and the art keeps its look.
    const Art pill{"common/dialogs/pill", {{kBlue.fill, colours.fill}, {kBlue.shade, colours.shade}}};
    Node button = board.button(label, pill).at(kFirstButton + kButtonSpacing * cell).scale(0.92f);
    button.text("label", label, 42, {}).at(0, 8);
    return button;
}

void addFacadeButtons(Node board, TestAds& test) {
    addButton(board, "Show banner", {0, 0}, kBlue).onClick(test, &TestAds::BannerShow);
    addButton(board, "Hide banner", {1, 0}, kBlue).onClick(test, &TestAds::BannerHide);
    addButton(board, "Destroy banner", {2, 0}, kBlue).onClick(test, &TestAds::BannerDestroy);
    addButton(board, "Show MREC", {0, 1}, kLilac).onClick(test, &TestAds::MrecShow);
    addButton(board, "Hide MREC", {1, 1}, kLilac).onClick(test, &TestAds::MrecHide);
    addButton(board, "Destroy MREC", {2, 1}, kLilac).onClick(test, &TestAds::MrecDestroy);
    addButton(board, "Rewarded", {0, 2}, kPink).onClick(test, &TestAds::ShowRewarded);
    addButton(board, "Reload scene", {0, 3}, kGreen).onClick(test, &TestAds::ReloadScene);
    addButton(board, "Privacy policy", {1, 3}, kGreen).onClick(test, &TestAds::ShowPrivacyPolicy);
}

// The parts that only some scenes carry, so that they can be tried too.
void addPanelButtons(Stage& stage, Node board) {
    const Ref<inGameLoadingAD> pleaseWait = addPleaseWaitPanel(stage);
    // The lambda holds its own copy of the reference, because the local one ends with this
    // function. No ad is requested here; a timer of 2.5 seconds ends the wait.
    addButton(board, "Please wait", {1, 2}, kPink).onClick([pleaseWait] {
        pleaseWait->showpanel();
        pleaseWait->invoke(&inGameLoadingAD::showThankYou, 2.5f);
    });

    Node item = addButton(board, "Unlocked!", {2, 2}, kPink);
    // Without its own Button, the cell reacts to a tap only through the "Lock" child added next.
    item.off<Button>();
    Node lock = item.button("Lock", "common/dialogs/pill");
    lock.text("label", "Locked item", 42, {}).at(0, 8);
    auto& caller = lock.add<RewadedAdCaller>();
    caller.donutSceneOnly = true;
    lock.onClick(caller, &RewadedAdCaller::WatchRewardedVideo);

    Node options = addButton(board, "Privacy options", {2, 3}, kGreen);
    auto& preferences = board.add<ConsentPreferences>();
    preferences.SettingsBtn = options;
    options.onClick(preferences, &ConsentPreferences::OpenSettings);
}

}  // namespace

void TestAds::ShowRewarded() {
    // The facade keeps the callback until `InvokeReward` runs it, so a tap alone does not raise
    // the count.
    if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(call(this, &TestAds::countReward), "TestAds_Count");
}

void TestAds::countReward() {
    // The increment comes first, so the first reward shows 1. `RewardCounter` is used untested and
    // must be set by the builder, whose starting text has the same wording.
    RewardCounter->text = fmt::format("Reward Count : {}", ++rewardCount);
}

void TestAds::BannerShow() {
    tell(&AdsManager::ShowBanner);
}

void TestAds::BannerHide() {
    tell(&AdsManager::HideBanner);
}

void TestAds::BannerDestroy() {
    tell(&AdsManager::DestroyBanner);
}

void TestAds::MrecShow() {
    tell(&AdsManager::ShowMREC);
}

void TestAds::MrecHide() {
    tell(&AdsManager::HideMREC);
}

void TestAds::MrecDestroy() {
    tell(&AdsManager::DestroyMREC);
}

void TestAds::ShowPrivacyPolicy() {
    tell(&AdsManager::VisitPrivacyPolicy);
}

void TestAds::ReloadScene() {
    loadScene(activeScene().index);
}

void TestAds::onUpdate() {
    // The order of the two tests matters: `flag` is set only once three fingers are down, so
    // frames with fewer touches do not use up the single try.
    if (input().touches.size() < 3 || std::exchange(flag, true)) return;
    if (AdsManager::Instance) AdsManager::Instance->SetAppOpenAutoShow(false);
}

void buildAdTestScene(Stage& stage) {
    stage.backdrop("common/kitchen");
    Node canvas = stage.canvas("Canvas");
    Node board = canvas.panel("Board", "common/dialogs/panel", kBoardSize, kDialogPanelBorder).at(kBoardPosition);
    board.animate(Clip{0.35f}.scale({{0, 0.85f}, {0.35f, 1, Ease::OutBack}}));

    auto& test = board.add<TestAds>();
    test.RewardCounter = board.text("RewardCounter", "Reward Count : 0", 60).at(0, 335);
    addFacadeButtons(board, test);
    addPanelButtons(stage, board);
    addSystemDialogs(stage);
}

}  // namespace pipkin
