#pragma once

#include "modes/pasta_pancake/kit/step_scene.h"
#include "platform/ui.h"

namespace pipkin::Pasta {

inline constexpr std::string_view kModeWord = "Pasta_Mode";

/// The controller of each pasta scene. It owns the scene's steps and cursor, and its object is the bowl that the
/// ingredients are dropped into.
class PastamakingScene : public Harlune_Developer::StepScene {
public:
    static inline Ref<PastamakingScene> instance;

    /// Which scene this is; none set means the making scene. Only the scene word depends on them.
    bool is_shape_making_scene = false, is_shape_boil_scene = false, is_shape_eat_scene = false;

    /// The beater and the water jug that slide in when the salt is in.
    Ref<Object> beaterObj, waterObj;
    /// The step object that goes on after the in-game pause.
    Ref<class MoveToPosition1> movePosOBJ;
    /// The mixing stage (making scene), or the holder of the dough slices (shape scene).
    Ref<Object> MixingGameObject;
    Ref<Object> nextButton, finalParticle;
    /// The flame under the pot.
    Ref<Object> Fire;
    Ref<Object> toolTab;
    /// Buttons whose names go into reports.
    Ref<Object> Belna_start_btn, mixerBtn, stove_on_btn;

    /// How often the stove was lit in this visit, from 1.
    int btn_index = 1;

    /// The scene word of its reports, by its flags.
    std::string_view sceneWordOf() const;

    void Enablebelna();
    void EnableSlices();
    void mixing();
    void FireOn();
    /// Once per contact step while the rolling pin is dragged over the dough.
    void ChangeAta(Object& dough);
    void showInGameAdPanel();
    void callProcessAfterAd();
    void callFun_forInGameAd();
    void showInGameAdPanel_movePos();
    void callProcessAfterAd_movePos();

    /// Only the first press of a visit starts the rolling.
    bool rollingStarted() const { return rollingStarted_; }

private:
    void onCreated() override;
    void onEnabled() override;
    void onContact(Collider& other) override;
    void armStep(Object& step) override;

    bool rollingStarted_ = false;
};

}  // namespace pipkin::Pasta
