#pragma once

#include "core/props/hint_loop.h"
#include "core/props/scene_frame.h"

namespace pipkin {

/// True for the first caller in each visit to a scene. Whatever can end a scene asks this first, so that a scene
/// completes once however many ways there are to its end.
bool claimCompletion();

/// Reports [mode, scene, action], or [mode, scene, action, detail], for code that is not the scene's controller.
void reportStep(std::string_view mode, std::string_view scene, std::string_view action, std::string_view detail = {});

/// What a Back button does: sends that design event, clicks, and switches scene at once.
void goBack(std::string_view designEvent, std::string_view scene);

/// What the controllers of the cooking scenes have in common: their words, their hint loops and their ending.
class SceneController : public Behaviour {
public:
    /// The first two words of its reports.
    std::string modeWord;
    std::string sceneWord;

    Ref<Object> nextBtn;
    Ref<Object> closeEffect;
    /// Empty in a scene with nothing to drag.
    Ref<HintLoop> hints;

    /// Takes the Next button and the closing effect from the scene's frame.
    void useFrame(const SceneFrame& frame);

    /// Whether the closing effect is shown. Nothing can be dragged then.
    bool isNextBtnClicked() const { return closeEffect && closeEffect->isActive(); }

    /// `reportStep` with this scene's words.
    void report(std::string_view action, std::string_view detail = {}) const;

    /// For a button that wants the click that outlasts a scene load.
    void CLICK_SOUND_FUN();

    /// Starts the hint loops afresh, a second from now.
    virtual void playInvokeRepeating();
    void CancelInvokeRepeating();
    /// Moves the hint on to the next item.
    virtual void removeTheItemIndicatorFromList();

protected:
    /// Shows Next when that stored key says the scene was finished before, and returns whether it did.
    bool showNextIfPlayed(std::string_view key);
    /// Unless it is shown, puts Next below the screen, from where `raiseNextButton` brings it up.
    void parkNextBtn(float seconds) const;
    /// How a completion begins: `if (!beginClosing()) return;`. Stops the hints and shows the closing effect, unless
    /// the scene has already completed.
    bool beginClosing();
    /// Switches scene when the closing effect has run.
    void leaveAfterClosing(std::string_view nextScene);
};

}  // namespace pipkin
