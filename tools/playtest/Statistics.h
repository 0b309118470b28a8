#pragma once

#include <string>
#include <vector>

/// What frames have cost since the last reset.
class Statistics {
public:
    void Reset() { *this = {}; }
    void AddFrame(float milliseconds, bool drawn, bool loadedScene);
    std::string ToJson() const;

    static double ResidentMegabytes();
    /// The most that was resident at once since the process started.
    static double PeakResidentMegabytes();
    static int ObjectCount();

private:
    std::vector<float> frameMilliseconds;
    int sceneLoads = 0;
    float slowestSceneLoad = 0;  ///< Milliseconds, of the frame that loaded it.
    int mostDrawCalls = 0;
    int mostTriangles = 0;
};
