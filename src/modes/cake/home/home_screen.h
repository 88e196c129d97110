#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kit/lists.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/per_run.h"

namespace pipkin {

/// How many orders there are, each a cake of its own.
inline constexpr int kOrderCount = 8;

/// The bakery counter that the cake mode comes home to. A customer walks in, thinks of a cake and asks for it, and
/// play starts that order; when the finished cake comes back, the customer who ordered it takes it, says thank
/// you and walks out, and the next one comes in. It sits on an object that no panel switches off, so a walk goes
/// on under the shop or the backgrounds.
class MainMenucharacter : public Behaviour {
public:
    static inline Ref<MainMenucharacter> _instance;
    /// The order that play last started in this visit. The cake is served only when that order has since moved on.
    static inline PerRun<int> orderInPlay{0};

    template <class T>
    using ByOrder = std::array<T, kOrderCount>;

    // By order number - 1.
    ByOrder<int> CurrentLvlNo{};
    ByOrder<std::string> Sequence1;
    ByOrder<int> CharToSpown{};
    Refs<Object> CakesOnBubble;
    Refs<Object> CakesMadeON;
    ByOrder<Sound> characterDialogsAudioClip;
    ByOrder<Sound> characterDialogsAudioClipReturn;
    /// One per customer, then round again; `yPos` moves the label strip to each.
    std::vector<std::string> DayTxtStr;
    std::vector<float> yPos;

    Ref<Object> thoughtBubble;
    Ref<Text> dialogText, thankyouText, DayText;
    Ref<Object> DayTextBox, textRect;
    Ref<Object> playBtn_new;
    Ref<Object> CakeRectParent;
    /// Lifts the served cake into the customer's arms.
    Ref<Animator> CakeMoveAnim;
    /// Where a walking customer stops, under `charObj`.
    Ref<Object> DestinationofChar;
    Ref<AudioSource> footStepSound, DoorOpen, doorSound, thouughtSound;
    Ref<Object> backgroundPanel, shopPanel, mainCamera, otherCamera, charObj, worldCanvas;
    Ref<SpriteRenderer> BG_main, BG_main_table, BG_main_table_1;
    float speed = 0.2f;

    /// Shown when the child should press play, and when a served customer has gone and the hub is the way on.
    Ref<Object> playHand, backHand;
    /// The shop's door, which opens as a customer comes in.
    Ref<SpriteRenderer> door;
    Art doorOpen, doorClosed;
    /// The rate panel and its stars' animators, handed to the controller, which offers them.
    Ref<Object> ratePanel;
    Refs<Animator> rateStars;

    // Run-time state.
    std::string ScanNameLvl1;
    int lvlDisaplayValue = 0;
    int chr_index = 0;
    /// The customer at the counter, and the one who has been served and walks away.
    Ref<Object> instantiatedChr, leavingChr;

    // Buttons.
    void playBtnFun();
    void PlaySceneFun();
    void goToSelectionScene();
    void backgroundBtnFun();
    void closeBackgroundFun();
    void openShopBtnFun();
    void closeShopBtnFun();
    void applyBackgroundbtnFun(Art BG, Art table);
    void LoadSceneWithFaceEffects(std::string_view ScaneName);

    /// The first scene of the order now being served.
    void SetSceneToLoad();
    /// The design that makes the order now being served, and its first scene.
    void takeTheOrder();

    /// The order that the next customer asks for, 1 to 8, and the figure who asks.
    int order() const;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    void onDestroyed() override;

    Routine comeInCustomer();
    Routine instantiateTheChr_alreadyStanded();
    Routine getLostCustomer();
    Routine NewCustomerCameIn();
    Routine walkIn();
    Routine showDayLabel();
    Routine speak(Ref<Text> into, std::string text, float secondsEach, Sound voice);
    void showPanel(Ref<Object> panel, bool shown);
    void playSound(const Ref<AudioSource>& source) const;
    bool servesACake() const;

    struct Walk {
        Ref<Object> figure;
        float pace = 0;
        float startY = 0;
        float phase = 0;
        float stopAt = 0;
        bool walking = false;
    };
    void step(Walk& walk, float dt) const;

    Walk in_, out_;
    /// A cake has been served in this visit.
    bool served_ = false;
};

/// Breaks the lines of a customer's words that would run out of the speech bubble, at a space.
std::string wrapForBubble(std::string_view text);

/// The home screen of the cake mode, in portrait.
void buildCakeHomeScene(Stage& stage);

}  // namespace pipkin
