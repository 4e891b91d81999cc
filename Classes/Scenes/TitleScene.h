#pragma once

#include <functional>

#include "Common/Scene.h"

namespace eng::ui {
class ImageView;
}

// The first screen: its pictures come in through a full-screen cover ("fade"), which then serves as the
// tap-to-start area that dives into the game through the iris. On the first run ever it also shows the
// messenger promotion once. Owned by its engine scene.
class TitleScene : public Vantor::Scene {
public:
    // Null, logged, when "TitleScene.csb" lacks a node the screen needs.
    static TitleScene* create();
    bool init() override;

    // On "ended" runs action, whatever GameManager::isTouch says; replaces the view's earlier callback.
    static void setWidgetEvent(eng::ui::ImageView* view, std::function<void()> action);
    // The iris to the screen of type, with the diving sound.
    void sceneTransition(int type);

private:
    bool createButtons();
    void fadeImages();
    // After the cover has faded: the pictures come in, the promotion shows if due, and the cover starts
    // taking the start tap.
    void playIntro();
    void showLineAt();

    eng::ui::ImageView* titleName = nullptr;
    eng::ui::ImageView* titleChange = nullptr;
    eng::ui::ImageView* fade = nullptr;
    eng::ui::ImageView* challenge = nullptr;
    eng::ui::ImageView* obj = nullptr;
};
