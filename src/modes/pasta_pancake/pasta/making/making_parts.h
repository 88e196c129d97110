#pragma once

#include "core/props/onlooker.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/particles.h"
#include "platform/stage.h"

namespace pipkin::Pasta::making {

// Drawing orders of the counter and the bowl, back to front.
inline constexpr int kBowlBackOrder = 1, kWaterOrder = 2, kFlourOrder = 3, kOilOrder = 4, kEggOrder = 5, kSaltOrder = 6,
                     kDoughOrder = 7, kToolOrder = 8, kMixerOrder = 9, kBowlFrontOrder = 10, kCounterOrder = 12;

/// What the steps of the making scene are built into.
struct Kitchen {
    PastamakingScene& scene;
    /// The counter, in world units.
    Node world;
    /// The bowl: the scene's own object. What lands in it is placed in its units, from its middle.
    Node bowl;
    /// Where the hands carry the ingredients.
    Node dropSpot;
    /// The egg waits in its cup, which comes out with the egg's turn.
    Ref<Object> eggCup;
    /// The little cook, who cheers as the steps are done.
    Ref<Onlooker> cook;
    /// What shakes while the mixer turns: the water and whatever churns in it.
    Ref<Object> mixture;
    /// What is in the bowl before the mixer turns it into dough.
    std::vector<Ref<Object>> contents;
};

/// What a pouring tool lets fall on its ingredient: grains of salt, drops of water.
ParticleStyle poured(Art bit, std::vector<Color> colors, Range scale);
/// Sets a pouring tool to tilt by `angle` when it shows and then to pour from `emitter`, with `sound`; it tips back
/// and goes once its ingredient is full.
void tiltToPour(Node tool, float angle, Node emitter, Sound sound);
/// A box that meets the drags, the streams and the grains, but never takes a press.
Node catcher(Node node, Vec2 pixels);
/// One of the dough's makings as it stands on the counter.
struct Ingredient {
    std::string_view name;
    Art art;
    Sound prompt;
    Vec2 at;
    /// The width of its shadow, if it casts one, and how far below its middle the shadow lies.
    float shadowWidth = 0, shadowBelow = 0;
};
/// An ingredient on the counter for the child to carry to the bowl, built as the next step. Its hand is its first
/// child.
Node counterItem(Kitchen& kitchen, Node parent, const Ingredient& ingredient);
/// A shadow on the counter under something that stands there.
Node shadowUnder(Node thing, float width, float below);
/// Something that lies in the bowl until the mixer turns it into dough.
Node bowlContent(Kitchen& kitchen, Node parent, std::string_view name, Art art, int order);

// Each step adds its item to the scene's `items` and what it shows in the bowl to `useableItems`, so they must be
// built in the order of play.
void addFlour(Kitchen& kitchen);
void addEgg(Kitchen& kitchen);
void addSalt(Kitchen& kitchen);
/// The oil's pour ends by bringing in the beater and the water jug.
void addOil(Kitchen& kitchen);
void addWater(Kitchen& kitchen);
/// The beater and its switch, and the dough that it makes; the dough's making marks the scene as played.
void addMixer(Kitchen& kitchen, Ref<Object> nextButton);

}  // namespace pipkin::Pasta::making
