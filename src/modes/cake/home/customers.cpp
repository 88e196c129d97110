/*
 * Builds jointed customer figures from shared part drawings, chosen and recoloured by one table
 * row per customer. The row's index is the number in the template's name. Instantiating a template
 * assembles the node tree, gives its body three looping clips and attaches the blink. The clips
 * and the blink hold nodes of that tree, and customerHands finds its way through it by name, so a
 * change to the nesting or the names in buildFigure has to be carried over to them.
 */
#include "modes/cake/home/customers.h"

#include <array>
#include <string>

#include "core/props/girl.h"
#include "core/props/paint.h"
#include "core/props/scene_frame.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

// The colours that the customers' parts are drawn in, and that each customer swaps for its own.
constexpr Paint kSkinKey{0xFFD3B0, 0xF5BF96, 0xC9855A};
constexpr Paint kHairKey{0x8A4B2A, 0xB9774E, 0x582C14};
constexpr Paint kTopKey{0xFF8FB5, 0xF573A1, 0xD14A7E};
constexpr Paint kBottomKey{0x5BB8FF, 0x3FA0EE, 0x2F7FC1};
constexpr Paint kShoeKey{0xFF5468, 0xFF5468, 0xB8253C};

// Each extra is one bit, so they combine: kGlasses | kMoustache is 1 | 4 = 5, and a test with &
// still finds either one. A new extra needs the next free bit, 16.
enum Extra : unsigned { kNone = 0, kGlasses = 1, kBeard = 2, kMoustache = 4, kBow = 8 };

// One customer's row. Its words become parts of art names, so each of them needs drawings to
// match.
struct Look {
    bool grownUp;
    Paint skin, hair, top, bottom, shoe;
    // "bob" leads to "hair_bob_front" and, as hairBehind is set in that row, to "hair_bob_back"
    // too; "bald" needs only its front drawing.
    std::string_view hair_style;
    bool hairBehind;
    /// "shirt", "dress" or "cardigan".
    std::string_view torso;
    /// "trousers", "bare" or "shorts".
    std::string_view legs;
    // Picks the arm and forearm drawings. It is independent of grownUp, which picks the size of
    // the legs and the torso.
    bool longSleeves;
    unsigned extras;
};

// kLight equals the skin key, so a light-skinned customer keeps the skin colours as drawn.
constexpr Paint kLight{0xFFD3B0, 0xF5BF96, 0xC9855A}, kMedium{0xE9A77A, 0xD9925F, 0xA8643A},
    kDark{0xA86B45, 0x955A37, 0x6B3F22};

/// Children and grown-ups of different looks, one for each cake.
constexpr std::array<Look, kCustomerCount> kLooks{{
    // A little girl with two puffs and a sunny dress.
    {false,
     kDark,
     {0x4A3230, 0x6E4C48, 0x2A1A18},
     {0xFFD24A, 0xF2B62B, 0xC98A12},
     kBottomKey,
     {0xFF5468, 0xFF5468, 0xB8253C},
     "puffs",
     true,
     "dress",
     "bare",
     false,
     kNone},
    // A freckle-haired boy in a blue shirt and shorts.
    {false,
     kLight,
     {0xF08A3C, 0xFFB070, 0xB0561C},
     {0x5BB8FF, 0x3FA0EE, 0x2F7FC1},
     {0x7ED957, 0x66C645, 0x3E8F3A},
     {0xFFD24A, 0xFFD24A, 0xC98A12},
     "short",
     false,
     "shirt",
     "shorts",
     false,
     kNone},
    // A mother with long golden hair.
    {true,
     kLight,
     {0xFFD866, 0xFFF0A8, 0xC99A22},
     {0xB79BFF, 0x9F7FF2, 0x7554CF},
     kBottomKey,
     {0xFF8FB5, 0xFF8FB5, 0xD14A7E},
     "long",
     true,
     "dress",
     "bare",
     false,
     kNone},
    // A grandfather with a grey moustache and round glasses.
    {true,
     kMedium,
     {0xE6E2EE, 0xFFFFFF, 0x9E98B3},
     {0x7ED957, 0x66C645, 0x3E8F3A},
     {0xA9702F, 0x94602A, 0x6E4A20},
     {0x8A4B2A, 0x8A4B2A, 0x582C14},
     "bald",
     false,
     "cardigan",
     "trousers",
     true,
     kGlasses | kMoustache},
    // A father with a short crop and a beard.
    {true,
     kDark,
     {0x3A2624, 0x5C403C, 0x1E1212},
     {0xFF5468, 0xF23A50, 0xB8253C},
     {0x5BB8FF, 0x3FA0EE, 0x2F7FC1},
     {0xFFF8EE, 0xFFF8EE, 0xC99A66},
     "crop",
     false,
     "shirt",
     "trousers",
     false,
     kBeard},
    // A girl with a black bob and a red bow.
    {false,
     kLight,
     {0x3A2C3A, 0x5E4A5E, 0x1E141E},
     kTopKey,
     kBottomKey,
     {0xB79BFF, 0xB79BFF, 0x7554CF},
     "bob",
     true,
     "dress",
     "bare",
     false,
     kBow},
    // A grandmother with a silver bun and glasses.
    {true,
     kLight,
     {0xD8D4E4, 0xF4F2F8, 0x9690AC},
     {0x9CE8C8, 0x7FD6B1, 0x34A37A},
     kBottomKey,
     {0xB79BFF, 0xB79BFF, 0x7554CF},
     "bun",
     true,
     "dress",
     "bare",
     true,
     kGlasses},
    // A curly-haired boy in an orange jumper.
    {false,
     kMedium,
     {0x6E3A1E, 0x9A5A34, 0x40200E},
     {0xFF9A4D, 0xF07F2A, 0xC25E14},
     {0x5BB8FF, 0x3FA0EE, 0x2F7FC1},
     {0xFF5468, 0xFF5468, 0xB8253C},
     "curly",
     false,
     "shirt",
     "trousers",
     true,
     kNone},
}};

