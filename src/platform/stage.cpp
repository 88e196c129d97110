/*
 * Builds a scene's objects through chained calls on Node, a light handle to an object. Stage makes
 * the roots, the methods that take a name add a child with its component, and the rest change the
 * object and return a node for the next call. Sizes are given in pixels and multiplied by the
 * object's `pixel` when the call is made, so the pixel length has to be settled before sizes are.
 * Setters that need a component expect an earlier call to have added it.
 */
#include "platform/stage.h"

#include <stdexcept>

#include "platform/input.h"
#include "platform/internal/systems.h"

namespace pipkin {
namespace {

constexpr int kBackdropOrder = -1000;

/// Gives a group's children pixels of that length, without changing how large they look.
Node withPixel(Node group, float pixel) {
    // Old length over new: a group going from a pixel of 0.01 to 1 is scaled by 0.01, so a child
    // 200 pixels wide measures 200 inside it and still shows as 2.
    const float factor = group->pixel / pixel;
    group->pixel = pixel;
    return group.scale(factor);
}

template <class Picture>
Node withPicture(Node node, Art art) {
    node.add<Picture>().sprite = art;
    // The art's natural size, which a later size() or fit() replaces.
    node->rectSize = art.size() * node->pixel;
    return node;
}

}  // namespace

void Node::throwMissing(const char* type) const {
    throw std::logic_error("'" + object_->name + "' has no component " + type);
}

Node Node::child(std::string_view name) const {
    return object_->addChild(std::string(name));
}
Node Node::unitSpace(std::string_view name) const {
    return withPixel(child(name), 1 / kPixelsPerUnit);
}
Node Node::pixelSpace(std::string_view name) const {
    return withPixel(child(name), 1);
}
Node Node::sprite(std::string_view name, Art art) const {
    return withPicture<SpriteRenderer>(child(name), art);
}
Node Node::image(std::string_view name, Art art) const {
    return withPicture<Image>(child(name), art);
}
Node Node::button(std::string_view name, Art art) const {
    return image(name, art).with<Button>();
}

Node Node::colorRect(std::string_view name, Vec2 size, Color color) const {
    return image(name, {}).size(size).tint(color);
}

Node Node::panel(std::string_view name, Art art, Vec2 size, float border) const {
    // The picture starts at the art's own size, and size() then overrides that with the panel's.
    const Node panel = image(name, art).size(size);
    panel.get<Image>().border = border;
    return panel;
}

Node Node::text(std::string_view name, std::string_view text, float size, Color color) const {
    Text& label = child(name).add<Text>();
    label.text = text;
    label.size = size;
    label.color = color;
    return label.object();
}

Node Node::spriteMask(std::string_view name, Art art, int group) const {
    SpriteMask& shape = child(name).add<SpriteMask>();
    shape.sprite = art;
    shape.group = group;
    return shape.object();
}

Node Node::particles(std::string_view name, ParticleStyle style) const {
    return child(name).add<ParticleSystem>(std::move(style)).object();
}

Node Node::sound(Sound clip, float volume) const {
    return child(clip.name()).audio(clip, volume);
}

Node Node::loopingSound(Sound clip, float volume) const {
    const Node source = sound(clip, volume);
    source.get<AudioSource>().loop = true;
    return source;
}

Node Node::scrollView(std::string_view name, Vec2 size, Vec2 contentSize) const {
    const Node window = colorRect(name, size, Color{}.withAlpha(0)).clipped();
    ScrollView& view = window.add<ScrollView>();
    view.content = window.child("content").size(contentSize);
    // An axis scrolls only where the content is larger than the window: content of 300 by 900 in a
    // window of 300 by 400 scrolls vertically alone.
    view.horizontal = contentSize.x > size.x;
    view.vertical = contentSize.y > size.y;
    view.setNormalizedPosition({0, 1});
    return window;
}

Node Node::at(Vec2 position) const {
    object_->setAnchoredPosition(position);
    return *this;
}
Node Node::atWorld(Vec2 world) const {
    object_->setPosition(world);
    return *this;
}

Node Node::anchor(Vec2 point) const {
    // Read before the anchor changes and written back afterwards, so the offset is kept and now
    // counts from the new anchor. That lets at() and anchor() be chained in either order.
    const Vec2 offset = object_->anchoredPosition();
    object_->anchor = point;
    return at(offset);
}

Node Node::scale(float x, float y) const {
    object_->setScale({x, y});
    return *this;
}
Node Node::angle(float degrees) const {
    object_->setAngle(degrees);
    return *this;
}
Node Node::depth(float z) const {
    object_->local.position.z = z;
    return *this;
}
Node Node::order(int order) const {
    object_->order = order;
    return *this;
}
Node Node::layer(Layer layer) const {
    object_->layer = layer;
    return *this;
}
Node Node::masked(Masking mode, int group) const {
    object_->mask = {mode, group};
    return *this;
}

Node Node::size(Vec2 pixels) const {
    object_->rectSize = pixels * object_->pixel;
    // The rect is kept in lengths but the sprite's size in pixels, so both are set here. A node
    // without a sprite gets the rect alone.
    if (const auto picture = object_->get<SpriteRenderer>()) picture->size = pixels;
    return *this;
}

Node Node::stretch() const {
    object_->stretches = true;
    const Object* parent = object_->parent();
    // The parent's rect is a length, and size() multiplies by the pixel again, hence the division:
    // a parent 10.8 wide with a pixel of 0.01 here gives 1080 pixels, which become 10.8. The
    // parent must have its size already.
    return parent ? size(parent->rectSize / object_->pixel) : size(viewSize());
}

Node Node::fit(Vec2 pixels) const {
    get<SpriteRenderer>().keepsProportions = true;
    return size(pixels);
}
Node Node::artScale(float factor) const {
    get<SpriteRenderer>().artScale = factor;
    return *this;
}
Node Node::pivot(Vec2 point) const {
    get<Graphic>().pivot = point;
    return *this;
}

Node Node::pivotAt(float x, float y) const {
    const Vec2 drawn = get<SpriteRenderer>().sprite.size();
    // Turns a point in the art's pixels, with y counted down from the top, into fractions with y
    // counted up: (50, 25) in art of 200 by 100 gives (0.25, 0.75). Art without a size leaves the
    // pivot alone, as there is nothing to divide by.
    return drawn == Vec2(0) ? *this : pivot({x / drawn.x, 1 - y / drawn.y});
}

Node Node::tint(Color color) const {
    get<Graphic>().color = color;
    return *this;
}
Node Node::alpha(float alpha) const {
    // Writes the same property that a fade of SceneTween drives; alpha is a single value, so only
    // the x channel is written.
    writeProperty(*object_, Property::Alpha, Channels(alpha), kAxisX);
    return *this;
}
Node Node::flipX() const {
    get<SpriteRenderer>().flipX = true;
    return *this;
}

Node Node::filled(Fill from, float amount) const {
    get<SpriteRenderer>().fill = from;
    get<SpriteRenderer>().fillAmount = amount;
    return *this;
}

Node Node::tag(std::string_view tag) const {
    object_->tag = tag;
    return *this;
}
Node Node::inactive() const {
    object_->setActive(false);
    return *this;
}

Node Node::box2D(Vec2 pixels, Vec2 centre) const {
    return shape(add<BoxCollider2D>(), pixels, centre);
}
Node Node::box3D(Vec2 pixels, Vec2 centre) const {
    return shape(add<BoxCollider3D>(), pixels, centre);
}

Node Node::dropZone(Vec2 pixels, Vec2 centre) const {
    BoxCollider3D& zone = add<BoxCollider3D>();
    zone.takesPress = false;
    return shape(zone, pixels, centre);
}

Node Node::shape(Collider& collider, Vec2 pixels, Vec2 centre) const {
    collider.size = pixels * object_->pixel;
    collider.center = centre * object_->pixel;
    // Only a size of zero on both axes means "fit the picture", and the node then needs a graphic.
    // Set the picture's size and pivot before adding such a collider, because its bounds are read
    // once, here.
    if (pixels != Vec2(0)) return *this;

    const Rect picture = get<Graphic>().bounds();
    // Added and not assigned, so a given centre still shifts the box away from the middle of the
    // picture.
    collider.center += picture.centre();
    for (int axis = 0; axis < 2; ++axis) {
        // A little over the least, so that an idle pulse does not take it under.
        const float shown = std::abs(object_->worldScale()[axis]) * kPixelsPerUnit;
        // The least touch size is turned into the object's own lengths: at a world scale of 0.5 it
        // is twice what it is at 1, since the collider shrinks with the object. A scale of zero
        // cannot be divided by, so the pixel length stands in. The scale is read at this moment,
        // so scale the node and its parents first.
        const float least = 1.15f * kMinTouchSize * (shown > 0 ? 1 / shown : object_->pixel);
        collider.size[axis] = std::max(picture.size()[axis], least);
    }
    return *this;
}

Node Node::audio(Sound clip, float volume) const {
    add<AudioSource>(clip).setVolume(volume);
    return *this;
}

Node Node::animate(std::string_view state, Clip clip) const {
    // Repeated calls add their states to one animator instead of adding a second component.
    const Ref<Animator> existing = object_->get<Animator>();
    (existing ? *existing : add<Animator>()).addState(std::string(state), std::move(clip));
    return *this;
}

// Handlers add up: connecting twice to one signal runs both, in that order.
Node Node::connect(Signal<> Button::*signal, Action action) const {
    (get<Button>().*signal).connect(std::move(action));
    return *this;
}

Node Stage::root(std::string_view name) {
    return Node(createObject(std::string(name))).stretch();
}

Node Stage::canvas(std::string_view name) {
    // root() stretches with the old pixel, so the rect has to be worked out again once the pixel
    // is 1. For a view 1000 wide and an old pixel of 0.01, the rect goes from 10 to 1000 while the
    // scale becomes 0.01, and it still shows as 10.
    return withPixel(root(name), 1).stretch().with<Canvas>();
}

void Stage::marginColour(Color colour) {
    detail::systems().margin = colour;
}

Node Stage::backdrop(Art art) {
    return withPicture<SpriteRenderer>(root("backdrop"), art).order(kBackdropOrder);
}

}  // namespace pipkin
