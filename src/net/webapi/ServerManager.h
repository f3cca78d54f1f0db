#pragma once
// The one client of the game's web API. Every call is a POST of one JSON document to
// versionConfig.webapiUrl + path + "/" with the player's token in the header "viravuz", made by
// the routine CallWebAPI on the client's own view ("ManagerServer", which survives scene
// changes, so an answer still arrives after the scene that asked has gone). The waiting overlay
// covers the screen meanwhile. The caller's callback gets the answer's document (WebAnswer), or
// none when the call failed: no settings, a transport or HTTP error, the time-out, an HTML page.
// Each callback runs exactly once, on the main thread, in a later frame. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/records/UserChangeLudaraData.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/core/Component.h"
#include "net/pictures/PictureLoader.h"

namespace Platform::Http {
class HttpClient;
}

namespace Tavo::Ludara {

struct Cla;
struct ClaMemberApprovalRequest;
struct ClaMemberRequest;
struct ClanRequest;
struct RatingModel;

class ServerManager : public Engine::Component {
public:
    static constexpr std::string_view kManagerName = "ManagerServer";
    static constexpr const char* NAME_CANVAS_WAITING = WaitingOverlay::NAME_CANVAS_WAITING;
    // The player's token travels in this request header ("" before login).
    static constexpr const char* kTokenHeader = "viravuz";

    using Callback = std::function<void(std::optional<std::string> text)>;

    ServerManager();
    ~ServerManager() override;

    // The client of the running engine, made on first use.
    static ServerManager& instance();

    // The shared waiting overlay: one at a time; a second Show changes nothing, its text included.
    void ShowWaitingAnim(std::string_view msg);
    void HideWaitingAnim();

    // One call: runs the version check first when the settings are not loaded.
    Engine::Routine CallWebAPI(std::string controller, std::string dataToSend, Callback callback);

    // The account endpoints.
    void DoLogin(const std::string& nickname, const std::string& password, Callback callback);
    void DoLoginFB(const std::string& fbToken, Callback callback);
    void DoLoginToken(const std::string& sToken, Callback callback);
    void DoCadastro(const std::string& apelido, const std::string& email, const std::string& senha, Callback callback);
    void DoCadastroFB(const std::string& apelido, const std::string& fbToken, Callback callback);
    void DoResetPassword(const std::string& email, Callback callback);
    void ChangeAvatar(int playerId, int avatarId, const std::string& avatarUrl, Callback callback);
    void ChangeUserAvatar(int idUsuario, int idAvatar, Callback callback);
    void GetPostGameData(Callback callback);
    void GetUserData(int idUsuario, Callback callback);

    // The profile reads and write.
    void GetFriendDetails(int idRavaVizar, Callback callback);
    void GetUserProfileInfo(int idRavaVizar, Callback callback);
    void GetUserProfileMatches(int idRavaVizar, Callback callback);
    void GetUserProfileAchievements(int idRavaVizar, Callback callback);
    void SetUserProfileInfo(const Usuario::UserChangeLudaraData& data, Callback callback);

    // Rankings and ratings.
    void GetRanking(int playerId, Callback callback, const std::string& action);
    void GetRankingTorneio(int idUsuario, Callback callback);
    void GetClanRanking(std::int64_t idClan, Callback callback);
    void SendRating(const std::vector<RatingModel>& ratings, Callback callback);

    // Clans.
    void CreateClan(const Cla& clan, Callback callback);
    void SearchClan(const std::string& clanName, Callback callback);
    void EnterClan(const ClaMemberRequest& request, Callback callback);
    void AnswerClanMember(const ClaMemberApprovalRequest& request, Callback callback);
    void KickClanMember(const ClanRequest& request, Callback callback);
    void GetClanMembers(std::int64_t idClan, Callback callback);
    void GetClanMembersPoints(std::int64_t idClan, Callback callback);
    void SetClanModerator(const ClanRequest& request, Callback callback);
    void LeaveClan(const ClanRequest& request, Callback callback);
    void EditClanAvatar(const ClanRequest& request, Callback callback);
    void AddMemberToClan(const ClanRequest& request, Callback callback);

    // No endpoint takes reports: calls back with "" at once, sending nothing.
    void SendReportPlayer(int senderId, int targetId, int reportType, const std::string& message, Callback callback);

    // Pictures, through the one PictureLoader of the client (net/pictures), which registers the
    // built-in pictures when the client wakes.
    void GetAvatarSprite(std::string_view avatarName, PictureCallback callback);
    void GetPicture(AvatarType avatarType, std::string_view avatarName, PictureCallback callback);
    void GetPictureFromUrl(std::string_view url, DownloadCallback callback);
    static std::string AdjustPictureName(std::string_view url) { return PictureLoader::AdjustPictureName(url); }
    PictureLoader& Pictures();

protected:
    void Awake() override;

private:
    // A call whose body is written once the settings are loaded.
    Engine::Routine Call(std::string controller, std::function<std::string()> body, Callback callback);
    void Post(std::string controller, std::string body, Callback callback);
    Platform::Http::HttpClient& Http();

    std::unique_ptr<Platform::Http::HttpClient> http_;
    std::unique_ptr<PictureLoader> pictures_;
};

} // namespace Tavo::Ludara
