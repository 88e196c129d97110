/*
 * Turns a scene's drawings into textures, cutting each into horizontal bands that worker threads
 * rasterise while the calling thread uploads them. `prepare` keeps the textures that still fit and
 * orders the rest; `texturesOf` orders a single missing drawing on demand. Both go through `load`,
 * which queues the bands, collects them in the same order and returns when the last is in. Workers
 * touch only pixels in memory, never a texture or the cache's entries.
 */
#include "host/render/art_cache.h"

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "host/render/svg_band.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace pipkin::host {
namespace {

constexpr float kLongestSide = 4096;
constexpr int kMostHalvings = 3;
constexpr int kSmallestHalvedSide = 12;
/// Enough for a band to outweigh parsing its drawing once more.
constexpr int kBandPixels = 120'000;
/// Bands start on rows that survive every halving.
constexpr int kBandAlignment = 1 << kMostHalvings;
constexpr unsigned kMostWorkers = 8;

PixelSize sizeFor(const ArtUse& use, Vec2 scale) {
    // Both sides shrink by the same factor when the longer one passes the limit: 5000 by 2500 is
    // multiplied by 0.8192 and becomes 4096 by 2048. The 1 in the maximum keeps an empty size from
    // dividing by zero.
    Vec2 size = use.art.size() * scale * use.zoom;
    size *= std::min(1.0f, kLongestSide / std::max({size.x, size.y, 1.0f}));
    return {std::max(1, int(std::lround(size.x))), std::max(1, int(std::lround(size.y)))};
}

/// Backdrops are the costliest drawings, and are not shown small.
bool isBackdrop(Art art) {
    const Vec2 size = art.size();
    return std::min(size.x, size.y) >= kLandscapeFrame.y && std::max(size.x, size.y) >= kLandscapeFrame.x;
}

/// A prop's texture that is a little too large is still good. Backdrops are shown pixel for pixel.
bool serves(Art art, PixelSize held, PixelSize wanted) {
    if (isBackdrop(art)) return held == wanted;
    // For a wanted width of 100, a held width from 100 to 125 will do, as long as the height is
    // not short.
    return held.width >= wanted.width && held.height >= wanted.height && held.width <= wanted.width * 5 / 4;
}

// Counts the full size as a level. A longest side of 100 gives 50, 25 and 12 and so four levels;
// one of 40 gives 20, but 10 is too small, so it has two.
int levelsFor(Art art, PixelSize size) {
    if (isBackdrop(art)) return 1;
    int levels = 1;
    while (levels <= kMostHalvings && std::max(size.width, size.height) >> levels >= kSmallestHalvedSide) ++levels;
    return levels;
}

int rowsPerBand(PixelSize size) {
    const int bands = std::clamp(size.width * size.height / kBandPixels, 1, int(2 * kMostWorkers));
    // Rounds up past the even share to a multiple of 8. A drawing of 1000 by 1000 asks for 8 bands
    // of 125 rows and gets 128, with 104 left for the last band.
    return (size.height / bands / kBandAlignment + 1) * kBandAlignment;
}

/// A band at every level; no levels when its drawing is unreadable.
struct BandPixels {
    std::vector<Bitmap> levels;
    bool opaque = false;
};

BandPixels makePixels(const SvgBand& band, int levels, bool premultiplied) {
    std::optional<Bitmap> image = rasterise(band);
    if (!image) return {};
    BandPixels result{.opaque = image->opaque()};
    // Halving comes after premultiplying, so that the colour of transparent pixels does not bleed
    // into the smaller levels. A renderer that wants straight colours gets them back below, once
    // all levels are made.
    if (!result.opaque) image->premultiply();
    result.levels.push_back(std::move(*image));
    while (int(result.levels.size()) < levels) result.levels.push_back(result.levels.back().halved());
    if (!premultiplied && !result.opaque) {
        for (Bitmap& level : result.levels) {
            level.unpremultiply();
            level.spreadEdgeColors();
        }
    }
    return result;
}

void upload(const BandPixels& band, int top, ArtTextures& textures) {
    // Starts out true in `createTextures`, so a single band with some transparency settles it for
    // the whole drawing.
    textures.opaque = textures.opaque && band.opaque;
    for (std::size_t level = 0; level < textures.levels.size(); ++level) {
        const Bitmap& image = band.levels[level];
        // The shift is exact because `top` is a multiple of 8: a band at row 128 lands on rows 64,
        // 32 and 16 of the smaller levels.
        const SDL_Rect rows{0, top >> level, image.width, image.height};
        SDL_UpdateTexture(textures.levels[level].texture.get(), &rows, image.pixels.data(), image.pitch());
    }
}

/// A band on its way from a worker to its textures.
struct Job {
    Art art;
    PixelSize size;
    int top;
    std::packaged_task<BandPixels()> work;
    // Must stay below `work`, as members are initialised in the order they are declared.
    std::future<BandPixels> result = work.get_future();
};

/// Does jobs in order, never far ahead of their collection: a whole scene's bands would double its memory.
class Workers {
public:
    // Workers keep pointers into `jobs`, so the jobs must neither move nor go away before the
    // workers are joined.
    explicit Workers(std::span<Job> jobs) : jobs_(jobs) {
        // The core count may be reported as 0, which still gives one worker.
        const std::size_t cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
        while (threads_.size() < std::min(cores, jobs.size())) {
            threads_.emplace_back([this](std::stop_token stop) {
                while (Job* job = take(stop)) job->work();
            });
        }
    }

