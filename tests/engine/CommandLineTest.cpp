// The command line and input scripts: what is accepted, and mistakes named
// by option or by file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/Launcher.h"
#include "engine/input/InputScript.h"
#include "tests/engine/ScratchDir.h"

namespace {

using Args = std::vector<std::string>;

// Feeds argument lists and script text to the parsers, and whole command lines to eng::launch(),
// and checks the values or the message that comes out. The two helpers turn a UsageError into its
// text and give "<accepted>" when nothing is thrown, so a table can look for part of a message and
// a mistake that slips through fails with a readable result. Launch tests capture the output
// streams and compare the exit code as well. Commands and options have to be registered before a
// line that uses them is parsed, which the CommandLine fixture does for its tests.
std::string parseError(const Args& args) {
    try {
        eng::CommandLine::parse(args);
    } catch (const eng::UsageError& e) {
        return e.what();
    }
    return "<accepted>";
}

// The name "walk.txt" opens no file: it is the label the parser puts before the line number in its
// messages.
std::string scriptError(const std::string& text) {
    try {
        eng::InputScript::parse(text, "walk.txt");
    } catch (const eng::UsageError& e) {
        return e.what();
    }
    return "<accepted>";
}

class CommandLine : public ::testing::Test {
protected:
    CommandLine() {
        // Runs before each test of the fixture. Registering a name again replaces its handler,
        // which ACommandRunsInItsDataFolder relies on to put in its own.
        eng::registerCommand("save show", [](const eng::CommandLine&) { return 0; });
        eng::registerOption("--no-adverts", "", "play without adverts");
    }
};

TEST_F(CommandLine, AFullHeadlessLine) {
    // Covers both ways of giving a value, "--fps 30" and "--seed=99". --headless has to be in the
    // line because --trace, --dump and --scene-log are refused without it.
    auto c = eng::CommandLine::parse({"--data-dir", "/tmp/d", "--scene", "1-3", "--headless", "--fps", "30",
                                      "--seed=99", "--input", "in.txt", "--seconds", "2.5", "--trace", "t.jsonl",
                                      "--dump", "d.json", "--screenshot", "s.png", "--no-adverts", "--scene-seed", "7",
                                      "--scene-log", "scenes.txt"});
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.scene, "1-3");
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.fps, 30);
    EXPECT_EQ(c.seed, 99u);
    EXPECT_EQ(c.sceneSeed, 7u);
    EXPECT_EQ(c.sceneLog, "scenes.txt");
    EXPECT_EQ(c.input, "in.txt");
    EXPECT_DOUBLE_EQ(c.seconds, 2.5);
    EXPECT_EQ(c.trace, "t.jsonl");
    EXPECT_EQ(c.dump, "d.json");
    EXPECT_EQ(c.screenshot, "s.png");
    EXPECT_TRUE(c.has("--no-adverts"));
    EXPECT_TRUE(c.command.empty());

    auto plain = eng::CommandLine::parse({});
    EXPECT_FALSE(plain.headless);
    EXPECT_EQ(plain.fps, 60);
    // The seeds are optional values, so a seed that was not given can be told from a seed of 0,
    // which is allowed.
    EXPECT_FALSE(plain.seed.has_value());
    EXPECT_FALSE(plain.sceneSeed.has_value());
    EXPECT_FALSE(plain.has("--no-adverts"));

    // Leading words without dashes are joined with a space into the command name; options may
    // follow them.
    auto save = eng::CommandLine::parse({"save", "show", "--data-dir", "x"});
    EXPECT_EQ(save.command, "save show");
    EXPECT_EQ(save.dataDir, "x");
}

