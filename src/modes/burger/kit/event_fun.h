#pragma once

#include "core/kit/lists.h"
#include "modes/burger/kit/controller.h"
#include "platform/per_run.h"
#include "platform/scene.h"

namespace pipkin::Grelvane {

/// The actions that a step's animation calls at its key frames, or a button when it is pressed. Each stands beside
/// the fields it acts on.
class EventFun : public Behaviour {
public:
    // Pictures.
    Refs<SpriteRenderer> listofsp_true, listofsp_false;
    void sptrue_fun();
    void spfalse_fun() { each::setEnabled(listofsp_false, false); }

    /// Shows one more picture at each call. The count is shared, and begins again with every new `EventFun`.
    void count_fun();
    Refs<SpriteRenderer> listofsp_count;
    static inline PerRun<int> count{0};

    /// Fades the pictures in, one after another.
    void fade_fun() { start(fadeIn()); }
    Refs<SpriteRenderer> listofalpha_inc;

    // Objects.
    Refs<Object> listofobj_true, listofobj_false, listofobj_destroy;
    void objtrue_fun() { each::setActive(listofobj_true, true); }
    void obj_false();
    void obj_Destroy() { each::destroy(listofobj_destroy); }

    /// Puts an object at the local position `move_distance` after `move_time`, and clears the drop count.
    void move_fun();
    Ref<Object> listofmove_obj;
    float move_time = 0;
    Vec2 move_distance{0};

    Ref<Object> ParentOfAnimOBJ, ObjToSetParentAnimOBJ;
    void changeParentOfAnimOBJ() { ObjToSetParentAnimOBJ->setParent(ParentOfAnimOBJ); }

    // What can be touched.
    /// Switches the objects' colliders on and wakes their pulses.
    void BCtrue_fun();
    Refs<Object> listofbc_true;

    Refs<BoxCollider2D> listof2Dbc_true;
    void TD_BCtrue_fun() { each::setEnabled(listof2Dbc_true, true); }

    Refs<Object> listofscale_resume;
    void scaletrue_fun();

    /// Runs `scaletrue_fun` and `BCtrue_fun` when there have been just `trigger_val` counting drops.
    void trigger_Count();
    bool trigger_flag = false;
    int trigger_val = 0;

    Refs<Button> listofbtn_true, listofbtn_false;
    void btnsptrue_fun();
    void btnfalse_fun() { each::setEnabled(listofbtn_false, false); }

    Ref<ScrollView> scrol;
    void scrol_truefun();

    // Animators.
    Refs<Animator> listofanime_true, listofanime_false;
    void animetrue_fun() { each::setEnabled(listofanime_true, true); }
    /// Ends a step: stops the animators and tells the scene.
    void animator_falsefun();

    Refs<Animator> listofanime_Rebind;
    std::vector<std::string> listofstrng;
    void anime_Rebind() { each::restart(listofanime_Rebind, listofstrng); }

    /// Restarts `obj_anime` in a state, with `char_posobj` at `pos` unless its y is 0.
    void char_fun(const std::string& state);
    Ref<Object> obj_anime, char_posobj;
    Vec2 pos{0};

    // Particles and sounds.
    Refs<ParticleSystem> listofparticle_true, listofparticle_false;
    void particleplay_fun() { each::play(listofparticle_true); }
    void particlestop_fun() { each::stop(listofparticle_false); }

    Refs<AudioSource> listofaudio, listofaudio_false;
    void sound_fun() { each::play(listofaudio); }
    void Audiofalse_fun() { each::stop(listofaudio_false); }
    void setActiveFalseAudio() { each::setActive(listofaudio_false, false); }

    // Direct scene loads, which pass neither the chain nor the loading scene.
    std::string scene_name;
    void oven_nxt() { loadScene(scene_name); }
    /// Puts the hands away; with 1, `oven_nxt` follows.
    void oven_flag(int leave);
    Refs<SpriteRenderer> listofovenhand_false;

    /// Hides the pictures, celebrates, and loads `scene_name`.
    void nxt_fun();
    Refs<SpriteRenderer> listofsp_nxtfalse;
    Ref<ParticleSystem> nxt_particle;

    void nxt_scenefun();
    std::string nxt_scene;
    Ref<AudioSource> nxt_audio;

    // Cues for the scene's controller, which ignores those that are not its own.
    void showTheHintNowFun() { cue(Cue::ShowHint); }
    void switctTheScene() { cue(Cue::FinishScene); }
    void showBlackPeper() { cue(Cue::ShowPepper); }
    void showSalt() { cue(Cue::ShowSalt); }
    void fadeOutParticles() { cue(Cue::FadeSpecks); }
    void scaleMiceParticles() { cue(Cue::GrowMince); }
    void showInGameAdPanel() { cue(Cue::BringBeater); }
    void showClockTimerForOil() { cue(Cue::ShowOilClock); }
    void playSmallParticles() { cue(Cue::PlaySmallParticles); }
    void enableAllDrinkMachines() { cue(Cue::EnableDrinkMachines); }
    void disableLipAnimation() { cue(Cue::StopLips); }
    void showInGameAdTimer();

private:
    void onCreated() override { count = 0; }

    static void cue(Cue cue);
    Routine fadeIn();
    Routine celebrateAndLeave();
};

}  // namespace pipkin::Grelvane
