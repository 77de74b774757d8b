// The app shell and the build's settings: only plain https addresses from
// the settings are opened, never anything else; a broken settings file
// names itself and the game goes on with the defaults.
#include "engine/app/AppShell.h"
#include "engine/io/Settings.h"
#include "tests/engine/Fixture.h"

namespace {

// The fixture puts a recording opener in place of the real one, so a test can see which addresses
// would have been opened.
class AppShellTest : public test::EngineTest {
protected:
    AppShellTest() {
        // Each address that gets through is kept and reported as opened, so nothing outside the
        // test is started.
        eng::AppShell::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~AppShellTest() override {
        // The opener captures this fixture, so it must be taken out before the fixture and its
        // list are gone.
        eng::AppShell::setOpener(nullptr);
        eng::Settings::useText("");
    }
    std::vector<std::string> opened;
};

// Each refused address breaks one rule: the scheme in small letters, a host of non-empty parts
// that do not start with a hyphen, no user name, a port of sensible length, and no spaces, quotes,
// backticks, backslashes, line breaks or bytes beyond ASCII.
TEST_F(AppShellTest, OnlyPlainHttpsAddressesCountAsSafe) {
    struct Case {
        const char* url;
        bool safe;
    } cases[] = {
        {"https://play.google.com/store/apps/details?id=com.lopkin.rescue", true},
        {"https://example.org", true},
        {"https://example.org:8443/privacy#top", true},
        {"https://a-b.example.org/p?q=1&r=2", true},
        {"http://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"HTTPS://example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://.example.org", false},
        {"https://example..org", false},
        {"https://-example.org", false},
        {"https://user@example.org", false},
        {"https://example.org:/x", false},
        {"https://example.org:123456", false},
        {"https://example.org/a b", false},
        {"https://example.org/$(reboot)", true},  // harmless: nothing goes through a shell
        {"https://example.org/\"; rm -rf ~", false},
        {"https://example.org/`id`", false},
        {"https://example.org/x\n--help", false},
        {"https://example.org/caf\xc3\xa9", false},
        {" https://example.org", false},
        {"https://example.org\\@evil.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::AppShell::isSafeUrl(c.url), c.safe) << c.url;
    // The same address with a short path would pass; at 20 + 3000 characters only its length is
    // against it.
    EXPECT_FALSE(eng::AppShell::isSafeUrl("https://example.org/" + std::string(3000, 'a')));
}

TEST_F(AppShellTest, OpensTheAddressOfASettingAndRefusesTheRest) {
    eng::Settings::useText(R"({"storeUrl": "https://example.org/store", "privacyUrl": "ftp://example.org/p"})");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(eng::AppShell::openSettingUrl("storeUrl"));
    EXPECT_FALSE(eng::AppShell::openSettingUrl("privacyUrl"));
    EXPECT_FALSE(eng::AppShell::openSettingUrl("missingUrl"));
    EXPECT_FALSE(eng::AppShell::openUrl("https://exa mple.org"));
    std::string err = testing::internal::GetCapturedStderr();
    // Four calls were made and one address arrived: the others are stopped before the opener is
    // asked, not by its answer.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_NE(err.find("ftp://example.org/p"), std::string::npos) << err;
    EXPECT_NE(err.find("missingUrl"), std::string::npos) << err;
}

TEST_F(AppShellTest, TheShippedSettingsNameBothAddresses) {
    eng::Settings::reload();
    EXPECT_TRUE(eng::AppShell::isSafeUrl(eng::Settings::getString("storeUrl")));
    EXPECT_TRUE(eng::AppShell::isSafeUrl(eng::Settings::getString("privacyUrl")));
    // The fallback is false, so true can only come from the settings themselves.
    EXPECT_TRUE(eng::Settings::getBool("adverts", false));
}

TEST_F(AppShellTest, QuitAsksTheEngineToEnd) {
    EXPECT_FALSE(engine.quitRequested);
    eng::AppShell::quit();
    EXPECT_TRUE(engine.quitRequested);
}

TEST_F(AppShellTest, ABrokenSettingsFileNamesItselfAndTheKeyAndKeepsTheDefaults) {
    struct Case {
        const char* text;
        const char* said;
    } cases[] = {
        {"{\"storeUrl\": ", "settings.json: not valid JSON"},
        {"[1, 2]", "settings.json: expected a JSON object"},
        {R"({"storeUrl": 7, "adverts": "no"})", "settings.json: \"storeUrl\" must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Settings::useText(c.text);
        testing::internal::CaptureStderr();
        // The fallback differs from anything in the texts, so getting it back shows that neither
        // the 7 nor a half-read file was used.
        EXPECT_EQ(eng::Settings::getString("storeUrl", "none"), "none");
        // The text "no" is not read as false: a value of the wrong type counts as no value, and
        // the fallback true comes back.
        EXPECT_TRUE(eng::Settings::getBool("adverts", true));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
    }
    eng::Settings::useText(R"({"adverts": "no"})");
    // The loop above already read a wrong "adverts", yet the complaint is expected again here: new
    // settings text starts the reporting afresh.
    testing::internal::CaptureStderr();
    eng::Settings::getBool("adverts", true);
    eng::Settings::getBool("adverts", true);
    std::string err = testing::internal::GetCapturedStderr();
    // The whole output is compared, so a second copy from the second read would fail.
    EXPECT_EQ(err, "settings.json: \"adverts\" must be true or false; the default is used\n");  // said once
}

}  // namespace
