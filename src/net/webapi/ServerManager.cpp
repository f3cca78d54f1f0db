/*
 * Turns each game request into a JSON body and a path, and sends it as one POST through a single
 * shared routine. The endpoint methods fill in a record, serialise it and hand it to Post, which
 * starts CallWebAPI; that and DoLogin both end in Call, where the settings, the token header, the
 * time-out, the waiting overlay and failure handling live. Call needs the version settings before
 * it can build an address, so it loads them first if they are missing. Picture requests take
 * another path, straight to the PictureLoader, and do not go through Call.
 */
#include "net/webapi/ServerManager.h"

#include <utility>

#include "account/records/UserData.h"
#include "account/records/Usuario.h"
#include "account/records/UsuarioToken.h"
#include "app/globals/Globals.h"
#include "app/scenes/PersistentManager.h"
#include "app/version/PendingPost.h"
#include "app/version/VersionController.h"
#include "app/version/WebAnswer.h"
#include "app/waiting/WaitingOverlay.h"
#include "engine/core/Runtime.h"
#include "engine/core/View.h"
#include "match/records/RatingModel.h"
#include "net/records/GetFriendDetailsParams.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonMapping.h"
#include "social/records/Cla.h"
#include "social/records/ClaMemberApprovalRequest.h"
#include "social/records/ClaMemberRequest.h"
#include "social/records/ClanRequest.h"
#include "social/records/Ranking.h"

