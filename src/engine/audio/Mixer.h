#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

/// The sound device, through OpenAL. It decodes recordings and plays them on channels; it decides nothing.
class Mixer {
public:
    using Channel = unsigned;  ///< 0 is none.

    /// Null when there is no device.
    static std::unique_ptr<Mixer> Open(bool loopback, int sampleRate);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// The recording must stay where it is for as long as the mixer lives.
    Channel Play(const std::vector<uint8_t>& recording, float gain, float pitch, bool loop);
    /// Decodes ahead of time, so that the first play costs nothing.
    unsigned Prepare(const std::vector<uint8_t>& recording);
    void SetGain(Channel channel, float gain);
    void SetPaused(Channel channel, bool paused);
    /// Gives the channel up. Unless it is cut, what it is playing rings out.
    void Release(Channel channel, bool cut);
    void Render(std::span<float> stereo);

private:
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context) : device(device), context(context) {}

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::map<const void*, unsigned> buffers;
    std::vector<Channel> released;
};
