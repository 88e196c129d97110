#pragma once

namespace pipkin {

class Stage;

/// The doll cake's skirt piped in three layers, sugar pearls dropped on, the doll set in, and the cake served at Home.
void buildDecoreLvl4(Stage& stage);

}  // namespace pipkin
