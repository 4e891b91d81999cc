/*
 * Builds a room view for tests and writes its loading and its end into a journal shared with the
 * probe it opens, so the order of events can be read even after the views are gone.
 */
#include "tests/game/support/ProbeView.h"

#include "Manager/DataManager.h"
#include "engine/ui/Widget.h"

namespace game::test {

ProbeView* ProbeView::create(const std::string& name, Journal journal, const std::string& layoutFile)
{
    auto* view = new ProbeView();
    view->name = name;
    // A null journal is replaced by a new one, so loadLayer and the destructor can write
    // unchecked. It is set before init, because the destructor writes to it even if init failed.
    view->journal = journal != nullptr ? std::move(journal) : std::make_shared<std::vector<std::string>>();
    return eng::autoreleaseIfInitialised(view, view->init(layoutFile));
}

ProbeView::~ProbeView()
{
    journal->push_back("gone " + name);
}

bool ProbeView::init(const std::string& layoutFile)
{
    if (!initWithLayout(layoutFile))
        return false;
    setItemEvent(ItemManager::SPEAR, spot("item"));
    setBonusGameItem(BonusListLayer::CEILING_HOLE, spot("bonus"));
    // The closure copies the shared pointer and not this, so the next probe writes into the same
    // journal.
    setNextLayerEvent(spot("next"), [journal = journal] { return ProbeView::create("next", journal); });
    finishInit();
    return true;
}

void ProbeView::loadLayer()
{
    journal->push_back("load " + name + " touches " + std::to_string(DataManager::getInstance()->getTouchCount()));
}

eng::ui::Widget* ProbeView::spot(const std::string& spotName) const
{
    return frontChild<eng::ui::Widget>(spotName);
}

} // namespace game::test
