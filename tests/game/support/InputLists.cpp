/*
 * Builds one table of the entry lists that live in static members, so that a test can loop over
 * them: scramble a list, run a reset, ask isDefault, then restore. The closures of an entry work
 * on the game's own vector, so a change made by the game shows in isDefault at once. The table is
 * made at the first call of inputLists and the same one is returned afterwards.
 * isResetForBonusHunt picks entries by their names, which ties those strings to the table.
 */
#include "tests/game/support/InputLists.h"

#include "Items/Box.h"
#include "ObjectLayers/BackWall/DoorDrawerInputBottom.h"
#include "ObjectLayers/BackWall/DoorDrawerInputCenter.h"
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"
#include "ObjectLayers/BackWall/DoorInput.h"
#include "ObjectLayers/BackWall/GasStationInput.h"
#include "ObjectLayers/BackWall/RefrigeratorInputBottom.h"
#include "ObjectLayers/BackWall/Submarine.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputBottom.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputCenter.h"
#include "ObjectLayers/FrontWall/AnemoneDrawerInputTop.h"
#include "ObjectLayers/LeftWall/StationInput.h"
#include "ObjectLayers/LeftWall/TrainInputGreen.h"
#include "ObjectLayers/RightWall/ForkliftInput.h"
#include "ObjectLayers/RightWall/SharkDrawerInputCenter.h"
#include "ObjectLayers/RightWall/SharkDrawerInputTop.h"

namespace game::test {
namespace {

// A live list scrambled to another value of the same length (the panel's answer).
template <class T>
InputList makeList(std::string name, std::vector<T>& live, const std::vector<T>& defaults, const std::vector<T>& other)
{
    // The closures hold references, not copies, so live, defaults and other must outlive the
    // InputList. Static members and the constants below do; a temporary passed as defaults would
    // compile and be gone once makeList returns. Scramble and restore assign contents, so the live
    // vector stays the same object for the code that uses it.
    return {std::move(name), [&live, &other] { live = other; }, [&live, &defaults] { return live == defaults; },
            [&live, &defaults] { live = defaults; }};
}

// Default for the submarine's entry, with a flag for each of four screws. Scramble writes false,
// true, false, true from the list below, isDefault then answers false, and restore sets the four
// flags back to true.
const std::vector<bool> ALL_SCREWS_IN{true, true, true, true};
const std::vector<bool> TWO_SCREWS_OUT{false, true, false, true};

} // namespace

const std::vector<InputList>& inputLists()
{
    // The last two arguments have the same type, so swapping them compiles but makes scramble
    // write the default. They must also differ in value: otherwise isDefault would stay true after
    // scramble, and a check that a reset works would prove nothing. For "StationInput", scramble
    // writes BLUE and restore writes DEFAULT_PASSWORDS.
    static const std::vector<InputList> lists{
        makeList("Box", Box::currentBarList, Box::DEFAULT_BAR_LIST, Box::CORRECT_BAR_LIST),
        makeList("Submarine", Submarine::currentScrewFlgs, ALL_SCREWS_IN, TWO_SCREWS_OUT),
        makeList("StationInput", StationInput::currentPasswords, StationInput::DEFAULT_PASSWORDS, StationInput::BLUE),
        makeList("DoorInput", DoorInput::currentBarList, DoorInput::DEFAULT_BAR_LIST, DoorInput::CORRECT_BAR_LIST),
        makeList("ForkliftInput", ForkliftInput::currentBarList, ForkliftInput::DEFAULT_BAR_LIST,
             ForkliftInput::CORRECT_BAR_LIST),
        makeList("TrainInputGreen", TrainInputGreen::currentPasswords, TrainInputGreen::DEFAULT_PASSWORDS,
             TrainInputGreen::CORRECT_PASSWORDS),
        makeList("RefrigeratorInputBottom", RefrigeratorInputBottom::currentColorTypes,
             RefrigeratorInputBottom::DEFAULT_COLOR_TYPES, RefrigeratorInputBottom::CORRECT_COLOR_TYPES),
        makeList("GasStationInput", GasStationInput::currentColorTypes, GasStationInput::DEFAULT_COLOR_TYPES,
             GasStationInput::CORRECT_COLOR_TYPES),
        makeList("DoorDrawerInputTop", DoorDrawerInputTop::currentPasswords, DoorDrawerInputTop::DEFAULT_PASSWORDS,
             DoorDrawerInputTop::CORRECT_PASSWORDS),
        makeList("DoorDrawerInputCenter", DoorDrawerInputCenter::currentBarList, DoorDrawerInputCenter::DEFAULT_BAR_LIST,
             DoorDrawerInputCenter::CORRECT_BAR_LIST),
        makeList("DoorDrawerInputBottom", DoorDrawerInputBottom::currentBarList, DoorDrawerInputBottom::DEFAULT_BAR_LIST,
             DoorDrawerInputBottom::CORRECT_BAR_LIST),
        makeList("SharkDrawerInputTop", SharkDrawerInputTop::currentBarList, SharkDrawerInputTop::DEFAULT_BAR_LIST,
             SharkDrawerInputTop::CORRECT_BAR_LIST),
        makeList("SharkDrawerInputCenter", SharkDrawerInputCenter::currentBarList, SharkDrawerInputCenter::DEFAULT_BAR_LIST,
             SharkDrawerInputCenter::CORRECT_BAR_LIST),
        makeList("AnemoneDrawerInputTop", AnemoneDrawerInputTop::currentBarList, AnemoneDrawerInputTop::DEFAULT_BAR_LIST,
             AnemoneDrawerInputTop::CORRECT_BAR_LIST),
        makeList("AnemoneDrawerInputCenter", AnemoneDrawerInputCenter::currentBarList,
             AnemoneDrawerInputCenter::DEFAULT_BAR_LIST, AnemoneDrawerInputCenter::CORRECT_BAR_LIST),
        makeList("AnemoneDrawerInputBottom", AnemoneDrawerInputBottom::currentColorTypes,
             AnemoneDrawerInputBottom::DEFAULT_COLOR_TYPES, AnemoneDrawerInputBottom::CORRECT_COLOR_TYPES),
    };
    return lists;
}

// Compares the names given in inputLists, so "Submarine" answers true and "DoorInput" false. An
// entry renamed there has to be renamed here too, or it silently counts as one that the bonus hunt
// leaves alone.
bool isResetForBonusHunt(const InputList& list)
{
    return list.name == "StationInput" || list.name == "Submarine";
}

} // namespace game::test
