#pragma once

#include "platform/animator.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/per_run.h"
#include "platform/ui.h"

namespace pipkin::Harlune_Developer {

/// A strip of buttons that picks the pictures of the dish: in the pasta mode, the shape of the pasta. Its buttons
/// pass a choice counted from 1.
class ToolTab : public Behaviour {
public:
    /// True once the hint hand has been shown in this visit to the scene.
    static inline PerRun<bool> handInd;
    static inline Ref<ToolTab> Instance;

    /// Shown on the first choice of a visit.
    Ref<Object> hand;
    /// The sub-panel open at the moment.
    Ref<Object> CacheUi;
    /// The strip's own, found at the start when empty.
    Ref<Animator> animator;
    Ref<Object> PlayParticle;
    /// The strip's intro state; a sub-panel plays "Sub" followed by it.
    std::string AnimationString;
    Ref<Image> Suboutline, Parentoutline;
    Ref<ParticleSystem> HitEffectparticle;

    /// Hides the open sub-panel and opens this one.
    void popUi(Ref<Object> PopUi);
    /// Reports a shape button.
    void shapeBtnsEvents(Ref<Object> btn);
    /// The pasta shape `id` is chosen: its button greys, the others wake, and the dough slices can be dragged.
    void DataSet1(int id);
    /// Every child of `parent` shows `sprites[id - 1]`, with a celebration; a choice the list lacks shows nothing.
    void ChangeItem(int id, Ref<Object> parent, const std::vector<Art>& sprites);
    /// Every child of `parent` shows `sprite`.
    void ChangeItem(Ref<Object> parent, Art sprite);
    void PlayHurrayparticle();
    /// Highlights a sub-button, clearing the one before.
    void SubEnable(Ref<Image> outline);
    /// Highlights a category, clearing the one before first, so that a second tap on it keeps it lit.
    void EnableParent(Ref<Image> outline);
    /// The tap effect, at the x and y of `t`.
    void HitEffect(Ref<Object> t);

private:
    void onCreated() override;
    void onStarted() override;
};

}  // namespace pipkin::Harlune_Developer
