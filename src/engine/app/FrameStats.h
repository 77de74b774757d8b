#pragma once
// The figures of a run in a window, for the benchmarks (bench/window.sh):
// CPU time per presented frame once the first frames are over, frames a
// second, pixels painted per frame over the window's pixels (the overdraw),
// the world's draw calls and quads, resident memory, and the time from
// launch to the first presented frame. Each scene visited is listed with the
// memory held after its last frame (and the atlas pages on the renderer
// then) and its peak from the change into it on, so growth across scene
// changes shows. Written as JSON at the end of the run.
#include <string>
#include <vector>

namespace eng {

class FrameStats {
public:
    FrameStats();
    // After each present, in the scene that was drawn.
    void framePresented(const std::string& scene, int windowPixels, int drawCalls, int quads);
    bool write(const std::string& path, const std::string& renderer);

    // Seconds since the process started (since this object was made where
    // the system cannot tell).
    static double secondsSinceLaunch();
    // CPU time of the whole process (every thread), user and system.
    static double cpuSeconds();
    // Resident memory now and at its peak, in megabytes (0 where unknown).
    static double residentMegabytes();
    static double peakResidentMegabytes();
    // The peak starts again from the present size (where the system allows).
    static void resetPeak();

private:
    struct Visit {
        std::string scene;
        long frames = 0;
        double residentMegabytes = 0;
        double peakMegabytes = 0;  // from its scene change to its last frame
        int atlasPages = 0;        // on the renderer
        double atlasMegabytes = 0;
    };
    long frames_ = 0;
    double firstFrame_ = -1;
    double measuredFrom_ = 0, cpuFrom_ = 0, paintedFrom_ = 0;
    long measuredFrames_ = 0;
    double measuredPixels_ = 0;  // window pixels summed over the measured frames
    long drawCalls_ = 0, quads_ = 0;  // the world's, summed over the measured frames
    std::vector<Visit> visits_;
};

}  // namespace eng
