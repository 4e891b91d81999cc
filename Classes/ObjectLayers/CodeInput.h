#pragma once

#include <cstddef>

#include "Manager/ProgressManager.h"
#include "ObjectLayers/CodeCheck.h"
#include "ObjectLayers/ObjectLayer.h"
#include "engine/base/Vector.h"

namespace eng::ui {
class Widget;
}

// Base of the code panels: a row of buttons "1" to N under "front" that the player changes until they
// show the answer. The tap, the per-frame check with its grace, the mute of the back button while a
// correct entry waits, and the close after a solve are written here once; each kind (bars, dials,
// colours, press orders) says how a button shows and changes its state, and each panel gives its
// table. Owned by the game scene's view stack.
class CodeInput : public ObjectLayer {
public:
    // What a panel needs, besides its answer, before a correct entry counts.
    struct Requirement {
        enum Kind { NONE, ITEM_GOT, ITEM_SPENT, CONDITION_COMPLETE };
        Kind kind = NONE;
        // an item or a condition id, as kind says
        int id = 0;
        // The required item is spent when the panel is solved.
        bool spentOnSolve = false;

        bool holds() const;
    };
    // A panel's own numbers.
    struct Table {
        const char* layoutName;
        // Completed by the solve; none (0) for a panel that completes conditions of its own.
        ProgressManager::ConditionType solvedCondition;
        Requirement requirement{};
        // seconds every touch is swallowed from the solve on; the panel is gone after 1 s
        float blockSeconds;
    };

    // A panel destroyed while a correct entry waits gives the game scene its touch back.
    ~CodeInput() override;
    using ObjectLayer::init;
    // Layout, buttons and the per-frame check; false, logged, when the layout lacks a button.
    bool init() override;
    // The per-frame check: a correct, accepted entry untouched for more than 0.3 s solves the panel.
    void update(float dt) override;
    // Empty: a panel shows its state through its buttons.
    void loadLayer() override;

    // The end of a solve, once, from update: the solved condition completed, touches swallowed for the
    // table's time, "correct.mp3", and the panel gone from the stack 1 s later.
    virtual void close();
    using ObjectLayer::close;

    // Shows the button's state from the live entry and binds its tap.
    virtual void setupButton(eng::ui::Widget* button) = 0;

protected:
    // buttonCount: the buttons "1" to buttonCount under "front"
    CodeInput(const Table& table, size_t buttonCount);

    // Looks up what a panel shows besides its buttons; runs before the buttons are set up.
    virtual void lookUpParts();
    // The entry equals the answer.
    virtual bool isEntryCorrect() const = 0;
    // A correct entry that counts: the panel not solved yet and its requirement holding.
    virtual bool isAccepted() const;
    // A solved panel ignores taps, silently.
    virtual bool acceptsTaps() const;
    // A tap on the button at index (0-based): the wait restarts, the kind changes the button, the
    // button sound plays.
    virtual void tapButton(eng::ui::Widget* button, size_t index);
    // The kind's change of the button at index and of its element of the entry.
    virtual void changeButton(eng::ui::Widget* button, size_t index) = 0;

    // Binds the tap of a button, whose index is its name read as a number minus 1.
    void bindTap(eng::ui::Widget* button);
    // The index of a button: its name read as a number minus 1.
    static size_t indexOf(const eng::ui::Widget* button);
    eng::ui::Widget* getButton(size_t index) const;

    const Table table;

private:
    size_t buttonCount;
    eng::Vector<eng::ui::Widget*> buttons;
    CodeCheck check;
};
