/*
 * Plays the six-slot item bar on a running game screen: items are picked up and spent, slots are
 * tapped, and close-ups open and close. Actions go through ItemManager or simulated taps, and the
 * results are read from the slots, the open close-ups, the saved item table, the sounds and the
 * log. The selected item and the open close-up are separate states and can belong to different
 * items. A close-up takes time to leave, so tests step the clock after closing one before they
 * expect it to be gone.
 */
#include "Scenes/ItemListLayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/FrameLayer.h"
#include "Common/Scene.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Models/Item.h"
#include "Scenes/ItemViewLayer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/game/support/ItemBarTest.h"

namespace {

using game::test::ItemBarTest;
using ItemType = ItemManager::ItemType;
using ItemListLayerTest = ItemBarTest;

ItemManager* items()
{
    return ItemManager::getInstance();
}

// Picks the item up as a spot does and lets the close-up's touch block pass.
void pickUp(ItemType item)
{
    items()->addItem(item);
    eng::Director::getInstance().step();
}

// Closes the bar's close-up and waits for its flight to end.
void closeCloseUp()
{
    items()->closeItemViewLayer();
    eng::Director::getInstance().advance(0.3);
}

// Normal use from start to finish: pick-ups fill the bar, spending one frees its slot for the next.
TEST_F(ItemListLayerTest, PickUpsFillTheFirstFreeSlotAndSpendingFreesIt)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    ASSERT_EQ(closeUps().size(), 1u) << "the first pick-up opens its close-up";
    EXPECT_EQ(closeUps().front()->getItemType(), ItemType::SPEAR);
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);

    // While a close-up is open the next pick-ups fill their slots quietly.
    pickUp(ItemType::SHOVEL);
    pickUp(ItemType::SCISSORS);
    EXPECT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(effectCount("itemGet.mp3"), 1);
    // The list gives the item id held by each slot from left to right, with 0 for an empty one.
    EXPECT_EQ(slotItems(), (std::vector<int>{1001, 1002, 1003, 0, 0, 0}));
    EXPECT_TRUE(slot(2)->isVisible());
    EXPECT_FALSE(slot(4)->isVisible()) << "empty slots are hidden";
    EXPECT_EQ(slotImage(2)->getTextureFile(), "Shovel.jpg.png");
    // 64 is the dimmed look of a slot that is not selected; a selected one has 255.
    EXPECT_EQ(slotImage(2)->getOpacity(), 64);
    EXPECT_EQ(savedCell("Item.csv", "1002", "isGet"), "1");
    EXPECT_EQ(items()->getCurrentItemCount(), 3);

    // The slot is emptied where it stands: 1003 stays in the third slot and does not move up.
    items()->removeItem(ItemType::SHOVEL);
    EXPECT_EQ(slotItems(), (std::vector<int>{1001, 0, 1003, 0, 0, 0}));
    EXPECT_FALSE(slot(2)->isVisible());
    EXPECT_EQ(slotImage(2)->getTextureFile(), "clear.png");
    EXPECT_EQ(savedCell("Item.csv", "1002", "isUse"), "1");

    // The new item goes into the gap at slot 2 and not behind the last one in slot 4.
    pickUp(ItemType::REMOCON);
    EXPECT_EQ(slotItems(), (std::vector<int>{1001, 1004, 1003, 0, 0, 0}));
}

TEST_F(ItemListLayerTest, AnItemAlreadyInTheBarOrInNoSlotIsLeftAlone)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    closeCloseUp();
    pickUp(ItemType::SHOVEL);
    closeCloseUp();
    // Frees slot 1 in front of the shovel in slot 2. Looking for a free slot before checking
    // whether the item is already in the bar would now put a second shovel into slot 1.
    items()->removeItem(ItemType::SPEAR);
    ASSERT_EQ(slotItems(), (std::vector<int>{0, 1002, 0, 0, 0, 0}));

    pickUp(ItemType::SHOVEL);
    EXPECT_EQ(slotItems(), (std::vector<int>{0, 1002, 0, 0, 0, 0})) << "not copied into the free first slot";
    // A repeated pick-up does not open a close-up either, although none is open at this point.
    EXPECT_TRUE(closeUps().empty());

    // The book was not picked up in this test, so there is no slot to clear and its row must stay
    // as it was.
    items()->removeItem(ItemType::BOOK);
    EXPECT_EQ(savedCell("Item.csv", "1017", "isUse"), "0") << "an item in no slot is not marked spent";
}

