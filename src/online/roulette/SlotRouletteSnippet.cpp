#include "online/roulette/SlotRouletteSnippet.h"

#include "engine/core/View.h"
#include "online/cards/CardLook.h"

namespace Tavo::Ludara {

const char* SlotRouletteSnippet::TextOf(PowerUpType type) {
    switch (type) {
    case PowerUpType::CancelQuestion: return "ANULA\nQUESTÃO";
    case PowerUpType::ChooseCategory: return "ESCOLHA\nCATEGORIA";
    case PowerUpType::AnytimeGuess: return "PALPITE A QUALQUER HORA";
    case PowerUpType::None: break;
    }
    return "";
}

void SlotRouletteSnippet::Init(PowerUpType type) {
    if (Engine::View* face = icon.Get()) face->SetActive(true);
    if (type == PowerUpType::None) return;
    card = type;
    if (Engine::View* face = icon.Get()) CardLook::Paint(*face, type);
    if (Engine::View* wedge = baseImage.Get()) wedge->color = CardLook::Of(type).color;
    if (Engine::Text* text = slotText.Get()) text->text = TextOf(type);
}

} // namespace Tavo::Ludara
