#pragma once

#include <functional>

#include "Common/BaseLayer.h"

namespace eng {
class Node;
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace eng

// The in-game menu over the game screen: close, back to the title, the current hint, a new game after
// a warning, the sound settings, the memo pad and the outside pages. While it exists the game scene
// counts no taps. Owned by the screen layer it is added to; it removes itself when closed.
class MenuLayer : public BaseLayer {
public:
    static constexpr int TAG = 100;
    // The messenger page's button; it has no name among the constants.
    static constexpr char LINE[] = "line";
    // The new-game question on a Korean device.
    static constexpr char KO_NEW_GAME[] = "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?";

    // Null, logged, when "MenuLayer.csb" lacks a button the menu needs.
    static MenuLayer* create();
    // The menu flag is set from construction to destruction.
    MenuLayer();
    ~MenuLayer() override;
    // Leaving the game scene's screen, the menu leaves its bars as the game scene placed them, their own
    // backdrops hidden.
    void onExit() override;
    using BaseLayer::init;
    bool init() override;

    // Binds every button but "help", which does nothing.
    void setupButtons();
    // Fades out over 0.5 s, ignoring every tap meanwhile, and removes itself.
    void close();

    // On "ended" runs action, whatever GameManager::isTouch says; replaces the widget's earlier callback.
    static void setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action);

private:
    // Every button but "help", which the menu only looks for.
    bool findButtons();
    // The Yes/No question in the device's language; Yes starts a new game.
    void askNewGame();
    static void startNewGame();
    static void openPage(const char* url);

    eng::Node* rootNode = nullptr;
    eng::ui::Button* closeButton = nullptr;
    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* hintButton = nullptr;
    eng::ui::Button* otherAppButton = nullptr;
    eng::ui::Button* shareButton = nullptr;
    eng::ui::Button* reviewButton = nullptr;
    eng::ui::Button* retryButton = nullptr;
    eng::ui::Button* aboutAsButton = nullptr;
    eng::ui::Button* settingButton = nullptr;
    eng::ui::Button* memoButton = nullptr;
    eng::ui::Button* lineButton = nullptr;
};
