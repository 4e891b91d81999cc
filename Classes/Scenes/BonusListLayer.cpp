/*
 * Counts the bonus pieces found and shows the number as an image. The count is not stored:
 * getGingerCount works it out from the item table whenever it is needed. addGinger marks a piece,
 * saves, refreshes the number and opens the piece's close-up; when the set is complete it calls
 * endHunt, which saves the game scene and leads on to the clear screen.
 */
#include "Scenes/BonusListLayer.h"

#include "Common/CsvData.h"
#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int FIRST_PIECE_ID = 1101;
constexpr int LAST_PIECE_ID = 1199;
constexpr float ITEM_GET_GAIN = 1.0f;
constexpr float END_BLOCK_SECONDS = 2.0f;
constexpr float MUSIC_FADE_SECONDS = 2.0f;
constexpr float CLEAR_DELAY_SECONDS = 1.0f;

} // namespace

BonusListLayer* BonusListLayer::create()
{
    return eng::createObject<BonusListLayer>();
}

bool BonusListLayer::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    const std::string layout = Constants::BonusListLayer::NAME;
    using Vantor::LayoutLookup::child;
    eng::Node* root = eng::LayoutLoader::createNode(layout);
    auto* frame = child<eng::ui::ImageView>(root, Constants::BonusListLayer::LAYER, layout);
    // countImage is looked up inside frame, so the null check below vouches for frame as well,
    // which is used further down.
    countImage = child<eng::ui::ImageView>(frame, Constants::BonusListLayer::LABEL, layout);
    if (countImage == nullptr)
        return false;
    showCount(getGingerCount());
    setContentSize(frame->getContentSize());
    addChild(root);
    // Set only here: a counter built before the game was cleared stays hidden.
    const Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    setVisible(cleared != nullptr && cleared->isComplate());
    return true;
}

int BonusListLayer::getGingerCount()
{
    // A missing table counts as no pieces, and an id that yields no item is skipped.
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (table == nullptr)
        return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        const Item* item = Item::createWithId(id);
        if (item == nullptr)
            continue;
        const int itemId = item->getItemId();
        // Both bounds belong to the range: 1101 and 1199 count once obtained, 1100 and 1200 do
        // not.
        if (itemId >= FIRST_PIECE_ID && itemId <= LAST_PIECE_ID && item->isGet())
            ++count;
    }
    return count;
}

void BonusListLayer::addGinger(LocationType location)
{
    ItemManager* items = ItemManager::getInstance();
    // A location's value doubles as the id of its item, here and for the close-up.
    Item* piece = items->getItem(static_cast<ItemManager::ItemType>(location));
    // The piece is obtained and spent in one go, so it does not wait to be used. This must come
    // before getGingerCount, which would otherwise miss the new piece.
    piece->obtainItem();
    piece->use();
    CsvManager::getInstance()->saveAll();
    const int count = getGingerCount();
    showCount(count);

    // Through the bar, so that its slot logic knows the close-up and never reaches one that is gone.
    if (ItemListLayer* bar = items->getItemListLayer())
        bar->showItemViewLayer(static_cast<ItemManager::ItemType>(location));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, ITEM_GET_GAIN);
    // The count already includes the new piece, so the last one found brings equality here.
    if (count == maxGingerCount)
        endHunt();
}

void BonusListLayer::endHunt()
{
    GameManager* game = GameManager::getInstance();
    // The 2 s of blocking outlast the 1 s wait below, so taps are held off until the change of
    // scene has been requested.
    game->createTouchBlockLayer(END_BLOCK_SECONDS);
    game->beginIgnoringInteractionEvents(END_BLOCK_SECONDS);
    SoundManager::getInstance()->stopMusic(MUSIC_FADE_SECONDS);
    Vantor::Scene* screen = SceneManager::getInstance()->getCurrentLayer();
    // A null screen also takes the else branch, because dynamic_cast of a null pointer gives null;
    // the check after it then ends the method without a change of scene.
    if (auto* scene = dynamic_cast<GameScene*>(screen))
        scene->save();
    else
        eng::log("BonusListLayer::endHunt: the current screen is not the game scene; play time is not saved");
    if (screen == nullptr)
        return;
    // The screen runs the wait, not this layer, and the callback captures nothing, so the change
    // of scene does not depend on this layer still being there.
    screen->runAction(eng::Sequence::create(eng::DelayTime::create(CLEAR_DELAY_SECONDS), eng::CallFunc::create([] {
                                                SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR);
                                            })));
}

void BonusListLayer::showCount(int count)
{
    // init fails without countImage, so it is set in a layer that was built successfully.
    countImage->loadTexture(Constants::BonusListLayer::NUMBER(count));
}
