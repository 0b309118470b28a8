/*
 * Registers the script commands for flow, settings, keys, touches and the device, and the probes
 * that report on the engine. Conditions run from `until` and `expect` through Await to Holds,
 * which reads a probe and compares it with the script's text. A wait that runs out throws GaveUp,
 * which `maybe` catches so that the script goes on. Commands added by AddAction launch the game
 * first and step one frame afterwards.
 */
#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "playtest/Playtest.h"
#include "playtest/Statistics.h"

// The commands that steer the script and the device, and the probes that know nothing of the game.

namespace {

/// The first three arguments: a probe, a comparison and a value.
bool Holds(const Playtest& game, const ScriptLine& line) {
    // The index picks from both arrays below, so all three lists must keep the same order.
    const int comparison = line.Choice(1, {"==", "!=", "<", "<=", ">", ">="});
    const Value seen = game.Read(line.Text(0));
    const std::optional<double> a = ParseDouble(seen.ToString()), b = ParseDouble(line.Text(2));
    // Equality is numeric only if the probe itself returned a number. The number 1 then equals
    // "1.0", while the text "1.0" does not equal "1".
    if (a && b && seen.IsNumber()) {
        return std::array{a == b, a != b, a<b, a <= b, a> b, a >= b}[comparison];
    }
    const bool same = seen.ToString() == line.Text(2);
    const bool numeric = a && b;
    // An ordering needs numbers on both sides: "none" is neither below 5 nor at least 5, so such a
    // wait goes on until the probe yields a number.
    return std::array{
        same, !same, numeric && a < b, numeric && a <= b, numeric && a > b, numeric && a >= b}[comparison];
}

void Await(Playtest& game, const ScriptLine& line, float seconds) {
    if (!game.StepUntil([&] { return Holds(game, line); }, seconds)) {
        // Reads the probe once more, so the message shows the value at the end of the wait.
        throw GaveUp("{} is {}", line.Text(0), game.Read(line.Text(0)).ToString());
    }
}

void AwaitWithin(Playtest& game, const ScriptLine& line) {
    constexpr float defaultSeconds = 30;
    // Four arguments pass the registered range of three to five but mean nothing, so they are
    // refused here. A full line is `until scene == Menu within 10`.
    if (line.ArgumentCount() > 3 && (line.ArgumentCount() != 5 || line.Text(3) != "within")) {
        throw UsageError("expected 'within SECONDS'");
    }
    Await(game, line, line.ArgumentCount() > 3 ? line.Number(4) : defaultSeconds);
}

void WriteSetting(Playtest&, const ScriptLine& line) {
    const Value value = line.Typed(1);
    // Tested before the general number case, so that whole numbers are stored as integers. The
    // type matters later, because ReadSetting treats strings apart from the rest.
    if (value.IsInteger()) {
        Store::SetInt(line.Text(0), value.Int());
    } else if (value.IsNumber()) {
        Store::SetFloat(line.Text(0), value.Float());
    } else {
        Store::SetString(line.Text(0), value.Text());
    }
}

void ShiftClock(Playtest& game, const ScriptLine& line) {
    static const std::map<char, double> unitSeconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& shift = line.Text(0);
    // The last character is the unit and all before it the amount: "-30m" is -30 * 60 = -1800
    // seconds.
    const std::optional<double> amount = ParseDouble(shift.substr(0, shift.size() - 1));
    if (!amount || !unitSeconds.contains(shift.back())) {
        throw UsageError("expected a shift such as +25h, -30m, +90s or +2d");
    }
    // Shifts add up: +25h followed by -1h leaves the clock 24 hours ahead.
    game.clockShift = game.clockShift + TimeSpan::FromSeconds(*amount * unitSeconds.at(shift.back()));
}

/// "s", or a chord such as "leftShift+rightShift+s": the keys before the last are held while it is pressed.
void PressKey(Playtest& game, const ScriptLine& line) {
    std::vector<Key> keys;
    for (const std::string& name : SplitNonEmpty(line.Text(0), "+")) {
        // Only the first letter is raised, which turns "leftShift" into the enum's "LeftShift".
        const std::optional<Key> key = ParseEnum<Key>(ToUpper(name.substr(0, 1)) + name.substr(1));
        if (!key) {
            throw UsageError("there is no key '{}'", name);
        }
        keys.push_back(*key);
    }
    // A text made only of plus signs splits into no names at all.
    if (keys.empty()) {
        throw UsageError("there is no key '{}'", line.Text(0));
    }
    // All keys go down before the first frame and up before the second, so the game gets one full
    // frame with the whole chord held.
    for (const bool down : {true, false}) {
        for (const Key key : keys) {
            Input::FeedKey(key, down);
        }
        game.Step();
    }
}

void Attempt(Playtest& game, const ScriptLine& line) {
    try {
        // The arguments form a command line of their own, so `maybe` can wrap any command, even
        // `repeat`.
        game.Execute(line.From(0));
    } catch (const GaveUp& reason) {
        Log::Info("Going on all the same: {}", reason.what());
    }
}

// Goes depth first and feeds each result into the next, so the order and nesting of objects count
// as well as their local poses. Names do not. The raw bytes are hashed, so the slightest change in
// a float shows.
uint64_t HashObjects(std::span<Object* const> objects, uint64_t hash) {
    for (const Object* object : objects) {
        const Mat4 pose = ComposeMatrix(object->LocalPosition(), object->LocalRotation(), object->LocalScale());
        hash = HashObjects(object->ChildView(), HashText({reinterpret_cast<const char*>(&pose), sizeof(pose)}, hash));
    }
    return hash;
}

std::string TextOf(const Store::Setting& setting) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, setting);
}

