#pragma once
// The schema of the account database as numbered steps. The database keeps the number of the
// last step applied (PRAGMA user_version); opening applies the missing steps in order, each in
// its own transaction with its number, and refuses a database made by a newer server.

#include "server/store/SqliteDatabase.h"

namespace Tavo::Ludara::Server {

// The schema version this server writes.
int LatestSchemaVersion();

// Brings the database up to LatestSchemaVersion; throws StoreError.
void MigrateSchema(SqliteDatabase& db);

} // namespace Tavo::Ludara::Server
