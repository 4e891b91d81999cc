#include <string>

#include <gtest/gtest.h>

#include "host/ScreenReport.h"
#include "host/ScreenScan.h"

#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/support/WidgetSceneTest.h"

namespace host {

// A layer of the game's own, as a dialog or a room view would be.
class DialogLayer : public eng::Layer {
public:
    static DialogLayer* create() { return eng::createObject<DialogLayer>(); }
};

namespace {

class ScreenReportTest : public eng::test::WidgetSceneTest {
protected:
    static std::string render() { return ScreenReport::render(ScreenScan::ofRunningScene()); }

    Events events;
};

TEST_F(ScreenReportTest, ShowsTheLayersTheWidgetsThatTakeATapAndTheTexts)
{
    eng::ui::ImageView* picture = eng::ui::ImageView::create("fade.png");
    picture->setName("fade");
    picture->setContentSize({640, 1136});
    picture->setPosition(320, 568);
    picture->setTouchEnabled(true);
    picture->setOpacity(0);
    screen()->addChild(picture);
    eng::ui::Text* label = eng::ui::Text::create("Item is full.\nTap OK.", "", 28);
    label->setName("text");
    DialogLayer* dialog = DialogLayer::create();
    dialog->setName("dialog");
    screen()->addChild(dialog);
    eng::Node* frame = addPanel(dialog, "frame", {40, 368}, {560, 400});
    frame->addChild(label);
    addButton(frame, "Yes", {280, 60}, events)->setTitleText("OK");
    addButton(frame, "No", {420, 60}, events)->setTitleText("No");
    frame->getChildByName<eng::ui::Button*>("No")->setTouchEnabled(false);
    addButton(frame, "", {100, 60}, events);
    addButton(frame, "gone", {100, 60}, events)->setVisible(false);
    eng::ui::ImageView* icon = eng::ui::ImageView::create("icon.png");
    icon->setName("image");
    frame->addChild(icon);
    eng::Audio::getInstance().playBackgroundMusic("bgm_game.mp3", true);
    eng::Audio::getInstance().setBackgroundMusicVolume(0.4f);

    EXPECT_EQ(render(), "screen: eng::Layer\n"
                        "clock: 0.000 s, frame 0\n"
                        "layers:\n"
                        "  dialog  host::DialogLayer\n"
                        "widgets:\n"
                        "  fade  image at (320, 568), opacity 0\n"
                        "  dialog/frame/Yes  button at (320, 428)\n"
                        "  dialog/frame/(no name)  button at (140, 428)\n"
                        "texts:\n"
                        "  dialog/frame/text  text \"Item is full.\\nTap OK.\"\n"
                        "  dialog/frame/Yes  button \"OK\"\n"
                        "  dialog/frame/No  button \"No\"\n"
                        "music: \"bgm_game.mp3\", playing, looping, volume 0.40\n");
}

TEST_F(ScreenReportTest, ShowsTheFadeCoverWhileATransitionRuns)
{
    eng::Scene* next = eng::Scene::create();
    next->addChild(DialogLayer::create());
    eng::Director& director = eng::Director::getInstance();
    director.replaceSceneWithFade(next, 1.0f, eng::Color3B::WHITE);
    director.step(1.0f / 60.0f);
    director.advance(0.5);

    const std::string during = render();
    EXPECT_NE(during.find("screen: host::DialogLayer\n"), std::string::npos) << during;
    EXPECT_NE(during.find("fade: from eng::Layer, cover " + std::to_string(director.getTransitionCoverOpacity()) +
                          " of 255, colour (255, 255, 255)\n"),
              std::string::npos)
        << during;
    EXPECT_GT(director.getTransitionCoverOpacity(), 200);
    EXPECT_EQ(during.find("layers:"), std::string::npos) << "the screen layer itself is not listed";

    director.advance(0.5);
    EXPECT_EQ(render().find("fade:"), std::string::npos);
}

TEST_F(ScreenReportTest, SaysSoWhenNothingRuns)
{
    eng::Director::getInstance().reset();

    EXPECT_EQ(render(), "screen: (none)\n"
                        "clock: 0.000 s, frame 0\n"
                        "widgets: none takes a tap\n");
}

// The game's section comes after the texts and before the music, and goes once it is unset.
TEST_F(ScreenReportTest, WritesTheGamesSectionWhenOneIsSet)
{
    eng::ui::Text* label = eng::ui::Text::create("Hint", "", 28);
    label->setName("text");
    screen()->addChild(label);
    eng::Audio::getInstance().playBackgroundMusic("bgm_game.mp3", true);
    ScreenReport::setGameSection([](std::ostream& out) { out << "item bar: 1 SPEAR (1001)\n"; });
    const std::string withSection = render();
    ScreenReport::setGameSection(nullptr);

    const size_t texts = withSection.find("texts:");
    const size_t section = withSection.find("item bar: 1 SPEAR (1001)\n");
    const size_t music = withSection.find("music:");
    ASSERT_NE(section, std::string::npos) << withSection;
    EXPECT_LT(texts, section);
    EXPECT_LT(section, music);
    EXPECT_EQ(render().find("item bar:"), std::string::npos);
}

} // namespace
} // namespace host
