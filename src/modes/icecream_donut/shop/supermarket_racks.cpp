// The shopping itself: the list, the racks and the walks between them.

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/shop/supermarket.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

// Alpha of an icon that is not lit; lit icons get 1.
constexpr float kDimmed = 0.11f;
constexpr float kWalkSeconds = 3;
/// Where the shop stands while the girl is at each rack.
constexpr float kShopX[] = {-3, -903, -1803, -2713};
// The walk out moves the girl, so this x is hers and has nothing to do with the shop positions in
// `kShopX`.
constexpr float kExitX = 2350;
/// As many icons are lit as one rack has goods on the list.
constexpr std::size_t kLitIcons = 2;

// Each icon is tinted together with its first two children, so an icon needs both children and a
// `SpriteRenderer` on all three.
void fadeIcons(std::span<const Ref<Object>> icons, float alpha) {
    for (const auto& icon : icons) {
        for (Object* part : {icon.get(), &icon->child(0), &icon->child(1)}) {
            part->get<SpriteRenderer>()->color = Color{}.withAlpha(alpha);
        }
    }
}

// Only raises alpha, so callers dim beforehand whatever must not stay lit. The `min` keeps the
// span in range when one icon or none is left.
void lightFirst(std::span<const Ref<Object>> icons) {
    fadeIcons(icons.first(std::min(kLitIcons, icons.size())), 1);
}

void putOnShelf(Object& item) {
    item.layer = Layer::Default;
    item.order = icecreamShopping::kGoodsOrder;
}

}  // namespace

void icecreamShopping::gridItemsForFirstRack() {
    fadeIcons(itemsToPick, kDimmed);
    lightFirst(itemsToPick);
}

// Icons beyond the first two are not touched here: they are still dim from
// `gridItemsForFirstRack`, which must have run before.
void icecreamShopping::highlightNextGridItems() {
    fadeIcons(itemsToRemove, kDimmed);
    lightFirst(itemsToPick);
    startAnimatedOther(nullptr);
}

Routine icecreamShopping::removeTheGridItem(Ref<Object> item) {
    // Only an item still on the list moves over, so a second call for the same item cannot put it
    // into `itemsToRemove` twice.
    if (std::erase(itemsToPick, item) > 0) itemsToRemove.push_back(item);
    if (itemsToPick.size() < kLitIcons) co_return;
    // The size is read again on each pass, because another item may leave the list during the wait
    // below and the index must stay inside it.
    for (std::size_t i = 0; i < std::min(kLitIcons, itemsToPick.size()); ++i) {
        // From the resting size, so that pulses which overlap do not add up.
        tween(itemsToPick[i]).kill();
        itemsToPick[i]->setScale(kIconScale);
        tween(itemsToPick[i]).scale(0.375f, 0.2f).pingPong(2);
        co_await seconds(0.2f);
    }
}

void icecreamShopping::activateRack(int index) {
    for (const auto& item : racks.at(index).items) {
        putOnShelf(*item);
        item->get<Collider>()->setEnabled(true);
        item->get<Drag>()->setEnabled(true);
        // The pulse is relative to the item's own size: an item at 0.5 swells to 0.512.
        // `bringRackForward` kills it when the next rack takes over.
        if (item->get<TriggerScript>()->isCartItem) tween(item).scale(item->scale() + 0.012f, 0.5f).pingPong();
    }
}

// The index must be at least 1, since rack `index - 1` is retired. With 2, racks 0 and 1 get the
// passed order, rack 2 the front order, and rack 1 loses its colliders and drags. Rack 2 gets this
// twice, at the fourth item and again in `walkToRack`, so the steps have to bear repeating.
void icecreamShopping::bringRackForward(int index) {
    for (int passed = 0; passed < index; ++passed) racks.at(passed).picture->order = kPassedRackOrder;
    racks.at(index).picture->order = kRackOrder;
    each::of(racks.at(index).items, putOnShelf);
    each::of(racks.at(index - 1).items, [](Object& item) { tween(item).kill(); });
    retireItems(racks.at(index - 1));
}

void icecreamShopping::retireItems(const Rack& rack) {
    // One of them may be on its way home, and without its `Drag` would stay raised above the girl.
    each::of(rack.items, putOnShelf);
    // Colliders and drags are destroyed, not switched off, so `activateRack` must not be called
    // again for a rack that has been retired.
    each::part<Collider>(rack.items, [](Collider& box) { box.destroy(); });
    each::part<Drag>(rack.items, [](Drag& drag) { drag.destroy(); });
}

// Goods without a rule, and goods whose `isCartItem` has been cleared by `resetCartItems`, go
// unreported.
void icecreamShopping::reportItem(const Object& item, const char* suffix) const {
    const Ref<TriggerScript> rule = item.get<TriggerScript>();
    if (rule && rule->isCartItem) DragScene::reportItem(item, suffix);
}

// Turns the goods of the active rack whose names contain the product into wrong ones: they lose
// `isCartItem` and get the cross and the wrong sound. `stopAt` moves `activeRack` on, so a call
// made after that searches the next rack instead.
void icecreamShopping::resetCartItems(const std::string& productName) {
    each::part<TriggerScript>(racks.at(activeRack).items, [&](TriggerScript& rule) {
        if (!nameContains(rule.object(), productName)) return;
        rule.object().get<Collider>()->setEnabled(true);
        if (const auto animator = rule.object().get<Animator>()) animator->setEnabled(false);
        tween(rule).kill();
        rule.isCartItem = false;
        rule.anime_name = "s1cross";
        rule.obj_true = {crossObject};
        rule.listofRebind_anime = {crossObject->get<Animator>()};
        rule.listofaudio = {itemWrongSound};
        // These lists are emptied, not replaced, so nothing set up for a right item is left in
        // them.
        rule.obj_false.clear();
        rule.listofpart.clear();
        rule.listofbc_false.clear();
        rule.listofdrag_false.clear();
    });
}

