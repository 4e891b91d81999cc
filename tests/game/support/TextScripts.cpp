/*
 * Tells the scripts in a UTF-8 text apart: hasJapanese decodes code points and tests their ranges,
 * while hasEnglish scans bytes for runs of Latin letters. Both stop at the first match and return
 * false for an empty text.
 */
#include "tests/game/support/TextScripts.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game::test {
namespace {

constexpr std::array<std::string_view, 2> SHARED_WORDS = {"OK", "LINE"};

// The code point that starts at text[i], moving i past it; a stray continuation byte reads as itself.
char32_t nextCodePoint(const std::string& text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int continuations = lead >= 0xF0u ? 3 : lead >= 0xE0u ? 2 : lead >= 0xC0u ? 1 : 0;
    // The mask keeps the lead byte's payload: for two continuations it is 0x0F, so E3 81 82 goes
    // from 3 to 0xC1 to 0x3042.
    char32_t point = continuations == 0 ? lead : lead & (0x3Fu >> continuations);
    // A text cut off inside a sequence yields the partial value instead of reading past the end.
    for (int k = 0; k < continuations && i < text.size(); ++k)
        point = (point << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    return point;
}

bool isJapanese(char32_t point)
{
    const bool punctuation = point >= 0x3000 && point <= 0x303F;
    const bool kana = point >= 0x3040 && point <= 0x30FF;
    const bool halfWidthKana = point >= 0xFF66 && point <= 0xFF9F;
    const bool kanji = point >= 0x4E00 && point <= 0x9FFF;
    return punctuation || kana || halfWidthKana || kanji;
}

bool isLatinLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool hasJapanese(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        if (isJapanese(nextCodePoint(text, i)))
            return true;
    }
    return false;
}

bool hasEnglish(const std::string& text)
{
    for (size_t start = 0; start < text.size();) {
        if (!isLatinLetter(text[start])) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < text.size() && isLatinLetter(text[end]))
            ++end;
        const std::string_view word(text.data() + start, end - start);
        // The whole run is compared, case included: "OK" is passed over, "Ok" counts as English.
        if (word.size() >= 2 && std::find(SHARED_WORDS.begin(), SHARED_WORDS.end(), word) == SHARED_WORDS.end())
            return true;
        start = end;
    }
    return false;
}

} // namespace game::test
