/*
 * Makes the six items that are dragged to the bowl, and the clip that each plays once it has been
 * dropped there. Each function places its item, ties it to the bowl's spot with dragStep, hands
 * particles and sounds to the step and returns it with its clip. What lands in the bowl hangs on
 * the bowl's own nodes, so it stays when the item shrinks away. The times in a clip are matched by
 * hand to particle durations, sounds and changes of drawing, so a change to one usually means a
 * change to others.
 */
#include "modes/burger/scenes/patty/pouring_steps.h"

#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "platform/input.h"

namespace pipkin::Grelvane::pouring {
namespace {

Node standing(const Bowlful& bowl, const std::string& name, Vec2 at) {
    const Art art{"burger/pouring/" + name};
    return ticklish(bowl.table.sprite(name, art).at(at).order(kItemOrder).inactive(), art.size());
}

/// Bits that fall onto the mince from a point above the middle of the rim.
Node falling(const Bowlful& bowl, Vec2 from, ParticleStyle style) {
    // These four fields are set here for every kind of bit, so whatever a caller puts in them is
    // lost.
    style.gravity = 1500;
    // The time of a fall from rest, t = sqrt(2h / g), down to 0.5 units above the middle of the
    // rim. Grains from 2.5 fall 2 units, the jug's curls from 2.2 fall 1.7. The height must be at
    // least 0.5, or the root is of a negative number. The starting speed is left out, so quick
    // bits get a little further.
    style.life = {std::sqrt(2 * (from.y - 0.5f) * kPixelsPerUnit / style.gravity)};
    style.spin = {-240, 240};
    style.fadeOut = 0.15f;
    return bowl.table.particles("falling", std::move(style)).at(kRimAt + from).order(kFallingOrder);
}

// The directions from 190 to 350 all point downwards, so that no grain flies up. The sizes run
// from 0.6 of the given one up to all of it: 0.42 to 0.7 for pepper.
Node grains(const Bowlful& bowl, Vec2 from, Color color, float duration, float size) {
    return falling(bowl, from,
                   {.art = {"common/pour/grain"},
                    .colors = {color},
                    .rate = 60,
                    .duration = duration,
                    .area = {50, 10},
                    .speed = {40, 220},
                    .direction = {190, 350},
                    .scale = {size * 0.6f, size}});
}

/// Ends a step's clip: the item shrinks away and the turn passes on.
Step playsAndLeaves(const Step& step, Clip clip) {
    // The shrinking takes the last 0.4 seconds, so a clip must have its item upright again by
    // then. The crumbs' clip of 2.5 seconds, for one, has the dish back at angle 0 at 2.1.
    const float end = clip.seconds();
    // The clip may arrive while it still points at another node, such as the yolk or the crumb
    // pile, so it is turned back to the item first. The animator is stopped last, after the event
    // that passes the turn on.
    return step.plays(clip.on(step.item)
                          .scale({{end - 0.4f, 1}, {end, 0, Ease::InBack}})
                          .event(end, step.events, &EventFun::BCtrue_fun)
                          .event(end, step.events, &EventFun::animator_falsefun));
}

/// Turns a mill or a shaker over and shakes it.
Clip shakeOver(const Step& step, Sound sound, void (EventFun::*showSpecks)()) {
    std::vector<Key<Vec2>> shakes;
    // Thirteen keys from 0.4 to 2.44 seconds, which drift 0.72 to the right. Every odd one dips by
    // 0.3, which makes six shakes, and the last key is even, so the item ends at its own height.
    for (int i = 0; i <= 12; ++i) shakes.push_back({0.4f + 0.17f * float(i), {0.06f * float(i), i % 2 ? -0.3f : 0}});
    return Clip{3.2f}
        .rotate({{0, 0}, {0.4f, -155}, {2.4f, -175}, {2.8f, 0}})
        .moveBy(shakes)
        .sound(0.4f, sound)
        .event(0.4f, step.events, &EventFun::particleplay_fun)
        .event(0.5f, step.events, showSpecks);
}

}  // namespace

// Does not end through playsAndLeaves: the jug has shrunk away at 4.8, but its animator has to run
// on until kEnd.
Step addJug(const Bowlful& bowl) {
    // Moves the jug's whole space, so that a jug at local x kJugX stands at 6 on the table. Points
    // given in the table's space, like the one where it settles, must have the lane taken off.
    constexpr Vec2 kLane{6 - Scene2::kJugX, 0};
    // By then the mince has settled and the seasonings are out.
    constexpr float kEnd = 7.4f;
    // It waits past the right edge of the widest window, and slides in from there.
    const Node jug = bowl.table.child("jug lane").at(kLane).sprite("minceJug", "burger/food/jug").at(11.5f, -2.6f);
    // A see-through jug made of parts: the clip turns the jug's own drawing into its back, and the
    // mince, the heap and the front lie over that.
    const Node layers = jug.order(kItemOrder).child("layers").inactive();
    const Node mince = layers.sprite("mince", "burger/food/jug_mince");
    // Once the jug is tipped, the mince slumps onto the side with the spout and dwindles towards it.
    const Node heap = layers.sprite("heap", "burger/food/jug_heap").pivotAt(0, 194).at(-1.36f, 0.82f).angle(-90);
    layers.sprite("front", "burger/food/jug_front");

    const Step step = dragStep(jug, bowl.spot).settlesAt(kRimAt + Vec2{1.7f, 3.5f} - kLane).shadowed(330, -1.42f);
    // The curls start at 0.3 and fall for 3.6 seconds, so they stop at 3.9, just when the heap has
    // dwindled to nothing and the jug begins to turn back.
    step.events.listofparticle_true = {falling(bowl, {0.25f, 2.2f},
                                               {.art = {"burger/food/curl"},
                                                .rate = 46,
                                                .duration = 3.6f,
                                                .area = {60, 30},
                                                .speed = {60, 170},
                                                .direction = {190, 290},
                                                .scale = {0.5f, 0.8f}})};
    return step.plays(Clip{kEnd}
                          .art({{0, "burger/food/jug_back"}})
                          .rotate({{0, 0}, {0.4f, 75}, {3.9f, 100}, {4.4f, 0}})
                          .scale({{4.4f, 1}, {4.8f, 0, Ease::InBack}})
                          .sound(0.4f, "burger/mince_slides")
                          .event(0.3f, step.events, &EventFun::particleplay_fun)
                          .event(0.6f, step.events, &EventFun::scaleMiceParticles)
                          .event(kEnd, step.events, &EventFun::animator_falsefun)
                          .on(layers)
                          .active({{0, true}})
                          .on(mince)
                          .fade({{0.15f, 1}, {0.5f, 0}})
                          .on(heap)
                          .fade({{0.1f, 0}, {0.3f, 1}})
                          .stretch({{0.4f, {1, 1.15f}}, {3.3f, {0.75f, 0.4f}, Ease::Linear}, {3.9f, {0, 0}}}));
}

Step addEgg(const Bowlful& bowl) {
    constexpr float kCrack = 0.7f;
    const Node egg = standing(bowl, "egg", {5, -3.1f});
    const Node shells = egg.child("shells").inactive();
    const Node left = shells.sprite("left", "burger/pouring/shell_top");
    const Node right = shells.sprite("right", "burger/pouring/shell_bottom");
    // Part of the toppings and not of the egg, so it stays on the mince and later fades with the
    // rest of them.
    const Node yolk = bowl.toppings.sprite("yolk", "burger/pouring/yolk").at(-0.8f, 0).inactive();

    const Step step = dragStep(egg, bowl.spot).settlesAt(kRimAt + Vec2{-0.8f, 3.3f}, 1, 90).shadowed(150, -0.85f);
    Clip clip{2.2f};
    // Two knocks downwards, at 0.15 and 0.5, each with its sound. The egg is back in place at
    // kCrack, when it opens.
    clip.moveBy({{0, {0, 0}}, {0.15f, {0, -0.5f}}, {0.35f, {0, 0}}, {0.5f, {0, -0.5f}}, {kCrack, {0, 0}}});
    clip.sound(0.15f, "common/tick").sound(0.5f, "common/crack").sound(kCrack + 0.5f, "common/plop");
    // The whole egg's drawing is taken away at the very moment when the two halves appear, so they
    // seem to be the same shell.
    clip.art({{kCrack, {}}}).on(shells).active({{kCrack, true}});
    clip.on(left).moveY({{kCrack, 0}, {1, 0.55f}}).rotate({{kCrack, 0}, {1, -35}});
    clip.on(right).moveY({{kCrack, 0}, {1, -0.55f}}).rotate({{kCrack, 0}, {1, 35}});
    // Falls with growing speed for half a second and lands at 1.2, together with the plop at
    // kCrack + 0.5.
    clip.on(yolk).active({{kCrack, true}}).moveY({{kCrack, 3.6f}, {1.2f, 1.15f, Ease::InQuad}});
    // The target is still the yolk from the line above. It drops long and narrow, and spreads out
    // once it has landed.
    clip.stretch({{kCrack, {0.4f, 0.9f}}, {1.2f, {0.6f, 1.3f}}, {1.6f, {1.1f, 1.1f}, Ease::OutBack}});
    return playsAndLeaves(step, clip);
}

Step addCrumbs(const Bowlful& bowl) {
    // Grows from nothing between 0.7 and 2 seconds, while the grains that began at 0.35 come down
    // on it.
    const Node pile = bowl.toppings.sprite("crumb pile", "burger/pouring/crumb_pile").at(1, 1.05f).angle(-12).scale(0);
    const Step step = dragStep(standing(bowl, "crumbs", {7.2f, -1.6f}), bowl.spot).shadowed(270, -1);
    step.events.listofparticle_true = {grains(bowl, {1, 2.5f}, rgb(0xF5B45A), 1.3f, 1.3f)};
    // Replaces the full dish at 1.4, while it is still tilted. The three swaps recolour a drawing
    // from another scene.
    const Art empty{"burger/grinding/empty_dish", {{0x5BB8FF, 0x9CE8C8}, {0x43A3EE, 0x7FD6B0}, {0x2F7FC1, 0x34A37A}}};
    return playsAndLeaves(step.settlesAt(kRimAt + Vec2{1.8f, 3.6f}),
                          Clip{2.5f}
                              .rotate({{0, 0}, {0.4f, 58}, {0.8f, 70}, {1.2f, 62}, {1.6f, 78}, {2.1f, 0}})
                              .art({{1.4f, empty}})
                              .sound(0.35f, "common/pour_powder")
                              .event(0.35f, step.events, &EventFun::particleplay_fun)
                              .on(pile)
                              .scale({{0.7f, 0}, {2, 1.1f, Ease::OutSine}}));
}

Step addPepper(const Bowlful& bowl) {
    const Step step = dragStep(standing(bowl, "pepper", {-5.3f, -2.6f}), bowl.spot).shadowed(170, -1.38f);
    // The grains last 2 seconds from 0.4, so they end at 2.4, when shakeOver begins to turn the
    // mill upright. The salt is timed in the same way.
    step.events.listofparticle_true = {grains(bowl, {0, 2.5f}, kPepperColor, 2, 0.7f)};
    return playsAndLeaves(step.settlesAt(kRimAt + Vec2{-0.6f, 3.95f}),
                          shakeOver(step, "burger/pepper_mill", &EventFun::showBlackPeper));
}

Step addSalt(const Bowlful& bowl) {
    const Step step = dragStep(standing(bowl, "salt", {-7.4f, -1.7f}), bowl.spot).shadowed(190, -1.1f);
    step.events.listofparticle_true = {grains(bowl, {0, 2.5f}, {}, 2, 0.8f)};
    return playsAndLeaves(step.settlesAt(kRimAt + Vec2{-0.6f, 3.8f}),
                          shakeOver(step, "common/shake", &EventFun::showSalt)

                              .event(2.7f, step.events, &EventFun::showInGameAdPanel));
}

Step addBeater(const Bowlful& bowl, Refs<Object> tools) {
    // Works like the jug's lane: a beater at local x kBeaterX stands at -6.3 on the table.
    constexpr Vec2 kLane{-6.3f - Scene2::kBeaterX, 0};
    constexpr float kStop = 4;
    const Node beater = bowl.table.child("beater lane").at(kLane).sprite("beater", "burger/pouring/beater");
    // Past the left edge of the widest window.
    beater.at(-19, -1).order(kItemOrder).box3D({340, 430}, {0, -90}).inactive();
    const Step step = dragStep(beater, bowl.spot).settlesAt(kRimAt + Vec2{0.4f, 3.5f} - kLane).shadowed(300, -3);
    for (const float x : {-0.74f, -0.06f}) {
        const Node whisk = beater.sprite("whisk", "burger/pouring/whisk").at(x, -2.05f);
        // Squeezing the whisk to a quarter of its width and back, over and over, makes it look as
        // if it spins. The animators stay off until the drop.
        whisk.animate(Clip{0.14f}.stretch({{0, {1, 1}}, {0.07f, {0.25f, 1}}, {0.14f, {1, 1}}}).loop());
        step.drop.listofanimator_true.push_back(whisk.off<Animator>());
        step.events.listofanime_false.push_back(whisk);
    }
    // One looping sound in both lists: the drop starts it, and Audiofalse_fun has to stop it at
    // kStop, since a loop does not end by itself.
    step.drop.listofaudio = step.events.listofaudio_false = {bowl.table.loopingSound("common/whirr")};
    const Node flecks = bowl.table.particles("splashes", {.art = {"burger/food/curl"},
                                                          .rate = 12,
                                                          .duration = kStop - 0.5f,
                                                          .area = {240, 20},
                                                          .life = {0.5f},
                                                          .speed = {350, 480},
                                                          .direction = {55, 125},
                                                          .gravity = 1600,
                                                          .scale = {0.4f, 0.65f},
                                                          .spin = {-400, 400}});
    step.drop.listofpart = {flecks.at(kRimAt + Vec2{0, 1.1f}).order(kFallingOrder)};

    std::vector<Key<Vec2>> path{{0, {0, 0}}};
    std::vector<Key<float>> sway{{0, 0}};
    // Nine strokes from 0.4 to 3.6 seconds, by turns 1.1 to the left and to the right. The
    // contents tilt 2.5 degrees the opposite way each time, and come level at kStop.
    for (int i = 1; i < 10; ++i) {
        const float time = 0.4f * float(i), side = i % 2 ? -1 : 1;
        path.push_back({time, {side * 1.1f, -0.45f}});
        sway.push_back({time, side * -2.5f});
    }
    path.push_back({kStop + 0.2f, {0, 0.8f}});
    sway.push_back({kStop, 0});

    Clip clip{kStop + 1.2f};
    clip.moveBy(path).scale({{kStop + 0.2f, 1}, {kStop + 0.6f, 0, Ease::InBack}});
    // The fades overlap so that the bowl never looks empty: the toppings are gone at 2.4, the
    // mixture is solid at 3, and the mince vanishes only at 3.4. Both heaps get the same sway, so
    // they tilt as one.
    clip.on(bowl.unmixed).rotate(sway).fade({{1.8f, 1}, {3.4f, 0}});
    clip.on(bowl.toppings).scale({{0.4f, 1}, {2.6f, 0.3f}}).fade({{0.8f, 1}, {2.4f, 0}});
    clip.on(bowl.mixture).rotate(sway).fade({{1.2f, 0}, {3, 1}});
    clip.event(0, step.events, &EventFun::fadeOutParticles);
    clip.event(kStop, step.events, &EventFun::Audiofalse_fun).sound(kStop, "common/success");
    // The beater has just shrunk away at 4.6, so the tools come in on a clear table. The turn
    // passes on 0.6 seconds later, when the clip ends.
    clip.event(kStop + 0.6f, [tools] { each::of(tools, [](Object& tool) { popIn(tool, 0.5f, Ease::OutBack); }); });
    clip.event(clip.seconds(), step.events, &EventFun::BCtrue_fun);
    return step.plays(clip.event(clip.seconds(), step.events, &EventFun::animator_falsefun));
}

}  // namespace pipkin::Grelvane::pouring