Value StateHash(const Playtest&, std::string_view) {
    // The hash of the store is the seed, so a changed setting alters the result even if no object
    // has moved.
    return fmt::format("{:016x}", HashObjects(Object::Roots(), Playtest::StoreHash()));
}

Value ReadSetting(const Playtest&, std::string_view key) {
    const auto found = Store::All().find(key);
    if (found == Store::All().end()) {
        return "none";
    }
    const std::string text = TextOf(found->second);
    // A stored string stays text even if it looks like a number, so Holds tests it for equality as
    // text.
    return std::holds_alternative<std::string>(found->second) ? Value(text) : Value::FromWord(text);
}

/// Adds a command that acts on the running game, and lets a frame pass for it to show.
void AddAction(std::string name, IVec2 arguments, Playtest::Command act) {
    // `act` is captured by value because the command is kept long after this call returns.
    Playtest::AddCommand(std::move(name), arguments, [act](Playtest& game, const ScriptLine& line) {
        game.Launch();
        act(game, line);
        game.Step();
    });
}

}  // namespace

PLAYTEST_EXTENSION(ScriptCommands) {
    using Line = const ScriptLine&;
    Playtest::AddCommand("store", {2, 2}, WriteSetting);
    // The path is relative to the folder of the script that includes it, not to the working
    // directory.
    Playtest::AddCommand("include", {1, 1},
                         [](Playtest& game, Line line) { game.RunFile(line.file.parent_path() / line.Text(0)); });
    Playtest::AddCommand("wait", {1, 1}, [](Playtest& game, Line line) { game.Pass(line.Number(0)); });
    Playtest::AddCommand("until", {3, 5}, AwaitWithin);
    // Shares Await with `until` but allows no time, so the condition has to hold already.
    Playtest::AddCommand("expect", {3, 3}, [](Playtest& game, Line line) { Await(game, line, 0); });
    Playtest::AddCommand("print", {1, 1},
                         [](Playtest& game, Line line) { fmt::print("{}\n", game.Read(line.Text(0)).ToString()); });
    Playtest::AddCommand("maybe", {1, 9}, Attempt);
    Playtest::AddCommand("repeat", {2, 9}, [](Playtest& game, Line line) {
        // The count is cut to a whole number, and zero or less runs nothing. It is one of the nine
        // arguments, which leaves eight words for the repeated command.
        for (int i = 0; i < static_cast<int>(line.Number(0)); ++i) {
            game.Execute(line.From(1));
        }
    });
    Playtest::AddCommand("shot", {1, 1}, [](Playtest& game, Line line) {
        // A launched game is asked for no further frame, so the shot shows the moment that the
        // script has reached.
        game.Step(game.Launched() ? 0 : 1);
        Graphics::Capture().SavePng(line.Text(0));
    });
    Playtest::AddCommand("mark", {0, 0}, [](Playtest& game, Line) { game.Stats().Reset(); });
    Playtest::AddCommand("quit", {0, 0}, [](Playtest& game, Line) { game.Quit(); });
    Playtest::AddCommand("kill", {0, 0}, [](Playtest& game, Line) { game.Kill(); });
    Playtest::AddCommand("killAfter", {1, 1}, [](Playtest& game, Line line) {
        // With 3, the first three calls only count down and the fourth kills the game. The bot is
        // stored under a fixed name, so a second `killAfter` replaces the countdown of the first.
        game.bots["killAfter"] = [&game, framesLeft = RoundToInt(line.Number(0))]() mutable {
            if (framesLeft-- <= 0) {
                game.Kill();
            }
        };
    });
}

