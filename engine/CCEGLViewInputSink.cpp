#include "engine/CCEGLViewInputSink.h"

#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCKeyboardDispatcher.h"
#include "engine/CCKeypadDispatcher.h"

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

namespace {

constexpr int kInputSinkEscapeCode = 27;

// Escape is the desktop's back key, except while something types: a text
// field or the on-screen name keyboard holds the text input and takes
// Escape as a key of its own (the keyboard cancels with it).
bool escapeIsBackKey(int gameCode) {
    return gameCode == kInputSinkEscapeCode && CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate() == nullptr;
}

}  // namespace

void CCEGLViewInputSink::keyPressed(int gameCode) {
    CCDirector* director = CCDirector::sharedDirector();
    if (escapeIsBackKey(gameCode)) {
        director->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
        return;
    }
    director->getKeyboardDispatcher()->dispatchKeyboardEvent(gameCode, true);
}

void CCEGLViewInputSink::keyReleased(int gameCode) {
    // The back key acted on the press; its release reaches nobody, so a
    // screen that also closes on the Escape key's release is not closed twice.
    if (escapeIsBackKey(gameCode)) return;
    CCDirector::sharedDirector()->getKeyboardDispatcher()->dispatchKeyboardEvent(gameCode, false);
}

void CCEGLViewInputSink::insertText(const char* utf8, int length) {
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(utf8, length);
}

void CCEGLViewInputSink::deleteBackward() {
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

bool CCEGLViewInputSink::wantsText() {
    return CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate() != nullptr;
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
