// The ice-cream mode's own hub: a carousel of cards, the last of which opens the screen of sub-levels.

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/scenes/sauces.h"
#include "modes/icecream_donut/scenes/stages/stage_pictures.h"
#include "modes/icecream_donut/stages/stage_buttons.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "modes/icecream_donut/stages/stage_panels.h"

namespace pipkin {
namespace {

// Shared by the hands of the carousel and the sub-level screen, and by the latter's spoken
// reminder.
constexpr std::string_view kPrompt = "icecream/say_pick_stage";
// Measured in a card's own pixels from its middle. The tick on the locked-stage panel uses the
// same spot.
constexpr Vec2 kPlayBadgeAt{0, -320};
/// A carousel card is drawn a little under its own size, to fit between the banner and the bottom edge.
constexpr float kCardScale = 0.94f;
constexpr float kArrowX = 700;
// Puts the four panels at -645, -215, 215 and 645.
constexpr float kPanelPitch = 430;

struct Card {
    StagePicture picture;
    Sauce colour;
    std::string_view scene;
};

/// The last one starts no scene.
constexpr Card kCards[] = {
    {StagePicture::Shop, kStrawberry, "Scene1"},
    {StagePicture::Mixture, kHoney, "Scene2"},
    {StagePicture::ConeMachine, kMint, "Scene3"},
    {StagePicture::Factory, kGrape, {}},
};

// The order is that of the unlocking: the index goes to isOpen, and entry i is guarded by kLocks[i
// - 1]. Scene names are not the same as in the carousel's list, where "Scene3" stands for the cone
// machine.
constexpr Card kSubLevels[] = {
    {StagePicture::Shop, kStrawberry, "Scene1"},
    {StagePicture::Mixture, kHoney, "Scene2"},
    {StagePicture::Decoration, kMint, "Scene3"},
    {StagePicture::Factory, kGrape, "Scene5"},
};

// The frames are drawn in the strawberry colours, which is why these are the ones replaced.
Art framed(std::string_view drawing, const Card& card) {
    return recoloured(drawing, kStrawberry, card.colour);
}

// Gives the button a starter of its own that holds the scene, the closing effect and the hand. The
// card needs a scene name, so the carousel's last one must not come here.
void startsScene(Node button, const Card& card, const SceneFrame& frame, Node hand) {
    auto& starter = button.add<sel_btn>();
    starter.btn = button;
    starter.scene_name = card.scene;
    starter.closeEffect = frame.closeEffect;
    starter.handIndicator = hand;
    button.onClick(starter, &sel_btn::startTheScene);
}

/// Tells which stage opens a locked one. A tap anywhere puts it away.
void addPreviousPanel(Node screen, IcecreamSubSelction& levels) {
    const Node shade = screen.colorRect("PreviousPanel", kScreenCover, rgb(0x4A3A7A, 0.5f)).with<Button>().inactive();
    shade.get<Button>().quiet = true;
    // The shade covers the whole screen, so a tap anywhere reaches it: the first handler hides it,
    // the second calls on the player to choose again.
    shade.onClick(*shade, &Object::setActive, false).onClick(levels, &IcecreamSubSelction::plesaeSelectTheItemFun);

    const Node card = shade.image("PanelBg", framed("icecream/stages/card", kSubLevels[0]));
    // The voice and the pop to 0.9 belong to one clip, so the message is heard as the card
    // appears.
    card.animate(Clip{0.35f}.sound(0, "icecream/say_stage_locked").scale({{0, 0}, {0.35f, 0.9f, Ease::OutBack}}));
    tapHand(card.sprite("ok", "common/tick").at(kPlayBadgeAt));
    levels.PreviousPanel = shade;
    levels.PanelBg = card;
    levels.Panel_Header = card.image("Panel_Header", {}).fit({560, 420}).at(0, 10);
    // Each locked stage gets the frame of the level before it: Making takes level 0, Decoration
    // level 1 and Factory level 2.
    levels.Makingsprite = framed("icecream/stages/card", kSubLevels[0]);
    levels.Decorationsprite = framed("icecream/stages/card", kSubLevels[1]);
    levels.Factorysprite = framed("icecream/stages/card", kSubLevels[2]);
    levels.head_making = Art("icecream/shop/trolley_icon").sharpAt(2.3f);
    levels.head_decoration = "icecream/machine/churn_steel";
    levels.head_factory = "icecream/machine/blue_icon";
}

Node subLevelPanel(Node screen, int index, IcecreamSubSelction& levels) {
    const Card& level = kSubLevels[index];
    const float x = (float(index) - 1.5f) * kPanelPitch;
    // The shadow hangs on the screen, not on the panel, so it stays level while the panel sways.
    // Shadows and gameLevels grow together, one entry per call, and index i means the same level
    // in both.
    levels.shadows.push_back(groundShadow(screen, 380).at(x, -330).alpha(0));

    const Node panel = screen.button(fmt::format("level_{}", index), framed("icecream/stages/panel", level));
    addStagePicture(panel, level.picture).at(0, -130).scale(0.58f);
    panel.image("play", "common/play").at(0, -225).scale(0.7f);
    panel.at(x, -20)
        .audio("common/pop")
        .animate(Clip{2.4f}.rotate({{0, 0}, {0.6f, 1.5f}, {1.8f, -1.5f}, {2.4f, 0}}).loop());
    // The swaying starts switched off and the animator is kept in the list for the controller.
    levels.gameLevels.push_back(panel.off<Animator>());
    return panel;
}

// Builds the second screen, inactive, and leaves its close button without a handler, since closing
// also concerns the carousel. The hand is made before the panels because each starter takes it.
Node subLevelScreen(Stage& stage, const SceneFrame& frame, Art backdrop) {
    // Over the corner buttons too: it has its own.
    const Node screen = stage.canvas("sub-levels").layer(Layer::Layer4).order(1).inactive();
    screen.image("backdrop", backdrop);
    auto& levels = screen.add<IcecreamSubSelction>();
    const Node hand = tapHand(screen, kPrompt).inactive();
    levels.handIndicator = hand;
    levels.pleaseSelectTheItem = screen.sound(kPrompt);

    using Levels = IcecreamSubSelction;
    // Pairs the field that receives a lock with the method that explains it, for the levels 1 to
    // 3. Level 0 has no lock, hence the i - 1 below.
    constexpr std::pair<Ref<Object> Levels::*, void (Levels::*)()> kLocks[] = {
        {&Levels::Making, &Levels::ShowMakingPreviousPanel},
        {&Levels::Decoration, &Levels::ShowDecorationPreviousPanel},
        {&Levels::Factory, &Levels::ShowFactoryPreviousPanel},
    };
    for (int i = 0; i < std::ssize(kSubLevels); ++i) {
        const Node panel = subLevelPanel(screen, i, levels);
        startsScene(panel, kSubLevels[i], frame, hand);
        // The hand ends up on the furthest stage that is open.
        if (Levels::isOpen(i)) hand.at(panel->localPosition() + Vec2{0, -200});
        if (i == 0) continue;
        const auto [lock, explain] = kLocks[i - 1];
        // The lock is made whether or not the level is open, and stored in its field for the
        // controller. A tap runs btnSelected first and the explanation after it.
        levels.*lock = panel.button("lock", "icecream/stages/locked")
                           .onClick(levels, &Levels::btnSelected)
                           .onClick(levels, explain);
        if (!Levels::isOpen(i)) panel->findChild("play")->setActive(false);
    }

    screen.button("home", "icecream/stages/home").anchor(Anchor::TopLeft).at(115, -115).onClick(levels, &Levels::Home);
    // The name is how buildStageSelectionScene finds this button to wire it.
    screen.button("closeBtn", "common/close").anchor(Anchor::TopRight).at(-115, -115).scale(1.2f);
    addPreviousPanel(screen, levels);
    return screen;
}

// The holder is placed in the row's units, at the waiting position, while the button and its
// picture inside work in pixels. The button is returned for wiring; the holder is the child of the
// row.
Node carouselCard(Node row, int index) {
    const Card& card = kCards[index];
    const Node holder = row.child(fmt::format("card_{}", index))
                            .at(SelectionScene::kWaitingX, SelectionScene::kCardY)
                            .scale(kCardScale);
    const Node button =
        holder.pixelSpace("pixels").button(fmt::format("stage_{}", index), framed("icecream/stages/card", card));
    addStagePicture(button, card.picture).at(0, -190);
    button.image("play", "common/play").at(kPlayBadgeAt).animate(Clip{1}.scale({{0, 1}, {0.5f, 1.1f}, {1, 1}}).loop());
    return button;
}

void wireBack(Stage& stage, Node back) {
    auto& leave = stage.root("back").add<nxt_btn>();
    leave.nxtbtn = back;
    leave.scene_name = kHubScene;
    back.onClick(leave, &nxt_btn::nxt_fun);
}

}  // namespace

void buildStageSelectionScene(Stage& stage) {
    const Art backdrop = "icecream/stages/candy_land";
    const SceneFrame frame = sceneFrame(stage, backdrop);
    stage.marginColour(rgb(0xE2E9F8));
    wireBack(stage, frame.back);

    auto& scene = stage.root("SelectionScene").add<SelectionScene>();
    const Node row = frame.ui.unitSpace("cards");
    // The cards are placed in units and the hand in pixels, so the card's height is converted
    // first. The badge offset shrinks with the card, from -320 to -300.8.
    const Vec2 badge = Vec2{0, SelectionScene::kCardY * kPixelsPerUnit} + kPlayBadgeAt * kCardScale;
    const Node hand = tapHand(frame.ui, kPrompt).at(badge + Vec2{15, -15});
    for (int i = 0; i < std::ssize(kCards); ++i) {
        const Node card = carouselCard(row, i);
        // Takes the holder, not the button that carouselCard returned. This works because the row
        // holds nothing but the cards, added in order.
        scene.listofbtn.push_back(row->child(i));
        if (i < SelectionScene::kLastCard) {
            startsScene(card, kCards[i], frame, hand);
        } else {
            // The last card opens the sub-levels instead of a scene, and puts the hand away until
            // the close button brings it back.
            card.onClick(scene, &SelectionScene::Making).onClick(*hand, &Object::setActive, false);
        }
    }

    const auto arrow = [&](std::string_view name, float x) {
        // The sound is captured by value, as the handler outlives this function. It is added
        // before the scene's own handler.
        return frame.ui.button(name, "icecream/stages/arrow").at(x, 20).onClick([swish = Sound("common/whoosh")] {
            playSound(swish);
        });
    };
    scene.leftbtn = arrow("left", -kArrowX).flipX().onClick(scene, &SelectionScene::left_fun);
    scene.rightbtn = arrow("right", kArrowX).onClick(scene, &SelectionScene::right_fun);

    scene.making = subLevelScreen(stage, frame, backdrop);
    // The screen must be built before this lookup. Closing undoes what the last card did: the
    // panel goes and the carousel's hand returns.
    Node(scene.making->findChild("closeBtn"))
        .onClick(scene, &SelectionScene::closepanel)
        .onClick(*hand, &Object::setActive, true);
}

}  // namespace pipkin
