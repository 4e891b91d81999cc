#pragma once

#include <string>
#include <vector>

#include "tests/game/support/GameScreenTest.h"

class FrameLayer;
class ItemListLayer;
class ItemViewLayer;
namespace eng {
class Node;
}
namespace eng::ui {
class Button;
class ImageView;
} // namespace eng::ui

namespace game::test {

// Fixture of the item bar, the item close-up and the bonus counter: the game screen running with its
// bars shown, and lookups into the bar, its close-ups and the sounds they play.
class ItemBarTest : public GameScreenTest {
protected:
    // The game screen with the tutorial done, run past the start call-back that shows the bars.
    void runGameWithBars();

    static ItemListLayer* bar();
    // Slot n, 1 to 6, of the bar.
    static eng::ui::Button* slot(int n);
    static eng::ui::ImageView* slotImage(int n);
    // The items in the six slots, 0 for an empty one.
    static std::vector<int> slotItems();
    // The close-ups on the current screen layer, in the order they were added.
    static std::vector<ItemViewLayer*> closeUps();
    // The widget that shows the item in the close-up's frame, beside its close button.
    static eng::Node* closeUpItem(const ItemViewLayer* view);
    // The message dialogs on the current screen layer.
    static std::vector<FrameLayer*> dialogs();
    static std::string dialogText(const FrameLayer* dialog);
    // Taps slot n and lets the frame end.
    static void tapSlot(int n);
    // How often the effect was played since the test began.
    static int effectCount(const std::string& fileName);
};

} // namespace game::test
