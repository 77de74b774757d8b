// Slider: dragging sets the value within its range; listeners hear changes.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/engine/UiFixture.h"

namespace {

using eng::Vec2;
using test::Place;

// Slider across [460,1460] at the canvas's middle height.
class UiSlider : public test::UiTest {
protected:
    // Two listeners hear the same slider: a Recorder handler named through the EventTrigger, and
    // the callback that fills heard. The tests compare both, so neither route can drop or double a
    // change unnoticed.
    UiSlider() {
        makeCanvas();
        // Anchors and pivot sit at the middle, so the 1000 by 40 track spreads 500 to each side of
        // x 960, which gives 460 to 1460, around y 540.
        auto* g = element("Volume", canvas_->gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 40}});
        slider = g->addComponent<eng::Slider>();
        g->addComponent<test::Recorder>();
        g->addComponent<eng::EventTrigger>()->valueChanged = {"Recorder.ValueChanged"};
        slider->onValueChanged = [this](float v) { heard.push_back(v); };
    }
    // at(0.25f) is 710. Shares outside 0 to 1 are allowed and give points beyond the ends, such as
    // 1960 for 1.5.
    float at(float x) { return 460 + x * 1000; }  // canvas x of a share of the track
    eng::Slider* slider;
    std::vector<float> heard;
};

TEST_F(UiSlider, PressAndDragSetTheValue) {
    down(1, {at(0.25f), 540});
    EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
    move(1, {at(0.75f), 900});  // dragging off the track vertically still steers
    EXPECT_NEAR(slider->value, 0.75f, 1e-4f);
    // The finger is at 1960, 500 past the right end, and the value stops at 1. The next move, to
    // -40, stops it at 0.
    move(1, {at(1.5f), 540});
    EXPECT_FLOAT_EQ(slider->value, 1);
    move(1, {at(-0.5f), 540});
    EXPECT_FLOAT_EQ(slider->value, 0);
    up(1, {at(-0.5f), 540});
    // The press and three moves give 0.25, 0.75, 1 and 0. Lifting at the last spot changes
    // nothing, so it adds no fifth call.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(std::count(test::Recorder::log.begin(), test::Recorder::log.end(), "Volume.valueChanged"), 4);
}

struct RangeCase {
    const char* name;
    // min may be greater than max, in which case the value falls as the finger moves right.
    float min, max;
    bool whole;
    float share;  // along the track, where the drag ends
    float expected;
};

// The expected value is min + share * (max - min), with the share held to 0..1 and whole ranges
// rounded to the nearest. Share 0.36 of 0..10 is 3.6, so 4; share 0.25 of 1..0 is 1 - 0.25 = 0.75.
const RangeCase kRanges[] = {
    {"0..1", 0, 1, false, 0.6f, 0.6f},
    {"whole 0..10", 0, 10, true, 0.33f, 3},
    {"whole 0..10 rounds up", 0, 10, true, 0.36f, 4},
    {"-5..5", -5, 5, false, 0.1f, -4},
    {"reversed 1..0", 1, 0, false, 0.25f, 0.75f},
    {"dragged past the end clamps", 2, 4, false, 1.2f, 4},
};

TEST_F(UiSlider, ValueRange) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        // The slider is shared by all cases and keeps the last case's value, so each case makes a
        // full press, drag and lift under its own range.
        down(1, {at(0.5f), 540});
        move(1, {at(c.share), 540});
        up(1, {at(c.share), 540});
        EXPECT_NEAR(slider->value, c.expected, 1e-4f);
    }
}

TEST_F(UiSlider, SetValueClampsAndTellsOnlyOfChanges) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);
    // The value is clamped before listeners are told, so they hear 1 and not 7. The repeated 0.5
    // above is not heard at all.
    slider->setValue(7);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    slider->setValueWithoutNotify(0.2f);
    EXPECT_FLOAT_EQ(slider->value, 0.2f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiSlider, FillAndHandleFollowTheValue) {
    auto* track = slider->gameObject();
    // Stretched over the track but 200 narrower, the area is 800 wide and centred, hence 560 to
    // 1360.
    auto* area = element("Handle Slide Area", track, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, 0}}, false);
    auto* knob = element("Handle", area, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0}});
    auto* fill = element("Fill", track, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    slider->handle = knob->getComponent<eng::RectTransform>();
    slider->fill = fill->getComponent<eng::Image>();
    // The handle's area is [560,1360]: that is where the finger maps.
    down(1, {760, 540});
    // (760 - 560) / 800 is 0.25. Measured on the whole track the same finger would give 0.3, so
    // this tells the two mappings apart.
    EXPECT_NEAR(slider->value, 0.25f, 1e-4f);
    EXPECT_NEAR(fill->getComponent<eng::Image>()->fillAmount, 0.25f, 1e-4f);
    EXPECT_NEAR(rectOf(knob).center().x, 760, 1e-3f);
    slider->value = 1;  // set directly: the picture follows when drawn
    slider->updateVisuals();
    EXPECT_NEAR(rectOf(knob).center().x, 1360, 1e-3f);
}

TEST_F(UiSlider, NotInteractableIgnoresFingers) {
    slider->interactable = false;
    down(1, {at(0.8f), 540});
    // The value starts at 0 and a press here would have made it 0.8, so an unchanged 0 shows that
    // the press was dropped.
    EXPECT_FLOAT_EQ(slider->value, 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
