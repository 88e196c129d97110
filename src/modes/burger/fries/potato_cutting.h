#pragma once

#include "modes/burger/fries/fries_machine.h"
#include "modes/burger/kit/knife_picker.h"

namespace pipkin {
namespace Grelvane {

/// Runs the first fries scene: the potato goes on the board, a knife is chosen, and it peels and trims the potato.
class Scene1 : public PotatoSceneController {
public:
    static inline Ref<Scene1> instance;

    /// The kitchen and all that is in it, which rises to make room for the knife grid.
    Ref<Object> BG_Object;
    Ref<KnifePicker> knives;
    Ref<Collider> knifesCollider;
    Ref<AudioSource> dragKnifeToCutPotato;
    /// An optional second way on, shown when "nxtbtn1" is stored.
    Ref<Object> nxtbtn;

    Scene1() : PotatoSceneController(burgerChain::kPotatoCutting) {}

    void defaultKnifeOption() { choose(Knife::Blue, "blue_knife_clicked"); }
    void knifeOptionFun_1(Ref<Object> button);
    void knifeOptionFun_2(Ref<Object> button);
    void showTheKnifesGrid();
    void closeTheKnifespanel();
    /// Completes the scene without a click.
    void goigToEndSceneNow() { completeScene(); }

    void onDropAccepted(const TriggerScript& drop) override;
    void onCue(Cue cue) override;

private:
    void onCreated() override;
    void onStarted() override;

    void choose(Knife knife, std::string_view word);
    Routine lowerTheKitchen();

    /// The grid has closed before.
    bool isGameStarted = false;
    /// The knife is at work or done, so there is nothing left to choose or to hint.
    bool isCutting = false;
};

}  // namespace Grelvane

/// Opens the knife grid a moment after its object is switched on, which is when the potato lies on the board.
class enableKnifeSelectionForPotato : public Behaviour {
public:
    void showknifesGrid();

private:
    void onStarted() override;
};

}  // namespace pipkin
