#pragma once

#include <set>
#include <string>
#include <vector>

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "ObjectLayers/ObjectLayer.h"
#include "tests/game/support/ItemBarTest.h"

namespace game::test {

// Fixture of the room views: the game screen running with its bars shown, views opened over the main
// room, lookups into a view's layout, the game state set as play leaves it, and what the game scene
// shows of the stack, its back button and its touch blocks.
class RoomViewTest : public ItemBarTest {
public:
    // game state, saved as play saves it
    static void complete(ProgressManager::ConditionType condition);
    static void got(ItemManager::ItemType item);
    static void use(ItemManager::ItemType item);
    static bool isComplete(ProgressManager::ConditionType condition);
    static bool isGot(ItemManager::ItemType item);
    static bool isUsed(ItemManager::ItemType item);
    // Puts item into the bar, without its close-up, and selects it there.
    static void select(ItemManager::ItemType item);


protected:
    void SetUp() override;

    // A new install with the game screen running again and the audio record empty, for the cases of
    // a table.
    void startOver();

    // Pushes view over the top view and runs one frame; view is returned (null when it could not be
    // built, which fails the test).
    template <class T>
    static T* open(T* view)
    {
        EXPECT_NE(view, nullptr) << "the view could not be built";
        if (view != nullptr)
            push(view);
        return view;
    }
    static void push(ObjectLayer* view);
    static ObjectLayer* top();
    static size_t stackSize();
    // The node at path ("front/1") under the root of view's layout; null on a miss.
    static eng::Node* viewNode(const ObjectLayer* view, const std::string& path);
    // Taps the centre of the node at path in view, which must exist.
    static void tapView(const ObjectLayer* view, const std::string& path);
    static void tapBack();

    // what a view shows: the node at path in view, which must exist
    static bool shown(const ObjectLayer* view, const std::string& path);
    static int opacityOf(const ObjectLayer* view, const std::string& path);
    // Those of the nodes parent/name that are shown.
    static std::set<std::string> shownAmong(const ObjectLayer* view, const std::string& parent,
                                            const std::vector<std::string>& names);
    // The top view of the game scene is a T.
    template <class T>
    static bool isOnTop()
    {
        return dynamic_cast<const T*>(top()) != nullptr;
    }

    // The back button takes taps (and the scene's block panel lets them through).
    static bool isBackButtonLive();
    // Whole-screen touch blocks on the current screen layer.
    static int blockerCount();
    // The game scene's fish swim as the school lays them: its area (lowered by a fish's length), its
    // seconds, its scale, and every fish at a height inside the area.
    static bool isFishSchool(const ObjectLayer::FishSchool& school);
};

} // namespace game::test
