#pragma once

#include "modes/pasta_pancake/kit/step_scene.h"
#include "platform/ui.h"

namespace pipkin {

inline constexpr std::string_view kPancakeModeWord = "Pan_Cake_Mode";

/// The controller of each pancake scene, on the same steps and cursor as the pasta's. Its object is the drop target
/// of its scene: the batter bowl, the pan, the fryer.
class PanCakemakingScene : public Harlune_Developer::StepScene {
public:
    static inline Ref<PanCakemakingScene> instance;

    /// Which scene this is; they choose the scene word.
    bool is_panCake_making = false, is_panCake_boiling = false, is_panCake_deco = false, is_panCake_fires = false,
         is_panCake_slush = false;
    Ref<Object> myCamera;
    /// Slide in when the first ingredients are in.
    Ref<Object> beaterOBJ, eggsPlate;
    /// The batter bowl, whose ingredients go by other rules.
    bool pancake = false;
    Ref<Object> nextButton, finalParticle;
    Ref<Object> Fire;
    Ref<Object> toolTab;
    /// Played by the drag while the roller works.
    Sound CombClip;
    /// Shown one by one by `LoadVegi`; hidden when the lid arrives.
    Ref<Object> Vegis;
    int localfoodIndex = 0;
    Ref<Object> CustomGameObject;
    /// Put away when rolling starts.
    Ref<Object> roller;
    Ref<AudioSource> pickSound;

    std::string_view sceneWordOf() const;

    void showInGameAdPanel();
    void callProcessAfterAd();
    void Enablebelna();
    void ChangeAta(Object& dough);
    void mixing();
    void FireOn();
    void panCakeStoveOnBtnEvent();
    void LoadVegi();
    void SelectFood(Ref<Object> obj);
    void OnCreatedFries();
    void PlayFinalParticles();
    void slush_scene_completed_event();
    void Later();
    void PlayParticleEmitter();
    void showCounterAd();
    void fries_scene_completed() {}

private:
    void onCreated() override;
    void onStarted() override;
    void onContact(Collider& other) override;
    void armStep(Object& step) override;
    void takeIngredient(Object& incoming);
    void takeSauce(Object& incoming);
};

/// The celebration burst and the big celebration of the run's particle player, when it exists.
void celebrationBurst();
void bigCelebration();

}  // namespace pipkin
