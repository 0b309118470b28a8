/*
 * Turns the command line into playtest options, runs one script against a game built from them,
 * and reports the outcome as the exit status. Text that needs more than CLI11's own conversion is
 * held in local strings and parsed after the command line, before the game exists. Every failure
 * arrives as an exception at the end of main, where bad usage is told apart from a failed run.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Strings.h"
#include "playtest/Playtest.h"
#include "playtest/Statistics.h"

namespace {

constexpr int failedStatus = 1;
constexpr int usageStatus = 2;

IVec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, "x");
    // A side that isn't a number becomes 0, so the range check below rejects it too.
    const IVec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // The count matters: "540" alone would give 540 as both front and back, and "540x960x2" would
    // pass as 540 by 2.
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0) {
        throw UsageError("'{}' is not a size such as 540x960", text);
    }
    return size;
}

DateTime ParseClock(const std::string& text) {
    if (const std::optional<DateTime> moment = DateTime::Parse(text)) {
        return *moment;
    }
    throw UsageError("'{}' is not a time such as 2030-01-07T10:00:00", text);
}

}  // namespace

int main(int argc, char** argv) {
    Playtest::Options options;
    // These defaults go through the same parsers as typed values, so they must stay valid.
    std::string script, clock = "2030-01-07T10:00:00", size = "540x960", publishing = "standalone";
    bool printStats = false;

    CLI::App app("Plays Wildtrail from a script, on a simulated clock. See docs/playtest.md.");
    app.add_option("--profile", options.profile, "The folder of saves; a temporary one by default");
    app.add_option("--seed", options.seed, "The random seed");
    app.add_option("--clock", clock, "The device's local time at launch");
    app.add_option("--locale", options.locale, "The device's locale");
    app.add_option("--size", size, "The window's size");
    app.add_option("--publishing", publishing, "The publishing service")->check(CLI::IsMember({"standalone", "sdk"}));
    app.add_option("--content", options.content, "The folder of baked content");
    app.add_option("--audio", options.audioFile, "Record the mix to this WAV file");
    app.add_flag("--render", options.render, "Draw every frame, off screen");
    app.add_flag("--stats", printStats, "End with a line of JSON about the frames since the last mark");
    app.add_option("--store-log", options.storeLog,
                   "Append the store's hash as opened, before each write and after each frame");
    app.add_flag("--keep-going", options.keepGoing, "Print raised errors and unknown sounds instead of failing");
    app.add_option("script", script, "The script, or - for standard input")->required();

    try {
        app.parse(argc, argv);
        options.clock = ParseClock(clock);
        options.size = ParseSize(size);
        options.sdkPublishing = publishing == "sdk";

        Playtest game(options);
        if (script == "-") {
            // Stream buffer iterators keep whitespace and line breaks, which formatted reading
            // would skip.
            game.Run({std::istreambuf_iterator<char>(std::cin), {}}, "input");
        } else {
            game.RunFile(script);
        }
        if (printStats) {
            fmt::print("{}\n", game.Stats().ToJson());
        }
        game.Quit();
        return 0;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError, but exits with 0. CLI11's various
        // error codes all become 2.
        return app.exit(error) == 0 ? 0 : usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? usageStatus : failedStatus;
    }
}
