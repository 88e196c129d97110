#pragma once

namespace pipkin {

class Stage;

/// The fondant cake decorated: cream piped on, sprinkles shaken over, a topper, and the cake served at Home.
void buildFondantDecorationScene(Stage& stage);

}  // namespace pipkin
