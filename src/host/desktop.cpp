/*
 * Drives the engine from a window: each turn prepares assets, applies the last step's sound and
 * settings, draws if the picture changed, sleeps until the next frame, collects input and steps
 * the game. `Desktop` only forwards to `Loop`, which holds all the state. Out of sight, the loop
 * pauses the game and waits on events instead. What the window shows is remembered in `shown_`,
 * and whatever may spoil that picture must make it forget, or a still game would not be drawn
 * again.
 */
#include "host/desktop.h"

#include <chrono>
#include <limits>
#include <utility>

#include "host/frame_pacer.h"
#include "host/heap.h"
#include "host/input_events.h"
#include "host/mixer.h"
#include "host/prefs_file.h"
#include "host/render/renderer.h"
#include "host/shown_frame.h"
#include "host/window.h"
#include "platform/application.h"
#include "platform/engine.h"

namespace pipkin {

using namespace host;

/// While a window's edge is being dragged, the drawings are stretched; they are made anew when it has come to rest.
constexpr int kFramesToSettle = 15;

using Clock = std::chrono::steady_clock;

/// After these, what the window showed may be gone or stretched.
bool losesPicture(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

/// The main loop: events in, a step of the game, sound and picture out.
class Desktop::Loop {
public:
    Loop(Engine& engine, const DesktopOptions& options)
        : engine_(engine),
          prefsFile_(options.prefsFile),
          window_(options.fullscreen, {options.width, options.height}) {}

    void run() {
        // The loop draws before it steps, so the engine is ticked once ahead of the first picture.
        engine_.tick();
        runUntil(Clock::time_point::max());
    }

    void runUntil(Clock::time_point deadline) {
        while (!closed_ && !engine_.quitRequested() && Clock::now() < deadline) {
            present();
            const double seconds = waitForFrame();
            if (window_.inSight()) {
                engine_.step(seconds);
            } else {
                sleepOutOfSight(deadline);
            }
        }
    }

    bool present() {
        // Assets come first: the mixer should have the new scene's sounds before their commands
        // arrive, and the renderer its drawings before `show`.
        loadWhatIsNeeded();
        afterStep();
        return show();
    }

    /// The pacer sleeps whether or not the last frame was drawn, so that a still game does not spin.
    double waitForFrame() {
        const double seconds = pacer_.waitForFrame(application().targetFrameRate);
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        return seconds;
    }

    int pictures() const { return pictures_; }

private:
    void handle(const SDL_Event& event) {
        // Only a flag is set; `runUntil` reads it at its next turn.
        if (event.type == SDL_QUIT) closed_ = true;
        if (losesPicture(event)) shown_.forget();
        if (const auto input = toInputEvent(event, viewSize_, {window_.points(), window_.pixels()}))
            engine_.post(*input);
    }

    void afterStep() {
        mixer_.apply(engine_.soundCommands());
        if (prefsFile_) prefsFile_->saveChanges();
        // SDL's flag means the opposite of `awake`, so the two being equal means they disagree and
        // the setting must be switched.
        if (const bool awake = application().keepScreenAwake; awake == bool(SDL_IsScreenSaverEnabled())) {
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        }
    }

    void loadWhatIsNeeded() {
        window_.turnTo(engine_.orientation() == Orientation::Portrait);
        const PixelSize size = window_.pixels();
        engine_.setScreen({size.width, size.height});
        // Frames since the last change of size, capped at 15. Each change during a drag starts the
        // count again from 0.
        framesAtThisSize_ = size == size_ ? std::min(framesAtThisSize_ + 1, kFramesToSettle) : 0;
        if (size != size_) shown_.forget();
        size_ = size;
        const bool newScene = engine_.sceneLoads() != sceneLoads_;
        // The count stays at its cap once the size has settled, so the comparison with
        // `preparedSize_` is what stops the drawings being remade every frame.
        const bool newSize = size_ != preparedSize_ && framesAtThisSize_ == kFramesToSettle;
        if (!newScene && !newSize) return;

        if (newScene) mixer_.prepare(engine_.sceneSounds());
        renderer_.prepare(engine_.sceneArt(), engine_.draw().viewSize, size_);
        giveBackFreedMemory();
        sceneLoads_ = engine_.sceneLoads();
        preparedSize_ = size_;
        justLoaded_ = true;
        // The same draw list now stands for new drawings, so it must be drawn even if it has not
        // changed.
        shown_.forget();
    }

    bool show() {
        const DrawList& frame = engine_.draw();
        // Kept for `handle`, which places presses by the view of the latest picture.
        viewSize_ = frame.viewSize;
        if (!shown_.changesWith(frame, size_)) return false;
        renderer_.draw(frame, size_);
        SDL_RenderPresent(window_.device());
        ++pictures_;
        // A scene's first picture is slow too, as the driver meets its textures and shaders.
        if (std::exchange(justLoaded_, false)) pacer_.restart();
        return true;
    }

    /// The app's pause: nothing runs until the window is back, or until `deadline`.
    void sleepOutOfSight(Clock::time_point deadline) {
        // The game gets no more steps while hidden, so the pause is ticked through here, and
        // `afterStep` then applies the sound commands and saves the settings that came of it.
        engine_.post({InputEvent::Kind::Pause});
        engine_.tick();
        afterStep();
        for (SDL_Event event; !closed_ && !window_.inSight();) {
            // Rounded up, so that 0.4 ms left is waited for as 1 ms and not taken for a deadline
            // already reached.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            // SDL's timeout is an int, good for some 24 days. The endless deadline of `run` is far
            // beyond that and waits without one.
            const int waited = left < std::numeric_limits<int>::max() ? SDL_WaitEventTimeout(&event, int(left))
                                                                      : SDL_WaitEvent(&event);
            // On a timeout `event` holds nothing to read. Any event ends the wait so that
            // `inSight` is asked again, but only quitting is acted on.
            if (waited != 0) closed_ = event.type == SDL_QUIT;
        }
        if (closed_) return;
        // Sent when the deadline ends the wait too, so each pause is matched unless the player has
        // quit.
        engine_.post({InputEvent::Kind::Resume});
        engine_.tick();
        pacer_.restart();
        shown_.forget();
    }

    Engine& engine_;
    PrefsFile* prefsFile_;
    Window window_;
    // Built from the window's device, so `window_` must stay declared before it; it is then also
    // destroyed after it.
    Renderer renderer_{window_.device()};
    Mixer mixer_;
    FramePacer pacer_;
    ShownFrame shown_;
    int pictures_ = 0;

    Vec2 viewSize_ = kLandscapeFrame;
    PixelSize size_;
    int framesAtThisSize_ = 0;
    /// What the renderer was last prepared for.
    PixelSize preparedSize_;
    // No count of loads is negative, so the first `present` prepares a scene.
    int sceneLoads_ = -1;
    bool justLoaded_ = false;
    bool closed_ = false;
};

Desktop::Desktop(Engine& engine, const DesktopOptions& options) : loop_(std::make_unique<Loop>(engine, options)) {}

// Defined here because `unique_ptr` needs the complete `Loop` to delete it, and the header only
// declares it.
Desktop::~Desktop() = default;

void Desktop::run() {
    loop_->run();
}

void Desktop::runFor(double seconds) {
    loop_->runUntil(Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

bool Desktop::present() {
    return loop_->present();
}

double Desktop::waitForFrame() {
    return loop_->waitForFrame();
}

int Desktop::pictures() const {
    return loop_->pictures();
}

}  // namespace pipkin
