/*
 * Gathers a run's timing, memory and drawing figures and writes them as JSON. framePresented is
 * called per frame: it keeps memory figures for each visit to a scene and, once the warm-up is
 * over, sums the drawing work. write then divides those sums, and the CPU time and painted pixels
 * since the end of the warm-up, by the frames measured. The memory figures come from Linux's /proc
 * and are 0 where it cannot be read.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/render/Atlas.h"
#include "engine/render/PaintCounter.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace eng {

namespace {

// The first frames build caches, upload pages and settle the camera; CPU
// time and overdraw count from here.
constexpr long kWarmUpFrames = 60;

using Clock = std::chrono::steady_clock;

// The first call fixes the moment and later ones return the same, which is why the constructor
// calls it.
const Clock::time_point& madeAt() {
    static const Clock::time_point t = Clock::now();
    return t;
}

double since(const Clock::time_point& t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// A "Name:  1234 kB" line of /proc/self/status, in megabytes.
double statusMegabytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    std::string key = std::string(field) + ":";
    while (std::getline(in, line)) {
        // The key includes its colon and must start the line, so a longer field name with the same
        // beginning does not match.
        if (line.rfind(key, 0) != 0) continue;
        std::istringstream rest(line.substr(key.size()));
        double kb = 0;
        rest >> kb;
        return kb / 1024;
    }
    return 0;
}

}  // namespace

FrameStats::FrameStats() { madeAt(); }

double FrameStats::secondsSinceLaunch() {
#ifdef __linux__
    // Field 22 of /proc/self/stat is the start in clock ticks after boot;
    // /proc/uptime counts the same clock in seconds.
    std::ifstream stat("/proc/self/stat"), up("/proc/uptime");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');  // the program's name may hold spaces
    double uptime = 0;
    if (close != std::string::npos && (up >> uptime)) {
        // Skipping ") " lands on field 3. The loop discards fields 3 to 21, which leaves field 22
        // as the next one read.
        std::istringstream fields(text.substr(close + 2));
        std::string f;
        for (int i = 3; i < 22 && fields >> f; ++i) {
        }
        unsigned long long ticks = 0;
        // With 100 ticks a second, a start at 12345 ticks is 123.45 s after boot; at an uptime of
        // 125.45 s the program is 2 s old.
        if (fields >> ticks) return uptime - static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
#endif
    // The fallback counts from the first madeAt() call, which comes later than the launch itself.
    return since(madeAt());
}

double FrameStats::cpuSeconds() {
#if defined(__unix__) || defined(__APPLE__)
    // User and system time are added, over all the process's threads.
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) == 0)
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
#endif
    return 0;
}

double FrameStats::residentMegabytes() { return statusMegabytes("VmRSS"); }
double FrameStats::peakResidentMegabytes() { return statusMegabytes("VmHWM"); }

// If the file cannot be opened, the write does nothing and throws nothing.
void FrameStats::resetPeak() {
    // Linux: 5 into clear_refs starts the peak afresh from the present size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void FrameStats::framePresented(const std::string& scene, int windowPixels, int drawCalls, int quads) {
    ++frames_;
    if (firstFrame_ < 0) firstFrame_ = secondsSinceLaunch();
    // Only a change of scene starts a visit, so going from A to B and back to A gives three
    // entries, not two.
    if (visits_.empty() || visits_.back().scene != scene) visits_.push_back({scene});
    Visit& v = visits_.back();
    ++v.frames;
    // Overwritten each frame, as are the atlas figures, so a visit ends up with those of its last
    // frame.
    v.residentMegabytes = residentMegabytes();
    // The peak since the last frame: this frame's, with the scene change and
    // the uploads before it when it is a scene's first.
    v.peakMegabytes = std::max(v.peakMegabytes, peakResidentMegabytes());
    // Must come after the peak is read, or this frame's peak would be lost.
    resetPeak();
    v.atlasMegabytes = static_cast<double>(atlas().residentBytes()) / (1 << 20);
    v.atlasPages = atlas().residentPages();
    // The baselines are taken at the end of frame 60 and the sums start with frame 61, so both
    // cover the same frames.
    if (frames_ == kWarmUpFrames) {
        measuredFrom_ = since(madeAt());
        cpuFrom_ = cpuSeconds();
        paintedFrom_ = PaintCounter::total();
    } else if (frames_ > kWarmUpFrames) {
        ++measuredFrames_;
        measuredPixels_ += windowPixels;
        drawCalls_ += drawCalls;
        quads_ += quads;
    }
}

bool FrameStats::write(const std::string& path, const std::string& renderer) {
    nlohmann::json j;
    j["renderer"] = renderer;
    j["frames"] = frames_;
    j["firstFrameSeconds"] = firstFrame_;
    double peak = peakResidentMegabytes();
    // The system's own peak was reset at each frame, so the run's peak has to be rebuilt from the
    // visits.
    for (const Visit& v : visits_) peak = std::max(peak, v.peakMegabytes);
    j["peakResidentMB"] = peak;
    j["residentMB"] = residentMegabytes();
    if (measuredFrames_ > 0) {
        double wall = since(madeAt()) - measuredFrom_;
        j["measuredFrames"] = measuredFrames_;
        j["framesPerSecond"] = wall > 0 ? static_cast<double>(measuredFrames_) / wall : 0;
        j["cpuMsPerFrame"] = (cpuSeconds() - cpuFrom_) * 1000 / static_cast<double>(measuredFrames_);
        // Painted pixels per window pixel: 5000 painted over two frames of 1000 pixels gives 2.5.
        j["overdraw"] = (PaintCounter::total() - paintedFrom_) / measuredPixels_;
        j["worldDrawCalls"] = static_cast<double>(drawCalls_) / static_cast<double>(measuredFrames_);
        j["worldQuads"] = static_cast<double>(quads_) / static_cast<double>(measuredFrames_);
    } else {
        std::fprintf(stderr, "--stats: fewer than %ld frames, so no figures per frame\n", kWarmUpFrames + 1);
    }
    j["scenes"] = nlohmann::json::array();
    for (const Visit& v : visits_)
        j["scenes"].push_back({{"scene", v.scene},
                               {"frames", v.frames},
                               {"residentMB", v.residentMegabytes},
                               {"peakResidentMB", v.peakMegabytes},
                               {"atlasPages", v.atlasPages},
                               {"atlasMB", v.atlasMegabytes}});
    return writeFileAtomic(path, j.dump(1) + "\n");
}

}  // namespace eng
