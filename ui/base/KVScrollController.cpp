/*
 * Turns a released key into one jump of a scroll view. The active index picks both the view and
 * its step, then the offset moves along y and is held at the limit in the direction of travel. The
 * view pointers are plain references, so clear them before their views are destroyed.
 */
#include "ui/base/KVScrollController.h"

#include <algorithm>

#include "engine/extensions/CCScrollView.h"
#include "platform/KeyCodeTable.h"

namespace {

constexpr float kPrimaryStep = 100;
constexpr float kSecondaryStep = 25;

constexpr int kKeyPageUp = 33;
constexpr int kKeyPageDown = 34;

}  // namespace

KVScrollController* KVScrollController::create() {
    // Nothing to initialise beyond the fields' defaults.
    auto* controller = new KVScrollController();
    controller->autorelease();
    return controller;
}

bool KVScrollController::init() {
    return true;
}

engine::extension::CCScrollView* KVScrollController::getPrimaryView() {
    return m_primaryView;
}
void KVScrollController::setPrimaryView(engine::extension::CCScrollView* view) {
    m_primaryView = view;
}
engine::extension::CCScrollView* KVScrollController::getSecondaryView() {
    return m_secondaryView;
}
void KVScrollController::setSecondaryView(engine::extension::CCScrollView* view) {
    m_secondaryView = view;
}
int KVScrollController::getActiveView() {
    return m_activeView;
}
void KVScrollController::setActiveView(int which) {
    m_activeView = which;
}

void KVScrollController::handleKey(int keyCode) {
    engine::extension::CCScrollView* view = nullptr;
    float step = 0;
    if (m_activeView == 0) {
        view = m_primaryView;
        step = kPrimaryStep;
    } else if (m_activeView == 1) {
        view = m_secondaryView;
        step = kSecondaryStep;
    }
    // An index other than 0 or 1 leaves view null, so it ends here as an unset view does; a hidden
    // view keeps its offset.
    if (view == nullptr || !view->isVisible()) {
        return;
    }
    // Lower offsets show the top of the content.
    engine::CCPoint offset = view->getContentOffset();
    if (keyCode == kKeyPageUp || keyCode == platform::KeyCodeTable::kScrollUp) {
        const float lowest = view->minContainerOffset().y;
        offset.y = offset.y - step >= lowest ? offset.y - step : lowest;
    } else if (keyCode == kKeyPageDown || keyCode == platform::KeyCodeTable::kScrollDown) {
        // Offset 0 shows the bottom: from -150 the primary view goes to -50, then to 0 rather than
        // 50.
        offset.y = std::min(offset.y + step, 0.0f);
    } else {
        return;
    }
    view->setContentOffset(offset, false);
}
