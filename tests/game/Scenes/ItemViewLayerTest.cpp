/*
 * Checks the item close-up over a running game: its opening, the moment its close button starts to
 * work, the flight that closes it, and the widget that shows the item. Apart from the two
 * broken-layout tests, each test starts the game with its bars, opens a close-up, lets time pass
 * by hand and closes it or reads its nodes. The close-up is removed when its flight ends, so a
 * test that reads the frame's end state retains the frame first and releases it afterwards.
 * GameManager's open flag and the bar's slots are the shared state that opening and closing
 * change.
 */
#include "Scenes/ItemViewLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Scene.h"
#include "Items/Box.h"
#include "Items/Driver.h"
#include "Items/ItemLayer.h"
#include "Items/Remocon.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Models/Item.h"
#include "Scenes/ItemListLayer.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/ItemBarTest.h"

namespace {

using game::test::ItemBarTest;
using ItemType = ItemManager::ItemType;

// The lookups start at the close-up's first child, the root of its layout, so they need a view
// that is not null and has been built. The casts turn a node of another type into nullptr.
class ItemViewLayerTest : public ItemBarTest {
protected:
    // The frame carries the scale and the flight, while the view around it keeps its place; tests
    // of the motion therefore read this node.
    static eng::ui::ImageView* frameOf(const ItemViewLayer* view)
    {
        return dynamic_cast<eng::ui::ImageView*>(nodeAt(view->getChildren().front(), "itemViewLayer"));
    }
    static eng::ui::Button* closeButtonOf(const ItemViewLayer* view)
    {
        return dynamic_cast<eng::ui::Button*>(nodeAt(view->getChildren().front(), "itemViewLayer/close"));
    }
    // Adding an item makes the bar open its close-up by itself, so the new view can be fetched
    // from the bar at once. The game with its bars must already run.
    static ItemViewLayer* pickUp(ItemType item)
    {
        ItemManager::getInstance()->addItem(item);
        return bar()->getItemViewLayer();
    }
};

TEST_F(ItemViewLayerTest, OpensWithAFadeAndAnOvershootOverTheRoomViews)
{
    runGameWithBars();
    ItemViewLayer* view = pickUp(ItemType::SPEAR);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContentSize(), (eng::Size{640.0f, 936.0f})) << "the header stays free";
    EXPECT_EQ(view->getPosition(), eng::Vec2::ZERO);
    // Read before any time passes, because the start values of the fade and the scaling are gone
    // after the first frames.
    EXPECT_EQ(view->getOpacity(), 0);
    eng::ui::ImageView* frame = frameOf(view);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.8f);
    EXPECT_EQ(frame->getOpacity(), 0);

    const auto* item = dynamic_cast<const eng::ui::ImageView*>(closeUpItem(view));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTextureFile(), "Spear.jpg");
    EXPECT_EQ(item->getPosition(),
              (eng::Vec2{frame->getContentSize().width / 2.0f, frame->getContentSize().height / 2.0f}));

    // The scale runs from 0.8 past its goal to 1.05 in the first 0.1 s and settles at 1.0 in the
    // next 0.1 s. The peak is compared with a tolerance, since a frame need not fall exactly on
    // it; the end value is exact.
    advance(0.1);
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_NEAR(frame->getScale(), 1.05f, 0.01f);
    advance(0.1);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.0f);
}

// No tap reaches the close-up for 0.3 s; then its close button closes it.
TEST_F(ItemViewLayerTest, TheCloseButtonWorksOnceTheOpeningBlockHasPassed)
{
    runGameWithBars();
    ItemViewLayer* view = pickUp(ItemType::SPEAR);
    ASSERT_NE(view, nullptr);
    advance(0.2);
    tapNode(closeButtonOf(view));
    EXPECT_FALSE(view->isClosing());
    // 0.2 s and 0.15 s make 0.35 s, just past the block of 0.3 s, so the same tap now counts.
    advance(0.15);
    tapNode(closeButtonOf(view));
    EXPECT_TRUE(view->isClosing());
}

