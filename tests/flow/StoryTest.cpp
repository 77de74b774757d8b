// The intro and the outro: lines typed letter by letter and chained, the
// pictures changing behind fades, Skip, and the closing timings.
#include "flow/IntroManager.h"
#include "flow/OutroManager.h"
#include "flow/TypeText.h"
#include "tests/flow/FlowFixture.h"

namespace {

// Half of this is the usual tolerance below, tight enough to tell one frame from the next.
constexpr double kFrame = 1.0 / 60;

class Story : public test::FlowTest {
protected:
    Story() {
        builders["Intro"] = [](eng::Scene& s) {
            auto* m = obj(s, "Story")->addComponent<IntroManager>();
            m->textField = label(s, "StoryText");
            m->button = obj(s, "SkipButton");
            m->fade = animated(s, "Fade");
            m->image2 = obj(s, "Image2");
            m->image3 = obj(s, "Image3");
            m->image4 = obj(s, "Image4");
            m->bigFade = animated(s, "BigFade");
        };
        builders["Outro"] = [](eng::Scene& s) {
            auto* m = obj(s, "Ending")->addComponent<OutroManager>();
            m->textField = label(s, "Lines");
            m->textField2 = label(s, "TheEnd");
            m->fadeScreen1 = animated(s, "FadeScreen1");
            m->fadeScreen2 = animated(s, "FadeScreen2");
            m->fadeScreen3 = animated(s, "FadeScreen3");
            m->fadeScreen4 = animated(s, "FadeScreen4");
            m->fadeAll1 = obj(s, "FadeAll1");
            m->fadeAll2 = obj(s, "FadeAll2");
            m->endImage = obj(s, "EndImage");
        };
    }
public:  // also for the table of Skip moments
    // A label that is not in the scene reads as an empty string, so polling can go on across a
    // scene change; the outro test relies on this when the title replaces the ending.
    std::string text(const char* label) {
        auto* t = component<eng::Text>(label);
        return t ? t->text : "";
    }
    // False also when the animator is gone, so a wait for the end of a fade would pass in a scene
    // without one.
    bool fading(const char* name) {
        auto* a = component<eng::Animator>(name);
        return a && a->getBool("fading");
    }
    // The lines come from the defaults of an IntroManager outside any scene, so the tests follow
    // the text when it is edited. Only the literals in the first-line and Skip tests need changing
    // by hand.
    std::vector<std::string> introLines() {
        IntroManager m;
        return {m.fullText, m.fullText2, m.fullText3, m.fullText4, m.fullText5, m.fullText6};
    }
};

TEST_F(Story, TheFirstLineShowsItsLastPrefixAfterTwoAndAHalfSeconds) {
    engine.loadSceneNow("Intro");
    EXPECT_EQ(IntroManager::introNo, 1);
    EXPECT_EQ(eng::Preferences::getInt("introPlayed"), 1);
    EXPECT_FALSE(shown("Image2"));
    EXPECT_FALSE(shown("Image3"));
    EXPECT_FALSE(shown("Image4"));

    // 32 characters: 1 s, then prefixes 0 to 31 at 0.05 s each.
    double w = until([&] { return text("StoryText") == "W"; });
    // The empty prefix comes at 1.00 s and "W" one step later, at 1.05 s.
    EXPECT_NEAR(w, 1.05, kFrame / 2);
    // until counts from its own call, so the earlier time is added to stay on the scene's clock.
    // The visible line has 31 characters: 1 + 31 * 0.05 = 2.55 s. The 32nd is the trailing space,
    // which is not shown.
    double last = w + until([&] { return text("StoryText") == "WHILE OUR HERO RELAXES AT HOME,"; });
    EXPECT_NEAR(last, 2.55, kFrame / 2);
    // The next line starts typing a second after this one is complete.
    double v = last + until([&] { return text("StoryText") == "V"; });
    // One frame passes between the last prefix and the start of the next line; then come its own 1
    // s pause, the empty prefix and "V" at 0.05 s.
    EXPECT_NEAR(v, last + kFrame + 1.05, kFrame / 2);
}

TEST_F(Story, TheWholeIntroNeverShowsALinesFinalSpaceAndEndsInTheCompanionChoice) {
    engine.loadSceneNow("Intro");
    const std::vector<std::string> lines = introLines();
    std::vector<bool> completed(lines.size(), false);
    std::vector<double> completedAt(lines.size(), -1);
    double image2At = -1, companionAt = -1, bigFadeAt = -1;
    // Stepping a single frame at a time leaves no frame unchecked for a full line. The limit is
    // 2400 frames, or 40 s; if the intro has not ended by then, companionAt stays -1 and the last
    // check fails.
    for (int n = 1; n <= 60 * 40 && companionAt < 0; ++n) {
        frames(1);
        const double t = n * kFrame;
        const std::string& shownText = text("StoryText");
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(shownText, lines[i]) << "at " << t;
            // A finished line stays up for many frames, so the flag keeps the time of the first
            // one.
            if (shownText == flow::lastPrefix(lines[i]) && !completed[i]) {
                completed[i] = true;
                completedAt[i] = t;
            }
        }
        if (image2At < 0 && shown("Image2")) image2At = t;
        if (bigFadeAt < 0 && fading("BigFade")) bigFadeAt = t;
        if (current() == "Companion") companionAt = t;
    }
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(completed[i]) << lines[i];
    // The second picture comes 1.5 s after line 2, while line 3 is typed.
    EXPECT_NEAR(image2At, completedAt[1] + kFrame + 1.5, kFrame);
    // Index 5 is the sixth and last line. The big fade starts 2 s and a frame after it, and the
    // scene changes 1 s later. The tolerance is a whole frame here because both ends of each span
    // are rounded to frames.
    EXPECT_NEAR(bigFadeAt, completedAt[5] + kFrame + 2, kFrame);
    EXPECT_NEAR(companionAt, bigFadeAt + 1, kFrame);
}

