/*
 * Runs the game screen with its bars, opens room views on the game scene's stack and reads back
 * what the scene shows. A view is pushed through the current top one, and lookups into it start at
 * its first child, the root of its layout. The state helpers change the managers directly instead
 * of playing the steps, and the item helpers save the tables at once. Most of the lookups use the
 * game scene unchecked, so the game screen must be current.
 */
#include "tests/game/support/RoomViewTest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Manager/CsvManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "ObjectLayers/ObjectLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Button.h"

namespace game::test {
namespace {

// blockerCount knows a touch block by exactly this global z-order, so another child of the scene
// placed at it would be counted too.
constexpr float BLOCKER_Z_ORDER = 1000.0f;
// The game scene's fish pictures are named "1" to "11".
constexpr int FISH_COUNT = 11;

Item* item(ItemManager::ItemType type)
{
    return ItemManager::getInstance()->getItem(type);
}

} // namespace

void RoomViewTest::SetUp()
{
    ItemBarTest::SetUp();
    runGameWithBars();
}

void RoomViewTest::startOver()
{
    freshInstall();
    // freshInstall leaves the audio record alone, so it is emptied here, before the screen runs,
    // and the sounds of the new start are kept.
    eng::Audio::getInstance().clearRecords();
    runGameWithBars();
}

void RoomViewTest::push(ObjectLayer* view)
{
    top()->showNextLayer(view);
    frames(1);
}

ObjectLayer* RoomViewTest::top()
{
    return game()->getObjectLayers().back();
}

size_t RoomViewTest::stackSize()
{
    return game()->getObjectLayers().size();
}

eng::Node* RoomViewTest::viewNode(const ObjectLayer* view, const std::string& path)
{
    // A view without children gives null here, since front() on an empty list is undefined.
    return view->getChildren().empty() ? nullptr : nodeAt(view->getChildren().front(), path);
}

void RoomViewTest::tapView(const ObjectLayer* view, const std::string& path)
{
    const eng::Node* node = viewNode(view, path);
    ASSERT_NE(node, nullptr) << "no node " << path;
    tapNode(node);
}

bool RoomViewTest::shown(const ObjectLayer* view, const std::string& path)
{
    const eng::Node* node = viewNode(view, path);
    // EXPECT is used because ASSERT cannot leave a function that returns a value. A missing node
    // fails the test and also returns false, so false alone does not prove that the node is
    // hidden.
    EXPECT_NE(node, nullptr) << "no node " << path;
    return node != nullptr && node->isVisible();
}

int RoomViewTest::opacityOf(const ObjectLayer* view, const std::string& path)
{
    const eng::Node* node = viewNode(view, path);
    EXPECT_NE(node, nullptr) << "no node " << path;
    return node != nullptr ? node->getOpacity() : -1;
}

std::set<std::string> RoomViewTest::shownAmong(const ObjectLayer* view, const std::string& parent,
                                               const std::vector<std::string>& names)
{
    std::set<std::string> shownNames;
    for (const std::string& name : names) {
        // With parent "front" and names "1" and "2", the paths are "front/1" and "front/2"; if
        // just the second is visible the result holds "2", without the parent. An empty parent
        // looks directly under the layout root. A missing node fails the test through shown and is
        // left out.
        if (shown(view, parent.empty() ? name : parent + "/" + name))
            shownNames.insert(name);
    }
    return shownNames;
}

void RoomViewTest::tapBack()
{
    tapSceneNode("footer/back");
}

void RoomViewTest::complete(ProgressManager::ConditionType condition)
{
    ProgressManager::getInstance()->complateCondition(condition);
}

void RoomViewTest::got(ItemManager::ItemType type)
{
    item(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
}

void RoomViewTest::use(ItemManager::ItemType type)
{
    // The item is obtained before it is used, and one save after both steps puts the two changes
    // into the saved tables.
    item(type)->obtainItem();
    item(type)->use();
    CsvManager::getInstance()->saveAll();
}

bool RoomViewTest::isComplete(ProgressManager::ConditionType condition)
{
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

bool RoomViewTest::isGot(ItemManager::ItemType type)
{
    return item(type)->isGet();
}

bool RoomViewTest::isUsed(ItemManager::ItemType type)
{
    return item(type)->isUse();
}

void RoomViewTest::select(ItemManager::ItemType type)
{
    bar()->addItem(type, false);
    for (int n = 1; n <= 6; ++n) {
        // The bar chooses the slot, so it has to be searched for. getSlotItem counts from 0 and
        // tapSlot from 1: an item in the third slot is found by getSlotItem(2) and tapped by
        // tapSlot(3). An item that got no slot ends in the failure below.
        if (bar()->getSlotItem(n - 1) == type) {
            tapSlot(n);
            return;
        }
    }
    ADD_FAILURE() << "item " << type << " found no slot";
}

bool RoomViewTest::isBackButtonLive()
{
    auto* back = dynamic_cast<eng::ui::Button*>(sceneNode("footer/back"));
    const auto* blockPanel = layoutRoot()->getChildByTag<eng::ui::Widget*>(0);
    // Exactly one of the button and the panel must take touches. If both or neither do, the test
    // fails here, though the button's own state is still returned.
    EXPECT_NE(back->isTouchEnabled(), blockPanel->isTouchEnabled());
    return back->isTouchEnabled();
}

int RoomViewTest::blockerCount()
{
    int count = 0;
    for (const eng::Node* child : game()->getChildren())
        count += child->getGlobalZOrder() == BLOCKER_Z_ORDER ? 1 : 0;
    return count;
}


bool RoomViewTest::isFishSchool(const ObjectLayer::FishSchool& school)
{
    // The school's area is lowered by one fish length at its scale.
    eng::Rect lowered = school.area;
    lowered.size.height -= school.scale * GameScene::FISH_LENGTH;
    const eng::Rect& laid = game()->getFishArea();
    // These are exact comparisons, so the scene must arrive at the same floating-point values and
    // not just at close ones.
    if (laid.origin != lowered.origin || laid.size.width != lowered.size.width ||
        laid.size.height != lowered.size.height || game()->getFishSwimTime() != school.seconds)
        return false;
    // The area's origin is its centre in height: with y 500 and a lowered height of 200, bottom is
    // 400 and a fish may stand from 400 to 600. Lowering can take the height to zero or below; it
    // then counts as 1, so bottom is 499.5, and floor widens the range to 499 up to 500.5.
    const float height = std::max(1.0f, lowered.size.height);
    const float bottom = school.area.origin.y - height / 2.0f;
    for (int n = 1; n <= FISH_COUNT; ++n) {
        const eng::Node* fish = sceneNode(std::to_string(n));
        if (fish == nullptr || fish->getScale() != school.scale || fish->getPositionY() < std::floor(bottom) ||
            fish->getPositionY() > bottom + height)
            return false;
    }
    return true;
}

} // namespace game::test
