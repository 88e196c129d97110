// The settings button and its panel: three big round toggles with on and off pictures, the links that are set,
// and a large close.

#include "core/hub/links.h"
#include "core/props/hands.h"
#include "modes/cake/settings/settings_ui.h"

namespace pipkin {

namespace {

/// Over the scene and its hands.
constexpr int kPanelOrder = 300;
constexpr Color kShade = rgb(0x5A3A8C, 0.5f);
constexpr Vec2 kBoardSize{860, 1220};
constexpr float kToggleTop = 330;
constexpr float kTogglePitch = 280;
constexpr float kLinksY = -470;
constexpr float kLinkPitch = 260;
constexpr float kLinkScale = 1.3f;

Clip popInClip() {
    return Clip{0.35f}.scale({{0, 0}, {0.35f, 1, Ease::OutBack}}).sound(0, "cake/popup_open");
}

}  // namespace

Node settingsPanel(Node canvas) {
    const Node holder = canvas.child("Settings").anchor(Anchor::TopRight).at(-140, -150).order(20);
    auto& settings = holder.add<SettingsUI>();
    settings.MONSp = "cake/settings/music_on";
    settings.MOffSp = "cake/settings/music_off";
    settings.SONSp = "cake/settings/sound_on";
    settings.SOffSp = "cake/settings/sound_off";
    settings.vibONSp = "cake/settings/vibration_on";
    settings.vibOffSp = "cake/settings/vibration_off";

    const Node panel = canvas.child("SettingsPanel").order(kPanelOrder).inactive();
    // A tap beside the board closes it too.
    const Node shade = panel.colorRect("shade", kScreenCover, kShade).stretch().with<Button>();
    shade.get<Button>().quiet = true;
    shade.onClick(settings, &SettingsUI::SettingPanalOf);
    const Node board = panel.panel("board", "common/dialogs/panel", kBoardSize, 90).animate(popInClip());
    settings.Settingpanal = panel;

    float y = kToggleTop;
    const auto toggle = [&](std::string_view name, Art on, void (SettingsUI::*handler)()) {
        const Node button = board.button(name, on).at(0, y).onClick(settings, handler);
        y -= kTogglePitch;
        return Ref<Image>(button.get<Image>());
    };
    settings.MusicImage = toggle("music", settings.MONSp, &SettingsUI::onMusicButton);
    settings.soundImage = toggle("sound", settings.SONSp, &SettingsUI::onSoundButton);
    settings.VibarationImage = toggle("vibration", settings.vibONSp, &SettingsUI::onVibButton);

    // A link that a grown-up has not set would lead nowhere, so its control is left out.
    const bool privacy = hasLink(Link::PrivacyPolicy), rate = hasLink(Link::Store);
    const float x = privacy && rate ? kLinkPitch / 2 : 0;
    if (privacy) {
        board.button("privacy", "hub/buttons/privacy")
            .at(-x, kLinksY)
            .scale(kLinkScale)
            .onClick(settings, &SettingsUI::PrivacyPolicyFun);
    }
    if (rate)
        board.button("rate", "hub/buttons/rate")
            .at(x, kLinksY)
            .scale(kLinkScale)
            .onClick(settings, &SettingsUI::RatesFun);

    const Node close = board.button("close", "common/close")
                           .at(kBoardSize.x / 2 - 50, kBoardSize.y / 2 - 50)
                           .scale(1.2f)
                           .onClick(settings, &SettingsUI::SettingPanalOf);
    // The way out, for a child who has wandered in.
    tapHand(close).at(10, -10);

    return holder.button("SettingsButton", "hub/buttons/settings")
        .scale(0.8f)
        .onClick(settings, &SettingsUI::SettingPanalOn);
}

}  // namespace pipkin
