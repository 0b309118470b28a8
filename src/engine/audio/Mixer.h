#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "engine/audio/OutputStage.h"

struct ALCcontext_struct;
struct ALCdevice_struct;

/// The sound device: OpenAL mixes, the output stage brings the mix up to its loudness, and the speakers, through SDL,
/// or a recording take what comes out. It decodes recordings and plays them on channels; it decides nothing.
class Mixer {
public:
    using Channel = unsigned;  ///< 0 is none.
    using Recording = std::vector<uint8_t>;

    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open(bool loopback, int sampleRate);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Starts decoding the short recordings on another thread; a long one is decoded each time that it is played.
    /// Called once. The recordings must stay where they are for as long as the mixer lives.
    void Load(std::vector<const Recording*> recordings);
    /// A recording that is not decoded yet starts as soon as it is; the frame does not wait for it.
    Channel Play(const Recording& recording, float gain, float pitch, bool loop);
    void SetGain(Channel channel, float gain);
    void SetPaused(Channel channel, bool paused);
    /// Lifts the whole mix by this much over its usual loudness.
    void SetLevel(float decibels);
    /// Gives the channel up. What it is playing rings out, or if it is cut, fades within a few frames.
    void Release(Channel channel, bool cut);
    void Update();
    /// The next stretch of the mix, as interleaved stereo. The speakers call it on their own thread, so only a
    /// loopback mixer's caller may.
    void Render(std::span<float> stereo);

private:
    using Buffer = std::shared_future<unsigned>;

    struct Start {
        Buffer buffer;
        bool paused = false;
    };

    struct Ending {
        Channel channel = 0;
        bool cut = false;
    };

    Mixer(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback);
    static void RenderForSpeakers(void* self, uint8_t* bytes, int length);

    void StartWhatIsDecoded();
    void DropIdleLongRecordings();

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    bool loopback;
    OutputStage output;
    uint32_t speakers = 0;  ///< SDL's audio device, 0 for a loopback mixer.
    std::vector<std::packaged_task<unsigned()>> jobs;
    std::map<const Recording*, Buffer> buffers;
    std::map<Channel, const Recording*> playing;
    std::map<Channel, Start> waiting;
    std::vector<Ending> endings;
    std::jthread decoder;
};
