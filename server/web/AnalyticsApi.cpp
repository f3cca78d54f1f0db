/*
 * Receives batches of analytics events over HTTP and writes them to an SQLite table. Store parses
 * the body and checks each event before it touches the database, then inserts the batch in one
 * transaction. The handlers share one connection, which the mutex guards while a batch is written.
 */
#include "server/web/AnalyticsApi.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/records/AnalyticsEvent.h"
#include "platform/core/Log.h"
#include "platform/json/JsonMapping.h"

namespace Tavo::Ludara::Server {
namespace {

constexpr const char* kTag = "AnalyticsApi";

// The limits count bytes, so an accented letter in UTF-8 takes two or more. The name must not be
// empty, but the progression texts may be. The value must be finite because Store sends it as
// decimal text, and "nan" or "inf" would not survive the CAST.
bool Acceptable(const AnalyticsEvent& event) {
    const bool knownKind = event.kind == AnalyticsEvent::kDesign || event.kind == AnalyticsEvent::kProgression;
    return knownKind && !event.name.empty() && event.name.size() <= AnalyticsApi::kMaxTextBytes &&
           event.progression01.size() <= AnalyticsApi::kMaxTextBytes &&
           event.progression02.size() <= AnalyticsApi::kMaxTextBytes && std::isfinite(event.value);
}

// The reason goes to the log alone, cut to 160 bytes; the sender gets a fixed text.
HttpAnswer Refused(const std::string& why) {
    Platform::Log::Info(Platform::Log::TaggedLine(kTag, "a batch refused: " + why.substr(0, 160)));
    return HttpAnswer::Text(400, "the body is not a list of analytics events\n");
}

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

// IF NOT EXISTS lets each start run the same statement. It does not alter a table that is already
// there, so a new column here would not reach an existing file.
AnalyticsApi::AnalyticsApi(const std::filesystem::path& dataFolder) : db_(dataFolder / kFileName) {
    db_.Execute(R"sql(
    CREATE TABLE IF NOT EXISTS analytics_events (
        id            INTEGER PRIMARY KEY,
        received_at   INTEGER NOT NULL,
        happened_at   INTEGER NOT NULL,
        kind          TEXT NOT NULL,
        name          TEXT NOT NULL,
        value         REAL NOT NULL,
        progression01 TEXT NOT NULL,
        progression02 TEXT NOT NULL,
        score         INTEGER
    ))sql");
}

void AnalyticsApi::Mount(HttpRouter& router) {
    router.Add("POST", "/analytics/", [this](const IncomingRequest& r) { return Store(r); }, RouteOptions{.blocking = true});
}

// An empty list passes the checks, inserts nothing and is answered "true"; 50 events are accepted
// and 51 refused.
HttpAnswer AnalyticsApi::Store(const IncomingRequest& request) {
    auto batch = Platform::Json::FromJson<std::vector<AnalyticsEvent>>(request.body);
    if (!batch) return Refused(batch.Error());
    if (batch->size() > kMaxBatch) return Refused(std::to_string(batch->size()) + " events in one batch");
    // The first bad event refuses the batch while nothing is written yet. Its kind is shortened
    // because that text has no length limit of its own.
    for (const AnalyticsEvent& event : *batch) {
        if (!Acceptable(event)) return Refused("an event of kind \"" + event.kind.substr(0, 20) + "\" breaks the limits");
    }
    // Taken once, so the events of a batch share the same received_at; happened_at is each event's
    // own time.
    const std::int64_t now = NowMilliseconds();
    try {
        // Locked only after parsing and checking, so a slow body does not hold up other writers.
        const std::lock_guard lock(mutex_);
        db_.Transaction([&] {
            for (const AnalyticsEvent& event : *batch) {
                SqliteStatement insert = db_.Prepare(
                    "INSERT INTO analytics_events (received_at, happened_at, kind, name, value, progression01, "
                    "progression02, score) VALUES (?, ?, ?, ?, CAST(? AS REAL), ?, ?, ?)");
                // The value travels as text and the CAST turns it back into a number: 2.5 is bound
                // as "2.500000" and stored as 2.5.
                insert.Bind(1, now)
                    .Bind(2, event.time)
                    .Bind(3, event.kind)
                    .Bind(4, event.name)
                    .Bind(5, std::to_string(event.value))
                    .Bind(6, event.progression01)
                    .Bind(7, event.progression02);
                // A parameter left unbound is NULL: no score.
                if (event.score) insert.Bind(8, static_cast<std::int64_t>(*event.score));
                insert.Run();
            }
        });
    } catch (const StoreError& error) {
        Platform::Log::Error(Platform::Log::TaggedLine(kTag, std::string("a batch could not be stored: ") + error.what()));
        return HttpAnswer::Text(500, "erro no servidor\n");
    }
    return HttpAnswer::Text(200, "true", "application/json; charset=utf-8");
}

} // namespace Tavo::Ludara::Server
