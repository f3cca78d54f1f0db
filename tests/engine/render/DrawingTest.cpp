// What the headless presenter draws, read back from its off-screen frame.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "engine/render/PresentationFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/TreeDrawer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shape.h"
#include "engine/ui/ShapeRaster.h"
#include "engine/ui/Text.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace EngineTesting {
namespace {

using Engine::Color;
using Engine::Vec2;
using Engine::View;

constexpr Color kPanel = Color::FromBytes(0, 52, 82);
constexpr Color kOrange = Color::FromBytes(252, 127, 23);

bool SameColor(SDL_Color pixel, Color expected, int tolerance = 2) {
    auto near = [tolerance](Uint8 a, float b) { return std::abs(static_cast<int>(a) - static_cast<int>(b * 255 + 0.5f)) <= tolerance; };
    return near(pixel.r, expected.r) && near(pixel.g, expected.g) && near(pixel.b, expected.b);
}

class DrawingTest : public PresentationTest {
public:
    // Device pixels along a row (at canvas height y) whose red channel is above half.
    int RedPixelsAlongRow(float y) {
        const int row = static_cast<int>(PixelOf({0, y}).y);
        int count = 0;
        for (int x = 0; x < target->surface()->w; ++x) count += PixelAtDevice(x, row).r > 128 ? 1 : 0;
        return count;
    }
    // The box of device pixels that differ from the clear colour (black).
    SDL_Rect InkBox() {
        int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
        for (int y = 0; y < target->surface()->h; ++y) {
            for (int x = 0; x < target->surface()->w; ++x) {
                const SDL_Color c = PixelAtDevice(x, y);
                if (c.r + c.g + c.b < 30) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        return maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
    }
};

TEST_F(DrawingTest, ASolidPanelHasItsColourAndLaterSiblingsCoverIt) {
    Box("panel", {0, 0}, {600, 400}, nullptr, kPanel);
    Box("badge", {200, 0}, {100, 100}, nullptr, kOrange);
    Frame();
    EXPECT_TRUE(SameColor(PixelAt({-200, 0}), kPanel));
    EXPECT_TRUE(SameColor(PixelAt({200, 0}), kOrange));
    EXPECT_TRUE(SameColor(PixelAt({0, 300}), Color::Black())) << "outside the panel the clear colour shows";
}

TEST_F(DrawingTest, AlphaGroupsAndTintsMultiplyTheColour) {
    View& panel = Box("panel", {0, 0}, {400, 400}, nullptr, Color::White());
    panel.AddAlphaGroup().alpha = 0.5f;
    View& child = Box("child", {100, 0}, {100, 100}, &panel, Color::White());
    child.GetComponent<Engine::Image>()->tint = {1, 0, 0, 1};
    Frame();
    EXPECT_NEAR(PixelAt({-100, 0}).r, 128, 2);
    EXPECT_NEAR(PixelAt({100, 0}).g, 64, 3) << "half of the panel's grey, no green from the red child";
    EXPECT_NEAR(PixelAt({100, 0}).r, 191, 3);
}

TEST_F(DrawingTest, ATurnAboutTheVerticalAxisSquashesHorizontally) {
    View& card = Box("card", {0, 0}, {400, 200}, nullptr, Color::FromBytes(255, 0, 0));
    Frame();
    const int flat = RedPixelsAlongRow(0);
    EXPECT_NEAR(flat, 400 * presenter.mapping().scale, 2);
    card.localEulerAngles = {0, 60, 0};
    Frame();
    EXPECT_NEAR(RedPixelsAlongRow(0), flat / 2, 2) << "cos 60° = 1/2";
    card.localEulerAngles = {0, 90, 0};
    Frame();
    EXPECT_EQ(RedPixelsAlongRow(0), 0) << "edge-on, nothing shows";
}

TEST_F(DrawingTest, ATurnAboutTheViewAxisRotatesOnScreen) {
    View& bar = Box("bar", {0, 0}, {600, 60}, nullptr, Color::FromBytes(255, 0, 0));
    bar.localEulerAngles = {0, 0, 90};
    Frame();
    EXPECT_EQ(PixelAt({0, 250}).r, 255) << "the bar now stands upright";
    EXPECT_NE(PixelAt({250, 0}).r, 255);
}

TEST_F(DrawingTest, AMaskClipsItsDescendants) {
    View& viewport = MakeView("viewport");
    viewport.sizeDelta = {200, 200};
    viewport.AddComponent<Engine::RectMask>();
    Box("item", {150, 0}, {200, 100}, &viewport, Color::FromBytes(255, 0, 0));
    Frame();
    EXPECT_EQ(PixelAt({90, 0}).r, 255);
    EXPECT_EQ(PixelAt({150, 0}).r, 0) << "beyond the mask's right edge";
}

TEST_F(DrawingTest, RoundedShapesHaveSoftCornersAndFullMiddles) {
    View& panel = MakeView("panel");
    panel.sizeDelta = {400, 300};
    panel.color = kOrange;
    panel.AddComponent<Engine::Shape>().cornerRadius = 60;
    View& dot = MakeView("dot");
    dot.anchoredPosition = {500, 0};
    dot.sizeDelta = {200, 200};
    dot.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    Frame();
    EXPECT_TRUE(SameColor(PixelAt({0, 0}), kOrange));
    EXPECT_TRUE(SameColor(PixelAt({-195, 0}), kOrange)) << "the straight edge reaches the side";
    EXPECT_TRUE(SameColor(PixelAt({-197, 147}), Color::Black())) << "the corner is cut round";
    EXPECT_EQ(PixelAt({500, 0}).r, 255);
    EXPECT_EQ(PixelAt({590, 90}).r, 0) << "the circle's bounding corner is empty";
}

TEST_F(DrawingTest, FilledImagesShowTheirPart) {
    struct Case {
        const char* what;
        Engine::Image::FillMethod method;
        Engine::Image::FillOrigin origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> filled, empty;  // offsets from the image's centre
    };
    using Fill = Engine::Image::FillMethod;
    using Origin = Engine::Image::FillOrigin;
    const Case cases[] = {
        {"half from the left", Fill::Horizontal, Origin::Left, true, 0.5f, {{-100, 0}, {-10, 90}}, {{10, 0}, {100, -90}}},
        {"a quarter from the right", Fill::Horizontal, Origin::Right, true, 0.25f, {{90, 0}}, {{40, 0}, {-90, 0}}},
        {"a third from the bottom", Fill::Vertical, Origin::Bottom, true, 0.34f, {{0, -90}}, {{0, 0}, {0, 90}}},
        {"a quarter turn clockwise from the top", Fill::Radial360, Origin::Left, true, 0.25f, {{50, 50}}, {{-50, 50}, {50, -50}}},
        {"a quarter turn counter-clockwise", Fill::Radial360, Origin::Left, false, 0.25f, {{-50, 50}}, {{50, 50}}},
        {"three quarters clockwise", Fill::Radial360, Origin::Left, true, 0.75f, {{50, 50}, {50, -50}, {-50, -50}}, {{-50, 50}}},
    };
    View& bar = Box("bar", {0, 0}, {200, 200}, nullptr, Color::FromBytes(255, 0, 0));
    auto& image = *bar.GetComponent<Engine::Image>();
    image.type = Engine::Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        Frame();
        for (Vec2 p : c.filled) EXPECT_EQ(PixelAt(p * 0.99f).r, 255) << p.x << "," << p.y;
        for (Vec2 p : c.empty) EXPECT_EQ(PixelAt(p * 0.99f).r, 0) << p.x << "," << p.y;
    }
}

TEST_F(DrawingTest, ASlicedImageKeepsItsCornersAtAnySize) {
    for (Vec2 size : {Vec2{200, 120}, Vec2{800, 400}}) {
        View& panel = Box("panel" + std::to_string(static_cast<int>(size.x)), {0, 0}, size, nullptr, kOrange);
        auto& image = *panel.GetComponent<Engine::Image>();
        image.sprite = Engine::ShapeRaster::RoundedPanel(40);
        image.type = Engine::Image::Type::Sliced;
        Frame();
        const Vec2 corner{-size.x / 2 + 4, size.y / 2 - 4};
        EXPECT_TRUE(SameColor(PixelAt(corner), Color::Black())) << "the rounded corner stays cut";
        EXPECT_TRUE(SameColor(PixelAt({-size.x / 2 + 44, size.y / 2 - 4}), kOrange)) << "beyond the 40-unit corner";
        EXPECT_TRUE(SameColor(PixelAt({0, 0}), kOrange));
        runtime.Destroy(panel);
        Frame();
    }
}

TEST_F(DrawingTest, ATextInksInsideItsBox) {
    View& label = MakeView("label");
    label.sizeDelta = {600, 100};
    auto& text = label.AddComponent<Engine::Text>();
    text.text = "<b>Olá</b>, mundo";
    text.fontSize = 48;
    Frame();
    const SDL_Rect ink = InkBox();
    ASSERT_GT(ink.w, 0) << "something was drawn";
    const Vec2 boxTopLeft = PixelOf({-300, 50});
    const Vec2 boxBottomRight = PixelOf({300, -50});
    EXPECT_GE(ink.x, boxTopLeft.x - 1);
    EXPECT_GE(ink.y, boxTopLeft.y - 1);
    EXPECT_LE(ink.x + ink.w, boxBottomRight.x + 1);
    EXPECT_LE(ink.y + ink.h, boxBottomRight.y + 1);
    EXPECT_GT(ink.w, 100) << "a dozen characters are wider than that";
}

TEST_F(DrawingTest, AnUnchangedTextMakesItsTextureOnce) {
    for (int i = 0; i < 20; ++i) {
        View& label = MakeView("label" + std::to_string(i));
        label.anchoredPosition = {0, 400.0f - 40.0f * static_cast<float>(i)};
        label.sizeDelta = {800, 40};
        label.AddComponent<Engine::Text>().text = "Linha " + std::to_string(i);
    }
    Frame();
    const auto created = presenter.painter().texturesCreated();
    EXPECT_GE(created, 20u);
    Frame(30);
    EXPECT_EQ(presenter.painter().texturesCreated(), created);
    // A colour change tints the same picture: still no new texture.
    runtime.Find("label3")->color = kOrange;
    Frame();
    EXPECT_EQ(presenter.painter().texturesCreated(), created);
    runtime.Find("label3")->GetComponent<Engine::Text>()->text = "outra";
    Frame();
    EXPECT_EQ(presenter.painter().texturesCreated(), created + 1);
}

TEST_F(DrawingTest, ThePainterReleasesTexturesNoLongerDrawn) {
    View& label = MakeView("label");
    label.sizeDelta = {400, 60};
    label.AddComponent<Engine::Text>().text = "gone soon";
    Frame();
    const std::size_t cached = presenter.painter().cachedTextures();
    label.SetActive(false);
    Frame(static_cast<int>(Engine::SdlPainter::kIdleFramesBeforeRelease) + 2);
    EXPECT_EQ(presenter.painter().cachedTextures(), cached - 1);
}

TEST_F(DrawingTest, ATextureGoesWithItsTextImage) {
    View& label = MakeView("label");
    label.sizeDelta = {400, 60};
    auto& text = label.AddComponent<Engine::Text>();
    text.text = "antes";
    Frame();
    const std::size_t cached = presenter.painter().cachedTextures();
    text.text = "depois";
    Frame();
    ASSERT_EQ(presenter.painter().cachedTextures(), cached + 1);
    Engine::Text::Rasterizer().ClearCache();  // as when the cache drops the old picture
    Frame();
    EXPECT_EQ(presenter.painter().cachedTextures(), cached) << "the old picture's texture does not wait out its idle frames";
}

struct CullCase {
    const char* name;
    Vec2 centre;        // of the text's box, in the parent's space
    bool insideMask;    // a child of a 400×200 mask at the centre of the screen
    Vec2 maskCentre;
    bool drawn;
};

void PrintTo(const CullCase& c, std::ostream* out) { *out << c.name; }

class Culling : public DrawingTest, public ::testing::WithParamInterface<CullCase> {};

// Culling by box tests must never hide what a person would see, nor draw what nobody can.
TEST_P(Culling, OnlyTextsThatCanBeSeenAreRasterised) {
    const CullCase& c = GetParam();
    View* parent = nullptr;
    if (c.insideMask) {
        parent = &MakeView("viewport");
        parent->anchoredPosition = c.maskCentre;
        parent->sizeDelta = {400, 200};
        parent->AddComponent<Engine::RectMask>();
    }
    View& label = MakeView("label", parent);
    label.anchoredPosition = c.centre;
    label.sizeDelta = {100, 40};
    auto& text = label.AddComponent<Engine::Text>();
    text.text = std::string("Cartão ") + c.name;  // a request no other test makes
    text.wrap = false;
    text.fontSize = 30;
    text.alignV = Engine::TextAlignV::Middle;
    const auto before = Engine::Text::Rasterizer().Stats().rasterisations;
    Frame(2);
    EXPECT_EQ(Engine::Text::Rasterizer().Stats().rasterisations - before, c.drawn ? 1u : 0u);
    if (c.drawn) EXPECT_GT(InkBox().w, 0);
    else EXPECT_EQ(InkBox().w, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Culling,
    ::testing::Values(CullCase{"OnScreen", {0, 0}, false, {}, true},
                      CullCase{"OffTheRight", {1100, 0}, false, {}, false},
                      CullCase{"OffTheTop", {0, 700}, false, {}, false},
                      CullCase{"HalfOnScreen", {990, 0}, false, {}, true},
                      // The box lies off the screen but its unwrapped line runs onto it.
                      CullCase{"OverflowingOntoTheScreen", {-1030, 0}, false, {}, true},
                      CullCase{"InsideItsMask", {0, 0}, true, {}, true},
                      CullCase{"PastItsMask", {400, 0}, true, {}, false},
                      CullCase{"MaskOffTheScreen", {0, 0}, true, {0, 800}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DrawingTest, TheCanvasFollowsTheFrameSize) {
    Frame();
    EXPECT_EQ(runtime.canvasSize(), (Vec2{1920, 1080}));
    ASSERT_TRUE(target->Resize(1280, 1024));
    Frame();
    EXPECT_NEAR(runtime.canvasSize().y, 1080, 0.01) << "height is matched";
    EXPECT_NEAR(runtime.canvasSize().x, 1350, 0.01);
}

TEST_F(DrawingTest, AFrameSavedAsPngReadsBackTheSame) {
    Box("panel", {0, 0}, {600, 400}, nullptr, kOrange);
    Frame();
    const TestSupport::ScratchFolder folder;
    const std::string path = (folder.Path() / "frame.png").string();
    ASSERT_TRUE(target->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_Color centre{};
    const Uint8* pixel = static_cast<const Uint8*>(loaded->pixels) + 360 * loaded->pitch + 640 * loaded->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, pixel, loaded->format->BytesPerPixel);
    SDL_GetRGBA(value, loaded->format, &centre.r, &centre.g, &centre.b, &centre.a);
    EXPECT_TRUE(SameColor(centre, kOrange));
    SDL_FreeSurface(loaded);
}

TEST_F(DrawingTest, WindowAndApplicationEventsReachComponents) {
    MakeView("listener").AddComponent<Recorder>(log, "c");
    Frame();
    Take();
    for (Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        SDL_PushEvent(&event);
    }
    Frame();
    std::vector<std::string> app;
    for (const std::string& line : Take()) {
        if (line.find("Update") == std::string::npos) app.push_back(line);
    }
    EXPECT_EQ(app, (std::vector<std::string>{"c:Blur", "c:Focus", "c:Pause", "c:Resume"}))
        << "a second minimise while paused pauses nothing more";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(Engine::Application::quitRequested());
    Engine::Application::ClearQuitRequest();
}

TEST(Application, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool browsable;
    };
    const Case cases[] = {
        {"https://example.org/regras", true}, {"HTTP://example.org", true},   {"http://", false},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false}, {"mailto:a@b.c", false},
        {"https://a.org/x y", false},         {"https://a.org/\nrm", false},   {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Application::IsBrowsableUrl(c.url), c.browsable) << c.url;
}

TEST_F(DrawingTest, OpeningARefusedAddressLogsAndReportsFalse) {
    std::vector<std::string> lines;
    Platform::Log::SetSink([&lines](Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Engine::Application::OpenUrl("file:///etc/passwd\n[ClientHost] forged line"));
    EXPECT_TRUE(Engine::Application::OpenUrl("https://example.org/")) << "headless: accepted, not launched";
    Platform::Log::SetSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "the refused address cannot start a log line of its own";
    EXPECT_NE(lines[1].find("not opening"), std::string::npos);
}

} // namespace
} // namespace EngineTesting
