/*
 * Builds the supermarket scene for either mode from a Store, placing the objects and handing them
 * to the icecreamShopping component of each layout. buildSupermarket makes the frame first, then
 * one Layout, or two for ice cream, each under an inactive canvas of its own. A Layout adds its
 * parts in a fixed order, since later ones use what earlier ones left in the controller: the racks
 * need the trolley, its panel, the list and the hints. The stock strings tie goods together, as a
 * digit leads to a product, its list icon and its picture in the trolley.
 */
#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/scenes/shop/store.h"
#include "modes/icecream_donut/shop/supermarket_visit.h"

namespace pipkin {
namespace {

using Shop = icecreamShopping;

/// The shop front moves by this much from one stop to the next, and it is the width of the aisle's drawing.
constexpr float kWalk = 900;
/// The scenery passes this much faster, so that a rack is out of sight by the time the girl reaches the next.
constexpr float kGearing = 2;
// Comes to 1800. After one walk of 900 the scenery has passed by 1800, so the second rack stands
// where the first one stood.
constexpr float kRackPitch = kWalk * kGearing;
constexpr Vec2 kFirstRack{510, 40};
constexpr Vec2 kDoorstep{-770, -196};
constexpr Vec2 kGirlSpot{-545, -330};
constexpr Vec2 kTrolleySpot{-165, -138};
/// Wanted goods pulse by a fixed step of scale, which only shows on a small one.
constexpr float kGoodsScale = 0.2f;
constexpr float kListY = -435;
constexpr float kListPitch = 206;
constexpr Vec2 kListPicture{168, 160};

/// A rack's stock, shelf by shelf from the top left. A digit is a place on the shopping list, and a letter one of
/// the unwanted goods.
using Stock = std::string_view;
// Six places each, for two shelves of three. All eight wanted goods occur, two kinds to a rack,
// and 0, 3, 4 and 6 lie there twice; the twelve letters occur once each. A digit must stay below 8
// and a letter must not pass l, or the lookup in addRack throws.
constexpr Stock kRackStock[] = {"a00b1c", "2de33f", "g5h44i", "66jk7l"};
// Twelve places for three shelves of four: the eight wanted goods once each, and the first four
// unwanted ones.
constexpr Stock kAllInOneStock = "0a123b45c67d";

struct Shelving {
    std::string drawing;
    std::vector<float> shelfHeights;
    int columns;
    /// The room that one product has.
    Vec2 slot;
};

// The drawing is painted in the first pair of colours, so rack 0 keeps its look and the others
// have fill and outline swapped. The remainder lets the colours repeat after four racks.
Art rackDrawing(std::string_view name, int colour) {
    static constexpr std::uint32_t kAwnings[][2] = {
        {0xFF8FB5, 0xD14A7E}, {0x9CE8C8, 0x34A37A}, {0x5BB8FF, 0x2F7FC1}, {0xFFD24A, 0xC98A12}};
    const auto [fill, outline] = kAwnings[colour % 4];
    return {name, {{0xFF8FB5, fill}, {0xD14A7E, outline}}};
}

/// Adds to its parent's leftward travel.
class GearedScenery : public Behaviour {
    void onLateUpdate() override {
        // Moves to the right of the origin add nothing, so the front can start at 340 without
        // shifting the scenery. With the parent at -900 this adds another -900, and the second
        // rack, at 510 + 1800, appears at 510. The factor is kGearing - 1 because a child already
        // makes its parent's move once.
        const float travelled = std::min(0.0f, object().parent()->localPosition().x);
        object().setLocalPosition(Vec2{travelled * (kGearing - 1), 0});
    }
};

/// Builds one layout of the supermarket, with a controller of its own, under an inactive canvas.
class Layout {
public:
    // The members are initialised in the order of their declaration, so root and shop come first
    // and scenery_ can rely on front_. The calls in the body have an order too: addList needs
    // basket_ and addRack needs the hints, the cross, the list icons and load_.
    Layout(Stage& stage, const SceneFrame& frame, const Store& store, bool isAllInOne)
        : root(stage.canvas(isAllInOne ? "all in one" : "four racks").inactive()),
          shop(root.add<Shop>()),
          store_(store),
          front_(root.child("shop front").at(340, 0)),
          scenery_(front_.child("scenery").with<GearedScenery>()) {
        shop.isDonutShoppingScene = store.isDonut;
        shop.isAllInOne = isAllInOne;
        shop.modeWord = store.modeWord;
        shop.sceneWord = "Shopping_Scene";
        shop.useFrame(frame);
        shop.shopObject = front_;
        // The offset makes a child that sits at kShoppingSpot appear at kGirlSpot.
        shop.canvasObject = root.child("shopper").at(kGirlSpot - Shop::kShoppingSpot);
        // Both layouts listen to the same button, so each checks that its own controller is live
        // before it acts. The Ref is captured rather than this, as the builder is gone by the time
        // of a click.
        frame.next.onClick([shop = Ref(shop)] {
            if (shop->isLive()) shop->nextBtnFun();
        });

        addEntrance();
        addShopper();
        addTrolleys();
        addTrolleyPanel();
        addList();
        addSounds();
        isAllInOne ? addOneRack() : addFourRacks();
        addEnding(frame);
    }

