/*
 * Builds the menu in which a dish is decorated: a column of category buttons at the right, a bar
 * of items beside it for each category, and the tick that ends it all. A tap on a category goes to
 * CategoryTabs, which opens its bar and closes the others, and a tap on an item goes on to that
 * bar's S4bar. The categories form a chain, each bar holding the button that comes after it and
 * the last one holding the tick. The queue selectionBtns in the scene says which category is due,
 * and the guiding hands follow it.
 */
#include "modes/icecream_donut/scenes/decoration/decoration_menu.h"

#include "core/props/rewarded_lock.h"
#include "modes/icecream_donut/decoration/decoration_bar.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/scenes/sauces.h"

namespace pipkin {
namespace {

// Counted from the right edge.
constexpr float kCategoriesX = -136, kBarX = -506;
constexpr float kMenuY = -50;
// Counted from the middle of the menu, unlike the two columns above.
constexpr Vec2 kTickAt{-800, -40};

/// Keeps one bar open at a time, and a hand on whatever the child should touch next.
class CategoryTabs : public Behaviour {
public:
    // What belongs to one category. The tabs are in the order of the categories, and the index
    // bound to each button relies on that.
    struct Tab {
        Ref<Object> button, buttonHand;
        Ref<S4bar> bar;
        Ref<Object> barHand;
        Refs<Object> items;
        Ref<AudioSource> effect;
    };

    Ref<Scene4> scene;
    std::vector<Tab> tabs;
    Art plainTile, chosenTile;

    // With three tabs and the second one due, opening the first shows its bar and puts the hand on
    // the second button. Opening the second leaves no hand on any button, as the one that is due
    // is now open.
    void open(int index) {
        // An empty queue gives null, which matches no button, so no hand is shown.
        const Ref<Object> due = scene->selectionBtns.empty() ? nullptr : scene->selectionBtns.front();
        for (const Tab& tab : tabs) {
            // Compares addresses, so the loop must go over the tabs by reference; a copy would
            // never match.
            const bool opened = &tab == &tabs[index];
            tab.bar->object().setActive(opened);
            tab.buttonHand->setActive(!opened && tab.button == due);
            highlight(*tab.button, opened);
        }
        // The waiting animation is stopped only when the due button itself is opened. Going back
        // to an earlier category leaves it running.
        if (tabs[index].button == due) scene->killTweenOfEnableBtn();
        scene->decoBtnClicked();
    }

