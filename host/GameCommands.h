#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// Commands that only the game can carry out (asking for the current hint, for one). The host's library
// knows no game, so the program that links one adds them; each is one word without arguments.
class GameCommands {
public:
    // Carries the command out; returns why it could not, or the empty text.
    using Action = std::function<std::string()>;

    // A word added again replaces its action.
    static void add(const std::string& word, Action action);
    static bool has(const std::string& word);
    // In the order added.
    static std::vector<std::string> words();
    // Why the command could not be carried out, or the empty text; an unknown word is refused.
    static std::string run(const std::string& word);
    // Forgets every command; for tests.
    static void clear();
};

} // namespace host
