/*
 * Keeps the screen flag and the message box requests in one static record, created on first use
 * and shared by the Device methods.
 */
#include "engine/platform/Device.h"

namespace eng {
namespace {

struct DeviceState {
    bool keepScreenOn = false;
    std::vector<MessageBoxRecord> messageBoxes;
};

DeviceState& state()
{
    static DeviceState deviceState;
    return deviceState;
}

} // namespace

void Device::setKeepScreenOn(bool keepOn)
{
    state().keepScreenOn = keepOn;
}

bool Device::isKeepScreenOn()
{
    return state().keepScreenOn;
}

void Device::showMessageBox(const std::string& message, const std::string& title)
{
    state().messageBoxes.push_back({message, title});
}

const std::vector<MessageBoxRecord>& Device::getMessageBoxes()
{
    return state().messageBoxes;
}

void Device::reset()
{
    // Assigned in place: a reference from getMessageBoxes stays valid and now sees an empty list.
    state() = DeviceState();
}

} // namespace eng
