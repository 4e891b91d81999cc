/*
 * Keeps each bar's value in three places that must agree: the visible picture, the button's tag
 * and the bar's element of the shared entry. setupButton() copies the entry into the tag and
 * picture, and changeButton() advances all three from the tag.
 */
#include "ObjectLayers/BarInput.h"

#include "Common/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

void BarInput::showValue(eng::Node* bar, int value, int highest)
{
    for (int picture = 1; picture <= highest; ++picture) {
        // A missing picture is only logged, and the loop goes on so that the others are still
        // hidden or shown.
        if (eng::Node* node = bar->getChildByName(Vantor::Common::to_string(picture)))
            node->setVisible(picture == value);
        else
            eng::log("BarInput: bar %s has no picture \"%d\"", eng::quote(bar->getName()).c_str(), picture);
    }
}

int BarInput::nextValue(int value, int lowestValue, int highestValue)
{
    // On a bar from 0 to 3, 2 gives 3 and 3 gives 0.
    return value >= highestValue ? lowestValue : value + 1;
}

// The length of bars sets the number of buttons, so the list must have its full size before the
// panel is built.
BarInput::BarInput(const Table& panelTable, std::vector<int>& bars, const std::vector<int>& correctBars,
                   int lowestValue, int highestValue)
    : CodeInput(panelTable, bars.size()), barList(bars), correctBarList(correctBars), lowest(lowestValue),
      highest(highestValue)
{
}

void BarInput::setupButton(eng::ui::Widget* button)
{
    const size_t index = indexOf(button);
    button->setTag(barList.at(index));
    showValue(button, button->getTag(), getHighest(index));
    bindTap(button);
}

int BarInput::getHighest(size_t) const
{
    return highest;
}

bool BarInput::isEntryCorrect() const
{
    return barList == correctBarList;
}

void BarInput::changeButton(eng::ui::Widget* button, size_t index)
{
    const int highestValue = getHighest(index);
    const int value = nextValue(button->getTag(), lowest, highestValue);
    showValue(button, value, highestValue);
    button->setTag(value);
    barList.at(index) = value;
}