    const Node root;
    Shop& shop;

private:
    void addEntrance() {
        scenery_.sprite("street", "icecream/shop/street").at(-500, 60).order(-2);
        // It turns round behind the wall, out of sight.
        const Node car = scenery_.sprite("car", "icecream/shop/car").at(-1090, 66).scale(0.8f).order(-1);
        // Covers 1250 in 5 seconds, then stays at its right end for the other 4 before the loop
        // sends it back to the start.
        shop.CarObject = car.animate(Clip{9}.moveX({{0, -1090}, {5, 160, Ease::Linear}}).loop());
        shop.bottomWall = scenery_.sprite("entrance", store_.decor("shop/entrance")).at(-645, 0).order(12);
        shop.woodGrid = scenery_.sprite("door frame", "icecream/shop/door_frame").at(kDoorstep.x, 76).order(13);
        // Hinged on its left edge, 160 left of the doorstep, so turning or narrowing it leaves
        // that edge in place.
        shop.doorObject =
            scenery_.sprite("door", store_.decor("shop/door")).pivot(Anchor::Left).at(kDoorstep.x - 160, 60).order(16);
        const Art aisle = store_.decor("shop/aisle");
        // Eight drawings of 900 side by side reach from 30 to 7230, well past the fourth rack at
        // 5910.
        for (int i = 0; i < 8; ++i) scenery_.sprite("aisle", aisle).at(480 + kWalk * float(i), 0);
        for (int gap = 1; gap < 4; ++gap) {
            // The displays land at 1670, 3470 and 5270, each between two racks of the four-rack
            // layout.
            scenery_.sprite("display", store_.decor("shop/display")).at(kRackPitch * float(gap) - 130, 280).scale(0.8f);
        }
    }

    void addShopper() {
        const Girl girl = addGirl(front_);
        shop.characterGirl = girl.root.at(kDoorstep).scale(0.66f).order(10).inactive();
        shop.chrAnimator = girl.body;
        shop.armAnimator = girl.arms;
    }

    // The three colours are siblings in one group and all start inactive. The basket hangs on the
    // group, not on a trolley, so the load does not depend on which colour is shown. The twelve
    // wheels share one list. The group's name also serves the drop rules, which read it in
    // makeDraggable.
    void addTrolleys() {
        const Node group = front_.child("cart").at(kTrolleySpot).layer(Layer::Layer1).dropZone({400, 360}, {30, 60});
        shop.cartOBJ = group;
        shop.defaultCart = addTrolley(group, Shop::Trolley::Purple, &shop.cartWheels).inactive();
        shop.redCart = addTrolley(group, Shop::Trolley::Red, &shop.cartWheels).inactive();
        shop.greenCart = addTrolley(group, Shop::Trolley::Green, &shop.cartWheels).inactive();
        shop.speedToMove = 600;
        basket_ = group.child("basket").at(40, 110);
        shop.smallParticles = sparkles(Node(basket_), 1.3f);

        Clip refusal{1};
        // Pops up in 0.2 seconds, shakes its head and shrinks from 0.8 on. The event at the end
        // switches the object off again, so that the next wrong item finds it ready to be shown.
        refusal.scale({{0, 0}, {0.2f, 1, Ease::OutBack}, {0.8f, 1}, {1, 0}})
            .rotate({{0.2f, 0}, {0.3f, 14}, {0.45f, -14}, {0.6f, 10}, {0.7f, 0}});
        const Node cross = group.sprite("cross", "icecream/shop/cross").at(40, 170).layer(Layer::Layer2).inactive();
        shop.crossObject = cross.animate("s1cross", refusal.event(1, *cross, &Object::setActive, false));
    }