// Numbers are checked as a whole: "12abc" and "60.5" are refused, not cut to 12 and 60. For
// --seconds the limit is 365 × 86400 = 31536000. NaN compares false with any limit, so a test for
// "too large" alone would let it in, and 1e19 would not fit a signed 64-bit integer.
TEST_F(CommandLine, MistakesNameTheOption) {
    struct Case {
        Args args;
        // A part of the expected message, not the whole: some rows stop early and leave the rest
        // of the wording free.
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=3"}, "unknown option --bogus"},
        {{"--fps"}, "option --fps needs a value (N)"},
        {{"--scene", "--headless"}, "option --scene needs a value (NAME)"},
        {{"--scene="}, "option --scene needs a value (NAME)"},
        {{"--headless", "--fps", "0"}, "--fps needs a whole number from 1 to 1000, not \"0\""},
        {{"--headless", "--fps", "60.5"}, "--fps needs a whole number"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0, not \"-1\""},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--scene-seed", "x"}, "--scene-seed needs a whole number from 0, not \"x\""},
        {{"--scene-log", "s.txt"}, "option --scene-log works only with --headless"},
        {{"--frames", "0"}, "--frames needs a whole number above 0"},
        {{"--seconds", "soon"}, "--seconds needs a number of seconds above 0 and at most 31536000 (a year), not \"soon\""},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "1e308"}, "--seconds needs a number of seconds above 0 and at most"},
        {{"--seconds", "1e19"}, "--seconds needs a number of seconds above 0 and at most"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--scene", "A", "--scene", "B"}, "option --scene is given twice"},
        {{"--scene", "A", "--scene-file", "b.tmj"}, "use --scene or --scene-file, not both"},
        {{"--seconds", "1", "--frames", "2"}, "use --seconds or --frames, not both"},
        {{"--trace", "t.jsonl"}, "option --trace works only with --headless"},
        {{"--dump", "d.json"}, "option --dump works only with --headless"},
        {{"--headless", "--stats", "s.json"}, "option --stats works only in a window"},
        {{"--headless", "stray"}, "unexpected argument \"stray\""},
        {{"load", "game"}, "unknown command \"load game\""},
        {{"save", "show", "--fps", "3"}, "\"save show\" takes no option --fps"},
    };
    for (const Case& c : cases) {
        // Each row holds one mistake, or one clash of options, so the message found can be traced
        // to it. A row that parsed would give "<accepted>", which contains none of the wanted
        // texts.
        std::string err = parseError(c.args);
        EXPECT_NE(err.find(c.message), std::string::npos) << "got: " << err << "\nwanted: " << c.message;
    }
}

TEST_F(CommandLine, TheLauncherExitsWithTwoAndSaysWhy) {
    // A scene source that has nothing to give. The launches below must end with a usage error or
    // the help text, so none of them needs a scene.
    auto noScenes = [](const std::string&) -> std::unique_ptr<eng::Scene> { return nullptr; };
    // GoogleTest holds one capture of a stream at a time, and reading it ends it, so a new capture
    // starts before each launch.
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::launch({"--headless", "--frames"}, noScenes), eng::kExitUsage);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("option --frames needs a value"), std::string::npos) << err;

    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::launch({"--headless", "--input", "/nonexistent/in.txt"}, noScenes), eng::kExitUsage);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/nonexistent/in.txt"), std::string::npos) << err;

    // What is there is named for what it is, not called missing.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } notFiles[] = {
        {{"--headless", "--scene-file", "/tmp"}, "--scene-file \"/tmp\": is a folder, not a file"},
        {{"--headless", "--scene-file", "/dev/null"}, "--scene-file \"/dev/null\": is not a regular file"},
        {{"--headless", "--scene-file", "/nonexistent.tmj"}, "--scene-file \"/nonexistent.tmj\": no such file"},
        {{"--headless", "--input", "/tmp"}, "input script \"/tmp\" is a folder"},
        {{"--headless", "--input", "/dev/zero"}, "input script \"/dev/zero\" is not a regular file"},
    };
    // These are Unix paths. /dev/zero never comes to an end, so the kind of file has to be checked
    // before reading; a launcher that read first would hang here.
    for (const auto& c : notFiles) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(eng::launch(c.args, noScenes), eng::kExitUsage);
        err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }

    // Help that was asked for is a result, not a mistake: it goes to stdout and exits with
    // kExitOk.
    testing::internal::CaptureStdout();
    EXPECT_EQ(eng::launch({"--help"}, noScenes), eng::kExitOk);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("--scene-file"), std::string::npos);
    EXPECT_NE(out.find("--no-adverts"), std::string::npos);  // registered options are listed
    EXPECT_NE(out.find("lopkin save show"), std::string::npos);
}

TEST_F(CommandLine, ACommandRunsInItsDataFolder) {
    test::ScratchDir dir(false);
    std::string seen;
    // The handler holds a reference to the local variable seen, while the registration outlives
    // this test. It must therefore be replaced before the test returns, or a later "save show"
    // would write to a dead string.
    eng::registerCommand("save show", [&seen](const eng::CommandLine& c) {
        seen = c.dataDir + "|" + eng::dataDir();
        return 1;
    });
    // The handler's 1 comes back as the exit code, and no scene source is needed to run a command.
    EXPECT_EQ(eng::launch({"save", "show", "--data-dir", dir.file("d")}, nullptr), 1);
    // The option keeps the text as typed, while eng::dataDir() ends in a slash. That both name the
    // folder shows it was set before the handler ran.
    EXPECT_EQ(seen, dir.file("d") + "|" + dir.file("d") + "/");
    eng::registerCommand("save show", [](const eng::CommandLine&) { return 0; });  // drop the capture
}

