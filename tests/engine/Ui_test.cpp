// tests/engine/Ui_test.cpp — the UI controls as the game uses them: change events raised from
// code, labels that keep their colour tags, colour codes, alpha over a subtree, grid cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "tests/support/Harness.h"

using engine::Color;
using engine::Vector2;
using testsupport::Harness;

namespace {

TEST(Slider, RaisesItsChangeWhenCodeSetsANewValueAndOnlyThen) {
    Harness h;
    auto& slider = h.scene().CreateObject("musicSlider").AddComponent<engine::Slider>();
    slider.SetMinValue(0.0001f);
    slider.SetMaxValue(1);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    struct Case {
        float set;
        std::vector<float> raised;  // what the listener sees
        float value;                // the value afterwards
    };
    const Case cases[] = {
        {0.5f, {0.5f}, 0.5f},
        {0.5f, {}, 0.5f},                                        // equal: no event
        {3.0f, {1.0f}, 1.0f},                                    // clamped to the top
        {2.0f, {}, 1.0f},                                        // clamps to the value it already has
        {0.0f, {0.0001f}, 0.0001f},                              // clamped to the bottom
        {std::numeric_limits<float>::quiet_NaN(), {}, 0.0001f},  // not a number: the bottom
    };
    for (const auto& c : cases) {
        seen.clear();
        slider.SetValue(c.set);
        EXPECT_EQ(seen, c.raised) << c.set;
        EXPECT_EQ(slider.value(), c.value) << c.set;
    }

    seen.clear();
    slider.SetValueWithoutNotify(0.25f);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(slider.value(), 0.25f);

    // A narrower range pulls the value in, and says so.
    slider.SetMaxValue(0.2f);
    EXPECT_EQ(seen, std::vector<float>{0.2f});
    EXPECT_EQ(slider.normalizedValue(), 1.0f);
}

TEST(Slider, WholeNumbersAndTheFillFollowTheValue) {
    Harness h;
    auto& o = h.scene().CreateObject("levelBar");
    o.rect().SetSizeDelta({200, 20});
    auto& fill = h.scene().CreateObject("Fill", &o);
    auto& slider = o.AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    EXPECT_EQ(slider.value(), 3.0f);
    EXPECT_EQ(fill.rect().anchorMax().x, 0.3f);
    slider.SetValueFromScreenPoint({o.transform().position().x + 50, 0});  // three quarters along
    EXPECT_EQ(slider.value(), 8.0f);
}

TEST(Dropdown, RaisesItsChangeWhenCodeSetsANewValue) {
    Harness h;
    auto& o = h.scene().CreateObject("resolutionDropdown");
    auto& caption = h.scene().CreateObject("Label", &o).AddComponent<engine::Label>();
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.SetCaptionText(&caption);
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });

    dropdown.ClearOptions();
    dropdown.AddOptions({"800 x 600", "1024 x 768", "1280 x 720"});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(caption.text(), "800 x 600");

    struct Case {
        int set;
        std::vector<int> raised;
        int value;
    };
    const Case cases[] = {{2, {2}, 2}, {2, {}, 2}, {9, {}, 2}, {-1, {0}, 0}, {1, {1}, 1}};
    for (const auto& c : cases) {
        seen.clear();
        dropdown.SetValue(c.set);
        EXPECT_EQ(seen, c.raised) << c.set;
        EXPECT_EQ(dropdown.value(), c.value) << c.set;
    }
    EXPECT_EQ(caption.text(), "1024 x 768");
    seen.clear();
    dropdown.SetValueWithoutNotify(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(caption.text(), "1280 x 720");
}

TEST(Dropdown, ItsListSetsTheChosenOptionAndCloses) {
    Harness h([](engine::Scene& s) {
        auto& o = s.CreateObject("resolutionDropdown");
        o.rect().SetSizeDelta({300, 40});
        o.AddComponent<engine::Dropdown>().AddOptions({"a", "b", "c"});
    });
    h.Frames(1);
    auto& dropdown = *h.scene().Find("resolutionDropdown")->GetComponent<engine::Dropdown>();
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown.Show();
    ASSERT_TRUE(dropdown.expanded());
    auto* item = h.scene().Find("resolutionDropdown/Dropdown List/Item 2: c");
    ASSERT_NE(item, nullptr);
    item->GetComponent<engine::Button>()->Invoke();
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(seen, std::vector<int>{2});
    h.Frames(1);
    EXPECT_EQ(h.scene().Find("resolutionDropdown/Dropdown List"), nullptr);
}

