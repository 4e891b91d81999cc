/*
 * Builds small scenes on a 640 x 1136 canvas, renders the text report of what the player would
 * see, and compares it with the expected wording. The fixture's helpers add pictures, layers,
 * movies and clips; the tests then read either the whole report or one section of it. Each render
 * scans the scene afresh, so a test changes nodes or runs frames first and reads afterwards. The
 * table tests empty the screen before each case, since cases share one scene and anything left
 * behind would cover or hold the next.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "host/ScreenReport.h"
#include "host/ScreenScan.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/Audio.h"
#include "engine/action/FadeIn.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "tests/support/WidgetSceneTest.h"

namespace host {

// A layer of the game's own, as a dialog or a room view would be.
class DialogLayer : public eng::Layer {
public:
    // The expected reports spell this type out as host::DialogLayer, namespace included, so moving
    // or renaming the class means changing them too.
    static DialogLayer* create() { return eng::createObject<DialogLayer>(); }
};

namespace {

class ScreenReportTest : public eng::test::WidgetSceneTest {
protected:
    // Scans and renders in one go, with no frame run in between, so two calls in a row describe
    // the same moment.
    static std::string render() { return ScreenReport::render(ScreenScan::ofShownScene()); }

    // The report's section of that heading ("texts"), heading and lines; empty when it has none.
    static std::string section(const std::string& heading)
    {
        // The colon must be followed at once by the line's end, so a heading with its text on the
        // same line, such as "widgets: none takes a tap", gives an empty section.
        const std::string report = render();
        const size_t start = report.find(heading + ":\n");
        if (start == std::string::npos)
            return "";
        // Starts just past the heading line and moves on line by line while the next one is
        // indented by two spaces. At the end of the report the compare finds nothing left, which
        // ends the loop as an unindented heading does.
        size_t end = report.find('\n', start) + 1;
        while (report.compare(end, 2, "  ") == 0)
            end = report.find('\n', end) + 1;
        return report.substr(start, end - start);
    }
    static std::string pictures() { return section("pictures"); }

    // Adds a 100 x 100 picture centred on the position, in the parent's coordinates. Its name is
    // the file name up to the first dot, so "under.png" under a layer "room" is reported as
    // room/under.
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
    // The layer goes in last, so at equal z-orders it is drawn after all that the screen already
    // holds. The cases about covering rely on that order.
    DialogLayer* addLayer(const std::string& name, Touches touches)
    {
        DialogLayer* layer = DialogLayer::create();
        layer->setName(name);
        screen()->addChild(layer);
        listen(layer, touches);
        return layer;
    }
    static void listen(eng::Node* node, Touches touches)
    {
        if (touches == Touches::NONE)
            return;
        // Returning true from onTouchBegan claims the touch; the swallow flag alone decides
        // whether listeners below still get it. The listener is tied to the node's place in the
        // scene, so it ranks with the node when layers overlap.
        eng::TouchListener* listener = eng::TouchListener::create();
        listener->setSwallowTouches(touches == Touches::SWALLOWED);
        listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
        eng::Director::getInstance().getEventDispatcher().addListenerWithSceneGraphPriority(listener, node);
    }
    // A full-window colour layer over everything added before it, taking every touch as a dialog does.
    eng::ColorLayer* addColorLayer(const eng::Color4B& color)
    {
        // The layer gets no name, and the report leaves an unnamed parent out of a path: a picture
        // "frame" inside it is listed as plain "frame". An unnamed node that is itself listed
        // shows as "(no name)".
        eng::ColorLayer* layer = eng::ColorLayer::create(color);
        screen()->addChild(layer);
        listen(layer, Touches::SWALLOWED);
        return layer;
    }
    // An inverted clipping node whose stencil is the square of side points around the centre of the
    // canvas; it holds an opaque colour field, as the iris does.
    eng::ClippingNode* addIris(float side)
    {
        // The square is drawn around the stencil's own origin and then moved to the centre of the
        // canvas, so scaling the stencil shrinks the hole towards that centre.
        eng::DrawNode* stencil = eng::DrawNode::create();
        const eng::Vec2 square[] = {{-side / 2, -side / 2}, {side / 2, -side / 2}, {side / 2, side / 2}, {-side / 2, side / 2}};
        stencil->drawPolygon(square, 4, eng::Color4F::WHITE, 0.0f, eng::Color4F::WHITE);
        stencil->setPosition(320, 568);
        eng::ClippingNode* iris = eng::ClippingNode::create(stencil);
        // Inverted, the clip shows the field everywhere but inside the stencil. With a side of 300
        // the hole runs from x 170 to 470 and leaves a 100-point picture at the centre (270 to
        // 370) in view; with the stencil scaled to 0 there is no hole and the field covers the
        // whole canvas.
        iris->setInverted(true);
        iris->addChild(eng::ColorLayer::create({115, 191, 234, 255}));
        screen()->addChild(iris);
        return iris;
    }

    // A 640 x 1136 movie over the whole canvas, in a layer of its own that takes no touch, started as
    // start leaves it: not at all, playing, paused or ended.
    enum class Movie { NOT_STARTED, PLAYING, PAUSED, ENDED };
    // The tests expect a movie to cover what lies under it just while it plays at full opacity.
    // Paused, not yet started or half faded in, it covers nothing, though a paused one is still
    // listed among the movies.
    eng::ui::VideoPlayer* addMovie(Movie start)
    {
        eng::ui::VideoPlayer* movie = eng::ui::VideoPlayer::create();
        movie->setName("movie");
        movie->setContentSize({640, 1136});
        movie->setPosition(320, 568);
        movie->setFileName("ver1.mp4");
        addLayer("top", Touches::NONE)->addChild(movie);
        // Paused and ended movies are played first, so each reaches its state from a started one;
        // the report leaves out a movie that was not started.
        if (start != Movie::NOT_STARTED)
            movie->play();
        if (start == Movie::PAUSED)
            movie->pause();
        if (start == Movie::ENDED)
            movie->stop();
        return movie;
    }
    static eng::ParticleSystem* addParticles(eng::Node* parent, const std::string& file, const eng::Vec2& position)
    {
        // No size is set, so the system stands at a single point unless the caller gives it a
        // content size.
        eng::ParticleSystem* particles = eng::ParticleSystem::create(file);
        particles->setName("particles");
        particles->setPosition(position);
        parent->addChild(particles);
        return particles;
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
    // At opacity 0 the picture still takes taps, so it is expected among the widgets with its
    // opacity but not among the pictures. The dialog added later has no listener and so does not
    // keep taps from it.
    picture->setOpacity(0);
    screen()->addChild(picture);
    eng::ui::Text* label = eng::ui::Text::create("Item is full.\nTap OK.", "", 28);
    label->setName("text");
    DialogLayer* dialog = DialogLayer::create();
    dialog->setName("dialog");
    screen()->addChild(dialog);
    // The frame's position is its lower left corner, and the report gives places on the canvas:
    // the button at (280, 60) in a frame at (40, 368) is listed at (320, 428).
    eng::Node* frame = addPanel(dialog, "frame", {40, 368}, {560, 400});
    frame->addChild(label);
    addButton(frame, "Yes", {280, 60}, events)->setTitleText("OK");
    addButton(frame, "No", {420, 60}, events)->setTitleText("No");
    // Not touchable, the button drops out of the widgets, yet its title can still be read and
    // stays among the texts.
    frame->getChildByName<eng::ui::Button*>("No")->setTouchEnabled(false);
    addButton(frame, "", {100, 60}, events);
    // Hidden, this button appears in no section, although it shares its place with the unnamed one
    // before it.
    addButton(frame, "gone", {100, 60}, events)->setVisible(false);
    eng::ui::ImageView* icon = eng::ui::ImageView::create("icon.png");
    icon->setName("image");
    frame->addChild(icon);
    eng::Audio::getInstance().playBackgroundMusic("bgm_game.mp3", true);
    eng::Audio::getInstance().setBackgroundMusicVolume(0.4f);

    // The whole report is compared, which also fixes the order of its sections and its number
    // formats. The line break in the text is written as a backslash and an n, so that each entry
    // keeps to one line, and the volume has two decimals.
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
    // The background fills the canvas but is drawn first, so it covers none of the pictures that
    // follow.
    addImage(screen(), "game_back.png", {320, 568})->setContentSize({640, 1136});
    DialogLayer* panel = addLayer("DoorInput", Touches::NONE);
    eng::Node* front = addPanel(panel, "front", {0, 200}, {640, 736});
    addImage(front, "door_input.png", {320, 368});
    eng::ui::Button* bar = addButton(front, "1", {200, 368}, events);
    addImage(bar, "bar_1.png", {50, 25})->setVisible(false);
    addImage(bar, "bar_2.png", {50, 25});
    addImage(bar, "bar_3.png", {50, 25})->setVisible(false);
    // A panel has no picture file; the tint is what puts this one in the list, while the untinted
    // "front" around it is absent.
    addPanel(front, "cell", {400, 300}, {80, 80})->setColor({87, 129, 163});
    // The picture spans x 450 to 550 and y 290 to 390 in the panel, so it covers the cell (x 400
    // to 480, y 300 to 380) from x 450 on. The strip left of that keeps the cell listed.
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
        // A plain function pointer is enough, as the lambdas below capture nothing. Each gets both
        // the panel and the picture and uses the one it needs.
        void (*hide)(eng::Node* parent, eng::ui::ImageView* picture);
    };
    const Case cases[] = {
        {"at opacity 0 itself", [](eng::Node*, eng::ui::ImageView* picture) { picture->setOpacity(0); }},
        {"in a panel at opacity 0, which cascades", [](eng::Node* parent, eng::ui::ImageView*) { parent->setOpacity(0); }},
        {"in a hidden panel", [](eng::Node* parent, eng::ui::ImageView*) { parent->setVisible(false); }},
        {"in a panel shrunk to nothing", [](eng::Node* parent, eng::ui::ImageView*) { parent->setScale(0.0f); }},
        {"wholly off the canvas", [](eng::Node*, eng::ui::ImageView* picture) { picture->setPosition(-400, 100); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen()->removeAllChildren();
        DialogLayer* view = addLayer("view", Touches::NONE);
        // This one spans 50 to 150 both ways and the hidden one 250 to 350, so neither can drop
        // out by being covered by the other.
        addImage(view, "shown.png", {100, 100});
        eng::Node* panel = addPanel(view, "panel", {200, 200}, {200, 200});
        // The picture is already in the panel when hide runs, so a change to the panel has a child
        // to act on. In the last case the picture's centre lands at x -200 on the canvas, and its
        // right edge at -150 is still outside.
        each.hide(panel, addImage(panel, "hidden.png", {100, 100}));

        EXPECT_EQ(pictures(), "pictures:\n  view/shown  image \"shown.png\"\n");
    }
}

// A text at opacity 0, its own or its panel's, shows nothing either; one half shown is listed so.
TEST_F(ScreenReportTest, LeavesOutATextAtOpacityZero)
{
    DialogLayer* view = addLayer("view", Touches::NONE);
    eng::Node* panel = addPanel(view, "panel", {200, 200}, {200, 200});
    // The first entry spells out the tuple type because the list's type is deduced from it; the
    // other two are bare braces converted to that type.
    for (const auto& [parent, name, opacity] : {std::tuple<eng::Node*, const char*, uint8_t>{view, "hidden", 0},
                                                {view, "half", 128},
                                                {panel, "inPanel", 255}}) {
        eng::ui::Text* text = eng::ui::Text::create(name, "", 28);
        text->setName(name);
        text->setOpacity(opacity);
        text->setPosition(100, 100);
        parent->addChild(text);
    }
    // Set after the text was added: the text's own opacity stays at 255, and what hides it is the
    // 0 passed down by the panel.
    panel->setOpacity(0);

    EXPECT_EQ(section("texts"), "texts:\n  view/half  text \"half\", opacity 128\n");
}

// A parent that does not pass its opacity on leaves its children as they are.
TEST_F(ScreenReportTest, APictureUnderATransparentParentThatDoesNotCascadeIsShown)
{
    DialogLayer* view = addLayer("view", Touches::NONE);
    // A plain node, unlike the panels of the tests above, does not pass its opacity on, so the
    // picture in it stays at full opacity.
    eng::Node* group = eng::Node::create();
    group->setName("group");
    group->setOpacity(0);
    view->addChild(group);
    addImage(group, "shown.png", {100, 100});

    EXPECT_EQ(pictures(), "pictures:\n  view/group/shown  image \"shown.png\"\n");
}

// Each case draws something more over or around a room's picture "under.png" (100 x 100 at the centre
// of the canvas) and its note, a text on it; the expected pictures are listed, and whether the note shows.
// What is drawn after them at full opacity over the whole of their box covers them; what draws nothing
// there, however it takes touches, covers nothing.
TEST_F(ScreenReportTest, LeavesOutWhatIsDrawnOverAtFullOpacity)
{
    using Add = std::function<void(eng::ui::ImageView* under, eng::ui::Text* note)>;
    // The add function runs once the room is complete and may also move the picture or the note.
    // The expected lines are given without their indent, in the order of the tree, which a global
    // z-order does not change.
    struct Case {
        const char* name;
        Add add;
        std::vector<std::string> pictures;
        bool noteShows;
    };
    // Both are list entries for pictures at full opacity and without a tint; a case appends to
    // them when it expects more, such as an opacity.
    const std::string UNDER = "room/under  image \"under.png\"";
    const std::string TOP = "top/top  image \"top.png\"";
    // An opaque 200 x 200 picture over the centre, in a layer of its own that takes no touch.
    const auto addTop = [this] {
        // Spans x 220 to 420 and y 468 to 668, a margin of 50 points on each side of the picture
        // below (270 to 370, 518 to 618). It is returned so that a case can move, turn or fade it.
        eng::ui::ImageView* top = addImage(addLayer("top", Touches::NONE), "top.png", {320, 568});
        top->setContentSize({200, 200});
        return top;
    };
    const Case cases[] = {
        {"an opaque picture drawn after them", [&](auto, auto) { addTop(); }, {TOP}, false},
        {"an opaque colour layer", [this](auto, auto) { addColorLayer({0, 0, 0, 255}); }, {}, false},
        {"a clear colour layer that takes every touch, with a frame elsewhere",
         [this](auto, auto) { addImage(addColorLayer({0, 0, 0, 0}), "frame.png", {320, 900}); },
         {UNDER, "frame  image \"frame.png\""}, true},
        {"a touch block", [this](auto, auto) { addLayer("block", Touches::SWALLOWED)->setOpacity(0); },
         {UNDER}, true},
        {"an opaque colour layer half faded in",
         [this](auto, auto) { addColorLayer({0, 0, 0, 255})->setOpacity(128); }, {UNDER}, true},
        {"a modal layer whose picture fades in",
         [&](auto, auto) {
             eng::ui::ImageView* top = addTop();
             // The listener goes on the layer and not on the picture; taking touches must not make
             // the layer count as covering.
             listen(top->getParent(), Touches::SWALLOWED);
             top->setOpacity(0);
             top->runAction(eng::FadeIn::create(1.0f));
             // Thirty frames are half of the one-second fade, and half of 255 is 127.5, listed as
             // 127. Below full opacity the picture is listed but covers nothing.
             frames(30);
         },
         {UNDER, TOP + ", opacity 127"}, true},
        {"an opaque picture over part of their box",
         [&](auto, auto) { addTop()->setPosition(470, 568); }, {UNDER, TOP}, true},
        {"an opaque picture whose edge meets theirs", [&](eng::ui::ImageView* under, auto) {
             // The picture now spans x 320 to 420, and its right edge falls exactly on the top's.
             // Meeting edges count as covered. The note stays at x 320, under the top.
             under->setPosition(370, 568);
             addTop();
         },
         {TOP}, false},
        {"an opaque picture whose edge they pass by a point", [&](eng::ui::ImageView* under, auto) {
             // One point further, at 321 to 421, a strip one point wide sticks out past 420, which
             // is enough to keep the picture listed.
             under->setPosition(371, 568);
             addTop();
         },
         {UNDER, TOP}, false},
        {"an opaque picture over their part on the canvas, the rest of them off it",
         [&](eng::ui::ImageView* under, auto) {
             // The picture spans x -80 to 20, of which 0 to 20 is on the canvas. The top, from 0
             // to 100, covers that part, and the rest does not count. With nothing over it, as in
             // a later case, those 20 points keep it listed.
             under->setPosition(-30, 568);
             eng::ui::ImageView* top = addTop();
             top->setContentSize({100, 200});
             top->setPosition(50, 568);
         },
         {TOP}, true},
        {"two opaque pictures, each over a part of them",
         [&](auto, auto) {
             // The two span x 200 to 320 and 320 to 440. Neither alone covers 270 to 370, but they
             // meet at 320 and cover it together, so covering has to be judged by their union.
             // Each call adds another layer named "top", hence two equal lines.
             for (const float x : {260.0f, 380.0f}) {
                 eng::ui::ImageView* top = addTop();
                 top->setContentSize({120, 200});
                 top->setPosition(x, 568);
             }
         },
         {TOP, TOP}, false},
        {"two opaque pictures, each over a part of them, with a gap between them",
         [&](auto, auto) {
             // Now they span 195 to 315 and 325 to 445, and the 10 points between them show both
             // the picture and the note.
             for (const float x : {255.0f, 385.0f}) {
                 eng::ui::ImageView* top = addTop();
                 top->setContentSize({120, 200});
                 top->setPosition(x, 568);
             }
         },
         {UNDER, TOP, TOP}, true},
        {"an opaque picture over one half of them and a touch block over the other",
         [&](auto, auto) {
             eng::ui::ImageView* top = addTop();
             top->setContentSize({120, 200});
             top->setPosition(260, 568);
             // The picture before it covers x 200 to 320; the block lies over the other half as
             // well but draws nothing at opacity 0, so 320 to 370 stays in view.
             addLayer("block", Touches::SWALLOWED)->setOpacity(0);
         },
         {UNDER, TOP}, true},
        {"an opaque picture turned an eighth, its inner circle round them",
         [&](auto, auto) { addTop()->setRotation(45.0f); }, {TOP}, false},
        {"an opaque picture turned an eighth, over part of them",
         [&](auto, auto) {
             // Turned by 45 degrees, the square reaches about 141 points from its centre along the
             // axes. Centred at x 470 it starts near 329, so the box from 270 on is partly bare.
             // In the case before, around the same centre, the box's corners lie about 71 points
             // out, within the inner circle of radius 100, and are covered.
             eng::ui::ImageView* top = addTop();
             top->setRotation(45.0f);
             top->setPosition(470, 568);
         },
         {UNDER, TOP}, true},
        {"a movie that plays over the whole canvas", [this](auto, auto) { addMovie(Movie::PLAYING); }, {}, false},
        {"a paused movie over the whole canvas", [this](auto, auto) { addMovie(Movie::PAUSED); }, {UNDER}, true},
        {"a movie over the whole canvas not yet started", [this](auto, auto) { addMovie(Movie::NOT_STARTED); },
         {UNDER}, true},
        {"a movie that plays over the whole canvas, fading in",
         [this](auto, auto) { addMovie(Movie::PLAYING)->setOpacity(128); }, {UNDER}, true},
        {"a particle system that runs over them",
         [&](auto, auto) { addParticles(addLayer("top", Touches::NONE), "fire.plist", {320, 568})->setContentSize({640, 1136}); },
         {UNDER}, true},
        {"an opaque picture drawn before them",
         [this](auto, auto) {
             // The local z-order of -1 puts the picture ahead of the room among the children,
             // which is why front() finds it on the next lines. It is drawn first and, large as it
             // is, covers nothing.
             screen()->addChild(eng::ui::ImageView::create("back.png"), -1);
             screen()->getChildren().front()->setContentSize({640, 1136});
             screen()->getChildren().front()->setPosition(320, 568);
         },
         {"(no name)  image \"back.png\"", UNDER}, true},
        {"an opaque picture after them in the tree but at a lower global z-order",
         [&](auto, auto) { addTop()->setGlobalZOrder(-1.0f); }, {UNDER, TOP}, true},
        {"an opaque picture before them in the tree but at a higher global z-order",
         [this](auto, auto) {
             eng::ui::ImageView* top = addImage(screen(), "top.png", {320, 568});
             top->setContentSize({200, 200});
             // Moves the picture ahead of the room in the tree, while the global z-order on the
             // next line draws it after the room. It covers the room's picture, so drawing order
             // decides and not the place in the tree.
             top->setLocalZOrder(-1);
             top->setGlobalZOrder(1.0f);
         },
         {"top  image \"top.png\""}, false},
        {"their opaque parent over a child of negative local z-order",
         [](eng::ui::ImageView* under, auto) {
             // The child spans 25 to 75 in its 100-point parent and is drawn before it because of
             // the negative z-order, so the parent hides it completely.
             under->addChild(eng::ui::ImageView::create("child.png"), -1);
             under->getChildren().front()->setContentSize({50, 50});
             under->getChildren().front()->setPosition(50, 50);
         },
         {UNDER}, true},
        {"nothing, the picture moved to straddle the canvas's edge, its centre off it",
         [](eng::ui::ImageView* under, auto) { under->setPosition(-30, 568); }, {UNDER}, true},
        {"nothing, both moved wholly off the canvas",
         [](eng::ui::ImageView* under, eng::ui::Text* note) {
             // The picture ends at x -10, and the note sits 64 points above the canvas's top edge
             // at 1136, so both sections are expected to be missing.
             under->setPosition(-60, 568);
             note->setPosition(320, 1200);
         },
         {}, false},
        {"an opaque field cut by an inverted clip around them", [this](auto, auto) { addIris(300); },
         {UNDER}, true},
        {"an opaque field cut by an inverted clip shrunk to nothing",
         [this](auto, auto) { addIris(300)->getStencil()->setScale(0.0f); }, {}, false},
        {"an opaque picture in a clip that shows it through its stencil only",
         [&](auto, auto) {
             eng::ui::ImageView* top = addTop();
             // The extra reference keeps the picture alive while it has no parent; it is given
             // back once the clip holds the picture.
             top->retain();
             top->removeFromParent();
             eng::ClippingNode* clip = eng::ClippingNode::create(eng::DrawNode::create());
             clip->addChild(top);
             top->release();
             // The clip has no name, so the path remains top/top. Shown through a stencil, the
             // picture counts as covering nothing.
             screen()->getChildByName("top")->addChild(clip);
         },
         {UNDER, TOP}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen()->removeAllChildren();
        DialogLayer* room = addLayer("room", Touches::SWALLOWED);
        eng::ui::ImageView* under = addImage(room, "under.png", {320, 568});
        eng::ui::Text* note = eng::ui::Text::create("3 5 1", "", 28);
        note->setName("note");
        note->setPosition(320, 568);
        room->addChild(note);
        // Runs after the picture and the note are in place, so that what a case adds comes after
        // them unless it sets a z-order.
        each.add(under, note);

        // The report omits a section without entries, heading included, so an empty list expects
        // an empty string.
        std::string expected = each.pictures.empty() ? "" : "pictures:\n";
        for (const std::string& line : each.pictures)
            expected += "  " + line + "\n";
        EXPECT_EQ(pictures(), expected);
        EXPECT_EQ(section("texts"), each.noteShows ? "texts:\n  room/note  text \"3 5 1\"\n" : "");
    }
}

// A movie that was started is listed with its state and box, a particle system while it emits by its
// file, and the strokes drawn into a node by their count, the draw nodes of one tag making one stroke;
// each only where some of it shows, as texts and pictures are.
TEST_F(ScreenReportTest, ListsTheMoviesAndTheEffectsThatShow)
{
    // Both sections are compared in every case, an empty string meaning that the section is
    // absent.
    struct Case {
        const char* name;
        std::function<void(DialogLayer* view)> add;
        const char* movies;
        const char* effects;
    };
    const char* PLAYING = "movies:\n  top/movie  video \"ver1.mp4\", playing, (0, 0) to (640, 1136)\n";
    const char* FIRE = "effects:\n  view/particles  particles \"fire.plist\"\n";
    // An opaque picture over the lower half of the canvas, drawn after the view.
    const auto addFloor = [this] {
        // Covers y 0 to 568, so what lies above 568 stays in view.
        eng::ui::ImageView* floor = addImage(addLayer("floor", Touches::NONE), "floor.png", {320, 284});
        floor->setContentSize({640, 568});
    };
    const auto addStroke = [](eng::Node* sheet, int tag, const eng::Vec2& from) {
        eng::DrawNode* piece = eng::DrawNode::create();
        // Pieces count by tag: two under one tag make a single stroke, while a piece with
        // INVALID_TAG counts as its own.
        piece->setTag(tag);
        piece->drawSegment(from, from + eng::Vec2{20, 0}, 3.0f, eng::Color4F::BLACK);
        sheet->addChild(piece);
    };
    const Case cases[] = {
        {"a movie that plays", [this](auto) { addMovie(Movie::PLAYING); }, PLAYING, ""},
        {"a paused movie", [this](auto) { addMovie(Movie::PAUSED); },
         "movies:\n  top/movie  video \"ver1.mp4\", paused, (0, 0) to (640, 1136)\n", ""},
        {"an ended movie", [this](auto) { addMovie(Movie::ENDED); },
         "movies:\n  top/movie  video \"ver1.mp4\", ended, (0, 0) to (640, 1136)\n", ""},
        {"a movie not yet started", [this](auto) { addMovie(Movie::NOT_STARTED); }, "", ""},
        {"a movie that plays, in a hidden layer",
         [this](auto) { addMovie(Movie::PLAYING)->getParent()->setVisible(false); }, "", ""},
        {"a movie that plays under an opaque picture over the canvas",
         [this](auto) {
             addMovie(Movie::PLAYING);
             addImage(addLayer("cover", Touches::NONE), "cover.png", {320, 568})->setContentSize({640, 1136});
         },
         "", ""},
        {"a particle system that emits from a point", [](DialogLayer* view) { addParticles(view, "fire.plist", {320, 900}); },
         "", FIRE},
        {"a particle system that stopped",
         [](DialogLayer* view) { addParticles(view, "fire.plist", {320, 900})->stopSystem(); }, "", ""},
        {"a particle system without a file", [](DialogLayer* view) { addParticles(view, "", {320, 900}); }, "", ""},
        {"a particle system off the canvas", [](DialogLayer* view) { addParticles(view, "fire.plist", {320, 1200}); },
         "", ""},
        {"a particle system at a point under an opaque picture",
         [&](DialogLayer* view) {
             // Without a size the system is judged by its point, and y 300 is under the floor.
             addParticles(view, "fire.plist", {320, 300});
             addFloor();
         },
         "", ""},
        {"a particle system whose area lies partly under an opaque picture",
         [&](DialogLayer* view) {
             // Given a size, the system is judged by its area, which reaches past the floor's top
             // edge at y 568, so it is listed.
             addParticles(view, "fire.plist", {320, 500})->setContentSize({100, 100});
             addFloor();
         },
         "", FIRE},
        {"strokes drawn into a sheet: two pieces of one, another and one without a tag",
         [&](DialogLayer* view) {
             eng::Node* sheet = addPanel(view, "sheet", {0, 0}, {640, 1136});
             addStroke(sheet, 0, {100, 900});
             addStroke(sheet, 0, {120, 900});
             addStroke(sheet, 1, {100, 800});
             addStroke(sheet, eng::Node::INVALID_TAG, {100, 700});
         },
         "", "effects:\n  view/sheet  drawing, 3 strokes\n"},
        {"a stroke, a shape without a stroke and a stroke under an opaque picture",
         [&](DialogLayer* view) {
             // Of the three children, the stroke at y 900 counts, the empty node has no stroke,
             // and the stroke at y 300 is under the floor. One is left, and the wording turns
             // singular.
             eng::Node* sheet = addPanel(view, "sheet", {0, 0}, {640, 1136});
             addStroke(sheet, 0, {100, 900});
             sheet->addChild(eng::DrawNode::create());
             addStroke(sheet, 1, {100, 300});
             addFloor();
         },
         "", "effects:\n  view/sheet  drawing, 1 stroke\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen()->removeAllChildren();
        each.add(addLayer("view", Touches::NONE));

        EXPECT_EQ(section("movies"), each.movies);
        EXPECT_EQ(section("effects"), each.effects);
    }
}

// Through a one-second fade the player sees the outgoing screen whitening until the cover is complete,
// then the incoming one; at the full cover, nothing.
TEST_F(ScreenReportTest, ShowsTheScreenThePlayerSeesThroughAFade)
{
    addImage(screen(), "old.png", {320, 568});
    eng::Scene* next = eng::Scene::create();
    DialogLayer* incoming = DialogLayer::create();
    next->addChild(incoming);
    addImage(incoming, "new.png", {320, 568});
    eng::Director& director = eng::Director::getInstance();
    director.replaceSceneWithFade(next, 1.0f, eng::Color3B::WHITE);
    frames(1);  // the fade starts at the end of this frame
    struct Moment {
        const char* name;
        int frames;  // run before the moment
        const char* screen;
        const char* pictures;
    };
    // The frame counts add up: the moments lie 0, 29, 30 and 45 frames into a fade of 60. The
    // screens change places at 30, where the cover hides everything and no picture is listed.
    const Moment moments[] = {
        {"its first frame", 0, "eng::Layer", "pictures:\n  old  image \"old.png\"\n"},
        {"a frame short of the full cover", 29, "eng::Layer", "pictures:\n  old  image \"old.png\"\n"},
        {"the full cover", 1, "host::DialogLayer", ""},
        {"uncovering", 15, "host::DialogLayer", "pictures:\n  new  image \"new.png\"\n"},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        frames(moment.frames);
        const std::string report = render();
        EXPECT_NE(report.find(std::string("screen: ") + moment.screen + "\n"), std::string::npos) << report;
        // The cover is read from the director at the same moment, so the report is held to the
        // live value and not to a table of opacities.
        EXPECT_NE(report.find("fade: from eng::Layer to host::DialogLayer, cover " +
                              std::to_string(director.getTransitionCoverOpacity()) + " of 255, colour (255, 255, 255)\n"),
                  std::string::npos)
            << report;
        EXPECT_EQ(pictures(), moment.pictures);
        EXPECT_EQ(report.find("layers:"), std::string::npos) << "the screen layer itself is not listed";
    }
    // At frame 45 the cover is halfway through clearing, and half of 255 gives 127.
    EXPECT_EQ(director.getTransitionCoverOpacity(), 127);

    frames(15);
    EXPECT_EQ(render().find("fade:"), std::string::npos);
    EXPECT_EQ(pictures(), "pictures:\n  new  image \"new.png\"\n");
}

// When no widget takes a tap, the report says what holds them for a while and that waiting lets it go
// on; when nothing does, it says no more. The fade, which replaces the screen, comes last.
TEST_F(ScreenReportTest, SaysWhyNoWidgetTakesATapForNow)
{
    struct Case {
        const char* name;
        std::function<void(eng::ui::Button* button)> hold;
        const char* line;
    };
    const Case cases[] = {
        {"a touch block", [this](eng::ui::Button*) { addLayer("block", Touches::SWALLOWED)->setOpacity(0); },
         "widgets: none takes a tap while a touch block is up; `wait` lets it go on\n"},
        {"an intro, the button not yet touchable while it fades in",
         [](eng::ui::Button* button) {
             // The button can't be tapped here or in the next case; the running action is what
             // makes the report advise waiting.
             button->setTouchEnabled(false);
             button->setOpacity(0);
             button->runAction(eng::FadeIn::create(2.0f));
         },
         "widgets: none takes a tap while an animation runs (an intro or a transition); `wait` lets it go on\n"},
        {"nothing: the button is just not touchable",
         [](eng::ui::Button* button) { button->setTouchEnabled(false); },
         "widgets: none takes a tap\n"},
        {"a fade",
         [](eng::ui::Button*) {
             eng::Director::getInstance().replaceSceneWithFade(eng::Scene::create(), 1.0f, eng::Color3B::WHITE);
             // One frame lets the fade start, which happens at a frame's end.
             frames(1);
         },
         "widgets: none takes a tap while a fade runs; `wait` lets it go on\n"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        screen()->removeAllChildren();
        each.hold(addButton(screen(), "start", {320, 568}, events));

        // Each expected line ends in a line break, so the plain "none takes a tap" can't match a
        // longer line that gives a reason.
        EXPECT_NE(render().find(each.line), std::string::npos) << render();
    }
}

TEST_F(ScreenReportTest, SaysSoWhenNothingRuns)
{
    // With no scene left, the screen, clock and widgets lines still stand, while the sections that
    // would be empty are gone.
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
    // The section is set on the class and would outlast this test. It is unset before the checks
    // because a failing ASSERT leaves the test at once.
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
