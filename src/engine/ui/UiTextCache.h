#pragma once
// Rendered label pictures, one per label, kept until the label's text or
// look changes or the label is gone. Pictures are white; colour is applied
// when drawing, so a colour fade renders nothing new.
#include <cstdint>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Text;

class UiTextCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    ~UiTextCache();

    // The label at a pixel size and wrapping width (0: no wrapping).
    Picture get(SDL_Renderer* renderer, const Text& label, int pixelSize, int wrapWidth, int horizontalAlign);
    // Frees the pictures of labels that no longer exist.
    void sweep(SDL_Renderer* renderer);
    // Frees every picture; call while their renderers still exist.
    void clear();
    size_t size() const { return entries_.size(); }
    // How many pictures were rendered so far.
    long renders() const { return renders_; }

private:
    struct Entry {
        SDL_Renderer* renderer = nullptr;
        Picture picture;
        std::string key;
    };
    std::map<uint64_t, Entry> entries_;
    long renders_ = 0;
};

UiTextCache& uiTextCache();

}  // namespace eng
