#pragma once

#include "core/props/scene_controller.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace pipkin::Harlune_Developer {

/// The core of a tool-tab scene: an ordered list of step objects and one cursor that names the step that is active
/// or next. Step objects end their step by calling `EnableNewItem`; a result shown by `UseItem` moves the cursor on.
///
/// Each step object is built inactive, with its hint hand (or whatever it shows when its turn comes) as its first
/// child, so that bringing it up shows its hand too, and hiding the object when its step is done hides the hand.
class StepScene : public SceneController {
public:
    /// The steps in order. Entry i becomes active and can be touched when the cursor reaches i.
    Refs<Collider> items;
    /// What an ingredient shows when it reaches its target: entry i belongs to cursor value i.
    Refs<Object> useableItems;
    /// Plays `clips`: [0] the machine at work, [1] a celebration, [2] a new step appearing.
    Ref<AudioSource> Fx;
    std::vector<Sound> clips;
    /// Parent of the celebration particle systems.
    Ref<Object> PlayParticle;
    /// The progress of rolling the dough, and the dough's pictures as it is rolled.
    Ref<pipkin::Slider> Slider;
    std::vector<Art> rollerSprite;
    /// The rolling's time on the present picture, and the pictures passed.
    float time = 0;
    int loop = 0;

    /// The step cursor, shared by every step object of the scene.
    int id = 0;

    /// Brings up `items[id]`: its object, its collider and its first child, then the mode's own rule for the step.
    /// Past the end of `items` it does nothing. The cursor does not move.
    void EnableNewItem();
    /// Shows `useableItems[id]` when the cursor is inside that list, then moves the cursor on.
    void UseItem();
    /// One burst from a child of `PlayParticle` chosen at random, with the celebration sound; none while that one
    /// is still playing.
    void PlayHurrayparticle();

    /// One contact step of the roller over the dough: each picture of `rollerSprite` takes 1.5 s of contact. True
    /// once the last has shown, when the bar and the roller, `useableItems[0]`, are put away.
    bool rollDough(Object& dough);

    /// The step that the cursor names, or null past the end.
    Collider* currentStep() const;
    /// Plays `clips[index]` once on `Fx`, when both are there.
    void playClip(std::size_t index) const;

protected:
    /// The mode's rule for waking a step after its object, collider and first child are up.
    virtual void armStep(Object& step) = 0;
    /// Plays a step's motion: its own, or else its parent's. True when it was the step's own, whose drag the mode
    /// then switches on.
    static bool playStepMotion(Object& step);
    /// At the opening, the motion of every step still to come is held, so that only the first one moves.
    virtual void holdStep(Object& step);
    /// At the opening, the first step's motion is let go.
    virtual void releaseFirstStep(Object& step);

    void onStarted() override;

private:
    Routine openScene();
};

}  // namespace pipkin::Harlune_Developer