TEST_F(ItemViewLayerTest, ClosingFliesIntoTheItemsSlotAndRemovesTheCloseUp)
{
    runGameWithBars();
    // The spear takes slot 1 first, so that the book lands in slot 2 and a flight to the wrong
    // slot would show. close() is called directly and so does not wait for the block on taps.
    pickUp(ItemType::SPEAR)->close();
    advance(0.3);
    ItemViewLayer* view = pickUp(ItemType::BOOK);
    ASSERT_NE(view, nullptr);
    advance(0.4);
    // Kept, so that its end state can be read once the close-up is gone.
    eng::ui::ImageView* frame = frameOf(view);
    frame->retain();

    view->close();
    // With the anchor in its middle the frame shrinks around its own centre, and its position can
    // be compared directly with the slot's.
    EXPECT_EQ(frame->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
    // The flag must hold during the flight, not just until close() is called.
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    advance(0.2);
    EXPECT_FLOAT_EQ(frame->getPositionX(), slot(2)->getPositionX()) << "the book's slot";
    // The slots lie above the close-up layer, whose top edge is at 936, so the target is beyond
    // the layer's own height.
    EXPECT_FLOAT_EQ(frame->getPositionY(), 936.0f + 170.0f);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.0f);
    // Gives back the reference the test took; the removal itself is checked one frame later,
    // through closeUps() and the flag.
    frame->release();
    frames(1);
    EXPECT_TRUE(closeUps().empty());
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

// An item that is in no slot flies towards the menu button.
TEST_F(ItemViewLayerTest, AnItemInNoSlotFliesToTheMenuButton)
{
    runGameWithBars();
    // Opens the close-up without adding the book to the items, which is what leaves it without a
    // slot.
    bar()->showItemViewLayer(ItemType::BOOK);
    ItemViewLayer* view = bar()->getItemViewLayer();
    ASSERT_NE(view, nullptr);
    advance(0.4);
    eng::ui::ImageView* frame = frameOf(view);
    frame->retain();
    view->close();
    advance(0.2);
    // The menu button is a sibling of the slots; slot 1 serves just as a way to their common
    // parent.
    const eng::Node* menu = slot(1)->getParent()->getChildByName("menu");
    EXPECT_FLOAT_EQ(frame->getPositionX(), menu->getPositionX());
    frame->release();
}

// An item spent while its close-up was open leaves the bar as the close-up closes.
TEST_F(ItemViewLayerTest, ClosingTheCloseUpOfASpentItemTakesItOutOfTheBar)
{
    runGameWithBars();
    ItemViewLayer* view = pickUp(ItemType::DRIVER_TOP);
    ASSERT_NE(view, nullptr);
    advance(0.4);
    // The item is spent behind the open close-up, so the bar has to catch up when that closes.
    ItemManager::getInstance()->getItem(ItemType::DRIVER_TOP)->use();
    view->close();
    // No time passes after close(), so the slots must be empty from the start of the flight, not
    // from its end.
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(savedCell("Item.csv", "1011", "isUse"), "1");
}

// The flag tells whether any close-up is open, also while two overlap.
TEST_F(ItemViewLayerTest, TheOpenFlagLastsAsLongAsAnyCloseUp)
{
    runGameWithBars();
    GameManager* game = GameManager::getInstance();
    // Both are created directly instead of through the bar, so that two can be open together.
    ItemViewLayer* first = ItemViewLayer::createWithItemType(ItemType::SPEAR);
    ItemViewLayer* second = ItemViewLayer::createWithItemType(ItemType::SHOVEL);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    screen()->addChild(first);
    screen()->addChild(second);
    EXPECT_TRUE(game->isItemViewLayer());
    advance(0.4);
    first->close();
    advance(0.3);
    EXPECT_EQ(closeUps().size(), 1u);
    // A flag that the first close-up simply cleared as it went would already be false here, with
    // the second one still on screen.
    EXPECT_TRUE(game->isItemViewLayer());
    second->close();
    advance(0.3);
    EXPECT_FALSE(game->isItemViewLayer());
}

// Cases: the items that act in their close-up, and one that is only looked at.
TEST_F(ItemViewLayerTest, TheRemoteTheScrewdriverPartsAndTheBoxActInTheirCloseUps)
{
    enum class Kind { PICTURE, REMOTE, DRIVER, BOX };
    struct Case {
        ItemType item;
        Kind kind;
    };
    // The joined DRIVER is a plain picture, while the parts it can be made from, bonus parts
    // included, are Driver widgets.
    const Case cases[] = {
        {ItemType::SPEAR, Kind::PICTURE},         {ItemType::REMOCON, Kind::REMOTE},
        {ItemType::DRIVER_HANDLE, Kind::DRIVER},  {ItemType::DRIVER_TOP, Kind::DRIVER},
        {ItemType::BONUS_DRIVER_TOP, Kind::DRIVER}, {ItemType::BONUS_DRIVER_HANDLE, Kind::DRIVER},
        {ItemType::BOX, Kind::BOX},               {ItemType::DRIVER, Kind::PICTURE},
    };
    runGameWithBars();
    // All cases share one running game; each close-up is closed and gone before the next opens, so
    // the bar's current view belongs to the case at hand.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        bar()->showItemViewLayer(c.item);
        ItemViewLayer* view = bar()->getItemViewLayer();
        ASSERT_NE(view, nullptr);
        eng::Node* widget = closeUpItem(view);
        // Each line compares a cast with the expected kind in both directions. For SPEAR all three
        // casts must fail; for BOX just the last may succeed.
        EXPECT_EQ(dynamic_cast<Remocon*>(widget) != nullptr, c.kind == Kind::REMOTE);
        EXPECT_EQ(dynamic_cast<Driver*>(widget) != nullptr, c.kind == Kind::DRIVER);
        EXPECT_EQ(dynamic_cast<Box*>(widget) != nullptr, c.kind == Kind::BOX);
        if (const auto* item = dynamic_cast<const ItemLayer*>(widget)) {
            EXPECT_EQ(item->getItemType(), c.item);
        }
        // The acting widgets are image views too, and have to show the item's own picture file
        // like the plain ones.
        const auto* picture = dynamic_cast<const eng::ui::ImageView*>(widget);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTextureFile(), ItemManager::getItemFileName(c.item));
        advance(0.4);
        view->close();
        advance(0.3);
    }
}