    void pick(int index, Ref<Object> item) {
        const Tab& tab = tabs[index];
        // The bar is told of the tap first, even for a locked item.
        tab.bar->selectionBtnFun(item->get<Image>());
        // A locked item has not been chosen yet, so it gets no sound and no highlight, the hand
        // stays, and the scene does not move on.
        if (isLocked(item)) return;
        tab.effect->play();
        tab.barHand->setActive(false);
        for (const auto& other : tab.items) highlight(*other, other == item);
        // Changing an earlier choice must not count for the newest bar.
        if (S4bar::instance == tab.bar) scene->nextBtnToScale();
    }

private:
    // Relies on the first child of the button being its tile.
    void highlight(const Object& button, bool on) const {
        button.child(0).get<SpriteRenderer>()->sprite = on ? chosenTile : plainTile;
    }
};

// The keys are offsets from wherever the panel rests, so the clip needs no position of its own: it
// starts 420 to the right and ends at 0.
Clip slideIn(float seconds) {
    constexpr float kFromOffScreen = 420;
    return Clip{seconds}.sound(0, "common/swipe").moveBy({{0, {kFromOffScreen, 0}}, {seconds, {0, 0}, Ease::OutBack}});
}

ChoiceGrid categoryButtons(Node menu, const std::vector<Category>& categories) {
    std::vector<Choice> icons;
    for (const Category& category : categories) icons.push_back({category.name, category.icon});
    const ChoiceGrid grid = choiceGrid(menu, "categories", icons, {.columns = 1, .tile = 170});
    grid.panel.anchor(Anchor::Right).at(kCategoriesX, kMenuY).order(kUiOrder + 1).animate(slideIn(0.4f)).inactive();
    // The buttons can be seen but not pressed at first. It is left to the scene to release them
    // one by one, in the order of the queue.
    for (const Node button : grid.buttons) button.get<Button>().interactable = false;
    return grid;
}

// Builds one inactive bar. An item is shown as its own picture, on the bare food, on a cone, or as
// a sample in its place.
ChoiceGrid itemBar(Node bars, const Category& category, std::string_view gameName) {
    const ChoiceGrid grid = choiceGrid(bars, category.name + " bar", category.items,
                                       {std::string(gameName), "common/say_pick_one", 2, 190});
    grid.panel.anchor(Anchor::Right)
        .at(kBarX, kMenuY)
        .animate(Clip{0.25f}.sound(0, "common/swipe").scale({{0, 0.6f}, {0.25f, 1, Ease::OutBack}}))
        .inactive();
    // The hand is on from the start but inside an inactive panel, so it shows when the bar first
    // opens. The first choice puts it away.
    grid.hand->setActive(true);
    for (std::size_t i = 0; i < grid.buttons.size(); ++i) {
        // Tested before bareFood alone, because a category on a cone has a bare food too. The
        // button's own picture is made transparent, as the cone icon already includes the item.
        if (category.onCone) {
            coneIcon(grid.buttons[i].alpha(0), {category.bareFood, category.items[i].art}, 165);
        } else if (category.bareFood) {
            showOnFood(grid.buttons[i], category.bareFood);
        }
        // Items beyond the end of the samples keep their own picture, so an empty list changes
        // nothing.
        if (i < category.samples.size()) showOnFood(grid.buttons[i].alpha(0), category.samples[i]);
    }
    return grid;
}

/// Ends decorating. The controller shows its holder, and the last bar pops it in.
Node addTick(Node menu, Scene4& scene) {
    // Holder and tick are both inactive, and the tick is seen only once both have been switched
    // on.
    const Node holder = menu.child("global tick").at(kTickAt).inactive();
    const Node tick = holder.button("tick", "common/tick").scale(1.25f).inactive();
    tapHand(tick, "common/say_all_done").at(20, -30);
    tick.animate(Clip{1.2f}.rotate({{0, 0}, {0.15f, 8}, {0.45f, -8}, {0.6f, 0}}).loop()).off<Animator>();
    scene.globalNextBtnClick = holder;
    return tick.onClick(scene, &Scene4::globaleTickBtnFun).onClick([holder, menu] {
        holder->setActive(false);
        menu.get<CanvasGroup>().blocksRaycasts = false;
    });
}

}  // namespace

// Needs at least one category, since the first and the last tab are used after the loop without a
// test.
void addDecorationMenu(const SceneFrame& frame, Scene4& scene, const std::vector<Category>& categories) {
    const Node menu = frame.ui.child("menu").stretch().with<CanvasGroup>();
    const Node bars = menu.child("bars").stretch();
    const ChoiceGrid buttons = categoryButtons(menu, categories);
    const Refs<AudioSource> voices = cheers(menu);

    auto& tabs = menu.add<CategoryTabs>();
    tabs.scene = scene;
    tabs.plainTile = "common/grid/tile";
    tabs.chosenTile = "common/grid/tile_chosen";

    for (int i = 0; i < std::ssize(categories); ++i) {
        const Category& category = categories[i];
        const Node button = buttons.buttons[i].onClick(tabs, &CategoryTabs::open, i);
        const Node hand = tapHand(button, category.prompt).at(-10, -20).inactive();
        const ChoiceGrid items = itemBar(bars, category, scene.isDonutDecorationScene ? "donut" : "icecream");
        for (const Node item : items.buttons) item.onClick(tabs, &CategoryTabs::pick, i, item);

        auto& bar = items.panel.add<S4bar>();
        bar.myButton = button;
        bar.mainCanvas = frame.ui;
        // The layer stays inactive until something is chosen for it.
        bar.decoObj = category.layer.inactive();
        // The sparkles hang on the layer's parent at the layer's position, because as a child of
        // the inactive layer they could not be seen.
        bar.smallParticles = sparkles(*category.layer->parent(), 1.5f).at(category.layer->localPosition());
        bar.completionSound = voices;
        // Here back() is still the previous tab, since this one is added further down. Three
        // categories make two links: the first bar to the second button, and the second to the
        // third.
        if (i > 0) {
            tabs.tabs.back().bar->nextBtnToEnable = button;
            tabs.tabs.back().bar->nextBtnToEnable_indicator = hand;
        }
        tabs.tabs.push_back(
            {button, hand, bar, items.hand, {items.buttons.begin(), items.buttons.end()}, menu.sound(category.effect)});
        // The front of this queue is the category that is due, so the order of the categories is
        // the order of decorating.
        scene.selectionBtns.push_back(button);
        scene.myDecorationScrollers.push_back(items.panel);
    }

    // The last bar has no next button. It gets the tick instead.
    tabs.tabs.back().bar->islastOption = true;
    tabs.tabs.back().bar->tick = addTick(menu, scene);
    scene.firstIndicator = tabs.tabs.front().buttonHand;
    scene.bigScrollerObject = scene.bigScroller = scene.listofthings[Scene4::Categories] = buttons.panel;
    scene.listofthings[Scene4::ItemBars] = bars;
    scene.myMainCanvas = frame.ui;
}

}  // namespace pipkin