TEST_F(Story, ThePicturesChangeInTurn) {
    engine.loadSceneNow("Intro");
    const std::vector<std::string> lines = introLines();
    // After each line, the picture state once its fade has done.
    struct Step {
        // Counted from 0, so 1 is the second line. Image2 stays on from then, while Image3 is on
        // after the third line only and Image4 comes after the fifth.
        size_t line;
        bool image2, image3, image4;
    } steps[] = {{1, true, false, false}, {2, true, true, false}, {3, true, false, false}, {4, true, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.line);
        ASSERT_GE(until([&] { return text("StoryText") == flow::lastPrefix(lines[s.line]); }), 0);
        // The start of the fade has to be seen before its end is awaited: just after the line is
        // complete nothing is fading yet, and the next wait would pass at once with the old
        // pictures.
        ASSERT_GE(until([&] { return fading("Fade"); }, 1), 0);
        ASSERT_GE(until([&] { return !fading("Fade"); }, 1.5), 0);
        EXPECT_EQ(shown("Image2"), s.image2);
        EXPECT_EQ(shown("Image3"), s.image3);
        EXPECT_EQ(shown("Image4"), s.image4);
    }
}

TEST_F(Story, SkipReachesTheCompanionChoiceOneSecondLater) {
    struct Case {
        const char* when;
        std::function<bool(Story&)> ready;
    } cases[] = {
        {"at once", [](Story&) { return true; }},
        {"while line 2 is typed", [](Story& s) { return s.text("StoryText") == "VANTOR"; }},
        {"during a picture change", [](Story& s) { return s.fading("Fade"); }},
        {"the moment line 2 is complete",
         [](Story& s) { return s.text("StoryText") == "VANTOR SUDDENLY APPEARS ON TV..."; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Wiped for each case, so the introPlayed checked at the end was set in this round.
        eng::Preferences::deleteAll();
        engine.loadSceneNow("Intro");
        ASSERT_GE(until([&] { return c.ready(*this); }), 0);
        // Taken just before Skip, to show later that neither the text nor the picture moved on
        // during the closing second.
        const std::string typed = text("StoryText");
        const bool image2 = shown("Image2");
        ASSERT_TRUE(eng::invokeHandler(*component<IntroManager>("Story"), "Skip"));
        EXPECT_FALSE(shown("SkipButton"));
        EXPECT_TRUE(fading("BigFade"));
        frames(1);
        auto* story = component<IntroManager>("Story");
        // LoadLevel is in the list too: a normal ending already under way must not bring in the
        // next scene beside SkipIntro.
        for (const char* seq : {"ShowText1", "ShowText2", "ShowText3", "ShowText4", "ShowText5", "ShowText6",
                                "Fade1", "Fade2", "Fade3", "Fade4", "LoadLevel"})
            EXPECT_FALSE(story->sequenceRunning(seq)) << seq;
        EXPECT_TRUE(story->sequenceRunning("SkipIntro"));
        // With the frame above this makes 59 after Skip, one short of a second; the single frame
        // further down is the 60th and brings the change.
        frames(58);
        EXPECT_EQ(current(), "Intro");
        EXPECT_EQ(text("StoryText"), typed);  // the typing stopped
        EXPECT_EQ(shown("Image2"), image2);   // the picture stays as it was
        frames(1);
        EXPECT_EQ(current(), "Companion");
        EXPECT_EQ(eng::Preferences::getInt("introPlayed"), 1);
    }
}

TEST_F(Story, TheOutroTypesTheEndOneLetterEveryHalfSecondThenFadesToTheTitle) {
    engine.loadSceneNow("Outro");
    EXPECT_FALSE(shown("EndImage"));
    EXPECT_FALSE(shown("FadeScreen4"));
    EXPECT_FALSE(shown("FadeAll1"));
    EXPECT_FALSE(shown("FadeAll2"));
    EXPECT_FLOAT_EQ(component<eng::Text>("Lines")->lineSpacing, 2);

    // The first cover fades 1 s in and is gone 0.3 s later.
    run(1.25);
    EXPECT_NE(find("FadeScreen1"), nullptr);
    run(0.1);
    EXPECT_EQ(find("FadeScreen1"), nullptr);

    OutroManager lines;
    ASSERT_GE(until([&] { return text("Lines") == flow::lastPrefix(lines.fullText2); }, 20), 0);
    EXPECT_FLOAT_EQ(component<eng::Text>("Lines")->lineSpacing, 1);
    EXPECT_EQ(find("FadeScreen2"), nullptr);
    EXPECT_EQ(find("FadeScreen3"), nullptr);

    std::vector<double> letters;  // when each prefix of "THE END!" appeared
    std::string before = text("TheEnd");
    double t = 0, theEnd = -1, fadeAll = -1, title = -1;
    while (title < 0 && t < 30) {
        frames(1);
        t += kFrame;
        const std::string now = text("TheEnd");
        EXPECT_NE(now, "THE END! ");
        // Changes are counted, not frames, and the empty text is left out, both the empty prefix
        // and what text() gives once the title has replaced the label. The space inside the words
        // makes a prefix of its own, hence eight.
        if (now != before && !now.empty()) letters.push_back(t);
        before = now;
        if (theEnd < 0 && now == "THE END!") theEnd = t;
        if (fadeAll < 0 && shown("FadeAll2")) fadeAll = t;
        if (current() == "MainScreen") title = t;
    }
    EXPECT_TRUE(shown("EndImage") || current() == "MainScreen");
    ASSERT_EQ(letters.size(), 8u);  // "T" to "THE END!"
    for (size_t i = 1; i < letters.size(); ++i) EXPECT_NEAR(letters[i] - letters[i - 1], 0.5, kFrame / 2) << i;
    // Two seconds and the hand-over frame after the last letter the final cover appears, and the
    // title follows 1.5 s after that.
    EXPECT_NEAR(fadeAll - theEnd, 2 + kFrame, kFrame / 2);
    EXPECT_NEAR(title - fadeAll, 1.5, kFrame / 2);
}

TEST_F(Story, TheClosingPictureComesInBehindItsCover) {
    engine.loadSceneNow("Outro");
    ASSERT_GE(until([&] { return shown("FadeAll1"); }, 20), 0);
    EXPECT_FALSE(shown("FadeScreen4"));
    // Measured from FadeAll1: the cover is there at 1 s without the picture, the picture is behind
    // it by 1.2 s, and the cover is still present at 2.45 s and gone at 2.55 s. The cover has to
    // come first, or the picture would pop in uncovered.
    run(1);
    EXPECT_TRUE(shown("FadeScreen4"));
    EXPECT_FALSE(shown("EndImage"));
    run(0.2);
    EXPECT_TRUE(shown("EndImage"));
    run(1.25);
    EXPECT_NE(find("FadeScreen4"), nullptr);
    run(0.1);
    EXPECT_EQ(find("FadeScreen4"), nullptr);
}

}  // namespace
