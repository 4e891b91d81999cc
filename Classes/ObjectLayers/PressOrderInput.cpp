/*
 * Slides a fixed-length window over the button numbers and compares it whole with the correct
 * sequence.
 */
#include "ObjectLayers/PressOrderInput.h"

#include <algorithm>

#include "engine/ui/Widget.h"

PressOrderInput::PressOrderInput(const Table& panelTable, const std::vector<int>& correct, size_t count)
    : CodeInput(panelTable, count), correctArray(correct), pressHistory(correct.size(), 0)
{
}

void PressOrderInput::setupButton(eng::ui::Widget* button)
{
    // Tags start at 1, so the 0 of an unused place never equals a button.
    button->setTag(static_cast<int>(indexOf(button)) + 1);
    bindTap(button);
}

bool PressOrderInput::isEntryCorrect() const
{
    return pressHistory == correctArray;
}

// With a correct list of 3, 1, 2 the presses 2, 3, 1, 2 end as 3, 1, 2, so a wrong start needs no
// reset.
void PressOrderInput::changeButton(eng::ui::Widget* button, size_t)
{
    // The oldest press falls out at the front.
    std::rotate(pressHistory.begin(), pressHistory.begin() + 1, pressHistory.end());
    pressHistory.back() = button->getTag();
}