// After a restart the bar holds what is got and not spent, up to id 1099, in the table's order.
TEST_F(ItemListLayerTest, ARestartRebuildsTheBarInFileOrderWithNothingSelected)
{
    runGameWithBars();
    for (ItemType item : {ItemType::MATCH, ItemType::SPEAR, ItemType::BOOK, ItemType::SCISSORS})
        pickUp(item);
    closeCloseUp();
    // Selects a slot so that the restart has a selection to lose.
    tapSlot(1);
    items()->removeItem(ItemType::SCISSORS);
    // This item is got and not spent, but its id lies above 1099, so it must not take a slot after
    // the restart.
    items()->getItem(ItemType{1101})->obtainItem();
    ASSERT_EQ(slotItems(), (std::vector<int>{1005, 1001, 1017, 0, 0, 0}));

    // The old screen goes before the managers restart, and sounds and log are emptied, so that the
    // checks below see the second run alone.
    eng::Director::getInstance().reset();
    restart();
    eng::Audio::getInstance().reset();
    eng::Log::clear();
    runGameWithBars();
    // The pick-up order was 1005, 1001, 1017; the rebuilt bar puts 1001 first.
    EXPECT_EQ(slotItems(), (std::vector<int>{1001, 1005, 1017, 0, 0, 0}));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(slot(n)->isVisible()) << n;
        EXPECT_EQ(slotImage(n)->getOpacity(), 64) << n;
    }
    EXPECT_EQ(items()->getCurrentItemType(), 0);
    // Refilling the bar is not a pick-up, so it opens no close-up and plays no sound.
    EXPECT_TRUE(closeUps().empty());
    EXPECT_EQ(effectCount("itemGet.mp3"), 0);
    EXPECT_TRUE(eng::Log::contains("1017"));
}

// Six slots are the bar's capacity: a seventh item is refused, stays not got, and the player is told.
TEST_F(ItemListLayerTest, ASeventhItemIsRefusedWithTheDialogInEachLanguage)
{
    runGameWithBars();
    // Ids 1001 to 1006 take one slot each and leave none free.
    for (int id = 1001; id <= 1006; ++id)
        pickUp(ItemType{id});
    closeCloseUp();
    ASSERT_EQ(items()->getCurrentItemCount(), 6);

    struct Case {
        eng::LanguageType language;
        const char* text;
    };
    // French has no text of its own here and shows the English one.
    for (const Case& c : {Case{eng::LanguageType::ENGLISH, "Item is full."},
                          Case{eng::LanguageType::JAPANESE, "アイテムがいっぱいです。"},
                          Case{eng::LanguageType::KOREAN, "아이템이 가득 찼습니다."},
                          Case{eng::LanguageType::FRENCH, "Item is full."}}) {
        eng::Application::setCurrentLanguage(c.language);
        eng::Log::clear();
        // The same item can be tried again in each case because a refusal leaves it not got.
        pickUp(ItemType::BOOK);
        const std::vector<FrameLayer*> shown = dialogs();
        ASSERT_EQ(shown.size(), 1u) << c.text;
        EXPECT_EQ(dialogText(shown.front()), c.text);
        EXPECT_FALSE(items()->getItem(ItemType::BOOK)->isGet()) << c.text;
        EXPECT_EQ(savedCell("Item.csv", "1017", "isGet"), "0") << c.text;
        EXPECT_TRUE(eng::Log::contains("ItemListLayer::addItem(1017): all 6 slots are taken")) << c.text;
        EXPECT_TRUE(closeUps().empty()) << c.text;
        // The dialog is removed by hand so that the next case again finds exactly one.
        shown.front()->removeFromParent();
    }
    EXPECT_EQ(slotItems(), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006}));
}

TEST_F(ItemListLayerTest, TheFirstTapSelectsTheSecondOpensTheCloseUpAndAThirdDoesNothing)
{
    // At full effect volume the recorded value is the sound's own level, 0.5.
    DataManager::getInstance()->saveSeVolume(100);
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    pickUp(ItemType::SHOVEL);
    // The first pick-up opened a close-up, which has to be gone before the tap below can show that
    // selecting alone opens none.
    closeCloseUp();

    tapSlot(2);
    EXPECT_EQ(effectCount("yes.mp3"), 1);
    EXPECT_FLOAT_EQ(eng::Audio::getInstance().getPlayedEffects().back().volume, 0.5f);
    EXPECT_EQ(items()->getCurrentItemType(), ItemType::SHOVEL);
    EXPECT_EQ(slotImage(2)->getOpacity(), 255);
    EXPECT_EQ(slotImage(1)->getOpacity(), 64);
    EXPECT_TRUE(closeUps().empty()) << "selecting does not open the close-up";

    tapSlot(2);
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(closeUps().front()->getItemType(), ItemType::SHOVEL);
    // Waits until the opening is over, so that the third tap is turned down by the bar and not
    // just lost to a touch block.
    advance(0.4);
    tapSlot(2);
    EXPECT_EQ(closeUps().size(), 1u);
    // The sound belongs to selecting: neither the second tap nor the third has played it again.
    EXPECT_EQ(effectCount("yes.mp3"), 1);

    // Another slot is selected while the close-up stays open.
    tapSlot(1);
    EXPECT_EQ(items()->getCurrentItemType(), ItemType::SPEAR);
    EXPECT_EQ(slotImage(1)->getOpacity(), 255);
    EXPECT_EQ(slotImage(2)->getOpacity(), 64);
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(closeUps().front()->getItemType(), ItemType::SHOVEL);
}

