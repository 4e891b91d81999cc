/*
 * Counts the bytes that begin a character, without checking that the text is well formed.
 */
#include "engine/ui/Utf8.h"

namespace eng::ui::utf8 {
namespace {

// Continuation bytes (10xxxxxx) carry no character of their own.
bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

} // namespace

size_t length(const std::string& text)
{
    size_t count = 0;
    for (const char byte : text) {
        if (startsCharacter(byte))
            ++count;
    }
    return count;
}

std::string prefix(const std::string& text, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Cuts just before the byte that starts the character after the last one wanted, so none
        // is split: "aéb" with count 2 is cut at byte 3.
        if (startsCharacter(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

} // namespace eng::ui::utf8