/// In the part drawings' pixels.
struct Build {
    // legLength is the height of the hip above the feet, and torsoHeight is measured on from the
    // hip. The two halves are distances from the middle line.
    float legLength, torsoHeight, hipHalf, shoulderHalf;
};
constexpr Build kChild{150, 180, 34, 82}, kGrownUp{230, 250, 42, 96};
/// Children stand a little smaller still.
constexpr float kChildScale = 0.92f;
/// Two steps.
constexpr float kStride = 0.6f;

std::vector<ColorSwap> swapsOf(const Look& look) {
    std::vector<ColorSwap> swaps;
    for (const auto& [key, wanted] : {std::pair{kSkinKey, look.skin}, std::pair{kHairKey, look.hair},
                                      std::pair{kTopKey, look.top}, std::pair{kBottomKey, look.bottom}}) {
        for (const ColorSwap swap : repaint(key, wanted)) swaps.push_back(swap);
    }
    // The shoe key's first two tones are the same colour, so two swaps, fill and outline, cover
    // it.
    swaps.push_back({kShoeKey.fill, look.shoe.fill});
    swaps.push_back({kShoeKey.outline, look.shoe.outline});
    return swaps;
}

struct Parts {
    // Refers to a row of kLooks, which outlives every Parts made from it.
    const Look& look;
    std::vector<ColorSwap> swaps;

    Art art(std::string_view name) const { return {"cake/customers/" + std::string(name), swaps}; }
    // "leg_bare" becomes "leg_bare_long" for a grown-up and "leg_bare_short" for a child.
    Art sized(std::string_view name) const { return art(std::string(name) + (look.grownUp ? "_long" : "_short")); }
};

/// Every drawing of a head is the same size and turns about the neck.
Node headPart(Node head, const Parts& parts, std::string_view name) {
    return head.sprite(name, parts.art(name)).pivotAt(200, 430);
}

// The nodes that the clips and the blink still need once the figure is built.
struct Figure {
    Node root, body, torso, head, hairBehind, leftLeg, rightLeg, leftArm, rightArm, eyes, closedEyes, mouth;
};

// One set of drawings serves both arms: `side` is -1 for the left and 1 for the right, and scaling
// by -side mirrors the right one. Only the sprites are mirrored, not the joints that the clips
// turn.
Node addArm(Node torso, const Parts& parts, float side, Vec2 shoulder) {
    const std::string_view sleeve = parts.look.longSleeves ? "long" : "short";
    const Node joint = torso.child(side < 0 ? "left arm" : "right arm").at(shoulder);
    joint.sprite("arm", parts.art("arm_" + std::string(sleeve))).pivotAt(45, 30).scale(-side, 1);
    // The forearm has a joint of its own under the shoulder's, so it follows the upper arm and can
    // bend as well.
    const Node elbow = joint.child("forearm joint").at(0, -85);
    elbow.sprite("forearm", parts.art("forearm_" + std::string(sleeve))).pivotAt(45, 20).scale(-side, 1);
    return joint;
}

