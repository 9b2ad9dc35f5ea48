// tests/shell/HoverEffects_test.cpp — tooltip frames and hover effects: the rising icon, the
// fading upgrade images, the sliding control, outlines on white images, bars that close on a click
// elsewhere, and the phone pop-ups with their fold-phone sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UiGraphic.h"
#include "shell/HoverEffects.h"
#include "shell/PlaceMobileButtons.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vector3;
using testsupport::Harness;

// Builds a small scene for each test in a Harness callback, starts it, then plays the player's
// part through engine::Input or by calling the component's own open and close methods. Effects
// that take time are read after a counted number of frames, so the frame length times the count
// tells how far a movement, fade or delay must have come. The phone flags are static and shared by
// the components, so the fixture clears them before each test and the phone cases raise them
// themselves. The last test replaces the label measurer, also shared, with one of fixed letter
// widths, so that row breaks can be worked out by hand.
constexpr float kFrame = 0.05f;

// The desktop, where the pointer's hover has its effects.
struct Hover : ::testing::Test {
    void SetUp() override {
        PlaceMobileButtons::isMobile = false;
        PlaceMobileButtons::isFoldPhone = false;
    }
    void TearDown() override { engine::Label::SetMeasurer({}); }

    // Labels measure half their font size a letter (ten units at the size of 20); `measured`
    // counts the measurements.
    void MeasureHalfTheSizeALetter() {
        engine::Label::SetMeasurer([this](const engine::Label& label, std::string_view visible) {
            ++measured;
            size_t letters = 0;
            for (unsigned char c : visible) letters += (c & 0xC0) != 0x80;
            return static_cast<float>(letters) * label.fontSize() / 2;
        });
    }
    int measured = 0;

    // A frame in `s` whose lines read `texts` at the size of 20, stacked 220 wide with a margin of
    // 10 and a gap of 5; `labels` gets the lines in order.
    template <typename Texts>
    static StackedFrameLines& StackedFrame(engine::Scene& s, const Texts& texts,
                                           std::vector<engine::Label*>& labels) {
        engine::Object& frame = s.CreateObject("frame");
        for (const auto& c : texts) {
            auto& label = s.CreateObject("line", &frame).AddComponent<engine::Label>(c.text);
            label.SetFontSize(20);
            labels.push_back(&label);
        }
        auto& lines = frame.AddComponent<StackedFrameLines>();
        lines.width = 220;
        lines.margin = 10;
        lines.gap = 5;
        return lines;
    }
};

TEST_F(Hover, UniqueDropHoverRisesAndBrightensThenTurnsBackFromWhereItStands) {
    UniqueDropHover* hover = nullptr;
    Harness h{[&](engine::Scene& s) {
        engine::Object& icon = s.CreateObject("icon");
        icon.transform().SetLocalPosition({5, 2, 0});
        // An alpha below 1 lets both directions show: enter must lift it to 1, exit must bring
        // back this 0.6 and not some fixed value.
        icon.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.6f});
        hover = &icon.AddComponent<UniqueDropHover>();
    }};
    h.StartUp();
    engine::Object& icon = hover->gameObject();
    auto alpha = [&] { return icon.GetComponent<engine::Image>()->color().a; };
    engine::Input::SendEnter(icon);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(hover->isHovering);
    // The first step runs at once: t = 0 + frame time (0 before the first frame) × 2.
    h.Frames(4, kFrame);
    // The two bounds show that the icon is still on its way between 2 and 2.1, so the exit that
    // follows interrupts the rise instead of starting from the top.
    const float risen = icon.transform().localPosition().y;
    EXPECT_GT(risen, 2.0f);
    EXPECT_LT(risen, 2.1f);
    engine::Input::SendExit(icon);
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    h.Frames(1, kFrame);
    // A return that began at the full height of 2.1 would put the icon above `risen` here; being
    // lower after a single frame shows that it starts from where the icon stood.
    EXPECT_LT(icon.transform().localPosition().y, risen);
    h.Frames(12, kFrame);
    EXPECT_EQ(icon.transform().localPosition(), (Vector3{5, 2, 0}));
    // A second enter after a full return must rise from the rest height again: 2 + 0.1 = 2.1,
    // reached within 12 × 0.05 = 0.6 s.
    engine::Input::SendEnter(icon);
    h.Frames(12, kFrame);
    EXPECT_FLOAT_EQ(icon.transform().localPosition().y, 2.1f);
}

