/*
 * Shows at most one drawer open at a time, using the visibility of the open pictures as the only
 * record of which one it is. init() pairs each drawer's button with its picture and binds the
 * spots. After that a drawer opens in one of two ways: loadLayer() schedules the first opening
 * after a solve, and tapDrawer() handles the later ones. Both use openDrawer() and then decide
 * which spots to show.
 */
#include "ObjectLayers/DrawerChest.h"

#include "Common/Common.h"
#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"

namespace {

// Must match the size of table.drawers; it also marks how many leading entries of table.spots are
// the numbered ones.
constexpr int DRAWER_COUNT = 3;
// seconds from the chest's refresh after a solve to the drawer showing open
constexpr float OPENING_DELAY_SECONDS = 0.9f;
constexpr float OPEN_GAIN = 0.4f;
constexpr float CLOSE_GAIN = 1.0f;

} // namespace

DrawerChest::DrawerChest(const Table& chestTable) : table(chestTable)
{
}

bool DrawerChest::init()
{
    if (!initWithLayout(table.layoutName))
        return false;
    eng::ui::Widget* front = views.front();
    for (int drawer = 1; drawer <= DRAWER_COUNT; ++drawer) {
        // The same number finds two widgets: the button by its tag and the open picture by its
        // name.
        auto* button = front->getChildByTag<eng::ui::Widget*>(drawer);
        auto* picture = frontChild<eng::ui::Widget>(Vantor::Common::to_string(drawer));
        if (button == nullptr || picture == nullptr) {
            eng::log("%s: drawer %d lacks its button (tag %d) or its open picture", layoutName.c_str(), drawer, drawer);
            return false;
        }
        setupButton(button);
        drawers.pushBack(picture);
    }
    for (size_t i = 0; i < table.spots.size(); ++i) {
        const Spot& spot = table.spots[i];
        auto* widget = frontChild<eng::ui::Widget>(spot.name);
        if (widget == nullptr)
            continue;
        // The choice between the item and its bonus copy is made once, here; later code uses only
        // the stored result.
        const ItemManager::ItemType item = itemOrBonus(spot.item, spot.bonusCopy);
        if (item != 0)
            setItemEvent(item, widget);
        // Spots show only inside an open drawer.
        widget->setVisible(false);
        // numbered comes from the position in the table, not from the name: entries 0 to 2 are
        // numbered and entry 3 is not. A spot missing from the layout is skipped without shifting
        // the others, since i counts table entries.
        spots.push_back({widget, spot.drawer, item, static_cast<int>(i) < DRAWER_COUNT});
    }
    // Catches taps that land on the front outside the drawer buttons; with every drawer shut they
    // do nothing.
    setWidgetEvent(front, [this] {
        if (!canOpen())
            closeAll();
    });
    finishInit();
    return true;
}

void DrawerChest::loadLayer()
{
    if (table.fish)
        layFish(*table.fish);
    for (int drawer = 1; drawer <= DRAWER_COUNT; ++drawer) {
        const Drawer& lock = table.drawers.at(static_cast<size_t>(drawer - 1));
        // drawer is captured by value because the callback runs after the loop has moved on.
        followUp(lock.solved, lock.opened, OPENING_DELAY_SECONDS, [this, drawer] {
            openDrawer(drawer);
            // The first opening shows the drawer's numbered spot only, and leaves the others as they are.
            for (const BoundSpot& spot : spots) {
                if (spot.numbered && spot.drawer == drawer)
                    spot.widget->setVisible(isOffered(spot));
            }
        });
    }
}

void DrawerChest::setupButton(eng::ui::Widget* button)
{
    buttons.pushBack(button);
    setWidgetEvent(button, [this, button] { tapDrawer(button->getTag()); });
}

void DrawerChest::closeAll()
{
    for (eng::ui::Widget* drawer : drawers)
        drawer->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, CLOSE_GAIN);
    for (const BoundSpot& spot : spots)
        spot.widget->setVisible(false);
}

bool DrawerChest::canOpen() const
{
    for (const eng::ui::Widget* drawer : drawers) {
        if (drawer->isVisible())
            return false;
    }
    return true;
}

void DrawerChest::tapDrawer(int drawer)
{
    // This comes before the lookup of the tapped drawer, so with drawer 1 open a tap on drawer 2
    // only closes drawer 1, and a second tap is needed to open drawer 2.
    if (!canOpen()) {
        closeAll();
        return;
    }
    if (drawer < 1 || drawer > DRAWER_COUNT)
        return;
    // Drawers count from 1 and the array from 0, so drawer 3 reads element 2; the range check
    // above keeps other tags out.
    const Drawer& lock = table.drawers.at(static_cast<size_t>(drawer - 1));
    if (!isComplete(lock.opened)) {
        showNextLayer(lock.createPanel());
        return;
    }
    openDrawer(drawer);
    // Sets every spot, so those of the other drawers are hidden in the same pass.
    for (const BoundSpot& spot : spots)
        spot.widget->setVisible(spot.drawer == drawer && isOffered(spot));
}

void DrawerChest::openDrawer(int drawer)
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_GAIN);
    drawers.at(static_cast<size_t>(drawer - 1))->setVisible(true);
}

bool DrawerChest::isOffered(const BoundSpot& spot)
{
    // Item 0 means nothing to offer, so such a spot stays hidden even inside its open drawer.
    return spot.item != 0 && !isGot(spot.item);
}
