/*
 * Dispatches a tap on the front picture by the selected item: the chili pepper leads to shoot, and
 * the cotton candy leads to feed once the pepper has been used. init looks up the nodes and binds
 * the taps, then loadLayer sets what shows from the saved state. shoot starts a flight, a spin, a
 * shrink and a delayed after-effect side by side; nothing but their durations keeps them in step,
 * so changing one constant means checking the others.
 */
#include "ObjectLayers/LeftWall/WhaleShark.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "ObjectLayers/LeftWall/WhaleSharkStomach.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/ParticleSystem.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

// The area is given by its centre, so this school spans x 128 to 238 and y 346 to 476.
const ObjectLayer::FishSchool FISH{{183.0f, 411.0f, 110.0f, 130.0f}, 1.0f, 0.5f};

// the throw
constexpr eng::Vec2 THROW_GRAVITY{0.0f, -500.0f};
constexpr float THROW_SPEED = 0.75f;
// By plain ballistics the picture climbs 860² / (2 · 500), about 740 units, before it turns back.
constexpr eng::Vec2 THROW_VELOCITY{0.0f, 860.0f};
constexpr float THROW_BLOCK_SECONDS = 4.0f;
constexpr float JUMP_GAIN = 0.5f;
constexpr int SHRINK_STEPS = 100;
constexpr double SHRINK_STEP_SECONDS = 0.035;
constexpr double SHRINK_FACTOR = 0.965;
constexpr float SPIN_SECONDS = 2.9f;
constexpr float SPIN_DEGREES = 1000.0f;
constexpr float VANISH_SECONDS = 0.1f;
constexpr float AFTER_EFFECT_DELAY_SECONDS = 4.0f;
// the body of the thrown picture
constexpr float RADIUS_OF_WIDTH = 0.25f;
constexpr eng::PhysicsMaterial BULLET_MATERIAL{10.0f, 0.5f, 10.0f};
constexpr float BULLET_MASS = 50.0f;

// the feeding
constexpr float FEED_IGNORE_SECONDS = 3.2f;
constexpr float POWER_DOWN_GAIN = 0.5f;
constexpr float POWER_DOWN_DELAY_SECONDS = 1.5f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float EATING_SECONDS = 1.0f;

} // namespace

WhaleShark* WhaleShark::create()
{
    return eng::createObject<WhaleShark>();
}

bool WhaleShark::init()
{
    if (!initWithLayout(LAYER_NAME))
        return false;
    // The widget is kept because loadLayer decides whether this way in shows; the tap is bound
    // here regardless.
    obj = setNextLayerEvent(Name::OBJ, &createView<WhaleSharkStomach>);
    action = frontChild<eng::Node>(Name::ACTION_);
    bullet = frontChild<eng::ui::Widget>(Name::BULLET);
    eye = frontChild<eng::Node>(Name::EYE);
    particle = frontChild<eng::ParticleSystem>(Name::PARTICLE);
    setBonusGameItem(BonusListLayer::WHALE_SHARK, frontChild<eng::ui::Widget>(Name::RABBIT));
    setWidgetEvent(views.front(), [this] { tap(); });
    // Must come last: it calls loadLayer, which reads the pointers set above.
    finishInit();
    return true;
}

void WhaleShark::loadLayer()
{
    setShown(obj, isComplete(ProgressManager::BLUE_TRAIN_OPENED));
    showAfterEffect(isUsed(ItemManager::CHILI_PEPPER) && !isCleared());
    layFish(FISH);
}

void WhaleShark::tap()
{
    if (isSelected(ItemManager::CHILI_PEPPER))
        shoot();
    else if (isSelected(ItemManager::COTTON_CANDY) && isUsed(ItemManager::CHILI_PEPPER))
        feed();
}

