#include "host/GameReport.h"

#include <ostream>

#include "host/TextFormat.h"

#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/BonusListLayer.h"
#include "Scenes/GameScene.h"
#include "Scenes/ItemListLayer.h"
#include "Scenes/ItemViewLayer.h"

namespace host {
namespace {

constexpr int SLOT_COUNT = 6;

void writeItem(std::ostream& out, ItemManager::ItemType item)
{
    out << static_cast<int>(item) << ' ' << TextFormat::quoted(ItemManager::getItemFileName(item));
}

void writeBar(std::ostream& out, const ItemListLayer& bar)
{
    out << "item bar" << (bar.isVisibleInTree() ? "" : " (hidden)") << ":\n";
    for (int index = 0; index < SLOT_COUNT; ++index) {
        out << "  " << Constants::ItemListLayer::ITEM(index + 1) << "  ";
        const ItemManager::ItemType item = bar.getSlotItem(index);
        if (item == 0) {
            out << "empty\n";
            continue;
        }
        writeItem(out, item);
        out << (bar.isSlotSelected(index) ? ", selected\n" : "\n");
    }
    if (const ItemViewLayer* closeUp = bar.getItemViewLayer()) {
        out << "close-up: ";
        writeItem(out, closeUp->getItemType());
        out << (closeUp->isClosing() ? ", closing\n" : "\n");
    }
}

} // namespace

void GameReport::write(std::ostream& out)
{
    const auto* game = dynamic_cast<const GameScene*>(SceneManager::getInstance()->getCurrentLayer());
    if (game == nullptr)
        return;
    if (const ItemListLayer* bar = game->getItemListLayer())
        writeBar(out, *bar);
    const BonusListLayer* counter = game->getBonusListLayer();
    if (counter != nullptr && counter->isVisibleInTree())
        out << "bonus counter: " << BonusListLayer::getGingerCount() << " of " << counter->getMaxGingerCount() << '\n';
}

} // namespace host