TEST(Button, ListenersRunInOrderAndInvokeIgnoresTheInteractableSwitch) {
    Harness h;
    auto& button = h.scene().CreateObject("activeBTN").AddComponent<engine::Button>();
    std::vector<std::string> order;
    button.onClick.AddListener([&] { order.push_back("first"); });
    button.onClick.AddListener([&] {
        order.push_back("second");
        // Added while the click runs: it waits for the next click.
        button.onClick.AddListener([&] { order.push_back("late"); });
    });
    button.SetInteractable(false);
    button.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    button.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "late"}));
}

TEST(Button, StateAndTintFollowInteractableAndCanvasGroups) {
    Harness h;
    auto& panel = h.scene().CreateObject("shopPanel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& o = h.scene().CreateObject("hammerUpgrade", &panel);
    auto& image = o.AddComponent<engine::Image>("hammer");
    auto& button = o.AddComponent<engine::Button>();
    engine::ColorBlock block = button.colors();
    block.highlightedColor = Color::White();
    block.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.5f);
    block.colorMultiplier = 2;
    button.SetColors(block);
    EXPECT_EQ(button.colors(), block);
    EXPECT_EQ(button.targetGraphic(), &image);

    EXPECT_EQ(button.currentState(), engine::SelectionState::Normal);
    EXPECT_TRUE(button.IsInteractable());
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.currentState(), engine::SelectionState::Disabled);
    EXPECT_EQ(button.tintColor(), Color(1, 1, 1, 1));  // the disabled colour times 2
    group.SetInteractable(true);
    button.SetInteractable(false);
    EXPECT_EQ(button.currentState(), engine::SelectionState::Disabled);
}

// A button on a canvas that fills a 1000 x 1000 screen, worked through the pointer.
struct PointerScene {
    PointerScene()
        : h([](engine::Scene& s) {
              engine::Screen::SetResolution(1000, 1000, false);
              auto& canvas = s.CreateObject("Canvas");
              canvas.AddComponent<engine::Canvas>().SetReferenceResolution({1000, 1000});
              auto& b = s.CreateObject("activeBTN", &canvas);
              b.rect().SetSizeDelta({200, 100});
              b.AddComponent<engine::Image>("button");
              b.AddComponent<engine::Button>();
              auto& bar = s.CreateObject("musicSlider", &canvas);
              bar.rect().SetSizeDelta({400, 40});
              bar.rect().SetAnchoredPosition({0, -300});
              bar.AddComponent<engine::Image>("slider");
              bar.AddComponent<engine::Slider>();
              auto& choice = s.CreateObject("resolutionDropdown", &canvas);
              choice.rect().SetSizeDelta({300, 50});
              choice.rect().SetAnchoredPosition({0, 300});
              choice.AddComponent<engine::Image>("dropdown");
              choice.AddComponent<engine::Dropdown>().AddOptions({"800 x 600", "1024 x 768", "1280 x 720"});
          }) {
        h.Frames(1);
    }
    engine::Button& button() { return *h.scene().Find("activeBTN")->GetComponent<engine::Button>(); }
    engine::Slider& slider() { return *h.scene().Find("musicSlider")->GetComponent<engine::Slider>(); }
    void Move(float x, float y) {
        engine::Input::FeedPointerMove(x, y);
        h.Frames(1);
    }
    void Down() {
        engine::Input::FeedPointerDown();
        h.Frames(1);
    }
    void Up() {
        engine::Input::FeedPointerUp();
        h.Frames(1);
    }
    Harness h;
};

TEST(Button, ThePointerHighlightsPressesAndClicksIt) {
    engine::Input::Reset();
    PointerScene p;
    int clicks = 0;
    p.button().onClick.AddListener([&] { ++clicks; });
    using S = engine::SelectionState;
    EXPECT_EQ(p.button().currentState(), S::Normal);
    p.Move(520, 510);
    EXPECT_EQ(p.button().currentState(), S::Highlighted);
    EXPECT_EQ(p.button().tintColor(), p.button().colors().highlightedColor);
    p.Down();
    EXPECT_EQ(p.button().currentState(), S::Pressed);
    p.Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p.button().currentState(), S::Highlighted);
    p.Move(100, 900);
    EXPECT_EQ(p.button().currentState(), S::Selected);  // pressed last
    // Not interactable: the pointer's click does not reach the listeners.
    p.button().SetInteractable(false);
    p.Move(500, 500);
    p.Down();
    p.Up();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p.button().currentState(), S::Disabled);
}

