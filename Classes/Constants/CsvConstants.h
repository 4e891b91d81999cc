#pragma once

// File names and column keys of the game's CSV tables. Compile-time constants, safe in any static
// initialiser.
namespace CsvConstants {

namespace FileName {
inline constexpr char CONDITION[] = "Condition.csv";
inline constexpr char ITEM[] = "Item.csv";
// The hint table as the game asks for it; the table cache swaps in the device language's own table.
inline constexpr char HINT[] = "Hint.csv";
inline constexpr char EN_HINT[] = "Hint_English.csv";
inline constexpr char KOR_HINT[] = "Hint_Korea.csv";
} // namespace FileName

namespace Keys {
inline constexpr char ID[] = "id";

namespace Hint {
inline constexpr char TEXT[] = "text";
inline constexpr char CONDITION_ID[] = "conditionId";
inline constexpr char CONDITION_KEY[] = "conditionKey";
inline constexpr char IS_OPEN[] = "isOpen";
} // namespace Hint

namespace Item {
inline constexpr char IS_GET[] = "isGet";
inline constexpr char IS_USE[] = "isUse";
} // namespace Item

namespace Condition {
inline constexpr char IS_COMPLATE[] = "isComplate";
} // namespace Condition

} // namespace Keys

} // namespace CsvConstants