void WhaleShark::shoot()
{
    // The world keeps this gravity and speed for the rest of the game scene.
    SceneManager::getInstance()->setGravity(THROW_GRAVITY, THROW_SPEED);
    GameManager::getInstance()->createTouchBlockLayer(THROW_BLOCK_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::JUMP, JUMP_GAIN);
    if (bullet != nullptr) {
        shrinkBullet();
        // The body must exist before setVelocity below can reach it through getPhysicsBody. With
        // zero masks the flight depends on gravity and the start velocity alone.
        setupObejct(bullet, 0, 0, 0);
        bullet->runAction(
            eng::Sequence::create(eng::RotateTo::create(SPIN_SECONDS, SPIN_DEGREES), eng::FadeOut::create(VANISH_SECONDS)));
        bullet->getPhysicsBody()->setVelocity(THROW_VELOCITY);
        bullet->setVisible(true);
    }
    // Runs on the view, not on bullet, so the eye and the fire appear even when the layout has no
    // bullet.
    runAction(eng::Sequence::create(eng::DelayTime::create(AFTER_EFFECT_DELAY_SECONDS),
                                    eng::CallFunc::create([this] { showAfterEffect(true); })));
    ItemManager::getInstance()->removeItem(ItemManager::CHILI_PEPPER);
}

void WhaleShark::setupObejct(eng::ui::Widget* widget, int categoryBitmask, int collisionBitmask, int contactTestBitmask)
{
    // For example, a widget 200 wide at scale 0.5 gets a radius of 200 · 0.25 · 0.5 = 25. The
    // radius is worked out here once, from the scale at the time of the call.
    const float radius = widget->getContentSize().width * RADIUS_OF_WIDTH * widget->getScale();
    eng::PhysicsBody* body = eng::PhysicsBody::createCircle(radius, BULLET_MATERIAL);
    body->setDynamic(true);
    body->setMass(BULLET_MASS);
    body->setCategoryBitmask(categoryBitmask);
    body->setCollisionBitmask(collisionBitmask);
    body->setContactTestBitmask(contactTestBitmask);
    body->setPositionOffset(eng::Vec2::ZERO);
    widget->setPhysicsBody(body);
}

// bullet must not be null: the queued steps use it unchecked, and shoot calls this inside its own
// null test.
void WhaleShark::shrinkBullet()
{
    for (int i = 0; i < SHRINK_STEPS; ++i) {
        // Step 0 is due at once, step 1 after 0.035 s and step 99 after 3.465 s.
        const auto delaySeconds = static_cast<float>(i * SHRINK_STEP_SECONDS);
        runAction(eng::Sequence::create(eng::DelayTime::create(delaySeconds), eng::CallFunc::create([this] {
                                            // Works on the current scale, so the steps compound:
                                            // about 5% of the start scale is left when the fade
                                            // begins at 2.9 s, and about 3% after the hundredth
                                            // step.
                                            bullet->setScale(static_cast<float>(bullet->getScale() * SHRINK_FACTOR));
                                        })));
    }
}

void WhaleShark::showAfterEffect(bool shown)
{
    setShown(eye, shown);
    if (particle == nullptr)
        return;
    if (shown)
        particle->resetSystem();
    else
        particle->stopSystem();
}

void WhaleShark::feed()
{
    // Must outlast the sequence below, which takes 1 + 1 + 1 = 3 s; otherwise a second tap could
    // start another feeding while the candy is still in the bar.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FEED_IGNORE_SECONDS);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::POWER_DOWN, POWER_DOWN_GAIN,
                                             POWER_DOWN_DELAY_SECONDS);
    if (action == nullptr)
        return;
    // The cotton candy by its id: whatever is selected by then, only the candy is spent.
    action->runAction(eng::Sequence::create(eng::FadeIn::create(FADE_SECONDS), eng::DelayTime::create(EATING_SECONDS),
                                            eng::FadeOut::create(FADE_SECONDS), eng::CallFunc::create([] {
                                                // Removing first frees a slot: a full bar goes from
                                                // six items to five, then back to six with the
                                                // shovel.
                                                ItemManager::getInstance()->removeItem(ItemManager::COTTON_CANDY);
                                                ItemManager::getInstance()->addItem(ItemManager::SHOVEL);
                                            })));
}
