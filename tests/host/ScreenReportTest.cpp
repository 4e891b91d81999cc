#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "host/ScreenReport.h"
#include "host/ScreenScan.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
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

    // The report's section of that heading ("texts"), heading and lines; empty when it has none.
    static std::string section(const std::string& heading)
    {
        const std::string report = render();
        const size_t start = report.find(heading + ":\n");
        if (start == std::string::npos)
            return "";
        size_t end = report.find('\n', start) + 1;
        while (report.compare(end, 2, "  ") == 0)
            end = report.find('\n', end) + 1;
        return report.substr(start, end - start);
    }
    static std::string pictures() { return section("pictures"); }

    static eng::ui::ImageView* addImage(eng::Node* parent, const std::string& file, const eng::Vec2& position)
    {
        eng::ui::ImageView* image = eng::ui::ImageView::create(file);
        image->setName(file.substr(0, file.find('.')));
        image->setContentSize({100, 100});
        image->setPosition(position);
        parent->addChild(image);
        return image;
    }

    // A window-sized layer of the game's own over everything added before it; with a listener, it takes
    // every touch, as a modal overlay or, swallowing nothing, as a relay that lets each pass.
    enum class Touches { NONE, SWALLOWED, PASSED_ON };
    DialogLayer* addLayer(const std::string& name, Touches touches)
    {
        DialogLayer* layer = DialogLayer::create();
        layer->setName(name);
        screen()->addChild(layer);
        if (touches == Touches::NONE)
            return layer;
        eng::TouchListener* listener = eng::TouchListener::create();
        listener->setSwallowTouches(touches == Touches::SWALLOWED);
        listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
        eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, layer);
        return layer;
    }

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
                        "pictures:\n"
                        "  dialog/frame/image  image \"icon.png\"\n"
                        "music: \"bgm_game.mp3\", playing, looping, volume 0.40\n");
}

// A bar shows its value by the one picture it keeps visible, a colour cell by its tint; the screen
// layer's own pictures count as the views' do, while the buttons that show nothing and a text's colour
// are not pictures to list.
TEST_F(ScreenReportTest, ListsThePicturesWithTheirTintsAndOpacities)
{
    addImage(screen(), "game_back.png", {320, 568});
    DialogLayer* panel = addLayer("DoorInput", Touches::NONE);
    eng::Node* front = addPanel(panel, "front", {0, 200}, {640, 736});
    addImage(front, "door_input.png", {320, 368});
    eng::ui::Button* bar = addButton(front, "1", {200, 368}, events);
    addImage(bar, "bar_1.png", {50, 25})->setVisible(false);
    addImage(bar, "bar_2.png", {50, 25});
    addImage(bar, "bar_3.png", {50, 25})->setVisible(false);
    addPanel(front, "cell", {400, 300}, {80, 80})->setColor({87, 129, 163});
    addImage(front, "white.png", {500, 340})->setColor({229, 136, 32});
    eng::Sprite* lamp = eng::Sprite::create("lamp.png");
    lamp->setName("lamp");
    lamp->setPosition(320, 600);
    lamp->setOpacity(128);
    front->addChild(lamp);
    eng::ui::Text* label = eng::ui::Text::create("3 5 1", "", 28);
    label->setColor(eng::Color3B::RED);
    front->addChild(label);

    EXPECT_EQ(pictures(), "pictures:\n"
                          "  game_back  image \"game_back.png\"\n"
                          "  DoorInput/front/door_input  image \"door_input.png\"\n"
                          "  DoorInput/front/1/bar_2  image \"bar_2.png\"\n"
                          "  DoorInput/front/cell  panel, tint (87, 129, 163)\n"
                          "  DoorInput/front/white  image \"white.png\", tint (229, 136, 32)\n"
                          "  DoorInput/front/lamp  sprite \"lamp.png\", opacity 128\n");
}

