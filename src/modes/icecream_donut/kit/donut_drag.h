#pragma once

#include "core/props/scene_controller.h"
#include "platform/behaviour.h"
#include "platform/tween.h"

namespace pipkin::Donuts {

/// The drag item of the donut scenes. What else happens as it is picked up or put back depends on its name alone.
/// With a scene, a release slides it to that scene's hint target; without one it glides home.
class Drag_1 : public Behaviour {
public:
    /// The scene whose hints a press stops and a release restarts, and whose Next ends the dragging.
    Ref<SceneController> scene;
    /// Destroyed at the first touch.
    Ref<Object> TaturialObject;
    /// The rolling pin always goes home, and leaves the scene's hints alone.
    bool isBelna = false;
    /// Its own hint, hidden while it is held.
    Ref<Object> indicator;
    Signal<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// Its world position and sorting order when it was picked up.
    Vec2 pos{0};
    int sortOrder = 0;

    /// Sets the scene's "Arrow" bobbing over a world point.
    static void downArrow(float pX, float pY);
    static bool IsPointerOverUIObject();
    void enableColliders();
    /// Takes the item out of the child's hand where it is, at its old sorting order, and removes this behaviour.
    void retire();

private:
    void onStarted() override { rememberHome(); }
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    void rememberHome();
    bool isSceneOver() const { return scene && scene->isNextBtnClicked(); }
    void resumeSceneHints() const;
    void slideToTarget();
    void goHome();

    /// From an accepted press until its release.
    bool isDragging = false;
    Vec2 offset{0};
    /// Takes it home or to its target after a release.
    Tween glide;
};

}  // namespace pipkin::Donuts
