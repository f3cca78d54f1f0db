/*
 * Serves two POST endpoints that need a session. Both hand their work to AuthenticatedEndpoint,
 * which finds the account of the token, reads the body as the wanted record, and then calls the
 * endpoint's lambda with both. AddRating passes ratings on to MatchRatings, and MatchHistory reads
 * the store and turns the matches into rows.
 */
#include "server/web/MatchApi.h"

#include <optional>
#include <vector>

#include "match/records/RatingModel.h"
#include "net/records/GetFriendDetailsParams.h"
#include "platform/core/Log.h"
#include "server/accounts/GameEconomy.h"
#include "server/web/PartidaRows.h"
#include "server/web/WebAnswers.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kLogTag = "MatchApi";
constexpr const char* kTokenHeader = "viravuz";

HttpAnswer NotLoggedIn() {
    HttpAnswer answer = HttpAnswer::Text(401, "a valid session token is needed\n");
    answer.logNote = "no valid session token";
    return answer;
}

// The parser's reason goes into the log note, cut to 160 bytes, while the client gets a fixed
// text.
HttpAnswer WrongShape(const std::string& why) {
    HttpAnswer answer = HttpAnswer::Text(400, "the body is not what this endpoint reads\n");
    answer.logNote = why.substr(0, 160);
    return answer;
}

// Runs `work` for the token's account with the body read as Record; a store failure is a 500.
template <class Record, class Work>
HttpAnswer AuthenticatedEndpoint(AccountService& accounts, const IncomingRequest& request, Work work) {
    // The order decides the answer: a missing session gives 401 whatever the body holds, then text
    // that is not JSON is told apart from JSON of the wrong shape. The try block also covers
    // `work`, so an exception from an endpoint's lambda becomes a logged 500 too.
    try {
        const std::optional<AccountRecord> author = accounts.SessionAccount(request.Header(kTokenHeader));
        if (!author) return NotLoggedIn();
        if (!IsJsonDocument(request.body)) return UnreadableBody(request);
        Platform::Json::ReadResult<Record> body = Platform::Json::FromJson<Record>(request.body);
        if (!body) return WrongShape(body.Error());
        return work(*author, *body);
    } catch (const std::exception& error) {
        Platform::Log::Error(Platform::Log::TaggedLine(kLogTag, std::string(request.Path()) + " failed: " + error.what()));
        return HttpAnswer::Text(500, "erro no servidor\n");
    }
}

// The author named in the body is copied along, but AddRating gives Submit the token's account as
// a separate argument.
RatingSubmission Submission(const RatingModel& model) {
    return RatingSubmission{model.idRoom, model.idUsuarioAutor, model.idUsuario, model.idRating};
}

} // namespace

// The lambdas hold `this`, so the object must not move or go away while the router can still call
// them. Both routes are marked blocking because their handlers wait for the database.
void MatchApi::Mount(HttpRouter& router) {
    const RouteOptions blocking{.blocking = true};
    router.Add("POST", "/AddRating/", [this](const IncomingRequest& r) { return AddRating(r); }, blocking);
    router.Add("POST", "/UserDetailsPartidas/", [this](const IncomingRequest& r) { return MatchHistory(r); }, blocking);
}

HttpAnswer MatchApi::AddRating(const IncomingRequest& request) {
    return AuthenticatedEndpoint<std::vector<RatingModel>>(
        accounts_, request, [this](const AccountRecord& author, const std::vector<RatingModel>& models) {
            std::vector<RatingSubmission> submissions;
            submissions.reserve(models.size());
            for (const RatingModel& model : models) submissions.push_back(Submission(model));
            // Submit gets the whole list in one call and reports counts. The client sees only the
            // stored number, as a bare JSON value such as 3; the refused number goes to the log
            // note.
            const RatingTally tally = ratings_.Submit(author.id, submissions);
            HttpAnswer answer = HttpAnswer::Text(200, std::to_string(tally.stored), "application/json; charset=utf-8");
            answer.logNote = std::to_string(tally.stored) + " stored, " + std::to_string(tally.refused) + " refused";
            return answer;
        });
}

HttpAnswer MatchApi::MatchHistory(const IncomingRequest& request) {
    // The session only opens the endpoint: the account record is left unnamed because the matches
    // are those of the player in params.id.
    return AuthenticatedEndpoint<GetFriendDetailsParams>(
        accounts_, request, [this](const AccountRecord&, const GetFriendDetailsParams& params) {
            // Clients know players by the shifted id, so account 7 arrives as 7 + kTavoIdOffset
            // and becomes 7 again. Widening to 64 bits first keeps a very low id from overflowing
            // in the subtraction.
            const std::int64_t accountId = std::int64_t{params.id} - GameEconomy::kTavoIdOffset;
            return WrappedAnswer(PartidaRows(store_.RecentMatches(accountId, kHistoryLength), accountId));
        });
}

} // namespace Tavo::Ludara::Server
