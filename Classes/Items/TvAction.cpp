/*
 * Plays a timed overlay that sets itself off in init() and needs no further call once it is in a
 * scene. On its clock the layout fades in until 1.0 s, the TV node grows from 1.5 s to 1.6 s,
 * close() runs at 4.0 s and the overlay is gone at 5.0 s. The interaction block begun in init()
 * has no time limit of its own and is lifted at the end of the fade in close().
 */
#include "Items/TvAction.h"

#include "Common/LayoutLookup.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Scenes/GameScene.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

namespace {

constexpr float FADE_SECONDS = 1.0f;
constexpr float POP_DELAY_SECONDS = 1.5f;
constexpr float POP_SECONDS = 0.1f;
constexpr float POP_SCALE = 1.1f;
constexpr float CLOSE_DELAY_SECONDS = 4.0f;

} // namespace

TvAction* TvAction::create()
{
    return eng::createObject<TvAction>();
}

bool TvAction::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    rootNode = eng::LayoutLoader::createNode(LAYER_NAME);
    if (rootNode == nullptr)
        return false;
    eng::Node* tv = Vantor::LayoutLookup::child<eng::Node>(rootNode, ObjectConstants::ObjectName::TV, LAYER_NAME);
    if (tv == nullptr)
        return false;
    addChild(rootNode);
    // Starts fully transparent, so that the fade-in has something to raise and the layout does not
    // show at full strength first.
    rootNode->setOpacity(0);
    rootNode->runAction(eng::FadeIn::create(FADE_SECONDS));
    // Until close has faded the overlay out.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    tv->runAction(
        eng::Sequence::create(eng::DelayTime::create(POP_DELAY_SECONDS), eng::ScaleTo::create(POP_SECONDS, POP_SCALE)));
    runAction(eng::Sequence::create(eng::DelayTime::create(CLOSE_DELAY_SECONDS),
                                    eng::CallFunc::create([this] { close(); })));
    return true;
}

// The view is refreshed before the fade starts, while the overlay still covers it, so the fade
// uncovers the new state. Without a game scene only the refresh is dropped: the overlay must still
// go and lift its block. The last call of the callback uses no member, since the overlay has been
// removed by then.
void TvAction::close()
{
    if (auto* scene = SceneManager::getInstance()->getCurrentLayerAs<GameScene>())
        scene->loadObjectLayers();
    else
        eng::log("TvAction::close: the current screen is not the game scene; there is no view to refresh");
    rootNode->runAction(eng::Sequence::create(eng::FadeOut::create(FADE_SECONDS), eng::CallFunc::create([this] {
                                                  removeFromParent();
                                                  GameManager::getInstance()->endIgnoringInteractionEvents();
                                              })));
}
