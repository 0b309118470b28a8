/*
 * Runs scripts against the game by looking up each line's command in a registry that extensions
 * fill at start-up. Commands move the game on through Step, which launches it on first use, lets
 * the bots act and then runs one fixed-length frame at a time. Listeners note faults while a frame
 * runs, and Step raises them once it is over. Run then adds the script line and the situation to
 * the error. Quit ends the game in order, whereas Kill ends the process on the spot.
 */
#include "playtest/Playtest.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/Graphics.h"
#include "playtest/Recorder.h"
#include "playtest/Statistics.h"

namespace fs = std::filesystem;

namespace {

struct Extensions {
    struct CommandEntry {
        IVec2 arguments;
        Playtest::Command run;
    };

    std::map<std::string, CommandEntry> commands;
    // std::less<> lets Read search with a string_view, without building a string.
    std::map<std::string, Playtest::Probe, std::less<>> probes;
    std::vector<std::function<void(Playtest&)>> launchHooks;
};

// Extensions register while static objects are being initialised, in no fixed order between source
// files. A static inside the function is constructed on first use, so it exists whichever file
// comes first.
Extensions& Added() {
    static Extensions extensions;
    return extensions;
}

/// An error whose message already says where it happened.
template <class Base>
struct Located : Base {
    using Base::Base;
};

fs::path MakeTemporaryFolder() {
    // mkdtemp overwrites the X's in place, so afterwards `pattern` holds the real path.
    std::string pattern = fs::temp_directory_path() / "wildtrail-profile-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Error("No temporary profile can be made in {}", fs::temp_directory_path().string());
    }
    return pattern;
}

}  // namespace

// The first command of a name wins: a duplicate is not added, and the answer is false.
bool Playtest::AddCommand(std::string name, IVec2 arguments, Command command) {
    return Added().commands.emplace(std::move(name), Extensions::CommandEntry{arguments, std::move(command)}).second;
}

bool Playtest::AddProbe(std::string name, Probe probe) {
    return Added().probes.emplace(std::move(name), std::move(probe)).second;
}

bool Playtest::AddLaunchHook(std::function<void(Playtest&)> hook) {
    Added().launchHooks.push_back(std::move(hook));
    return true;
}

