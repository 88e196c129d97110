#include "core/hub/scenes/popups.h"

#include "core/hub/links.h"
#include "core/kit/global_script.h"
#include "core/props/hands.h"
#include "monetization/consent_controller.h"

namespace pipkin {
namespace {

/// Over a scene's controls, and under its hands.
constexpr int kPopupOrder = 200;
constexpr Color kShade = rgb(0x5A3A8C, 0.5f);
constexpr float kBoardY = -20;
constexpr float kTitleY = 290;
constexpr float kButtonRowY = -250;
constexpr float kOptionsY = -385;

/// Keeps another object active for as long as a condition holds.
class ShownWhile : public Behaviour {
public:
    Ref<Object> shown;
    std::function<bool()> condition;

private:
    void onUpdate() override { shown->setActive(condition()); }
};

Node shownWhile(Node parent, std::function<bool()> condition) {
    const Node holder = parent.child("condition");
    auto& watcher = holder.add<ShownWhile>();
    watcher.condition = std::move(condition);
    watcher.shown = holder.child("shown");
    return Node(watcher.shown);
}

/// Its hand shows a child who has strayed into the grown-ups' panels the way out.
Node closeButton(Node board) {
    const Node button = board.button("close", "common/close").at(520, 345);
    tapHand(button).at(10, -10);
    return button;
}

/// Lets a grown-up change their answer on the consent form, in the regions that have one.
void addPrivacyOptions(Node board) {
    const Node button = pillButton(board, "PrivacyOptions", "Options", 0, PillColor::Blue).at(0, kOptionsY).scale(0.8f);
    auto& preferences = board.add<ConsentPreferences>();
    preferences.SettingsBtn = button.onClick(preferences, &ConsentPreferences::OpenSettings);
}

}  // namespace

Popup popup(Node canvas, std::string_view name, std::string_view title) {
    const Node root = canvas.child(name).order(kPopupOrder).inactive();
    const Node shade = root.colorRect("shade", kScreenCover, kShade);
    const Node board = root.image("board", "common/dialogs/board").at(0, kBoardY);
    board.text("title", title, 76, Color{}).at(0, kTitleY);
    // A second tap on a closing panel would replay the close, and later shut a panel that has been opened anew.
    const Node guard = root.colorRect("guard", kScreenCover, Color{}.withAlpha(0)).inactive();
    board.animate("SpecialLvlAnim", Clip{0.4f}
                                        .scale({{0, 0}, {0.4f, 1, Ease::OutBack}})
                                        .sound(0, "common/pop")
                                        .on(shade)
                                        .fade({{0, 0}, {0.3f, kShade.a}})
                                        .on(guard)
                                        .active({{0, false}}));
    board.animate("specialvlBackAnim", Clip{0.8f}
                                           .scale({{0, 1}, {0.4f, 0, Ease::InBack}})
                                           .sound(0.15f, "common/swipe")
                                           .on(shade)
                                           .fade({{0.2f, kShade.a}, {0.8f, 0}})
                                           .on(guard)
                                           .active({{0, true}}));
    return {root, shade, board};
}

Node hiddenByDialogs(Node parent) {
    return shownWhile(parent, [] { return !DialogEnable::isDialogEnable; });
}

Node pillButton(Node board, std::string_view name, std::string_view label, float x, PillColor color) {
    const std::vector<ColorSwap> blue{{0x5CCB5F, 0x5BB8FF}, {0x2F8F3C, 0x2F7FC1}};
    const Art art = color == PillColor::Blue ? Art("hub/buttons/pill", blue) : Art("hub/buttons/pill");
    const Node button = board.button(name, art).at(x, kButtonRowY);
    button.text("label", label, 54, Color{}).at(0, 7);
    return button;
}

PrivacyPopup privacyPopup(Node canvas) {
    const Popup base = popup(canvas, "PrivacyPanel", "Privacy");
    base.root.with<DialogEnable>();
    base.board.sprite("shield", "hub/panels/shield").at(-350, 10);
    base.board
        .text("words",
              "For grown-ups: Pipkin shows ads\nand counts how it is played.\nThe privacy policy tells you more.", 42)
        .at(140, 10);
    addPrivacyOptions(base.board);

    // No hand may lead a child to accept the policy, so its hand is on the way out, which a tap on the shade takes too.
    const Node close = closeButton(base.board);
    base.shade.add<Button>().quiet = true;
    const bool readable = hasLink(Link::PrivacyPolicy);
    const Node visit = pillButton(base.board, "Visit", "Read it", -220, PillColor::Blue);
    if (!readable) visit.inactive();
    return {base, close, pillButton(base.board, "Accept", "Accept", readable ? 220 : 0, PillColor::Green), visit,
            pillButton(base.board, "VisitCenter", "Read it", 0, PillColor::Blue).inactive()};
}

RatePopup ratePopup(Node canvas) {
    const Popup base = popup(canvas, "RateusPanel", "Do you like Pipkin?");
    base.root.with<DialogEnable>();
    for (int place = -2; place <= 2; ++place) {
        const float x = float(place), hop = 0.8f + 0.12f * x;
        base.board.sprite("star", "hub/panels/star")
            .at(190 * x, 40 - 16 * x * x)
            .angle(-8 * x)
            .animate(Clip{2}.moveBy({{hop - 0.2f, {0, 0}}, {hop, {0, 36}}, {hop + 0.2f, {0, 0}}}).loop());
    }
    return {base, closeButton(base.board), pillButton(base.board, "Rate", "Rate us", 0, PillColor::Green)};
}

}  // namespace pipkin
