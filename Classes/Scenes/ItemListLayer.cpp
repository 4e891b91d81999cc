/*
 * Runs the item bar, where each slot button's tag is the id of the item it holds and 0 means free.
 * init builds the slots, loads the item records and refills the bar from their saved flags through
 * addItem. A tap travels from the listener set by bindSlot to showButton, which selects the slot,
 * opens its close-up or swaps the open one. The bar and its close-up hold plain pointers to each
 * other, so whichever is destroyed first clears the other's.
 */
#include "Scenes/ItemListLayer.h"

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/FrameLayer.h"
#include "Common/LayoutLookup.h"
#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Constants/MessageConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Item.h"
#include "Scenes/ItemViewLayer.h"
#include "Scenes/MenuLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

// Tag of a free slot, so no item may have the id 0. findSlot is also called with it to look for
// room.
constexpr int EMPTY_SLOT = 0;
// Bonus pieces (1101 and up) never enter the bar.
constexpr int LAST_BAR_ITEM_ID = 1099;
// This opacity is itself the selection mark: showButton and isSlotSelected compare against it, so
// a slot picture must not be set to 255 for another purpose.
constexpr uint8_t SELECTED_OPACITY = 255;
constexpr uint8_t UNSELECTED_OPACITY = 64;
constexpr char SLOT_PICTURE_SUFFIX[] = ".png";
constexpr char KO_ITEM_MAX[] = "아이템이 가득 찼습니다.";
constexpr float ITEM_GET_GAIN = 1.0f;
constexpr float SELECT_GAIN = 0.5f;
constexpr float SWAP_BLOCK_SECONDS = 0.5f;
constexpr float SWAP_DELAY_SECONDS = 0.2f;

std::string slotPicture(int item)
{
    if (item == EMPTY_SLOT)
        return Constants::ImageFileName::CLEAR;
    return ItemManager::getItemFileName(ItemManager::ItemType{item}) + SLOT_PICTURE_SUFFIX;
}

} // namespace

ItemListLayer* ItemListLayer::create()
{
    return eng::createObject<ItemListLayer>();
}

ItemListLayer::~ItemListLayer()
{
    // The close-up belongs to the screen layer and may outlive the bar. Its destructor calls back
    // the bar it knows, so that pointer has to be cleared here.
    if (itemViewLayer != nullptr)
        itemViewLayer->setItemListLayer(nullptr);
}

bool ItemListLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const std::string layout = Constants::ItemListLayer::NAME;
    using Vantor::LayoutLookup::child;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    auto* itemList = child<eng::ui::ImageView>(root, Constants::ItemListLayer::ITEMLIST, layout);
    if (itemList == nullptr)
        return false;
    setContentSize(itemList->getContentSize());
    addChild(root);

    // Layout numbers start at 1 and vector indexes at 0, so ITEM(1) lands at index 0. slots and
    // slotImages grow together, and the other methods rely on one index fitting both.
    for (int i = 1; i <= slotCount; ++i) {
        auto* slot = child<eng::ui::Button>(itemList, Constants::ItemListLayer::ITEM(i), layout);
        auto* image = child<eng::ui::ImageView>(slot, Constants::ItemListLayer::IMAGE, layout);
        if (image == nullptr)
            return false;
        // Every slot starts empty; the restore below fills them.
        slot->setTag(EMPTY_SLOT);
        slot->setVisible(false);
        image->setOpacity(UNSELECTED_OPACITY);
        slots.pushBack(slot);
        slotImages.pushBack(image);
    }

    menuButton = child<eng::ui::Button>(itemList, Constants::ItemListLayer::MENU, layout);
    if (menuButton == nullptr)
        return false;
    setWidgetEvent(menuButton, [] {
        // Looked up at the moment of the tap. Without a screen to own it, no menu is made.
        Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
        MenuLayer* menu = screen != nullptr ? MenuLayer::create() : nullptr;
        if (menu != nullptr)
            screen->addChild(menu);
    });

    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (table == nullptr)
        return false;
    // Order matters, because getRecord finds a record by its position. A row that gives no Item is
    // left out, which moves the later ones up by one.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (Item* item = Item::createWithId(id))
            items.pushBack(item);
    }

    // The bar is rebuilt from the saved flags, in file order, with nothing selected.
    for (const Item* item : items) {
        const int id = item->getItemId();
        if (item->isGet() && !item->isUse() && id <= LAST_BAR_ITEM_ID) {
            eng::logInfo("%d", id);
            // Going through addItem also binds the slot's listener; false keeps the restore free
            // of close-ups, sounds and dialogs.
            addItem(ItemManager::ItemType{id}, false);
        }
    }
    return true;
}

