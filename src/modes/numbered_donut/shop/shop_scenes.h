#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "2 Scene_Shopping": six products from the shelf into the cart.
void buildNumberedShoppingScene(Stage& stage);
/// "3 Scene_Cash": the drawer opened, the notes paid in, the receipt handed over.
void buildNumberedCashScene(Stage& stage);

}  // namespace pipkin