TEST(InputScript, EventsInTimeOrderWithCommentsAndBlankLines) {
    auto s = eng::InputScript::parse(
        "# warm-up\n"
        "\n"
        "0.5 press Right\n"
        "0.5 tap Space\n"
        "1.5 release Right   # stop\r\n"
        "2 touch Jump Button down\n"
        "2.25 touch Jump Button up\n"
        "3 joystick -1 0.5\n"
        "4 tap PadStart\n"
        "5 app focus-lost\n",
        "walk.txt");
    const auto& e = s.events();
    // Ten lines, less the comment and the blank one, leave eight events.
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].verb, eng::ScriptEvent::Verb::Press);  // same time: file order
    EXPECT_EQ(e[0].key, eng::Key::Right);
    EXPECT_EQ(e[1].verb, eng::ScriptEvent::Verb::Tap);
    EXPECT_EQ(e[1].key, eng::Key::Space);
    EXPECT_EQ(e[2].verb, eng::ScriptEvent::Verb::Release);
    EXPECT_EQ(s.where(e[2]), "walk.txt:5");
    // Object names may contain spaces: the last word of a touch is "down" or "up" and what stands
    // before it is the name.
    EXPECT_EQ(e[3].object, "Jump Button");
    EXPECT_TRUE(e[3].down);
    EXPECT_FALSE(e[4].down);
    EXPECT_EQ(e[5].verb, eng::ScriptEvent::Verb::Joystick);
    EXPECT_FLOAT_EQ(e[5].x, -1);
    EXPECT_FLOAT_EQ(e[5].y, 0.5f);
    EXPECT_EQ(e[6].key, eng::Key::PadStart);
    EXPECT_EQ(e[7].verb, eng::ScriptEvent::Verb::App);
    EXPECT_EQ(e[7].app, "focus-lost");
}

TEST(InputScript, MalformedLinesAreNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"0 press Left\nbogus\n", "walk.txt:2: expected \"TIME VERB ARGS\""},
        {"soon press Left", "walk.txt:1: the time must be a number of seconds from 0, not \"soon\""},
        {"-1 press Left", "walk.txt:1: the time must be a number"},
        {"\n\n1 jump Space", "walk.txt:3: unknown verb \"jump\""},
        {"1 press Banana", "walk.txt:1: unknown key \"Banana\""},
        {"1 tap", "walk.txt:1: tap needs one key"},
        {"1 release Left Right", "walk.txt:1: release needs one key"},
        {"1 touch Button sideways", "walk.txt:1: touch needs an object name and \"down\" or \"up\""},
        {"1 touch down", "walk.txt:1: touch needs an object name"},
        {"1 joystick 2 0", "walk.txt:1: joystick needs X and Y, each from -1 to 1"},
        {"1 joystick 0", "walk.txt:1: joystick needs X and Y"},
        {"1 app sleep", "walk.txt:1: app needs \"focus-lost\" or \"background\""},
        {"1 press PadZ", "walk.txt:1: unknown key \"PadZ\" (keys: Left, "},
        {"1 touch Jump up", "walk.txt:1: \"Jump\" is not touched"},
        {"1 touch Jump down\n2 touch Jump down", "walk.txt:2: \"Jump\" is touched already (line 1)"},
        {"1 press Left\n# back in time\n0.5 release Left", "walk.txt:3: the time 0.5 is before the time of line 1"},
    };
    for (const Case& c : cases) {
        std::string err = scriptError(c.text);
        EXPECT_NE(err.find(c.message), std::string::npos) << "got: " << err << "\nwanted: " << c.message;
    }
}

TEST(InputScript, TheLauncherNamesTheBrokenLine) {
    test::ScratchDir dir(false);
    const std::string path = dir.file("walk.txt");
    // Stops the test if the file can't be written, since the launch would then fail for another
    // reason.
    ASSERT_TRUE(eng::writeFileAtomic(path, "0 press Right\n1 release Right\n2 hop Space\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(eng::launch({"--headless", "--input", path, "--frames", "5"}, nullptr), eng::kExitUsage);
    std::string err = testing::internal::GetCapturedStderr();
    // The message carries the path as it was given on the command line, and the first two lines,
    // being correct, are not blamed.
    EXPECT_NE(err.find(path + ":3: unknown verb \"hop\""), std::string::npos) << err;
}

}  // namespace
