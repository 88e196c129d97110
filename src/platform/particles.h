#pragma once

#include "platform/collider.h"
#include "platform/graphics.h"

namespace pipkin {

/// Each particle draws its own number from between the two.
struct Range {
    float low = 0;
    float high = low;
};

/// What an emitter throws. Lengths are canvas pixels in the world, whatever the object's scale and angle.
struct ParticleStyle {
    /// Each particle takes one drawing and one colour at random.
    std::vector<Art> art;
    std::vector<Color> colors;
    /// Thrown at once when it starts.
    int burst = 0;
    /// Thrown each second after that, for `duration` seconds or, with `loop`, until stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// The size of the rectangle in which they are born.
    Vec2 area{0};
    Range life{0.6f, 1};
    Range speed{200, 400};
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    /// Downwards, in pixels a second squared.
    float gravity = 0;
    /// How fast they lose speed, per second.
    float drag = 0;
    /// Factors of the drawing's size; `endScale` is how much of it is left at the end of life.
    Range scale{1};
    float endScale = 1;
    /// Degrees a second. Spinning particles are also born at a random angle.
    Range spin;
    /// The last part of life over which they fade.
    float fadeOut = 0.3f;
    /// Plays whenever it becomes live.
    bool autoPlay = false;
    /// A particle that comes into a live 2D box ends there, and the behaviours of the emitter's object hear
    /// `onParticleHit` with the box's object. The boxes of the emitter's object and of those above it are passed
    /// through, so that a pouring tool does not catch its own stream. Where boxes overlap, the topmost is hit.
    bool hitsColliders = false;
};

/// Throws small drawings that fly on their own.
class ParticleSystem : public Drawable {
public:
    ParticleStyle style;
    /// Multiplies the colours of the particles thrown from now on.
    Color startColor;

    explicit ParticleSystem(ParticleStyle initial = {})
        : Drawable(detail::Phase::Particles), style(std::move(initial)) {}

    /// Does nothing on an inactive object.
    void play();
    /// Stops throwing; those in the air live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }

    void draw(const Brush& brush) const override;
    void listArt(std::vector<ArtUse>& uses, float zoom) const override;

    /// Called by the engine.
    void advance(float seconds);

private:
    struct Particle {
        Art art;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float scale, angle, spin, age, life;
    };

    void onEnabled() override;
    void onDisabled() override;
    void emit(int count);
    /// Ends the particles that came into a box, and keeps in `hits_`, in their order, the boxes they came into.
    void catchHits();
    void tellHits();

    std::vector<Particle> particles_;
    std::vector<Ref<Collider>> hits_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace pipkin
