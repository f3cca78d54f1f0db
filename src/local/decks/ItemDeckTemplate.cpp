#include "local/decks/ItemDeckTemplate.h"

#include <string>
#include <string_view>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "local/decks/DeckProgress.h"
#include "local/decks/DeckProgressTemplate.h"
#include "local/decks/ItemDeck.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {


struct CardPalette {
    const char* top;
    const char* bottom;
    const char* frame;
    float frameWidth;
    const char* backCard;
    const char* backEdge;
    const char* frontCard;
};

constexpr CardPalette kPlain{"#13719f", "#052e49", "#2a86bb", 4, "#0a4a70", "#fc7f17", "#ffffff"};
constexpr CardPalette kPremium{"#4b3596", "#150c36", "#f5b700", 8, "#4a2f0a", "#ffd23f", "#fff3cf"};

// The star badge in the premium card's top right corner.
constexpr std::string_view kPremiumBadge =
    R"svg(<circle cx="360" cy="60" r="34" fill="#f5b700"/><circle cx="360" cy="60" r="27" fill="#ffd23f"/>)svg"
    R"svg(<path d="M360 40 L366 54 L381 55 L369.5 65 L373 80 L360 72 L347 80 L350.5 65 L339 55 L354 54 Z" fill="#ffffff"/>)svg";

// "name="value"" for an SVG attribute.
std::string Attribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "=\"" + value + "\"";
}

// One card of the fan in the picture, centred on the fan's middle and turned by `degrees`.
std::string FanCard(const char* fill, const char* edge, int degrees) {
    std::string card = "<rect x=\"-70\" y=\"-95\" width=\"140\" height=\"190\" rx=\"16\"" + Attribute("fill", fill);
    if (edge != nullptr) card += Attribute("stroke", edge) + Attribute("stroke-width", "5");
    return card + Attribute("transform", "rotate(" + std::to_string(degrees) + ")") + "/>";
}

std::string CardSvg(const CardPalette& palette, bool premium) {
    const float inset = palette.frameWidth / 2;
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="420" height="600" viewBox="0 0 420 600">)svg";
    svg += R"svg(<defs><linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%">)svg";
    svg += "<stop offset=\"0%\"" + Attribute("stop-color", palette.top) + "/>";
    svg += "<stop offset=\"100%\"" + Attribute("stop-color", palette.bottom) + "/></linearGradient></defs>";
    svg += "<rect" + Attribute("x", std::to_string(inset)) + Attribute("y", std::to_string(inset)) +
           Attribute("width", std::to_string(420 - 2 * inset)) + Attribute("height", std::to_string(600 - 2 * inset)) +
           " rx=\"36\" fill=\"url(#bg)\"" + Attribute("stroke", palette.frame) +
           Attribute("stroke-width", std::to_string(palette.frameWidth)) + "/>";
    svg += "<g transform=\"translate(210 175)\">" + FanCard(palette.backCard, palette.backEdge, -16) +
           FanCard(palette.backCard, palette.backEdge, 16) + FanCard(palette.frontCard, nullptr, 0) + "</g>";
    if (premium) svg += kPremiumBadge;
    return svg + "</svg>";
}

std::shared_ptr<Engine::Sprite> DrawBackground(bool premium) {
    const std::string svg = CardSvg(premium ? kPremium : kPlain, premium);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(svg.data());
    return Engine::Sprite::FromSvg({bytes, svg.size()}, static_cast<int>(ItemDeckTemplate::kSize.x),
                                   static_cast<int>(ItemDeckTemplate::kSize.y));
}

void MakeBackground(Engine::View& root, ItemDeck& item) {
    Engine::View& background = root.CreateChild("imageBackground");
    Engine::Stretch(background);
    auto& image = background.AddComponent<Engine::Image>();
    image.sprite = item.spriteDeckNotPremium;
    item.imageBackground = &image;
    // The question on the front card of the picture.
    Ui::Label(root, "Question", {0, 125}, {140, 190}, "?",
              {.fontSize = 120, .bold = true, .wrap = false, .color = Palette::kOrange});
}

void MakeButton(Engine::View& root, ItemDeck& item) {
    Engine::View& button = Engine::Place(root, "btJogar", {0, -205}, {320, 88});
    Ui::AddRounded(button, ItemDeck::kJogarColor, 24);
    item.btJogar = &button.AddComponent<Engine::Button>();
    item.btJogarText = &Ui::Label(button, "btJogarText", {}, {300, 88}, "",
                                  {.fontSize = 34, .bold = true, .wrap = false, .color = Palette::kWhite});
}

} // namespace

std::shared_ptr<Engine::Sprite> ItemDeckTemplate::Background(bool premium) {
    static const std::shared_ptr<Engine::Sprite> plain = DrawBackground(false);
    static const std::shared_ptr<Engine::Sprite> gold = DrawBackground(true);
    return premium ? gold : plain;
}

void ItemDeckTemplate::Register(Engine::TemplateRegistry& registry) { registry.Register(kName, Build); }

void ItemDeckTemplate::Build(Engine::View& root) {
    root.sizeDelta = kSize;
    auto& item = root.AddComponent<ItemDeck>();
    item.spriteDeckNotPremium = Background(false);
    item.spriteDeckPremium = Background(true);
    MakeBackground(root, item);
    item.textDeckName = &Ui::Label(root, "textDeckName", {0, -22}, {380, 96}, "",
                                   {.fontSize = 36, .bold = true, .overflow = Engine::TextOverflow::Ellipsis, .color = Palette::kWhite});
    item.textAmountCards = &Ui::Label(root, "textAmountCards", {0, -100}, {380, 44}, "",
                                      {.fontSize = 28, .wrap = false, .color = Palette::kMuted});
    MakeButton(root, item);
    item.deckProgress = &DeckProgressTemplate::Build(root);
}

} // namespace Tavo::Ludara
