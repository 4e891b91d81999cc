/*
 * Compares the sizes of the code panels' lists with their numbers of buttons, and the live entries
 * with their defaults. The first test copies the list sizes into a table and walks it; the second
 * asks the lists that inputLists() returns. Neither builds a view or sends a tap: both read
 * members of the panel classes directly. The live lists can change during play, so the second test
 * sees them as they stand at the moment it runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
#include "tests/game/support/InputLists.h"

namespace {

// One row of the table. It holds plain sizes instead of the lists, so panels whose lists have
// different element types fit in one vector.
struct Sizes {
    std::string panel;
    size_t buttons;
    // The number of entries differs by panel: StationInput has four because it has two answers,
    // GREEN and BLUE, and Submarine has one, its live flags.
    std::vector<size_t> lists;  // default, answer(s), live
};

// Element i of every list belongs to button i + 1, so the lists of one panel have one element per button.
TEST(CodePanelLists, EveryListHasOneElementPerButton)
{
    // Built inside the test body, when the static lists of the other source files have been
    // constructed. A table at namespace scope could read a list before its constructor ran,
    // because C++ leaves the order of static initialization between source files open.
    const std::vector<Sizes> panels{
        {"Box", 3, {Box::DEFAULT_BAR_LIST.size(), Box::CORRECT_BAR_LIST.size(), Box::currentBarList.size()}},
        {"StationInput", 4,
         {StationInput::DEFAULT_PASSWORDS.size(), StationInput::GREEN.size(), StationInput::BLUE.size(),
          StationInput::currentPasswords.size()}},
        {"TrainInputGreen", 4,
         {TrainInputGreen::DEFAULT_PASSWORDS.size(), TrainInputGreen::CORRECT_PASSWORDS.size(),
          TrainInputGreen::currentPasswords.size()}},
        {"DoorDrawerInputTop", 4,
         {DoorDrawerInputTop::DEFAULT_PASSWORDS.size(), DoorDrawerInputTop::CORRECT_PASSWORDS.size(),
          DoorDrawerInputTop::currentPasswords.size()}},
        {"DoorDrawerInputCenter", 10,
         {DoorDrawerInputCenter::DEFAULT_BAR_LIST.size(), DoorDrawerInputCenter::CORRECT_BAR_LIST.size(),
          DoorDrawerInputCenter::currentBarList.size()}},
        {"DoorDrawerInputBottom", 5,
         {DoorDrawerInputBottom::DEFAULT_BAR_LIST.size(), DoorDrawerInputBottom::CORRECT_BAR_LIST.size(),
          DoorDrawerInputBottom::currentBarList.size()}},
        {"DoorInput", 3,
         {DoorInput::DEFAULT_BAR_LIST.size(), DoorInput::CORRECT_BAR_LIST.size(), DoorInput::currentBarList.size()}},
        {"GasStationInput", 4,
         {GasStationInput::DEFAULT_COLOR_TYPES.size(), GasStationInput::CORRECT_COLOR_TYPES.size(),
          GasStationInput::currentColorTypes.size()}},
        {"RefrigeratorInputBottom", 4,
         {RefrigeratorInputBottom::DEFAULT_COLOR_TYPES.size(), RefrigeratorInputBottom::CORRECT_COLOR_TYPES.size(),
          RefrigeratorInputBottom::currentColorTypes.size()}},
        {"ForkliftInput", 6,
         {ForkliftInput::DEFAULT_BAR_LIST.size(), ForkliftInput::CORRECT_BAR_LIST.size(),
          ForkliftInput::currentBarList.size()}},
        {"SharkDrawerInputTop", 5,
         {SharkDrawerInputTop::DEFAULT_BAR_LIST.size(), SharkDrawerInputTop::CORRECT_BAR_LIST.size(),
          SharkDrawerInputTop::currentBarList.size()}},
        {"SharkDrawerInputCenter", 6,
         {SharkDrawerInputCenter::DEFAULT_BAR_LIST.size(), SharkDrawerInputCenter::CORRECT_BAR_LIST.size(),
          SharkDrawerInputCenter::currentBarList.size()}},
        {"AnemoneDrawerInputTop", 6,
         {AnemoneDrawerInputTop::DEFAULT_BAR_LIST.size(), AnemoneDrawerInputTop::CORRECT_BAR_LIST.size(),
          AnemoneDrawerInputTop::currentBarList.size()}},
        {"AnemoneDrawerInputCenter", 4,
         {AnemoneDrawerInputCenter::DEFAULT_BAR_LIST.size(), AnemoneDrawerInputCenter::CORRECT_BAR_LIST.size(),
          AnemoneDrawerInputCenter::currentBarList.size()}},
        {"AnemoneDrawerInputBottom", 6,
         {AnemoneDrawerInputBottom::DEFAULT_COLOR_TYPES.size(), AnemoneDrawerInputBottom::CORRECT_COLOR_TYPES.size(),
          AnemoneDrawerInputBottom::currentColorTypes.size()}},
        {"Submarine", 4, {Submarine::currentScrewFlgs.size()}},
    };
    for (const Sizes& panel : panels) {
        // EXPECT lets the walk go on after a mismatch, so one run reports the other wrong lists
        // too. If DoorInput's answer had two elements, the check would compare 2 with 3 and print
        // DoorInput; which of its lists failed has to be found from the two numbers.
        for (const size_t size : panel.lists)
            EXPECT_EQ(size, panel.buttons) << panel.panel;
    }
}

// The live entries start as their defaults when the program loads.
TEST(CodePanelLists, LiveEntriesStartAtTheirDefaults)
{
    // The lists come from inputLists() and not from the table above, so a new panel has to be
    // added in both places to be covered by both tests.
    for (const game::test::InputList& list : game::test::inputLists())
        EXPECT_TRUE(list.isDefault()) << list.name;
}

} // namespace
