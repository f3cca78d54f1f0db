/*
 * Maps each card type to a colour and a glyph and applies them to a view. Face builds the backdrop
 * and an empty glyph label, then hands over to Paint, which can later repaint the same view for
 * another card or a disabled state. Paint finds the label by the child name "Glyph", so the two
 * must agree on it.
 */
#include "online/cards/CardLook.h"

#include "engine/core/View.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara::CardLook {

Look Of(PowerUpType card) {
    switch (card) {
    case PowerUpType::CancelQuestion: return {Engine::Color::FromBytes(214, 52, 52), "\u2715"};
    case PowerUpType::ChooseCategory: return {Engine::Color::FromBytes(32, 150, 214), "\u2726"};
    case PowerUpType::AnytimeGuess: return {Engine::Color::FromBytes(124, 64, 200), "\u26A1"};
    case PowerUpType::None: break;
    }
    return {Palette::kSlate, ""};
}

Engine::View& Face(Engine::View& parent, const std::string& name, Engine::Vec2 position, Engine::Vec2 size,
                   PowerUpType card) {
    Engine::View& face = Engine::Place(parent, name, position, size);
    // The corner radius follows the width: a 130 wide tray card gets 18.2.
    Ui::AddRoundedBackdrop(face, Palette::kWhite, size.x * 0.14f);
    Ui::Label(face, "Glyph", {0, 0}, size, "", {.fontSize = size.y * 0.5f, .bold = true, .wrap = false});
    Paint(face, card);
    return face;
}

void Paint(Engine::View& face, PowerUpType card, bool enabled) {
    const Look look = Of(card);
    // A disabled card loses its own colour but keeps its glyph, so it can still be told apart.
    face.color = enabled ? look.color : kDisabled;
    if (Engine::View* glyph = face.Find("Glyph")) {
        if (auto* text = glyph->GetComponent<Engine::Text>()) text->text = look.glyph;
        glyph->color = enabled ? Palette::kWhite : Engine::Color::FromBytes(170, 178, 184);
    }
}

} // namespace Tavo::Ludara::CardLook
