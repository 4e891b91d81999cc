#pragma once

#include <string>

#include "Common/BaseLayer.h"
#include "engine/base/Vector.h"

namespace eng::ui {
class Button;
class ImageView;
class Widget;
} // namespace eng::ui

// The six-page tutorial over the game screen on a first run (and after a new game). It completes the
// tutorial condition as it opens; when it goes the game screen's bars appear and the memo swipe is
// enabled. Owned by the game scene; removes itself. While one exists GameManager::isTutorialLayer is set.
class TutorialLayer : public BaseLayer {
public:
    // The English pictures of the pages, in page order.
    static const std::string EN_SINGLE_TOUCH_ICON;
    static const std::string EN_DOUBLE_TOUCH_ICON;
    static const std::string EN_LONG_TOUCH_ICON;
    static const std::string EN_MUSIC_ICON;
    static const std::string EN_MEMO_ICON;
    static const std::string EN_HINT_ICON;

    TutorialLayer();
    ~TutorialLayer() override;
    // Null, logged, when the base layer cannot be made or "TutorialLayer.csb" lacks a node it needs.
    static TutorialLayer* create();
    using BaseLayer::init;
    bool init() override;
    // The pictures of the device language: Korean or English.
    void localize();

    // Leaving the screen shows the game screen's bars when that screen is the current one.
    void onExit() override;

    // Takes every touch on the screen, inside its bounds or not.
    bool claimsTouch(const eng::Vec2& location) const override;

    // The page now shown, 0 to 5; 6 once the last page has gone.
    int getPageIndex() const { return pageIndex; }

private:
    // A tap on "touch": the shown page fades out and the next fades in.
    void advance();
    // A tap on "skip".
    void skip();
    // Fades the layer out over 0.5 s, then removes it and enables the memo swipe.
    void finish();

    eng::Vector<eng::ui::ImageView*> pages;
    eng::ui::Widget* touchArea = nullptr;
    int pageIndex = 0;
    eng::ui::Button* skipButton = nullptr;
};
