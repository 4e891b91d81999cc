/*
 * Runs a code panel from layout to solve, leaving the look and the answer to subclasses. init()
 * collects the buttons and starts the per-frame update; taps go through tapButton(), which
 * restarts the wait and lets the subclass change the entry. update() polls the entry until the
 * check accepts it, then calls close().
 */
#include "ObjectLayers/CodeInput.h"

#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Models/Condition.h"
#include "Models/Item.h"
#include "engine/ui/Widget.h"

namespace {

// seconds from the solve until the panel leaves the stack
constexpr float CLOSE_DELAY_SECONDS = 1.0f;
constexpr float EFFECT_GAIN = 1.0f;

} // namespace

bool CodeInput::Requirement::holds() const
{
    switch (kind) {
    case ITEM_GOT:
        return isGot(static_cast<ItemManager::ItemType>(id));
    case ITEM_SPENT:
        return isUsed(static_cast<ItemManager::ItemType>(id));
    case CONDITION_COMPLETE:
        return isComplete(static_cast<ProgressManager::ConditionType>(id));
    case NONE:
        break;
    }
    // Reached for NONE: a panel without a requirement needs only its answer.
    return true;
}

CodeInput::CodeInput(const Table& panelTable, size_t count)
    : table(panelTable), buttonCount(count), check(elapsedTime)
{
}

CodeInput::~CodeInput()
{
    check.release();
}

bool CodeInput::init()
{
    if (!initWithLayout(table.layoutName))
        return false;
    lookUpParts();
    for (size_t i = 0; i < buttonCount; ++i) {
        auto* button = frontChild<eng::ui::Widget>(Vantor::Common::to_string(static_cast<int>(i) + 1));
        if (button == nullptr)
            return false;
        // The button must be stored before setupButton() runs, because an override may fetch it by
        // index through getButton(), as ColorInput does.
        buttons.pushBack(button);
        setupButton(button);
    }
    scheduleUpdate();
    finishInit();
    return true;
}

void CodeInput::update(float dt)
{
    if (!check.update(dt, isAccepted()))
        return;
    // The panel stays on the stack for another second after the solve, so the update stops here to
    // keep close() from running again.
    unscheduleUpdate();
    close();
}

void CodeInput::loadLayer()
{
}

void CodeInput::close()
{
    // From here on isAccepted() and acceptsTaps() are false for a panel that keeps the base
    // versions, provided the table names a condition.
    ProgressManager::getInstance()->complateCondition(table.solvedCondition);
    // id is read as an item whatever the kind, so spentOnSolve belongs only with the item kinds.
    if (table.requirement.spentOnSolve)
        ItemManager::getInstance()->removeItem(static_cast<ItemManager::ItemType>(table.requirement.id));
    GameManager::getInstance()->createTouchBlockLayer(table.blockSeconds);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, EFFECT_GAIN);
    closeSelf(CLOSE_DELAY_SECONDS);
}

void CodeInput::lookUpParts()
{
}

bool CodeInput::isAccepted() const
{
    return isEntryCorrect() && !isComplete(table.solvedCondition) && table.requirement.holds();
}

bool CodeInput::acceptsTaps() const
{
    return !isComplete(table.solvedCondition);
}

void CodeInput::tapButton(eng::ui::Widget* button, size_t index)
{
    if (!acceptsTaps())
        return;
    check.restart();
    changeButton(button, index);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, EFFECT_GAIN);
}

void CodeInput::bindTap(eng::ui::Widget* button)
{
    // The index is worked out once, at binding, and captured: button "3" always reports index 2.
    const size_t index = indexOf(button);
    setWidgetEvent(button, [this, button, index] { tapButton(button, index); });
}

size_t CodeInput::indexOf(const eng::ui::Widget* button)
{
    return static_cast<size_t>(Vantor::Common::stoi(button->getName()) - 1);
}

eng::ui::Widget* CodeInput::getButton(size_t index) const
{
    return buttons.at(index);
}