TEST(Slider, FollowsThePointerWhileThePlayerDrags) {
    engine::Input::Reset();
    PointerScene p;
    std::vector<float> seen;
    p.slider().onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    p.Move(400, 200);  // a quarter along the bar from 300 to 700
    p.Down();
    EXPECT_FLOAT_EQ(p.slider().value(), 0.25f);
    p.Move(600, 250);  // dragged off the bar's height: still follows
    EXPECT_FLOAT_EQ(p.slider().value(), 0.75f);
    p.Up();
    p.Move(300, 200);
    EXPECT_FLOAT_EQ(p.slider().value(), 0.75f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f}));
}

TEST(Dropdown, ThePlayerOpensTheListAndPicksAnOption) {
    engine::Input::Reset();
    PointerScene p;
    auto& dropdown = *p.h.scene().Find("resolutionDropdown")->GetComponent<engine::Dropdown>();
    std::vector<int> seen;
    dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    p.Move(500, 800);  // the dropdown spans 775..825
    p.Down();
    p.Up();
    ASSERT_TRUE(dropdown.expanded());
    EXPECT_NE(p.h.scene().Find("Canvas/Dropdown List/Item 2: 1280 x 720"), nullptr);  // drawn last
    p.Move(500, 660);  // the third item spans 625..675, under the dropdown
    p.Down();
    p.Up();
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST(Label, KeepsItsTextExactlyWithEveryColourTag) {
    Harness h;
    auto& label = h.scene().CreateObject("scrollBuffText").AddComponent<engine::Label>();
    const std::string texts[] = {
        "Gives a small buff for 10<color=green>(+2S) <color=white>seconds",  // retinted, never closed
        "5% Chance to drop from a chest<color=green>(+0.5%)<color=green>",   // a repeat used as a closer
        "<color=red>MAX",                                                    // unclosed
        "</color>stray closer<color=#FFAD00>gold</color></color>",
        "<color=nonsense>kept</colour>",
        "CRIT! -1.5M\n\u0442\u0435\u043a\u0441\u0442 \U00025771",
        "",
    };
    for (const auto& t : texts) {
        label.SetText(t);
        EXPECT_EQ(label.text(), t);
    }
}

TEST(Label, PreferredWidthCountsTheGlyphsShownWithoutTags) {
    Harness h;
    auto& label = h.scene().CreateObject("purchasingMaxText").AddComponent<engine::Label>();
    label.SetFontSize(20);
    struct Case {
        const char* text;
        float width;  // glyphs of the longest line × 20 × 0.5
    };
    const Case cases[] = {
        {"Purchase", 80},
        {"<color=yellow>500</color> Gold", 80},
        {"<color=green>(+2)<color=white>s", 50},
        {"two\nlines here", 100},
        {"\u65e5\u672c\u8a9e", 30},  // one glyph per character, whatever the bytes
        {"<color=nonsense>x", 170},  // an unreadable tag is shown, so it counts
        {"", 0},
    };
    for (const auto& c : cases) {
        label.SetText(c.text);
        EXPECT_FLOAT_EQ(label.preferredWidth(), c.width) << c.text;
    }
    engine::Label::SetMeasurer([](const engine::Label& l, std::string_view visible) {
        return static_cast<float>(visible.size()) * l.fontSize();
    });
    label.SetText("<color=red>ab");
    EXPECT_FLOAT_EQ(label.preferredWidth(), 40);
    EXPECT_FLOAT_EQ(label.preferredWidth("abc"), 60) << "another text, through the same measurer";
    engine::Label::SetMeasurer({});
    EXPECT_FLOAT_EQ(label.preferredWidth("ab\nc"), 20);
}

// A label's change count goes up with every change to what its text is laid out from, its box
// included, and stays when a value is set that the label already has or when only its colour or
// its place change.
TEST(Label, CountsTheChangesToWhatItsTextIsLaidOutFrom) {
    Harness h;
    auto& object = h.scene().CreateObject("name");
    auto& label = object.AddComponent<engine::Label>("Gold");
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case changes[] = {
        {"text", [&] { label.SetText("Gems"); }},
        {"font", [&] { label.SetFont({"japaneseBold"}); }},
        {"font size", [&] { label.SetFontSize(20); }},
        {"line spacing", [&] { label.SetLineSpacing(-10); }},
        {"closest line spacing", [&] { label.SetClosestLineSpacing(-5); }},
        {"alignment", [&] { label.SetAlignment(engine::TextAlignment::Left); }},
        {"shrinking to fit", [&] { label.SetAutoSize(true); }},
        {"smallest size", [&] { label.SetSmallestSize(12); }},
        {"largest size", [&] { label.SetLargestSize(30); }},
        {"box's size",
         [&] {
             object.rect().SetSizeDelta({90, 30});
         }},
        {"box's anchors",
         [&] {
             object.rect().SetAnchorMax({1, 1});
         }},
        {"box's pivot",
         [&] {
             object.rect().SetPivot({0, 1});
         }},
    };
    for (const Case& c : changes) {
        const auto before = label.changeCount();
        c.change();
        EXPECT_GT(label.changeCount(), before) << c.what;
        const auto after = label.changeCount();
        c.change();
        EXPECT_EQ(label.changeCount(), after) << c.what << ", set again as it is";
    }
    const auto count = label.changeCount();
    label.SetColor({1, 0, 0, 1});
    object.rect().SetAnchoredPosition({40, 40});
    EXPECT_EQ(label.changeCount(), count) << "a colour or a move changes no layout of the text";
    engine::Label alone("Gold");
    const auto aloneCount = alone.changeCount();
    alone.SetText("Gems");
    EXPECT_GT(alone.changeCount(), aloneCount) << "a label on no object counts its own";
    // The window sets its measurer after its scene is made: what was measured before is out of date.
    engine::Label::SetMeasurer(
        [](const engine::Label&, std::string_view visible) { return static_cast<float>(visible.size()); });
    EXPECT_GT(label.changeCount(), count) << "another measurer";
    engine::Label::SetMeasurer({});
}

TEST(Label, KeepsFontSizeAndLineSpacingAsSet) {
    Harness h;
    auto& label = h.scene().CreateObject("statsText").AddComponent<engine::Label>();
    label.SetFont({"japanese"});
    label.SetFontSize(31.5f);
    label.SetLineSpacing(-25.3f);
    EXPECT_EQ(label.font(), engine::Font{"japanese"});
    EXPECT_EQ(label.fontSize(), 31.5f);
    EXPECT_EQ(label.lineSpacing(), -25.3f);
}

// A label may keep its lines no closer than a spacing of its own: it is drawn with the larger of
// the two, and keeps the spacing it was given, which a language switch writes.
TEST(Label, IsDrawnNoCloserThanItsClosestLineSpacing) {
    struct Case {
        float spacing;
        std::optional<float> closest;
        float drawn;
    };
    const Case cases[] = {{-70, std::nullopt, -70}, {-70, 0, 0}, {-70, -80, -70}, {12, 0, 12}, {0, 0, 0}};
    for (const Case& c : cases) {
        engine::Label label;
        label.SetLineSpacing(c.spacing);
        if (c.closest) label.SetClosestLineSpacing(*c.closest);
        EXPECT_EQ(label.lineSpacing(), c.spacing);
        EXPECT_EQ(label.drawnLineSpacing(), c.drawn) << c.spacing;
    }
}

// A label is drawn at its font size held between its smallest and largest sizes (0: no bound),
// and keeps the font size it was given: a language switch writes a new one after the bounds.
TEST(Label, IsDrawnBetweenItsSmallestAndLargestSizes) {
    struct Case {
        float size, smallest, largest, drawn;
    };
    const Case cases[] = {{29, 0, 0, 29},  {29, 0, 25, 25},  {20, 21, 25, 21}, {23, 21, 25, 23},
                          {12, 21, 0, 21}, {25, 21, 25, 25}, {30, 0, 30, 30}};
    for (const Case& c : cases) {
        engine::Label label;
        label.SetFontSize(40);
        label.SetSmallestSize(c.smallest);
        label.SetLargestSize(c.largest);
        label.SetFontSize(c.size);
        EXPECT_EQ(label.fontSize(), c.size);
        EXPECT_EQ(label.drawnFontSize(), c.drawn)
            << c.size << " between " << c.smallest << " and " << c.largest;
    }
}

TEST(HtmlColor, ParsesCodesAndNames) {
    struct Case {
        const char* text;
        bool ok;
        Color color;
    };
    const Case cases[] = {
        {"#FFCBC5", true, {1, 203 / 255.0f, 197 / 255.0f, 1}},
        {"70b7ff", true, {112 / 255.0f, 183 / 255.0f, 1, 1}},
        {"#FFFFFF", true, {1, 1, 1, 1}},
        {"#F00", true, {1, 0, 0, 1}},
        {"#F008", true, {1, 0, 0, 136 / 255.0f}},
        {"#00000080", true, {0, 0, 0, 128 / 255.0f}},
        {"green", true, {0, 128 / 255.0f, 0, 1}},
        {"yellow", true, {1, 1, 0, 1}},
        {"orange", true, {1, 165 / 255.0f, 0, 1}},
        {"white", true, {1, 1, 1, 1}},
        {"red", true, {1, 0, 0, 1}},
        {"lightblue", true, {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
        {"F00", false, {}},  // the short forms need their '#'
        {"#FFFFF", false, {}},
        {"#GGGGGG", false, {}},
        {"Green", false, {}},  // names are lower case
        {"#green", false, {}},
        {"", false, {}},
        {"#", false, {}},
    };
    for (const auto& c : cases) {
        auto parsed = engine::ParseHtmlColor(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(*parsed, c.color) << c.text;
        }
    }
}

TEST(HtmlColor, WritesSixUpperCaseDigitsRoundedAndClamped) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, "FFFFFF", "FFFFFFFF"},
        {{0.9f, 0.9f, 0.9f, 1}, "E6E6E6", "E6E6E6FF"},  // 229.5 rounds up
        {{2, -1, 0.5f, 0}, "FF0080", "FF008000"},       // clamped; 127.5 to the even 128
        {{1, 203 / 255.0f, 197 / 255.0f, 0.45f}, "FFCBC5", "FFCBC573"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ColorToHex(c.color), c.rgb);
        EXPECT_EQ(engine::ColorToHexRGBA(c.color), c.rgba);
    }
    // Every parsed code writes back as it was read.
    for (const char* code : {"FFCBC5", "CAFFC5", "FFF773", "70B7FF", "000000"})
        EXPECT_EQ(engine::ColorToHex(*engine::ParseHtmlColor(code)), code);
}