// `profile` is initialised from `options`, not from `chosen`, which has been moved from by then.
// This relies on `options` being declared first in the class.
Playtest::Playtest(Options chosen)
    : options(std::move(chosen)),
      profile(options.profile.empty() ? MakeTemporaryFolder() : options.profile),
      statistics(std::make_unique<Statistics>()) {
    Store::Open(profile);
    if (!options.storeLog.empty()) {
        // O_APPEND keeps what earlier processes wrote, so one log can span a killed run and the
        // run after it.
        storeLog = open(options.storeLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        LogStore("opened");
        Store::writing.Subscribe(this, [this] { LogStore("writing"); });
    }
    Log::OpenFile(profile / "wildtrail.log", false);
    SetUpDevice();
    Listen();
}

// Quit comes first, while the listeners and the profile folder are still there, and does nothing
// if the script has quit already. The store log is closed last, because a write of the store
// during quitting still logs to it.
Playtest::~Playtest() {
    Guarded([this] { Quit(); });
    Log::Written().Unsubscribe(this);
    Audio::played.Unsubscribe(this);
    Audio::unknownEvent.Unsubscribe(this);
    Store::notSaving.Unsubscribe(this);
    Store::writing.Unsubscribe(this);
    Scenes::loaded.Unsubscribe(this);
    RemoveTemporaryProfile();
    if (storeLog >= 0) {
        close(storeLog);
    }
}

void Playtest::SetUpDevice() {
    // "en_US" gives language "en" and country "US"; "de" alone leaves the country empty.
    const std::vector<std::string> locale = Split(options.locale, "_-.");
    Device::facts.language = locale[0];
    Device::facts.country = locale.size() > 1 ? locale[1] : "";
    Device::facts.dataFolder = profile;
    // Worked out anew at each call, so a changed clockShift counts at once: a start at 10:00, 90 s
    // played and a shift of 2 hours give 12:01:30.
    Device::facts.clock = [this] { return options.clock.AddSeconds(Time::PreciseRealNow()) + clockShift; };
    Device::facts.openUrl = [this](const std::string&) { ++tallies["links"]; };
    Screen::SetWindowSize(options.size);
    Random::Seed(options.seed);
}

void Playtest::Listen() {
    // Only notes the fault, since it is called from within the game's own code; Step or Quit
    // raises it later. Without keepGoing the first fault is kept and later ones are dropped until
    // it has been raised. With keepGoing each distinct text is printed once and then only counted.
    const auto noteFault = [this](std::string text) {
        if (options.keepGoing) {
            if (tallies["fault." + text]++ == 0) {
                fmt::print(stderr, "frame {}: {}\n", Time::Frame(), text);
            }
        } else if (fault.empty()) {
            fault = std::move(text);
        }
    };
    Log::Written().Subscribe(this, [this, noteFault](LogKind kind, std::string_view text) {
        constexpr size_t linesKept = 12;
        const std::string line = fmt::format("{}: {}", kind, text);
        std::erase(lastLogLines, line);  // A line that is polled for must not crowd out the rest.
        if (lastLogLines.size() == linesKept) {
            lastLogLines.erase(lastLogLines.begin());
        }
        lastLogLines.push_back(line);
        // Counts everything from LogKind::Error upwards, but only an Exception is also noted as a
        // fault.
        tallies["errors"] += kind >= LogKind::Error ? 1 : 0;
        if (kind == LogKind::Exception) {
            noteFault(fmt::format("the game raised an error: {}", text));
        }
    });
    Audio::played.Subscribe(this, [this](std::string_view name) { ++tallies[fmt::format("sounds.{}", name)]; });
    Store::notSaving.Subscribe(this, [this] { ++tallies["notSaving"]; });
    Scenes::loaded.Subscribe(this, [this](const std::string&) { sceneLoaded = true; });
    Audio::unknownEvent.Subscribe(this, [noteFault](std::string_view name) {
        noteFault(fmt::format("the game played the unknown sound event '{}'", name));
    });
}

void Playtest::Run(const std::string& script, const fs::path& file) {
    for (const ScriptLine& line : ScriptLine::Parse(script, file)) {
        if (ended) {
            return;
        }
        // A Located error comes from a Run nested inside a command and already names the innermost
        // line, so it passes unchanged. Its handlers must stand before those of the base classes,
        // which would catch it too. A usage error gets no situation, as the mistake is in the
        // script.
        try {
            Execute(line);
        } catch (const Located<UsageError>&) {
            throw;
        } catch (const Located<Error>&) {
            throw;
        } catch (const UsageError& error) {
            throw Located<UsageError>("{}\n  {}", line.where, error.what());
        } catch (const std::exception& error) {
            throw Located<Error>("{}\n  {}\n{}", line.where, error.what(), Situation());
        }
    }
}

void Playtest::RunFile(const fs::path& file) {
    const std::ifstream stream(file);
    if (!stream) {
        throw UsageError("{} cannot be read", file.string());
    }
    std::ostringstream script;
    script << stream.rdbuf();
    Run(script.str(), file);
}

void Playtest::Execute(const ScriptLine& line) {
    const auto command = Added().commands.find(line.Name());
    if (command == Added().commands.end()) {
        throw UsageError("there is no command '{}'", line.Name());
    }
    const IVec2 range = command->second.arguments;
    // Both ends are included: {1, 2} accepts one or two arguments.
    if (line.ArgumentCount() < range.x || line.ArgumentCount() > range.y) {
        throw UsageError("'{}' takes {} to {} arguments", line.Name(), range.x, range.y);
    }
    command->second.run(*this, line);
}

// Tries the whole name first, then the part up to and including the first dot. "runner.x" is found
// whole, with an empty detail; "panel.Shop" is not, so "panel." is called with "Shop". Without a
// dot, npos + 1 wraps to 0 and the second attempt looks for an empty name.
Value Playtest::Read(std::string_view probe) const {
    const size_t afterDot = probe.find('.') + 1;
    for (const size_t length : {probe.size(), afterDot}) {
        if (const auto found = Added().probes.find(probe.substr(0, length)); found != Added().probes.end()) {
            return found->second(*this, probe.substr(length));
        }
    }
    throw UsageError("there is no probe '{}'", probe);
}

void Playtest::Launch() {
    // The flag is set before the work starts, so a hook that calls Step or Launch does not start
    // the game again.
    if (std::exchange(launched, true)) {
        return;
    }
    Resources::Open(options.content.empty() ? Folders::Content() : options.content);
    if (!options.audioFile.empty()) {
        recorder = std::make_unique<Recorder>(options.audioFile);
    }
    for (const auto& hook : Added().launchHooks) {
        hook(*this);
    }
    Scenes::Load(0);
}

void Playtest::Step(int frames) {
    Launch();
    const std::function<void()> draw = options.render ? Graphics::Draw : nullptr;
    for (int i = 0; i < frames; ++i) {
        // A bot must not remove itself from the map while acting, as this loop is standing on its
        // entry.
        for (const auto& [name, act] : bots) {
            act();
        }
        // The steady clock only measures what the frame cost. The game is always told that
        // frameSeconds have passed, however slow the machine is.
        const auto start = std::chrono::steady_clock::now();
        GameLoop::Frame(GameLoop::frameSeconds, draw);
        const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - start;
        statistics->AddFrame(spent.count(), options.render, std::exchange(sceneLoaded, false));
        LogStore("frame");
        if (recorder) {
            recorder->RecordFrame();
        }
        // Checked last, so the failing frame is still in the statistics, the store log and the
        // recording. The exchange clears the fault, so it is raised only once.
        if (!fault.empty()) {
            throw Error(std::exchange(fault, ""));
        }
    }
}

void Playtest::Pass(float seconds) {
    Step(RoundToInt(seconds / GameLoop::frameSeconds));
}

bool Playtest::StepUntil(const std::function<bool()>& condition, float seconds) {
    Launch();
    // The condition is checked before the first step and again after the last. A budget of two
    // frames means up to two steps and three checks; zero seconds means a single check.
    for (int framesLeft = RoundToInt(seconds / GameLoop::frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Playtest::Quit() {
    // Set before anything can throw, so the destructor does not shut the game down a second time.
    // Run also reads it to skip the lines after a quit.
    if (std::exchange(ended, true)) {
        return;
    }
    recorder.reset();
    GameLoop::Quit();
    Graphics::Close();
    // No Step follows that could raise a fault noted during the shutdown, so it is raised here.
    if (!fault.empty()) {
        throw Error("while quitting, {}", std::exchange(fault, ""));
    }
}

// _exit runs no destructors and flushes no streams, so the temporary folder and stdout are dealt
// with by hand. The game is not told to quit, so it gets no chance to save.
void Playtest::Kill() {
    RemoveTemporaryProfile();
    std::fflush(stdout);
    _exit(0);
}

uint64_t Playtest::StoreHash() {
    uint64_t hash = HashText("");
    for (const auto& [key, setting] : Store::All()) {
        const std::string value = std::visit([](const auto& held) { return fmt::format("{}", held); }, setting);
        // Each hash seeds the next, so the order of the keys matters. Adding the variant's index
        // tells a number 1 from a text "1".
        hash = HashText(value, HashText(key, hash + setting.index()));
    }
    return hash;
}

void Playtest::LogStore(std::string_view moment) const {
    if (storeLog >= 0) {
        // One unbuffered write a line, so that a line is either whole or missing when the process is killed.
        const std::string line = fmt::format("{} {:016x}\n", moment, StoreHash());
        if (write(storeLog, line.data(), line.size()) != std::ssize(line)) {
            throw Error("The store log {} cannot be written", options.storeLog.string());
        }
    }
}

void Playtest::Touch(Vec2 from, Vec2 to) {
    constexpr int finger = 0;
    Input::FeedPress(finger, from * Vec2(Screen::Size()));
    Input::FeedRelease(finger, to * Vec2(Screen::Size()));
}

void Playtest::Swipe(Vec2 direction) {
    const Vec2 start(0.5f), reach(0.35f, 0.25f);
    // On a screen of 540 by 960, direction (1, 0) goes from the centre at x 270 to x 459, and a
    // vertical swipe covers 240 pixels.
    Touch(start, start + direction * reach);
}

// Relies on the "panels" probe being registered; otherwise Read would throw here and its error
// would replace the one being reported.
std::string Playtest::Situation() const {
    return fmt::format("  at {:.2f} s in the scene '{}', time scale {}, open panels: {}\n  last in the log:\n    {}",
                       Time::RealNow(), Scenes::ActiveName(), Time::Scale(), Read("panels").ToString(),
                       Join(lastLogLines, "\n    "));
}

void Playtest::RemoveTemporaryProfile() const {
    // A profile named in the options belongs to the caller and is kept. Failure to delete is
    // ignored, since the destructor calls this too.
    if (options.profile.empty()) {
        std::error_code ignored;
        fs::remove_all(profile, ignored);
    }
}
