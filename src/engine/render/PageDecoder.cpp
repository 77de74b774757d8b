#include "engine/render/PageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/io/Files.h"

namespace eng {

namespace {
const char* const kPageFolder = "atlas/";
// Decoding threads at most: PNG decoding is the bulk of a scene's start.
constexpr unsigned kMostThreads = 4;
}  // namespace

SDL_Surface* PageDecoder::read(const std::string& file) {
    auto bytes = readAsset(kPageFolder + file);
    if (!bytes) {
        std::fprintf(stderr, "atlas page %s%s is missing\n", kPageFolder, file.c_str());
        return nullptr;
    }
    SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!raw) {
        std::fprintf(stderr, "atlas page %s%s: %s\n", kPageFolder, file.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* argb = raw->format->format == SDL_PIXELFORMAT_ARGB8888 ? raw
                                                                         : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != raw) SDL_FreeSurface(raw);
    return argb;
}

PageDecoder::~PageDecoder() { stop(); }

void PageDecoder::start(std::vector<Job> pages, long heldBytes) {
    stop();
    if (pages.empty()) return;
    // Reading PNGs needs the decoder set up once, before the threads share it.
    static const bool pngReady = (IMG_Init(IMG_INIT_PNG), true);
    (void)pngReady;
    pages_ = std::move(pages);
    next_ = taken_ = 0;
    heldBytes_ = 0;
    mostHeld_ = heldBytes;
    stopping_ = false;
    unsigned threads = std::min<unsigned>(
        {kMostThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(pages_.size())});
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 0;  // a browser build without threads: next() decodes each page itself
#endif
    try {
        for (unsigned t = 0; t < threads; ++t)
            threads_.emplace_back([this] {
                work();
                // SDL keeps an error message per thread (a page that does not
                // read leaves one); a thread it did not start must free it.
                SDL_TLSCleanup();
            });
    } catch (const std::system_error&) {
        // No threads to be had: those made so far do the work, or next() does.
    }
}

void PageDecoder::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] {
                return stopping_ || next_ >= pages_.size() || heldBytes_ == 0 ||
                       heldBytes_ + pages_[next_].bytes <= mostHeld_;
            });
            if (stopping_ || next_ >= pages_.size()) return;
            job = pages_[next_++];
            heldBytes_ += job.bytes;
        }
        SDL_Surface* pixels = read(job.file);
        {
            std::lock_guard<std::mutex> lock(m_);
            done_.push_back({job.page, pixels, job.bytes});
        }
        cv_.notify_all();
    }
}

bool PageDecoder::pending(int page) const {
    for (const Job& p : pages_)
        if (p.page == page) return std::find(takenPages_.begin(), takenPages_.end(), page) == takenPages_.end();
    return false;
}

bool PageDecoder::next(int& page, SDL_Surface*& pixels) {
    if (!busy()) return false;
    if (threads_.empty()) {
        const Job& job = pages_[next_++];
        page = job.page;
        pixels = read(job.file);
        takenPages_.push_back(page);
        ++taken_;
        return true;
    }
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return !done_.empty(); });
    page = done_.front().page;
    pixels = done_.front().pixels;
    heldBytes_ -= done_.front().bytes;
    done_.erase(done_.begin());
    takenPages_.push_back(page);
    ++taken_;
    lock.unlock();
    cv_.notify_all();
    return true;
}

void PageDecoder::stop() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stopping_ = true;
    }
    cv_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    for (Done& d : done_) SDL_FreeSurface(d.pixels);
    done_.clear();
    pages_.clear();
    takenPages_.clear();
    next_ = taken_ = 0;
    heldBytes_ = 0;
}

}  // namespace eng
