#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <SDL.h>
#include <sndfile.h>

#include "engine/core/Error.h"
#include "engine/core/Math.h"

namespace {

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// The recordings leave room for many sounds at once, so the mix is brought up at the end, to -18 LUFS in a run as other
// games are. Its true peak is held at -1.5 dBTP, half a decibel inside -1 dBTP, because meters find the peaks between
// the samples a little differently.
const float mixGain = FromDecibels(3.8f);
const float ceiling = FromDecibels(-1.5f);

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

/// A new OpenAL buffer, or 0 for a damaged recording. Safe on any thread.
ALuint Decode(std::span<const uint8_t> recording) {
    MemoryFile memory{recording};
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        return 0;
    }
    std::vector<short> samples(info.frames * info.channels);
    samples.resize(sf_read_short(file, samples.data(), std::ssize(samples)));
    sf_close(file);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), info.samplerate);
    return buffer;
}

/// Music and ambience, which would take some 60 MB if all were kept decoded.
bool IsLong(const Mixer::Recording* recording) {
    constexpr size_t longBytes = 100'000;
    return recording->size() > longBytes;
}

bool IsReady(const std::shared_future<ALuint>& buffer) {
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool IsInState(ALuint source, ALint wanted) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == wanted;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback, int sampleRate) {
    // The speakers are fed from a loopback device too, so that they hear what a recording holds, output stage and all.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        return nullptr;
    }
    // The output stage limits the mix, so OpenAL's own limiter, which only guards full scale, is off.
    const ALCint format[] = {ALC_FREQUENCY,
                             sampleRate,
                             ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_OUTPUT_LIMITER_SOFT,
                             ALC_FALSE,
                             ALC_HRTF_SOFT,
                             ALC_FALSE,
                             0};
    ALCcontext* context = alcCreateContext(device, format);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    std::unique_ptr<Mixer> mixer(new Mixer(device, context, loopback));
    if (loopback) {
        return mixer;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    // 1024 frames, 23 ms, is as late as a tap's click may come.
    SDL_AudioSpec wanted{.freq = sampleRate,
                         .format = AUDIO_F32SYS,
                         .channels = 2,
                         .samples = 1024,
                         .callback = RenderForSpeakers,
                         .userdata = mixer.get()};
    mixer->speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (mixer->speakers == 0) {
        mixer.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(mixer->speakers, 0);
    return mixer;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback), output(mixGain, ceiling) {}

void Mixer::RenderForSpeakers(void* self, uint8_t* bytes, int length) {
    static_cast<Mixer*>(self)->Render({reinterpret_cast<float*>(bytes), size_t(length) / sizeof(float)});
}

Mixer::~Mixer() {
    if (speakers != 0) {
        // Nothing may render once the device starts to go.
        SDL_CloseAudioDevice(speakers);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    decoder = {};
    for (const Ending& ending : endings) {
        alDeleteSources(1, &ending.channel);
    }
    for (const auto& [recording, buffer] : buffers) {
        if (IsLong(recording) || IsReady(buffer)) {
            alDeleteBuffers(1, &buffer.get());
        }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Load(std::vector<const Recording*> recordings) {
    std::stable_sort(recordings.begin(), recordings.end(), [](auto* a, auto* b) { return a->size() < b->size(); });
    std::erase_if(recordings, IsLong);
    for (const Recording* recording : recordings) {
        jobs.emplace_back([recording] { return Decode(*recording); });
        buffers[recording] = jobs.back().get_future();
    }
    decoder = std::jthread([this](std::stop_token stop) {
        for (size_t i = 0; i < jobs.size() && !stop.stop_requested(); ++i) {
            jobs[i]();
        }
    });
}

Mixer::Channel Mixer::Play(const Recording& recording, float gain, float pitch, bool loop) {
    Channel channel = 0;
    alGenSources(1, &channel);
    alSourcei(channel, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(channel, AL_PITCH, pitch);
    SetGain(channel, gain);
    if (!buffers.contains(&recording)) {
        buffers[&recording] = std::async(std::launch::async, Decode, std::span(recording));
    }
    playing[channel] = &recording;
    waiting[channel] = {buffers[&recording]};
    StartWhatIsDecoded();
    return channel;
}

void Mixer::StartWhatIsDecoded() {
    std::erase_if(waiting, [this](const auto& entry) {
        const auto& [channel, start] = entry;
        // A loopback mix waits for the decoder, so that it comes out the same every time.
        if (start.paused || !(loopback || IsReady(start.buffer))) {
            return false;
        }
        alSourcei(channel, AL_BUFFER, static_cast<ALint>(start.buffer.get()));
        alSourcePlay(channel);
        return true;
    });
}

void Mixer::SetGain(Channel channel, float gain) {
    alSourcef(channel, AL_GAIN, gain);
}

void Mixer::SetLevel(float decibels) {
    output.SetGain(mixGain * FromDecibels(decibels));
}

void Mixer::SetPaused(Channel channel, bool paused) {
    if (const auto start = waiting.find(channel); start != waiting.end()) {
        start->second.paused = paused;
    } else if (paused) {
        alSourcePause(channel);
    } else if (IsInState(channel, AL_PAUSED)) {
        alSourcePlay(channel);
    }
}

void Mixer::Release(Channel channel, bool cut) {
    waiting.erase(channel);
    endings.push_back({channel, cut});
}

void Mixer::Update() {
    // Stopping in mid-wave would click.
    constexpr float fadePerFrame = 0.4f;
    constexpr float inaudible = 0.002f;
    StartWhatIsDecoded();
    std::erase_if(endings, [this](const Ending& ending) {
        float gain = 0;
        alGetSourcef(ending.channel, AL_GAIN, &gain);
        if (gain < inaudible || !IsInState(ending.channel, AL_PLAYING)) {
            alDeleteSources(1, &ending.channel);
            playing.erase(ending.channel);
            return true;
        }
        if (ending.cut) {
            SetGain(ending.channel, gain * fadePerFrame);
        }
        return false;
    });
    DropIdleLongRecordings();
}

void Mixer::DropIdleLongRecordings() {
    std::erase_if(buffers, [this](const auto& entry) {
        const auto plays = [&](const auto& channel) { return channel.second == entry.first; };
        if (!IsLong(entry.first) || std::any_of(playing.begin(), playing.end(), plays) || !IsReady(entry.second)) {
            return false;
        }
        alDeleteBuffers(1, &entry.second.get());
        return true;
    });
}

void Mixer::Render(std::span<float> stereo) {
    alcRenderSamplesSOFT(device, stereo.data(), Count(stereo) / 2);
    output.Process(stereo);
}
