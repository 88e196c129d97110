/*
 * Reads the command line into one Options and turns the chosen subcommand into an exit code.
 * Scenes and modes are played through a Rig, which lends its saved files and camera to the
 * PlayTests it makes, over the range of seeds. Reports are printed as they come and their results
 * folded together, so that a failure in one scene still lets the other scenes be played. The asset
 * folder and the heap are set up after parsing and before anything is played or measured.
 */
#include <cstdio>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "host/folders.h"
#include "host/heap.h"
#include "host/prefs_file.h"
#include "playtest/bench.h"
#include "playtest/shots.h"

namespace pipkin::playtest {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Options {
    std::vector<std::string> names;
    float mashSeconds = 0;
    std::pair<int, int> seeds{1, 1};
    std::string dataDir;
    std::string shotsDir;
    std::pair<int, int> shotSize{1280, 720};
    /// Of the screen, which turns with each scene.
    Vec2 shape{16, 9};
};

/// Reads "4:3", "16:9" or "21:9", long side first.
CLI::Validator screenShape(Vec2& shape) {
    return CLI::Validator(
        [&shape](std::string& text) -> std::string {
            const auto colon = text.find(':');
            try {
                const float along = std::stof(text.substr(0, colon)), across = std::stof(text.substr(colon + 1));
                // Without a colon both substrings are the whole text, so "4" would pass as 4:4 if
                // npos were not turned away. The negated test also catches NaN, which fails each
                // comparison. For "21:9" the ratio is about 2.3, well under the limit of 10.
                if (colon == std::string::npos || !(along >= across && across > 0) || along / across > 10)
                    return "a shape is two numbers, the long side first, as 4:3 or 21:9";
                shape = {along, across};
            } catch (const std::exception&) {
                // std::stof throws on text such as ":9"; a returned message is how a validator
                // tells CLI11 that the value is refused, and an empty one accepts it.
                return "a shape is two numbers, as 4:3 or 21:9";
            }
            return {};
        },
        "W:H");
}

/// The saved files and the camera that the options ask for.
class Rig {
public:
    explicit Rig(const Options& options) : dataDir_(options.dataDir), shape_(options.shape) {
        if (!dataDir_.empty()) prefsFile_.emplace(dataDir_);
        if (!options.shotsDir.empty())
            shots_.emplace(options.shotsDir, PixelSize{options.shotSize.first, options.shotSize.second}, options.shape);
    }

