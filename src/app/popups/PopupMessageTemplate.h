#pragma once
// The template of the message box, registered as "PopupMessage": a root over the whole screen
// (taps beside the panel reach the canvas background) holding a rounded navy panel with a title
// band and an orange rule, the centred message (wrapped; it may hold line breaks) and one row of
// buttons: Yes (orange) or Special-Yes (orange, ringed, with a star) on the left and No (white)
// on the right, or Ok (orange) alone in the middle. Every button starts hidden.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct PopupMessageTemplate {
    static constexpr const char* kCaptionYes = "SIM";
    static constexpr const char* kCaptionSpecialYes = "SIM";
    static constexpr const char* kCaptionNo = "NÃO";
    static constexpr const char* kCaptionOk = "OK";

    static constexpr Engine::Vec2 kPanelSize{1040, 600};
    static constexpr float kBandHeight = 124;
    static constexpr Engine::Vec2 kButtonSize{400, 100};
    static constexpr float kButtonRowY = -195;
    static constexpr float kButtonPairX = 230;
    static constexpr Engine::Color kBorderColor = Engine::Color::FromBytes(38, 104, 142);
    static constexpr Engine::Color kShadowColor{0, 0, 0, 0.35f};

    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
