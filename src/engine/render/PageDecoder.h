#pragma once
// Decodes atlas pages (PNG files under the asset roots) on a few background
// threads while the caller goes on, handing them over as they are done. The
// decoded pixels waiting to be taken are held under a budget.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace eng {

class PageDecoder {
public:
    PageDecoder() = default;
    ~PageDecoder();
    PageDecoder(const PageDecoder&) = delete;
    PageDecoder& operator=(const PageDecoder&) = delete;

    struct Job {
        int page;
        std::string file;
        long bytes;  // its decoded size
    };
    // Starts on these pages, holding at most heldBytes of decoded pixels
    // for the taker (a page more when one alone is larger); what an earlier
    // start left untaken is dropped.
    void start(std::vector<Job> pages, long heldBytes);
    bool busy() const { return taken_ < pages_.size(); }
    // Is this page among those being decoded and not yet taken?
    bool pending(int page) const;
    // Waits for the next decoded page and hands it over (pixels null when it
    // could not be read); false once every page has been taken.
    bool next(int& page, SDL_Surface*& pixels);
    // Drops what is not taken yet and stops the threads.
    void stop();

    // One page's pixels (ARGB8888), read now; null, with the reason on
    // stderr, when it cannot be read. Safe on any thread.
    static SDL_Surface* read(const std::string& file);

private:
    void work();

    std::vector<Job> pages_;
    std::vector<std::thread> threads_;
    std::mutex m_;
    std::condition_variable cv_;
    struct Done {
        int page;
        SDL_Surface* pixels;
        long bytes;
    };
    std::vector<Done> done_;
    std::vector<int> takenPages_;
    size_t next_ = 0, taken_ = 0;
    long heldBytes_ = 0;  // decoding or decoded, not yet taken
    long mostHeld_ = 0;
    bool stopping_ = false;
};

}  // namespace eng
