#pragma once

#include "ObjectLayers/ObjectLayer.h"

namespace eng {
class Node;
}

// Base of the trains at the station, each locked by a code panel of its own. Once the panel is solved
// the train opens for good on its next refresh, and its door opens 1 s later; on later visits the door
// starts shut and opens on one tap per visit. Each train gives its table and what lies behind its door.
// Owned by the game scene's view stack.
class TrainView : public ObjectLayer {
public:
    struct Table {
        const char* layoutName;
        // completed by the train's panel, and by the train on its first refresh after that
        ProgressManager::ConditionType solved;
        ProgressManager::ConditionType opened;
        ViewFactory createPanel;
        // seconds every input is ignored from the opening on
        float openingIgnoreSeconds;
    };

    using ObjectLayer::init;
    // Layout, door ("open"), panel ("input") and what lies behind the door; false, logged, when the
    // layout or its "front" is missing.
    bool init() override;
    // The door and the panel from the state; the first refresh after the solve opens the train for good
    // and plays the opening 1 s later.
    void loadLayer() override;
    // The door fades in and answers no tap; input is ignored for the table's time.
    void open();

protected:
    explicit TrainView(const Table& table);

    // Looks up what lies behind the door; runs once the door has been looked up.
    virtual void lookUpParts() = 0;
    // What the refresh shows besides the door and the panel; opened: the train has been opened.
    virtual void showInside(bool opened);
    // The train's own part of the opening.
    virtual void openInside() = 0;
    // What a tap on the shut door of a later visit shows behind it.
    virtual void showBehindDoor() = 0;

    eng::ui::Widget* door = nullptr;

private:
    // The door shows open at once and answers no further tap.
    void tapDoor();

    const Table table;
    eng::Node* input = nullptr;
};