    void addTrolleyPanel() {
        const Node canvas = root.child("trolley canvas").stretch().with<Canvas>().layer(Layer::Layer3);
        const ChoiceGrid grid =
            choiceGrid(canvas, "trolleys",
                       {{"purpleCart", trolleyIcon(Shop::Trolley::Purple)},
                        {"redCart", trolleyIcon(Shop::Trolley::Red), true},
                        {"greenCart", trolleyIcon(Shop::Trolley::Green), true}},
                       {.gameName = store_.gameName, .prompt = "icecream/say_pick_trolley", .closeButton = true});
        grid.buttons[0].onClick(shop, &Shop::selectDefaultCart, grid.buttons[0]);
        grid.buttons[1].onClick(shop, &Shop::selectRedCart, grid.buttons[1]);
        grid.buttons[2].onClick(shop, &Shop::selectGreenCart, grid.buttons[2]);
        shop.cartsGridCanvas = canvas;
        // Starts inactive at its hidden height below the anchor point, as does the close button at
        // zero scale.
        shop.cartsGrid = grid.panel.anchor(Anchor::Bottom).at(0, Shop::kGridHiddenY).inactive();
        shop.cartIndicatorHand = grid.hand;
        // There is no closing it until a trolley has been chosen once.
        shop.cartsGrid_closeBtn = grid.close->scale(0).onClick(shop, &Shop::closeCartGridBtn);

        const Node corner = root.child("trolley button").anchor(Anchor::TopLeft).at(420, 45).layer(Layer::Layer3);
        const Node button = corner.button("cartGridBtn", "icecream/shop/round_button").at(0, 80).audio("common/whoosh");
        shop.cart_image = button;
        shop.cartGridBtn = button.off<Button>().onClick(shop, &Shop::cartGridBtnFun);
        shop.selectedCart = button.sprite("icon", trolleyIcon(Shop::Trolley::Purple)).scale(0.58f).at(-2, 2);
    }

    // Fills shop.itemsToPick and load_ in the order of the store's list, so one index serves the
    // product, its icon and its picture in the trolley. The holder is offset so that the list,
    // when it reaches kListShownY within it, stands at kListY.
    void addList() {
        const Node holder = root.child("list holder").at(0, kListY - Shop::kListShownY).layer(Layer::Layer2);
        const Node list = holder.sprite("list", "icecream/shop/list").at(0, Shop::kListHiddenY);
        shop.itemsToPickGrid = list;
        // Icons are made larger by this factor because their shown scale is kIconScale: the two
        // cancel out, and a shown icon covers its faint outline exactly. The glow, star and tick
        // need the same factor, offsets included.
        constexpr float kEnlarged = 1 / Shop::kIconScale;
        for (int i = 0; i < int(store_.list.size()); ++i) {
            const Product& product = store_.list[i];
            // Centres eight places on the middle: the first is at -3.5 × 206 = -721 and the last
            // at 721.
            const Vec2 place{kListPitch * (float(i) - 3.5f), -12};
            // The icon all but vanishes while it is not wanted; this keeps the whole list legible.
            productSprite(list, {product.name + " outline", product.art}, kListPicture).at(place).alpha(0.4f);
            const Node icon = productSprite(list, {product.name + " icon", product.art}, kListPicture * kEnlarged);
            icon.sprite("glow", "icecream/shop/list_glow").scale(kEnlarged).order(1);
            icon.sprite("star", "icecream/shop/list_star").scale(kEnlarged).at(Vec2(-80, 72) * kEnlarged);
            // putOnList looks this child up by the name "tick" and hands its hidden renderer to
            // the rule.
            icon.sprite("tick", "icecream/shop/list_tick").scale(kEnlarged).at(Vec2(48, -40) * kEnlarged).hidden();
            shop.itemsToPick.push_back(icon.at(place).scale(0).order(2));
            load_.push_back(addToLoad(product, i));
        }
        // One empty slot for each product on the list; putOnList fills them by index once the
        // racks are built, so the size must match the list.
        shop.hints = addHintLoop(root, Refs<Object>(store_.list.size()), basket_, "icecream/say_fill_trolley");
        shop.hints->ghostAlpha = 0.6f;
        shop.hints->jumpHeight = 1;
    }

