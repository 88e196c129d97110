/*
 * Builds the cook from sprites hung on turning joints and gives her two animators that run side by
 * side. The one on the body moves legs, torso, head and pigtails; the one on the arms moves
 * shoulders and elbows and sets the face, so she can wave or chew whatever her legs do. The clips
 * hold on to the joints they move, so the parts are built first and animated last.
 */
#include "core/props/girl.h"

#include "core/props/scene_frame.h"

namespace pipkin {
namespace {

/// Two steps.
constexpr float kStride = 0.64f;
/// No scene shows her larger than this.
constexpr float kLargest = 1.4f;

// What the body's clips turn and lift. The arms are left out because their own animator drives
// them.
struct Joints {
    Node leftLeg, rightLeg, torso, head, leftPigtail, rightPigtail;
};

Node part(Node parent, const std::string& name) {
    return parent.sprite(name, "common/girl/" + name);
}

/// A limb is drawn for one side; its mirror image serves the other.
Node limb(Node parent, const std::string& name, Vec2 at, Vec2 joint, float mirror = 1) {
    // The joint turns and the picture hangs from it. Only the picture is mirrored, so a positive
    // angle turns both sides the same way. Other code finds the forearm by the name made here.
    const Node pivot = parent.child(name + " joint").at(at);
    part(pivot, name).pivotAt(joint.x, joint.y).scale(mirror, 1);
    return pivot;
}

/// There and back once in `period`.
std::vector<Key<float>> swing(float from, float to, float period) {
    // The first and last keys are equal, so a looping clip has no jump. swing(0, -5, 3) is at 0,
    // then -5 at 1.5 s, then 0 again at 3 s.
    return {{0, from}, {period / 2, to}, {period, from}};
}

Clip standing(const Joints& girl) {
    constexpr float kBreath = 3;
    Clip clip{kBreath};
    clip.on(girl.torso).moveY(swing(0, -5, kBreath));
    clip.on(girl.head).rotate(swing(-2.5f, 2.5f, kBreath));
    // Walking can leave these joints at an angle, so standing sets them back to 0.
    for (const Node still : {girl.leftLeg, girl.rightLeg, girl.leftPigtail, girl.rightPigtail}) {
        clip.on(still).rotate({{0, 0}});
    }
    return clip.loop();
}

Clip walking(const Joints& girl, float lean) {
    Clip clip{kStride};
    // The torso bobs once for each step, twice a stride: lowest at 0, 0.32 and 0.64 s, when the
    // legs are furthest apart, and highest halfway between.
    clip.on(girl.torso).moveY({{0, -4}, {kStride / 4, 10}, {kStride / 2, -4}, {kStride * 0.75f, 10}, {kStride, -4}});
    clip.on(girl.head).rotate(swing(lean - 2, lean + 2, kStride));
    clip.on(girl.leftLeg).rotate(swing(-22, 22, kStride));
    clip.on(girl.rightLeg).rotate(swing(22, -22, kStride));
    clip.on(girl.leftPigtail).rotate(swing(-14, 4, kStride));
    clip.on(girl.rightPigtail).rotate(swing(-4, 14, kStride));
    return clip.loop();
}

struct Face {
    Node eyes, mouth;
    /// Full cheeks, which munch whenever they are shown.
    Node cheeks;
};

Face addFace(Node head) {
    part(head, "head").at(0, 112);
    const Node cheeks = part(head, "chewing").at(0, 52).inactive();
    cheeks.animate(Clip{0.26f}.stretch({{0, {1, 1}}, {0.13f, {1.06f, 0.86f}}, {0.26f, {1, 1}}}).loop());
    const Node mouth = part(head, "mouth").at(0, 32);
    part(head, "hat").at(0, 296);
    const Node eyes = part(head, "eyes").at(0, 94);
    // Her eyes stay open for 3.1 s, flatten to 0.12 of their height by 3.2 s and are open again at
    // 3.35 s.
    eyes.animate(Clip{3.4f}.stretch({{3.1f, {1, 1}}, {3.2f, {1.05f, 0.12f}}, {3.35f, {1, 1}}}).loop());
    return {eyes, mouth, cheeks};
}

enum class Mood : std::uint8_t { Calm, Delighted, Chewing };

// Each clip of the arms starts from this and sets all three parts of the face, so that nothing
// lingers from the mood before. While she chews, the mouth has no picture and the cheeks take its
// place.
Clip showing(const Face& face, Mood mood, float seconds) {
    const Art eyes = mood == Mood::Calm ? "common/girl/eyes" : "common/girl/eyes_happy";
    const Art smile = mood == Mood::Calm ? "common/girl/mouth" : "common/girl/mouth_wide";
    Clip clip{seconds};
    clip.on(face.eyes).art({{0, eyes.sharpAt(kLargest)}});
    clip.on(face.mouth).art({{0, mood == Mood::Chewing ? Art{} : smile.sharpAt(kLargest)}});
    return clip.on(face.cheeks).active({{0, mood == Mood::Chewing}});
}

// The elbow's angle comes on top of the shoulder's: hanging, the forearm points 30 - 16 = 14
// degrees outwards, and on the tummy 14 - 92 = -78, across the body.
constexpr Bend kHanging{30, -16}, kSwungOut{46, 6}, kSwungIn{14, -24}, kOnTheHandle{62, 62};
constexpr Bend kHalfRaised{52, 44}, kWavingOut{88, 14}, kWavingIn{76, 54};
constexpr Bend kOnTheTummy{14, -92}, kPatting{20, -76};

void animateArms(const Girl& girl, const Face& face) {
    using Bends = std::initializer_list<Bend>;
    const auto pose = [&](Mood mood, float seconds, Bends left, Bends right) {
        Clip clip = showing(face, mood, seconds);
        bend(clip, girl.leftArm, -1, left);
        bend(clip, girl.rightArm, 1, right);
        return clip;
    };
    const Bends breathing{kHanging, {35, -14}, kHanging};
    // Each movement ends in the pose where the next begins, so cheer, wave, settle and rest follow
    // one another without a jump.
    const Bends raising{kHanging, kHalfRaised, kWavingOut}, waving{kWavingOut, kWavingIn, kWavingOut};
    const Bends lowering{kWavingOut, kHalfRaised, kHanging};
    const Bends patting{kHanging,    kOnTheTummy, kPatting,    kOnTheTummy, kPatting,
                        kOnTheTummy, kPatting,    kOnTheTummy, kHanging};
    // The arms swing in opposite phase: one starts in while the other starts out.
    const Bends forth{kSwungIn, kSwungOut, kSwungIn}, back{kSwungOut, kSwungIn, kSwungOut};
    girl.arms.animate("rest", pose(Mood::Calm, 3, breathing, breathing).loop())
        .animate("walk", pose(Mood::Calm, kStride, forth, back).loop())
        .animate("cartHand", pose(Mood::Calm, 3, breathing, {kOnTheHandle}).loop())
        .animate("cheer", pose(Mood::Delighted, 0.24f, raising, raising).then("wave"))
        .animate("wave", pose(Mood::Delighted, 0.5f, waving, waving).loop())
        .animate("settle", pose(Mood::Calm, 0.3f, lowering, lowering).then("rest"))
        .animate("chew", pose(Mood::Chewing, 1.4f, patting, breathing).then("rest"));
    girl.arms.get<Animator>().when("walk", true, "walk").when("cartHand", true, "cartHand");
}

/// Returns the shoulder.
Node addArm(Node arms, float side) {
    // The forearm hangs from the upper arm's joint, 76 pixels below the shoulder, and so follows
    // when the shoulder turns.
    const Node shoulder = limb(arms, "arm", {side * 62, 316}, {45, 36}, -side);
    limb(shoulder, "forearm", {0, -76}, {48, 24}, -side);
    return shoulder;
}

}  // namespace

Girl addGirl(Node parent) {
    const Node root = parent.child("girl");
    const Node body = root.pixelSpace("body");
    groundShadow(body, 290).at(0, 2);
    const Node leftLeg = limb(body, "leg", {-42, 150}, {42, 26}, -1);
    const Node rightLeg = limb(body, "leg", {42, 150}, {42, 26});
    // Head and arms hang from the torso and rise with it as she breathes, while legs and shadow
    // belong to the body and stay on the ground.
    const Node torso = body.child("torso");
    part(torso, "body").at(0, 235);
    const Node head = torso.child("head joint").at(0, 350);
    const Node leftPigtail = limb(head, "pigtail", {-130, 140}, {72, 26});
    const Node rightPigtail = limb(head, "pigtail", {130, 140}, {72, 26}, -1);
    const Face face = addFace(head);
    const Node arms = torso.child("arms");

    const Joints joints{leftLeg, rightLeg, torso, head, leftPigtail, rightPigtail};
    body.animate("idle", standing(joints)).animate("farword", walking(joints, -3)).animate("back", walking(joints, 3));
    body.get<Animator>().when("idle", true, "idle").when("farword", true, "farword").when("back", true, "back");

    const Girl girl{root, body, arms, addArm(arms, -1), addArm(arms, 1)};
    animateArms(girl, face);
    return girl;
}

Node handOf(Node arm) {
    // Each call adds another object, so keep the one returned. As a child of the forearm's joint
    // it follows both shoulder and elbow.
    return Node(arm->findChild("forearm joint")).child("hand").at(0, -70);
}

void bend(Clip& clip, Node arm, float side, std::initializer_list<Bend> bends) {
    std::vector<Key<float>> shoulder, elbow;
    for (const Bend to : bends) {
        // The keys made so far serve as the index: three bends in a 3 s clip fall at 0, 1.5 and 3
        // s. The max keeps a single bend, such as the hand on the cart, from dividing by zero.
        const float time = clip.seconds() * float(shoulder.size()) / std::max(float(bends.size() - 1), 1.0f);
        shoulder.push_back({time, side * to.shoulder});
        elbow.push_back({time, side * to.elbow});
    }
    clip.on(arm).rotate(shoulder).on(arm->findChild("forearm joint")).rotate(elbow);
}

}  // namespace pipkin
