/*
 * Brings an SQLite database up to the newest schema by running the SQL scripts of an array in
 * order. The database's user_version counts the scripts already applied, so the same number is the
 * index of the next one to run. MigrateSchema reads it once to find where to start, and again
 * inside each transaction before it runs a script. Each script relies on the tables its
 * predecessors left, so their order in the array is part of the schema.
 */
#include "server/store/SqliteMigrations.h"

#include <iterator>
#include <string>

namespace Tavo::Ludara::Server {
namespace {

// Step n + 1 of the schema is kSteps[n]. Steps are never edited once released: a change is a
// new step at the end.
constexpr const char* kSteps[] = {
    // 1: accounts, sessions, single-use codes and the lock-out's memory.
    R"sql(
    CREATE TABLE accounts (
        id            INTEGER PRIMARY KEY,
        nickname      TEXT NOT NULL,
        nickname_key  TEXT NOT NULL UNIQUE,
        email         TEXT NOT NULL,
        email_key     TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL CHECK (password_hash LIKE '$argon2id$%'),
        active        INTEGER NOT NULL DEFAULT 0,
        coins         INTEGER NOT NULL,
        points        INTEGER NOT NULL DEFAULT 0,
        patente       INTEGER NOT NULL DEFAULT 1,
        avatar_id     INTEGER NOT NULL,
        avatar        TEXT NOT NULL,
        bonus_day     INTEGER NOT NULL DEFAULT 0,
        bonus_at      INTEGER,
        created_at    INTEGER NOT NULL
    );
    CREATE TABLE sessions (
        token_digest BLOB PRIMARY KEY,
        account_id   INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        expires_at   INTEGER NOT NULL
    );
    CREATE INDEX sessions_by_account ON sessions(account_id);
    CREATE TABLE codes (
        code_digest BLOB PRIMARY KEY,
        account_id  INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        kind        INTEGER NOT NULL,
        expires_at  INTEGER NOT NULL,
        used        INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE login_failures (
        nickname_key TEXT NOT NULL,
        at           INTEGER NOT NULL
    );
    CREATE INDEX login_failures_by_key ON login_failures(nickname_key, at);
    CREATE TABLE login_locks (
        nickname_key TEXT PRIMARY KEY,
        until        INTEGER NOT NULL
    );
    )sql",
    // 2: finished matches with their seats, the ratings players give each other, and each
    // account's totals, level and bot flag.
    R"sql(
    ALTER TABLE accounts ADD COLUMN bot INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN level INTEGER NOT NULL DEFAULT 1;
    ALTER TABLE accounts ADD COLUMN victories INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN matches INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE accounts ADD COLUMN abandons INTEGER NOT NULL DEFAULT 0;
    CREATE TABLE matches (
        id         INTEGER PRIMARY KEY,
        room       TEXT NOT NULL,
        started_at INTEGER NOT NULL,
        ended_at   INTEGER NOT NULL,
        length_ms  INTEGER GENERATED ALWAYS AS (ended_at - started_at) VIRTUAL,
        rounds     INTEGER NOT NULL
    );
    CREATE INDEX matches_by_room ON matches(room);
    CREATE TABLE match_seats (
        match_id   INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        seat       INTEGER NOT NULL,
        position   INTEGER NOT NULL,
        points     INTEGER NOT NULL,
        winner     INTEGER NOT NULL,
        abandoned  INTEGER NOT NULL,
        bot        INTEGER NOT NULL,
        experience INTEGER NOT NULL,
        PRIMARY KEY (match_id, account_id)
    );
    CREATE INDEX match_seats_by_account ON match_seats(account_id);
    CREATE TABLE ratings (
        rater_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        rated_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
        match_id INTEGER NOT NULL REFERENCES matches(id) ON DELETE CASCADE,
        room     TEXT NOT NULL,
        rating   INTEGER NOT NULL CHECK (rating BETWEEN 1 AND 5),
        at       INTEGER NOT NULL,
        PRIMARY KEY (rater_id, rated_id, match_id)
    );
    CREATE INDEX ratings_by_rated ON ratings(rated_id);
    )sql",
};

int SchemaVersion(SqliteDatabase& db) {
    SqliteStatement statement = db.Prepare("PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

} // namespace

// The version follows from the array's length: with two scripts it is 2, and appending a third
// makes it 3 with no other edit. Removing or reordering entries would break the match between the
// stored number and the scripts it stands for.
int LatestSchemaVersion() { return static_cast<int>(std::size(kSteps)); }

// A database at version 1 enters the loop with step 1, runs kSteps[1] and records 2; one already
// at 2 skips the loop. If a step throws, the steps before it have already finished in their own
// transactions, and a later call resumes from the recorded number.
void MigrateSchema(SqliteDatabase& db) {
    const int found = SchemaVersion(db);
    // Without this check a higher number would just skip the loop, and the server would go on
    // working with tables it does not know. It comes before the first write, so a refused database
    // is left unchanged.
    if (found > LatestSchemaVersion()) {
        throw StoreError("the database has schema version " + std::to_string(found) + ", newer than this server's " +
                         std::to_string(LatestSchemaVersion()));
    }
    for (int step = found; step < LatestSchemaVersion(); ++step) {
        // The return inside the lambda leaves only this step; the loop goes on. If another process
        // went from 0 to 2 after `found` was read as 0, step 0 sees 2 > 0 and step 1 sees 2 > 1,
        // so neither script runs again.
        db.Transaction([&] {
            // Another process may have migrated meanwhile; the write lock makes this check exact.
            if (SchemaVersion(db) > step) return;
            // The scripts use plain CREATE TABLE and ADD COLUMN, which fail when the table or
            // column exists, so a script must not run twice.
            db.Execute(kSteps[step]);
            db.Execute("PRAGMA user_version = " + std::to_string(step + 1));
        });
    }
}

} // namespace Tavo::Ludara::Server
