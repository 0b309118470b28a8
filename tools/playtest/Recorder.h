#pragma once

#include <string>

struct sf_private_tag;

/// Writes the game's mix to a WAV file, a frame at a time.
class Recorder {
public:
    explicit Recorder(const std::string& path);
    Recorder(const Recorder&) = delete;
    ~Recorder();

    void RecordFrame();

private:
    sf_private_tag* file = nullptr;
};
