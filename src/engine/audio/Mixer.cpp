#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

/// A recording in memory, dressed up as a file for libsndfile.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? Tell(self) : Length(self));
        return Of(self).position = Clamp(base + offset, 0, Length(self));
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        count = std::min(count, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<uint8_t*>(into));
        Of(self).position += count;
        return count;
    }

    std::span<const uint8_t> bytes;
    sf_count_t position = 0;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback, int sampleRate) {
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) {
        return nullptr;
    }
    const ALCint loopbackFormat[] = {ALC_FREQUENCY,        sampleRate,     ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Mixer>(new Mixer(device, context));
}

Mixer::~Mixer() {
    alDeleteSources(Count(released), released.data());
    for (const auto& [recording, buffer] : buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned Mixer::Prepare(const std::vector<uint8_t>& recording) {
    const auto [entry, fresh] = buffers.emplace(&recording, 0);
    if (!fresh) {
        return entry->second;
    }
    MemoryFile memory{recording};
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        Log::Warning("A sound could not be decoded: {}", sf_strerror(nullptr));
        return 0;
    }
    std::vector<short> samples(info.frames * info.channels);
    samples.resize(sf_read_short(file, samples.data(), std::ssize(samples)));
    sf_close(file);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), info.samplerate);
    return entry->second;
}

Mixer::Channel Mixer::Play(const std::vector<uint8_t>& recording, float gain, float pitch, bool loop) {
    std::erase_if(released, [](Channel old) {
        ALint state = AL_STOPPED;
        alGetSourcei(old, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            alDeleteSources(1, &old);
        }
        return state != AL_PLAYING;
    });
    Channel channel = 0;
    alGenSources(1, &channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(Prepare(recording)));
    alSourcei(channel, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(channel, AL_PITCH, pitch);
    SetGain(channel, gain);
    alSourcePlay(channel);
    return channel;
}

void Mixer::SetGain(Channel channel, float gain) {
    alSourcef(channel, AL_GAIN, gain);
}

void Mixer::SetPaused(Channel channel, bool paused) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    if (paused) {
        alSourcePause(channel);
    } else if (state == AL_PAUSED) {
        alSourcePlay(channel);
    }
}

void Mixer::Release(Channel channel, bool cut) {
    if (cut) {
        alSourceStop(channel);
    }
    released.push_back(channel);
}

void Mixer::Render(std::span<float> stereo) {
    alcRenderSamplesSOFT(device, stereo.data(), Count(stereo) / 2);
}
