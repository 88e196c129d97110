/*
 * Supplies what the ice-cream and donut supermarkets are built from: their goods, the pictures of
 * these, and the trolley that both share. A Store is plain data, and a product's place in its two
 * arrays is its identity, since the rack layouts refer to goods by index. productSprite makes a
 * picture and standOn then places it, in that order, because standOn reads the finished bounds and
 * scale.
 */
#include "modes/icecream_donut/scenes/shop/store.h"

#include "core/props/hint.h"

namespace pipkin {
namespace {

using Trolley = icecreamShopping::Trolley;

/// On the right-hand cherry: the middle of the pair is the gap between them.
constexpr Vec2 kCherryGrip{46, -60};

Product from(const char* folder, const char* name, Vec2 grip = {0, 0}) {
    return {name, std::string(folder) + "/" + name, grip};
}

// Each pair swaps one of the drawing's three purples for the matching shade of the new colour.
// Purple falls to the default and keeps the drawing as it is.
Art painted(const char* drawing, Trolley colour) {
    switch (colour) {
        case Trolley::Red: return {drawing, {{0xB79BFF, 0xFF5468}, {0x9F7FF2, 0xE83E55}, {0x7554CF, 0xB8253C}}};
        case Trolley::Green: return {drawing, {{0xB79BFF, 0x7ED957}, {0x9F7FF2, 0x63C243}, {0x7554CF, 0x3E8F3A}}};
        default: return drawing;
    }
}

}  // namespace

// The order counts: the digits and letters of the rack stock are indices into these two arrays, so
// cones are 4 and soap is e.
Store iceCreamStore() {
    constexpr auto kIngredients = "icecream/mixture", kExtras = "icecream/goods";
    return {.isDonut = false,
            .modeWord = "Icecream_Mode",
            .gameName = "icecream",
            .list = {from(kIngredients, "milk"), from(kIngredients, "strawberries"), from(kIngredients, "sugar"),
                     from(kIngredients, "honey"), from(kExtras, "cones"), from(kIngredients, "cream"),
                     from(kIngredients, "egg"), from(kExtras, "cherry", kCherryGrip)},
            .unwanted = {from(kExtras, "broccoli"), from(kExtras, "fish"), from(kExtras, "cheese"),
                         from(kExtras, "carrot"), from(kExtras, "soap"), from(kExtras, "bread"),
                         from(kExtras, "banana"), from(kExtras, "pickles"), from(kExtras, "apple"),
                         from(kExtras, "watermelon"), from(kExtras, "ketchup"), from(kExtras, "jam")},
            .artFolder = "icecream"};
}

Store donutStore() {
    constexpr auto kIngredients = "donut/mixture", kBaked = "donut/goods", kExtras = "icecream/goods";
    return {.isDonut = true,
            .modeWord = "Donut_Mode",
            .gameName = "donut",
            .list = {from(kIngredients, "flour"), from(kIngredients, "milk"), from(kIngredients, "butter"),
                     from(kExtras, "chocolate"), from(kExtras, "sprinkles"), from(kIngredients, "oil"),
                     from("icecream/mixture", "egg"), from(kIngredients, "cinnamon")},
            .unwanted = {from(kBaked, "baguette"), from(kBaked, "croissant"), from(kExtras, "cheese"),
                         from(kBaked, "pretzel"), from(kBaked, "cupcake"), from(kExtras, "bread"),
                         from(kExtras, "banana"), from(kBaked, "cookie"), from(kExtras, "apple"), from(kBaked, "cake"),
                         from(kExtras, "cherry", kCherryGrip), from(kExtras, "jam")},
            .artFolder = "donut"};
}

Node productSprite(Node parent, const Product& product, Vec2 box) {
    // A box of 150 by 180 and a drawing of 300 by 200 give 0.5 and 0.9; the smaller keeps the
    // whole drawing inside the box, undistorted.
    const Vec2 fit = box / product.art.size();
    const float scale = std::min(fit.x, fit.y);
    const Node sprite = parent.sprite(product.name, product.art).artScale(scale);
    if (product.grip != Vec2(0)) sprite.add<Grip>().offset = product.grip * scale;
    return sprite;
}

Node standOn(Node product, Vec2 point) {
    // The drawings have a little air below them.
    constexpr float kAir = 8;
    // With a lower edge at -400 and a scale of 0.2, the product goes 72 above the point: 80 for
    // its lower half, less 8 for the air. The scale is read here, so set it before the call.
    return product.at(point - Vec2(0, product.get<SpriteRenderer>().bounds().min.y * product->scale().y + kAir));
}

Node addTrolley(Node parent, Trolley colour, Refs<Object>* wheels) {
    const Node trolley = parent.child("trolley");
    trolley.sprite("back", painted("icecream/shop/trolley_back", colour)).order(1);
    trolley.sprite("front", painted("icecream/shop/trolley_front", colour)).order(8);
    for (const bool near : {false, true}) {
        for (const float x : {-112.0f, 170.0f}) {
            const Node wheel = trolley.sprite("wheel", "icecream/shop/wheel");
            // The far pair stands 40 to the right, higher and smaller, level with the back of the
            // trolley; the near pair draws over its front.
            near ? wheel.at(x, -160).order(9) : wheel.at(x + 40, -144).scale(0.85f).order(1);
            if (wheels) wheels->push_back(wheel);
        }
    }
    return trolley;
}

Art trolleyIcon(Trolley colour) {
    return painted("icecream/shop/trolley_icon", colour);
}

}  // namespace pipkin