TEST_F(ItemListLayerTest, AFingerThatSlidesOffASlotStillCountsAsATap)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    closeCloseUp();
    // The dispatcher takes world coordinates, so the point inside the slot is converted first.
    const eng::Vec2 centre = slot(1)->convertToWorldSpace({38.0f, 38.0f});
    eng::EventDispatcher& touches = eng::Director::getInstance().getEventDispatcher();
    touches.touchBegan(centre.x, centre.y);
    // 300 points down is far outside the slot, so the release alone would not find it; the slot
    // where the touch began is the one that gets selected.
    touches.touchMoved(centre.x, centre.y - 300.0f);
    touches.touchEnded(centre.x, centre.y - 300.0f);
    EXPECT_EQ(items()->getCurrentItemType(), ItemType::SPEAR);
}

// With A selected and the close-up of a just-picked B open, a tap on A swaps the close-ups.
TEST_F(ItemListLayerTest, TappingTheSelectedSlotSwapsAnotherItemsCloseUpForItsOwn)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    closeCloseUp();
    tapSlot(1);
    // Picking up the second item opens its close-up but leaves the first one selected, which is
    // the mixed state this test needs.
    pickUp(ItemType::SHOVEL);
    advance(0.4);
    ASSERT_EQ(closeUps().size(), 1u);
    ASSERT_EQ(closeUps().front()->getItemType(), ItemType::SHOVEL);

    tapSlot(1);
    EXPECT_TRUE(closeUps().front()->isClosing());
    // At 0.1 s the one close-up counted is still the old one on its way out; at 0.3 s it is the
    // new one.
    advance(0.1);
    EXPECT_EQ(closeUps().size(), 1u) << "the new close-up opens 0.2 s after the tap";
    advance(0.2);
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(closeUps().front()->getItemType(), ItemType::SPEAR);
    // The bar has to point at the new close-up by now. If the old one cleared the bar's pointer
    // when it left, after the new one had been stored, this would be null.
    EXPECT_EQ(bar()->getItemViewLayer(), closeUps().front());
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
}

TEST_F(ItemListLayerTest, SpendingTheSelectedItemLeavesNothingSelected)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    closeCloseUp();
    tapSlot(1);
    ASSERT_EQ(items()->getCurrentItemType(), ItemType::SPEAR);
    // Clearing the slot also has to clear the selection, or the current item would name something
    // that is no longer in the bar.
    items()->removeItem(ItemType::SPEAR);
    EXPECT_EQ(items()->getCurrentItemType(), 0);
    EXPECT_EQ(items()->getCurrentItemCount(), 0);
}

// The bar forgets a close-up once it is gone: a later tap opens a new one instead of reaching the old.
TEST_F(ItemListLayerTest, TheBarForgetsACloseUpOnceItIsGone)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    advance(0.4);
    // This tap selects the item and leaves the close-up from the pick-up open, so the bar still
    // has one to point at.
    tapSlot(1);
    ASSERT_NE(bar()->getItemViewLayer(), nullptr);
    closeCloseUp();
    EXPECT_EQ(bar()->getItemViewLayer(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());

    eng::Log::clear();
    // Closing with nothing open has to end in a log line and must not reach for the close-up that
    // has gone.
    items()->closeItemViewLayer();
    EXPECT_TRUE(eng::Log::contains("ItemListLayer::closeItemViewLayer: no close-up of the bar is open"));
    // The item is still selected from the earlier tap, so this single tap is enough to open its
    // close-up.
    tapSlot(1);
    ASSERT_EQ(closeUps().size(), 1u);
    EXPECT_EQ(bar()->getItemViewLayer(), closeUps().front());
}

TEST_F(ItemListLayerTest, PositionsAreTheSlotsOrTheMenuButton)
{
    runGameWithBars();
    pickUp(ItemType::SPEAR);
    pickUp(ItemType::SHOVEL);
    EXPECT_EQ(items()->getItemPosition(ItemType::SHOVEL), slot(2)->getPosition());
    const eng::Node* menu = slot(1)->getParent()->getChildByName("menu");
    ASSERT_NE(menu, nullptr);
    // The book is in no slot, so the menu button's place is given instead of an empty position.
    EXPECT_EQ(items()->getItemPosition(ItemType::BOOK), menu->getPosition());
}

TEST_F(ItemListLayerTest, ALayoutWithoutASlotGivesNoBar)
{
    useFixtureTables("brokenLayouts");
    // One slot missing from the layout is enough for the whole bar to be refused, so a bar that
    // does exist has its sixth slot.
    EXPECT_EQ(ItemListLayer::create(), nullptr);
    EXPECT_TRUE(eng::Log::contains("ItemListLayer.csb: no node \"item6\""));
}

} // namespace