void ItemListLayer::addItem(ItemManager::ItemType item, bool open)
{
    // An id without a record is turned away before a slot is touched, so the bar holds no item
    // whose flags cannot be stored.
    Item* record = getRecord(item);
    if (record == nullptr)
        return;
    if (findSlot(item) >= 0) {
        record->obtainItem();
        CsvManager::getInstance()->saveAll();
        return;
    }
    // Gives the lowest free index: with the tags 5, 0, 7 the new item goes to index 1, so gaps
    // left by removeItem are filled first.
    const int index = findSlot(ItemManager::ItemType{EMPTY_SLOT});
    if (index < 0) {
        // Marking it got would hide its pick-up spot for good while no slot shows it.
        eng::log("ItemListLayer::addItem(%d): all %d slots are taken; the item stays where it was",
                 static_cast<int>(item), slotCount);
        if (open)
            showItemFullDialog();
        return;
    }
    record->obtainItem();
    CsvManager::getInstance()->saveAll();

    eng::ui::Button* slot = slots.at(static_cast<size_t>(index));
    eng::ui::ImageView* image = slotImages.at(static_cast<size_t>(index));
    slot->setTag(item);
    slot->setVisible(true);
    // removeItem leaves the opacity as it was, so a slot emptied while selected is still at 255.
    // Without this reset the new item would look selected, and its first tap would open the
    // close-up.
    image->setOpacity(UNSELECTED_OPACITY);
    image->loadTexture(slotPicture(item));

    if (open && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(item);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, ITEM_GET_GAIN);
    }
    bindSlot(index);
}

void ItemListLayer::removeItem(ItemManager::ItemType item, bool spend)
{
    bool found = false;
    for (size_t i = 0; i < slots.size(); ++i) {
        eng::ui::Button* slot = slots.at(i);
        if (slot->getTag() != item)
            continue;
        slot->setVisible(false);
        slot->setTag(EMPTY_SLOT);
        slotImages.at(i)->loadTexture(Constants::ImageFileName::CLEAR);
        found = true;
    }
    if (!found)
        return;
    // Without spend the record keeps its flags, so an item that is got and not used returns when
    // the bar is next built from them.
    if (spend) {
        if (Item* record = getRecord(item))
            record->use();
        CsvManager::getInstance()->saveAll();
    }
    // Clears the selection only if it was this item; another selected item stays selected.
    if (currentItemType == item)
        currentItemType = ItemManager::ItemType{EMPTY_SLOT};
}

void ItemListLayer::loadTexture()
{
    for (size_t i = 0; i < slots.size(); ++i)
        slotImages.at(i)->loadTexture(slotPicture(slots.at(i)->getTag()));
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType item)
{
    Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
    if (screen == nullptr) {
        eng::log("ItemListLayer::showItemViewLayer(%d): no screen layer to show the close-up on",
                 static_cast<int>(item));
        return;
    }
    // Made before the old close-up is let go, so a failure leaves the bar's present one in place.
    ItemViewLayer* view = ItemViewLayer::createWithItemType(item);
    if (view == nullptr)
        return;
    // The bar's destructor detaches only the close-up stored last. A replaced one that is still
    // flying back must therefore be detached now, or it could call a bar that is gone.
    if (itemViewLayer != nullptr)
        itemViewLayer->setItemListLayer(nullptr);
    itemViewLayer = view;
    view->setItemListLayer(this);
    screen->addChild(view);
}

void ItemListLayer::closeItemViewLayer()
{
    if (itemViewLayer == nullptr || itemViewLayer->isClosing()) {
        eng::log("ItemListLayer::closeItemViewLayer: no close-up of the bar is open");
        return;
    }
    itemViewLayer->close();
}

void ItemListLayer::forgetItemViewLayer(const ItemViewLayer* view)
{
    // Compared first, so that a call from a replaced close-up does not clear the pointer to its
    // successor.
    if (itemViewLayer == view)
        itemViewLayer = nullptr;
}

void ItemListLayer::showItemFullDialog()
{
    const eng::LanguageType language = eng::Application::getCurrentLanguage();
    const char* text = MessageConstants::FrameLayer::EN_ITEM_MAX;
    if (language == eng::LanguageType::JAPANESE)
        text = MessageConstants::FrameLayer::ITEM_MAX;
    else if (language == eng::LanguageType::KOREAN)
        text = KO_ITEM_MAX;
    FrameLayer::createWithText(FrameLayer::SINGLE_BUTTON, text, FrameLayer::fileName::WARNING);
}

