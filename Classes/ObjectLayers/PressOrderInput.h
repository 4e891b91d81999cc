#pragma once

#include <vector>

#include "ObjectLayers/CodeInput.h"

// Code panels of plain buttons pressed in order: the entry is the last presses, oldest first, kept by
// the panel itself, so every opening starts with none. A button's tag is its number. Owned by the game
// scene's view stack.
class PressOrderInput : public CodeInput {
public:
    void setupButton(eng::ui::Widget* button) override;

protected:
    // The history keeps as many presses as correctArray holds.
    PressOrderInput(const Table& table, const std::vector<int>& correctArray, size_t buttonCount);

    bool isEntryCorrect() const override;
    void changeButton(eng::ui::Widget* button, size_t index) override;

private:
    const std::vector<int>& correctArray;
    // The last presses, oldest first; 0 where none was made yet.
    std::vector<int> pressHistory;
};
