#pragma once

#include <array>

#include "modes/numbered_donut/chain.h"
#include "platform/particles.h"
#include "platform/routine.h"

namespace pipkin::Donuts {

/// The drawing that a decoration path names ("Donut/Plate3", "Donut/TopLayer1", "Donut/SparkLayer6",
/// "Donut/KetchupLayer2"); none for a path with no drawing, which leaves its layer bare.
Art decorationArt(std::string_view path);

/// How many choices each category offers.
inline constexpr int kChoices = 6;

/// The last scene of the numbered game: a plate, a cream, sprinkles and a sauce are put on the donut, which is then
/// eaten; the game ends on the hub.
class Scene_Decoration : public NumberedScene {
public:
    Scene_Decoration() : NumberedScene(kDecoration) {}

    /// The grid of categories and their lists, hidden until the grid opens.
    Ref<Object> Canvas;
    /// The lists of choices: plate, cream, sprinkles, sauce.
    std::array<Ref<Object>, 4> ScrollerArray;
    /// The hint over the grid, and the one that waits with it.
    Ref<Object> HandIndication1, HandIndication2;
    /// In each list, the hand at its first choice, shown while that list is open and has no choice yet.
    std::array<Ref<Object>, 4> chooseHands;
    /// The edible donut, with its `EatMask` and 2D collider both off until the decoration is complete.
    Ref<Object> eating;
    Ref<Object> eatingHand;
    /// The frames of a choice that is not picked and of the one that is.
    Art sp1, sp2;

    Ref<Object> PlateButton, CreameButton, SparkButton, KetchupButton;
    /// The open category, 1 to 4; 0 before one is opened.
    int scrollNum = 0;
    /// A choice has been made in plate, cream, sprinkles, sauce.
    bool pk1 = false, pk2 = false, pk3 = false, pk4 = false;
    /// The decoration is complete.
    bool pka = false;

    void BarTrue();
    /// Opens category `num`, 1 to 4.
    void BigBarButton(int num);
    void ScrollerPlateButton(int num);
    void ScrollerCreameButton(int num);
    void ScrollerSparkButton(int num);
    void ScrollerKetchupButton(int num);
    void ScrollerOnOff();
    /// Frames the control that was pressed last as picked, and its neighbours as not.
    void PressedSprite();
    void NextCome();
    void NextButton();
    /// Hides the grid and leaves for the hub 3 s later.
    void LoadNextScene();
    void LoadNextScene2();

    /// Wires a button so that a press on it gives it the focus, then runs `handler`.
    void bind(const Ref<Object>& button, std::function<void()> handler);

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    /// Puts a choice's drawing on a layer of the donut.
    void choose(std::string_view layerName, std::string_view path, int num, bool& flag);
    /// Points the grid's hand at what the child should press now.
    void pointHand();
    void blockPopups();

    /// The control that was pressed last.
    Ref<Object> focus_;
};

/// The donut that a press eats bite by bite: its children with a mask are the bites, hidden until each is taken.
class EatMask : public Behaviour {
public:
    /// Eaten by a press.
    bool eating = true;
    /// Crumbs, moved to each bite.
    Ref<ParticleSystem> particle;
    /// Blocks touches while the bites play.
    Ref<Object> Wall;
    Ref<Object> ToolTab;

    Routine OnTouchEat();

    static constexpr float kBiteSeconds = 0.3f;

private:
    void onPress() override;
};

}  // namespace pipkin::Donuts