TEST_F(Hover, UpgradesAlphaFadesInOnEnterAndToAThirdOnLeaveAlsoOnAPhone) {
    UpgradesAlpha* fader = nullptr;
    Harness h{[&](engine::Scene& s) {
        engine::Object& area = s.CreateObject("upgradeArea");
        area.AddComponent<engine::BoxCollider2D>();
        fader = &area.AddComponent<UpgradesAlpha>();
        fader->passiveUpgrade = &s.CreateObject("passive").AddComponent<engine::Image>();
        fader->activeUpgrade = &s.CreateObject("active").AddComponent<engine::Image>();
        // The two images differ in colour but share the alpha, so the whole-colour comparisons
        // below also show that the fade leaves red, green and blue alone.
        fader->passiveUpgrade->SetColor({1, 0.5f, 0, 0.35f});
        fader->activeUpgrade->SetColor({0, 1, 0, 0.35f});
    }};
    h.StartUp();
    h.Frames(1, kFrame);
    engine::Object& area = fader->gameObject();
    engine::Input::SendEnter(area);
    h.Frames(1, kFrame);
    const float midway = fader->activeUpgrade->color().a;
    EXPECT_GT(midway, 0.35f);
    EXPECT_LT(midway, 1.0f);
    h.Frames(4, kFrame);
    EXPECT_EQ(fader->passiveUpgrade->color(), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(fader->activeUpgrade->color(), (engine::Color{0, 1, 0, 1}));

    // The flag changes while the scene runs, so the component has to read it at each event. Both
    // images still stand at 1 from the desktop part, which means the 0.35 below can only come from
    // the exit.
    PlaceMobileButtons::isMobile = true;
    engine::Input::SendEnter(area);  // nothing on a phone
    engine::Input::SendExit(area);
    h.Frames(5, kFrame);
    EXPECT_EQ(fader->passiveUpgrade->color().a, 0.35f);
    EXPECT_EQ(fader->activeUpgrade->color().a, 0.35f);
}

TEST_F(Hover, HoverMaxSlidesLeftWhileHoveredAndSwapsItsArrows) {
    HoverMax* slide = nullptr;
    Harness h{[&](engine::Scene& s) {
        engine::Object& control = s.CreateObject("maxButton");
        control.transform().SetLocalPosition({300, 10, 0});
        slide = &control.AddComponent<HoverMax>();
        // Start-up overwrites this value: the check after StartUp finds 10, and the distances
        // below are worked out with 10, not 3.
        slide->animationSpeed = 3;
        slide->openArrow = &s.CreateObject("openArrow");
        slide->backArrow = &s.CreateObject("backArrow");
        slide->backArrow->SetActive(false);
    }};
    h.StartUp();
    EXPECT_EQ(slide->animationSpeed, 10);
    engine::Input::SendEnter(slide->gameObject());
    // Read before any frame has run, so the arrows swap in the enter event itself and do not wait
    // for the slide.
    EXPECT_FALSE(slide->openArrow->activeSelf());
    EXPECT_TRUE(slide->backArrow->activeSelf());
    // One frame of 0.05 s at speed 10 covers half the way.
    h.Frames(1, kFrame);
    // The way from 300 to 95 is 205 units; the share of one frame is 0.05 × 10 = 0.5, so x is 300
    // − 102.5 = 197.5.
    EXPECT_FLOAT_EQ(slide->gameObject().transform().localPosition().x, 197.5f);
    h.Frames(60, kFrame);
    EXPECT_NEAR(slide->gameObject().transform().localPosition().x, 95, 1e-3);
    engine::Input::SendExit(slide->gameObject());
    EXPECT_TRUE(slide->openArrow->activeSelf());
    h.Frames(60, kFrame);
    EXPECT_NEAR(slide->gameObject().transform().localPosition().x, 300, 1e-3);
}

TEST_F(Hover, OnlyAPureWhiteImageGetsItsOutline) {
    struct Case {
        engine::Color color;
        bool outlined;
    };
    // Alpha plays no part, since white at 0.2 still gets its outline. White is not an exact float
    // match either: a red of 0.999 passes while 0.9 does not.
    const Case cases[] = {{{1, 1, 1, 1}, true},
                          {{1, 1, 1, 0.2f}, true},
                          {{0.9f, 0.9f, 0.9f, 1}, false},
                          {{0.999f, 1, 1, 1}, true}};
    for (const Case& c : cases) {
        outlineHover* hover = nullptr;
        Harness h{[&](engine::Scene& s) {
            engine::Object& o = s.CreateObject("chestItem");
            o.AddComponent<engine::BoxCollider2D>();
            o.AddComponent<engine::Image>().SetColor(c.color);
            // The outline starts switched off, so finding it on after the enter is the work of the
            // hover. The test never assigns hover->outline; the component has to find it on its
            // own object.
            o.AddComponent<engine::Outline>().SetEnabled(false);
            hover = &o.AddComponent<outlineHover>();
        }};
        h.StartUp();
        engine::Input::SendEnter(hover->gameObject());
        EXPECT_EQ(hover->outline->enabled(), c.outlined) << c.color.r << " " << c.color.a;
        engine::Input::SendExit(hover->gameObject());
        EXPECT_FALSE(hover->outline->enabled());
    }
}

TEST_F(Hover, AnUpgradeBarClosesOnAClickElsewhereUnlessThePointerComesBack) {
    UpgradeBarInactive* bar = nullptr;
    Harness h{
        [&](engine::Scene& s) { bar = &s.CreateObject("upgradeBar").AddComponent<UpgradeBarInactive>(); }};
    h.StartUp();
    engine::Object& o = bar->gameObject();
    // A click outside, then the pointer back on the bar within 0.12 s.
    engine::Input::FeedPointerDown();
    // The press needs a frame of its own before the release is fed, so that the bar sees the
    // button go down.
    h.Frames(1, 0.02f);
    engine::Input::FeedPointerUp();
    engine::Input::SendEnter(o);
    // 10 × 0.02 = 0.2 s runs well past the 0.12 s, so a close that was merely late would show
    // here.
    h.Frames(10, 0.02f);
    EXPECT_TRUE(o.activeSelf());
    // A click outside with the pointer staying outside.
    engine::Input::SendExit(o);
    // The exit just before matters: the first half left the pointer on the bar, and this press has
    // to count as one elsewhere.
    engine::Input::FeedPointerDown();
    h.Frames(1, 0.02f);
    engine::Input::FeedPointerUp();
    // Five frames after the press's own frame make 0.10 s, short of the 0.12 s, so the bar is
    // still open; two more make 0.14 s and it is gone.
    h.Frames(5, 0.02f);
    EXPECT_TRUE(o.activeSelf());
    h.Frames(2, 0.02f);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(Hover, PhonePopUpsTakeTheirPhoneAndFoldPhoneSizes) {
    struct Case {
        bool fold;
        float achScale;
        Vector3 infoPos;
        float infoScale;
        Vector3 prestigePos;
        float prestigeScale;
    };
    const Case cases[] = {{false, 1.822f, {0, 64, 0}, 3.6f, {0, 15, 0}, 0.67f},
                          {true, 1.53f, {0, 34, 0}, 3.12f, {0, 5, 0}, 0.55f}};
    for (const Case& c : cases) {
        ToolTipUpgrades* ach = nullptr;
        ToolTipUpgrades* prestige = nullptr;
        skillTreeHover* info = nullptr;
        Harness h{[&](engine::Scene& s) {
            engine::Object& chicken = s.CreateObject("AchUseChicken");
            ach = &chicken.AddComponent<ToolTipUpgrades>();
            ach->UpgradesHover = &s.CreateObject("achFrame");
            ach->UpgradesHover->SetActive(false);
            // Nothing here links this object to `ach`, whose closeBtn is left unassigned; the
            // ASSERT below requires the component to have found a button by itself.
            s.CreateObject("CloseAch");
            prestige = &s.CreateObject("prestigeInfo").AddComponent<ToolTipUpgrades>();
            prestige->UpgradesHover = &s.CreateObject("prestigeFrame");
            info = &s.CreateObject("infoButton").AddComponent<skillTreeHover>();
            info->bar = &s.CreateObject("infoBar");
            info->bar->SetActive(false);
        }};
        h.StartUp();
        // Raised only after start-up, so the components start as on a desktop and must choose
        // their phone or fold sizes at the moment a frame opens.
        PlaceMobileButtons::isMobile = true;
        PlaceMobileButtons::isFoldPhone = c.fold;
        ach->OpenFrameMobile();
        EXPECT_TRUE(ToolTipUpgrades::hoveringChicken);
        EXPECT_EQ(ach->UpgradesHover->name(), "CurrentAchOpen");
        EXPECT_TRUE(ach->UpgradesHover->activeSelf());
        EXPECT_EQ(ach->UpgradesHover->transform().localScale(), (Vector3{c.achScale, c.achScale, 0}));
        ASSERT_NE(ach->closeBtn, nullptr);
        // Opening moves the close button under the frame, so the position checked next is relative
        // to the frame and not to where the button was created.
        EXPECT_EQ(ach->closeBtn->parent(), ach->UpgradesHover);
        EXPECT_EQ(ach->closeBtn->transform().localPosition(), (Vector3{0, -85.4f, 0}));
        info->OpenFrame();
        EXPECT_TRUE(info->bar->activeSelf());
        EXPECT_EQ(info->bar->transform().localPosition(), c.infoPos);
        EXPECT_EQ(info->bar->transform().localScale(), (Vector3{c.infoScale, c.infoScale, 0}));
        prestige->OpenPrestigeInfo();
        EXPECT_EQ(prestige->UpgradesHover->transform().localPosition(), c.prestigePos);
        EXPECT_EQ(prestige->UpgradesHover->transform().localScale(),
                  (Vector3{c.prestigeScale, c.prestigeScale, 0}));
        prestige->OpenBucket();
        EXPECT_TRUE(ToolTipUpgrades::isBucketFrameOpen);
        prestige->CloseBucker();
        EXPECT_FALSE(ToolTipUpgrades::isBucketFrameOpen);
    }
}

// A desktop frame's lines stand one under the other, each as many rows tall as the window breaks
// its text into: a row is measured whole by the label's measurer (here ten units a letter at the
// size of 20) and breaks after a blank, after a hyphen between two letters, or beside a wide
// letter; a word wider than the row is cut. The frame is laid out again only when a line or the
// frame changes, not every frame.
TEST_F(Hover, AFramesLinesTakeTheRowsTheirMeasuredTextBreaksInto) {
    MeasureHalfTheSizeALetter();
    struct Case {
        const char* text;
        int rows;
    };
    // A row is 200 wide, less the rim an outlined face may take (20 / 7): 19 letters.
    const Case cases[] = {
        {"", 0},
        {"Gold", 1},
        {"one two three four five six", 2},  // "one two three four" (18) / "five six"
        {"first\nsecond", 2},
        {"first\n", 1},                              // a line left empty at the end takes no row
        {"Aaaaaaaaaaaaa Bbbb-Cccccccccccccccc", 2},  // "Aaaaaaaaaaaaa Bbbb-" / "Cccccccccccccccc"
        {"Treasurechestsofeverykindtogether", 2},    // 33 letters, cut where the row ends
        {"\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1"
         "\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1\u5b9d\u7bb1",
         2},  // 20 wide letters, a break between any two
    };
    StackedFrameLines* lines = nullptr;
    std::vector<engine::Label*> labels;
    Harness h{[&](engine::Scene& s) { lines = &StackedFrame(s, cases, labels); }};
    h.StartUp();
    h.Frames(1);
    float tall = 0;
    int shown = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float rows = static_cast<float>(cases[i].rows);
        const bool wide = i + 1 == std::size(cases);
        EXPECT_FLOAT_EQ(labels[i]->gameObject().rect().sizeDelta().y,
                        std::max(rows * (wide ? 30.0f : 25.0f), 1.0f))
            << cases[i].text;
        EXPECT_EQ(labels[i]->gameObject().rect().sizeDelta().x, 200) << cases[i].text;
        if (cases[i].rows > 0) tall += rows * (wide ? 30.0f : 25.0f) + (shown++ > 0 ? 5.0f : 0.0f);
    }
    engine::RectTransform& frame = lines->gameObject().rect();
    EXPECT_FLOAT_EQ(frame.sizeDelta().y, tall + 20);

    measured = 0;
    h.Frames(3);
    EXPECT_EQ(measured, 0) << "nothing changed: the frame is not laid out again";
    labels[1]->SetText("Gold and gems of every kind");
    h.Frames(1);
    EXPECT_GT(measured, 0);
    EXPECT_FLOAT_EQ(labels[1]->gameObject().rect().sizeDelta().y, 50) << "a line written anew takes its rows";
    EXPECT_FLOAT_EQ(frame.sizeDelta().y, tall + 20 + 25 + 0);
    measured = 0;
    lines->width = 420;
    h.Frames(1);
    EXPECT_GT(measured, 0);
    EXPECT_FLOAT_EQ(labels[1]->gameObject().rect().sizeDelta().y, 25) << "a wider frame, fewer rows";
    EXPECT_EQ(frame.sizeDelta().x, 420);
}

// The frame breaks its rows where the window breaks its lines: a small tsu keeps the kana after it
// and a voicing mark never starts a row, so a row that would end between them ends before.
TEST_F(Hover, AFramesRowsKeepASmallTsuAndAVoicingMarkWithTheirKana) {
    MeasureHalfTheSizeALetter();
    const auto repeat = [](std::string_view kana, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += kana;
        return text;
    };
    struct Case {
        std::string text;
        int rows;
    };
    // A row holds 19 letters; each text has 38.
    const Case cases[] = {
        {repeat("ア", 38), 2},
        {repeat("ア", 18) + "ック" + repeat("ア", 18), 3},  // 17 / "アック" and 16 more / 2
        {repeat("ア", 19) + "゛" + repeat("ア", 18), 3},    // 18 / "ア゛" and 17 more / 1
    };
    std::vector<engine::Label*> labels;
    Harness h{[&](engine::Scene& s) { StackedFrame(s, cases, labels); }};
    h.StartUp();
    h.Frames(1);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(labels[i]->gameObject().rect().sizeDelta().y, cases[i].rows * 30.0f) << cases[i].text;
}

}  // namespace
