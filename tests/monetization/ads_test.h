#pragma once

#include "core/dialogs/system_dialogs.h"
#include "host/services/stand_ins.h"
#include "monetization/ads_manager.h"
#include "support/game_test.h"

namespace pipkin {

/// The ad layer over a scene that holds only the shared dialogs and whatever `content` adds.
class AdsTest : public GameTest {
protected:
    AdsTest() {
        settings.app.version = "1.0";
        options.scenes.push_back({100, "Room", [this](Stage& stage) {
                                      addSystemDialogs(stage);
                                      if (content) content(stage);
                                  }});
        options.prepareServices = [this](StandIns& standIns) {
            standIns.settings = settings;
            standIns.remote = remote;
        };
    }

    void launchRoom() { launch("Room"); }
    /// Launches, and runs until every format has had time to load.
    void launchAndSettle() {
        launchRoom();
        run(10);
    }

    static AdsManager& ads() { return *AdsManager::Instance; }
    StandIns& outside() { return game->standIns(); }
    std::string_view cardNetwork() { return adIsShowing() ? outside().screen.card()->network : ""; }
    std::string_view bannerNetwork() { return outside().screen.networkShowing(AdFormat::Banner); }
    bool rectangleIsShowing() { return !outside().screen.networkShowing(AdFormat::MREC).empty(); }
    void sitThroughAd() { earnVideo(); }
    void tapView(Vec2 view) { tap(screenToWorld({view.x, viewSize().y - view.y})); }

    static constexpr std::string_view kFirst = LocalDirectAds::kName, kSecond = LocalMediatedAds::kName;

    /// What the next launch finds.
    ServiceSettings settings;
    RemoteValues remote;
    SceneBuilder content;
};

}  // namespace pipkin
