#include "Scenes/ItemViewLayer.h"

#include "Common/LayoutLookup.h"
#include "Items/Box.h"
#include "Items/Driver.h"
#include "Items/ItemLayer.h"
#include "Items/Remocon.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Models/Item.h"
#include "Scenes/ItemListLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

// The header with the item bar stays outside the close-up, so the bar can be tapped meanwhile.
constexpr float HEADER_HEIGHT = 200.0f;
// The close-up flies to this height above its own top edge: the row of the bar's slots.
constexpr float SLOT_ROW_ABOVE = 170.0f;
constexpr float OPEN_BLOCK_SECONDS = 0.3f;
constexpr float CLOSE_BLOCK_SECONDS = 0.2f;
constexpr float STEP_SECONDS = 0.1f;
constexpr float CLOSE_SECONDS = 0.2f;
constexpr float START_SCALE = 0.8f;
constexpr float OVERSHOOT_SCALE = 1.05f;
constexpr float EASE_RATE = 2.0f;

// Close-ups alive at once: the bar's and a bonus piece's, or one opening while another flies back.
int liveCloseUps = 0;

} // namespace

ItemViewLayer::ItemViewLayer()
{
    ++liveCloseUps;
    GameManager::getInstance()->setItemViewLayerFlg(true);
}

ItemViewLayer::~ItemViewLayer()
{
    // The flag says whether any close-up is open, so it stays set while another one is still up.
    --liveCloseUps;
    GameManager::getInstance()->setItemViewLayerFlg(liveCloseUps > 0);
    if (itemListLayer != nullptr)
        itemListLayer->forgetItemViewLayer(this);
}

ItemViewLayer* ItemViewLayer::createWithItemType(ItemManager::ItemType item)
{
    auto* view = new ItemViewLayer();
    return eng::autoreleaseIfInitialised(view, view->initWithItemType(item));
}

bool ItemViewLayer::initWithItemType(ItemManager::ItemType item)
{
    // Red, then fully transparent: invisible, yet it swallows every touch on its area.
    if (!BaseLayer::init(eng::Color4B{255, 0, 0, 255}))
        return false;
    setOpacity(0);
    itemType = item;

    const std::string layout = Constants::ItemViewLayer::NAME;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    frameView = Vantor::LayoutLookup::child<eng::ui::ImageView>(root, Constants::ItemViewLayer::LAYER, layout);
    auto* closeButton = Vantor::LayoutLookup::child<eng::ui::Button>(frameView, Constants::ItemViewLayer::CLOSE, layout);
    if (closeButton == nullptr)
        return false;

    GameManager::getInstance()->createTouchBlockLayer(OPEN_BLOCK_SECONDS);
    const eng::Size window = eng::Director::getInstance().getWinSize();
    setPosition(0.0f, 0.0f);
    setContentSize({window.width, window.height - HEADER_HEIGHT});

    itemNode = createItem(item);
    itemNode->setName(Constants::ItemViewLayer::ITEM);
    const eng::Size& frameSize = frameView->getContentSize();
    itemNode->setPosition(frameSize.width / 2.0f, frameSize.height / 2.0f);
    frameView->addChild(itemNode);

    frameView->setScale(START_SCALE);
    frameView->setOpacity(0);
    frameView->runAction(eng::EaseInOut::create(eng::FadeIn::create(STEP_SECONDS), EASE_RATE));
    frameView->runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::ScaleTo::create(STEP_SECONDS, OVERSHOOT_SCALE), EASE_RATE),
        eng::EaseInOut::create(eng::ScaleTo::create(STEP_SECONDS, 1.0f), EASE_RATE)));

    setWidgetEvent(closeButton, [this] { close(); });
    addChild(root);
    return true;
}

eng::ui::Widget* ItemViewLayer::createItem(ItemManager::ItemType item)
{
    eng::ui::Widget* widget = nullptr;
    bool interactive = true;
    switch (item) {
    case ItemManager::REMOCON:
        widget = Remocon::createWithItemType(item);
        break;
    case ItemManager::DRIVER_HANDLE:
    case ItemManager::DRIVER_TOP:
    case ItemManager::BONUS_DRIVER_TOP:
    case ItemManager::BONUS_DRIVER_HANDLE:
        widget = Driver::createWithItemType(item);
        break;
    case ItemManager::BOX:
        widget = Box::createWithItemType(item);
        break;
    default:
        interactive = false;
        break;
    }
    if (widget != nullptr)
        return widget;
    if (interactive)
        eng::log("ItemViewLayer::createItem(%d): the item's own close-up cannot be built; its plain picture shows",
                 static_cast<int>(item));
    return eng::ui::ImageView::create(ItemManager::getItemFileName(item));
}

void ItemViewLayer::close()
{
    if (closing)
        return;
    closing = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_BLOCK_SECONDS);
    ItemManager* items = ItemManager::getInstance();
    items->loadTexture();

    // An interactive item may have turned into another one meanwhile (the box into the anchor, the
    // joined parts into the screwdriver): the close-up flies to the slot of what it shows now.
    const auto* interactive = dynamic_cast<const ItemLayer*>(itemNode);
    const eng::Vec2 target = items->getItemPosition(interactive != nullptr ? interactive->getItemType() : itemType);
    frameView->setAnchorPoint({0.5f, 0.5f});
    frameView->runAction(eng::EaseInOut::create(
        eng::MoveTo::create(CLOSE_SECONDS, {target.x, getContentSize().height + SLOT_ROW_ABOVE}), EASE_RATE));
    frameView->runAction(
        eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(CLOSE_SECONDS, 0.0f), EASE_RATE),
                              eng::CallFunc::create([this] { removeFromParent(); })));

    // An item spent while its close-up was open (the screwdriver parts once joined) leaves the bar now.
    if (items->getItem(itemType)->isUse())
        items->removeItem(itemType);
}
