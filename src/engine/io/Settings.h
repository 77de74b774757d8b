#pragma once
// Settings of the build that are not the player's to change: web addresses,
// whether the advert stand-in has adverts to show. Read once from the asset
// "settings.json", a JSON object:
//
//   {"storeUrl": "https://...", "privacyUrl": "https://...", "adverts": true}
//
// A missing file or key reads as the default. A broken file, or a key of the
// wrong type, is said on stderr (naming the file and the key) and reads as
// the default: the game goes on.
#include <string>

namespace eng {

class Settings {
public:
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static bool getBool(const std::string& key, bool defaultValue);

    // Reads the asset again on next use.
    static void reload();
    // Uses this text as if it were the file (tests, tools); "" forgets it.
    static void useText(const std::string& json, const std::string& fileName = "settings.json");
};

}  // namespace eng
