#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class EditBoxDelegate;
class Scale9Sprite;

// A one-box text input over a nine-slice background. A finished tap on the box (or beginEditing())
// opens the keyboard; there is no keyboard here, so tests and the host type through typeText() and
// close it with endEditing(). Touch-enabled from the start.
class EditBox : public Widget {
public:
    EditBox() = default;
    // The background becomes a child that fills the box.
    static EditBox* create(const Size& size, Scale9Sprite* background);
    using Widget::init;
    bool init(const Size& size, Scale9Sprite* background);

    // keyboard
    // Opens the keyboard and tells the delegate; does nothing while editing.
    void beginEditing();
    // Appends what the user types, cut at the maximum length; ignored while not editing.
    void typeText(const std::string& typed);
    // The return key: tells the delegate, then closes the keyboard; does nothing while not editing.
    void endEditing();
    bool isEditing() const { return editing_; }

    // Cut at the maximum length.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // In UTF-8 characters; 0 or less means no limit (the default).
    void setMaxLength(int maxLength);
    int getMaxLength() const { return maxLength_; }
    void setPlaceHolder(const std::string& text) { placeHolder_ = text; }
    const std::string& getPlaceHolder() const { return placeHolder_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = color; }
    const Color3B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderFontColor_ = color; }
    const Color3B& getPlaceholderFontColor() const { return placeholderFontColor_; }
    // Not retained; null for none.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    Scale9Sprite* getBackground() const { return background_; }

protected:
    void onTouchEvent(TouchEventType type, const Vec2& worldPoint) override;

private:
    std::string limited(const std::string& text) const;

    Scale9Sprite* background_ = nullptr;  // a child
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeHolder_;
    int maxLength_ = 0;
    float fontSize_ = 20.0f;
    Color3B fontColor_ = Color3B::WHITE;
    Color3B placeholderFontColor_ = Color3B::WHITE;
    bool editing_ = false;
};

} // namespace eng::ui
