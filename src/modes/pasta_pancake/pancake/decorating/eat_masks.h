#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/particles.h"
#include "platform/routine.h"

namespace pipkin {

/// A food of the pancake meal that a tap eats bite by bite (its children are the bites), or, with `eating`, a
/// nibble mask whose bites play and reset for tapping again.
class PanCakeEatMask : public Behaviour {
public:
    bool eating = false;
    Ref<ParticleSystem> particle;
    /// The object name it answers to; "FriesMask" marks the fries, any other the pancake.
    std::string name;
    /// Blocks touches while bites play.
    Ref<Object> Wall;
    Ref<Object> ToolTab;
    /// The name of the hint that stops showing when the food is eaten.
    std::string Hand;

    static constexpr std::string_view kCompleteKey = "isPancakeModeComplete";

private:
    void onPress() override;
    /// Shows one bite, with crumbs.
    void bite(Object& hole);
    /// A food eaten once, bite by bite, which then counts toward the meal.
    Routine eat();
    /// Bites that play and grow back.
    Routine nibble();
};

/// The slush's eat mask: a press drinks the cup.
class PanCakeSlushMask : public Behaviour {
public:
    /// The cups, one per flavour, each with its drinking clip.
    Refs<Object> Slush;
    Ref<Object> Wall;
    std::string Hand;

    void OpenWall();

private:
    void onPress() override;
    Routine drinking();
};

}  // namespace pipkin
