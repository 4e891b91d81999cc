#pragma once

#include <sstream>
#include <string>
#include <vector>

// String helpers shared by the tables and the views.
namespace Vantor::Common {

// The pieces between occurrences of delimiter, empty pieces included: n delimiters give n + 1 pieces.
// The delimiter must not be empty.
std::vector<std::string> splitString(const std::string& text, const std::string& delimiter);
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);
// Every occurrence of pattern, left to right; a replacement is never searched again. The pattern must
// not be empty.
std::string replaceString(const std::string& text, const std::string& pattern, const std::string& replacement);

// Decimal text through a string stream (ints, longs, unsigned and the game's int enumerations).
template <class T>
std::string to_string(const T& value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// The decimal integer at the start of text as scanf's "%d" reads it: leading blanks, an optional sign,
// digits up to the first non-digit. 0 when text does not begin with a number; clamped to the int range.
int stoi(const std::string& text);

} // namespace Vantor::Common
