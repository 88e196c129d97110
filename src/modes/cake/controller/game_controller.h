#pragma once

#include <string>
#include <vector>

#include "modes/cake/controller/step_hook.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

inline constexpr std::string_view kCakeEntryScene = "Loading_Tortivo";
inline constexpr std::string_view kCakeHomeScene = "Home";
/// Stands in for the step scene while an interstitial may show.
inline constexpr std::string_view kCakeHoldingScene = "LoadinginGame";

/// The keys under which the cake mode keeps its progress between runs.
namespace cakeKeys {
inline constexpr std::string_view kOrder = "LvlEncounterd";
inline constexpr std::string_view kCustomer = "currentLevelPhoneCase";
inline constexpr std::string_view kNewLevelPlayed = "NewLvlPlayed";
inline constexpr std::string_view kRateOffered = "RateUsTrue";
}  // namespace cakeKeys

/// Holds one visit of the cake mode: the order being served, the cake's choices from step to step, the ad
/// protocol by which steps leave a scene, the reward claim, the vibration loop and the rate panel.
class GameController : public Behaviour {
public:
    /// Empty outside the mode.
    static inline Ref<GameController> Instance;

    // The event prefixes of the current scene. They are run-wide, so that what a scene reports as it is unloaded
    // after the controller has gone still carries them.
    static inline PerRun<std::string> LevelName;
    static inline PerRun<std::string> LevelNameFirebase;
    static inline PerRun<std::string> SceneNameLvlWise;
    /// Set while a medium rectangle is held up; nothing reads it.
    static inline PerRun<bool> ShowPanalActive;

    // Order and level state.
    int LvlEncounterd = 1;
    int chr_index = 0;
    int CurrentLvlNo = 1;
    int PreViouseLvl = 0;
    int PresentDay = 0;
    bool Repleated = false;
    int CanPlayedFirsTimeNewLvl = 0;
    /// Where the new level is first offered: after order 4, so that a whole cake comes first.
    bool NewLvlSpotedPlace0Or5 = true;
    bool isPlayBtnClicked = false;
    /// The entry scene's controller opens Home on its first frame; one made for a step scene opened alone stays.
    bool opensHome = true;

    // The cake's choices, from one step scene to a later one.
    int CurrentCakePieceValue = 0;
    int CholateOrVanellaIndux = 1;
    int tapinglayerIndux = 0;
    int CoatingLayarParticle = 0;
    int FruitDecolayerCurrent = 0;
    int DecoParticleLayer = 0;
    int DecoParticleLayercurrent = 0;
    int DipStickShape = 0;
    /// Whether the stick dipping ends in its own particles and sound.
    bool canEndParticlePlay = true;
    int CholateOrVanellaRHFDemandByeChar = 0;
    bool YesFruitHaseLvl5Droped = false;
    std::vector<int> CholateIndux;
    std::vector<bool> IsObjectActive;
    std::vector<Art> ChooseSpriteOfCakeImage;
    std::vector<Art> ChooseSpriteOfCakeRendere;

    // The pending interstitial request.
    int AfterCallingInterstatialads = 0;
    std::string SceneName;
    Ref<Object> nextActiveObject;
    bool CanShowAds = false;
    bool CalledOnlyOnce = true;
    std::string InterStatialStr = "Interstitial";
    /// Steps that continue in their own scene after an ad register here before they ask (indices 14, 15, 18, 20).
    StepHook pureToBig, pureToJugPast, mixIngredients, MalikDrop;

    /// The unlock button whose video is pending.
    StepHook RewardedVideoAdCaller;

    // Funnel suffixes, set with the controller.
    std::string funnelsEventKeyString;
    std::string funnelsEventKeyStrFirebase;

    // Vibration and sound.
    /// 0 when vibration is on.
    int vibrationValue = 0;
    bool startVibrating = false;
    float SfxSoundLevel = 1;
    Sound clickSound;
    Sound popupCloseSound;
    /// Sources whose loops belong to a step, such as a pouring or rubbing sound. They stop when a step scene goes.
    std::vector<Ref<AudioSource>> stepLoops;

    // Rate panel.
    Ref<Object> RateUsPanal;
    /// One per star, in star order.
    std::vector<Ref<Animator>> Anim;
    bool CallingRateOnlyOnce = false;
    bool ShowRateUsPanalTrue = false;

    /// Always 0: the steps' own in-scene ad requests never arise.
    int FixedOrVariableAdValue = 0;
    /// Always false: the classic designs' ovens may hand over to the next scene through an interstitial.
    bool OvenAfterinterstitial = false;
    int BuildIndux = -1;

    // Order progress (game_controller.cpp).
    void GetPrefes();
    void SetPrefes();
    void OnSceneLoaded();

    // Placement of the new level design, order 8 (new_level.cpp). The last two return whether they moved the
    // order, so that a live home screen recomputes the order's first scene.
    void CheckAbTextingForNewLvlStart();
    bool CheckAbTextingForNewLvlAfterStart();
    bool CheckAbTextingForNewLvlAfterPlayed();

    // Interstitial protocol (interstitial_protocol.cpp).
    void ShowInterStatialAds(bool FixedAds, int InterCallingIndux, bool Cands, std::string_view scaneName = {},
                             Ref<Object> obj = {});
    static bool ShouldShowAd();
    void HandleAfterAdCompletion();

    // Rewarded video (game_controller.cpp).
    void ShowRewarded(std::string_view Placemnt, StepHook rewardedVideoAd);
    void ClaiRewardCallerFun();

    // Vibration (step_loops.cpp).
    void PlayHaptic();
    void StopHeptic();
    /// Ends the vibration and the step's sound loops; a step scene calls it as it is unloaded.
    void stopStepLoops();

    // Rate panel (rate_panel.cpp).
    void showRateus();
    void showRateUsPanal();
    void ShowRateGameFun(int callingintux);
    void RateusClose();

private:
    void onCreated() override;
    void onStarted() override;
    void onDestroyed() override;

    Routine holdForAd();
    void runContinuation();
    Routine hapticLoop();
    Routine lightStars(int last);
    void playClick() const;
    void storeOrder() const;

    int sceneListener_ = 0;
    int rewardListener_ = 0;
    bool subscribed_ = false;
};

/// Leaves the cake mode for the hub. The controller and the sound player go first, so no later scene of the visit
/// sees them.
void leaveCakeMode();

}  // namespace pipkin
