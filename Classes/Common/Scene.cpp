/*
 * Gives the touch hooks empty bodies, so a screen overrides just those it needs, and has
 * SceneManager forget a layer that is destroyed.
 */
#include "Common/Scene.h"

#include "Manager/SceneManager.h"

namespace Vantor {

Scene::~Scene()
{
    // The derived screen's own part is already gone here.
    SceneManager::forgetLayer(this);
}

void Scene::touch(const eng::Vec2&)
{
}

void Scene::touchMoved(const eng::Vec2&)
{
}

void Scene::touchEnded(const eng::Vec2&)
{
}

void Scene::touchCancelled(const eng::Vec2&)
{
}

void Scene::touch(const eng::Vec2&, int)
{
}

void Scene::touchMoved(const eng::Vec2&, int)
{
}

void Scene::touchEnded(const eng::Vec2&, int)
{
}

void Scene::touchCancelled(const eng::Vec2&, int)
{
}

} // namespace Vantor