// Each case hides the picture "hidden.png" one way; "shown.png" beside it stays in the list.
TEST_F(ScreenReportTest, LeavesOutAPictureThatShowsNothing)
{
    struct Case {
        const char* name;
        void (*hide)(eng::Node* parent, eng::ui::ImageView* picture);
    };
    const Case cases[] = {
        {"at opacity 0 itself", [](eng::Node*, eng::ui::ImageView* picture) { picture->setOpacity(0); }},
        {"in a panel at opacity 0, which cascades", [](eng::Node* parent, eng::ui::ImageView*) { parent->setOpacity(0); }},
        {"in a hidden panel", [](eng::Node* parent, eng::ui::ImageView*) { parent->setVisible(false); }},
        {"in a panel shrunk to nothing", [](eng::Node* parent, eng::ui::ImageView*) { parent->setScale(0.0f); }},
        {"with its centre off the canvas", [](eng::Node*, eng::ui::ImageView* picture) { picture->setPosition(-400, 100); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen()->removeAllChildren();
        DialogLayer* view = addLayer("view", Touches::NONE);
        addImage(view, "shown.png", {100, 100});
        eng::Node* panel = addPanel(view, "panel", {200, 200}, {200, 200});
        each.hide(panel, addImage(panel, "hidden.png", {100, 100}));

        EXPECT_EQ(pictures(), "pictures:\n  view/shown  image \"shown.png\"\n");
    }
}

// A text at opacity 0, its own or its panel's, shows nothing either; one half shown is listed so.
TEST_F(ScreenReportTest, LeavesOutATextAtOpacityZero)
{
    DialogLayer* view = addLayer("view", Touches::NONE);
    eng::Node* panel = addPanel(view, "panel", {200, 200}, {200, 200});
    for (const auto& [parent, name, opacity] : {std::tuple<eng::Node*, const char*, uint8_t>{view, "hidden", 0},
                                                {view, "half", 128},
                                                {panel, "inPanel", 255}}) {
        eng::ui::Text* text = eng::ui::Text::create(name, "", 28);
        text->setName(name);
        text->setOpacity(opacity);
        text->setPosition(100, 100);
        parent->addChild(text);
    }
    panel->setOpacity(0);

    EXPECT_EQ(section("texts"), "texts:\n  view/half  text \"half\", opacity 128\n");
}

// A parent that does not pass its opacity on leaves its children as they are.
TEST_F(ScreenReportTest, APictureUnderATransparentParentThatDoesNotCascadeIsShown)
{
    DialogLayer* view = addLayer("view", Touches::NONE);
    eng::Node* group = eng::Node::create();
    group->setName("group");
    group->setOpacity(0);
    view->addChild(group);
    addImage(group, "shown.png", {100, 100});

    EXPECT_EQ(pictures(), "pictures:\n  view/group/shown  image \"shown.png\"\n");
}

// The room takes every touch that nothing over it takes, the bar lies over the room and takes none
// itself, the footer's button lies over both; the menu on top takes every touch. A touch block, which
// shows nothing, a hidden layer, though it still takes touches, and a relay that lets every touch pass
// cover nothing.
TEST_F(ScreenReportTest, LeavesOutWhatALayerOnTopCovers)
{
    DialogLayer* room = addLayer("room", Touches::SWALLOWED);
    addImage(room, "room.png", {320, 568});
    eng::ui::Text* note = eng::ui::Text::create("3 5 1", "", 28);
    note->setName("note");
    note->setPosition(320, 700);
    room->addChild(note);
    addImage(addLayer("bar", Touches::NONE), "bar.png", {320, 1036});
    addButton(addPanel(screen(), "footer", {0, 0}, {640, 200}), "back", {320, 100}, events)->setTitleText("BACK");
    const std::string open = "pictures:\n  room/room  image \"room.png\"\n  bar/bar  image \"bar.png\"\n";
    const std::string openTexts = "texts:\n  room/note  text \"3 5 1\"\n  footer/back  button \"BACK\"\n";
    EXPECT_EQ(pictures(), open);
    EXPECT_EQ(section("texts"), openTexts);

    DialogLayer* menu = addLayer("menu", Touches::SWALLOWED);
    addImage(menu, "menu_back.png", {320, 568});
    addButton(menu, "close", {320, 300}, events)->setTitleText("Close");
    const std::string underMenu = "pictures:\n  menu/menu_back  image \"menu_back.png\"\n";
    const std::string underMenuTexts = "texts:\n  menu/close  button \"Close\"\n";
    EXPECT_EQ(pictures(), underMenu);
    EXPECT_EQ(section("texts"), underMenuTexts);

    addLayer("block", Touches::SWALLOWED)->setOpacity(0);
    addLayer("hidden", Touches::SWALLOWED)->setVisible(false);
    addLayer("relay", Touches::PASSED_ON);
    EXPECT_NE(render().find("block  host::DialogLayer\n"), std::string::npos) << "the block is on";
    EXPECT_EQ(pictures(), underMenu);
    EXPECT_EQ(section("texts"), underMenuTexts);

    menu->setVisible(false);
    EXPECT_EQ(pictures(), open);
    EXPECT_EQ(section("texts"), openTexts);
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
