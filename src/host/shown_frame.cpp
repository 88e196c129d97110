#include "host/shown_frame.h"

#include <bit>

namespace pipkin::host {
namespace {

/// Mixes in 32 bits at a time: a frame is a few hundred items of floats, and this must cost far less than drawing.
class Digest {
public:
    void add(std::uint32_t word) {
        constexpr std::uint64_t kPrime = 0x100000001b3;
        state_ = (state_ ^ word) * kPrime;
    }
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Color c) {
        for (const float channel : {c.r, c.g, c.b, c.a}) add(channel);
    }
    void add(const Rect& r) {
        add(r.min);
        add(r.max);
    }
    void add(const Quad& quad) {
        add(quad.art.id());
        for (const Vec2 corner : quad.corners) add(corner);
        for (const Vec2 uv : quad.uvs) add(uv);
    }
    /// By its letters, which are in a buffer of their own each tick.
    void add(std::string_view text) {
        const std::size_t letters = std::hash<std::string_view>{}(text);
        add(std::uint32_t(text.size()));
        add(std::uint32_t(letters));
        add(std::uint32_t(std::uint64_t(letters) >> 32));
    }

    /// With the bits of the last words spread over the whole.
    std::uint64_t value() const {
        std::uint64_t x = state_;
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccd;
        x ^= x >> 33;
        return x;
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

std::uint64_t digestOf(const DrawList& list) {
    Digest digest;
    digest.add(list.viewSize);
    digest.add(list.margin);
    digest.add(std::uint32_t(list.items.size()));
    for (const DrawItem& item : list.items) {
        digest.add(item.color);
        digest.add(item.clip);
        digest.add(std::uint32_t(item.mask.mode) << 24 ^ std::uint32_t(item.mask.group));
        // A renderer ignores the quad of a text, and the text of a quad.
        if (item.isText()) {
            const TextRun& text = item.text;
            digest.add(text.text);
            digest.add(text.layout);
            digest.add(text.size);
            digest.add(std::uint32_t(text.align));
            digest.add(text.transform.x);
            digest.add(text.transform.y);
            digest.add(text.transform.origin);
        } else {
            digest.add(item.quad);
        }
    }
    digest.add(std::uint32_t(list.masks.size()));
    for (const MaskShape& mask : list.masks) {
        digest.add(mask.quad);
        digest.add(std::uint32_t(mask.group));
    }
    return digest.value();
}

bool ShownFrame::changesWith(const DrawList& list, PixelSize size) {
    const Shown next{digestOf(list), size};
    if (shown_ == next) return false;
    shown_ = next;
    return true;
}

}  // namespace pipkin::host
