#include "engine/CCEGLViewInputSink.h"

#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCKeyboardDispatcher.h"

namespace engine {

void CCEGLViewInputSink::touchBegan(int id, float x, float y, int type) {
    m_pView->handleTouchesBegin(1, &id, &x, &y, type);
}

void CCEGLViewInputSink::touchMoved(int id, float x, float y) {
    m_pView->handleTouchesMove(1, &id, &x, &y);
}

void CCEGLViewInputSink::touchEnded(int id, float x, float y, int type) {
    m_pView->handleTouchesEnd(1, &id, &x, &y, type);
}

void CCEGLViewInputSink::touchCancelled(int id, float x, float y) {
    m_pView->handleTouchesCancel(1, &id, &x, &y);
}

void CCEGLViewInputSink::keyPressed(int gameCode) {
    CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(gameCode, true);
}

void CCEGLViewInputSink::keyReleased(int gameCode) {
    CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(gameCode, false);
}

void CCEGLViewInputSink::insertText(const char* utf8, int length) {
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(utf8, length);
}

void CCEGLViewInputSink::deleteBackward() {
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

void CCEGLViewInputSink::keyboardShown(bool shown) {
    CCIMEKeyboardNotificationInfo info{};
    CCIMEDispatcher* ime = CCIMEDispatcher::sharedDispatcher();
    if (shown) {
        ime->dispatchKeyboardWillShow(info);
        ime->dispatchKeyboardDidShow(info);
    } else {
        ime->dispatchKeyboardWillHide(info);
        ime->dispatchKeyboardDidHide(info);
    }
}

}  // namespace engine
