/*
 * Keeps the game's commands in one list shared by the whole program, searched from the front by
 * word. add() keeps the words unique, so find() has at most one match.
 */
#include "host/GameCommands.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

struct Entry {
    std::string word;
    GameCommands::Action action;
};

std::vector<Entry>& entries()
{
    // Built on first use, so a command can be added even while other static objects are being
    // initialized.
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry>::iterator find(const std::string& word)
{
    return std::find_if(entries().begin(), entries().end(), [&word](const Entry& entry) { return entry.word == word; });
}

} // namespace

void GameCommands::add(const std::string& word, Action action)
{
    if (auto found = find(word); found != entries().end()) {
        // The word keeps its place in words().
        found->action = std::move(action);
        return;
    }
    entries().push_back({word, std::move(action)});
}

bool GameCommands::has(const std::string& word)
{
    return find(word) != entries().end();
}

std::vector<std::string> GameCommands::words()
{
    std::vector<std::string> list;
    for (const Entry& entry : entries())
        list.push_back(entry.word);
    return list;
}

std::string GameCommands::run(const std::string& word)
{
    const auto found = find(word);
    if (found == entries().end())
        return "the game has no command \"" + word + "\"";
    // The action's own text is passed on, empty for success.
    return found->action();
}

void GameCommands::clear()
{
    entries().clear();
}

} // namespace host
