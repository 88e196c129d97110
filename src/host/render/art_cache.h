#pragma once

#include <span>
#include <vector>

#include "host/render/quad_batch.h"
#include "platform/assets.h"

namespace pipkin::host {

/// A drawing as textures: at full size, then halved a few times so that it does not shimmer when drawn small.
struct ArtTextures {
    struct Level {
        sdl::Texture texture;
        /// The part that the drawing covers; halving an odd size leaves some over.
        Vec2 extent{1};
    };

    /// Empty for a drawing that could not be read.
    std::vector<Level> levels;
    /// Of the first level; zero while nothing is held.
    PixelSize size;
    bool opaque = false;
};

/// Holds the drawings of the current scene, rasterised to suit the window.
class ArtCache {
public:
    explicit ArtCache(const QuadBatch& batch) : batch_(batch) {}

    /// Makes `uses` ready for a view shown at `scale`, on all cores, and lets go of every other drawing.
    void prepare(std::span<const ArtUse> uses, Vec2 scale);
    /// A drawing that was not prepared is rasterised now, and noted in `lateArt`.
    const ArtTextures& texturesOf(Art art);

    int liveTextures() const;
    std::size_t textureBytes() const;
    /// Over the cache's whole life, each drawing once.
    std::span<const Art> lateArt() const { return lateArt_; }

private:
    struct Order {
        Art art;
        PixelSize size;
    };

    ArtTextures& entry(Art art);
    void load(std::vector<Order> orders);
    void createTextures(const Order& order);

    const QuadBatch& batch_;
    /// By the drawing's id.
    std::vector<ArtTextures> entries_;
    std::vector<Art> lateArt_;
    Vec2 scale_{1};
};

}  // namespace pipkin::host
