#pragma once
// The template of the mode-choice screen, registered as "ChooseMode": on the navy canvas tagged
// "CanvasMain", the title (which hides the developer switch), the two mode buttons, the deck list
// (hidden until the local mode is chosen), the players panel with its entries and add button,
// the start and back-to-decks buttons (hidden with the panel), and the developer-mode marker.

namespace Engine {
class TemplateRegistry;
class View;
} // namespace Engine

namespace Tavo::Ludara {

struct ChooseModeTemplate {
    static constexpr const char* kName = "ChooseMode";
    static constexpr const char* kTitle = "LUDARA";
    static constexpr const char* kQuestion = "COMO VOCÊ QUER JOGAR?";
    static constexpr const char* kLocalCaption = "JOGAR NESTE APARELHO";
    static constexpr const char* kLocalLine = "DE UM A QUATRO JOGADORES,\nTODOS NO MESMO APARELHO";
    static constexpr const char* kOnlineCaption = "JOGAR ONLINE";
    static constexpr const char* kOnlineLine = "ENTRE NA SUA CONTA E DESAFIE\nJOGADORES DE TODO LUGAR";
    static constexpr const char* kPlayersTitle = "QUEM VAI JOGAR?";
    static constexpr const char* kPlayersHint = "TOQUE NO BONECO PARA TROCAR A COR";
    static constexpr const char* kPlusCaption = "+  ADICIONAR JOGADOR";
    static constexpr const char* kStartCaption = "COMEÇAR";
    static constexpr const char* kDevModeText = "MODO DESENVOLVEDOR";
    // Entries the panel starts with.
    static constexpr int kStartingEntries = 2;

    // Registers the screen with the templates it is made of: the player entry and the deck list.
    static void Register(Engine::TemplateRegistry& registry);
    static void Build(Engine::View& root);
};

} // namespace Tavo::Ludara
