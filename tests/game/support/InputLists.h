#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game::test {

// Every live entry list that outlives the views (the code panels', the box's bars, the submarine's
// screws), with a way to move it off its default, test it and put it back.
struct InputList {
    std::string name;
    std::function<void()> scramble;
    std::function<bool()> isDefault;
    std::function<void()> restore;
};

const std::vector<InputList>& inputLists();
// The station's code and the submarine's screws, which the bonus hunt resets too.
bool isResetForBonusHunt(const InputList& list);

} // namespace game::test
