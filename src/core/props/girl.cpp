#include "core/props/girl.h"

#include "core/props/scene_frame.h"

namespace pipkin {
namespace {

/// Two steps.
constexpr float kStride = 0.64f;
constexpr float kRestingArm = 24;

struct Joints {
    Node leftLeg, rightLeg, torso, head, leftPigtail, rightPigtail;
};

Node part(Node parent, const std::string& name) {
    return parent.sprite(name, "common/girl/" + name);
}

/// A limb is drawn for one side; its mirror image serves the other.
Node limb(Node parent, const std::string& name, Vec2 at, Vec2 joint, float mirror = 1) {
    const Node pivot = parent.child(name + " joint").at(at);
    part(pivot, name).pivotAt(joint.x, joint.y).scale(mirror, 1);
    return pivot;
}

/// There and back once in `period`.
std::vector<Key<float>> swing(float from, float to, float period) {
    return {{0, from}, {period / 2, to}, {period, from}};
}

Clip standing(const Joints& girl) {
    constexpr float kBreath = 3;
    Clip clip{kBreath};
    clip.on(girl.torso).moveY(swing(0, -5, kBreath));
    clip.on(girl.head).rotate(swing(-2.5f, 2.5f, kBreath));
    for (const Node still : {girl.leftLeg, girl.rightLeg, girl.leftPigtail, girl.rightPigtail}) {
        clip.on(still).rotate({{0, 0}});
    }
    return clip.loop();
}

Clip walking(const Joints& girl, float lean) {
    Clip clip{kStride};
    clip.on(girl.torso).moveY({{0, -4}, {kStride / 4, 10}, {kStride / 2, -4}, {kStride * 0.75f, 10}, {kStride, -4}});
    clip.on(girl.head).rotate(swing(lean - 2, lean + 2, kStride));
    clip.on(girl.leftLeg).rotate(swing(-22, 22, kStride));
    clip.on(girl.rightLeg).rotate(swing(22, -22, kStride));
    clip.on(girl.leftPigtail).rotate(swing(-14, 4, kStride));
    clip.on(girl.rightPigtail).rotate(swing(-4, 14, kStride));
    return clip.loop();
}

void addFace(Node head) {
    part(head, "head").at(0, 112);
    part(head, "mouth").at(0, 32);
    part(head, "hat").at(0, 296);
    part(head, "eyes")
        .at(0, 94)
        .animate(Clip{3.4f}.stretch({{3.1f, {1, 1}}, {3.2f, {1.05f, 0.12f}}, {3.35f, {1, 1}}}).loop());
}

void animateArms(const Girl& girl) {
    const auto pose = [&](float period, Keys<float> left, Keys<float> right) {
        return Clip{period}.on(girl.leftArm).rotate(left).on(girl.rightArm).rotate(right).loop();
    };
    girl.arms.animate("rest", pose(3, swing(-kRestingArm, -kRestingArm - 5, 3), swing(kRestingArm, kRestingArm + 5, 3)))
        .animate("walk", pose(kStride, swing(-10, -44, kStride), swing(44, 10, kStride)))
        .animate("cartHand", pose(3, swing(-kRestingArm, -kRestingArm - 8, 3), {{0, 93}}))
        .animate("cheer", pose(0.5f, swing(-95, -125, 0.5f), swing(95, 125, 0.5f)));
    girl.arms.get<Animator>().when("walk", true, "walk").when("cartHand", true, "cartHand");
}

}  // namespace

Girl addGirl(Node parent) {
    const Node root = parent.child("girl");
    const Node body = root.pixelSpace("body");
    groundShadow(body, 290).at(0, 2);
    const Node leftLeg = limb(body, "leg", {-42, 150}, {42, 26}, -1);
    const Node rightLeg = limb(body, "leg", {42, 150}, {42, 26});
    const Node torso = body.child("torso");
    part(torso, "body").at(0, 235);
    const Node head = torso.child("head joint").at(0, 350);
    const Node leftPigtail = limb(head, "pigtail", {-130, 140}, {72, 26});
    const Node rightPigtail = limb(head, "pigtail", {130, 140}, {72, 26}, -1);
    addFace(head);
    const Node arms = torso.child("arms");

    const Joints joints{leftLeg, rightLeg, torso, head, leftPigtail, rightPigtail};
    body.animate("idle", standing(joints)).animate("farword", walking(joints, -3)).animate("back", walking(joints, 3));
    body.get<Animator>().when("idle", true, "idle").when("farword", true, "farword").when("back", true, "back");

    const Girl girl{root, body, arms, limb(arms, "arm", {-64, 312}, {42, 34}),
                    limb(arms, "arm", {64, 312}, {42, 34}, -1)};
    animateArms(girl);
    return girl;
}

}  // namespace pipkin
