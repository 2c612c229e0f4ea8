/*
 * Holds the SQL that builds the database and the SQL that watches it. The migrations are plain
 * scripts, to be run in order from the version a database has reached, so a new one goes through
 * them all. The watches are separate since they belong to a connection and not to the file, and
 * each connection has to set them up anew.
 */
#include "server/data/schema.h"

namespace server {
namespace {

// SQLite makes sqlite_sequence with the first AUTOINCREMENT table, so the insert into it must come
// later. It sets the last id used, so the first invitation gets 1000000001. A UNIQUE column may
// hold many NULLs, which lets any number of users go without a folded address. Spent proofs do not
// refer to users, so they outlast the account. A seat refers to its user without a cascade, so
// with foreign keys enabled a user who has one cannot be deleted.
constexpr char kFirstSchema[] = R"sql(
CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT) STRICT, WITHOUT ROWID;

-- The folded forms are what must be unique. Redeems and achievements are words joined by blanks.
CREATE TABLE users (
  id TEXT PRIMARY KEY, name TEXT, folded_name TEXT UNIQUE, email TEXT, folded_email TEXT UNIQUE,
  password_hash TEXT, key TEXT, created INT, last_seen INT, premium INT, push_mode INT,
  lives INT, brambits INT, bombs INT, shuffles INT, swaps INT, rows INT, times INT,
  lives_awarded_at INT, redeems TEXT, solo_rounds INT,
  experience INT, week INT, week_experience INT, win_streak INT, achievements TEXT
) STRICT, WITHOUT ROWID;

CREATE TABLE devices (
  token TEXT PRIMARY KEY, user_id TEXT REFERENCES users ON DELETE CASCADE, type TEXT
) STRICT, WITHOUT ROWID;
CREATE INDEX devices_by_user ON devices (user_id);

CREATE TABLE password_resets (
  user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, token_hash TEXT UNIQUE, sent INT
) STRICT, WITHOUT ROWID;

CREATE TABLE pictures (user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, jpeg BLOB) STRICT;

-- The winner is a side, 0 or 1, or 2 for a tie; it counts once the status is 4 or more.
CREATE TABLE matches (
  id INTEGER PRIMARY KEY AUTOINCREMENT, created INT, updated INT,
  status INT DEFAULT 0, moves INT DEFAULT 0, winner INT DEFAULT 0, chat_enabled INT DEFAULT 0
) STRICT;

-- Apart from the matches, so that the rows which every poll reads stay small.
CREATE TABLE deals (match_id INTEGER PRIMARY KEY REFERENCES matches ON DELETE CASCADE, cards BLOB) STRICT;

CREATE TABLE seats (
  match_id INT REFERENCES matches ON DELETE CASCADE, side INT, user_id TEXT REFERENCES users,
  playing INT DEFAULT 0, unread INT DEFAULT 0, hidden INT DEFAULT 0,
  PRIMARY KEY (match_id, side)
) STRICT, WITHOUT ROWID;
CREATE INDEX seats_by_user ON seats (user_id, hidden);

CREATE TABLE rounds (
  match_id INT REFERENCES matches ON DELETE CASCADE, side INT, number INT, data TEXT, result INT, experience_before INT,
  PRIMARY KEY (match_id, side, number)
) STRICT, WITHOUT ROWID;

CREATE TABLE messages (
  id INTEGER PRIMARY KEY, match_id INT REFERENCES matches ON DELETE CASCADE, side INT, text TEXT, sent INT
) STRICT;
CREATE INDEX messages_by_match ON messages (match_id);

-- Without a recipient, a request for a random opponent. Ids have ten digits, to sort alike as texts and as numbers.
CREATE TABLE invitations (
  id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT REFERENCES users ON DELETE CASCADE,
  recipient TEXT REFERENCES users ON DELETE CASCADE, sent INT
) STRICT;
CREATE INDEX invitations_by_sender ON invitations (sender, recipient);
CREATE INDEX invitations_by_recipient ON invitations (recipient);
INSERT INTO sqlite_sequence VALUES ('invitations', 1000000000);

-- Only the top of each board of the weeks not yet paid. Among equal scores the lower id came first.
CREATE TABLE leaders (
  id INTEGER PRIMARY KEY, week INT, board INT, user_id TEXT REFERENCES users ON DELETE CASCADE, score INT
) STRICT;
CREATE INDEX leaders_by_rank ON leaders (week, board, score DESC);

-- What may be handed in only once: store transactions and app requests.
CREATE TABLE spent_proofs (kind TEXT, proof TEXT, user_id TEXT, spent INT, PRIMARY KEY (kind, proof))
  STRICT, WITHOUT ROWID;

CREATE TABLE invited_friends (
  user_id TEXT REFERENCES users ON DELETE CASCADE, social_id TEXT, PRIMARY KEY (user_id, social_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE replies (id INTEGER PRIMARY KEY, fingerprint BLOB UNIQUE, sent INT, body TEXT) STRICT;

CREATE TABLE sandbox_people (
  id TEXT PRIMARY KEY, name TEXT, folded_name TEXT UNIQUE, token TEXT UNIQUE, likes INT DEFAULT 0
) STRICT, WITHOUT ROWID;
CREATE TABLE sandbox_posts (id INTEGER PRIMARY KEY, author TEXT REFERENCES sandbox_people, text TEXT) STRICT;
CREATE TABLE sandbox_requests (
  id TEXT UNIQUE, sender TEXT REFERENCES sandbox_people, recipients TEXT, message TEXT
) STRICT;
)sql";

// Entry 0 takes version 0 to 1 and entry 1 takes 1 to 2. A new database runs both, so a column
// added by a later entry must not also be put in kFirstSchema, or the ALTER would fail on a
// duplicate.
constexpr const char* kMigrations[] = {
    kFirstSchema,
    "ALTER TABLE invitations ADD COLUMN renamed INT DEFAULT 0; CREATE INDEX leaders_by_user ON leaders (user_id)",
};

}  // namespace

// Its length, now 2, is also the version of a fully migrated database.
std::span<const char* const> migrations() {
  return kMigrations;
}

const char* watches() {
  // The function watched() has to be registered on the connection before a write fires these. They
  // run once a row, so deleting 50 leaders calls it 50 times. UPDATE OF name fires when a
  // statement sets that column, even to the same value; saveUser does not set it.
  return R"sql(
CREATE TEMP TRIGGER leaders_added AFTER INSERT ON main.leaders BEGIN SELECT watched(); END;
CREATE TEMP TRIGGER leaders_changed AFTER UPDATE ON main.leaders BEGIN SELECT watched(); END;
CREATE TEMP TRIGGER leaders_removed AFTER DELETE ON main.leaders BEGIN SELECT watched(); END;
CREATE TEMP TRIGGER user_renamed AFTER UPDATE OF name ON main.users BEGIN SELECT watched(); END;
)sql";
}

}  // namespace server
