#pragma once

#include <string>

namespace game::test {

// Which language a text that a player reads is written in, for the checks that no screen shows a
// language the player did not choose.

// Holds kana, kanji or Japanese punctuation.
bool hasJapanese(const std::string& text);
// Holds a word of two or more Latin letters other than those every language of the game shows as
// they are: "OK" (the one-button dialog's title in every language) and "LINE" (the messenger's name).
bool hasEnglish(const std::string& text);

} // namespace game::test
