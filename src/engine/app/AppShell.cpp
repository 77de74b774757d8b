/*
 * Passes the game's requests to the outside: a quit becomes a flag on the current engine, and a
 * web address goes to a replaceable opener. An address from the settings takes the longest path:
 * openSettingUrl looks it up, openUrl checks it with isSafeUrl, and only then does the opener see
 * it. The opener is one function shared by the whole process.
 */
#include "engine/app/AppShell.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <string_view>

#include "engine/app/CommandLine.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Engine.h"

namespace eng {

namespace {

constexpr std::string_view kScheme = "https://";
constexpr size_t kMaxUrlLength = 2048;
constexpr size_t kMaxHostLength = 253;
constexpr size_t kMaxPortDigits = 5;
// Printable ASCII that a well-formed address may hold outside the host.
constexpr std::string_view kUnsafe = "\"<>\\^`{|}";

bool systemOpen(const std::string& url) {
    if (commandLine().headless) {
        // Reports success, so a headless run carries on as if the page had opened.
        std::fprintf(stderr, "headless run: would open %s\n", url.c_str());
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::fprintf(stderr, "could not open %s: %s\n", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

AppShell::Opener& opener() {
    static AppShell::Opener o = systemOpen;
    return o;
}

bool hostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

}  // namespace

void AppShell::quit() {
    // Without an engine there is nothing to end, and the call does nothing.
    if (Engine::exists()) Engine::current().quitRequested = true;
}

bool AppShell::isSafeUrl(const std::string& url) {
    if (url.size() > kMaxUrlLength || !url.starts_with(kScheme)) return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // As unsigned values, the bytes of non-ASCII text are 0x80 and up, so one range test
        // refuses them along with control characters, space and DEL.
        if (u <= 0x20 || u >= 0x7F || kUnsafe.find(c) != std::string_view::npos) return false;
    }
    // Host: labels of letters, digits and '-', joined by single dots.
    size_t i = kScheme.size();
    const size_t hostStart = i;
    while (i < url.size() && hostChar(url[i])) ++i;
    std::string_view host(url.data() + hostStart, i - hostStart);
    if (host.empty() || host.size() > kMaxHostLength || host.front() == '.' || host.back() == '.' ||
        host.front() == '-' || host.find("..") != std::string_view::npos)
        return false;
    if (i < url.size() && url[i] == ':') {
        const size_t portStart = ++i;
        while (i < url.size() && std::isdigit(static_cast<unsigned char>(url[i]))) ++i;
        if (i == portStart || i - portStart > kMaxPortDigits) return false;
    }
    return i == url.size() || url[i] == '/' || url[i] == '?' || url[i] == '#';
}

bool AppShell::openUrl(const std::string& url) {
    if (!isSafeUrl(url)) {
        std::fprintf(stderr, "not opening \"%s\": only plain https addresses are opened\n", url.c_str());
        return false;
    }
    return opener()(url);
}

bool AppShell::openSettingUrl(const std::string& settingKey) {
    const std::string url = Settings::getString(settingKey);
    if (url.empty()) {
        std::fprintf(stderr, "settings.json names no address \"%s\"; nothing is opened\n", settingKey.c_str());
        return false;
    }
    return openUrl(url);
}

// An empty function is swapped for systemOpen, so openUrl always has something to call.
void AppShell::setOpener(Opener o) { opener() = o ? std::move(o) : Opener(systemOpen); }

}  // namespace eng
