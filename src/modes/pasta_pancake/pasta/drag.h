#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin::Pasta {

/// Every tool and ingredient that the child carries in the pasta scenes, and the fries of the pancake's fries scene.
/// It rides one unit above the finger; it never decides a drop itself: the target takes it while it is still held,
/// on contact or while they stay in contact, and a release anywhere else sends it back where it was picked up.
class Drag : public Behaviour {
public:
    /// The rolling pin: switching it off reports a finished drag.
    bool isBelna = false;
    /// Choose the words of its reports.
    bool is_pasta_shape_scene = false, is_pasta_boil_scene = false, is_pasta_eat_scene = false,
         is_panCake_fires = false;
    /// Leaves the drawing order alone while held.
    bool PastaDrag = false;
    bool Draging = false;
    /// Its hint hand, shown each time it is switched on (unless the first time is skipped) and after each release
    /// that sends it home; hidden while it is held.
    Ref<Object> HandIndicator;
    bool FirstTimeIndication = false;
    /// Shows its picture only while held.
    bool EnableDisableImage = false;
    bool buttonSprite = false;
    Ref<Image> buttonOff;
    Art sp;

    /// Read at set-up: its own sound and picture.
    Ref<AudioSource> Source;
    Ref<pipkin::SpriteRenderer> SpriteRenderer;

    /// Re-reads where it lies and what it has, for a step that moved it.
    void SetObjects();
    void SetPosition();
    void ResetPosition();
    void PlaySound();
    void SourcePlay();

    /// The words of its reports.
    std::string_view modeWord() const;
    std::string_view sceneWord() const;

private:
    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onContactStay(Collider& other) override;

    void goHome();

    std::optional<int> sl;
    Vec2 startposition{0};
    Vec2 IniPosition{0};
    bool held_ = false;
    bool started_ = false;
};

}  // namespace pipkin::Pasta