Figure buildFigure(Node parent, int number) {
    const Look& look = kLooks[std::size_t(number)];
    const Parts parts{look, swapsOf(look)};
    const Build build = look.grownUp ? kGrownUp : kChild;

    const Node root = parent.child("MyChar/" + std::to_string(number));
    const Node body = root.pixelSpace("pixels").child("body");
    // The scale sits on the body, so all lengths inside stay in drawing pixels: a child's hip, set
    // at 150, comes out at 150 * 0.92 = 138.
    if (!look.grownUp) body.scale(kChildScale);
    groundShadow(body, build.hipHalf * 2 + 150).at(0, 2);
    const Art leg = parts.sized("leg_" + std::string(look.legs));
    const Node leftLeg = body.child("left leg").at(-build.hipHalf, build.legLength);
    leftLeg.sprite("leg", leg).pivotAt(50, 22).flipX();
    const Node rightLeg = body.child("right leg").at(build.hipHalf, build.legLength);
    rightLeg.sprite("leg", leg).pivotAt(50, 22);

    const Node torso = body.child("torso").at(0, build.legLength);
    // Measured from the hip, where the torso node has its origin: 174 for a child, 244 for a
    // grown-up.
    const Vec2 neck{0, build.torsoHeight - 6};
    // Shares the head's place but is a separate node, because the back hair has to come before the
    // clothes and the head after them. It is made even when no back hair is drawn, since every
    // clip turns it.
    const Node hairBehind = torso.child("hair behind").at(neck);
    const std::string hair = "hair_" + std::string(look.hair_style);
    if (look.hairBehind) headPart(hairBehind, parts, hair + "_back");
    torso.sprite("clothes", parts.sized("torso_" + std::string(look.torso))).pivotAt(150, 270);
    const Node head = torso.child("head").at(neck);
    headPart(head, parts, "head");
    const Node eyes = headPart(head, parts, "eyes");
    // Lies over the open eyes, which stay active beneath it. The blink switches this node alone
    // and so need not know which eyes a clip has put in.
    const Node closedEyes = headPart(head, parts, "eyes_closed");
    if (look.extras & kBeard) headPart(head, parts, "beard");
    const Node mouth = headPart(head, parts, "mouth");
    if (look.extras & kMoustache) headPart(head, parts, "moustache");
    headPart(head, parts, hair + "_front");
    if (look.extras & kGlasses) headPart(head, parts, "glasses");
    if (look.extras & kBow) headPart(head, parts, "bow");

    // (72, 146) for a child and (86, 216) for a grown-up; the left arm takes the same point with x
    // negated.
    const Vec2 shoulder{build.shoulderHalf - 10, build.torsoHeight - 34};
    const Node leftArm = addArm(torso, parts, -1, {-shoulder.x, shoulder.y});
    const Node rightArm = addArm(torso, parts, 1, shoulder);
    // Hangs on the torso and not on an arm, so a carried thing bobs with the body but does not
    // swing with the walk.
    torso.child("hands").at(0, build.torsoHeight * 0.3f);
    return {root, body, torso, head, hairBehind, leftLeg, rightLeg, leftArm, rightArm, eyes, closedEyes, mouth};
}

/// There and back once in `period`.
std::vector<Key<float>> swing(float from, float to, float period) {
    // swing(-24, 24, 0.6f) gives -24 at 0 s, 24 at 0.3 s and -24 at 0.6 s. Equal ends let a
    // looping clip join up.
    return {{0, from}, {period / 2, to}, {period, from}};
}

// The calm clips set their eyes and mouth as well, so that the happy face does not stay on after
// cheering.
Clip face(const Figure& f, const Parts& parts, bool happy, float seconds) {
    Clip clip{seconds};
    clip.on(f.eyes).art({{0, parts.art(happy ? "eyes_happy" : "eyes")}});
    clip.on(f.mouth).art({{0, parts.art(happy ? "mouth_happy" : "mouth")}});
    return clip;
}

// The back hair is not a child of the head, so it needs the same keys or the two would come apart.
void keepHeadAndHair(Clip& clip, const Figure& f, std::vector<Key<float>> turn) {
    clip.on(f.head).rotate(turn).on(f.hairBehind).rotate(turn);
}

