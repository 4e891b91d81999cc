/*
 * Keeps a button's colour index in its tag and in the shared entry, and paints the matching
 * palette colour on its cell. Both the first display and each tap go through setColorAt(), so
 * entry, tag and tint change together.
 */
#include "ObjectLayers/ColorInput.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

ColorInput::ColorInput(const Table& panelTable, std::vector<ColorType>& entry, const std::vector<ColorType>& correct,
                       std::span<const eng::Color3B> colors)
    : CodeInput(panelTable, entry.size()), colorTypes(entry), correctColorTypes(correct), palette(colors)
{
}

void ColorInput::setupButton(eng::ui::Widget* button)
{
    const size_t index = indexOf(button);
    setColorAt(index, colorTypes.at(index));
    bindTap(button);
}

eng::Color3B ColorInput::paletteColor(std::span<const eng::Color3B> colors, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
        ENG_ASSERT(false, "ColorInput::paletteColor: a colour index lies inside the palette");
        // The fallback needs a palette with at least one colour. Only the tint falls back;
        // setColorAt() has by then stored the index unchanged in the entry and the tag.
        return colors.front();
    }
    return colors[static_cast<size_t>(index)];
}

eng::Node* ColorInput::getColorCell(size_t index) const
{
    return getButton(index);
}

void ColorInput::setColorAt(size_t index, ColorType color)
{
    colorTypes.at(index) = color;
    getButton(index)->setTag(color);
    if (eng::Node* cell = getColorCell(index))
        cell->setColor(paletteColor(palette, color));
}

bool ColorInput::isEntryCorrect() const
{
    return colorTypes == correctColorTypes;
}

void ColorInput::changeButton(eng::ui::Widget* button, size_t index)
{
    // With a palette of 4 colours last is 3, so 2 steps to 3 and 3 goes back to 0.
    const int last = static_cast<int>(palette.size()) - 1;
    setColorAt(index, ColorType{button->getTag() >= last ? 0 : button->getTag() + 1});
}
