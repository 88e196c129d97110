/*
 * Writes the animation clips for filling a mixing bowl and beating what is in it. `pouringPlace`
 * tells where an ingredient's container has to hang, and `pourClip` tips it there, while a
 * short-lived Pouring adds what falls and what is left in the bowl. `beatingClip` then shrinks
 * those toppings away and brings up the finished mixture. Sounds and most sprays run through the
 * caller's EventFun, whose lists are filled here and used when the clip plays, so it has to
 * outlive the clip.
 */
#include "modes/icecream_donut/scenes/mixture/mixture_clips.h"

#include "core/props/pouring.h"
#include "platform/input.h"

namespace pipkin {
namespace {

constexpr float kSpoutY = 2.7f;
constexpr float kSurfaceY = 0.15f;
constexpr float kFallPixels = (kSpoutY - kSurfaceY) * kPixelsPerUnit;
/// When the first of a stream has reached the surface.
constexpr float kLanded = kFlowStart + 0.2f;
constexpr float kUpright = kFlowEnd + 0.35f;

/// Clockwise, in degrees.
float tiltOf(Pour pour) {
    // `pourClip` negates these angles, since a positive rotation turns the other way.
    // `pouringPlace` uses them too, so a changed angle moves the container along with its tilt.
    switch (pour) {
        case Pour::Stream: return 105;
        case Pour::Sprinkle: return 125;
        case Pour::Squirt:
        case Pour::Drizzle:
        case Pour::Shake: return 150;
        case Pour::Tumble: return 75;
        case Pour::Crack: return 90;
    }
    return 0;
}

/// A value that swings between `a` and `b` from `start` to `end`, resting at `a` before and after.
template <class T>
std::vector<Key<T>> swing(T a, T b, float start, float end, int times) {
    // Makes 2 * times + 1 keys, with `a` on the even ones, so the last is `a` again. Two swings
    // from 0 to 4 give a, b, a, b, a at 0, 1, 2, 3 and 4. `times` must be at least 1, as 0 would
    // divide by zero.
    std::vector<Key<T>> keys;
    for (int i = 0; i <= 2 * times; ++i)
        keys.push_back({blend(start, end, float(i) / float(2 * times)), i % 2 ? b : a});
    return keys;
}

/// Adds one ingredient's things to the bowl, and their tracks to its clip.
struct Pouring {
    const Ingredient& ingredient;
    Node item;
    const BowlInside& bowl;
    EventFun& events;
    Clip& clip;

    Vec2 spout() const { return {ingredient.landing.x, kSpoutY}; }
    // Adds a new sprite at each call, which is how `tumble` gets its three pieces; call it once
    // for each thing that should lie in the bowl.
    Node result() const { return bowl.toppings.sprite("topping", ingredient.result).at(ingredient.landing); }

    /// They run for as long as the flow lasts.
    void emit(ParticleStyle style, Vec2 from) const {
        // The emitter goes into both lists, and the events that `pourClip` has set start it at the
        // beginning of the flow and stop it near the end.
        const Node emitter = bowl.air.particles("spray", std::move(style)).at(from);
        events.listofparticle_true.push_back(emitter);
        events.listofparticle_false.push_back(emitter);
    }
    void splash() const { emit(splashes(ingredient.color), {ingredient.landing.x, kSurfaceY}); }

    Node stream(float width, float length = kFallPixels) const {
        const Node falling = pourStream(bowl.air.child("spout").at(spout()), ingredient.color, {width, length});
        flow(clip, falling, kFlowStart, kFlowEnd);
        // Returns the node above the falling stream, so that a caller can move the whole stream
        // without touching the node that `flow` animates.
        return *falling->parent();
    }

