#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"
#include "playtest/Script.h"

class Recorder;
class Statistics;

/// Plays the real game on a simulated clock. It acts only as a player or the device could.
class Playtest {
public:
    struct Options {
        std::filesystem::path profile;  ///< Empty for a temporary one.
        std::filesystem::path content;  ///< Empty for the game's own.
        uint64_t seed = 1;
        DateTime clock{2030, 1, 7, 10};
        std::string locale = "en_US";
        IVec2 size{540, 960};
        bool sdkPublishing = false;
        bool render = false;
        std::string audioFile;
        bool keepGoing = false;  ///< Raised errors and unknown sounds are printed instead of failing the run.
        /// Gets a line with the hash of the store as it was opened, and another after each frame's write.
        std::filesystem::path storeLog;
    };

    using Command = std::function<void(Playtest&, const ScriptLine&)>;
    /// `detail` is what follows the dot, for a probe whose name ends with one.
    using Probe = std::function<Value(const Playtest&, std::string_view detail)>;

    /// `arguments` is the least and the most that the command takes.
    static bool AddCommand(std::string name, IVec2 arguments, Command command);
    static bool AddProbe(std::string name, Probe probe);
    /// Called just before the game starts, for whatever has to listen from the beginning.
    static bool AddLaunchHook(std::function<void(Playtest&)> hook);

    explicit Playtest(Options options);
    ~Playtest();

    /// Raises an error that gives the failing line, what it saw, the open panels and the last lines of the log.
    void Run(const std::string& script, const std::filesystem::path& file);
    void RunFile(const std::filesystem::path& file);
    void Execute(const ScriptLine& line);
    Value Read(std::string_view probe) const;

    void Launch();
    bool Launched() const { return launched; }
    void Step(int frames = 1);
    void Pass(float seconds);
    /// Steps until the condition holds, and answers whether it did in time.
    bool StepUntil(const std::function<bool()>& condition, float seconds);
    void Quit();
    [[noreturn]] void Kill();
    /// Of every stored key, its type and its value.
    static uint64_t StoreHash();

    /// A press and a release in the following frames. Points are shares of the screen.
    void Touch(Vec2 from, Vec2 to);
    void Swipe(Vec2 direction);

    const Options& Settings() const { return options; }
    Statistics& Stats() const { return *statistics; }

    /// Bots, by name. Each acts before every frame.
    std::map<std::string, std::function<void()>> bots;
    /// How often things have happened, by probe.
    std::map<std::string, int, std::less<>> tallies;
    TimeSpan clockShift;

private:
    void SetUpDevice();
    void Listen();
    std::string Situation() const;
    void RemoveTemporaryProfile() const;
    void LogStore(std::string_view moment) const;

    Options options;
    std::filesystem::path profile;
    std::unique_ptr<Statistics> statistics;
    std::unique_ptr<Recorder> recorder;
    std::vector<std::string> lastLogLines;
    std::string fault;
    int storeLog = -1;
    bool sceneLoaded = false;  ///< In the frame under way.
    bool launched = false;
    bool ended = false;
};

/// Runs its body once at start-up; for adding commands and probes from any source file.
#define PLAYTEST_EXTENSION(name)                                     \
    static void name();                                              \
    [[maybe_unused]] static const bool added##name = (name(), true); \
    static void name()