    /// The product as it lies in the trolley: the first four in a front row, the others peeping over them.
    Node addToLoad(const Product& product, int index) {
        const bool behind = index >= 4;
        // Index 1 stands at x -47 in the front row; index 5 has the same column but is 20 further
        // right and 52 higher, at -27 and -10. The orders 5 and 3 keep both rows between the back
        // and the front of the trolley.
        const Vec2 foot{-135 + 88 * float(index % 4) + (behind ? 20 : 0), behind ? -10 : -62};
        const Node load = productSprite(Node(basket_), {product.name + " in cart", product.art}, {150, 180});
        return standOn(load, foot).angle(index % 2 ? -8 : 9).order(behind ? 3 : 5).inactive();
    }

    void addSounds() {
        for (const char* name : {"icecream/into_trolley_1", "icecream/into_trolley_2", "icecream/into_trolley_3"}) {
            shop.itemPlaceSound.push_back(root.sound(name));
        }
        shop.itemWrongSound = root.child("WrongSound").audio("common/wrong");
        shop.buttonAppearSound = root.sound("common/pop");
        shop.panelSwipeSound = root.sound("common/whoosh");
        shop.footStepSound = root.loopingSound("common/footsteps");
        shop.cartSound = root.loopingSound("icecream/trolley_roll");
        shop.doorOpenSound = root.sound("icecream/door_bell");
        shop.doorCloseSound = root.sound("common/door");
    }

    void addFourRacks() {
        const Shelving shelving{store_.decor("shop/rack"), {0, -288}, 3, {230, 250}};
        for (int i = 0; i < 4; ++i) shop.racks.at(i) = addRack(shelving, i, kRackStock[i]);
        // The first three racks get an empty child; the last has none.
        for (int stop = 0; stop < 3; ++stop) shop.GadsmeAds.push_back(Node(shop.racks.at(stop).picture).child("ad"));
    }

    void addOneRack() {
        // It is the last rack as well, so that its goods are out of play before the trolley rolls past them.
        shop.racks.fill(addRack({"icecream/shop/rack_tall", {84, -108, -300}, 4, {174, 176}}, 0, kAllInOneStock));
    }

    // Reads the stock string left to right, each shelf before the next, and hangs the goods on the
    // rack's drawing so that they travel with it. The first rack starts at the order for the rack
    // in use, the others at that for passed ones.
    Shop::Rack addRack(const Shelving& shelving, int index, Stock stock) {
        const Node picture = scenery_.sprite("rack", rackDrawing(shelving.drawing, index))
                                 .at(kFirstRack + Vec2(kRackPitch * float(index), 0))
                                 .order(index == 0 ? Shop::kRackOrder : Shop::kPassedRackOrder);
        Shop::Rack rack{picture};
        for (int slot = 0; slot < int(stock.size()); ++slot) {
            // In ASCII the digits come before the letters, so one comparison tells wanted goods
            // from unwanted; 'c' - 'a' then gives place 2.
            const bool isWanted = stock[slot] <= '9';
            const int which = stock[slot] - (isWanted ? '0' : 'a');
            // The box is enlarged by 1 / 0.2 and the node shrunk by 0.2, which cancel out: a slot
            // of 230 by 250 leaves 206 by 236 for the drawing. The node's scale is thus the small
            // one that the pulse needs.
            const Node item = productSprite(picture, isWanted ? store_.list.at(which) : store_.unwanted.at(which),
                                            (shelving.slot - Vec2(24, 14)) / kGoodsScale)
                                  .scale(kGoodsScale);
            // Slot 4 of three columns is column 1, less 1 for the centring, so x is 0 on the
            // second shelf. With four columns the centre falls between two, and slot 5 is at -0.5
            // × 174 = -87.
            const float column = float(slot % shelving.columns) - float(shelving.columns - 1) / 2;
            standOn(item, {column * shelving.slot.x, shelving.shelfHeights.at(slot / shelving.columns) + 4});
            // Collider and Drag both start switched off, so goods cannot be picked up as soon as
            // the scene opens.
            TriggerScript& rule = makeDraggable(item.box3D().off<BoxCollider3D>());
            isWanted ? putOnList(rule, which) : refuse(rule);
            rack.items.push_back(item);
        }
        return rack;
    }

