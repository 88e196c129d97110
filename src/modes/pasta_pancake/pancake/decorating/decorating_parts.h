#pragma once

#include "core/kit/lists.h"
#include "core/props/onlooker.h"
#include "modes/pasta_pancake/pancake/decorating/eat_masks.h"
#include "modes/pasta_pancake/pancake/decorating/plate.h"
#include "modes/pasta_pancake/pancake/decorating/tool_tab.h"
#include "platform/stage.h"

namespace pipkin::pancake_decorating {

/// Where the foods stand on the table, in units.
inline constexpr Vec2 kPlateAt{-1.4f, -3.3f};
inline constexpr Vec2 kFriesAt{-5.8f, -3.7f};
inline constexpr Vec2 kSlushAt{2.9f, -3.8f};
/// The far edge of the table, behind the fries, where the little cook sits.
inline constexpr Vec2 kEaterAt{-5.5f, -0.75f};

/// Keeps the decorating's hand on the one thing to do next: the category that the last choice opened, or, once its
/// pictures are open, the first of them.
class DecorationHints : public Behaviour {
public:
    /// One of each per category.
    Refs<Object> categoryHands, strips, stripHands;

private:
    void onUpdate() override;
};

/// Offers the button that leads to a side scene only while its food is not made, so that the food stands in its
/// place once it is.
class MealSpot : public Behaviour {
public:
    Ref<Object> button;
    bool fries = false;

private:
    void onUpdate() override;
};

/// Points at Next once the meal is eaten here, but not on a replay, where Next waits from the start.
class NextHint : public Behaviour {
public:
    Ref<Object> hand;

private:
    void onUpdate() override;
};

/// Has the little cook chew as its bite opens, or cheer when the meal is over.
class Chew : public Behaviour {
public:
    Ref<Onlooker> eater;
    bool cheers = false;

private:
    void onEnabled() override;
};

/// The table's parts that the tool tab paints and the plate serves.
struct Table {
    Refs<SpriteRenderer> layers;
    /// The layers' pop and sound, for a choice.
    Refs<Object> layerObjects;
};

/// Builds the pancakes, the fries' place and the slush's place, and wires them to the plate.
Table buildTable(PanCakeEnableLoadingScreen& plate, Node world, Ref<Onlooker> eater);
/// Builds the category buttons and their pictures on the left and right edges.
void buildTools(PanCakeEnableLoadingScreen& plate, const Table& table, Node ui, Node world);

/// The topping pictures of every category, in the order of the choices: 35 in all.
std::vector<Art> toppingArts();
/// The cooked pancake that the toppings lie on.
Art pancakeArt();

}  // namespace pipkin::pancake_decorating
