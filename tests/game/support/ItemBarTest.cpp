/*
 * Reads the item bar, the close-ups and the dialogs of the running game screen by walking its
 * nodes anew at each call. runGameWithBars has to come first, because the bar appears with the
 * start call-back and the slot lookups go through it unchecked. Close-ups and dialogs are told
 * apart by their class among the children of the screen, while sounds come from the audio record.
 */
#include "tests/game/support/ItemBarTest.h"

#include "Common/FrameLayer.h"
#include "Constants/Constants.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace game::test {
namespace {

// Looks at direct children, not deeper, and keeps their order in the layer. A null layer gives an
// empty list, so callers can pass screen() unchecked.
template <class T>
std::vector<T*> childrenOf(const eng::Node* layer)
{
    std::vector<T*> found;
    if (layer != nullptr) {
        for (eng::Node* child : layer->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child))
                found.push_back(typed);
        }
    }
    return found;
}

} // namespace

void ItemBarTest::runGameWithBars()
{
    // A failed ASSERT leaves this method but not the test that called it.
    ASSERT_NE(runGame(), nullptr);
    // The start call-back shows the bars 2 s after the scene starts.
    advance(2.1);
    ASSERT_NE(bar(), nullptr);
}

ItemListLayer* ItemBarTest::bar()
{
    const GameScene* scene = game();
    return scene != nullptr ? scene->getItemListLayer() : nullptr;
}

eng::ui::Button* ItemBarTest::slot(int n)
{
    eng::Node* root = bar()->getChildren().front();
    return dynamic_cast<eng::ui::Button*>(
        nodeAt(root, std::string(Constants::ItemListLayer::ITEMLIST) + "/" + Constants::ItemListLayer::ITEM(n)));
}

eng::ui::ImageView* ItemBarTest::slotImage(int n)
{
    return slot(n)->getChildByName<eng::ui::ImageView*>(Constants::ItemListLayer::IMAGE);
}

std::vector<int> ItemBarTest::slotItems()
{
    std::vector<int> items;
    // Slots count from 1, so slot n lands at index n - 1 of the result. The button's tag carries
    // the item.
    for (int n = 1; n <= 6; ++n)
        items.push_back(slot(n)->getTag());
    return items;
}

std::vector<ItemViewLayer*> ItemBarTest::closeUps()
{
    return childrenOf<ItemViewLayer>(screen());
}

eng::Node* ItemBarTest::closeUpItem(const ItemViewLayer* view)
{
    const eng::Node* frame = nodeAt(view->getChildren().front(), Constants::ItemViewLayer::LAYER);
    if (frame == nullptr)
        return nullptr;
    // The item's widget is known by not being the close button: the first child with another name
    // is taken. A frame that holds just the close button gives null.
    for (eng::Node* child : frame->getChildren()) {
        if (child->getName() != Constants::ItemViewLayer::CLOSE)
            return child;
    }
    return nullptr;
}

std::vector<FrameLayer*> ItemBarTest::dialogs()
{
    return childrenOf<FrameLayer>(screen());
}

std::string ItemBarTest::dialogText(const FrameLayer* dialog)
{
    const auto* frame = dialog->getChildByName<eng::Sprite*>(Constants::FrameLayer::FRAME);
    const auto* text = frame != nullptr ? frame->getChildByName<eng::ui::Text*>(Constants::FrameLayer::TEXT) : nullptr;
    // The marker tells a dialog without its frame or text node from one whose text is empty.
    return text != nullptr ? text->getString() : "<no text>";
}

void ItemBarTest::tapSlot(int n)
{
    tapNode(slot(n));
    frames(1);
}

int ItemBarTest::effectCount(const std::string& fileName)
{
    int count = 0;
    // Repeats count and the name must match in full: after a, b, a the count for a is 2.
    for (const eng::EffectPlay& effect : eng::Audio::getInstance().getPlayedEffects()) {
        if (effect.fileName == fileName)
            ++count;
    }
    return count;
}

} // namespace game::test