    /// The result grows out of the liquid.
    void pileUp() const {
        if (!ingredient.result) return;
        // The pivot lies 0.3 of the height below the middle, so the pile grows from near its foot.
        // The next line lowers it by the same 0.3, 60 pixels for a picture 200 high, and the
        // full-grown pile is centred on the landing place.
        const Node pile = result().pivot({0.5f, 0.2f}).scale(0);
        pile.at(ingredient.landing - Vec2{0, 0.3f * ingredient.result.size().y / kPixelsPerUnit});
        clip.on(pile).scale({{kLanded, 0}, {kFlowEnd + 0.1f, 1, Ease::OutQuad}});
    }

    void liquid() const {
        // The first liquid has the whole depth of the bowl to fall.
        stream(60, ingredient.result ? kFallPixels + 20 : kFallPixels + 70);
        splash();
        pileUp();
    }

    void squirt() const {
        stream(84, kFallPixels - 50);
        clip.on(item).moveBy(swing(Vec2{0}, Vec2{0.08f, 0.05f}, kFlowStart, kFlowEnd, 9));
        pileUp();
    }

    /// The bottle travels across the bowl and leaves a wavy line.
    void drizzle() const {
        // Bottle and thread share these keys and stay together. The crossing is linear, like the
        // fill of the line from the left, so the line keeps pace with the thread, 0.1 seconds
        // behind at first.
        const std::vector<Key<Vec2>> sweep{{0, {0, 0}}, {kFlowStart, {-1, 0}}, {kFlowEnd, {1.1f, 0}, Ease::Linear}};
        const Node thread = stream(34, kFallPixels + 10);
        clip.on(item).moveBy(sweep).on(thread).moveBy(sweep);
        clip.on(result().filled(Fill::FromLeft, 0)).fill({{kFlowStart + 0.1f, 0}, {kFlowEnd, 1, Ease::Linear}});
    }

    void sprinkle() const {
        emit(fallingGrains(ingredient.color, kFallPixels - 40), spout());
        emit({.art = {"common/pour/puff"},
              .colors = {ingredient.color.withAlpha(0.7f)},
              .rate = 7,
              .loop = true,
              .area = {160, 20},
              .speed = {60, 140},
              .direction = {20, 160},
              .scale = {0.3f, 0.5f},
              .endScale = 2,
              .fadeOut = 0.7f},
             ingredient.landing);
        pileUp();
    }

    void shake() const {
        ParticleStyle dust = fallingGrains(ingredient.color, kFallPixels);
        dust.speed = {20, 200};
        dust.scale = {0.4f, 0.7f};
        emit(dust, spout());
        clip.on(item).moveBy(swing(Vec2{0}, Vec2{-0.25f, 0.5f}, kFlowStart, kFlowEnd, 5));
        clip.on(result().alpha(0)).fade({{kLanded, 0}, {kFlowEnd, 1}});
    }

    /// One piece drops from the spout at `time` and bobs up at `place`.
    void drop(float time, Vec2 place) const {
        // The piece falls for 0.35 seconds to 0.12 below its place, flattens on impact and bobs up
        // within another 0.3.
        const float lands = time + 0.35f;
        clip.on(result().scale(0))
            .move(
                {{time, spout() + Vec2{0, 0.2f}}, {lands, place - Vec2{0, 0.12f}, Ease::InQuad}, {lands + 0.3f, place}})
            .stretch({{time - 0.05f, {0, 0}},
                      {time, {0.7f, 1}},
                      {lands, {0.85f, 1.15f}},
                      {lands + 0.1f, {1.2f, 0.8f}},
                      {lands + 0.3f, {1, 1}}});
        // A single burst, played by the clip at the moment of landing. In the lists of `events` it
        // would go off at the start of the flow instead.
        ParticleStyle drops = splashes(ingredient.color);
        drops.burst = 9;
        drops.rate = 0;
        drops.loop = false;
        clip.event(lands, bowl.air.particles("splash", drops).at(place).get<ParticleSystem>(), &ParticleSystem::play);
    }

