#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/stage.h"

namespace pipkin {

/// The hub: flies the mode cards in, points at the next dish to cook, starts it, and serves the settings menu.
class GameSelection : public Behaviour {
public:
    /// The scale at which a card rests.
    static constexpr Vec2 kCardScale{1.53f, 1.5f};
    /// Where the first three cards, and their shadows, lie once the first-run tutorial has parted them.
    static constexpr std::array<Vec2, 3> kTopRow{{{-650, 91.79f}, {0, 108.6f}, {650, 91.79f}}};
    static constexpr float kTopShadowY = 102;

    static inline Ref<GameSelection> Instance;
    /// True while all sound is muted.
    static inline PerRun<bool> soundToggle{false};
    /// 2 after a direct load of the burger's stage selection, 1 after any other direct load.
    static inline PerRun<int> SelectedGame{0};
    /// Raised whenever the hub opens, for modes to clear what they keep for one visit.
    static inline PerRun<Signal<>> opened;

    /// Keeps this copy from registering as `Instance`.
    bool Donuts = false;
    /// Its raycaster is off until the cards have landed.
    Ref<Canvas> main_Canvas;
    Ref<Object> handIndicator;
    Ref<Object> closeEffect;

    // The cards. The second is the cake's, which the first-run tutorial raises between its neighbours.
    std::vector<Ref<Object>> gameLevels;
    std::vector<Ref<Object>> shadows;
    Ref<AudioSource> buttonAppearSound;
    Ref<Object> BurgerVideoIcon, PastaVideoIcon, DonutVideoIcon, PancakeVideoIcon;

    // The cake event.
    Ref<CanvasGroup> eventScreenPanel;
    Ref<Object> tortivoEventBtns;
    Ref<ParticleSystem> tortivoParticles, tortivoBackParticles;
    Ref<AudioSource> tortivoParticlesSound;

    // The spoken intro.
    Ref<AudioSource> welocomeToCookingSound, todayWeWantToShow;
    Ref<Object> welcomeTo, gameTitle, whiteLogo;
    Ref<CanvasGroup> logoCanvas;

    // The menu and its panels.
    Ref<AudioSource> ClickSound;
    Ref<Object> settingsBtn, settingBtnsGrid;
    std::vector<Ref<Object>> SideButtons, MenuButtons;
    Art SoundOn, SoundOff;
    Ref<Image> SoundBtn, SoundBtn1;
    Ref<Object> RateusPanel, PrivacyPanel;
    Ref<Animator> RateusPanel_ANIM, PrivacyPanel_ANIM;
    Ref<Object> AcceptButton, VisitButton, VisitCenter;

    /// The scene for which a video was last offered.
    std::string selctedScene;

    // Leaving (game_selection.cpp). Only the first request of a visit counts.
    /// Starts a mode behind the closing effect, through "LoadingScene".
    void StartTheScene(std::string_view sceneName);
    /// Opens a scene directly. Offline, only the button named "Icecream" may.
    void LoadScene(std::string_view sceneName);
    /// Sets `SelectedGame` for a direct load of that scene.
    static void noteDirectLoad(std::string_view sceneName);
    void SetIceCreamPref();
    void WatchvideoToUnlock(std::string_view sceneName);
    void UpdateGameModeStatus();
    void ShowVideoAd();
    void CLICK_SOUND_FUN();
    void closeHandIndicator();
    void showHandIndicator();

    // The event panel and the intros (game_selection_intro.cpp).
    void skipBtnFun();
    void tryThisEventCalled();
    void tryThisEventSkipCalled();
    Routine animateMyLevelPanels();

    // The menu (game_selection_menu.cpp).
    void MenuButton1(Ref<Button> button);
    void MenuButton();
    void SoundToggle();
    void ShowPrivacyPanel();
    void Accept();
    void Visit();
    void ClosePanel_privacy(Ref<Object> panel);
    /// Closes it with nothing stored or reported.
    void dismissPrivacyPanel();
    void ShowRateusPanel() { RateusPanel->setActive(true); }
    void RateUS();
    void ClosePanel_rateUs(Ref<Object> panel) { closeWithAnimation(RateusPanel_ANIM, panel); }
    void MoreGames();
    void ClosePanel(Ref<Object> panel) { panel->setActive(false); }

private:
    /// The card that the first-run tutorial raises.
    static constexpr std::size_t kCakeCard = 1;

    static void report(std::initializer_list<std::string_view> words);
    static bool tutorialShowed();

    void onCreated() override;
    void onStarted() override;
    void changeTargetFPSLevel();
    void placeTheHand();
    void LoadScene1();
    Routine LoadScene23(std::string sceneName);

    void gatherTheCards();
    void showEventPanelOrIntro();
    Routine diretStartTheGame();
    Routine animateMyLevelPanels_oldModel();
    void flyInCard(std::size_t card, float time);
    void finishTheEntrance();
    void showFirstTimeTutorialTortivo();
    Routine raiseTheCakeCard();
    void startHandTuto();

    void showSoundFaces();
    void closeWithAnimation(Ref<Animator> animator, Ref<Object> panel);

    std::vector<Vec2> initLevelPositions;
    std::string selectedName;
    bool isEventSkipped = false;
    bool isLeaving = false;
    bool isSettingOpen = false;
    bool toggle = false;
};

}  // namespace pipkin