TEST(Graphic, AlphaAloneAndAlphaThroughCanvasGroups) {
    Harness h;
    auto& frame = h.scene().CreateObject("frame");
    auto& outer = frame.AddComponent<engine::CanvasGroup>();
    auto& inner = h.scene().CreateObject("inner", &frame);
    auto& innerGroup = inner.AddComponent<engine::CanvasGroup>();
    auto& node = h.scene().CreateObject("node", &inner);
    auto& image = node.AddComponent<engine::Image>("node");
    image.SetColor({1, 0.8f, 0.7f, 1});
    image.SetAlpha(0.45f);
    EXPECT_EQ(image.color(), Color(1, 0.8f, 0.7f, 0.45f));

    outer.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(image.drawnAlpha(), 0.45f * 0.25f);
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(image.drawnAlpha(), 0.45f * 0.5f);
    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.drawnAlpha(), 0.45f * 0.5f);
    outer.SetBlocksRaycasts(false);
    EXPECT_FALSE(engine::CanvasGroup::BlocksRaycastsAt(node));
    EXPECT_TRUE(engine::CanvasGroup::BlocksRaycastsAt(frame.scene().CreateObject("elsewhere")));

    // Every graphic of a subtree, images and labels alike.
    h.scene().CreateObject("caption", &node).AddComponent<engine::Label>("x");
    for (auto* g : frame.GetComponentsInChildren<engine::Graphic>(true)) g->SetAlpha(1);
    for (auto* g : frame.GetComponentsInChildren<engine::Graphic>(true)) EXPECT_EQ(g->color().a, 1);
    EXPECT_EQ(frame.GetComponentsInChildren<engine::Graphic>(true).size(), 2u);
}