    void tumble() const {
        constexpr float kEvery = 0.35f;
        float time = kFlowStart;
        for (const Vec2 offset : {Vec2{0.1f, 0.25f}, Vec2{0.6f, -0.1f}, Vec2{-0.45f, -0.15f}}) {
            drop(time, ingredient.landing + offset);
            time += kEvery;
        }
        std::vector<Key<Art>> looks;
        // The pieces drop at 0, 0.35 and 0.7 after the start of the flow, leaving `time` at 1.05.
        // Stepping back by one interval for each look makes the last look appear with the third
        // piece: three looks start at 0, two at 0.35.
        time -= kEvery * float(ingredient.emptying.size());
        for (const Art& look : ingredient.emptying) looks.push_back({std::exchange(time, time + kEvery), look});
        clip.on(item).art(looks);
    }

    /// Two knocks, then the halves of the shell swing apart.
    void crack() const {
        constexpr float kSplit = kFlowStart + 0.55f;
        // The low points come 0.05 and 0.35 after the start of the flow. The sound that `pourClip`
        // plays at that start goes with the first knock, and the one added below, at 0.37, with
        // the second.
        clip.on(item).moveBy(swing(Vec2{0}, Vec2{0, -0.6f}, kFlowStart - 0.1f, kSplit - 0.05f, 2));
        clip.fade({{kSplit, 1}, {kSplit + 0.01f, 0}}).sound(kSplit - 0.18f, ingredient.sound);
        for (const auto& [art, side] :
             {std::pair{"icecream/mixture/shell_top", 1.0f}, std::pair{"icecream/mixture/shell_bottom", -1.0f}}) {
            // The halves replace the whole shell at the split. The item is tipped by 90 degrees
            // then, so moving them along its own y parts them sideways.
            clip.on(item.sprite("shell", art).inactive())
                .active({{kSplit, true}})
                .moveY({{kSplit, 0}, {kSplit + 0.3f, 0.55f * side}})
                .rotate({{kSplit, 0}, {kSplit + 0.3f, 35 * side}});
        }
        // Leaves 0.15 after the split and falls for 0.35, so it lands at 0.5, together with the
        // plop.
        drop(kSplit + 0.15f, ingredient.landing);
        clip.sound(kSplit + 0.5f, "common/plop");
    }

