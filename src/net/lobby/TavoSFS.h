#pragma once
// The game zone's lobby layer between the session (SFSManager) and the game's handler: logs into
// the zone with the player's token, sends the lobby commands, moves the main menu to the waiting
// screen of a joined room and back when the room is left, keeps the shown energy in step with
// the server's "coins", relays countdowns and chat, and tells the friends zone whether the
// player is in a room. The lobby's wire names are in docs/protocol.md. Main thread only.

#include <string>
#include <vector>

#include "match/records/MatchColor.h"
#include "net/session/SFSManager.h"
#include "platform/core/Event.h"

namespace Tavo {

class TavoSFS : public SFSManager {
public:
    static constexpr const char* kRankedPrefix = "R_";
    static constexpr const char* kPrivatePrefix = "P_";
    static constexpr const char* kReconnectTitle = "RECONECTAR";
    static constexpr const char* kReconnectOffer = "Você tem uma partida em andamento.\nDeseja se reconectar?";
    static constexpr const char* kCantReconnect = "Essa partida já acabou, não é possível se reconectar.";
    static constexpr const char* kJoinErrorTitle = "ERRO";
    static constexpr const char* kJoinError =
        "Não é possível entrar na sala pois ela não existe mais, está cheia ou a partida já começou.";
    static constexpr const char* kReconnecting = "Reconectando...";

    // Seconds of game time a private-room join may take before the error popup.
    float joinPrivateTimeoutSeconds = 5;

    Platform::Event<int> OnCountdownUpdate;
    Platform::Event<const Wire::User&, const Ludara::MatchColor&, const std::string&> OnPublicMessage;
    Platform::Event<const std::vector<Wire::User>&> OnRoomUserListUpdate;

    // The game zone's lobby handler, when the session exists and is one.
    static TavoSFS* Current();

    // The users of the last joined room; empty when there is none.
    std::vector<Wire::User> UserList() const;
    const Wire::Room* LastJoinedRoom() const;
    bool IsItMe(const Wire::User& user) const;

    void PlayRankedRequest();
    void CreatePrivateRequest();
    void JoinPrivateRequest(const std::string& roomName);
    void ExitRoomRequest();
    void PlayPrivateRequest();
    void KickPrivateRequest(int tavoId);
    void AcceptReconnect(const std::string& roomName);
    void DeclineReconnect(const std::string& roomName);
    void AbandonMatchRequest();
    void PublicMessageRequest(const std::string& message);
    void SetAvatar(const std::string& avatar);

    virtual Ludara::MatchColor GetColor(int id) const = 0;
    void JoinPrivateTimeout();

    void OnEventResponse(Net::EventType type, const Wire::Object& data) override;
    void OnExtensionResponse(const std::string& cmd, const Wire::Object& obj) override;

private:
    void SendWithOverlay(const std::string& cmd, const Wire::Object* obj = nullptr);
    void LoginToZone();
    void OnLogin();
    void OnRoomJoin(const Wire::Object& data);
    void OnUserExitRoom(const Wire::Object& data);
    void OnUserVariables(const Wire::Object& data);
    void OnPublic(const Wire::Object& data);
    void OfferReconnect(const std::string& roomName);
    void ReportCantReconnect();
    void RaiseUserList();
    static void TellFriendsInRoom(bool inRoom);
    Engine::Routine JoinPrivateTimeoutAfter(float seconds);

    Engine::RoutineHandle joinPrivateTimeout_;
};

} // namespace Tavo