TEST(GridLayout, PlacesActiveChildrenInCellsRowByRow) {
    Harness h;
    auto& grid = h.scene().CreateObject("gridShop");
    grid.rect().SetSizeDelta({900, 600});
    std::vector<engine::Object*> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back(&h.scene().CreateObject("entry" + std::to_string(i), &grid));
    entries[1]->SetActive(false);
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.SetCellSize({417.6f, 115});

    // Two cells fit a row of 900; the hidden entry takes no cell.
    EXPECT_EQ(entries[0]->rect().anchoredPosition(), Vector2(208.8f, -57.5f));
    EXPECT_EQ(entries[2]->rect().anchoredPosition(), Vector2(626.4f, -57.5f));
    EXPECT_EQ(entries[3]->rect().anchoredPosition(), Vector2(208.8f, -172.5f));
    EXPECT_EQ(entries[3]->rect().size(), Vector2(417.6f, 115));
    layout.SetFixedColumnCount(1);
    EXPECT_EQ(entries[2]->rect().anchoredPosition(), Vector2(208.8f, -172.5f));
}

// Centred rows: a full row as the plain grid places it when it fills the width, a short row
// (the last one, or the only one) in the middle between the paddings, whatever its length.
TEST(GridLayout, CentresEachRowItsShortLastOneToo) {
    Harness h;
    auto& grid = h.scene().CreateObject("gems");
    grid.rect().SetSizeDelta({100, 100});
    std::vector<engine::Object*> icons;
    for (int i = 0; i < 5; ++i) icons.push_back(&h.scene().CreateObject("gem" + std::to_string(i), &grid));
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.SetCellSize({20, 20});
    layout.SetSpacing({10, 0});
    layout.SetFixedColumnCount(3);
    layout.SetPadding({.left = 4, .right = 6, .top = 0, .bottom = 0});
    layout.SetCentredRows(true);
    // Rows of 80 and of 50 in the 90 between the paddings.
    EXPECT_EQ(icons[0]->rect().anchoredPosition(), Vector2(19, -10));
    EXPECT_EQ(icons[2]->rect().anchoredPosition(), Vector2(79, -10));
    EXPECT_EQ(icons[3]->rect().anchoredPosition(), Vector2(34, -30));
    EXPECT_EQ(icons[4]->rect().anchoredPosition(), Vector2(64, -30));
    // One shown: in the middle; the hidden ones take no place in a row.
    for (int i = 1; i < 5; ++i) icons[static_cast<size_t>(i)]->SetActive(false);
    layout.Layout();
    EXPECT_EQ(icons[0]->rect().anchoredPosition(), Vector2(49, -10));
}

