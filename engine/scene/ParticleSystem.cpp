#include "engine/scene/ParticleSystem.h"

namespace eng {

ParticleSystem* ParticleSystem::create()
{
    return createObject<ParticleSystem>();
}

ParticleSystem* ParticleSystem::create(const std::string& fileName)
{
    auto* system = new ParticleSystem();
    return autoreleaseIfInitialised(system, system->initWithFile(fileName));
}

bool ParticleSystem::initWithFile(const std::string& fileName)
{
    if (!init())
        return false;
    fileName_ = fileName;
    return true;
}

void ParticleSystem::resetSystem()
{
    active_ = true;
    elapsedSeconds_ = 0.0;
    ++restartCount_;
}

void ParticleSystem::stopSystem()
{
    active_ = false;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt)
{
    if (!active_ || durationSeconds_ < 0.0f)
        return;
    elapsedSeconds_ += dt;
    if (elapsedSeconds_ < durationSeconds_)
        return;
    active_ = false;
    // Removal may let go of the last holder: nothing touches this system afterwards.
    if (autoRemoveOnFinish_)
        removeFromParent();
}

} // namespace eng
