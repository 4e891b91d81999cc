#pragma once

#include <string>

namespace eng::ui {

class EditBox;

// Told what the keyboard does with an edit box. Every notice does nothing unless overridden. The edit box
// does not own its delegate.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox*) {}
    // After each change of the text while editing.
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    // The return key: editing is about to end.
    virtual void editBoxReturn(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
};

} // namespace eng::ui