namespace Tavo::Ludara {
namespace {

using Platform::Json::ToJson;

// The profile reads share this body, so they differ only in the path they post to.
std::string ProfileBody(int idRavaVizar) { return ToJson(GetFriendDetailsParams{idRavaVizar}); }

// The login requests name the platform as WEB on every device; only the version check sends the
// build's own.
Usuario LoginBody() {
    Usuario body;
    body.plataforma = Plataforma::WEB;
    return body;
}

// Called only when no document could be read from the answer. If the transport itself reports
// success, the cause left to name is an HTML page; otherwise the response's own error text is
// logged.
void LogFailure(const std::string& url, const Platform::Http::HttpResponse& response) {
    const std::string why = response.Ok() ? "an HTML page instead of data" : response.error;
    Platform::Log::Warning(Platform::Log::TaggedLine("ServerManager.CallWebAPI", "POST " + url + ": " + why));
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and the unique_ptr that owns it needs the complete type to delete it.
ServerManager::ServerManager() = default;
ServerManager::~ServerManager() = default;

ServerManager& ServerManager::instance() { return PersistentManager<ServerManager>(kManagerName); }

// Built on the first request and then reused by later ones. The reference stays owned by http_, so
// callers must not keep it beyond this object's life.
Platform::Http::HttpClient& ServerManager::Http() {
    if (!http_) http_ = std::make_unique<Platform::Http::HttpClient>(runtime().mainThread());
    return *http_;
}

// The returned reference is dropped on purpose: the call is made for its side effect of building
// the loader.
void ServerManager::Awake() { Pictures(); }

// Creating on demand, and not only in Awake, means a picture request that arrives before Awake
// still gets a loader. When Awake runs later it finds that one and does not replace it.
PictureLoader& ServerManager::Pictures() {
    if (!pictures_) pictures_ = std::make_unique<PictureLoader>(runtime().mainThread());
    return *pictures_;
}

void ServerManager::GetAvatarSprite(std::string_view avatarName, PictureCallback callback) {
    Pictures().GetAvatarSprite(avatarName, std::move(callback));
}

void ServerManager::GetPicture(AvatarType avatarType, std::string_view avatarName, PictureCallback callback) {
    Pictures().GetPicture(avatarType, avatarName, std::move(callback));
}

void ServerManager::GetPictureFromUrl(std::string_view url, DownloadCallback callback) {
    Pictures().GetPictureFromUrl(url, std::move(callback));
}

void ServerManager::ShowWaitingAnim(std::string_view msg) { WaitingOverlay::Shared().ShowWaitingAnim(msg); }

void ServerManager::HideWaitingAnim() { WaitingOverlay::Shared().HideWaitingAnim(); }

// Wraps text that is already serialised in a function, so that it can share Call with DoLogin,
// whose body cannot be written yet.
Engine::Routine ServerManager::CallWebAPI(std::string controller, std::string dataToSend, Callback callback) {
    return Call(std::move(controller), [body = std::move(dataToSend)] { return body; }, std::move(callback));
}

// The parameters are taken by value because the routine is suspended across frames, after the
// caller's own strings may be gone. The body is a function so that it can be evaluated after the
// settings check. Both ways out hide the overlay and run the callback once: with nullopt if the
// settings fail to load, otherwise with whatever WebAnswer::Read returned.
Engine::Routine ServerManager::Call(std::string controller, std::function<std::string()> body, Callback callback) {
    ShowWaitingAnim("");
    if (!VersionController::versionConfig) {
        bool loaded = false;
        // The lambda may write to loaded by reference because the local lives in the suspended
        // routine's frame. It starts as false, so a download that ends without reporting counts as
        // a failure.
        co_await VersionController::DownloadConnectionStrings([&loaded](bool ok) { loaded = ok; });
        if (!loaded) {
            HideWaitingAnim();
            callback(std::nullopt);
            co_return;
        }
    }
    // Must stay below the settings check, since versionConfig is dereferenced here. The path is
    // joined as it stands: "Cla/SearchClan" becomes webapiUrl followed by "Cla/SearchClan/", so
    // webapiUrl has to bring its own separator.
    const std::string url = VersionController::versionConfig->webapiUrl + controller + "/";
    // The token is read at this point, not when the endpoint method was called, so a token that
    // changed while the settings were loading is the one sent.
    const PendingPost post(Http(), url, body(), {{kTokenHeader, Globals::playerToken}},
                           VersionController::requestTimeout);
    // The predicate holds a reference to post, so post has to remain a local of this routine until
    // the wait is over.
    co_await Engine::WaitUntil([&post] { return post.Done(); });
    std::optional<std::string> text = WebAnswer::Read(post.Response());
    if (!text) LogFailure(url, post.Response());
    // Hidden before the callback runs. In the reverse order, an overlay that the callback had just
    // shown for its next step would be taken down here.
    HideWaitingAnim();
    callback(std::move(text));
}

// Returns once the routine has been started; the outcome reaches the caller only through the
// callback.
void ServerManager::Post(std::string controller, std::string body, Callback callback) {
    StartRoutine(CallWebAPI(std::move(controller), std::move(body), std::move(callback)));
}

// Skips Post because its body depends on the loaded settings. Serialising here would dereference
// versionConfig before Call has made sure that it exists.
void ServerManager::DoLogin(const std::string& nickname, const std::string& password, Callback callback) {
    Usuario body = LoginBody();
    body.Apelido = nickname;
    body.Senha = password;
    // Written once the settings are loaded: the version is the one the version check answered.
    auto written = [body]() mutable {
        body.versao = VersionController::versionConfig->versionNumber;
        return ToJson(body);
    };
    StartRoutine(Call("login", std::move(written), std::move(callback)));
}

// Sends the VERSION constant instead of the loaded version number, so the body can be serialised
// at once and go through Post.
void ServerManager::DoLoginFB(const std::string& fbToken, Callback callback) {
    Usuario body = LoginBody();
    body.FBAccessToken = fbToken;
    body.versao = VersionController::VERSION;
    Post("loginfb", ToJson(body), std::move(callback));
}

void ServerManager::DoLoginToken(const std::string& sToken, Callback callback) {
    Usuario::UsuarioToken body;
    body.AccessToken = sToken;
    body.SetPlataforma(Plataforma::WEB);
    body.SetVersao(VersionController::VERSION);
    Post("token", ToJson(body), std::move(callback));
}

void ServerManager::DoCadastro(const std::string& apelido, const std::string& email, const std::string& senha,
                               Callback callback) {
    Usuario body;
    body.Apelido = apelido;
    body.Email = email;
    body.Senha = senha;
    Post("cadastro", ToJson(body), std::move(callback));
}

void ServerManager::DoCadastroFB(const std::string& apelido, const std::string& fbToken, Callback callback) {
    Usuario body;
    body.Apelido = apelido;
    body.FBAccessToken = fbToken;
    Post("cadastrofb", ToJson(body), std::move(callback));
}

void ServerManager::DoResetPassword(const std::string& email, Callback callback) {
    Usuario body;
    body.Email = email;
    Post("alterarsenha", ToJson(body), std::move(callback));
}

void ServerManager::ChangeAvatar(int playerId, int avatarId, const std::string& avatarUrl, Callback callback) {
    Usuario body;
    body.IdUsuario = playerId;
    body.IdAvatar = avatarId;
    body.Avatar = avatarUrl;
    Post("userchangeavatar", ToJson(body), std::move(callback));
}

// Posts a UserData record to a different path from ChangeAvatar, which sends a Usuario that also
// carries the picture's address. The two bodies are not interchangeable.
void ServerManager::ChangeUserAvatar(int idUsuario, int idAvatar, Callback callback) {
    Usuario::UserData body;
    body.Id = idUsuario;
    body.IdAvatar = idAvatar;
    Post("changeuseravatar", ToJson(body), std::move(callback));
}

// The record goes out with its default values, so the token header is the only part of the request
// that varies with the player.
void ServerManager::GetPostGameData(Callback callback) {
    Post("postdata", ToJson(Usuario::UserData{}), std::move(callback));
}

void ServerManager::GetUserData(int idUsuario, Callback callback) {
    Usuario::UserData body;
    body.Id = idUsuario;
    Post("userdata", ToJson(body), std::move(callback));
}

void ServerManager::GetFriendDetails(int idRavaVizar, Callback callback) {
    Post("UserDetails", ProfileBody(idRavaVizar), std::move(callback));
}

void ServerManager::GetUserProfileInfo(int idRavaVizar, Callback callback) {
    Post("UserDetailsInfo", ProfileBody(idRavaVizar), std::move(callback));
}

void ServerManager::GetUserProfileMatches(int idRavaVizar, Callback callback) {
    Post("UserDetailsPartidas", ProfileBody(idRavaVizar), std::move(callback));
}

void ServerManager::GetUserProfileAchievements(int idRavaVizar, Callback callback) {
    Post("UserDetailsConquistas", ProfileBody(idRavaVizar), std::move(callback));
}

void ServerManager::SetUserProfileInfo(const Usuario::UserChangeLudaraData& data, Callback callback) {
    Post("LudaraUsuario", ToJson(data), std::move(callback));
}

// The caller picks the endpoint: action is used as the path, and the body stays the same whichever
// one is chosen.
void ServerManager::GetRanking(int playerId, Callback callback, const std::string& action) {
    Ranking::RankingNovo body;
    body.IdUsuario = playerId;
    body.Versao = VersionController::VERSION;
    Post(action, ToJson(body), std::move(callback));
}

// Unlike GetRanking, leaves Versao at its default.
void ServerManager::GetRankingTorneio(int idUsuario, Callback callback) {
    Ranking::RankingNovo body;
    body.IdUsuario = idUsuario;
    Post("rankingTorneio", ToJson(body), std::move(callback));
}

// The id itself is the whole JSON document, not a field of an object: clan 42 is posted as 42.
void ServerManager::GetClanRanking(std::int64_t idClan, Callback callback) {
    Post("RankingCla", ToJson(idClan), std::move(callback));
}

void ServerManager::SendRating(const std::vector<RatingModel>& ratings, Callback callback) {
    Post("AddRating", ToJson(ratings), std::move(callback));
}

void ServerManager::CreateClan(const Cla& clan, Callback callback) { Post("Cla/CreateClan", ToJson(clan), std::move(callback)); }

// The name is passed through ToJson even though it is already a string, because the body must be
// valid JSON, with quotes and escapes.
void ServerManager::SearchClan(const std::string& clanName, Callback callback) {
    Post("Cla/SearchClan", ToJson(clanName), std::move(callback));
}

void ServerManager::EnterClan(const ClaMemberRequest& request, Callback callback) {
    Post("ClaMember/EnterClan", ToJson(request), std::move(callback));
}

void ServerManager::AnswerClanMember(const ClaMemberApprovalRequest& request, Callback callback) {
    Post("ClaMember/AnswerClanMember", ToJson(request), std::move(callback));
}

void ServerManager::KickClanMember(const ClanRequest& request, Callback callback) {
    Post("Cla/KickClanMember", ToJson(request), std::move(callback));
}

void ServerManager::GetClanMembers(std::int64_t idClan, Callback callback) {
    Post("Cla/GetClanMembers", ToJson(idClan), std::move(callback));
}

// Sends the same path and body as GetClanRanking, so a change to that endpoint's contract affects
// both methods.
void ServerManager::GetClanMembersPoints(std::int64_t idClan, Callback callback) {
    Post("RankingCla", ToJson(idClan), std::move(callback));
}

void ServerManager::SetClanModerator(const ClanRequest& request, Callback callback) {
    Post("Cla/SetClanModerator", ToJson(request), std::move(callback));
}

void ServerManager::LeaveClan(const ClanRequest& request, Callback callback) {
    Post("ClaMember/LeaveClan", ToJson(request), std::move(callback));
}

void ServerManager::EditClanAvatar(const ClanRequest& request, Callback callback) {
    Post("Cla/EditClanAvatar", ToJson(request), std::move(callback));
}

void ServerManager::AddMemberToClan(const ClanRequest& request, Callback callback) {
    Post("Cla/AddMemberToClan", ToJson(request), std::move(callback));
}

void ServerManager::SendReportPlayer(int, int, int, const std::string&, Callback callback) { callback(std::string()); }

} // namespace Tavo::Ludara