PLAYTEST_EXTENSION(DeviceCommands) {
    using Line = const ScriptLine&;
    Playtest::AddCommand("swipe", {1, 1}, [](Playtest& game, Line line) {
        // In the order of the choices below; y points up.
        const Vec2 directions[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        game.Swipe(directions[line.Choice(0, {"left", "right", "up", "down"})]);
        game.Step(2);
    });
    Playtest::AddCommand("touch", {2, 2}, [](Playtest& game, Line line) {
        // Fractions of the screen, as in Press, so scripts do not depend on the resolution.
        const Vec2 point(line.Number(0), line.Number(1));
        game.Touch(point, point);
        game.Step(2);
    });
    Playtest::AddCommand("key", {1, 1}, PressKey);
    Playtest::AddCommand("clock", {1, 1}, ShiftClock);
    // Added without AddAction, so it neither launches the game nor steps a frame, and a script can
    // set the network before the game starts.
    Playtest::AddCommand("network", {1, 1},
                         [](Playtest&, Line line) { Device::facts.networkReachable = line.IsOn(0); });
    AddAction("focus", {1, 1}, [](Playtest&, Line line) { GameLoop::SetFocused(line.IsOn(0)); });
    AddAction("minimise", {0, 0}, [](Playtest&, Line) { GameLoop::SetPaused(true); });
    AddAction("restore", {0, 0}, [](Playtest&, Line) { GameLoop::SetPaused(false); });
}

// Yes-or-no probes return 0 or 1 as integers, so that Holds compares them as numbers.
PLAYTEST_EXTENSION(EngineProbes) {
    Playtest::AddProbe("scene", [](auto&, auto) { return Scenes::ActiveName(); });
    Playtest::AddProbe("time", [](auto&, auto) { return Time::PreciseRealNow(); });
    // Goes through the printed text because a float such as 0.1 widened to a double no longer
    // equals the 0.1 that a script's text parses to.
    Playtest::AddProbe("timeScale", [](auto&, auto) { return Value::FromWord(fmt::format("{}", Time::Scale())); });
    Playtest::AddProbe("quitting", [](auto&, auto) { return int{Device::QuitRequested()}; });
    Playtest::AddProbe("touched", [](auto&, auto) {
        const IVec2 point = Input::PointerPosition();
        // Flips y to count from the opposite edge: on a screen 1000 high, 200 is reported as 800.
        return fmt::format("{} {}", point.x, Screen::Height() - point.y);
    });
    Playtest::AddProbe("objects", [](auto&, auto) { return Statistics::ObjectCount(); });
    Playtest::AddProbe("stats", [](const Playtest& game, auto) { return game.Stats().ToJson(); });
    Playtest::AddProbe(
        "graphics", [](auto&, auto) -> Value { return Graphics::IsOpen() ? Value(Graphics::DeviceName()) : "none"; });
    Playtest::AddProbe("pictureBytes", [](auto&, auto) { return static_cast<int64_t>(Graphics::PictureBytes()); });
    Playtest::AddProbe("meshBytes", [](auto&, auto) { return static_cast<int64_t>(Mesh::HeldBytes()); });
    Playtest::AddProbe("active.", [](auto&, std::string_view path) { return int{!!Object::Find(path)}; });
    Playtest::AddProbe("position.", [](auto&, std::string_view path) -> Value {
        // A missing object reads as "none", which a script can wait on with == or !=.
        const Ref<Object> object = Object::Find(path);
        if (!object) {
            return "none";
        }
        const Vec3 at = object->Position();
        return fmt::format("{} {} {}", at.x, at.y, at.z);
    });
    Playtest::AddProbe("playing.", [](auto&, std::string_view event) { return int{Audio::IsPlaying(event)}; });
    Playtest::AddProbe("store.", ReadSetting);
    Playtest::AddProbe("storeKeys", [](auto&, auto) {
        std::string keys;
        for (const auto& [key, setting] : Store::All()) {
            // The space goes before every key but the first, so the list has none at its end.
            keys += keys.empty() ? key : " " + key;
        }
        return Value(keys);
    });
    Playtest::AddProbe("storeDump", [](auto&, auto) {
        std::string lines;
        for (const auto& [key, setting] : Store::All()) {
            // One setting a line, the key first, with no line break after the last.
            lines += fmt::format("{}{} {}", lines.empty() ? "" : "\n", key, TextOf(setting));
        }
        return Value(lines);
    });
    Playtest::AddProbe("clock", [](auto&, auto) {
        const DateTime now = Device::Now();
        return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                           now.Minute(), now.Second());
    });
    Playtest::AddProbe("stateHash", StateHash);
    for (const std::string name : {"errors", "links", "notSaving", "sounds.", "events."}) {
        // `name` is copied into the probe, as the loop variable is gone after each turn. What has
        // never been counted reads as 0, so `expect errors == 0` holds from the start.
        Playtest::AddProbe(name, [name](const Playtest& game, std::string_view detail) {
            const auto found = game.tallies.find(name + std::string(detail));
            return found == game.tallies.end() ? 0 : found->second;
        });
    }
}
