#pragma once

#include "core/props/props.h"
#include "modes/icecream_donut/decoration/decoration.h"

namespace pipkin {

/// One kind of decoration and its items.
struct Category {
    std::string name;
    Art icon;
    Sound prompt;
    /// Played when an item lands on the dish.
    Sound effect;
    std::vector<Choice> items;
    /// The picture on the dish that a choice replaces.
    Node layer;
    /// What the items are shown on in their bar, if anything.
    Art bareFood;
    /// Shown in the bar in place of items that are too fine to tell apart there.
    std::vector<Art> samples;
    /// The bare food is a cream, which is shown on a cone.
    bool onCone = false;
};

/// Builds the category buttons, a bar of items for each and the tick that ends decorating, and hands them to `scene`.
void addDecorationMenu(const SceneFrame& frame, Scene4& scene, const std::vector<Category>& categories);

}  // namespace pipkin
