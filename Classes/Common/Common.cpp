/*
 * Splits, joins and replaces text and reads integers with functions that keep no state; splitting
 * gives at least one piece even for an empty text, so the CSV code can take the front of a result
 * unchecked.
 */
#include "Common/Common.h"

#include <climits>
#include <cstdlib>

namespace Vantor::Common {

std::vector<std::string> splitString(const std::string& text, const std::string& delimiter)
{
    std::vector<std::string> pieces;
    // An empty delimiter would be found at the same place for ever, so the text comes back as one
    // piece.
    if (delimiter.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::string::size_type start = 0;
    for (auto found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator)
{
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += list[i];
    }
    return joined;
}

std::string replaceString(const std::string& text, const std::string& pattern, const std::string& replacement)
{
    if (pattern.empty())
        return text;
    std::string result = text;
    // The search resumes after the inserted text: replacing "a" by "aa" in "aba" gives "aabaa" and
    // ends, though the replacement contains the pattern.
    for (auto found = result.find(pattern); found != std::string::npos;
         found = result.find(pattern, found + replacement.size()))
        result.replace(found, pattern.size(), replacement);
    return result;
}

int stoi(const std::string& text)
{
    // Where long is wider than int, the checks below do the clamping; where both have one size,
    // strtol has already stopped at the limit.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace Vantor::Common