TEST(Scrollbar, SnapsToStepsAndRaisesItsChange) {
    Harness h;
    auto& bar = h.scene().CreateObject("scrollBar").AddComponent<engine::Scrollbar>();
    std::vector<float> seen;
    bar.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    bar.SetValue(0.3f);
    bar.SetNumberOfSteps(3);  // 0, 0.5, 1
    bar.SetValue(0.8f);
    bar.SetValue(1.2f);
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.5f, 1.0f}));
}

TEST(ScrollRect, MovesTheContentBetweenTopAndBottom) {
    Harness h;
    auto& view = h.scene().CreateObject("prestigeScroll");
    view.rect().SetSizeDelta({400, 300});
    auto& content = h.scene().CreateObject("prestigeObjects", &view);
    content.rect().SetAnchorMin({0, 1});
    content.rect().SetAnchorMax({1, 1});
    content.rect().SetPivot({0.5f, 1});
    content.rect().SetSizeDelta({0, 1300});
    auto& bar = h.scene().CreateObject("scrollBar").AddComponent<engine::Scrollbar>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetVerticalScrollbar(&bar);

    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);  // the top shows
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition().y, 1000);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    scroll.Scroll(250);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.25f);
    h.Frames(1);
    bar.SetValue(0.5f);  // the player drags the bar
    h.Frames(1);
    EXPECT_FLOAT_EQ(content.rect().anchoredPosition().y, 500);
}

