#include "host/GameReport.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/TextFormat.h"

#include "Common/CsvData.h"
#include "Common/Scene.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Models/Condition.h"
#include "Models/Hint.h"
#include "Models/Item.h"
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

// The ids of a saved table's rows, in the table's order; none when the table is not loaded.
std::vector<std::string> rowIds(const char* table)
{
    const CsvData* data = CsvManager::getInstance()->getCsvData(table);
    std::vector<std::string> ids = data != nullptr ? data->getValues(CsvConstants::Keys::ID) : std::vector<std::string>{};
    // The empty last row of a saved table that ends with a newline is kept for its file, not a row of the game.
    std::erase(ids, std::string{});
    return ids;
}

// What the saved tables hold of the game's progress, and the hint the menu would give now.
void buildProgress(std::ostream& out)
{
    out << "conditions complete:";
    bool any = false;
    for (const std::string& id : rowIds(CsvConstants::FileName::CONDITION)) {
        const Condition* condition = Condition::createWithId(id);
        if (condition != nullptr && condition->isComplate()) {
            out << ' ' << id;
            any = true;
        }
    }
    out << (any ? "\n" : " none\n") << "items got:";
    any = false;
    for (const std::string& id : rowIds(CsvConstants::FileName::ITEM)) {
        const Item* item = Item::createWithId(id);
        if (item != nullptr && item->isGet()) {
            out << (any ? ", " : " ") << id << (item->isUse() ? " (used)" : "");
            any = true;
        }
    }
    out << (any ? "\n" : " none\n");
    if (const Hint* hint = ProgressManager::getInstance()->getHint())
        out << "hint: " << hint->getHintId() << '\n';
}

// The progress lines, built again only when what they and the hint are read from has changed since the
// last report, as most commands change nothing of it.
void writeProgress(std::ostream& out)
{
    static std::optional<ProgressManager::HintInputs> builtFrom;
    static std::string progress;
    const ProgressManager::HintInputs inputs = ProgressManager::getHintInputs();
    if (inputs != builtFrom) {
        std::ostringstream built;
        buildProgress(built);
        progress = built.str();
        builtFrom = inputs;
    }
    out << progress;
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
    writeProgress(out);
}

} // namespace host
