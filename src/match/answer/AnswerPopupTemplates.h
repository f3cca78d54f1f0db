#pragma once
// The templates of the answer popups, registered as "PopupRightAnswer" and "PopupWrongAnswer":
// a full-screen root holding the dimming layer, the pulsing circle and the popup card (a title
// band, the guesser's figure in a ring of their colour, their name and the answer line); and
// "PopupNoWinner", the same root around a smaller card with only the line that tells the answer.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct AnswerPopupTemplates {
    static constexpr const char* kRightName = "PopupRightAnswer";
    static constexpr const char* kWrongName = "PopupWrongAnswer";
    static constexpr const char* kNoWinnerName = "PopupNoWinner";
    static constexpr const char* kRightTitle = "RESPOSTA CERTA!";
    // The default figure: a pawn glyph, tinted with the player's colour.
    static constexpr const char* kFigureGlyph = "\u265F";
    static constexpr Engine::Vec2 kCardSize{900, 620};
    static constexpr Engine::Vec2 kNoWinnerCardSize{1000, 300};

    static constexpr Engine::Color kRightColor = Engine::Color::FromBytes(62, 182, 52);
    static constexpr Engine::Color kWrongColor = Engine::Color::FromBytes(182, 52, 52);
    static constexpr Engine::Color kRayColor = Engine::Color::FromBytes(252, 127, 23, 46);

    static void Register(Engine::TemplateRegistry& registry);
    static void BuildRight(Engine::View& root);
    static void BuildWrong(Engine::View& root);
    static void BuildNoWinner(Engine::View& root);
};

} // namespace Tavo::Ludara
