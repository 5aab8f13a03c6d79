/*
 * Each call from the view's frame loop becomes at most one drawn frame, and one flag decides
 * whether that call does any work.
 */
#include "engine/CCDisplayLinkDirector.h"

#include "engine/CCEGLViewProtocol.h"
#include "engine/CCPoolManager.h"

namespace engine {

void CCDisplayLinkDirector::setAnimationInterval(double interval) {
    m_dAnimationInterval = interval;
    if (!m_bInvalid) {
        stopAnimation();
        startAnimation();
    }
}

void CCDisplayLinkDirector::stopAnimation() {
    m_bInvalid = true;
}

void CCDisplayLinkDirector::startAnimation() {
    // Time spent stopped must not count towards the next frame's delta, so the clock restarts
    // here.
    currentTimeOfDay(&m_lastUpdate);
    m_bInvalid = false;
    // The view's platform calls the main loop from its frame loop.
    if (m_pobOpenGLView != nullptr) {
        m_pobOpenGLView->startFrameLoop(m_dAnimationInterval);
    }
}

void CCDisplayLinkDirector::mainLoop() {
    // Tested before the stopped flag, so a requested end still happens while stopped.
    if (m_bPurgeDirectorInNextLoop) {
        m_bPurgeDirectorInNextLoop = false;
        purgeDirector();
    } else if (!m_bInvalid) {
        drawScene();
        CCPoolManager::sharedPoolManager()->pop();
    }
}

}  // namespace engine