// A list whose rows the game reveals one by one scrolls only as far as its shown rows reach, and
// hiding rows again brings the content back within them.
TEST(ScrollRect, WithRowsScrollsAsFarAsTheShownRowsReach) {
    Harness h;
    auto& view = h.scene().CreateObject("shopViewport");
    view.rect().SetSizeDelta({400, 300});
    auto& content = h.scene().CreateObject("shopBar", &view);
    content.rect().SetSizeDelta({400, 300});
    auto& list = h.scene().CreateObject("shopList", &content);
    list.rect().SetSizeDelta({400, 1000});
    list.rect().SetAnchoredPosition({0, -350});  // hangs from the content's top
    std::vector<engine::Object*> rows;
    for (int i = 0; i < 10; ++i) {
        auto& row = h.scene().CreateObject("row" + std::to_string(i), &list);
        row.rect().SetSizeDelta({400, 100});
        row.rect().SetAnchoredPosition({0, 450 - 100.0f * static_cast<float>(i)});
        row.SetActive(i < 2);
        rows.push_back(&row);
    }
    auto& bar = h.scene().CreateObject("shopScroll").AddComponent<engine::Scrollbar>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetRows(&list);
    scroll.SetVerticalScrollbar(&bar);
    h.Frames(1);
    auto contentY = [&] { return content.rect().anchoredPosition().y; };

    // Two rows fit the view: nothing to scroll, and the handle fills the bar.
    scroll.Scroll(-500);
    EXPECT_FLOAT_EQ(contentY(), 0);
    EXPECT_FLOAT_EQ(bar.size(), 1);

    // Eight rows (800 high) in a view of 300: 500 to scroll, the handle 3/8 of the bar.
    for (int i = 2; i < 8; ++i) rows[i]->SetActive(true);
    h.Frames(1);
    EXPECT_FLOAT_EQ(bar.size(), 0.375f);
    scroll.Scroll(-2000);
    EXPECT_FLOAT_EQ(contentY(), 500);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.SetValue(0.5f);  // the player drags the bar
    h.Frames(1);
    EXPECT_FLOAT_EQ(contentY(), 250);

    // Rows hidden again: the last shown row comes up to the view's foot, and with all but the
    // first hidden the content is back at the top.
    for (int i = 4; i < 8; ++i) rows[i]->SetActive(false);
    scroll.Scroll(-2000);
    h.Frames(1);
    EXPECT_FLOAT_EQ(contentY(), 100);
    for (int i = 1; i < 4; ++i) rows[i]->SetActive(false);
    h.Frames(1);
    EXPECT_FLOAT_EQ(contentY(), 0);
    EXPECT_FLOAT_EQ(bar.value(), 1);
}

// The window cuts a content that lies outside its scroll view at the view's viewport; a content
// under its view is cut at the view's own rectangle, so only the first kind is listed.
TEST(ScrollRect, ViewportsOfOutsideContentListOnlyContentOutsideItsView) {
    Harness h;
    auto& scene = h.scene();
    auto& panel = scene.CreateObject("panel");
    struct Case {
        const char* name;
        bool contentUnderView;  // else beside it, under the panel
        bool deepUnderView;     // under a child of the view, not the view itself
        bool viewportIsView;    // the view names itself as its viewport
        bool hasViewport;
        bool hasContent;
        bool viewActive;
        bool listed;
    };
    const Case cases[] = {
        {"beside", false, false, false, true, true, true, true},
        {"underView", true, false, false, true, true, true, false},
        {"deepUnderView", true, true, false, true, true, true, false},
        {"viewportIsView", false, false, true, true, true, true, false},
        {"noViewport", false, false, false, false, true, true, false},
        {"noContent", false, false, false, true, false, true, false},
        {"inactiveView", false, false, false, true, true, false, false},
    };
    std::vector<std::pair<engine::Object*, engine::Object*>> made;  // each case's content and viewport
    for (const Case& c : cases) {
        auto& view = scene.CreateObject(std::string(c.name) + "View", &panel);
        auto& viewport = scene.CreateObject(std::string(c.name) + "Viewport", &panel);
        engine::Object* holder = &panel;
        if (c.contentUnderView) holder = &view;
        if (c.deepUnderView) holder = &scene.CreateObject(std::string(c.name) + "Mask", &view);
        auto& content = scene.CreateObject(std::string(c.name) + "Content", holder);
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        if (c.hasContent) scroll.SetContent(&content);
        if (c.hasViewport) scroll.SetViewport(c.viewportIsView ? &view : &viewport);
        view.SetActive(c.viewActive);
        made.emplace_back(&content, &viewport);
    }
    const auto found = engine::ViewportsOfOutsideContent(scene);
    int listed = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto it = found.find(made[i].first);
        EXPECT_EQ(it != found.end(), cases[i].listed) << cases[i].name;
        if (it != found.end()) {
            EXPECT_EQ(it->second, made[i].second) << cases[i].name;
        }
        listed += cases[i].listed;
    }
    EXPECT_EQ(found.size(), static_cast<size_t>(listed));
}

