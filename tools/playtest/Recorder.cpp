/*
 * Opens the audio in loopback together with a WAV file, and then each recorded frame pulls the
 * next sixtieth of a second from the mixer and appends it.
 */
#include "playtest/Recorder.h"

#include <sndfile.h>

#include "engine/audio/Audio.h"

constexpr int channels = 2;

Recorder::Recorder(const std::string& path) {
    // Floats, so that a mix that would clip shows as samples beyond 1.
    SF_INFO format{.samplerate = Audio::sampleRate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    if (!Audio::Open(Audio::Output::Loopback) || !(file = sf_open(path.c_str(), SFM_WRITE, &format))) {
        throw Error("The sound cannot be recorded to {}", path);
    }
}

Recorder::~Recorder() {
    sf_close(file);
    Audio::Close();
}

void Recorder::RecordFrame() {
    // Both channels share the buffer: at 48000 samples a second it would hold 800 * 2 = 1600
    // floats.
    std::array<float, Audio::sampleRate / 60 * channels> samples{};
    Audio::Mix(samples);
    sf_write_float(file, samples.data(), samples.size());
}
