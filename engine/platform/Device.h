#pragma once

#include <string>
#include <vector>

namespace eng {

// A system message box the game asked for.
struct MessageBoxRecord {
    std::string message;
    std::string title;
};

// Services of the phone itself. Nothing is shown here: each request is kept for tests and the host.
class Device {
public:
    static void setKeepScreenOn(bool keepOn);
    static bool isKeepScreenOn();

    static void showMessageBox(const std::string& message, const std::string& title);
    // Oldest first.
    static const std::vector<MessageBoxRecord>& getMessageBoxes();

    // Screen not kept on, no message boxes.
    static void reset();
};

} // namespace eng
