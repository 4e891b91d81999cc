#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObjectLayers/ObjectLayer.h"

namespace eng::ui {
class Widget;
}

namespace game::test {

// A room view written on the room-view pattern over the fixture layout "ProbeView.csb": a pick-up spot
// "item" for the spear, a bonus spot "bonus" for the ceiling-hole piece and a tap "next" that opens a
// further probe. It writes what happens to it into a shared journal: "load <name> touches <n>" (with
// the tap count stored at that moment) and "gone <name>".
class ProbeView : public ObjectLayer {
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    // Null when the layout cannot be had; layoutFile other than the default tests the pattern's
    // failures.
    static ProbeView* create(const std::string& name, Journal journal,
                             const std::string& layoutFile = "ProbeView.csb");
    ~ProbeView() override;
    using ObjectLayer::init;
    bool init(const std::string& layoutFile);

    void loadLayer() override;

    eng::ui::Widget* spot(const std::string& name) const;

    // the base's idioms, open to the tests
    using ObjectLayer::closeSelf;
    using ObjectLayer::followUp;
    using ObjectLayer::itemOrBonus;
    using ObjectLayer::useItem;
    float getElapsedTime() const { return elapsedTime; }
    int getCurrentPoint() const { return currentPoint; }

private:
    std::string name;
    Journal journal;
};

} // namespace game::test
