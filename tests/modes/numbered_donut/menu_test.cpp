/*
 * Runs the numbered donut menu together with the real hub and checks its entrance, sound switch,
 * links and the dialogs above it. The fixture's open launches the menu and keeps its controller;
 * most interactions also need openAndWaitForTheIntro, as the buttons take no taps while they come
 * in. The sound tests depend on state that the menu and the hub share, the master volume. One test
 * starts in the hub instead and reaches the menu through its card.
 */
#include "modes/numbered_donut/menu.h"
#include "core/dialogs/static_ref.h"
#include "core/hub/game_selection.h"
#include "host/services/stand_ins.h"
#include "modes/numbered_donut/chain.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

/// Long enough for every button to have come in.
constexpr float kIntroSeconds = 8;

/// The real menu and hub, with the shop standing bare where it is not built yet.
class NumberedMenu : public GameTest {
protected:
    void open() {
        options.adFacade = false;
        // Adds the bare shop only when no scene has that name. A shop that is already listed is
        // kept, and a test that opens the menu twice does not list it twice.
        if (std::ranges::none_of(options.scenes,
                                 [](const SceneInfo& s) { return s.name == MainMenuDonut::kFirstScene; })) {
            options.scenes.push_back({70, std::string(MainMenuDonut::kFirstScene), [](Stage&) {}});
        }
        launch(kMenuScene);
        tick();
        menu = findObject("MainMenuDonut")->get<MainMenuDonut>();
    }

    void openAndWaitForTheIntro() {
        open();
        run(kIntroSeconds);
    }

    bool anyButtonLive() const {
        return std::ranges::any_of(buttons(), [](const Ref<Object>& b) { return NumberedScene::isLive(b); });
    }

    std::vector<Ref<Object>> buttons() const {
        return {menu->PlayButton, menu->PrivacyPolicy, menu->RateUs, menu->MoreGames, menu->SoundOnOff};
    }

    static std::string soundFace() { return findObject("SoundOn")->get<SpriteRenderer>()->sprite.name(); }

    Ref<MainMenuDonut> menu;
};

TEST_F(NumberedMenu, TheDonutCardsSecondButtonOpensTheMenuAndLeavesTheCardAsItWas) {
    launch("GameSelection");
    ASSERT_TRUE(findObject("DonutShoppingScene")) << "the live donut mode keeps its card";
    // The hub may still be moving or covering the card. The loop goes on until a touch at the
    // button's position would really land on it, and handles a spot with nothing under it.
    followHandsUntil([&] {
        const auto touched = uiAt(findObject("NumberedDonut")->position());
        return touched && touched->name() == "NumberedDonut";
    });
    tap(findObject("NumberedDonut"));
    EXPECT_TRUE(runUntilScene(kMenuScene, 2.1f));
}

TEST_F(NumberedMenu, ItsMusicPlaysAndNothingIsLiveUntilTheButtonsHaveComeInThenPlayIsHinted) {
    open();
    const auto music = findObject("BgSound")->get<AudioSource>();
    EXPECT_EQ(music->clip, menu->MainMeniClip);
    EXPECT_TRUE(music->isPlaying());
    run(2);
    EXPECT_FALSE(anyButtonLive());
    EXPECT_FALSE(menu->playHand->isActive());
    run(kIntroSeconds);
    for (const Ref<Object>& button : buttons()) EXPECT_TRUE(NumberedScene::isLive(button)) << button->name;
    // The tolerance of 0.1 covers the swelling, which may be at any phase when the test looks.
    EXPECT_NEAR(menu->PlayButton->local.scale.x, 1, 0.1f) << "it swells a little about its full size";
    EXPECT_TRUE(menu->playHand->isActive());
}

TEST_F(NumberedMenu, PlayOpensTheShopByNameAndDisablesTheMenu) {
    openAndWaitForTheIntro();
    tap(menu->PlayButton);
    // Checked right after the tap, so no button can start something else while the shop loads.
    EXPECT_FALSE(anyButtonLive());
    EXPECT_FALSE(menu->MoreGames->isActive());
    run(1);
    EXPECT_EQ(activeScene().name, MainMenuDonut::kFirstScene);
}

TEST_F(NumberedMenu, TheSwitchSilencesTheMenuButTheHubRestoresItsOwnOnBack) {
    openAndWaitForTheIntro();
    // The two flags run in opposite senses: soundToggle is false while the hub's sound is on,
    // whereas ss is false once the menu has been silenced.
    ASSERT_FALSE(*GameSelection::soundToggle);
    tap(menu->SoundOnOff);
    EXPECT_FALSE(*MainMenuDonut::ss);
    EXPECT_EQ(soundFace(), "numbered/menu/sound_off");
    EXPECT_FLOAT_EQ(masterVolume(), 0);
    tap(menu->SoundOnOff);
    EXPECT_EQ(soundFace(), "numbered/menu/sound_on");
    EXPECT_FLOAT_EQ(masterVolume(), 1);

    // The third tap leaves the menu silent, so the volume of 1 found below can only come from
    // going back to the hub.
    tap(menu->SoundOnOff);
    tap(findObject("backBtn"));
    run(2);
    ASSERT_EQ(activeScene().name, "GameSelection");
    EXPECT_FLOAT_EQ(masterVolume(), 1) << "the hub's switch is on, so every mode must be heard";
}

TEST_F(NumberedMenu, ThePopupBlockerTestsTheDialogsOwnState) {
    struct Case {
        const char* dialog;
        // A pointer to member, so that one loop can test both dialogs.
        Ref<Object> StaticRef::*panel;
    };
    for (const Case& c : {Case{"exit", &StaticRef::ExitPanel}, Case{"video", &StaticRef::VideoConformiation}}) {
        SCOPED_TRACE(c.dialog);
        openAndWaitForTheIntro();
        const Ref<Object> blocking = findObject("Blocking");
        // Looked up after the menu has opened, so that the panel belongs to the dialogs now in
        // use.
        const Ref<Object> panel = (*StaticRef::instnace).*c.panel;
        panel->setActive(true);
        // The test stops time itself. With the panel open the tick must leave it at 0 and Blocking
        // at height 0; with the panel closed, the next tick sets 1 and lifts Blocking to 50.
        gameClock().timeScale = 0;
        tick();
        EXPECT_FLOAT_EQ(gameClock().timeScale, 0) << "an open dialog keeps the game held";
        EXPECT_FLOAT_EQ(blocking->localPosition().y, 0);
        panel->setActive(false);
        tick();
        EXPECT_FLOAT_EQ(gameClock().timeScale, 1);
        EXPECT_FLOAT_EQ(blocking->localPosition().y, 50);
    }
}

TEST_F(NumberedMenu, ItsLinksAreTheHubsAndOneThatIsNotSetIsNotShown) {
    std::vector<std::string> opened;
    // Both hooks are set before the launch, so the menu starts with these links and each opened
    // link is recorded instead of followed.
    options.openLink = [&](std::string_view link) { opened.emplace_back(link); };
    options.prepareServices = [](StandIns& standIns) {
        standIns.settings.app.links = {"https://example.org/privacy", "", "store:"};
    };
    openAndWaitForTheIntro();
    EXPECT_FALSE(menu->MoreGames->isActive());
    tap(menu->RateUs);
    tap(menu->PrivacyPolicy);
    // Matches the order of the two taps and allows no further link. The rate link is configured
    // without an ending and is opened with pipkin added.
    EXPECT_THAT(opened, testing::ElementsAre("store:pipkin", "https://example.org/privacy"));
}

}  // namespace
}  // namespace pipkin::Donuts
