/*
 * Shows each digit of the shared entry as a button title and counts it up on a tap. The title is
 * the working value: changeButton() reads it, writes the next digit and copies that back into the
 * entry, which isEntryCorrect() compares with the answer.
 */
#include "ObjectLayers/DialInput.h"

#include "Common/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace {

constexpr int HIGHEST_DIGIT = 9;

eng::ui::Button* asDial(eng::ui::Widget* button)
{
    auto* dial = dynamic_cast<eng::ui::Button*>(button);
    if (dial == nullptr)
        eng::log("DialInput: %s is not a button, so it shows no digit", eng::quote(button->getName()).c_str());
    return dial;
}

} // namespace

DialInput::DialInput(const Table& panelTable, std::vector<int>& entry, const std::vector<int>& correct)
    : CodeInput(panelTable, entry.size()), passwords(entry), correctPasswords(correct)
{
}

void DialInput::setupButton(eng::ui::Widget* button)
{
    const size_t index = indexOf(button);
    button->setTag(static_cast<int>(index) + 1);
    if (eng::ui::Button* dial = asDial(button))
        dial->setTitleText(Vantor::Common::to_string(passwords.at(index)));
    bindTap(button);
}

bool DialInput::isEntryCorrect() const
{
    return passwords == correctPasswords;
}

void DialInput::changeButton(eng::ui::Widget* button, size_t index)
{
    eng::ui::Button* dial = asDial(button);
    // Without a title the entry keeps its digit, though tapButton() has already restarted the wait
    // and still plays the sound.
    if (dial == nullptr)
        return;
    const int digit = Vantor::Common::stoi(dial->getTitleText());
    // Title "8" becomes "9", and "9" becomes "0".
    dial->setTitleText(Vantor::Common::to_string(digit >= HIGHEST_DIGIT ? 0 : digit + 1));
    passwords.at(index) = Vantor::Common::stoi(dial->getTitleText());
}
