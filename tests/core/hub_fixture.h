#pragma once

#include "core/hub/game_selection.h"
#include "core/scene_kit.h"
#include "host/services/stand_ins.h"
#include "support/game_test.h"

namespace pipkin {

/// The real start-up scenes, leading to empty scenes in place of the modes. Pancakes and cake are not listed.
class HubFixture : public GameTest {
protected:
    HubFixture() {
        std::erase_if(options.scenes, [](const SceneInfo& scene) { return scene.index > 3; });
        for (const char* name : {"Scene1", "BurgerCuttingVegiesScene", "DonutShoppingScene", "19 PastaMaking",
                                 "SelectionScene", "BurgerSelectionScene"}) {
            options.scenes.push_back({int(options.scenes.size()), name, [](Stage&) {}});
        }
        options.openLink = [this](std::string_view link) { links.emplace_back(link); };
        options.prepareServices = [](StandIns& standIns) {
            standIns.settings.app.links = {"https://example.org/privacy", "https://example.org/games", "store:"};
        };
        saved.setInt("Tortivo_Event_Panel_Skipped", 1);
    }

    void waitForTheCards() {
        ASSERT_TRUE(
            runUntil([] { return GameSelection::Instance && GameSelection::Instance->main_Canvas->raycaster; }));
        run(0.4f);
    }
    void openHub() {
        launch(kHubScene);
        waitForTheCards();
    }
    /// Taps the thing of that name and waits for what it sets moving.
    void use(std::string_view name, float seconds = 0.5f) {
        tap(object(name));
        run(seconds);
    }
    static bool shown(std::string_view name) { return bool(findObject(name)); }

    std::vector<std::string> links;
};

}  // namespace pipkin
