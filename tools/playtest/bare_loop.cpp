/*
 * Measures what a plain SDL window costs, as a baseline for the game's own figures. It opens a
 * window, makes a backdrop and one sprite in memory, and draws them at a paced 60 frames a second.
 * The first second is left to settle, and the processor is metered over the next three. Launch
 * time is reported after the first picture, load and peak memory at the end.
 */
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include <fmt/core.h>

#include "host/system_reach.h"
#include "playtest/bench.h"
#include "playtest/process_meter.h"

namespace pipkin::playtest {
namespace {

constexpr int kSprites = 12;
constexpr int kSpriteSide = 256;

// The release function is part of the type, so the deleter stores nothing. A `unique_ptr` does not
// call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
using Window = std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Releaser<SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Releaser<SDL_DestroyTexture>>;

/// A texture of `width` x `height` whose pixels `paint` gives, from x and y.
Texture makeTexture(SDL_Renderer* renderer, int width, int height, auto paint) {
    std::vector<Uint32> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels[std::size_t(y) * width + x] = paint(x, y);
    }
    Texture texture{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!texture) return texture;
    // The pitch is in bytes: a row of 256 pixels takes 1024.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// A soft disc with a shaded edge, as a sprite with see-through corners.
Uint32 discPixel(int x, int y) {
    constexpr float kMiddle = kSpriteSide / 2.0f;
    // Runs from 0 in the middle to 1 at 128 pixels out, and to about 1.41 in the corners.
    const float from = std::hypot(float(x) - kMiddle, float(y) - kMiddle) / kMiddle;
    // Solid up to 112 pixels from the middle, then fading to nothing at 128; at 120 pixels it is
    // 127. The clamp also keeps the corners' negative values from being converted to unsigned.
    const auto alpha = Uint32(std::clamp((1 - from) * 8, 0.0f, 1.0f) * 255);
    const auto shade = Uint32(255 - std::min(from, 1.0f) * 120);
    // Both coordinates stay below 256, so each fits its colour byte without spilling into the
    // next.
    return alpha << 24 | shade << 16 | Uint32(x) << 8 | Uint32(y);
}

}  // namespace

bool measureBareLoop(Vec2 shape) {
    constexpr double kSettleSeconds = 1, kMeasuredSeconds = 3;
    constexpr int kHeight = 720;
    // The height is fixed and the width follows the shape: 16 by 9 gives 1280.
    const int width = int(std::lround(kHeight * shape.x / shape.y));
    // The system is reached as the game reaches it; without this, looking for a session bus costs a launch some 0.1 s.
    host::SystemReach::find().apply();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // As the game's window is made.
    const Window window{SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, kHeight,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    const Renderer renderer{
        window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)
               : nullptr};
    if (!renderer) return false;
    const Texture backdrop = makeTexture(renderer.get(), width, kHeight, [](int x, int y) {
        // Opaque throughout; the masks make the red and green ramps start again every 256 pixels.
        return 0xFF000000 | Uint32(x & 0xFF) << 16 | Uint32(y & 0xFF) << 8 | 0x80;
    });
    const Texture sprite = makeTexture(renderer.get(), kSpriteSide, kSpriteSide, discPixel);

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    const auto start = Clock::now();
    auto due = start;
    ProcessorMeter processor;
    bool measuring = false;
    for (int frame = 0;; ++frame) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // The flag makes the meter start once, on the first frame at or after one second.
        if (!measuring && seconds >= kSettleSeconds) {
            processor.start();
            measuring = true;
        }
        if (seconds >= kSettleSeconds + kMeasuredSeconds) break;
        // The queue is drained and its events dropped, so asking the window to close does not cut
        // the measurement short.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            // Each frame adds 0.02 radians, and neighbours are 0.5 apart, so the twelve sprites
            // spread over 5.5 radians, a little less than a full turn.
            const float turn = float(frame) * 0.02f + float(i) * 0.5f;
            // Half the side is taken off because the rectangle starts at its top left corner,
            // while the path is that of the sprite's middle.
            const SDL_FRect place{float(width) / 2 + std::cos(turn) * float(width) * 0.35f - kSpriteSide / 2.0f,
                                  kHeight / 2.0f + std::sin(turn * 1.3f) * kHeight * 0.3f - kSpriteSide / 2.0f,
                                  kSpriteSide, kSpriteSide};
            SDL_RenderCopyExF(renderer.get(), sprite.get(), nullptr, &place, double(turn) * 40, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer.get());
        if (frame == 0) report("launch", secondsSinceLaunch());
        // The deadline moves on from the last deadline, not from the present time, so oversleeping
        // does not add up. After a slow frame the deadline may have passed, and the sleep returns
        // at once until the loop has caught up.
        due += period;
        std::this_thread::sleep_until(due);
    }
    processor.stop();
    report("cores", processor.cores());
    report("peak", peakMegabytes());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

}  // namespace pipkin::playtest