int ItemListLayer::getCurrentItemCount() const
{
    int count = 0;
    for (const eng::ui::Button* slot : slots) {
        if (slot->getTag() != EMPTY_SLOT)
            ++count;
    }
    return count;
}

eng::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType item) const
{
    const int index = findSlot(item);
    return index >= 0 ? slots.at(static_cast<size_t>(index))->getPosition() : menuButton->getPosition();
}

ItemManager::ItemType ItemListLayer::getSlotItem(int index) const
{
    // Indexes such as -1 or 6 read as empty, which also keeps isSlotSelected from reaching into
    // slotImages with them.
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return ItemManager::ItemType{EMPTY_SLOT};
    return ItemManager::ItemType{slots.at(static_cast<size_t>(index))->getTag()};
}

bool ItemListLayer::isSlotSelected(int index) const
{
    // Needed before the opacity test, as an emptied slot can still be at 255.
    if (getSlotItem(index) == EMPTY_SLOT)
        return false;
    return slotImages.at(static_cast<size_t>(index))->getOpacity() == SELECTED_OPACITY;
}

// Reads the state from the picture's opacity: at 64 the tap selects, at 255 it opens the close-up,
// or swaps it if the bar's own is showing another item. The index must be a valid slot.
void ItemListLayer::showButton(int index)
{
    if (slotImages.at(static_cast<size_t>(index))->getOpacity() != SELECTED_OPACITY) {
        selectSlot(index);
        return;
    }
    if (!GameManager::getInstance()->isItemViewLayer()) {
        currentItemType = getSlotItem(index);
        showItemViewLayer(currentItemType);
        return;
    }
    // Only a close-up of the bar that is not already flying back can be swapped for another.
    if (itemViewLayer == nullptr || itemViewLayer->isClosing() || itemViewLayer->getItemType() == currentItemType)
        return;
    // The block has to outlast the delay, 0.5 s against 0.2 s, so that no tap falls between the
    // two close-ups. The delay matches the 0.2 s the old one takes to fly back.
    GameManager::getInstance()->createTouchBlockLayer(SWAP_BLOCK_SECONDS);
    itemViewLayer->close();
    runAction(eng::Sequence::create(eng::DelayTime::create(SWAP_DELAY_SECONDS), eng::CallFunc::create([this, index] {
                                        // Read when the delay ends, so the new close-up shows what
                                        // the slot holds by then.
                                        currentItemType = getSlotItem(index);
                                        showItemViewLayer(currentItemType);
                                    })));
}

void ItemListLayer::selectSlot(int index)
{
    // Writing every picture keeps at most one at 255: for index 2 of six slots, that one is raised
    // and the other five go to 64.
    for (size_t i = 0; i < slotImages.size(); ++i)
        slotImages.at(i)->setOpacity(static_cast<int>(i) == index ? SELECTED_OPACITY : UNSELECTED_OPACITY);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, SELECT_GAIN);
    currentItemType = getSlotItem(index);
}

// The listener keeps the index, not the item, and reads the tag at each tap. It thus follows the
// slot when its item changes and does nothing while the slot is free.
void ItemListLayer::bindSlot(int index)
{
    slots.at(static_cast<size_t>(index))
        ->addTouchEventListener([this, index](eng::Ref*, eng::ui::Widget::TouchEventType type) {
            if (getSlotItem(index) == EMPTY_SLOT)
                return;
            // A finger that slid off the slot counts as a tap too.
            if (type == eng::ui::Widget::TouchEventType::ENDED || type == eng::ui::Widget::TouchEventType::CANCELED)
                showButton(index);
        });
}

int ItemListLayer::findSlot(ItemManager::ItemType item) const
{
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots.at(i)->getTag() == item)
            return static_cast<int>(i);
    }
    return -1;
}

Item* ItemListLayer::getRecord(ItemManager::ItemType item) const
{
    // A record's place is its id's distance from SPEAR: an id three above it is expected at index
    // 3. The id is then compared too, so a gap or another row order gives null instead of the
    // wrong item.
    const long index = static_cast<long>(item) - ItemManager::SPEAR;
    if (index >= 0 && static_cast<size_t>(index) < items.size()) {
        Item* record = items.at(static_cast<size_t>(index));
        if (record->getItemId() == item)
            return record;
    }
    eng::log("ItemListLayer: %s has no row %d in place; the bar leaves it alone", CsvConstants::FileName::ITEM,
             static_cast<int>(item));
    return nullptr;
}
