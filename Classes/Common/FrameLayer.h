#pragma once

#include <functional>
#include <string>

#include "Common/BaseLayer.h"

namespace eng {
class Sprite;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

// The message dialog: a framed text with an icon and one "OK" button or a Yes/No pair. It attaches
// itself to the current screen layer, fades in over 1 s, and fades out and removes itself once a
// button is tapped; while it exists nothing beneath it takes a touch. Owned by the screen layer.
class FrameLayer : public BaseLayer {
public:
    enum FrameType : int { SINGLE_BUTTON = 1, YES_NO = 2 };

    // button titles outside Japanese; Japanese keeps the layout's own titles
    static constexpr char EN_YES[] = "Yes";
    static constexpr char EN_NO[] = "No";
    // The single button's title in every language.
    static constexpr char EN_OK[] = "OK";
    static constexpr char BORING[] = "Boring";
    struct fileName {
        static constexpr char WARNING[] = "warning.png";
    };

    // Not Japanese: the system font at this size.
    static constexpr float SYSTEM_FONT_SIZE = 28.0f;

    // The dialog, already attached and fading in; iconFile empty keeps the layout's icon. Null, logged,
    // when "FrameLayer.csb" lacks a node the dialog needs.
    static FrameLayer* createWithText(FrameType type, const std::string& message, const std::string& iconFile);
    bool initWithText(FrameType type, const std::string& message, const std::string& iconFile);

    // Replaces the Yes button's action: a tap plays the yes sound, runs action, then closes the dialog.
    void setTouchEvent(std::function<void()> action);
    // Puts message in place and fits a text wider than the window: scale 2 - (w / W) x 1.05 while that
    // is positive, else W / w.
    void setMessage(const std::string& message);
    // Fades in (true) or out over 1 s, blocking every touch meanwhile; the fade-out removes the dialog.
    void runAnimation(bool in);

private:
    void createButtons();
    void setup();
    void show();
    // On "ended": action, then the button's touch goes off, so each button fires at most once. Does
    // not consult GameManager::isTouch.
    static void setWidgetEvent(eng::ui::Button* button, std::function<void()> action);

    FrameType frameType = YES_NO;
    eng::Sprite* frame = nullptr;
    eng::ui::Text* text = nullptr;
    eng::ui::Button* yesButton = nullptr;
    eng::ui::Button* noButton = nullptr;
};
