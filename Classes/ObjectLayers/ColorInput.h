#pragma once

#include <span>
#include <vector>

#include "ObjectLayers/CodeInput.h"
#include "engine/base/Color.h"

namespace eng {
class Node;
}

// Code panels of colours: each button holds a colour index of the panel's palette in its tag and
// shows its tint, stepping to the next colour on a tap, the last going back to the first. The live
// entry is the panel's static list, one colour index per button. Owned by the game scene's view stack.
class ColorInput : public CodeInput {
public:
    // A colour index into a panel's palette.
    enum ColorType : int {};

    void setupButton(eng::ui::Widget* button) override;

    // The palette colour of index; an index outside the palette is logged and gives its first colour.
    static eng::Color3B paletteColor(std::span<const eng::Color3B> palette, int index);

protected:
    // colorTypes: the panel's live entry
    ColorInput(const Table& table, std::vector<ColorType>& colorTypes, const std::vector<ColorType>& correctColorTypes,
               std::span<const eng::Color3B> palette);

    // What shows the colour of the button at index: the button itself unless the panel tints a cell of
    // its own.
    virtual eng::Node* getColorCell(size_t index) const;
    // Puts color on the button at index: its element of the entry, its tag and its tint.
    void setColorAt(size_t index, ColorType color);

    bool isEntryCorrect() const override;
    void changeButton(eng::ui::Widget* button, size_t index) override;

private:
    std::vector<ColorType>& colorTypes;
    const std::vector<ColorType>& correctColorTypes;
    std::span<const eng::Color3B> palette;
};
