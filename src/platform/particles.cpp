#include "platform/particles.h"

#include "platform/internal/systems.h"
#include "platform/internal/walk.h"
#include "platform/per_run.h"

namespace pipkin {
namespace {

struct Box {
    Collider* collider;
    detail::SortKey key;
};

bool isSelfOrAbove(const Object& candidate, const Object& emitter) {
    for (const Object* at = &emitter; at; at = at->parent()) {
        if (at == &candidate) return true;
    }
    return false;
}

/// The live 2D boxes into which the particles of `emitter` may come, topmost first. One list serves every emitter
/// in turn, so that a frame of hits allocates nothing once it has grown.
const std::vector<Box>& boxesFor(const Object& emitter) {
    static PerRun<std::vector<Box>> list;
    std::vector<Box>& boxes = list;
    boxes.clear();
    detail::walk(detail::systems().world, detail::Squash::Ignored,
                 [&](const Object& object, const Brush&, const detail::SortKey& key) {
                     if (isSelfOrAbove(object, emitter)) return;
                     for (const auto& component : object.components()) {
                         auto* collider = dynamic_cast<Collider*>(component.get());
                         if (collider && collider->isLive() && collider->kind() == Collider::Kind::Box2D) {
                             boxes.push_back({collider, key});
                         }
                     }
                 });
    std::ranges::sort(boxes, std::greater{}, &Box::key);
    return boxes;
}

}  // namespace

void ParticleSystem::play() {
    if (!enabled() || !object().isActiveInTree() || (emitting_ && style.loop)) return;
    particles_.reserve(std::size_t(style.burst) + std::size_t(style.rate * style.life.high) + 2);
    if (style.hitsColliders) hits_.reserve(particles_.capacity());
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
    const Vec2 origin = detail::viewPointOf(object());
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
    catchHits();

    if (emitting_) {
        owed_ += style.rate * seconds;
        emit(int(owed_));
        owed_ -= std::floor(owed_);
        elapsed_ += seconds;
        emitting_ = style.loop || elapsed_ < style.duration;
    }
    // Last, for what a hit sets off may stop or clear this emitter.
    tellHits();
}

void ParticleSystem::catchHits() {
    hits_.clear();
    if (!style.hitsColliders || particles_.empty()) return;
    const std::vector<Box>& boxes = boxesFor(object());
    if (boxes.empty()) return;
    const Affine viewToWorld = detail::worldToViewAffine(detail::isOnCanvas(object())).inverse();
    std::erase_if(particles_, [&](const Particle& particle) {
        const Vec2 world = viewToWorld * particle.position;
        const auto box = std::ranges::find_if(boxes, [&](const Box& each) { return each.collider->contains(world); });
        if (box == boxes.end()) return false;
        hits_.emplace_back(box->collider);
        return true;
    });
}

void ParticleSystem::tellHits() {
    // By index and by copy, for a hit may play this emitter again, which makes room in the list.
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        const Ref<Collider> hit = hits_[i];
        // What an earlier hit set off may have switched off the emitter or the box: a box that was switched off
        // catches no more, and an emitter that was switched off has nobody left to tell.
        if (!isLive()) break;
        if (!hit || !hit->isLive()) continue;
        detail::systems().tellBehaviours(object(),
                                         [&](Behaviour& behaviour) { behaviour.onParticleHit(hit->object()); });
    }
    hits_.clear();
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
