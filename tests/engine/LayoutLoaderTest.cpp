/*
 * Writes JSON layouts to disk or builds them in memory, loads them through LayoutLoader, and
 * checks either the node tree that comes back or the line logged when a layout is refused. The
 * fixture makes the writable folder the resource root, so a layout saved by writeLayout is found
 * again by its bare name. Refusals are judged by a null result together with the contents of Log,
 * which keeps its lines until cleared; loops over several bad layouts therefore clear it before
 * each load. The nesting test skips the disk and passes its text straight to the loader.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class LayoutLoaderTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the resource root and search path set below are laid
        // over the state it prepares.
        EngineTest::SetUp();
        FileUtils::getInstance().setResourceRoot(writablePath());
        FileUtils::getInstance().addSearchPath("res/Layouts");
    }

    // Makes the folder if it is not there yet and replaces a file of the same name, which lets a
    // loop reuse "Broken.csb" for each case. The stream is a temporary: it is closed at the end of
    // its statement, so the text is on disk before a loader reads it.
    void writeLayout(const std::string& name, const std::string& text)
    {
        // The path is joined without a separator, so writablePath() has to end in one.
        std::filesystem::create_directories(writablePath() + "res/Layouts");
        std::ofstream(writablePath() + "res/Layouts/" + name) << text;
    }
};

// Holds one node of each kind used here, under a root that names no kind and so loads as a plain
// node. Several properties are left out on purpose of the checks below, which read the defaults.
// The pictures and the particle file are only named: the test writes none of them.
const char* const DIALOG = R"({
  "name": "root", "size": [640, 1136],
  "children": [
    { "kind": "sprite", "name": "frame", "position": [320, 568], "size": [560, 400], "picture": "frame.png",
      "opacity": 0,
      "children": [
        { "kind": "text", "name": "text", "position": [280, 250], "text": "Hello", "fontSize": 30 },
        { "kind": "image", "name": "image", "picture": "warning.png", "touchEnabled": true, "swallow": false },
        { "kind": "button", "name": "Yes", "tag": 1, "position": [160, 60], "size": [200, 80], "title": "はい",
          "font": "", "fontSize": 24 },
        { "kind": "button", "name": "No", "visible": false, "z": -1 }
      ] },
    { "kind": "panel", "name": "touch", "tag": 0, "size": [640, 1136], "color": [10, 20, 30] },
    { "kind": "slider", "name": "bgm", "percent": 70, "anchor": [0, 1], "scale": 1.5, "rotation": 90 },
    { "kind": "particle", "name": "spark", "particle": "spark.plist", "duration": 1.5, "autoRemove": true }
  ]
})";

// Loads DIALOG once and walks it from the root down. Each lookup is followed by an ASSERT, because
// the lines after it use the pointer.
TEST_F(LayoutLoaderTest, BuildsTypedTreeWithPropertiesAndDefaults)
{
    writeLayout("Dialog.csb", DIALOG);
    Node* root = LayoutLoader::createNode("Dialog.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), (Size{640, 1136}));
    // DIALOG does not ask for this. A bare Node leaves its children's opacity alone until
    // cascading is enabled, so the loader has to turn it on for the frame's opacity to hide what
    // it contains.
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    auto* frame = root->getChildByName<Sprite*>("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTextureFileName(), "frame.png");
    EXPECT_EQ(frame->getOpacity(), 0);
    // A node without a "tag" keeps INVALID_TAG, which is distinct from the explicit tag 0 of the
    // panel below.
    EXPECT_EQ(frame->getTag(), Node::INVALID_TAG);
    EXPECT_EQ(frame->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    auto* text = frame->getChildByName<ui::Text*>("text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hello");
    // A text gets its size by measuring its string at its font size, 30 here. That is why a layout
    // giving "size" to a text is refused in the broken cases.
    EXPECT_EQ(text->getContentSize(), ui::Text::measure("Hello", 30));
    EXPECT_EQ(text->getDisplayedOpacity(), 0);  // the frame's opacity reaches its children

    auto* image = frame->getChildByName<ui::ImageView*>("image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getTextureFile(), "warning.png");
    EXPECT_TRUE(image->isTouchEnabled());
    EXPECT_FALSE(image->isSwallowTouches());

    auto* yes = frame->getChildByName<ui::Button*>("Yes");
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(yes->getTitleText(), "はい");
    EXPECT_EQ(yes->getTitleFontSize(), 24);
    EXPECT_EQ(yes->getTag(), 1);
    // "Yes" says nothing about touch: a button takes touches by default, while the image above has
    // to ask for them and the panel below, which does not ask, stays untouchable.
    EXPECT_TRUE(yes->isTouchEnabled());
    auto* no = frame->getChildByName<ui::Button*>("No");
    ASSERT_NE(no, nullptr);
    EXPECT_FALSE(no->isVisible());
    // "No" comes last of the four children in the document, so finding it at index 0 shows that
    // the loader passes "z" on to the sibling order.
    EXPECT_EQ(frame->getChildren().at(0), no);  // z -1 draws first

    // Tag 0 must work as an ordinary tag and not be taken for "no tag".
    auto* panel = root->getChildByTag<ui::Layout*>(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "touch");
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_EQ(panel->getColor(), (Color3B{10, 20, 30}));

    auto* slider = root->getChildByName<ui::Slider*>("bgm");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getPercent(), 70);
    EXPECT_EQ(slider->getAnchorPoint(), (Vec2{0, 1}));
    EXPECT_EQ(slider->getScale(), 1.5f);
    EXPECT_EQ(slider->getRotation(), 90.0f);

    auto* spark = root->getChildByName<ParticleSystem*>("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getFileName(), "spark.plist");
    EXPECT_TRUE(spark->isAutoRemoveOnFinish());
    EXPECT_EQ(spark->getDuration(), 1.5f);
    EXPECT_FALSE(Log::contains("LayoutLoader"));
}

// The name "1" occurs three times: on a button under the root, on an image inside that button, and
// on a button inside "obj". Each lookup must stop at the direct children of the node it is called
// on, so the same name gives a different node at each level.
TEST_F(LayoutLoaderTest, LookupStaysAmongDirectChildrenOfALoadedTree)
{
    writeLayout("Box.csb", R"({ "children": [
        { "kind": "button", "name": "1", "children": [ { "kind": "image", "name": "1" } ] },
        { "name": "obj", "children": [ { "kind": "button", "name": "1" } ] } ] })");
    Node* root = LayoutLoader::createNode("Box.csb");
    ASSERT_NE(root, nullptr);
    Node* outer = root->getChildByName("1");
    ASSERT_NE(dynamic_cast<ui::Button*>(outer), nullptr);
    EXPECT_NE(dynamic_cast<ui::ImageView*>(outer->getChildByName("1")), nullptr);
    EXPECT_NE(root->getChildByName("obj")->getChildByName("1"), outer);
    EXPECT_EQ(root->getChildByName("2"), nullptr);
}

// The fault is a part of the expected line, not the whole of it, so a case may leave out the file
// name or the node's path where another case already covers them.
struct BrokenLayout {
    const char* document;
    const char* fault;
};

TEST_F(LayoutLoaderTest, BrokenLayoutsLogTheFileAndTheFaultAndYieldNull)
{
    // Numbers must be checked before they are narrowed: 4294967296 is 2^32 and would turn into 0
    // in 32 bits, and 18446744073709551615 is 2^64 - 1 and would turn into -1. The path in a fault
    // runs from the root down and skips a root without a name, hence "a/b". A kind that is not a
    // string is quoted as its JSON text.
    const BrokenLayout cases[] = {
        {"{ \"children\": [ ", "Broken.csb: not valid JSON"},
        {R"({ "children": [ { "kind": "widget", "name": "w" } ] })", R"(Broken.csb: node "w": unknown kind "widget")"},
        {R"({ "name": "r", "colour": [1, 2, 3] })", R"(Broken.csb: node "r": property "colour" does not apply to kind "node")"},
        {R"({ "children": [ { "kind": "sprite", "name": "s", "title": "x" } ] })",
         R"(node "s": property "title" does not apply to kind "sprite")"},
        {R"({ "name": "r", "touchEnabled": true })", R"(property "touchEnabled" does not apply to kind "node")"},
        {R"({ "children": [ { "name": "a", "children": [ { "name": "b", "position": [1] } ] } ] })",
         R"(node "a/b": 'position' must be a pair of numbers)"},
        {R"({ "name": "r", "opacity": 300 })", "'opacity' must be a whole number from 0 to 255"},
        {R"({ "name": "r", "visible": "yes" })", "'visible' must be true or false"},
        {R"({ "kind": "text", "name": "t", "size": [1, 2] })", "a text is measured"},
        {R"({ "name": "r", "children": {} })", "'children' must be an array"},
        {R"([1, 2])", "a node must be a JSON object"},
        {R"({ "name": "r", "scale": "big" })", "'scale' must be a number"},
        {R"({ "kind": "button", "name": "b", "title": 3 })", "'title' must be a string"},
        {R"({ "name": "r", "color": [1, 2] })", "'color' must be three whole numbers from 0 to 255"},
        {R"({ "name": "r", "color": [4294967296, 0, 0] })", "'color' must be three whole numbers from 0 to 255"},
        {R"({ "name": "r", "tag": 18446744073709551615 })",
         "'tag' must be a whole number from -2147483648 to 2147483647"},
        {R"({ "kind": "slider", "name": "s", "percent": 101 })", "'percent' must be a whole number from 0 to 100"},
        {R"({ "kind": "text", "name": "t", "textArea": [630] })", "'textArea' must be a pair of numbers"},
        {R"({ "kind": "particle", "name": "p", "autoRemove": 1 })", "'autoRemove' must be true or false"},
        {R"({ "children": [ { "name": 5 } ] })", "'name' must be a string"},
        {R"({ "kind": ["text"] })", R"(unknown kind "[\"text\"]")"},
    };
    for (const BrokenLayout& broken : cases) {
        SCOPED_TRACE(broken.document);
        // Without this the line of the case before would still be there and the count below would
        // be 2.
        Log::clear();
        writeLayout("Broken.csb", broken.document);
        EXPECT_EQ(LayoutLoader::createNode("Broken.csb"), nullptr);
        // An ASSERT, since the next lines read element 0. It also holds the loader to one line per
        // refused layout, however deep the faulty node sits.
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].find(broken.fault), std::string::npos) << Log::lines()[0];
        EXPECT_NE(Log::lines()[0].find("Broken.csb"), std::string::npos);
    }
}

// Names, kinds and keys come from the file: the fault escapes what could act on a terminal and cuts what
// is long, so that a layout can neither drive the terminal nor flood the log.
TEST_F(LayoutLoaderTest, WhatAFaultQuotesOfTheLayoutIsEscapedAndCut)
{
    const std::string longName(5000, 'n');
    const struct {
        std::string document;
        std::string fault;
    } cases[] = {
        {R"({ "name": "\u001b]0;owned\u0007", "kind": "\u001b[2J" })",
         R"(node "\x1b]0;owned\x07": unknown kind "\x1b[2J")"},
        {R"({ "name": "r", "\u009b31m": 1 })", R"(node "r": property "\u009b31m" does not apply to kind "node")"},
        {R"({ "name": ")" + longName + R"(", "scale": "big" })",
         R"(node ")" + std::string(QUOTED_BYTES, 'n') + R"(...": 'scale' must be a number)"},
        {R"({ "name": ")" + longName + R"(", "children": [ { "name": "leaf", "scale": "big" } ] })",
         R"(node ")" + std::string(QUOTED_BYTES, 'n') + R"(.../leaf": 'scale' must be a number)"},
        {R"({ "name": "水族館\n", "kind": "魚" })", R"(node "水族館\n": unknown kind "魚")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        Log::clear();
        writeLayout("Broken.csb", c.document);
        EXPECT_EQ(LayoutLoader::createNode("Broken.csb"), nullptr);
        // Comparing the whole list fixes the exact wording, the prefix and the number of lines at
        // once.
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"LayoutLoader: Broken.csb: " + c.fault});
    }
}

// A chain of nodes, each the only child of the one before, the deepest with a text of brackets.
std::string chain(int nodes)
{
    // Each link opens two levels, an object and its "children" array, and the leaf adds one
    // object. A chain of n links is thus 2n + 1 levels deep.
    std::string document;
    for (int i = 0; i < nodes; ++i)
        document += R"({ "name": "n", "position": [1, 2], "children": [ )";
    document += R"({ "kind": "text", "name": "leaf", "text": "[[[{{{" })";
    for (int i = 0; i < nodes; ++i)
        document += " ] }";
    return document;
}

// Nesting is limited so that the loader's recursion cannot run out of stack; the limit sits far above
// any packaged layout, and brackets inside strings do not count.
TEST_F(LayoutLoaderTest, NestingBeyondTheLimitIsRefusedWithOneLine)
{
    // 99 links make 2 * 99 + 1 = 199 levels, just within the limit of 200. The second argument
    // only names the layout in the log, as no such file is written.
    Node* root = LayoutLoader::createNodeFromText(chain(99), "Deep.csb");
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Follows the only child at each step and stops at the leaf, which has none, so the count
    // equals the number of links.
    for (Node* node = root; node->getChildrenCount() > 0; node = node->getChildren().at(0))
        ++depth;
    EXPECT_EQ(depth, 99);

    // 100 links make 201 levels, the smallest chain over the limit. The last document nests its
    // arrays inside "kind", where no child is expected, so the limit has to count brackets of
    // values too and not just nested nodes.
    const std::vector<std::string> refused{chain(100), chain(10000),
                                           R"({ "kind": )" + std::string(100000, '[') + std::string(100000, ']') + "}"};
    for (const std::string& document : refused) {
        // The trace shows the size alone, since printing documents this large would bury the
        // failure.
        SCOPED_TRACE(document.size());
        Log::clear();
        EXPECT_EQ(LayoutLoader::createNodeFromText(document, "Deep.csb"), nullptr);
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"LayoutLoader: Deep.csb: objects and arrays nest more than "
                                                         "200 deep"});
    }
}

// A file that cannot be found gives null and one line like a broken one, with wording of its own,
// so the log tells a missing layout from a faulty one.
TEST_F(LayoutLoaderTest, AbsentLayoutIsLoggedWithItsName)
{
    EXPECT_EQ(LayoutLoader::createNode("Missing.csb"), nullptr);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_EQ(Log::lines()[0], "LayoutLoader: Missing.csb: no such layout in the search paths");
}

} // namespace
} // namespace eng
