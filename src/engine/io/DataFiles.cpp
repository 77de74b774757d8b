// The user's data folder and whole-file reads and atomic writes.
#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Files.h"

namespace eng {

namespace {

constexpr const char* kOrganisation = "Lopkin";
constexpr const char* kApplication = "LopkinsRescue";

// The listener lives in a function so that it is constructed on first use, even when another
// file's static initialiser sets it.
std::function<void()>& dataFolderListener() {
    static std::function<void()> listener;
    return listener;
}

std::string& dataDirSetting() {
    static std::string d;
    return d;
}

// Callers append a file name directly to the result: "" becomes "./" and "/tmp/x" becomes
// "/tmp/x/".
std::string withSlash(std::string d) {
    if (d.empty()) d = "./";
    if (d.back() != '/') d += '/';
    return d;
}

// "a/b.json" gives "a/", and a bare "b.json" gives ".", which open() can take as a folder.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal that arrives before any byte is written is not an error; the same range is
        // tried again. A short write continues from `done`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk.
void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // The new file is already in place by now, so a folder that cannot be opened does not turn the
    // write into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

const std::string& dataDir() {
    std::string& d = dataDirSetting();
    // Empty means not chosen yet. setDataDir stores a path that ends in '/', so once it has
    // succeeded SDL is not asked.
    if (d.empty()) {
        if (char* p = SDL_GetPrefPath(kOrganisation, kApplication)) {
            d = withSlash(p);
            SDL_free(p);
        } else {
            std::fprintf(stderr, "no user data folder (%s); using the current folder\n", SDL_GetError());
            d = "./";
        }
    }
    return d;
}

bool setDataDir(const std::string& dir) {
    std::string d = withSlash(dir);
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    // The outcome is judged by whether the folder is there afterwards, so one that existed before
    // is accepted. On failure the previous setting stays in force.
    if (!std::filesystem::is_directory(d, ec)) {
        std::fprintf(stderr, "cannot use \"%s\" as the data folder: %s\n", d.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    dataDirSetting() = d;
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Opening a folder for reading succeeds on POSIX systems, so the kind of file has to be tested
    // on the descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // Reading goes on to the end of the file rather than to the size fstat gave, so a file
        // that grows meanwhile is still read to its end.
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    // A name of its own per write, so two writers never share a half-written
    // temporary file.
    static std::atomic<unsigned> counter{0};
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    // O_EXCL makes the open fail if the name is taken, rather than writing into a file left by
    // something else.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "cannot write \"%s\": %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // The bytes must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at missing contents.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Kept now because the close and unlink below can change errno before the message is printed.
    int err = errno;
    // close() stands first so that it runs even when the write has already failed.
    ok = ::close(fd) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        std::fprintf(stderr, "cannot write \"%s\": %s\n", path.c_str(), std::strerror(err));
        return false;
    }
    syncFolder(path);
    dataFolderChanged();
    return true;
}

void dataFolderChanged() {
    // Calling an empty std::function throws, hence the test.
    if (dataFolderListener()) dataFolderListener()();
}

void setDataFolderListener(std::function<void()> listener) { dataFolderListener() = std::move(listener); }

namespace {

// "NAME.tmp-PID-N": the pid, or -1 when the name is not one of ours.
long temporaryOwner(const std::string& name) {
    // "preferences.json.tmp-412-3" gives 412. The last ".tmp-" counts, and something must stand
    // before it.
    size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return -1;
    const std::string tail = name.substr(at + 5);
    size_t dash = tail.find('-');
    auto digits = [](const std::string& t) {
        return !t.empty() && t.size() <= 19 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) return -1;
    return std::stol(tail.substr(0, dash));
}

bool processAlive(long pid) {
    if (pid <= 0 || pid == ::getpid()) return false;  // our own writes are not under way yet
    // Signal 0 delivers nothing and only tests for the process. EPERM means that it exists but
    // belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

// Call this before the process writes its first file: temporaries carrying its own pid count as
// leftovers of an earlier process that had the same number.
int removeStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    int removed = 0;
    // The error_code forms keep this from throwing; a folder that is missing or stops being
    // readable just ends the loop.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long owner = temporaryOwner(name);
        if (owner < 0 || processAlive(owner)) continue;
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        if (std::filesystem::remove(it->path(), fileEc)) ++removed;
    }
    // The listener hears once for the whole sweep, not once per file.
    if (removed > 0) dataFolderChanged();
    return removed;
}

}  // namespace eng
