/*
 * Covers the dolphin's views, the bride and groom, and the skirt: what they show for a given
 * progress, which item they accept and what follows from it. The main path runs from the castle
 * through DolphinView, which takes the bride, to Dolphin, which takes the book and hands control
 * back to the castle for its movie. As items and conditions are shared by the views, tests set
 * them before opening a view and count timed steps from mark(). The last tests check what
 * surrounds a view: the scene's sea, its fish school and a broken layout.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ObjectLayers/RightWall/BrideAndGroom.h"
#include "ObjectLayers/RightWall/Castle.h"
#include "ObjectLayers/RightWall/Dolphin.h"
#include "ObjectLayers/RightWall/DolphinView.h"
#include "ObjectLayers/RightWall/Skirt.h"
#include "Scenes/GameScene.h"
#include "engine/base/Log.h"
#include "tests/game/ObjectLayers/RightWall/RightWallTest.h"

namespace {

using game::test::RightWallTest;

class DolphinTest : public RightWallTest {
protected:
    // A tap on a view's "front" away from its other widgets: its top left corner.
    static void tapBackground(const ObjectLayer* view)
    {
        // The point is given in the coordinates of "front" and converted, so it hits the same spot
        // of the picture whether the view is scaled by 1.21 or by 1.13.
        const eng::Vec2 corner = viewNode(view, "front")->convertToWorldSpace({40.0f, 700.0f});
        tap(corner.x, corner.y);
    }
    // The castle as the movie that leads to the dolphin left it.
    static ObjectLayer* openCastle()
    {
        // With the octopus gone and the spear taken, the castle is in the state from which its
        // movie leads on to the dolphin view.
        use(ItemManager::BANDAGE);
        got(ItemManager::SPEAR);
        return open(Castle::create());
    }
};

TEST_F(DolphinTest, BeforeTheBrideTheDolphinViewShowsNoWayToTheDolphin)
{
    const ObjectLayer* view = open(DolphinView::create());
    EXPECT_FLOAT_EQ(viewNode(view, "front")->getScale(), 1.21f);
    EXPECT_FLOAT_EQ(viewNode(view, "front")->getPositionY(), 368.0f);
    EXPECT_EQ(opacityOf(view, "front/left"), 0);
    EXPECT_EQ(opacityOf(view, "front/obj"), 0);
    // "front/touch" is the way to the dolphin. While it is hidden the close-up cannot be reached
    // from here, so the book cannot be offered before the bride is placed.
    EXPECT_FALSE(shown(view, "front/touch"));

    // Cases: no item and another item than the bride do nothing.
    tapBackground(view);
    select(ItemManager::BOOK);
    tapBackground(view);
    EXPECT_FALSE(isUsed(ItemManager::BOOK));
    EXPECT_EQ(effectCount("greate.mp3"), 0);
    EXPECT_FALSE(shown(view, "front/touch"));
}

TEST_F(DolphinTest, TheBridePlacedFadesInBesideTheDolphinAndOpensTheWayToIt)
{
    select(ItemManager::BRIDE);
    const ObjectLayer* view = open(DolphinView::create());
    tapBackground(view);
    EXPECT_TRUE(isUsed(ItemManager::BRIDE));
    EXPECT_EQ(savedCell("Item.csv", "1015", "isUse"), "1");
    EXPECT_EQ(effectCount("greate.mp3"), 1);
    EXPECT_EQ(blockerCount(), 1);
    // The way opens with the tap itself while the bride is still fading in; the blocker keeps it
    // from being used until the fade ends.
    EXPECT_TRUE(shown(view, "front/touch")) << "at once";
    advance(0.5);
    EXPECT_GT(opacityOf(view, "front/obj"), 0);
    EXPECT_LT(opacityOf(view, "front/obj"), 255);
    // Together with the step before, this reaches 1.0 s plus SLACK, just past the end of the
    // one-second fade.
    advance(0.5 + SLACK);
    EXPECT_EQ(opacityOf(view, "front/left"), 255);
    EXPECT_EQ(opacityOf(view, "front/obj"), 255);
    EXPECT_EQ(blockerCount(), 0);

    tapView(view, "front/touch");
    frames(1);
    EXPECT_TRUE(isOnTop<Dolphin>());

    // From the next opening on the view shows the bride in place, zoomed in.
    tapBack();
    // Two views have to be left, the close-up and then the dolphin view, before a new dolphin view
    // can show the state it is built with.
    advance(0.3);
    tapBack();
    advance(0.3);
    view = open(DolphinView::create());
    EXPECT_FLOAT_EQ(viewNode(view, "front")->getScale(), 1.13f);
    EXPECT_FLOAT_EQ(viewNode(view, "front")->getPositionY(), 378.0f);
    EXPECT_EQ(opacityOf(view, "front/obj"), 255);
    EXPECT_TRUE(shown(view, "front/touch"));
}

TEST_F(DolphinTest, TheBookGivenClosesBothViewsAndTheCastlePlaysItsMovie)
{
    // The bride is placed but the book is not yet given, so the castle opened next stays quiet and
    // its movie is still due.
    use(ItemManager::BRIDE);
    const ObjectLayer* castle = openCastle();
    open(DolphinView::create());
    select(ItemManager::BOOK);
    const ObjectLayer* dolphin = open(Dolphin::create());
    EXPECT_EQ(opacityOf(dolphin, "front/obj"), 255);
    // Counted from the tap, "front/obj" fades out until 1.0 s, the book is spent at 1.5 s and both
    // views close at 2.5 s.
    mark();
    tapBackground(dolphin);
    EXPECT_EQ(effectTimes("greate.mp3").size(), 1u);
    EXPECT_EQ(blockerCount(), 1);
    // Unlike the bride, the book is not spent at the tap but 1.5 s later, after the fade.
    EXPECT_FALSE(isUsed(ItemManager::BOOK)) << "not yet taken";

    advanceTo(1.0 + SLACK);
    EXPECT_EQ(opacityOf(dolphin, "front/obj"), 0);
    advanceTo(1.5 - SLACK);
    EXPECT_FALSE(isUsed(ItemManager::BOOK));
    advanceTo(1.5 + SLACK);
    EXPECT_TRUE(isUsed(ItemManager::BOOK));
    EXPECT_EQ(savedCell("Item.csv", "1017", "isUse"), "1");
    advanceTo(2.5 - SLACK);
    EXPECT_EQ(top(), dolphin);
    advanceTo(2.5 + SLACK);
    EXPECT_EQ(top(), castle) << "the dolphin and its view close together";
    // The stack holds the castle and the layer beneath it. If only the close-up had closed, the
    // dolphin view would still be there and the size would be 3.
    EXPECT_EQ(stackSize(), 2u);
    EXPECT_TRUE(isComplete(ProgressManager::CASTLE_MOVIE_SHOWN));
    // The castle starts its movie 0.5 s after it comes back on top, so 2.5 + 0.5 gives 3.0 s on
    // the clock started at the tap.
    expectTheBooksMovie(3.0, castle);
}

// Cases: no item and another item than the book; and the book given before.
TEST_F(DolphinTest, TheDolphinTakesOnlyTheBook)
{
    use(ItemManager::BRIDE);
    select(ItemManager::SPEAR);
    const ObjectLayer* dolphin = open(Dolphin::create());
    tapBackground(dolphin);
    // A book that was accepted would close the view after 2.5 s, so staying on top for 3 s shows
    // that the spear was refused.
    advance(3.0);
    EXPECT_EQ(top(), dolphin);
    EXPECT_EQ(effectCount("greate.mp3"), 0);
    EXPECT_EQ(opacityOf(dolphin, "front/obj"), 255);

    startOver();
    use(ItemManager::BOOK);
    // Once the book is given, "front/obj" is gone from the start, with no fade to wait for.
    EXPECT_EQ(opacityOf(open(Dolphin::create()), "front/obj"), 0);
}

// Cases: before the clear, after it, and with the piece found.
TEST_F(DolphinTest, TheBrideAndGroomsPieceGlidesIn36SecondsAfterTheOpeningOnceCleared)
{
    struct Case {
        const char* name;
        bool cleared;
        bool found;
    };
    const std::vector<Case> cases{
        {"before the clear", false, false},
        {"after the clear", true, false},
        {"the piece found", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        if (c.cleared)
            complete(ProgressManager::GAME_CLEAR);
        // The bonus piece is identified by a BonusListLayer value, while got() and isGot() take an
        // item type, hence the cast. The same value is used for the check after the tap.
        if (c.found)
            got(static_cast<ItemManager::ItemType>(BonusListLayer::BRIDE_AND_GROOM));
        mark();
        const ObjectLayer* view = open(BrideAndGroom::create());
        EXPECT_FLOAT_EQ(viewNode(view, "front")->getScale(), 1.138f);
        // The piece is sampled right at the opening, during the wait and just before the limit,
        // because a node that is shown first and hidden later would flash on screen.
        for (const double at : {0.0, 1.0, 3.6 - SLACK}) {
            advanceTo(at);
            EXPECT_FALSE(shown(view, "rabbit")) << "nothing flashes before it is live, at " << at;
        }
        // Both conditions are needed: of the three cases only "after the clear" has a live piece,
        // as the third has already found it.
        const bool live = c.cleared && !c.found;
        advanceTo(3.6 + SLACK);
        EXPECT_EQ(shown(view, "rabbit"), live);
        // The glide lasts 0.5 s, from 3.6 s to 4.1 s. The end position is checked in all three
        // cases, even where the piece stays hidden.
        advanceTo(4.1 + SLACK);
        EXPECT_EQ(viewNode(view, "rabbit")->getPosition(), (eng::Vec2{320.0f, 466.0f}));
        if (!live)
            continue;
        tapView(view, "rabbit");
        advance(0.3);
        EXPECT_TRUE(isGot(static_cast<ItemManager::ItemType>(BonusListLayer::BRIDE_AND_GROOM)));
    }
}

TEST_F(DolphinTest, TheSkirtFlipsWithEveryTapAndStartsAsTheLayoutHasIt)
{
    const ObjectLayer* couple = open(BrideAndGroom::create());
    tapView(couple, "front/obj");
    frames(1);
    ASSERT_TRUE(isOnTop<Skirt>());
    const ObjectLayer* skirt = top();
    // Exactly one of the two nodes shows at a time, so both are checked after a tap; a flip that
    // forgot one would show both or neither.
    EXPECT_TRUE(shown(skirt, "front/close"));
    EXPECT_FALSE(shown(skirt, "front/open"));
    tapView(skirt, "front");
    EXPECT_FALSE(shown(skirt, "front/close"));
    EXPECT_TRUE(shown(skirt, "front/open"));
    EXPECT_EQ(effectCount("cushion.mp3"), 1);
    EXPECT_FLOAT_EQ(lastGain("cushion.mp3"), 0.7f);
    tapView(skirt, "front");
    EXPECT_TRUE(shown(skirt, "front/close"));
    EXPECT_FALSE(shown(skirt, "front/open"));
    // The third tap leaves the skirt open on purpose: if the state were kept, the view created
    // next would start open and the check would fail.
    tapView(skirt, "front");

    tapBack();
    advance(0.3);
    skirt = open(Skirt::create());
    EXPECT_TRUE(shown(skirt, "front/close")) << "not kept";
    EXPECT_FALSE(shown(skirt, "front/open"));
}

// Cases: the views of this group on top, the bride placed or not; the game scene's backdrops follow
// the top view.
TEST_F(DolphinTest, TheGameSceneShowsTheSeaOfTheTopView)
{
    for (const bool bride : {false, true}) {
        SCOPED_TRACE(bride);
        startOver();
        if (bride)
            use(ItemManager::BRIDE);
        const eng::Node* sea1 = sceneNode("sea1");
        const eng::Node* sea2 = sceneNode("sea2");
        // The castle stays at the bottom for the whole pass, so going back from the dolphin view
        // also tests that the sea disappears again.
        openCastle();
        EXPECT_FALSE(sea1->isVisible());
        EXPECT_FALSE(sea2->isVisible());
        open(DolphinView::create());
        EXPECT_TRUE(sea1->isVisible());
        EXPECT_FALSE(sea2->isVisible());
        // The backdrop uses the same scale as the dolphin view's "front", 1.21 before the bride
        // and 1.13 after, so the two pictures fit together.
        EXPECT_FLOAT_EQ(sea1->getScale(), bride ? 1.13f : 1.21f);
        EXPECT_EQ(sceneNode("sea1/obj")->isVisible(), bride);
        open(Dolphin::create());
        EXPECT_FALSE(sea1->isVisible()) << "the close-up has no sea behind it";
        tapBack();
        advance(0.3);
        // The sea returns when the close-up goes, without the dolphin view being created again:
        // the backdrop follows whichever view is on top now.
        EXPECT_TRUE(sea1->isVisible());
        tapBack();
        advance(0.3);
        EXPECT_FALSE(sea1->isVisible());
        open(BrideAndGroom::create());
        EXPECT_FALSE(sea1->isVisible());
        EXPECT_TRUE(sea2->isVisible());
        open(Skirt::create());
        EXPECT_FALSE(sea2->isVisible());
    }
}

// Cases: each view of the group and its school.
TEST_F(DolphinTest, EachViewLaysItsFishSchool)
{
    // The four schools all differ, so a view that merely kept the school of the view opened before
    // it would fail.
    const std::vector<std::pair<std::function<ObjectLayer*()>, ObjectLayer::FishSchool>> cases{
        {[] { return DolphinView::create(); }, {{320.0f, 830.0f, 640.0f, 700.0f}, 3.0f, 0.6f}},
        {[] { return Dolphin::create(); }, {{320.0f, 821.0f, 640.0f, 530.0f}, 3.5f, 0.7f}},
        {[] { return BrideAndGroom::create(); }, {{320.0f, 777.0f, 640.0f, 700.0f}, 2.5f, 0.6f}},
        {[] { return Skirt::create(); }, {{320.0f, 750.0f, 640.0f, 580.0f}, 3.0f, 0.7f}},
    };
    for (const auto& [create, school] : cases) {
        const ObjectLayer* view = open(create());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(isFishSchool(school)) << view->getChildren().front()->getName();
    }
}

// A dolphin view without its way to the dolphin could take the bride and never the book.
TEST_F(DolphinTest, ADolphinViewWithoutItsWayToTheDolphinIsNotBuilt)
{
    // The tables are switched before the view is created, so that create() meets the layout
    // without its "touch" node.
    useFixtureTables("brokenLayouts");
    EXPECT_EQ(DolphinView::create(), nullptr);
    // Since create() returns only a null pointer, the log line is what names the layout and the
    // node that could not be found.
    EXPECT_TRUE(eng::Log::contains("DolphinView.csb: no node \"touch\""));
}

} // namespace