// All three clips drive the same things: face, torso height, head, back hair, legs and arms. A new
// clip should do so too, or it may keep part of the pose of the one before it.
void animate(const Figure& f, const Parts& parts) {
    constexpr float kBreath = 3;
    Clip idle = face(f, parts, false, kBreath);
    idle.on(f.torso).moveY(swing(f.torso->local.position.y, f.torso->local.position.y - 5, kBreath));
    keepHeadAndHair(idle, f, swing(-2.5f, 2.5f, kBreath));
    idle.on(f.leftLeg).rotate({{0, 0}}).on(f.rightLeg).rotate({{0, 0}});
    bend(idle, f.leftArm, -1, {{10, -6}, {14, -4}, {10, -6}});
    bend(idle, f.rightArm, 1, {{10, -6}, {14, -4}, {10, -6}});

    // The torso's keys are whole heights, not offsets, so they start from the figure's own hip:
    // 150 for a child, 230 for a grown-up.
    const float hip = f.torso->local.position.y;
    Clip walk = face(f, parts, false, kStride);
    // Two bounces a stride, one for each step: lowest at 0, 0.3 and 0.6 s, when the legs are
    // furthest apart, and highest halfway between, as they pass each other.
    walk.on(f.torso).moveY(
        {{0, hip - 4}, {kStride / 4, hip + 8}, {kStride / 2, hip - 4}, {kStride * 0.75f, hip + 8}, {kStride, hip - 4}});
    keepHeadAndHair(walk, f, swing(-3, 1, kStride));
    // The legs run through the same swing in opposite directions, and below the arms trade their
    // two poses in the same way.
    walk.on(f.leftLeg).rotate(swing(-24, 24, kStride)).on(f.rightLeg).rotate(swing(24, -24, kStride));
    bend(walk, f.leftArm, -1, {{-16, -10}, {22, -24}, {-16, -10}});
    bend(walk, f.rightArm, 1, {{22, -24}, {-16, -10}, {22, -24}});

    constexpr float kCheer = 0.5f;
    Clip happy = face(f, parts, true, kCheer);
    // Only the torso hops, 16 up and back every half second; the legs hang on the body and stay
    // where they are.
    happy.on(f.torso).moveY({{0, hip}, {kCheer / 2, hip + 16}, {kCheer, hip}});
    keepHeadAndHair(happy, f, swing(-4, 4, kCheer));
    happy.on(f.leftLeg).rotate({{0, 0}}).on(f.rightLeg).rotate({{0, 0}});
    bend(happy, f.leftArm, -1, {{130, 30}, {150, 50}, {130, 30}});
    bend(happy, f.rightArm, 1, {{130, 30}, {150, 50}, {130, 30}});

    f.body.animate("idle", std::move(idle).loop())
        .animate("walk", std::move(walk).loop())
        .animate("happy", std::move(happy).loop());
    // The last word of each rule names a clip added above, so the two have to be renamed together.
    f.body.get<Animator>()
        .when("walk", true, "walk")
        .when("walk", false, "idle")
        .when("happy", true, "happy")
        .when("happy", false, "idle");
}

}  // namespace

// Ends a blink that is already running, or a second call would leave two routines switching the
// same overlay.
void blinkeye::startco() {
    stopco();
    blinking_ = start(blinking());
}

void blinkeye::stopco() {
    blinking_.stop();
}

// Starts by hiding the overlay, so a figure opens its eyes at once and first blinks after 2 s. The
// loop has no end of its own; stopco ends it.
Routine blinkeye::blinking() {
    while (true) {
        eye->setActive(false);
        co_await seconds(2);
        eye->setActive(true);
        co_await seconds(0.2f);
    }
}

void addCustomerTemplates() {
    for (int number = 0; number < kCustomerCount; ++number) {
        // The builder runs later, at each instantiation, so it captures the number by value and
        // builds a fresh figure every time.
        addTemplate("MyChar/" + std::to_string(number), [number](Node parent) {
            const Figure figure = buildFigure(parent, number);
            const Look& look = kLooks[std::size_t(number)];
            animate(figure, Parts{look, swapsOf(look)});
            // The overlay is set straight away, because the blink begins in onStarted and uses
            // `eye` without checking it.
            figure.root.add<blinkeye>().eye = figure.closedEyes;
            return figure.root;
        });
    }
}

// Needs addCustomerTemplates to have run. Each customer is built once under an inactive holder,
// which makes its parts name their art, and the whole lot is then destroyed.
void nameCustomerArt(Node scratch) {
    const Node holder = scratch.child("customers' art").inactive();
    for (int number = 0; number < kCustomerCount; ++number) instantiate("MyChar/" + std::to_string(number), holder);
    holder->destroy();
}

// Takes the root that a customer template returns. Each step down the path is used unchecked, so a
// node without these children must not be passed in.
Node customerHands(Node figure) {
    return *figure->findChild("pixels")->findChild("body")->findChild("torso")->findChild("hands");
}

}  // namespace pipkin