// Calls createItem() alone, with no close-up around it, so the fallback is seen apart from the
// broken layout of the close-up itself.
TEST_F(ItemViewLayerTest, AnInteractiveItemWhoseLayoutIsBrokenShowsItsPlainPicture)
{
    useFixtureTables("brokenLayouts");
    for (const ItemType item : {ItemType::BOX, ItemType::REMOCON}) {
        SCOPED_TRACE(static_cast<int>(item));
        eng::ui::Widget* widget = ItemViewLayer::createItem(item);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(dynamic_cast<ItemLayer*>(widget), nullptr);
        EXPECT_EQ(dynamic_cast<eng::ui::ImageView*>(widget)->getTextureFile(), ItemManager::getItemFileName(item));
        // The log names the item by its number, so the expected text is put together from the same
        // cast.
        EXPECT_TRUE(eng::Log::contains("ItemViewLayer::createItem(" + std::to_string(static_cast<int>(item)) +
                                       "): the item's own close-up cannot be built; its plain picture shows"));
    }
}

// The handle is selected when the top is picked up; a tap on the top's close-up joins the two, and the
// close-up flies to the screwdriver's slot, not to the menu button of a part that left the bar.
TEST_F(ItemViewLayerTest, TheCloseUpOfJoinedPartsFliesToTheScrewdriversSlot)
{
    runGameWithBars();
    pickUp(ItemType::DRIVER_HANDLE);
    advance(0.4);
    bar()->getItemViewLayer()->close();
    advance(0.3);
    // Selects the handle in slot 1; joining needs one part selected and the other one tapped in
    // its close-up.
    tapSlot(1);
    ItemViewLayer* view = pickUp(ItemType::DRIVER_TOP);
    ASSERT_NE(view, nullptr);
    advance(0.4);
    auto* part = dynamic_cast<Driver*>(closeUpItem(view));
    ASSERT_NE(part, nullptr);
    tapNode(part);
    // The joining takes about a second after the tap, so the result is read at 1.05 s.
    advance(1.05);
    // The same widget changes its type from DRIVER_TOP to DRIVER. The closing flight depends on
    // this, as neither part is in a slot any more.
    EXPECT_EQ(part->getItemType(), ItemType::DRIVER);
    EXPECT_EQ(slotItems(), (std::vector<int>{ItemType::DRIVER, 0, 0, 0, 0, 0}));

    eng::ui::ImageView* frame = frameOf(view);
    frame->retain();
    view->close();
    advance(0.2);
    EXPECT_FLOAT_EQ(frame->getPositionX(), slot(1)->getPositionX());
    frame->release();
}

TEST_F(ItemViewLayerTest, ALayoutWithoutTheCloseButtonGivesNoCloseUp)
{
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(ItemViewLayer::createWithItemType(ItemType::SPEAR), nullptr);
    EXPECT_TRUE(eng::Log::contains("ItemViewLayer.csb: no node \"close\""));
    // A failed creation must leave the flag clear, since there would be no close-up whose closing
    // could clear it.
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

} // namespace
