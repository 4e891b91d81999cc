#pragma once

#include <array>
#include <vector>

#include "Items/ItemLayer.h"
#include "ObjectLayers/CodeCheck.h"

namespace eng {
class Node;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace eng

// The combination box (item 1016) in its close-up: three bars that cycle 0 to 5 and, once they show
// 3, 5, 1 for 0.3 s, open the box, which turns into the second anchor (1007). The live bars outlive
// every close-up until a new game; they are never saved. Owned by the close-up's frame.
class Box : public ItemLayer {
public:
    static constexpr char LAYER_NAME[] = "Box.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static std::vector<int> currentBarList;

    // Null, logged, when "Box.csb" lacks a node the box needs.
    static Box* createWithItemType(ItemManager::ItemType item);
    bool initWithItemType(ItemManager::ItemType item);

    // Shows, among the button's pictures "1" to "5", the one its tag names (none for 0), and binds its
    // tap to the next value.
    void setupButton(eng::ui::Button* button);
    // Every frame from the first tap on the box until the code is accepted.
    void update(float dt) override;
    // The accepted code: the bars fade out and the box becomes the second anchor, item 1016 spent.
    void changeItem();

    // A box that leaves while its code waits gives the game scene its touch back.
    void onExit() override;

private:
    // The first tap on the box shows the panel of bars and starts the check.
    void openPanel();
    // bar: 0, 1 or 2 of the panel
    void turnBar(eng::ui::Button* button, size_t bar);

    eng::Node* rootNode = nullptr;
    eng::ui::Widget* panel = nullptr;
    float elapsedTime = 0.0f;  // seconds since the last bar tap
    CodeCheck check{elapsedTime};
    bool solved = false;
    // The bars directly under the layout's root (shown with the box, faded out on success) and those
    // of the panel (tapped).
    std::array<eng::ui::Button*, 3> rootBars{};
    std::array<eng::ui::Button*, 3> panelBars{};
};