    // Gives an item what wanted and unwanted goods have in common; putOnList or refuse then
    // completes the rule. The rule holds the names of the item and of the trolley group, so
    // renaming either object later would leave it with the old one.
    TriggerScript& makeDraggable(Node item) const {
        auto& drag = item.add<Drag>();
        drag.setEnabled(false);
        drag.up_value = 40;
        drag.destinationPoint = basket_;
        drag.gridObject = shop.cartsGrid;
        drag.indicator = shop.hints->indicatorHand;
        drag.listofSortingOrder = {item};

        auto& rule = item.add<TriggerScript>();
        rule.parent_name = item->name;
        rule.child_name = shop.cartOBJ->name;
        return rule;
    }

    // Ties one item to its place on the list. Two copies of a product share the icon and the
    // picture in the trolley, but have a rule each.
    void putOnList(TriggerScript& rule, int place) {
        const Ref<Object> icon = shop.itemsToPick.at(place);
        rule.isCartItem = true;
        rule.count = 1;
        rule.listofpart = {shop.smallParticles};
        rule.listofScale_Stop = {icon};
        rule.listofhand_true = {icon->findChild("tick")->get<SpriteRenderer>()};
        rule.obj_true = {load_.at(place)};
        rule.isSmoothlySetActiveTrue = true;
        // A second copy replaces the first here: in "a00b1c" the hint ends up with the item in
        // slot 2, not the one in slot 1.
        shop.hints->indicatorItems.at(place) = rule.object();
    }

    void refuse(TriggerScript& rule) const {
        // The same name as the cross's clip in addTrolleys; the two must change together.
        rule.anime_name = "s1cross";
        rule.obj_true = {shop.crossObject};
        rule.listofRebind_anime = {shop.crossObject->get<Animator>()};
    }

    void addEnding(const SceneFrame& frame) {
        // It fades out to the right of the trolley, and reaches past the left edge of the widest window.
        shop.highligtedLayer = root.sprite("veil", "icecream/shop/veil")
                                   .size({1380, kScreenCover.y})
                                   .at(-580, 0)
                                   .alpha(0)
                                   .order(Shop::kGoodsOrder + 1);

        const Node party = root.child("celebration").inactive();
        const Node fountain = confetti(party).at(kTrolleySpot + Vec2(160, 200));
        // The closing effect, which follows at once, has the usual jingle.
        fountain.get<AudioSource>().clip = "common/sparkle";
        // Confetti and the raised arms start with the clip, the cheer follows at 0.2 seconds and
        // the closing effect at 0.6. The arms come from addShopper, which therefore has to run
        // before this.
        party.animate(Clip{1}
                          .event(0, [fountain] { burst(fountain); })
                          .event(0, shop.armAnimator, &Animator::play, "cheer")
                          .sound(0.2f, "common/say_cheer_5")
                          .on(frame.closeEffect)
                          .active({{0.6f, true}}));

        auto& visit = root.add<Scene1>();
        visit.listofthings = {shop.cart_image, party};
        frame.back.onClick([visit = Ref(visit)] {
            if (visit->isLive()) visit->goToBackScene();
        });
    }

    // A reference to the caller's Store, valid for as long as the building lasts. No callback may
    // keep it or the Layout itself.
    const Store& store_;
    const Node front_;
    const Node scenery_;
    Ref<Object> basket_;
    Refs<Object> load_;
};

// The frame comes first because each layout wires its next and back buttons. The donut mode gets
// the four racks alone; ice cream also gets the layout with one rack. Both roots are left inactive
// and handed to the choice component.
void buildSupermarket(Stage& stage, const Store& store) {
    auto& choice = stage.root("layouts").add<shoppingSceneTest>();
    stage.marginColour(store.isDonut ? rgb(0xFFEEDC) : rgb(0xD6EEFF));
    const SceneFrame frame = sceneFrame(stage);
    const Layout classic(stage, frame, store, false);
    choice.variant_A_Def = classic.root;
    choice.icecreamShopping_OBJ = classic.shop;
    if (!store.isDonut) choice.variant_2_AllInOne = Layout(stage, frame, store, true).root;
}

}  // namespace

void buildIceCreamShopScene(Stage& stage) {
    // The temporary Store lives until this call returns, which covers all use of the layouts'
    // reference to it.
    buildSupermarket(stage, iceCreamStore());
}

void buildDonutShopScene(Stage& stage) {
    buildSupermarket(stage, donutStore());
}

}  // namespace pipkin
