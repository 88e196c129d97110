#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin::Pasta {

/// The plate of "22 PastaEating": a tap eats it bite by bite, marks the mode finished at once, and the game goes
/// back to the hub by itself.
class EatMask : public Behaviour {
public:
    /// Its number of children is the number of bites.
    Ref<Object> Masks;
    /// Hidden at the tap.
    Ref<Object> Food;
    /// Shown one by one; entry k is bite k + 1.
    Refs<Object> eatMasks;
    /// May be empty: the scene's hand.
    Ref<SpriteRenderer> handIndicator;

    static constexpr std::string_view kCompleteKey = "isPastaModeComplete";
    static constexpr float kBiteSeconds = 0.5f;
    static constexpr float kReturnSeconds = 4;

private:
    void onPress() override;
};

}  // namespace pipkin::Pasta
