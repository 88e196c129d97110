/*
 * Registers the pasta mode's four scenes, in playing order, as one list under the name "pasta".
 */
#include "modes/pasta_pancake/pasta_mode.h"

#include <array>

#include "core/hub/scene_order.h"

namespace pipkin {
namespace {

constexpr std::array<OrderedScene, 4> kPastaOrder{{
    {"19 PastaMaking"},
    {"20 PastaShape"},
    {"21 PastaBoil"},
    {"22 PastaEating"},
}};

}  // namespace

void registerPastaMode() {
    addSceneOrder({"pasta", kPastaOrder});
}

}  // namespace pipkin
