#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/stage.h"

namespace pipkin {

/// Turns a carousel of four cards by one place: each takes the place, depth and size of the one before it.
/// It sits on a button, which rests while the cards move. A second one with the cards reversed turns the other way.
class LevelSelectionTest : public Behaviour {
public:
    Ref<Object> g1, g2, g3, g4;

    void IconClick();
    /// The same, at once.
    void IconClick2();
    void SimpleLevelSelect(int final);
    void OrderSetting(Ref<Object> g);
    void OrderSetting1(Ref<Object> g);
    /// Plays a popup's closing animation, then hides its parent.
    void disableThePopup(Ref<Animator> obj);

private:
    void onStarted() override;
    void turn(float time);
};

/// Goes on a carousel card's icon, which is named after its scene. A tap brings the card to the front, or opens it.
class GameSelectionEzrith : public Behaviour {
public:
    /// The scale of the card in front, and the order of the card that `next` brings there.
    static constexpr float kFrontScale = 0.9f;
    static constexpr int kNextOrder = 5;
    /// True while a tap is being served; the cards take one at a time.
    static inline PerRun<bool> click{false};

    Ref<AudioSource> sound;
    std::string ReportEvent;
    Ref<LevelSelectionTest> next, back;

    void LoadScene(std::string_view sceneName);
    /// Turns on towards this card, or takes taps again once it is in front.
    void IconButtonSelect();

private:
    void onCreated() override;
    void onUpdate() override;
    Object& card() const { return *object().parent(); }
    bool isInFront() const { return card().scale().x == kFrontScale; }
    static void setClick(bool on);
};

}  // namespace pipkin
