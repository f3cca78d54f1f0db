/*
 * Builds the header strip and the home screen as view trees when their templates are created. Each
 * builder adds its component first, Header or ScreenMainMenuLudara, then places the views and
 * stores those that change at runtime in that component's fields. Click callbacks hold the
 * component by reference and pass it along as owner, which ties them to its lifetime. Texts that
 * depend on the player, the price or the tournament start empty and both bars start at zero, since
 * nothing here reads game data.
 */
#include "online/menu/MainMenuTemplates.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Shape.h"
#include "online/menu/Header.h"
#include "online/menu/ScreenMainMenuLudara.h"
#include "ui/Buttons.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Rounded.h"

namespace Tavo::Ludara {
namespace {

using Engine::Vec2;

// The rank colours, from the first rank up: bronze, silver, gold, then the jewels.
const std::vector<Engine::Color> kPatentColours = {
    Engine::Color::FromBytes(205, 127, 50),  Engine::Color::FromBytes(192, 200, 210), Engine::Color::FromBytes(255, 200, 40),
    Engine::Color::FromBytes(80, 200, 120),  Engine::Color::FromBytes(70, 160, 255),  Engine::Color::FromBytes(180, 110, 255),
    Engine::Color::FromBytes(255, 90, 120),  Engine::Color::FromBytes(255, 255, 255)};
constexpr Engine::Color kEnergyColour = Engine::Color::FromBytes(255, 214, 64);
constexpr Engine::Color kLevelColour = Engine::Color::FromBytes(92, 214, 255);

// A bar of `size` whose fill image, returned, grows from the left over a dark well.
Engine::Image& Bar(Engine::View& parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color colour) {
    Engine::View& well = Engine::Place(parent, name, position, size);
    // Half the height as corner radius gives round ends: a bar 26 high gets a radius of 13.
    Ui::AddRounded(well, Palette::kWell, size.y / 2);
    Engine::View& fill = Engine::Fill(well, "fill", 4);
    fill.color = colour;
    auto& image = fill.AddComponent<Engine::Image>();
    // Filled and Horizontal make fillAmount the visible share of the width, so 0 shows an empty
    // bar until a value is set.
    image.type = Engine::Image::Type::Filled;
    image.fillMethod = Engine::Image::FillMethod::Horizontal;
    image.fillAmount = 0;
    return image;
}

// A rounded button with a bold caption; `onClick` runs while `owner` lives.
Engine::View& CaptionButton(Engine::View& parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color fill,
                            const std::string& caption, float fontSize, const Engine::Component& owner,
                            std::function<void()> onClick, Engine::Color ink = Palette::kWhite) {
    Engine::View& button = Ui::RoundedButton(parent, name, position, size, fill, 22, owner, std::move(onClick));
    Ui::Label(button, "Text", {0, 0}, size, caption, {.fontSize = fontSize, .bold = true, .wrap = false, .color = ink});
    return button;
}

void BuildPlayerCard(Engine::View& root, Header& header) {
    Engine::View& avatarRing = Engine::Place(root, "avatarRing", {-560, 0}, {150, 150});
    avatarRing.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    avatarRing.color = Palette::kOrange;
    // The ring is 150 wide and the button on it 136, which leaves an orange rim of 7 on each side.
    // The radius of 68 is half of 136 and makes the button a circle.
    Engine::View& avatar = Ui::RoundedButton(avatarRing, "OnClickProfile", {0, 0}, {136, 136}, Palette::kWell, 68, header,
                                             [&header] { header.OnClickProfile(); });
    Engine::View& picture = Engine::Place(avatar, "imageAvatar", {0, 0}, {96, 96});
    header.imageAvatar = &picture.AddComponent<Engine::Image>();
    picture.color = Palette::kWhite;

    header.textName = &Ui::Label(root, "textName", {-220, 34}, {460, 60}, "", Ui::Typed(Ui::BoldLine(44, Engine::TextAlignH::Left)));
    Engine::View& levelBadge = Engine::Place(root, "levelBadge", {-420, -36}, {64, 64});
    levelBadge.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    levelBadge.color = kLevelColour;
    header.textLevel = &Ui::Label(levelBadge, "textLevel", {0, 1}, {64, 64}, "", {.fontSize = 28, .bold = true, .wrap = false, .color = Palette::kNavy});
    header.progressBarLevel = &Bar(root, "progressBarLevel", {-200, -36}, {340, 26}, kLevelColour);

    Engine::View& patent = Engine::Place(root, "patentImage", {30, 0}, {110, 110});
    auto& star = patent.AddComponent<Engine::Shape>();
    star.kind = Engine::Shape::Kind::Star;
    star.innerRatio = 0.55f;
    // One star view serves for all ranks, so the header gets it together with the list of colours
    // instead of one picture per rank.
    header.patentImage = &patent;
    header.patents = kPatentColours;
    header.textPatent = &Ui::Label(patent, "textPatent", {0, -4}, {60, 40}, "", {.fontSize = 26, .bold = true, .wrap = false, .color = Palette::kNavy});
}

void BuildEnergy(Engine::View& root, Header& header) {
    Engine::View& box = Engine::Place(root, "energy", {300, 0}, {330, 110});
    Ui::AddRounded(box, Palette::kWell, 30);
    Engine::View& bolt = Engine::Place(box, "bolt", {-122, 0}, {64, 64});
    bolt.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    bolt.color = kEnergyColour;
    Ui::Label(bolt, "Text", {0, 2}, {64, 64}, "\u26A1", {.fontSize = 36, .bold = true, .wrap = false, .color = Palette::kNavy});
    header.textEnergy = &Ui::Label(box, "textEnergy", {30, 20}, {220, 50}, "", Ui::BoldLine(40));
    header.progressBarEnergy = &Bar(box, "progressBarEnergy", {30, -26}, {220, 20}, kEnergyColour);
}

void BuildClanAndButtons(Engine::View& root, Header& header) {
    // The two clan buttons, this one and buttonMyClan below, share the position {560, 0} and the
    // size {170, 110}. Both are left active here and both views go to the header, so the choice of
    // which one shows is not made in this function.
    Engine::View& seeClan = CaptionButton(root, "buttonSeeClan", {560, 0}, {170, 110}, Palette::kRow, "CLÃS", 30, header,
                                          [&header] { header.OnClickSeeClan(); });
    header.buttonSeeClan = &seeClan;
    Engine::View& myClan = Ui::RoundedButton(root, "buttonMyClan", {560, 0}, {170, 110}, Palette::kRow, 22, header,
                                             [&header] { header.OnClickMyClan(); });
    header.buttonMyClan = &myClan;
    Engine::View& shield = Engine::Place(myClan, "clanPicture", {-40, 0}, {76, 76});
    header.clanPicture = &shield.AddComponent<Engine::Image>();
    header.textClanTag = &Ui::Label(myClan, "textClanTag", {38, 0}, {90, 50}, "", Ui::Typed(Ui::BoldLine(28)));

    Engine::View& friends = CaptionButton(root, "OnClickFriends", {710, 0}, {100, 100}, Palette::kRow, "\u263A", 52, header,
                                          [&header] { header.OnClickFriends(); });
    Engine::View& alert = Engine::Place(friends, "alertFriends", {38, 38}, {30, 30});
    alert.AddComponent<Engine::Shape>().kind = Engine::Shape::Kind::Circle;
    alert.color = Palette::kOrange;
    alert.SetActive(false);
    header.alertFriends = &alert;
    CaptionButton(root, "OnClickSettings", {830, 0}, {100, 100}, Palette::kRow, "\u2699", 52, header,
                  [&header] { header.OnClickSettings(); });
    // The header is 190 high, so its lower edge lies 95 below the centre. This button spans -150
    // to -90 and hangs almost wholly below the strip.
    header.buttonFullscreen = &CaptionButton(root, "buttonFullscreen", {830, -120}, {100, 60}, Palette::kRow, "\u26F6", 30,
                                             header, [&header] { header.OnClickFullscreen(); });
    CaptionButton(root, "OnClickLogoTavo", {-780, -68}, {170, 40}, Palette::kNavy, "TAVO", 26, header,
                  [&header] { header.OnClickLogoTavo(); }, Palette::kOrange);
}

// Both play cards share this layout and differ in position, colour, texts and callback. The price
// label comes back through the reference parameter because the return value is the card; its text
// is written by the screen's Awake.
Engine::View& PlayCard(Engine::View& root, const std::string& name, Vec2 position, Engine::Color fill, const std::string& title,
                       const std::string& subtitle, const std::string& priceName, ScreenMainMenu& screen,
                       std::function<void()> onClick, Engine::Weak<Engine::Text>& price) {
    constexpr Vec2 size{560, 380};
    Engine::View& card = Ui::RoundedButton(root, name, position, size, fill, 40, screen, std::move(onClick));
    Ui::Label(card, "Title", {0, 70}, {520, 90}, title, {.fontSize = 64, .bold = true, .wrap = false});
    Ui::Label(card, "Subtitle", {0, 0}, {520, 50}, subtitle, {.fontSize = 28, .wrap = false});
    Engine::View& tag = Engine::Place(card, "price", {0, -110}, {210, 76});
    Ui::AddRounded(tag, Palette::kNavy, 38);
    Ui::Label(tag, "bolt", {-50, 2}, {60, 60}, "\u26A1", {.fontSize = 40, .bold = true, .wrap = false, .color = kEnergyColour});
    price = &Ui::Label(tag, priceName, {26, 0}, {110, 60}, "", {.fontSize = 40, .bold = true, .wrap = false});
    return card;
}

} // namespace

void MainMenuTemplates::Register(Engine::TemplateRegistry& registry) {
    registry.Register(kHeader, BuildHeader);
    registry.Register(kHome, BuildHome);
}

void MainMenuTemplates::BuildHeader(Engine::View& root) {
    // Both anchors lie on the top edge and span the full width, and the pivot is at the top too,
    // so the strip keeps its height of 190 and hangs from the top edge whatever the canvas size.
    root.anchorMin = {0, 1};
    root.anchorMax = {1, 1};
    root.pivot = {0.5f, 1};
    root.sizeDelta = {0, kHeaderHeight};
    root.anchoredPosition = {0, 0};
    root.color = Palette::kPanel;
    root.AddComponent<Engine::Image>();
    auto& header = root.AddComponent<Header>();
    Engine::View& content = Engine::Place(root, "content", {0, 0}, {1920, kHeaderHeight});
    BuildPlayerCard(content, header);
    BuildEnergy(content, header);
    BuildClanAndButtons(content, header);
}

void MainMenuTemplates::BuildHome(Engine::View& root) {
    Engine::Stretch(root);
    auto& screen = root.AddComponent<ScreenMainMenuLudara>();
    // On the 1080-high canvas the header leaves 890. The centre at -95 puts the body's edges at
    // 350 and -540, exactly between the header and the bottom of the canvas.
    Engine::View& body = Engine::Place(root, "body", {0, -95}, {1920, 890});
    // The cards are 560 wide and centred at -300 and 300, so they span -580 to -20 and 20 to 580,
    // with a gap of 40.
    PlayCard(body, "btJogarRank", {-300, 170}, Palette::kOrange, "JOGAR", "PARTIDA RANQUEADA", "textPlayPrice", screen,
             [&screen] { screen.OnClickPlay(); }, screen.textPlayPrice);
    // The name must match the one given to PlayCard above, because the result of Find is
    // dereferenced at once.
    screen.btJogarRank = body.Find("btJogarRank")->GetComponent<Engine::Button>();
    PlayCard(body, "OnClickPlayFriends", {300, 170}, Palette::kRow, "COM AMIGOS", "SALA PRIVADA", "textPlayFriendsPrice",
             screen, [&screen] { screen.OnClickPlayFriends(); }, screen.textPlayFriendsPrice);

    // Centres 400 apart with a width of 360 repeat the cards' gap of 40, and the outer edges again
    // fall at -580 and 580. The tab and the ban panel, both 1160 wide, keep the same edges.
    constexpr Vec2 small{360, 96};
    screen.btMeusDecks = CaptionButton(body, "btMeusDecks", {-400, -110}, small, Palette::kWhite, "MEUS BARALHOS", 30, screen,
                                       [&screen] { screen.OnClickMyDecks(); }, Palette::kNavy)
                             .GetComponent<Engine::Button>();
    CaptionButton(body, "OnClickRanking", {0, -110}, small, Palette::kWhite, "RANKING", 30, screen,
                  [&screen] { screen.OnClickRanking(); }, Palette::kNavy);
    screen.btMaisJogos = CaptionButton(body, "btMaisJogos", {400, -110}, small, Palette::kWhite, "MAIS JOGOS", 30, screen,
                                       [&screen] { screen.OnClickMoreGames(); }, Palette::kNavy)
                             .GetComponent<Engine::Button>();

    Engine::View& tab = Ui::RoundedButton(body, "tournamentTab", {0, -250}, {1160, 120}, Palette::kPanel, 30, screen,
                                          [&screen] { screen.OnClickTournament(); });
    // From here on the view goes by this name, so a later search for "tournamentTab" does not find
    // it; the screen keeps the view itself.
    tab.name = "OnClickTournament";
    screen.tournamentTab = &tab;
    Ui::Label(tab, "Title", {-420, 0}, {260, 60}, "TORNEIO", {.fontSize = 40, .bold = true, .wrap = false, .color = Palette::kOrange});
    screen.textTournament = &Ui::Label(tab, "textTournament", {130, 0}, {820, 100}, "", {.fontSize = 30, .bold = true});

    // Set before the panel is placed, since it starts at the hidden position. Shown, it spans -430
    // to -320, just under the tab's lower edge at -310. Hidden, its top is at -565, past the
    // body's lower edge at -445.
    screen.banPanelPosYShow = -375;
    screen.banPanelPosYHide = -620;
    Engine::View& ban = Engine::Place(body, "banPanel", {0, static_cast<float>(screen.banPanelPosYHide)}, {1160, 110});
    Ui::AddRounded(ban, Palette::kCream, 30);
    screen.banPanel = &ban;
    screen.banText = &Ui::Label(ban, "banText", {0, 0}, {1100, 90}, "", {.fontSize = 38, .bold = true, .color = Palette::kInk});
}

} // namespace Tavo::Ludara
