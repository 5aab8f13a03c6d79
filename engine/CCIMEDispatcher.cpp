/*
 * Routes keyboard input from the platform along two paths. Typed text and deletes go to the single
 * attached delegate and are dropped when there is none, while show and hide notices go through
 * notifyAll to the whole list. Attaching also registers and removing also detaches, so an attached
 * delegate is always in the list. The list holds bare pointers, so a delegate has to be removed
 * before it is destroyed.
 */
#include "engine/CCIMEDispatcher.h"

#include <algorithm>

namespace engine {

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher() {
    static CCIMEDispatcher dispatcher;
    return &dispatcher;
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate) {
    if (delegate != nullptr && std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) {
        m_delegates.push_back(delegate);
    }
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate) {
    m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    if (m_pAttached == delegate) {
        m_pAttached = nullptr;
    }
}

// Replaces whoever was attached without telling it; null leaves the list alone and stops typed
// text.
void CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate) {
    addDelegate(delegate);
    m_pAttached = delegate;
}

// Only the current holder can detach: if B has attached since, a late detach from A changes
// nothing. The delegate stays registered for notices.
void CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate) {
    if (m_pAttached == delegate) {
        m_pAttached = nullptr;
    }
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (text == nullptr || length <= 0 || m_pAttached == nullptr) {
        return;
    }
    m_pAttached->insertText(text, length);
}

void CCIMEDispatcher::dispatchDeleteBackward() {
    if (m_pAttached != nullptr) {
        m_pAttached->deleteBackward();
    }
}

void CCIMEDispatcher::notifyAll(Notice notice, CCIMEKeyboardNotificationInfo& info) {
    // A delegate may unregister itself from its notice: walk a snapshot.
    const std::vector<CCIMEDelegate*> delegates = m_delegates;
    for (CCIMEDelegate* delegate : delegates) {
        (delegate->*notice)(info);
    }
}

void CCIMEDispatcher::dispatchKeyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    notifyAll(&CCIMEDelegate::keyboardWillShow, info);
}

void CCIMEDispatcher::dispatchKeyboardDidShow(CCIMEKeyboardNotificationInfo& info) {
    notifyAll(&CCIMEDelegate::keyboardDidShow, info);
}

void CCIMEDispatcher::dispatchKeyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    notifyAll(&CCIMEDelegate::keyboardWillHide, info);
}

void CCIMEDispatcher::dispatchKeyboardDidHide(CCIMEKeyboardNotificationInfo& info) {
    notifyAll(&CCIMEDelegate::keyboardDidHide, info);
}

}  // namespace engine
