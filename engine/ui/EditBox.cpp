#include "engine/ui/EditBox.h"

#include "engine/base/Log.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Utf8.h"

namespace eng::ui {

EditBox* EditBox::create(const Size& size, Scale9Sprite* background)
{
    auto* box = new EditBox();
    return autoreleaseIfInitialised(box, box->init(size, background));
}

bool EditBox::init(const Size& size, Scale9Sprite* background)
{
    if (!Widget::init())
        return false;
    setContentSize(size);
    setTouchEnabled(true);
    if (background == nullptr) {
        log("EditBox::init: no background; the box has none");
        return true;
    }
    background_ = background;
    background->setContentSize(size);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(background, -1);
    return true;
}

// keyboard

void EditBox::beginEditing()
{
    if (editing_)
        return;
    editing_ = true;
    if (delegate_ != nullptr)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& typed)
{
    if (!editing_) {
        log("EditBox::typeText: %zu bytes typed while the keyboard is closed; ignored", typed.size());
        return;
    }
    text_ = limited(text_ + typed);
    if (delegate_ != nullptr)
        delegate_->editBoxTextChanged(this, text_);
}

void EditBox::endEditing()
{
    if (!editing_)
        return;
    if (delegate_ != nullptr)
        delegate_->editBoxReturn(this);
    editing_ = false;
    if (delegate_ != nullptr)
        delegate_->editBoxEditingDidEnd(this);
}

void EditBox::setText(const std::string& text)
{
    text_ = limited(text);
}

void EditBox::setMaxLength(int maxLength)
{
    maxLength_ = maxLength;
    text_ = limited(text_);
}

void EditBox::onTouchEvent(TouchEventType type, const Vec2&)
{
    if (type == TouchEventType::ENDED)
        beginEditing();
}

std::string EditBox::limited(const std::string& text) const
{
    if (maxLength_ <= 0)
        return text;
    return utf8::prefix(text, static_cast<size_t>(maxLength_));
}

} // namespace eng::ui
