#pragma once

#include <span>
#include <string_view>

namespace services {

enum class Table { Users, Invitations, Images, Games };

// What a value must be to go into a column. A list or an object is stored as its JSON text.
enum class Holds { Id, Text, Integer, List, Object, Nothing };

struct Column {
  std::string_view name;
  std::string_view declaration;
  Holds holds = Holds::Nothing;
};

struct TableSchema {
  std::string_view name;
  // `id` is the first.
  std::span<const Column> columns;
};

// In the order of Table.
std::span<const TableSchema> cacheSchema();

inline const TableSchema& schemaOf(Table table) {
  return cacheSchema()[static_cast<std::size_t>(table)];
}

bool holdsJson(std::string_view columnName);

}  // namespace services
