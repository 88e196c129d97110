/*
 * Builds the controls for decorating: a column of five category buttons and, for each, a hidden
 * strip of topping pictures. A category button opens its strip through the tab; a picture button
 * paints the layer through the tab, tells the plate which category was served, and makes the layer
 * hop. The hints object gathers hands and strips during the build, and on each update moves the
 * pointing hand to the next tap wanted. Categories are counted from 0 throughout and serve as the
 * index into the layers, strips and hands alike.
 */
#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/pop_in.h"
#include "core/props/sparkles.h"
#include "modes/pasta_pancake/pancake/decorating/decorating_parts.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"

namespace pipkin::pancake_decorating {
namespace {

// With tiles 150 wide on a pitch of 165, a gap of 15 is left between neighbours.
constexpr float kTile = 150;
constexpr float kPitch = 165;
constexpr int kColumns = 3;
/// The categories' column, from the left edge, and the open category's pictures, from the right.
constexpr Vec2 kColumnAt{130, -80};
constexpr Vec2 kStripAt{-290, -60};
constexpr std::string_view kIntro = "Intro";

// The name prefixes the buttons and the strip; the prompt is spoken by the hand on the category's
// button.
struct Category {
    std::string_view name;
    Sound prompt;
};

// The order must follow kCategoryStarts and the table's layers, since one index reads all three.
const std::array<Category, 5>& categories() {
    static const std::array<Category, 5> kCategories{{{"Syrup", "pancake/say_pick_syrup"},
                                                      {"Fruit", "pancake/say_pick_fruit"},
                                                      {"Sprinkles", "pancake/say_pick_sprinkles"},
                                                      {"Cream", "pancake/say_pick_cream"},
                                                      {"Sweets", "pancake/say_pick_sweets"}}};
    return kCategories;
}

/// A tile with the pancake on it, topped with `topping`: what the pancake will look like.
Node previewButton(Node parent, std::string_view name, Art topping) {
    // A close look at the top of the pancake, where the toppings lie, framed by the tile.
    constexpr float kPreviewScale = 0.4f;
    const Node button = parent.button(name, "common/grid/tile").size({kTile, kTile});
    // The window is 134 wide, which leaves 8 of the tile's rim showing on each side; clipping cuts
    // off the rest of the pancake.
    const Node window = button.child("preview").size({kTile - 16, kTile - 16}).at(0, 3).clipped();
    window.sprite("pancake", pancakeArt()).scale(kPreviewScale).at(0, -14);
    window.sprite("topping", topping).scale(kPreviewScale).at(0, 16);
    return button;
}

/// The glow round a chosen button, which the tab switches.
Ref<Image> ring(Node button) {
    // At 174 the glow reaches 12 past the tile on each side, within the gap of 15. It must not
    // catch touches, or it would take the taps meant for the button beneath it.
    const Node glow = button.image("outline", "pancake/decorating/ring").size({kTile + 24, kTile + 24});
    auto& image = glow.get<Image>();
    image.catchesTouches = false;
    image.setEnabled(false);
    return image;
}

/// The layer answers a choice with a hop and its sound.
void answer(Ref<Object> layer) {
    if (!layer) return;
    bounce(*layer);
    if (const auto sound = layer->get<AudioSource>()) sound->play();
}

/// The pictures of one category, in rows of three, with a hand on the first.
Node addStrip(PanCakeToolTab& tab, PanCakeEnableLoadingScreen& plate, const Table& table, Node tools, int category,
              int firstId, DecorationHints& hints) {
    // The next category's start ends this one, so kCategoryStarts needs one entry more than there
    // are categories. The fruit starts at 5 and the sprinkles at 12, which gives 7 pictures.
    const int count = PanCakeGameManager::kCategoryStarts[std::size_t(category) + 1] - firstId;
    // Rounds up so that a part-filled row still counts: 7 pictures need (7 + 2) / 3 = 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const Vec2 size{kColumns * kPitch + 40, float(rows) * kPitch + 40};
    const Node strip =
        tools.panel(fmt::format("{}_strip", categories()[std::size_t(category)].name), "common/grid/panel", size, 60)
            .anchor(Anchor::Right)
            .at(kStripAt)
            .inactive();
    strip.animate(fmt::format("Sub{}", kIntro),
                  Clip{0.3f}.sound(0, "common/swipe").scale({{0, 0.7f}, {0.3f, 1, Ease::OutBack}}));
    for (int i = 0; i < count; ++i) {
        // Ids run on across the categories, as DataSet1 expects: the first fruit has firstId 5 and
        // i 0, so its id is 6 and its picture 5.
        const int id = firstId + i + 1;
        const int row = i / kColumns;
        // Columns lie at -165, 0 and 165, and the rows are centred on the panel: three rows stand
        // at 165, 0 and -165, two at 82.5 and -82.5. A short last row fills from the left.
        const Vec2 at{(float(i % kColumns) - 1) * kPitch, (float(rows - 1) / 2 - float(row)) * kPitch};
        const Node button = previewButton(strip, fmt::format("{}_{}", categories()[std::size_t(category)].name, i + 1),
                                          tab.SpriteSet.Getitem(id - 1))
                                .at(at);
        // Held by value in the click handler below, which runs long after the table passed in here
        // has gone out of reach.
        const Ref<Object> layer = table.layerObjects[std::size_t(category)];
        // The handlers count differently: DataSet1 takes the id across all categories,
        // doDecoration the category from 1, so a fruit tap passes 2.
        button.onClick(tab, &PanCakeToolTab::HitEffect, Ref<Object>(button))
            .onClick(tab, &PanCakeToolTab::SubEnable, ring(button))
            .onClick(tab, &PanCakeToolTab::DataSet1, id)
            .onClick(tab, &PanCakeToolTab::PlayHurrayparticle)
            .onClick(plate, &PanCakeEnableLoadingScreen::doDecoration, category + 1)
            .onClick([layer] { answer(layer); });
        if (i == 0) hints.stripHands.push_back(tapHand(button, "pancake/say_tap_one").at(24, -36).inactive());
    }
    // Strips, strip hands and category hands each gain one entry per category, in the same order;
    // DecorationHints pairs them by index.
    hints.strips.push_back(strip);
    return strip;
}

/// The column of category buttons; only the base is open at first.
Node addColumn(PanCakeToolTab& tab, PanCakeEnableLoadingScreen& plate, const Table& table, Node tools,
               DecorationHints& hints) {
    const Node column =
        tools.panel("Panel", "common/grid/panel", {kTile + 60, 5 * kPitch + 40}, 60).anchor(Anchor::Left).at(kColumnAt);
    // The Animator is left off here; the tab's onStarted plays the intro by the name stored below.
    column.animate(std::string(kIntro), Clip{0.4f}.scale({{0, 0.8f}, {0.4f, 1, Ease::OutBack}})).off<Animator>();
    tab.animator = column.get<Animator>();
    tab.AnimationString = kIntro;
    for (int category = 0; category < PanCakeGameManager::kCategories; ++category) {
        const int firstId = PanCakeGameManager::kCategoryStarts[std::size_t(category)];
        // Each category shows its first topping as its picture. The buttons run from 330 at the
        // top down to -330.
        const Node button = previewButton(column, fmt::format("{}_Btn", categories()[std::size_t(category)].name),
                                          tab.SpriteSet.Getitem(firstId))
                                .at(0, 2 * kPitch - float(category) * kPitch);
        button.get<Button>().interactable = category == 0;
        // The strip has to exist before the button is wired, because popUi is bound to that very
        // strip.
        const Node strip = addStrip(tab, plate, table, tools, category, firstId, hints);
        button.onClick(tab, &PanCakeToolTab::HitEffect, Ref<Object>(button))
            .onClick(tab, &PanCakeToolTab::EnableParent, ring(button))
            .onClick(tab, &PanCakeToolTab::popUi, Ref<Object>(strip));
        // Added in category order, so entry 0 is the base, as the plate expects of Items.
        plate.Items.push_back(button.get<Button>());
        hints.categoryHands.push_back(
            tapHand(button, categories()[std::size_t(category)].prompt).at(24, -36).inactive());
    }
    return column;
}

}  // namespace

// At most one hand shows at a time. With DecorativeId at 2, the hand rests on the sprinkles button
// while that strip is closed and moves to its first picture once it opens. Without a game manager
// the base is due; an id past the last category hides all the hands.
void DecorationHints::onUpdate() {
    const int next = PanCakeGameManager::instance ? PanCakeGameManager::instance->DecorativeId : 0;
    for (std::size_t c = 0; c < categoryHands.size() && c < strips.size() && c < stripHands.size(); ++c) {
        const bool due = int(c) == next;
        const bool open = strips[c] && strips[c]->isActive();
        if (categoryHands[c]) categoryHands[c]->setActive(due && !open);
        if (stripHands[c]) stripHands[c]->setActive(due && open);
    }
}

// The table must be complete before this runs, since its layers are handed to the tab and bound
// into the buttons.
void buildTools(PanCakeEnableLoadingScreen& plate, const Table& table, Node ui, Node world) {
    const Node tools = ui.child("tools").stretch();
    auto& tab = tools.add<PanCakeToolTab>();
    auto& hints = tools.add<DecorationHints>();
    // Filled before addColumn, which reads each preview's picture from this set as it builds the
    // buttons.
    tab.SpriteSet.spriteSet = toppingArts();
    tab.ItemsToUse = table.layers;
    plate.SpriteSet = tab.SpriteSet;
    plate.Panel = addColumn(tab, plate, table, tools, hints);
    plate.gridObj = tools;
    tab.HitEffectparticle = sparkles(world, 0.8f).get<ParticleSystem>();
    const Node bursts = world.child("PlayParticle");
    sparkles(bursts, 1.4f).at(kPlateAt + Vec2{0, 1.8f});
    tab.PlayParticle = bursts;
}

}  // namespace pipkin::pancake_decorating