    PlayTest newPlayTest(int seed) {
        // The PlayTest keeps pointers into this Rig, so the Rig must outlive it. It is built
        // straight into the caller's variable, which matters because its constructor hands `this`
        // to the log sink. A null prefs makes it use its own instead.
        return PlayTest({.prefs = prefsFile_ ? &prefsFile_->prefs() : nullptr,
                         .dataDir = dataDir_,
                         .seed = std::uint64_t(seed),
                         .screen = shape_},
                        shots_ ? &*shots_ : nullptr);
    }

private:
    std::string dataDir_;
    Vec2 shape_;
    std::optional<PrefsFile> prefsFile_;
    std::optional<Shots> shots_;
};

bool print(const Report& report, const Options& options, int seed) {
    // A single seed without mashing, as in the default 1 to 1, needs no label; otherwise the seed
    // is what tells the lines apart and lets a run be repeated.
    const bool showSeed = report.mashed || options.seeds.first != options.seeds.second;
    fmt::print("{}{}\n", showSeed ? fmt::format("seed {:<4} ", seed) : "", report.line());
    // Flushed line by line, so that finished results are already out if a later scene crashes or
    // hangs.
    std::fflush(stdout);
    return report.passed();
}

bool playScenes(const Options& options) {
    Rig rig(options);
    bool passed = true;
    for (const std::string& name : options.names) {
        for (int seed = options.seeds.first; seed <= options.seeds.second; ++seed) {
            // Each scene and seed gets a PlayTest of its own, so no game is carried over from the
            // one before.
            PlayTest test = rig.newPlayTest(seed);
            Report report = test.playScene(name, options.mashSeconds);
            // Shut down before printing, so that errors logged while the game is torn down count
            // against the scene that was just played.
            std::ranges::move(test.shutDown().errors, std::back_inserter(report.errors));
            passed &= print(report, options, seed);
        }
    }
    return passed;
}

bool playModes(const Options& options) {
    Rig rig(options);
    bool passed = true;
    for (int seed = options.seeds.first; seed <= options.seeds.second; ++seed) {
        // One PlayTest serves all the modes of a seed: the game stays running between them, and a
        // mode starts where the last one ended.
        PlayTest test = rig.newPlayTest(seed);
        for (const std::string& name : options.names) {
            const std::vector<Report> reports = test.playMode(modeNamed(name));
            bool modePassed = true;
            for (const Report& report : reports) modePassed &= print(report, options, seed);
            passed &= modePassed;
            // A failure can leave the game stuck away from the hub, so the remaining modes are
            // skipped for this seed, and the next seed starts afresh. Logged errors alone do not
            // stop the row. The list is never empty here, since playMode adds a report before each
            // return.
            if (!reports.back().failure.empty()) break;
            // Only a mode that has an order gets this far without a failure.
            if (modePassed) {
                fmt::print("ok   {} played its {} scenes in order\n", name, test.rowsPlayed());
            }
        }
        // The game is shared by the modes, so errors from its shutdown belong to none of them and
        // get a line of their own, printed only when there are some.
        if (const Report shutdown = test.shutDown(); !shutdown.errors.empty()) passed &= print(shutdown, options, seed);
    }
    return passed;
}

template <class List>
CLI::IsMember oneOf(const List& list) {
    std::vector<std::string> names;
    for (const auto& entry : list) names.emplace_back(entry.name);
    return CLI::IsMember(names);
}

void addShapeOption(CLI::App& command, Options& options) {
    // No variable is bound to this option: the validator itself stores the parsed shape, and 16:9
    // stays when the option is absent.
    command.add_option("--shape", "The screen's shape, which turns with each scene: 4:3, 16:9 or 21:9")
        ->check(screenShape(options.shape));
}

CLI::App* addPlayCommand(CLI::App& app, Options& options, const char* name, const char* help,
                         const CLI::Validator& known) {
    CLI::App* command = app.add_subcommand(name, help);
    command->add_option("NAME", options.names)->required()->check(known);
    // The delimiter splits "3-7" into the pair 3 and 7, and both ends are played.
    command->add_option("--seeds", options.seeds, "Play once for each of these seeds")
        ->delimiter('-')
        ->type_name("A-B");
    command->add_option("--data-dir", options.dataDir, "Keep the saved files here")->type_name("DIR");
    command->add_option("--shots", options.shotsDir, "Write a picture of every step here")->type_name("DIR");
    command->add_option("--size", options.shotSize, "The size of those pictures at 16:9; others keep its short side")
        ->delimiter('x')
        ->type_name("WxH");
    addShapeOption(*command, options);
    return command;
}

int run(int argc, char** argv) {
    Options options;
    CLI::App app{"Plays Pipkin without a window, by doing what its hint hands show.", "playtest"};
    // Exactly one subcommand is accepted, which is why they can share the fields of one Options.
    app.require_subcommand(1);
    const CLI::App* scenes = app.add_subcommand("scenes", "List the scenes");
    CLI::App* scene =
        addPlayCommand(app, options, "scene", "Open each scene and play until it is left", oneOf(allScenes()));
    scene->add_option("--mash", options.mashSeconds, "First touch everything at random for this long")
        ->type_name("SECONDS")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                constexpr float kLongest = 3600;
                const float seconds = std::strtof(text.c_str(), nullptr);
                // NaN fails both comparisons, so it is refused along with negative times.
                return seconds >= 0 && seconds <= kLongest ? "" : "mashing lasts from 0 to 3600 seconds";
            },
            "SECONDS"));
    addPlayCommand(app, options, "mode", "From a cold launch, play these modes one after another",
                   CLI::IsMember(knownModes()));
    CLI::App* bench = app.add_subcommand("bench", "Measure what these scenes cost, or all scenes and modes");
    bench->add_option("NAME", options.names)->check(oneOf(allScenes()));
    std::vector<std::string> windowModes;
    bench->add_option("--window", windowModes, "Instead, play these modes in a row in a window, and measure that")
        ->check(CLI::IsMember(knownModes()));
    // The empty group name below keeps this option out of the help.
    std::string measure;
    // Each half of the window's measurement runs in a process of its own, so that its launch and memory are its own.
    bench->add_option("--measure", measure)->check(CLI::IsMember({"bare", "window"}))->group("");
    addShapeOption(*bench, options);
    try {
        app.parse(argc, argv);
        // Thrown inside the try so that it is reported like other usage errors. A range such as
        // 7-3 would otherwise play nothing and count as passed.
        if (options.seeds.first > options.seeds.second) throw CLI::ValidationError("--seeds", "the range is empty");
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0; the other codes
        // of CLI11 are folded into one.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    const std::optional<std::string> assets = findAssetFolder();
    if (!assets) throw std::runtime_error("the game's assets are not beside this program");
    setAssetFolder(*assets);
    shareOneHeap();

    if (scenes->parsed()) {
        for (const SceneInfo& info : allScenes()) fmt::print("{:2} {}\n", info.index, info.name);
        return 0;
    }
    if (bench->parsed()) {
        bool passed = false;
        if (measure == "bare") {
            passed = measureBareLoop(options.shape);
        } else if (measure == "window") {
            passed = measureWindow(windowModes, options.shape);
        } else {
            passed = windowModes.empty() ? benchScenes(options.names, options.shape)
                                         : benchWindow(windowModes, options.shape);
        }
        return passed ? 0 : kFailed;
    }
    // The other two subcommands have returned by now, so what is not "scene" must be "mode".
    return (scene->parsed() ? playScenes(options) : playModes(options)) ? 0 : kFailed;
}

}  // namespace
}  // namespace pipkin::playtest

int main(int argc, char** argv) {
    try {
        return pipkin::playtest::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return pipkin::playtest::kFailed;
    }
}
