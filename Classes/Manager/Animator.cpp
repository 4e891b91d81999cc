/*
 * Builds two temporary effects on a screen layer and leaves their ends to timed actions. The iris
 * is an inverted clipping node: createStencil() makes the disc, clipping() lays a coloured field
 * under it and scales the disc to uncover or cover the screen. The movie is a player added to the
 * current screen layer and removed by an action on that same layer. The effects are held by their
 * parent nodes, not by the animator.
 */
#include "Manager/Animator.h"

#include <cmath>
#include <vector>

#include "Common/BaseLayer.h"
#include "NativeLauncher.h"
#include "Common/Scene.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseInOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/VideoPlayer.h"

namespace {

// The circle: 50 vertices at whole-degree angles, 700 points out, which covers the canvas at scale 1.
// The degree factor is 3.14 / 180, so the polygon is close to, not exactly, a circle.
constexpr int IRIS_VERTICES = 50;
constexpr double IRIS_RADIUS = 700.0;
constexpr double IRIS_RADIANS_PER_DEGREE = 0.017444444444444446;
constexpr float IRIS_EASE_RATE = 2.0f;
constexpr eng::Color4B IRIS_COLOR{115, 191, 234, 255};

constexpr float MOVIE_WIDTH = 640.0f;
constexpr float MOVIE_HEIGHT = 1136.0f;

} // namespace

Animator* Animator::obj = nullptr;

Animator* Animator::getInstance()
{
    if (obj == nullptr) {
        obj = new Animator();
        obj->init();
    }
    return obj;
}

eng::ClippingNode* Animator::clipping(bool open, bool, float seconds, eng::Node* parent)
{
    if (parent == nullptr) {
        eng::log("Animator::clipping: no screen layer to put the iris on");
        return nullptr;
    }
    eng::Node* stencil = createStencil();
    eng::ClippingNode* iris = eng::ClippingNode::create(stencil);
    // Inverted, the field is drawn outside the disc and left out inside it. At scale 0 the field
    // therefore covers the whole screen, and at scale 1 it is wholly cut away.
    iris->setInverted(true);
    iris->setAlphaThreshold(1.0f);
    parent->addChild(iris);
    stencil->setScale(open ? 0.0f : 1.0f);
    if (BaseLayer* field = BaseLayer::create(IRIS_COLOR)) {
        field->setPosition(0.0f, 0.0f);
        iris->addChild(field);
    }
    // Runs after the scaling in both directions, but only an opening iris is removed, as it no
    // longer shows anything. A closed one has to stay, or the screen beneath would reappear.
    eng::CallFunc* finish = eng::CallFunc::create([open, iris] {
        if (open)
            iris->removeFromParent();
    });
    stencil->runAction(eng::EaseInOut::create(
        eng::Sequence::create(eng::ScaleTo::create(seconds, open ? 1.0f : 0.0f), finish), IRIS_EASE_RATE));
    return iris;
}

eng::Node* Animator::createStencil()
{
    std::vector<eng::Vec2> vertices;
    vertices.reserve(IRIS_VERTICES);
    for (int i = 0; i < IRIS_VERTICES; ++i) {
        // Multiplies before dividing, in integers, so each 7.2 degree step is cut to a whole
        // degree without the error adding up: i = 1 gives 7, i = 4 gives 28, i = 5 gives 36 and i
        // = 49 gives 352. Dividing first would give steps of 7 and stop at 343, leaving a wide
        // flat side.
        const double radians = ((i * 360) / IRIS_VERTICES) * IRIS_RADIANS_PER_DEGREE;
        vertices.emplace_back(static_cast<float>(std::cos(radians) * IRIS_RADIUS),
                              static_cast<float>(std::sin(radians) * IRIS_RADIUS));
    }
    eng::DrawNode* shape = eng::DrawNode::create();
    shape->drawPolygon(vertices.data(), IRIS_VERTICES, eng::Color4F::WHITE, 0.0f, eng::Color4F::WHITE);
    const eng::Size visible = eng::Director::getInstance().getVisibleSize();
    // The vertices lie around the origin, so this puts the centre of scaling in the middle of the
    // screen. On a 640 x 1136 canvas a corner is about 652 points away, within the radius of 700.
    shape->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    return shape;
}

void Animator::showMovie(const std::string& file, float seconds)
{
    Vantor::Scene* layer = SceneManager::getInstance()->getCurrentLayer();
    if (layer == nullptr) {
        eng::log("Animator::showMovie(%s): no screen layer to show the movie on", file.c_str());
        return;
    }
    GameManager::getInstance()->createTouchBlockLayer(seconds);
    eng::ui::VideoPlayer* movie = eng::ui::VideoPlayer::create();
    movie->setContentSize(eng::Size{MOVIE_WIDTH, MOVIE_HEIGHT});
    movie->setPosition(MOVIE_WIDTH / 2.0f, MOVIE_HEIGHT / 2.0f);
    movie->setTouchEnabled(false);
    movie->setScale(1.0f);
    movie->setKeepAspectRatioEnabled(true);
    layer->addChild(movie);
    movie->setFileName(file);
    movie->play();
    NativeLauncher::createView(seconds);
    // The action runs on the layer that also holds the movie, so the plain pointer is used only
    // while that layer is still there to run it.
    layer->runAction(eng::Sequence::create(eng::DelayTime::create(seconds),
                                           eng::CallFunc::create([movie] { movie->removeFromParent(); })));
}