    void perform() const {
        switch (ingredient.pour) {
            case Pour::Stream: return liquid();
            case Pour::Squirt: return squirt();
            case Pour::Drizzle: return drizzle();
            case Pour::Sprinkle: return sprinkle();
            case Pour::Shake: return shake();
            case Pour::Tumble: return tumble();
            case Pour::Crack: return crack();
        }
    }
};

}  // namespace

Vec2 pouringPlace(const Ingredient& ingredient) {
    const Vec2 spout{ingredient.landing.x, kSpoutY};
    if (ingredient.pour == Pour::Crack) return spout + Vec2{0, 0.5f};
    // Pieces roll over the side of an open container.
    if (ingredient.pour == Pour::Tumble) return spout + Vec2{-0.5f, 0.9f};
    // The distance from the middle of the art to its mouth, taken as 14 pixels below the top edge:
    // 143 pixels for art 314 high. Going back from the spout by that much, along the direction in
    // which the tipped container points, puts the mouth at the spout.
    const float toSpout = (ingredient.art.size().y / 2 - 14) / kPixelsPerUnit;
    return spout - heading(90 - tiltOf(ingredient.pour)) * toSpout;
}

Clip pourClip(const Ingredient& ingredient, Node item, const BowlInside& bowl, EventFun& events) {
    const float tipped = -tiltOf(ingredient.pour);
    // The audio list is replaced, but the emitters are appended to the particle lists, so an
    // EventFun that still holds another ingredient's emitters would run those as well.
    events.listofaudio = {bowl.air.sound(ingredient.sound)};

    Clip clip{kPourSeconds};
    // The tilt is reached just as the flow starts and held until it ends, because the spout is
    // fixed and the mouth is at it only at this angle.
    clip.rotate({{0, 0}, {kFlowStart, tipped}, {kFlowEnd, tipped}, {kUpright, 0}})
        .event(kFlowStart, events, &EventFun::sound_fun)
        .event(kFlowStart + 0.05f, events, &EventFun::particleplay_fun)
        .event(kFlowEnd - 0.1f, events, &EventFun::particlestop_fun);
    Pouring{ingredient, item, bowl, events, clip}.perform();
    clip.on(item).scale({{kUpright, 1}, {kPourSeconds, 0, Ease::InBack}});
    return clip;
}

Clip beatingClip(const MixtureRecipe& recipe, Node beater, std::span<const Node> whisks, const BowlInside& bowl,
                 EventFun& events) {
    constexpr float kStart = 0.2f, kBlended = 1.8f, kThickens = 3, kStop = 4.2f;
    // The parent does the flattening and the sprite inside it turns, so the swirl looks like a
    // disc lying in the bowl. Squashing the sprite itself would make a flat oval tumble around.
    const Node swirl = bowl.liquid.child("seen from the side").scale(1, 0.305f).sprite("swirl", recipe.swirl).alpha(0);
    const Node mixed = bowl.liquid.sprite("mixed", recipe.mixed).pivot({0.5f, 0.3f}).scale(0);
    const Node motor = beater.loopingSound("icecream/beating");

    ParticleStyle spray = splashes(rgb(0xFFEFD6));
    spray.area = {260, 40};
    spray.rate = 40;
    spray.speed = {300, 600};
    events.listofparticle_true = events.listofparticle_false = {bowl.air.particles("spray", spray).at(0, 0.3f)};
    events.listofaudio = {motor};

    Clip clip{kBeatingSeconds};
    clip.rotate(swing(0.0f, -3.0f, kStart, kStop, 22))
        .moveX(swing(kBeatingPlace.x, kBeatingPlace.x + 1.6f, kStart, kStop, 4))
        .moveY({{kThickens, kBeatingPlace.y}, {kStop, kBeatingPlace.y + 0.9f}, {kBeatingSeconds, 11, Ease::InBack}})
        .event(kStart, events, &EventFun::sound_fun)
        .event(kStart, events, &EventFun::particleplay_fun)
        .event(kStop, events, &EventFun::particlestop_fun)
        .event(kStop, motor.get<AudioSource>(), &AudioSource::stop);
    for (const Node whisk : whisks) {
        // Their ends are cut off where they dip into the mixture.
        clip.on(whisk)
            .stretch(swing(Vec2{1}, Vec2{0.25f, 1}, kStart, kStop, 26))
            .fill({{0, 1}, {kStart, 0.8f}, {kStop, 0.8f}, {kStop + 0.2f, 1}});
    }
    clip.on(bowl.toppings)
        .rotate(swing(0.0f, 7.0f, kStart, kBlended, 5))
        .scale({{kStart + 0.3f, 1}, {kBlended, 0, Ease::InQuad}});
    // The swirl is fully visible at 1.4, before the toppings have shrunk away at 1.8, so the bowl
    // does not look empty in between.
    clip.on(swirl).rotate({{kStart, 0}, {kStop, 1500, Ease::Linear}}).fade({{kStart, 0}, {kBlended - 0.4f, 1}});
    // Appears at 2.6, swells past its height just after the beater stops, and settles at the end.
    // `kBeatingSeconds` must therefore stay above 4.45, the time of the key before it.
    clip.on(mixed).stretch({{kThickens - 0.4f, {0, 0}},
                            {kThickens + 0.4f, {1, 0.6f}},
                            {kStop, {1, 0.85f}},
                            {kStop + 0.25f, {0.94f, 1.12f}},
                            {kBeatingSeconds, {1, 1}, Ease::OutElastic}});
    return clip;
}

}  // namespace pipkin
