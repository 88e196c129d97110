// Each mode played by another process, which is killed at a moment of its play: what it leaves on disk is a state
// that its store passed through, so the keys there are the first of those that the whole mode stores, and all that
// it stored before a moment reaches the disk without a quit.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "host/prefs_file.h"
#include "host/temporary_folder.h"
#include "modes/cake/controller/game_controller.h"
#include "playtest/play_test.h"
#include "support/engine_test.h"

namespace pipkin::playtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

/// The store as it stood after a tick.
struct State {
    long tick = 0;
    std::string json;
};

/// Notes every state of the store, and saves it after each tick as the window does after each frame. At `stopAt`
/// it says so through `stopped` and lets no more time pass, as a game whose frames have stopped.
class Recorder : public Observer {
public:
    Recorder(Prefs& prefs, PrefsFile* file = nullptr, long stopAt = -1, int stopped = -1)
        : prefs_(prefs), file_(file), stopAt_(stopAt), stopped_(stopped) {}

    void tick(Engine& engine) override {
        if (ticks_ == stopAt_) stop();
        engine.tick();
        ++ticks_;
        if (prefs_.revision() != revision_) {
            revision_ = prefs_.revision();
            states.push_back({ticks_, prefs_.toJson()});
        }
        if (file_) file_->saveChanges();
    }

    std::vector<State> states;

private:
    void stop() {
        if (file_) file_->saveChanges();
        if (stopped_ >= 0) (void)!write(stopped_, "s", 1);
        for (;;) pause();
    }

    Prefs& prefs_;
    PrefsFile* file_;
    long stopAt_;
    int stopped_;
    long ticks_ = 0;
    std::uint64_t revision_ = 0;
};

/// Empty when there is no file.
std::string onDisk(const fs::path& folder) {
    std::ostringstream text;
    text << std::ifstream(folder / "prefs.json").rdbuf();
    if (text.str().empty()) return {};
    const std::optional<Prefs> saved = Prefs::fromJson(text.str());
    return saved ? saved->toJson() : "unreadable: " + text.str();
}

/// The tick after which the store stood as it is on disk; -1 for a state that it never passed through, 0 for none.
long whenStored(const std::vector<State>& states, const std::string& disk) {
    if (disk.empty()) return 0;
    const auto found = std::ranges::find(states, disk, &State::json);
    return found == states.end() ? -1 : found->tick;
}

class KilledInPlay : public testing::TestWithParam<std::string> {
protected:
    KilledInPlay() { setAssetFolder(builtAssetFolder()); }

    /// Plays the mode here, to learn every state of its store.
    void playItThrough() {
        Prefs prefs;
        Recorder recorder(prefs);
        PlayTest test({.prefs = &prefs}, &recorder);
        for (const Report& report : test.playMode(modeNamed(GetParam()))) ASSERT_TRUE(report.passed()) << report.line();
        const std::string atTheEnd = prefs.toJson();
        ASSERT_TRUE(test.shutDown().errors.empty());
        // What a quit would store, a kill loses.
        EXPECT_EQ(prefs.toJson(), atTheEnd) << "stored only on quitting";
        states = std::move(recorder.states);
        ASSERT_FALSE(states.empty());
        totalTicks = states.back().tick;
    }

    /// Starts another process that plays the mode into `folder` and stops at that tick. Returns once it has, or
    /// has ended without; then `player` is 0.
    void playUntil(long stopAt) {
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) {
            // It goes with the test, also with one that stops on a failure.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(told[0]);
            try {
                PrefsFile file(folder.string());
                Recorder recorder(file.prefs(), &file, stopAt, told[1]);
                PlayTest test({.prefs = &file.prefs()}, &recorder);
                test.playMode(modeNamed(GetParam()));
            } catch (...) {
            }
            _exit(1);
        }
        close(told[1]);
        char said = 0;
        if (read(told[0], &said, 1) != 1) kill();
        close(told[0]);
    }

    void kill() {
        const pid_t killed = std::exchange(player, 0);
        ::kill(killed, SIGKILL);
        waitpid(killed, nullptr, 0);
    }

    /// The store as it stood after that tick.
    std::string storedBy(long tick) const {
        const auto last =
            std::ranges::find_if(states.rbegin(), states.rend(), [&](const State& it) { return it.tick <= tick; });
        return last == states.rend() ? "" : last->json;
    }

    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    std::vector<State> states;
    long totalTicks = 0;
    pid_t player = 0;
};

TEST_P(KilledInPlay, LeavesAStateThatItsStorePassedThrough) {
    ASSERT_NO_FATAL_FAILURE(playItThrough());
    std::mt19937 random(std::hash<std::string>{}(GetParam()));
    for (int round = 0; round < 8; ++round) {
        fs::remove(folder / "prefs.json");
        const long stopAt = std::uniform_int_distribution(1L, totalTicks)(random);
        playUntil(stopAt);
        ASSERT_NE(player, 0) << "the player ended before tick " << stopAt;
        // Before, while or after the writer saves what it has been given.
        std::this_thread::sleep_for(std::uniform_int_distribution(0, 300)(random) * 1ms);
        kill();
        const std::string disk = onDisk(folder);
        const long stored = whenStored(states, disk);
        EXPECT_TRUE(stored >= 0 && stored <= stopAt) << "killed after tick " << stopAt << ": " << disk;
    }
}

TEST_P(KilledInPlay, HasAllThatItStoredBeforeTheMomentOnDisk) {
    ASSERT_NO_FATAL_FAILURE(playItThrough());
    // From the first tick to the last change, which in the cake mode stores the next order.
    for (const long stopAt : {1L, totalTicks / 3, 2 * totalTicks / 3, totalTicks}) {
        fs::remove(folder / "prefs.json");
        playUntil(stopAt);
        ASSERT_NE(player, 0) << "the player ended before tick " << stopAt;
        // The writer rests a little between writes; the limit only keeps a failure from hanging.
        const std::string expected = storedBy(stopAt);
        std::string disk = onDisk(folder);
        for (const auto until = Clock::now() + 10s; disk != expected && Clock::now() < until; disk = onDisk(folder)) {
            std::this_thread::sleep_for(5ms);
        }
        kill();
        EXPECT_EQ(disk, expected) << "at tick " << stopAt << " of " << totalTicks;
    }
    if (GetParam() == "cake") {
        EXPECT_EQ(Prefs::fromJson(storedBy(totalTicks))->getInt(cakeKeys::kOrder), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledInPlay, testing::ValuesIn(builtModes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pipkin::playtest
