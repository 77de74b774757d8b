#pragma once
// TrueType fonts by file stem ("Comfortaa-Regular" is assets/fonts/
// Comfortaa-Regular.ttf), opened once per pixel size.
#include <map>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class UiFonts {
public:
    ~UiFonts();
    // Null when the font cannot be read; that is said once on stderr.
    TTF_Font* get(const std::string& name, int pixelSize);
    // Closes every font.
    void clear();

private:
    struct Face {
        std::string bytes;  // the open fonts read from these
        std::map<int, TTF_Font*> sizes;
        bool missing = false;
    };
    std::map<std::string, Face> faces_;
};

UiFonts& uiFonts();

}  // namespace eng
