#pragma once

namespace pipkin {

class Stage;

/// The logo and the loading bar and, on a first run, the age gate.
void buildSplashScene(Stage& stage);
/// The hub: six dishes to choose from, and the settings.
void buildGameSelectionScene(Stage& stage);
/// The two seconds between scenes.
void buildLoadingScene(Stage& stage);
/// A home page with a carousel of four cards.
void buildMenuScene(Stage& stage);

}  // namespace pipkin
