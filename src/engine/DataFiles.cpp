// The user's data folder and whole-file reads and atomic writes.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Files.h"

namespace eng {

namespace {
// Empty means not chosen yet: dataDir() then asks SDL once and keeps the answer, while
// setDataDir() replaces it outright.
std::string& dataDirSetting() {
    static std::string d;
    return d;
}
}  // namespace

const std::string& dataDir() {
    std::string& d = dataDirSetting();
    if (d.empty()) {
        if (char* p = SDL_GetPrefPath("Lopkin", "LopkinsRescue")) {
            d = p;
            SDL_free(p);
        } else {
            d = "./";
        }
    }
    return d;
}

void setDataDir(const std::string& dir) {
    std::string d = dir.empty() ? "./" : dir;
    if (d.back() != '/') d += '/';
    // With an error_code the call does not throw; the path is kept even if the folder could not be
    // made.
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    dataDirSetting() = d;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked, so each round goes on from done: 10 bytes may
        // go as 6, then 4.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Flushed before the rename, so the final name does not point at data still unwritten. close()
    // comes first in the next line so that it runs even after a failed fsync.
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
