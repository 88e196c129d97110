#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The screen of the four sub-levels. Its panels fly in; each is locked until the one before has been played.
class IcecreamSubSelction : public Behaviour {
public:
    /// Whether the stage before that panel has been played.
    static bool isOpen(int panel);

    /// Each has an animator and an audio source.
    Refs<Object> gameLevels;
    Refs<Object> shadows;
    /// The locks.
    Ref<Object> Making, Decoration, Factory;

    // The panel that shows which stage to play first.
    Ref<Object> PreviousPanel;
    Ref<Image> PanelBg, Panel_Header;
    Art Makingsprite, Decorationsprite, Factorysprite;
    Art head_making, head_decoration, head_factory;

    Ref<AudioSource> pleaseSelectTheItem;
    Ref<Object> handIndicator;

    void Home();
    void ShowMakingPreviousPanel() { showPreviousPanel(Makingsprite, head_making); }
    void ShowDecorationPreviousPanel() { showPreviousPanel(Decorationsprite, head_decoration); }
    void ShowFactoryPreviousPanel() { showPreviousPanel(Factorysprite, head_factory); }
    void plesaeSelectTheItemFun();
    void btnSelected();
    void ShowAd();

private:
    void onEnabled() override;
    Routine flyThePanelsIn();
    void showPreviousPanel(Art background, Art header);

    std::vector<Vec2> initLevelPositions;
    bool introduced_ = false;
};

}  // namespace pipkin
