#pragma once

#include <vector>

#include "ObjectLayers/CodeInput.h"

// Code panels of dials: each button's title shows a digit, 9 going back to 0 on a tap, and its tag is
// its number. The live entry is the panel's static list, one digit per dial. Owned by the game scene's
// view stack.
class DialInput : public CodeInput {
public:
    // The button must be a UI button (it has a title); another widget is logged and left untitled.
    void setupButton(eng::ui::Widget* button) override;

protected:
    // passwords: the panel's live entry
    DialInput(const Table& table, std::vector<int>& passwords, const std::vector<int>& correctPasswords);

    bool isEntryCorrect() const override;
    void changeButton(eng::ui::Widget* button, size_t index) override;

    // The live entry.
    std::vector<int>& passwords;

private:
    const std::vector<int>& correctPasswords;
};
