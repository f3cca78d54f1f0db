#pragma once
// The web API's "analytics/" endpoint: a POST of a JSON list of AnalyticsEvent records (at most
// kMaxBatch, as the client sends them) is stored whole in the table analytics_events of the
// database "analytics.db" in the data folder, or refused whole (400) when it is not such a list
// or any event breaks the limits. It keeps a database of its own so that the account schema's
// migrations are not involved; no token or other secret is stored with the events.

#include <filesystem>
#include <mutex>

#include "server/http/HttpRouter.h"
#include "server/store/SqliteDatabase.h"

namespace Tavo::Ludara::Server {

class AnalyticsApi {
public:
    static constexpr std::size_t kMaxBatch = 50;
    static constexpr std::size_t kMaxTextBytes = 200;
    static constexpr const char* kFileName = "analytics.db";

    // Opens (creating) the database; throws StoreError.
    explicit AnalyticsApi(const std::filesystem::path& dataFolder);

    // The route refers to this object, which must outlive the service.
    void Mount(HttpRouter& router);

private:
    HttpAnswer Store(const IncomingRequest& request);

    std::mutex mutex_;  // one connection, used from the service's blocking threads
    SqliteDatabase db_;
};

} // namespace Tavo::Ludara::Server
