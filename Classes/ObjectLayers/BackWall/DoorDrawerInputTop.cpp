/*
 * Sets up the drawer's dial lock and leaves its handling to the base class: the constructor hands
 * over the table, the running entry and the answer 3, 0, 7, 3. The entry is static, so every panel
 * is built on the same list.
 */
#include "ObjectLayers/BackWall/DoorDrawerInputTop.h"

namespace {

constexpr CodeInput::Table TABLE{
    .layoutName = DoorDrawerInputTop::LAYER_NAME,
    .solvedCondition = ProgressManager::DOOR_DRAWER_INPUT_TOP_SOLVED,
    .blockSeconds = 2.0f,
};

} // namespace

const std::vector<int> DoorDrawerInputTop::DEFAULT_PASSWORDS{0, 0, 0, 0};
const std::vector<int> DoorDrawerInputTop::CORRECT_PASSWORDS{3, 0, 7, 3};
// Defined after the default list, which it copies.
std::vector<int> DoorDrawerInputTop::currentPasswords = DEFAULT_PASSWORDS;

DoorDrawerInputTop* DoorDrawerInputTop::create()
{
    return eng::createObject<DoorDrawerInputTop>();
}

DoorDrawerInputTop::DoorDrawerInputTop() : DialInput(TABLE, currentPasswords, CORRECT_PASSWORDS)
{
}