void icecreamShopping::itemPlaceSoundFun() {
    playRandom(itemPlaceSound);
}

void icecreamShopping::rightItemDropped(Object& item) {
    itemPlaceSoundFun();
    bounce(cartOBJ);
    // Must precede `moveToNextRack`, which picks the next step by this count.
    ++totalCartItems;
    isItemPurchased = isRightItemPicked = true;
    moveToNextRack(item);
    isStopDragging = isIgnoreAllDrags = false;
}

// Dragging stays stopped until `itemCameHome` clears the flag.
void icecreamShopping::wrongItemDropped(Object& cross) {
    isStopDragging = true;
    isRightItemPicked = false;
    playItemWrongSoundFun();
    startAnimatedOther(cross);
}

void icecreamShopping::itemCameHome() {
    isStopDragging = false;
    ignoreAllDrags();
}

// Lifts the ignoring, whatever the name suggests: the pending `sub_ignoreAllDrags` call is
// cancelled and the flag cleared.
void icecreamShopping::ignoreAllDrags() {
    cancelInvoke(&icecreamShopping::sub_ignoreAllDrags);
    isIgnoreAllDrags = false;
}

// Hints start only while the cart grid is hidden, no stop is being completed and Next has not been
// tapped.
void icecreamShopping::playInvokeRepeating() {
    if (!cartsGrid->isActive() && !isCartItemCompleted && !isNextBtnClicked()) hints->begin(0.2f);
}

void icecreamShopping::moveToNextRack(Ref<Object> itemToRemove) {
    if (itemToRemove) {
        // The first three letters stand for the product: an item named "abc_2" removes every hint
        // entry whose name contains "abc". A null item leaves the hints as they are.
        const std::string stem = itemToRemove->name.substr(0, 3);
        std::erase_if(hints->indicatorItems, [&](const auto& entry) { return nameContains(*entry, stem); });
    }
    CancelInvokeRepeating();

    // Outside the all-in-one layout the second, fourth and sixth items each end a stop. Other
    // counts do nothing more here; the end of the list is noticed by `Scene1`, which watches
    // `itemsToPick`.
    if (isAllInOne) {
        // No walk comes to light the next icons.
        highlightNextGridItems();
        if (totalCartItems == 8) stopAt(3, &icecreamShopping::allEigthItemsPicked_AllInOneTest);
    } else if (totalCartItems == 2) {
        AnalyticsManager::ReportDesignEvent("two_items_shop_complete");
        stopAt(1, &icecreamShopping::Show_In_Game_Ad_after_two_items);
    } else if (totalCartItems == 4) {
        AnalyticsManager::ReportDesignEvent("four_items_shop_complete");
        // Rack 2 comes to the front already now, a second before the invoked step.
        bringRackForward(2);
        stopAt(2, &icecreamShopping::Show_In_Game_Ad_after_four_items);
    } else if (totalCartItems == 6) {
        AnalyticsManager::ReportDesignEvent("six_items_shop_complete");
        stopAt(3, &icecreamShopping::Show_In_Game_Ad_after_six_items);
    }
}

// `activeRack` changes at once, though `walk` is called a second later. `isCartItemCompleted`
// keeps `playInvokeRepeating` from starting hints until `walkTo` clears it.
void icecreamShopping::stopAt(int nextRack, void (icecreamShopping::*walk)()) {
    activeRack = nextRack;
    showHintNow = false;
    isCartItemCompleted = isStopDragging = true;
    invoke(walk, 1);
}

// Stops count from 0 and lead to the rack after them, so leaving stop 0 walks to rack 1.
void icecreamShopping::leaveStop(int stop) {
    GadsmeAds.at(stop)->setActive(false);
    start(walkToRack(stop + 1));
}

Routine icecreamShopping::walkTo(Ref<Object> mover, float x) {
    setWalking(true);
    co_await tween(mover).anchorMoveX(x, kWalkSeconds).ease(Ease::Linear);
    setWalking(false);
    // The flags change only once the mover has arrived, so hints stay off for the whole walk
    // between racks.
    isCartItemCompleted = isIgnoreAllDrags = isStopDragging = false;
    showHintNow = true;
}

// The rack is put in front before the shop moves, and its goods are activated only after arrival.
// For rack 1 the shop slides from -3 to -903 in three seconds, while the highlight layer fades in
// alongside because that tween is not awaited.
Routine icecreamShopping::walkToRack(int index) {
    bringRackForward(index);
    tween(highligtedLayer).fade(1, kWalkSeconds);
    co_await walkTo(shopObject, kShopX[index]);
    // Has to follow `walkTo`: until that clears `isCartItemCompleted`, this call would do nothing.
    playInvokeRepeating();
    activateRack(index);
    highlightNextGridItems();
}

Routine icecreamShopping::walkOut() {
    return walkTo(characterGirl, kExitX);
}

void icecreamShopping::removeHighlighLayer() {
    showHintNow = false;
    CancelInvokeRepeating();
    hints->voice->object().setActive(false);
    tween(highligtedLayer).fade(0, 0.5f);
}

}  // namespace pipkin
