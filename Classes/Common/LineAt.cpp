/*
 * Loads the dialog's layout, binds its taps and plays the pop in and out. The init method finds
 * the nodes, ties the close button and frame to the pop away and the picture to the page jump,
 * then starts the pop in itself, so a caller has no animation to start. The pop away ends by
 * setting up notifications and removing the dialog.
 */
#include "Common/LineAt.h"

#include "Common/LayoutLookup.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "NativeLauncher.h"
#include "engine/action/CallFunc.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

// The fade and the pair of scalings both fill this time: 0.4 s up to 1.2 and 0.1 s back to 1 on
// the way in, 0.1 s up and 0.4 s down to 0 on the way out.
constexpr float POP_SECONDS = 0.5f;
// The pop overshoots to this scale, for 0.1 s at the far end of the pop.
constexpr float OVERSHOOT_SCALE = 1.2f;
constexpr float OVERSHOOT_SECONDS = 0.1f;
// Popping away blocks touches a little longer than it lasts.
constexpr float POP_AWAY_BLOCK_SECONDS = POP_SECONDS + 0.2f;
constexpr float EASE_RATE = 2.0f;

eng::FiniteTimeAction* eased(eng::FiniteTimeAction* action)
{
    return eng::EaseInOut::create(action, EASE_RATE);
}

} // namespace

LineAt* LineAt::create()
{
    return eng::createObject<LineAt>();
}

bool LineAt::init()
{
    if (!BaseLayer::init(eng::Color4B{0, 0, 0, 0}))
        return false;
    eng::Node* root = eng::LayoutLoader::createNode(LAYER_NAME);
    frame = Vantor::LayoutLookup::child<eng::ui::ImageView>(root, Constants::FrameLayer::FRAME, LAYER_NAME);
    closeButton = Vantor::LayoutLookup::child<eng::ui::Button>(frame, ObjectConstants::ObjectName::CLOSE, LAYER_NAME);
    image = Vantor::LayoutLookup::child<eng::ui::ImageView>(frame, ObjectConstants::ObjectName::IMAGE, LAYER_NAME);
    // Tested after all three lookups, which accept a null parent, so one run logs every missing
    // node.
    if (frame == nullptr || closeButton == nullptr || image == nullptr)
        return false;

    // Transparent before the layer can be drawn, so the fade in starts from nothing.
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(frame, [this] { runAnimation(false); });
    setWidgetEvent(image, [] { NativeLauncher::jumpUrl(NativeLauncher::Url::MESSENGER_PAGE); });
    addChild(root);
    runAnimation(true);
    // Reached only once the nodes are found, so a layout that fails is not recorded as shown.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::runAnimation(bool in)
{
    GameManager::getInstance()->createTouchBlockLayer(in ? POP_SECONDS : POP_AWAY_BLOCK_SECONDS);
    if (in) {
        frame->setScale(0.0f);
        frame->runAction(eased(eng::FadeIn::create(POP_SECONDS)));
        frame->runAction(
            eng::Sequence::create(eased(eng::ScaleTo::create(POP_SECONDS - OVERSHOOT_SECONDS, OVERSHOOT_SCALE)),
                                  eased(eng::ScaleTo::create(OVERSHOOT_SECONDS, 1.0f))));
    } else {
        frame->runAction(eng::Sequence::create(eased(eng::ScaleTo::create(OVERSHOOT_SECONDS, OVERSHOOT_SCALE)),
                                               eased(eng::ScaleTo::create(POP_SECONDS - OVERSHOOT_SECONDS, 0.0f))));
        frame->runAction(eng::Sequence::create(eased(eng::FadeTo::create(POP_SECONDS, 0)),
                                               eng::CallFunc::create([this] {
                                                   // Runs before the removal, which may destroy the
                                                   // dialog.
                                                   NativeLauncher::setupNotification();
                                                   removeFromParent();
                                               })));
    }
    closeButton->setTouchEnabled(in);
}
