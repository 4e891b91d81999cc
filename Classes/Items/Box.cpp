/*
 * Runs a three-bar code lock inside an item close-up. The first tap on the box shows the panel and
 * starts the per-frame check; bar taps write into currentBarList, which update compares with the
 * correct list. A code that stands long enough stops the check and starts the fades, after which
 * the box item is swapped for the anchor. The list is static, so a new close-up starts from the
 * values the last one left.
 */
#include "Items/Box.h"

#include <string>

#include "Common/Common.h"
#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/BarInput.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"

namespace {

constexpr int LOWEST_VALUE = 0;
constexpr int HIGHEST_VALUE = 5;
// The bars are gone at 1.5 + 0.5 = 2 s, just when the panel's sequence, 1 + 0.5 + 0.5, reaches the
// picture change.
constexpr float BAR_FADE_DELAY_SECONDS = 1.5f;
constexpr float PANEL_FADE_DELAY_SECONDS = 1.0f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float CHANGE_DELAY_SECONDS = 0.5f;
constexpr char OPENED_PICTURE[] = "Ikari_1.jpg";
constexpr float EFFECT_GAIN = 1.0f;

} // namespace

const std::vector<int> Box::DEFAULT_BAR_LIST{0, 0, 0};
// In the order of bars 1, 2 and 3; values must stay within 0 to 5, or no tapping could reach them.
const std::vector<int> Box::CORRECT_BAR_LIST{3, 5, 1};
// Defined after the default list, which it copies.
std::vector<int> Box::currentBarList = DEFAULT_BAR_LIST;

Box* Box::createWithItemType(ItemManager::ItemType item)
{
    auto* box = new Box();
    return eng::autoreleaseIfInitialised(box, box->initWithItemType(item));
}

bool Box::initWithItemType(ItemManager::ItemType item)
{
    if (!ItemLayer::init())
        return false;
    rootNode = eng::LayoutLoader::createNode(LAYER_NAME);
    if (rootNode == nullptr)
        return false;
    addChild(rootNode);
    itemType = item;
    using Vantor::LayoutLookup::child;
    panel = child<eng::ui::Widget>(rootNode, ObjectConstants::ObjectName::OBJ, LAYER_NAME);
    if (panel == nullptr)
        return false;
    // Both sets use the names 1 to 3; the parent passed to the lookup tells them apart.
    for (size_t i = 0; i < rootBars.size(); ++i) {
        const std::string name = std::to_string(i + 1);
        rootBars[i] = child<eng::ui::Button>(rootNode, name, LAYER_NAME);
        panelBars[i] = child<eng::ui::Button>(panel, name, LAYER_NAME);
        if (rootBars[i] == nullptr || panelBars[i] == nullptr)
            return false;
    }
    loadTexture(ItemManager::getItemFileName(item));
    for (size_t i = 0; i < rootBars.size(); ++i) {
        // The tag comes first, since setupButton draws the value it finds there.
        rootBars[i]->setTag(currentBarList[i]);
        setupButton(rootBars[i]);
    }
    setWidgetEvent(this, [this] { openPanel(); });
    return true;
}

void Box::setupButton(eng::ui::Button* button)
{
    BarInput::showValue(button, button->getTag(), HIGHEST_VALUE);
    // Button "2" drives index 1 of the list. A number outside 1 to 3 leaves the button without a
    // tap action.
    const int bar = Vantor::Common::stoi(button->getName()) - 1;
    if (bar < 0 || static_cast<size_t>(bar) >= currentBarList.size()) {
        ENG_ASSERT(false, "Box::setupButton: a bar is named 1 to 3");
        return;
    }
    setWidgetEvent(button, [this, button, bar] { turnBar(button, static_cast<size_t>(bar)); });
}

void Box::openPanel()
{
    // Visibility doubles as the "already started" mark, so the layout must hide the panel at
    // first, or the check would never be scheduled.
    if (panel->isVisible())
        return;
    panel->setVisible(true);
    for (size_t i = 0; i < panelBars.size(); ++i) {
        // Taken from the list and not from the root bars' tags, as the list holds the latest
        // values.
        panelBars[i]->setTag(currentBarList[i]);
        setupButton(panelBars[i]);
    }
    scheduleUpdate();
}

void Box::turnBar(eng::ui::Button* button, size_t bar)
{
    // Freezes the bars once update has seen the right code: with 3, 5, 0 showing, a tap on the
    // third bar gives 1, and from the next frame on further taps are ignored.
    if (solved)
        return;
    check.restart();
    const int value = BarInput::nextValue(button->getTag(), LOWEST_VALUE, HIGHEST_VALUE);
    BarInput::showValue(button, value, HIGHEST_VALUE);
    button->setTag(value);
    // Tag and list change together: the next tap counts on from the tag, while the check and the
    // next close-up read the list.
    currentBarList[bar] = value;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, EFFECT_GAIN);
}

void Box::update(float dt)
{
    solved = currentBarList == CORRECT_BAR_LIST;
    // The back button stays off while a correct code waits, so the box cannot be left half open.
    if (!check.update(dt, solved))
        return;
    // Stops the check first, so the swap is started once.
    unscheduleUpdate();
    changeItem();
}

void Box::changeItem()
{
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, EFFECT_GAIN);
    for (eng::ui::Button* bar : rootBars)
        bar->runAction(eng::Sequence::create(eng::DelayTime::create(BAR_FADE_DELAY_SECONDS),
                                             eng::FadeOut::create(FADE_SECONDS)));
    panel->runAction(eng::Sequence::create(
        eng::DelayTime::create(PANEL_FADE_DELAY_SECONDS), eng::FadeOut::create(FADE_SECONDS),
        eng::DelayTime::create(CHANGE_DELAY_SECONDS), eng::CallFunc::create([this] {
            changeTexture(OPENED_PICTURE, [this] {
                ItemManager* items = ItemManager::getInstance();
                // Removed before the anchor is added, so the two never hold slots at once.
                items->removeItem(ItemManager::BOX);
                // The close-up is open, so the anchor only takes a slot.
                items->addItem(ItemManager::ANCHOR_2);
                // Fading changes only the opacity, so touch has to be switched off separately.
                panel->setTouchEnabled(false);
                itemType = ItemManager::ANCHOR_2;
            });
        })));
}

void Box::onExit()
{
    // The check stops with the box; were the scene left without touch, its back button would stay dead.
    check.release();
    ItemLayer::onExit();
}
