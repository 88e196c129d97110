#include "platform/particles.h"

#include "platform/internal/systems.h"

namespace pipkin {

void ParticleSystem::play() {
    if (!enabled() || !object().isActiveInTree() || (emitting_ && style.loop)) return;
    particles_.reserve(std::size_t(style.burst) + std::size_t(style.rate * style.life.high) + 2);
    emitting_ = style.rate > 0;
    elapsed_ = 0;
    owed_ = 0;
    emit(style.burst);
}

void ParticleSystem::onEnabled() {
    if (style.autoPlay) play();
}

void ParticleSystem::onDisabled() {
    stop();
    clear();
}

void ParticleSystem::emit(int count) {
    if (count <= 0 || style.art.empty()) return;
    // Its own generator, so that adding a sparkle never changes how a seed plays.
    Random& random = detail::systems().effectsRandom;
    const auto pick = [&](Range range) { return random.between(range.low, range.high); };
    const Vec2 origin = worldToView(object().position());
    const bool spins = style.spin.low != 0 || style.spin.high != 0;

    for (int i = 0; i < count; ++i) {
        Particle& particle = particles_.emplace_back();
        particle.art = random.pick(style.art);
        particle.color = style.colors.empty() ? startColor : startColor * random.pick(style.colors);
        particle.position = origin + style.area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
        particle.velocity = heading(-pick(style.direction));
        particle.velocity *= pick(style.speed);
        particle.scale = pick(style.scale);
        particle.angle = spins ? pick({0, 360}) : 0;
        particle.spin = pick(style.spin);
        particle.age = 0;
        particle.life = pick(style.life);
    }
}

void ParticleSystem::advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y += style.gravity * seconds;
        particle.velocity *= std::max(0.0f, 1 - style.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    owed_ += style.rate * seconds;
    emit(int(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += seconds;
    emitting_ = style.loop || elapsed_ < style.duration;
}

void ParticleSystem::draw(const Brush& brush) const {
    Brush placed = brush;
    for (const Particle& particle : particles_) {
        const float spent = particle.life > 0 ? particle.age / particle.life : 1;
        const float alpha = style.fadeOut > 0 ? std::min(1.0f, (1 - spent) / style.fadeOut) : 1;
        const Vec2 right = heading(-particle.angle) * particle.scale * blend(1.0f, style.endScale, spent);
        placed.toView = {right, {right.y, -right.x}, particle.position};
        placed.add(placed.quad(particle.art, Rect::around(Vec2(0), particle.art.size())),
                   particle.color.withAlpha(particle.color.a * alpha));
    }
}

void ParticleSystem::listArt(std::vector<ArtUse>& uses, float) const {
    for (const Art art : style.art) uses.push_back({art, style.scale.high});
}

}  // namespace pipkin
