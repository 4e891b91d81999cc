#pragma once

#include <vector>

#include "ObjectLayers/CodeInput.h"

namespace eng {
class Node;
}

// Code panels of bars: each button shows one of its pictures "1" to its highest value (none for 0),
// holds its value in its tag and steps to the next value on a tap, the highest going back to the
// lowest. The live entry is the panel's static list, one value per bar. Owned by the game scene's view
// stack.
class BarInput : public CodeInput {
public:
    // Shows, among bar's pictures "1" to highest, exactly the one value names (none for 0).
    static void showValue(eng::Node* bar, int value, int highest);
    // The value after value on a bar from lowest to highest: highest goes back to lowest.
    static int nextValue(int value, int lowest, int highest);

    void setupButton(eng::ui::Widget* button) override;

protected:
    // barList: the panel's live entry; every bar runs from lowest to highest unless the panel says
    // otherwise
    BarInput(const Table& table, std::vector<int>& barList, const std::vector<int>& correctBarList, int lowest,
             int highest);

    // The highest value of the bar at index.
    virtual int getHighest(size_t index) const;

    bool isEntryCorrect() const override;
    void changeButton(eng::ui::Widget* button, size_t index) override;

private:
    std::vector<int>& barList;
    const std::vector<int>& correctBarList;
    int lowest;
    int highest;
};
