/*
 * Turns the command line into one run of the game in a desktop window. The run function parses the
 * options, then checks the data folder, the assets and the scene name in that order, and play
 * starts once all have passed. Failures go through complain, which prints one line and hands back
 * the exit status.
 */
#include <random>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/scene_list.h"
#include "host/desktop.h"
#include "host/folders.h"
#include "host/heap.h"
#include "host/links.h"
#include "host/prefs_file.h"
#include "platform/assets.h"

namespace pipkin {
namespace {

// Also the status for a std::exception that reaches main, such as one thrown while the game is
// played.
constexpr int kCannotRun = 1;
constexpr int kBadUsage = 2;

struct Options {
    std::string scene;
    std::string dataDir = defaultDataFolder();
    bool fullscreen = false;
};

// Returns the status it was given, so that a caller can report and leave in one statement.
int complain(int status, std::string_view message) {
    fmt::print(stderr, "pipkin: {}\n", message);
    return status;
}

/// Nothing when the scene exists.
std::optional<std::string> whyNotAScene(const std::string& name) {
    // Collected during the search, so that a failed search already has the list for its message.
    std::string names;
    for (const SceneInfo& scene : allScenes()) {
        if (scene.name == name) return std::nullopt;
        names += "\n  " + scene.name;
    }
    return fmt::format("There is no scene \"{}\". The scenes are:{}", name, names);
}

void play(const Options& options) {
    shareOneHeap();
    // Declared before the game, which keeps a pointer to its prefs, so it is destroyed after the
    // game.
    PrefsFile prefsFile(options.dataDir);
    Game game({.prefs = &prefsFile.prefs(),
               .dataDir = options.dataDir,
               .firstScene = options.scene,
               .seed = std::random_device{}(),
               .threadedServices = true,
               .openLink = openLink});
    Desktop(game.engine(), {.fullscreen = options.fullscreen, .prefsFile = &prefsFile}).run();
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app{"Pipkin, a cooking game for young children.", "pipkin"};
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--data-dir", options.dataDir, "Keep the saved files here")->type_name("DIR")->capture_default_str();
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.set_version_flag("--version", "pipkin " PIPKIN_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so this handler must stand before the next one, or
        // --help and --version would be reported as bad usage.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return complain(kBadUsage, fmt::format("{} (see --help)", error.what()));
    }

    // An empty folder would tell the services to write nothing, so it is refused here.
    if (options.dataDir.empty()) return complain(kBadUsage, "--data-dir needs a folder (see --help)");
    const std::optional<std::string> assets = findAssetFolder();
    if (!assets) return complain(kCannotRun, "The game's assets are neither beside it nor in ../share/pipkin.");
    setAssetFolder(*assets);
    // Counts the option rather than testing for an empty name: --scene "" is reported as unknown,
    // while leaving the option out starts at scene 0.
    if (app.count("--scene") > 0) {
        if (const auto problem = whyNotAScene(options.scene)) return complain(kBadUsage, *problem);
    }
    play(options);
    return 0;
}

}  // namespace
}  // namespace pipkin

int main(int argc, char** argv) {
    try {
        return pipkin::run(argc, argv);
    } catch (const std::exception& error) {
        return pipkin::complain(pipkin::kCannotRun, error.what());
    }
}
