#include "match/header/GameHeaderTemplate.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/core/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "engine/widgets/Button.h"
#include "match/header/GameHeader.h"
#include "match/players/MatchIcons.h"
#include "ui/Palette.h"

namespace Tavo::Ludara::GameHeaderTemplate {
namespace {

constexpr float kBarHeight = 84;
constexpr float kButtonSize = 64;

Engine::View& IconButton(Engine::View& bar, const char* name, float fromRight, const char* icon) {
    Engine::View& button = bar.CreateChild(name);
    button.anchorMin = button.anchorMax = {1, 0.5f};
    button.sizeDelta = {kButtonSize, kButtonSize};
    button.anchoredPosition = {-fromRight, 0};
    button.color = Palette::kPanel;
    button.AddComponent<Engine::Shape>().cornerRadius = 16;
    button.AddComponent<Engine::Button>();
    Engine::View& picture = button.CreateChild("Icon");
    picture.sizeDelta = {kButtonSize - 22, kButtonSize - 22};
    MatchIcons::AddPicture(picture, MatchIcons::Get(icon));
    return button;
}

} // namespace

void Build(Engine::View& root) {
    root.anchorMin = {0, 1};
    root.anchorMax = {1, 1};
    root.pivot = {0.5f, 1};
    root.sizeDelta = {0, kBarHeight};
    root.anchoredPosition = {0, 0};
    root.color = Palette::kNavy;
    root.AddComponent<Engine::Image>();

    Engine::View& settings = IconButton(root, "OnClickSettings", 60, "settings");
    Engine::View& fullscreen = IconButton(root, "buttonFullscreen", 140, "fullscreen");

    auto& header = root.AddComponent<GameHeader>();
    header.buttonFullscreen = fullscreen;
    settings.GetComponent<Engine::Button>()->onClick.Subscribe(header.Watch(), [&header] { header.OnClickSettings(); });
    fullscreen.GetComponent<Engine::Button>()->onClick.Subscribe(header.Watch(), [&header] { header.OnClickFullscreen(); });
}

void Register(Engine::TemplateRegistry& templates) { templates.Register(GameHeader::kTemplateName, &Build); }

} // namespace Tavo::Ludara::GameHeaderTemplate
