/*
 * Keeps a scroll controller and an area number, and answers a visibility call by making that area
 * the controller's active view.
 */
#include "ui/hovers/KVHoverScroll.h"

#include "ui/base/KVScrollController.h"

KVHoverScroll* KVHoverScroll::create(int scrollArea, KVScrollController* controller, int groupId) {
    auto* hover = new KVHoverScroll();
    hover->init(scrollArea, controller);
    hover->autorelease();
    hover->setGroupId(groupId);
    return hover;
}

bool KVHoverScroll::init(int scrollArea, KVScrollController* controller) {
    m_scrollArea = scrollArea;
    m_controller = controller;
    return true;
}

KVScrollController* KVHoverScroll::getScrollController() {
    return m_controller;
}
void KVHoverScroll::setScrollController(KVScrollController* controller) {
    m_controller = controller;
}
int KVHoverScroll::getScrollArea() {
    return m_scrollArea;
}
void KVHoverScroll::setScrollArea(int scrollArea) {
    m_scrollArea = scrollArea;
}

// The flag is ignored and the base setVisible is not called, so hiding reaches the controller just
// as showing does; with a null controller the call does nothing.
void KVHoverScroll::setVisible(bool) {
    if (m_controller != nullptr) {
        m_controller->setActiveView(m_scrollArea);
    }
}