// The handle of a view's bar stays inside its track and is as long as the share of the list in
// view: one twice as tall as the view fills half of it, at the top or the bottom as the view
// stands. A list that fits has nothing to scroll: its bar and handle are not drawn. A handle built
// with a size of its own keeps to its band.
TEST(ScrollRect, ItsBarsHandleShowsTheShareInViewAndStaysInTheTrack) {
    struct Case {
        float contentHeight;
        float position;      // where the view is scrolled to (1 the top)
        float handleBottom;  // the handle, in fractions of the track
        float handleTop;
        bool drawn;
    };
    const Case cases[] = {
        {150, 1, 0, 1, false},    // a short list: the whole track, not drawn
        {300, 1, 0, 1, false},    // exactly the view's height
        {600, 1, 0.5f, 1, true},  // twice the view: half the track, at the top
        {600, 0, 0, 0.5f, true},  // scrolled to the bottom
        {1200, 0.5f, 0.375f, 0.625f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentHeight);
        Harness h;
        auto& view = h.scene().CreateObject("treasuresFrame");
        view.rect().SetSizeDelta({400, 300});
        auto& content = h.scene().CreateObject("treasureBar", &view);
        content.rect().SetAnchorMin({0, 1});
        content.rect().SetAnchorMax({1, 1});
        content.rect().SetPivot({0.5f, 1});
        content.rect().SetSizeDelta({0, c.contentHeight});
        auto& track = h.scene().CreateObject("treasuresScroll", &view);
        track.rect().SetSizeDelta({12, 240});
        auto& trackFace = track.AddComponent<engine::Image>();
        auto& handle = h.scene().CreateObject("treasuresScrollHandle", &track);
        handle.rect().SetSizeDelta({12, 240});  // as tall again as the track it is laid in
        auto& handleFace = handle.AddComponent<engine::Image>();
        auto& bar = track.AddComponent<engine::Scrollbar>();
        bar.SetHandleRect(&handle);
        auto& scroll = track.AddComponent<engine::ScrollRect>();
        scroll.SetViewport(&view);
        scroll.SetContent(&content);
        scroll.SetVerticalScrollbar(&bar);
        h.Frames(1);
        scroll.SetVerticalNormalizedPosition(c.position);
        h.Frames(1);

        const auto t = track.rect().WorldCorners();
        const auto k = handle.rect().WorldCorners();
        const float height = t[1].y - t[0].y;
        EXPECT_NEAR((k[0].y - t[0].y) / height, c.handleBottom, 1e-4f);
        EXPECT_NEAR((k[1].y - t[0].y) / height, c.handleTop, 1e-4f);
        EXPECT_FLOAT_EQ(k[0].x, t[0].x);  // as wide as the track
        EXPECT_FLOAT_EQ(k[2].x, t[2].x);
        EXPECT_EQ(trackFace.enabled(), c.drawn);
        EXPECT_EQ(handleFace.enabled(), c.drawn);
        // The list grows past the view (a row unlocks): the bar comes back.
        content.rect().SetSizeDelta({0, 900});
        h.Frames(1);
        EXPECT_TRUE(trackFace.enabled());
        EXPECT_TRUE(handleFace.enabled());
    }
}

TEST(Canvas, ScalesTheUiToTheScreen) {
    engine::Screen::Reset();
    engine::Screen::SetResolution(540, 960, false);
    Harness h([](engine::Scene& s) {
        s.CreateObject("Canvas").AddComponent<engine::Canvas>().SetReferenceResolution({1080, 1920});
    });
    h.Frames(1);
    auto& canvas = *h.scene().Find("Canvas");
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->scaleFactor(), 0.5f);
    EXPECT_EQ(canvas.rect().size(), Vector2(1080, 1920));
    // UI positions are screen pixels: the canvas's centre is the screen's.
    EXPECT_EQ(canvas.transform().position(), engine::Vector3(270, 480, 0));
}

// A canvas that fits inside keeps its whole reference layout on a screen of any shape: the
// narrower side decides the scale, the other one gets a margin.
TEST(Canvas, ThatFitsInsideKeepsTheWholeLayoutOnEveryShapeOfScreen) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    };
    for (const Case& c :
         {Case{1280, 720, 2.0f / 3, {1920, 1080}}, Case{800, 600, 800.0f / 1920, {1920, 1440}},
          Case{3440, 1440, 1440.0f / 1080, {2580, 1080}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::Reset();
        engine::Screen::SetResolution(c.width, c.height, false);
        Harness h([](engine::Scene& s) {
            auto& canvas = s.CreateObject("Canvas").AddComponent<engine::Canvas>();
            canvas.SetReferenceResolution({1920, 1080});
            canvas.SetFitsInside(true);
        });
        h.Frames(1);
        auto& canvas = *h.scene().Find("Canvas");
        EXPECT_NEAR(canvas.GetComponent<engine::Canvas>()->scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.rect().size().x, c.size.x, 0.5f);
        EXPECT_NEAR(canvas.rect().size().y, c.size.y, 0.5f);
    }
    engine::Screen::Reset();
}

}  // namespace
