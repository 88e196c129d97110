/*
 * Turns the chain of numbered stages into a scene order at compile time and registers it under the
 * mode "numbered".
 */
#include "modes/numbered_donut/numbered_mode.h"

#include "core/hub/scene_order.h"
#include "modes/numbered_donut/chain.h"

namespace pipkin {
namespace {

// The size comes from the chain, so a stage added there is picked up here.
constexpr std::array<OrderedScene, Donuts::kChain.size()> numberedOrder() {
    std::array<OrderedScene, Donuts::kChain.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = {Donuts::kChain[i]->scene, Donuts::kChain[i]->home};
    return order;
}

constexpr std::array<OrderedScene, Donuts::kChain.size()> kNumberedOrder = numberedOrder();

}  // namespace

void registerNumberedDonut() {
    addSceneOrder({.mode = "numbered", .scenes = kNumberedOrder});
}

}  // namespace pipkin
