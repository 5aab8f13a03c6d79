// The texts under a node that a scroll view's edges cut or hide at its
// present offset: each shown, non-empty label whose box does not lie whole
// inside the view, by its words. Header only.
#pragma once

#include <string>
#include <vector>

#include "engine/CCAffineTransform.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScrollView.h"
#include "tests/support/NodeSearch.h"

inline std::vector<std::string> textsOutsideView(engine::CCNode* node, engine::extension::CCScrollView* view) {
    const engine::CCPoint origin = view->convertToWorldSpace(engine::CCPoint(0, 0));
    const engine::CCSize size = view->getViewSize();
    std::vector<std::string> outside;
    for (engine::CCLabelBMFont* text : shownDescendantsOf<engine::CCLabelBMFont>(node)) {
        const std::string words = text->getString();
        if (words.empty()) continue;
        const engine::CCRect box = engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, text->getContentSize().width, text->getContentSize().height),
            text->nodeToWorldTransform());
        const bool inside = box.getMinX() >= origin.x - 0.5f && box.getMaxX() <= origin.x + size.width + 0.5f &&
                            box.getMinY() >= origin.y - 0.5f && box.getMaxY() <= origin.y + size.height + 0.5f;
        if (!inside) outside.push_back(words);
    }
    return outside;
}
