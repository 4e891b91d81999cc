/*
 * Measures how long an entry has gone untouched and keeps the game scene's touch switched off
 * while a correct one waits.
 */
#include "ObjectLayers/CodeCheck.h"

#include "Manager/GameManager.h"

CodeCheck::CodeCheck(float& timer) : timerSeconds(timer)
{
}

void CodeCheck::restart()
{
    timerSeconds = 0.0f;
}

bool CodeCheck::update(float dt, bool correct)
{
    // Time also runs while the entry is wrong, so one that turns correct without restart() may be
    // accepted at once.
    timerSeconds += dt;
    setBackButtonMuted(correct);
    if (!correct || timerSeconds <= GRACE_SECONDS)
        return false;
    GameManager::getInstance()->beginIgnoringInteractionEvents(ACCEPT_BLOCK_SECONDS);
    setBackButtonMuted(false);
    return true;
}

void CodeCheck::release()
{
    setBackButtonMuted(false);
}

void CodeCheck::setBackButtonMuted(bool muted)
{
    if (muted == backButtonMuted)
        return;
    backButtonMuted = muted;
    GameManager::getInstance()->setGameSceneTouchEnabled(!muted);
}
