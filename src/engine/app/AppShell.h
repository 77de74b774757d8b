#pragma once
// What the game asks of the app around it: to quit, and to open a web page
// in the browser. Web addresses come from the settings (Settings.h), never
// from code, and only plain https addresses are opened.
//
//   eng::AppShell::openSettingUrl("storeUrl");
//   eng::AppShell::quit();
#include <functional>
#include <string>

namespace eng {

class AppShell {
public:
    // Ends the game after the current frame (Engine::quitRequested).
    static void quit();

    // Opens the address in the browser. False, with the reason on stderr,
    // when it is not a plain https address or the system cannot open it.
    static bool openUrl(const std::string& url);
    // Opens the address the setting of that name holds.
    static bool openSettingUrl(const std::string& settingKey);

    // "https://host[:port][/path][?query][#fragment]" of printable ASCII,
    // nothing a browser or the system could read as more than an address.
    static bool isSafeUrl(const std::string& url);

    // What actually opens a checked address; SDL_OpenURL (xdg-open on
    // Linux, started without a shell) unless replaced. Headless runs only
    // say which address they would open. Tests replace it; null restores it.
    using Opener = std::function<bool(const std::string& url)>;
    static void setOpener(Opener opener);
};

}  // namespace eng
