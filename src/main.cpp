#include <chrono>
#include <random>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

namespace {

constexpr auto title = "Wildtrail";

/// Holds frames to 60 a second whatever the monitor does, since many of the game's blends are per frame.
class FramePacer {
public:
    /// Waits until the next frame is due, and answers how long the last one took.
    float Wait() {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        due = std::max(due + period, now);
        // Jitter would give some frames two physics steps and others none, which shows as judder.
        constexpr float jitter = 0.25f * GameLoop::frameSeconds;
        return std::abs(seconds - GameLoop::frameSeconds) < jitter ? GameLoop::frameSeconds : seconds;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto period = std::chrono::nanoseconds(1'000'000'000 / 60);

    Clock::time_point last = Clock::now();
    Clock::time_point due = last + period;
};

void Play() {
    Resources::Open(Folders::Content());
    const std::filesystem::path dataFolder = Folders::UserData("wildtrail");
    Store::Open(dataFolder);
    Log::OpenFile(dataFolder / "wildtrail.log", true);

    Window window(title, Screen::Size());
    Graphics::Open(window);
    if (!Audio::Open(Audio::Output::Speakers)) {
        Log::Warning("There is no sound device, so the game is silent.");
    }
    Device::facts = Device::Detect();
    Device::facts.dataFolder = dataFolder;
    Device::facts.graphicsName = Graphics::DeviceName();
    Random::Seed(std::random_device()());
    Store::notSaving.Subscribe(&window,
                               [&] { window.SetTitle(fmt::format("{} (progress is not being saved)", title)); });

    Scenes::Load(0);
    for (FramePacer pacer; !Device::QuitRequested();) {
        const float seconds = pacer.Wait();
        window.PumpEvents();
        GameLoop::Frame(seconds, window.Minimised() ? nullptr : Graphics::Draw);
    }

    Audio::Close();
    GameLoop::Quit();
    Graphics::Close();
}

}  // namespace

int main() {
    try {
        Play();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
