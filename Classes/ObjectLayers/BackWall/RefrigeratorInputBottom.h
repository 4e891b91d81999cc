#pragma once

#include <cstddef>
#include <vector>

#include "ObjectLayers/ColorInput.h"

// The four colour buttons of the refrigerator's bottom door lock (colour indexes 0 to 2). Each tints a
// cell "obj1" to "obj4" beside it instead of itself, and buttons "2" and "3" are coupled: a tap on
// either advances both. The refrigerator's colour strip shows the live entry, which outlives every
// opening of the panel until a new game; it is never saved.
class RefrigeratorInputBottom : public ColorInput {
public:
    static constexpr char LAYER_NAME[] = "RefrigeratorInputBottom.csb";
    static const std::vector<ColorType> DEFAULT_COLOR_TYPES;
    static const std::vector<ColorType> CORRECT_COLOR_TYPES;
    static std::vector<ColorType> currentColorTypes;

    // The palette colour of a colour index.
    static eng::Color3B getColor(int index);

    static RefrigeratorInputBottom* create();
    RefrigeratorInputBottom();

protected:
    void lookUpParts() override;
    eng::Node* getColorCell(size_t index) const override;
    void changeButton(eng::ui::Widget* button, size_t index) override;

private:
    // one per button, in button order; a cell the layout lacks is null
    std::vector<eng::Node*> colorCells;
};
