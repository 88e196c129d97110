#pragma once

#include <array>

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace pipkin {

enum class Knife { Blue, Orange, Red };

/// The grid of three knives at the bottom of a cutting scene, and the button that brings it back.
class KnifePicker : public Behaviour {
public:
    Ref<Object> knifesGrid;
    /// May be empty.
    Ref<Object> knifesGrid_closeBtn;
    /// The hand on the open grid.
    Ref<Object> knifesIndicator;
    Ref<Button> knifeSelectBtn;
    /// The anchored y of the open grid, and of the button once it has come in.
    float gridY = 166.85f;
    float buttonY = -184.8f;

    /// In the order of `Knife`: each one lying with its tip to the left, and tilted to fill a square.
    std::array<Art, 3> sprites, icons;
    /// The pictures that take the chosen knife. Those of the scene are switched on and pop in.
    Refs<SpriteRenderer> knifeImages, knifeIcons;
    Refs<Object> knifeShadows;
    Ref<Object> smallParticles;
    Refs<AudioSource> kidsVoice;

    static constexpr float kSlideSeconds = 0.3f;

    bool isShown() const { return knifesGrid->isActive(); }
    /// Returns false, and does nothing, while the grid is still shown.
    bool open();
    /// Returns false, and does nothing, unless the grid is open or opening.
    bool close();
    /// Puts that knife into the scene, with a cheer.
    void show(Knife knife);
    /// Drops the select button in from above. Enabling it is left to the scene.
    Tween bringInTheButton();

private:
    Routine slideIn();

    bool open_ = false;
};

/// A picker's parts, for a builder to wire.
struct KnifeGrid {
    KnifePicker& picker;
    /// The last two are locked.
    Node blue, orange, red;
    Node selectButton;
};

KnifeGrid knifeGrid(Node canvas, std::string_view gameName, bool closeButton = false);

}  // namespace pipkin
