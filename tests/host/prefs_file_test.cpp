/*
 * Tests that preferences survive ordinary play, damaged files, a blocked folder, a full disk and a
 * killed writer. PrefsFile loads when it is made, saves in the background on saveChanges and saves
 * what is left when it is destroyed. That is why inner blocks end before the file is read. A log
 * sink counts warnings, and each test pins that number as well as the stored level.
 */
#include "host/prefs_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "host/atomic_file.h"
#include "platform/log.h"
#include "temporary_folder.h"

namespace pipkin {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A missing file reads as an empty text, so callers can poll for a file that does not exist yet.
std::string read(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// Waits for another thread or process. The limit only keeps a failure from hanging.
bool eventually(const std::function<bool()>& done) {
    for (int i = 0; i < 20'000 && !done(); ++i) std::this_thread::sleep_for(1ms);
    // Asks once more, so a change during the last sleep still counts. The condition must therefore
    // bear being asked again after it has come true.
    return done();
}

class SavedPrefs : public testing::Test {
protected:
    SavedPrefs() {
        log::setSink([this](log::Level, std::string_view) { ++warnings; });
    }
    // The sink holds a pointer to this fixture and has to go before the fixture does.
    ~SavedPrefs() override { log::setSink({}); }

    // Gives -1 when the file is missing, cannot be parsed or has no level, which no test stores as
    // a real level.
    int savedLevel() const { return Prefs::fromJson(read(file)).value_or(Prefs{}).getInt("level", -1); }

    // Declared first because the two paths below are made from it.
    TemporaryFolder temporary;
    fs::path folder = temporary.path();
    fs::path file = folder / "prefs.json";
    // Atomic because a warning can come from the thread that saves.
    std::atomic<int> warnings = 0;
};

TEST_F(SavedPrefs, AreWrittenDuringPlayAndOnQuitIntoANewFolder) {
    fs::remove(folder);
    {
        PrefsFile store(folder);
        store.prefs().setInt("level", 1);
        store.saveChanges();
        EXPECT_TRUE(eventually([&] { return savedLevel() == 1; }));
        // Changed without another saveChanges, so the write is left to the destructor.
        store.prefs().setInt("level", 2);
    }
    EXPECT_EQ(PrefsFile(folder).prefs().getInt("level"), 2);
    EXPECT_EQ(warnings, 0);
}

TEST_F(SavedPrefs, EveryUnreadableFileIsKeptAside) {
    // One text is cut short, the other is whole JSON but not an object. The second needs a
    // numbered name, since the first one's copy is still there.
    const std::pair<const char*, const char*> cases[] = {{R"({"level": 7, "cut o)", "prefs.json.unreadable"},
                                                         {"[1, 2]", "prefs.json.unreadable-2"}};
    for (const auto& [text, aside] : cases) {
        std::ofstream(file) << text;
        {
            PrefsFile store(folder);
            EXPECT_FALSE(store.prefs().has("level"));
            store.prefs().setInt("level", 1);
        }
        EXPECT_EQ(savedLevel(), 1);
        EXPECT_EQ(read(folder / aside), text);
        // Reads the count and resets it for the next case.
        EXPECT_EQ(warnings.exchange(0), 1);
    }
}

TEST_F(SavedPrefs, AFolderThatCannotBeWrittenGivesOneWarningAndSavingResumes) {
    // A file where the folder should be stops even the superuser.
    std::ofstream(folder / "blocked") << "in the way";
    file = folder / "blocked/prefs.json";
    {
        PrefsFile store(folder / "blocked");
        store.prefs().setInt("level", 1);
        store.saveChanges();
        ASSERT_TRUE(eventually([&] { return warnings > 0; }));
        // Leads to a second failed save on destruction, which must not warn again.
        store.prefs().setInt("level", 2);
    }
    EXPECT_EQ(warnings.exchange(0), 1);
    {
        PrefsFile store(folder / "blocked");
        store.prefs().setInt("level", 3);
        store.saveChanges();
        ASSERT_TRUE(eventually([&] { return warnings > 0; }));
        // With the obstacle gone, the destructor's save has to make the folder and write level 3,
        // though nothing has changed since the failed attempt.
        fs::remove(folder / "blocked");
    }
    EXPECT_EQ(savedLevel(), 3);
}

TEST_F(SavedPrefs, AFullDiskLeavesTheOldFile) {
    std::ofstream(file) << R"({"level": 1})";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 8 bytes, too few for even the shortest text with a level. The hard limit
    // is kept, so the soft one can be raised again afterwards.
    const rlimit tiny{8, usual.rlim_max};
    // Going over the limit raises a signal that would end the test process. Once it is ignored,
    // the write fails with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The temporary store dies at the end of this statement, so its save is tried while the limit
    // holds.
    PrefsFile(folder).prefs().setInt("level", 2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(savedLevel(), 1);
    EXPECT_EQ(warnings, 1);
    // Just the old file is left: the failed write must clear away whatever it had begun.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(SavedPrefs, KilledAtAnyMomentTheFileIsWhole) {
    // Long enough for most kills to land in the middle of a write.
    const auto version = [](int level) {
        return fmt::format(R"({{"filler": "{}", "level": {}}})", std::string(200'000, 'x'), level);
    };
    // The delay before the kill grows with the round, from 130 µs to 3.25 ms, so the kills fall at
    // different moments.
    for (int round = 1; round <= 25; ++round) {
        const std::string contents = version(round);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            while (!replaceFile(file, contents)) continue;
            // Leaves without running exit handlers or flushing buffers copied from the parent.
            _exit(1);
        }
        // Once this round's version has been seen, the file must hold it whole whenever the kill
        // comes.
        const bool started = eventually([&] { return savedLevel() == round; });
        std::this_thread::sleep_for(round * 130us);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Checked after the kill, so that a failed wait leaves no child running.
        ASSERT_TRUE(started);
        // A torn file would load without a level and so not match the round.
        ASSERT_EQ(PrefsFile(folder).prefs().getInt("level"), round);
    }
    EXPECT_EQ(warnings, 0);
}

}  // namespace
}  // namespace pipkin
