#include "platform/ScreenText.h"

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"

namespace platform {

namespace {

// Walks the shown nodes in drawing order; the last match is the one drawn on
// top. A picture button is named by its caption.
void findShownCaption(engine::CCNode* node, const std::string& text, engine::CCNode** found) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        if (label->getDisplayedOpacity() > 0 && label->getString() == text) *found = label;
    }
    if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) {
        if (item->getCaption() == text) *found = item;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        findShownCaption(static_cast<engine::CCNode*>(children->objectAtIndex(i)), text, found);
    }
}

}  // namespace

bool ScreenText::find(const std::string& text, float* x, float* y) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCNode* found = nullptr;
    findShownCaption(director->getRunningScene(), text, &found);
    if (found == nullptr) return false;
    const engine::CCSize& size = found->getContentSize();
    engine::CCPoint centre = found->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    *x = centre.x;
    *y = director->getOpenGLView()->getDesignResolutionSize().height - centre.y;
    return true;
}

}  // namespace platform
