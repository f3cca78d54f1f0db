#include "match/hints/HintsPanelTemplate.h"

#include <cstdio>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "match/hints/HintsPanel.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

using namespace Palette;
using Engine::Fill;
using Engine::Place;
using Ui::AddRoundedBackdrop;

constexpr int kPicturePixels = 96;

std::string Hex(Engine::Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<unsigned>(color.r * 255 + 0.5f),
                  static_cast<unsigned>(color.g * 255 + 0.5f), static_cast<unsigned>(color.b * 255 + 0.5f));
    return text;
}

// A rounded tile lit from above, with a rim: one picture per button state.
std::shared_ptr<Engine::Sprite> Tile(Engine::Color top, Engine::Color bottom, Engine::Color rim) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>"
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
        "<stop offset='0' stop-color='" + Hex(top) + "'/><stop offset='1' stop-color='" + Hex(bottom) + "'/>"
        "</linearGradient></defs>"
        "<rect x='3' y='3' width='90' height='90' rx='22' ry='22' fill='url(#g)' stroke='" + Hex(rim) +
        "' stroke-width='5'/></svg>";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(svg.data());
    return Engine::Sprite::FromSvg({bytes, svg.size()}, kPicturePixels, kPicturePixels);
}

void MakePictures(HintsPanel& panel) {
    panel.spriteClueDisabled = Tile(Engine::Color::FromBytes(8, 48, 74), kWell, Engine::Color::FromBytes(28, 78, 108));
    panel.spriteClueEnabledSeen = Tile(Engine::Color::FromBytes(40, 110, 150), kPanel, Engine::Color::FromBytes(86, 150, 190));
    panel.spriteClueEnabledUnseen = Tile(Engine::Color::FromBytes(34, 130, 190), Engine::Color::FromBytes(14, 92, 140),
                                         Engine::Color::FromBytes(150, 210, 240));
    panel.spriteClueSelected = Tile(Engine::Color::FromBytes(255, 168, 84), kOrange, Engine::Color::FromBytes(255, 226, 190));
    panel.spriteClueRequestable = Tile(Engine::Color::White(), Engine::Color::FromBytes(226, 236, 244), kOrange);
    panel.colorClueNumber = Engine::Color::White();
    panel.colorClueNumberDark = kNavy;
    panel.colorClueNumberMuted = kInkMuted;
}

void MakeButton(HintsPanel& panel, Engine::View& parent, int number) {
    const int row = number / HintsPanelTemplate::kCluesPerRow;
    const int column = number % HintsPanelTemplate::kCluesPerRow;
    constexpr float step = HintsPanelTemplate::kButtonSize + HintsPanelTemplate::kButtonGap;
    const Engine::Vec2 position{(column - (HintsPanelTemplate::kCluesPerRow - 1) / 2.0f) * step,
                                (0.5f - row) * (HintsPanelTemplate::kButtonSize + 12)};
    Engine::View& view = Place(parent, "clueButtons", position,
                               {HintsPanelTemplate::kButtonSize, HintsPanelTemplate::kButtonSize});
    auto& background = view.AddComponent<Engine::Image>();
    auto& button = view.AddComponent<Engine::Button>();
    // The pictures say the state; the tints only answer the finger.
    button.colors.disabledColor = Engine::Color::White();
    button.colors.highlightedColor = {1.08f, 1.08f, 1.08f, 1};
    Engine::View& caption = Fill(view, "Text", 0);
    auto& text = Ui::AddLabel(caption, std::to_string(number + 1),
                              {.fontSize = 34, .bold = true, .color = Engine::Color::White()});
    text.wrap = false;
    panel.spriteBackgroundClueButtons.emplace_back(&background);
    panel.clueButtons.emplace_back(&button);
    panel.textClueButtons.emplace_back(&text);
}

} // namespace

HintsPanel& HintsPanelTemplate::Build(Engine::View& root, bool withClickBlocker) {
    constexpr float width = kCluesPerRow * kButtonSize + (kCluesPerRow - 1) * kButtonGap + 56;
    constexpr float height = 2 * kButtonSize + 12 + 44;
    root.sizeDelta = {width, height};
    Engine::View& frame = Fill(root, "frame", 0);
    AddRoundedBackdrop(frame, Engine::Color::FromBytes(0, 30, 50, 230), 30);
    Engine::View& face = Fill(frame, "face", 4);
    AddRoundedBackdrop(face, kPanel, 27);

    auto& panel = root.AddComponent<HintsPanel>();
    MakePictures(panel);
    Engine::View& buttons = Fill(root, "clues", 0);
    for (int number = 0; number < kClueCount; ++number) MakeButton(panel, buttons, number);

    if (withClickBlocker) {
        Engine::View& blocker = Fill(root, "blockClick", 0);
        blocker.color = Engine::Color::Clear();
        blocker.AddComponent<Engine::Image>();  // catches every tap over the buttons
        blocker.SetActive(false);
        panel.blockClick = &blocker;
    }
    return panel;
}

void HintsPanelTemplate::Register(Engine::Runtime& runtime) {
    runtime.templates().Register(kName, [](Engine::View& root) { Build(root, true); });
    runtime.templates().Register(kNameLocal, [](Engine::View& root) { Build(root, false); });
}

} // namespace Tavo::Ludara
