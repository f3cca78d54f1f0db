#include "app/analytics/LudaraAnalyticsManager.h"

namespace Tavo::Ludara {
namespace {

void Send(std::string_view name, double value) { AnalyticsManager::Instance().SendDesignEvent(name, value); }

} // namespace

void LudaraAnalyticsManager::ClickAbandonarPartida() { Send("ClickAbandonarPartida", 1); }

void LudaraAnalyticsManager::ClickMaisJogos(int origin) {
    switch (origin) {
    case kHome: return Send("Clicou no mais jogos na home", 1);
    case kLogo: return Send("Clicou no mais jogos no logo tavo", 1);
    case kConfig: return Send("Clicou no mais jogos no menu config", 1);
    default: return;
    }
}

void LudaraAnalyticsManager::ClickAbrirChat() {
    AnalyticsManager& manager = Instance();
    if (manager.abriuChat) return;
    manager.abriuChat = true;
    manager.SendDesignEvent("ClickAbrirChat", 1);
}

void LudaraAnalyticsManager::SendChatMessage() { Send("SendChatMessage", 1); }
void LudaraAnalyticsManager::MatchmakingTime(int seconds) { Send("MatchmakingTime", seconds); }
void LudaraAnalyticsManager::ClickAbrirDica(float clockSeconds) { Send("ClickAbrirDica", clockSeconds); }
void LudaraAnalyticsManager::ClickPalpitou(float clockSeconds) { Send("ClickPalpitou", clockSeconds); }
void LudaraAnalyticsManager::ClickPalpitouAbrindoDica() { Send("ClickPalpitouAbrindoDica", abriuDica ? 1 : 0); }
void LudaraAnalyticsManager::ClickPularVez(float clockSeconds) { Send("ClickPularVez", clockSeconds); }
void LudaraAnalyticsManager::DicasAbertas(int openHints) { Send("DicasAbertas", openHints); }
void LudaraAnalyticsManager::TimeOut() { Send("TimeOut", 0); }
void LudaraAnalyticsManager::AcertouRoleta() { Send("AcertouRoleta", 1); }
void LudaraAnalyticsManager::ErrouRoleta() { Send("ErrouRoleta", 1); }
void LudaraAnalyticsManager::TimeoutRoleta() { Send("TimeoutRoleta", 1); }

} // namespace Tavo::Ludara
