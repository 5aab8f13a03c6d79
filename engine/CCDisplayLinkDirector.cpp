#include "engine/CCDisplayLinkDirector.h"

#include "engine/CCPoolManager.h"
#include "platform/CCApplication.h"
#include "platform/CCDisplayLinkDriver.h"

namespace engine {

namespace {

// Asks the platform to call the director's main loop every interval.
void startDisplayLink(double interval) {
    if (CCApplication* application = CCApplication::sharedApplication()) {
        application->setAnimationInterval(interval);
    } else {
        CCDisplayLinkDriver::sharedDriver()->setFrameInterval(interval);
    }
    CCDisplayLinkDriver::sharedDriver()->setFrameCallback(
        [] { CCDirector::sharedDirector()->mainLoop(); });
}

}  // namespace

void CCDisplayLinkDirector::setAnimationInterval(double interval) {
    m_dAnimationInterval = interval;
    if (!m_bInvalid) {
        stopAnimation();
        startAnimation();
    }
}

void CCDisplayLinkDirector::stopAnimation() { m_bInvalid = true; }

void CCDisplayLinkDirector::startAnimation() {
    currentTimeOfDay(&m_lastUpdate);
    m_bInvalid = false;
    startDisplayLink(m_dAnimationInterval);
}

void CCDisplayLinkDirector::mainLoop() {
    if (m_bPurgeDirectorInNextLoop) {
        m_bPurgeDirectorInNextLoop = false;
        purgeDirector();
    } else if (!m_bInvalid) {
        drawScene();
        CCPoolManager::sharedPoolManager()->pop();
    }
}

}  // namespace engine
