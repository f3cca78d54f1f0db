#pragma once
// The game's own events, each one named operation sending one event through the process's
// AnalyticsManager with the name and value that the dashboards are built on (sent exactly as
// written, in Portuguese). Main thread.

#include "app/analytics/AnalyticsManager.h"

namespace Tavo::Ludara {

class LudaraAnalyticsManager : public AnalyticsManager {
public:
    // The player has opened a hint in the current turn of an online match.
    static inline bool abriuDica = false;

    // The origins of ClickMaisJogos: the home screen, the header's logo, the settings popup.
    enum MaisJogosOrigin { kHome = 0, kLogo = 1, kConfig = 2 };

    static void ClickAbandonarPartida();
    // Any other origin sends nothing.
    static void ClickMaisJogos(int origin);
    // Once per run of the application.
    static void ClickAbrirChat();
    static void SendChatMessage();
    static void MatchmakingTime(int seconds);
    static void ClickAbrirDica(float clockSeconds);
    static void ClickPalpitou(float clockSeconds);
    static void ClickPalpitouAbrindoDica();
    static void ClickPularVez(float clockSeconds);
    static void DicasAbertas(int openHints);
    static void TimeOut();
    static void AcertouRoleta();
    static void ErrouRoleta();
    static void TimeoutRoleta();
};

} // namespace Tavo::Ludara
