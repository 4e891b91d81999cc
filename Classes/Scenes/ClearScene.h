#pragma once

#include <functional>

#include "Common/Scene.h"

class ResultLayer;

namespace eng::ui {
class Button;
class Widget;
} // namespace eng::ui

// The clear screen: marks the game cleared and starts a new bonus hunt as it is built, plays the clear
// music over a zoom of the clear picture, opens the result counters from its closing text, and ends
// with a panel that leads to the store review and back to the title. Its variant is fixed when it is
// built: the first clear invites the bonus hunt, the clear with every bonus piece found asks for a
// review. Owned by its engine scene.
class ClearScene : public Vantor::Scene {
public:
    // Null, logged, when "ClearScene.csb" or "ResultLayer.csb" lacks a node the screen needs; nothing
    // is completed or reset then.
    static ClearScene* create();
    bool init() override;

    // On "ended" runs action, whatever GameManager::isTouch says; replaces the widget's earlier callback.
    static void setWidgetEvent(eng::ui::Widget* widget, std::function<void()> action);
    // Back to the title through the white fade, the music fading out.
    void sceneTransition();

private:
    bool createButtons();
    void localize();
    // The zoom over the clear picture; the closing text comes in when it ends.
    void runAnimation();
    void settleBackground();
    void tapEndText();
    void showNextLayer();
    void showFrameLayer();
    void review();

    eng::ui::Widget* background = nullptr;
    eng::ui::Widget* endPanel = nullptr;
    eng::ui::Widget* endText = nullptr;
    eng::ui::Button* reviewButton = nullptr;
    eng::ui::Button* titleButton = nullptr;
    bool allGingersFound = false;
    ResultLayer* resultLayer = nullptr;
};
