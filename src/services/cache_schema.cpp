/*
 * Lists the columns of the cache's four tables, from which CacheFile builds its SQL and decides
 * which JSON values to store. A column added here is also demanded of files that already exist:
 * one whose table lacks it is set aside when opened, and a new file is begun.
 */
#include "services/cache_schema.h"

#include <algorithm>
#include <array>

namespace services {
namespace {

// Must come first in its table, as UpdateValuesMod moves the first value to the end for its "WHERE
// id = ?". Being the primary key, it makes an insert replace the row with the same id.
constexpr Column kId{"id", "TEXT PRIMARY KEY", Holds::Id};

constexpr Column text(std::string_view name, Holds holds = Holds::Text) {
  return {name, "TEXT", holds};
}

constexpr Column integer(std::string_view name) {
  return {name, "INTEGER", Holds::Integer};
}

// A row inserted without a value reads back as 0, where integer() leaves null.
constexpr Column integerOrZero(std::string_view name, Holds holds = Holds::Integer) {
  return {name, "INTEGER DEFAULT 0", holds};
}

constexpr std::array kUsers{
    kId,
    text("user_name"),
    integerOrZero("created"),
    text("email"),
    text("key"),
    integer("active"),
    integerOrZero("last_login"),
    text("inventory", Holds::Object),
    integerOrZero("lives_awarded_at"),
    text("redeems", Holds::List),
    integerOrZero("experience"),
    integerOrZero("num_friends_invited"),
    integerOrZero("facebook"),
    integerOrZero("solo_rounds"),
};

constexpr std::array kInvitations{
    kId, text("user_id", Holds::Id), text("name"), integer("time"), integer("type"), text("image"),
};

constexpr std::array kImages{kId, integer("updated")};

// `owner` holds Nothing, so no record's value is written to it and an inserted row gets 0.
constexpr std::array kGames{
    kId,
    text("user_id", Holds::Id),
    integerOrZero("updated"),
    integerOrZero("status"),
    integerOrZero("moves"),
    text("winner", Holds::Id),
    integerOrZero("finished"),
    text("my_rounds", Holds::List),
    text("opponent_rounds", Holds::List),
    integer("created"),
    integerOrZero("owner", Holds::Nothing),
    text("opponent_name"),
    text("opponent_id", Holds::Id),
    integerOrZero("opponent_playing"),
    integerOrZero("me_playing"),
    integerOrZero("unread_messages"),
    integerOrZero("chat_enabled"),
    text("tiles", Holds::List),
};

constexpr std::array<TableSchema, 4> kTables{{
    {"Users", kUsers},
    {"Invitations", kInvitations},
    {"Images", kImages},
    {"Games", kGames},
}};

}  // namespace

std::span<const TableSchema> cacheSchema() {
  return kTables;
}

bool holdsJson(std::string_view columnName) {
  // A result row does not name its table, so the search covers them all. A name that holds JSON in
  // one table must not hold plain text in another, or reading that text would try to parse it.
  const auto isThatJson = [columnName](const Column& column) {
    return (column.holds == Holds::List || column.holds == Holds::Object) && column.name == columnName;
  };
  return std::ranges::any_of(kTables,
                             [&](const TableSchema& table) { return std::ranges::any_of(table.columns, isThatJson); });
}

}  // namespace services