    // Waits until the band is done. Jobs must be collected in their own order: one further ahead
    // than `kMostAhead` is not even begun until earlier ones are collected, so waiting for it
    // first would never end.
    BandPixels collect(Job& job) {
        BandPixels band = job.result.get();
        const std::lock_guard lock(mutex_);
        ++collected_;
        room_.notify_one();
        return band;
    }

private:
    static constexpr std::size_t kMostAhead = std::size_t{2} * kMostWorkers;

    Job* take(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        // False only when a stop comes while there is no room. With room, a worker goes on until
        // the jobs run out, and then gets null and ends.
        const bool mayGoOn = room_.wait(lock, stop, [this] { return taken_ < collected_ + kMostAhead; });
        return mayGoOn && taken_ < jobs_.size() ? &jobs_[taken_++] : nullptr;
    }

    std::span<Job> jobs_;
    std::mutex mutex_;
    std::condition_variable_any room_;
    std::size_t taken_ = 0;
    std::size_t collected_ = 0;
    /// Last, so that they are stopped and joined first.
    std::vector<std::jthread> threads_;
};

}  // namespace

void ArtCache::prepare(std::span<const ArtUse> uses, Vec2 scale) {
    scale_ = scale;
    std::vector<ArtTextures> previous = std::exchange(entries_, {});
    std::vector<Order> orders;
    for (const ArtUse& use : uses) {
        if (!use.art) continue;
        const PixelSize size = sizeFor(use, scale);
        const std::size_t id = use.art.id();
        // A drawing that could not be read has kept its size, so it can be carried over too,
        // without another attempt.
        if (id < previous.size() && serves(use.art, previous[id].size, size)) {
            entry(use.art) = std::exchange(previous[id], {});
        } else {
            orders.push_back({use.art, size});
        }
    }
    // The old scene goes first, so that two are never in memory together.
    previous.clear();
    load(std::move(orders));
}

const ArtTextures& ArtCache::texturesOf(Art art) {
    // A zero size means never loaded. An unreadable drawing has a size but no levels, so it is not
    // rasterised again at each call.
    if (entry(art).size == PixelSize{}) {
        if (std::ranges::find(lateArt_, art) == lateArt_.end()) lateArt_.push_back(art);
        log::info("The drawing {} was not named by its scene, and is rasterised late", art.name());
        load({{art, sizeFor({art}, scale_)}});
    }
    return entry(art);
}

int ArtCache::liveTextures() const {
    std::size_t count = 0;
    for (const ArtTextures& textures : entries_) count += textures.levels.size();
    return int(count);
}

std::size_t ArtCache::textureBytes() const {
    std::size_t pixels = 0;
    for (const ArtTextures& textures : entries_) {
        for (std::size_t level = 0; level < textures.levels.size(); ++level) {
            // Each level has about a quarter of the pixels of the one before, hence two bits of
            // shift per level. Sizes that were rounded up make this a slight underestimate.
            pixels += std::size_t(textures.size.width * textures.size.height) >> 2 * level;
        }
    }
    return pixels * sizeof(std::uint32_t);
}

ArtTextures& ArtCache::entry(Art art) {
    // Growing moves the entries, so a reference from an earlier call may not outlive a call for a
    // drawing with a higher id.
    if (art.id() >= entries_.size()) entries_.resize(art.id() + 1);
    return entries_[art.id()];
}

void ArtCache::createTextures(const Order& order) {
    ArtTextures& textures = entry(order.art) = {.size = order.size, .opaque = true};
    const Vec2 full{order.size.width, order.size.height};
    PixelSize size = order.size;
    for (int level = 0; level < levelsFor(order.art, order.size); ++level) {
        // What the level would span at full size. A width of 101 halves to 51, which spans 102, so
        // the drawing covers 101/102 of it; the next level is 26 wide and covers 101/104.
        const Vec2 covered{size.width << level, size.height << level};
        textures.levels.push_back({batch_.createTexture(size), full / covered});
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
    }
}

void ArtCache::load(std::vector<Order> orders) {
    // Largest first, so that the workers finish together.
    std::ranges::sort(orders, std::greater{}, [](const Order& order) { return order.size.width * order.size.height; });
    std::vector<std::string> sources;
    // Keeps each text where it is as more are added, so that a band may refer to it. The texts
    // live until the workers are joined.
    sources.reserve(orders.size());
    std::vector<Job> jobs;
    for (const auto& [art, size] : orders) {
        const std::string& svg = sources.emplace_back(art.svg());
        for (int top = 0, rows = rowsPerBand(size); top < size.height; top += rows) {
            const SvgBand band{svg, art.size(), size, top, std::min(rows, size.height - top)};
            // The batch is asked here, on its own thread, and the workers get only the answer.
            const auto work = std::bind_front(makePixels, band, levelsFor(art, size), batch_.premultiplies());
            jobs.push_back({art, size, top, std::packaged_task<BandPixels()>(work)});
        }
    }

    // Textures belong to this thread, which fills them as the bands come in.
    Workers workers(jobs);
    for (Job& job : jobs) {
        // A drawing's bands are queued from the top down, so its textures exist before any other
        // band of it arrives.
        if (job.top == 0) createTextures({job.art, job.size});
        // Collected even when the drawing has already failed, because the workers wait for the
        // count to go up.
        const BandPixels band = workers.collect(job);
        ArtTextures& textures = entry(job.art);
        if (!band.levels.empty()) {
            upload(band, job.top, textures);
        } else if (!textures.levels.empty()) {
            log::error("The drawing {} cannot be read", job.art.name());
            // Dropping the levels turns the uploads of later bands into nothing and keeps the
            // error to one line per load. The size stays, to mark the drawing as tried.
            textures = {.size = textures.size};
        }
    }
}

}  // namespace pipkin::host
