#pragma once

#include "engine/search/ColumnType.h"

// The column kinds as the result table's interfaces take them.
namespace kinds {

constexpr int Name = int(ColumnType::Name);
constexpr int Path = int(ColumnType::Path);
constexpr int Size = int(ColumnType::Size);
constexpr int Created = int(ColumnType::Created);
constexpr int Modified = int(ColumnType::Modified);
constexpr int LastAccessed = int(ColumnType::LastAccessed);
constexpr int Type = int(ColumnType::Type);
constexpr int Matches = int(ColumnType::Matches);

} // namespace kinds
