/*
 * Stacks a title, optional texts and one icon row per list item into a framed box. Creation only
 * stores the values; the first show turns them into labels, and later shows adjust the anchor and
 * size of the box found by its tag. Values set after that first show are stored but do not reach
 * the screen.
 */
#include "ui/hovers/KVHoverLateBindGenericArray.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericListItem.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kItemListHoverBoxTag = 1;
constexpr int kItemListHoverWidth = 720;

}  // namespace

KVHoverLateBindGenericArray* KVHoverLateBindGenericArray::create(engine::CCArray* items, const std::string& title,
                                                                 const std::string& subtitle, const std::string& text,
                                                                 int groupId) {
    auto* hover = started(new KVHoverLateBindGenericArray());
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setItems(items);
    hover->setTitle(title);
    hover->setSubtitle(subtitle);
    hover->setBodyText(text);
    hover->setGroupId(groupId);
    return hover;
}

KVHoverLateBindGenericArray::~KVHoverLateBindGenericArray() {
    if (m_items != nullptr) {
        m_items->release();
    }
}

engine::CCArray* KVHoverLateBindGenericArray::getItems() {
    return m_items;
}
// Retaining before releasing matters when the same array is set again: its count cannot drop to
// zero in between.
void KVHoverLateBindGenericArray::setItems(engine::CCArray* items) {
    if (items != nullptr) items->retain();
    if (m_items != nullptr) m_items->release();
    m_items = items;
}
std::string KVHoverLateBindGenericArray::getSubtitle() {
    return m_subtitle;
}
void KVHoverLateBindGenericArray::setSubtitle(const std::string& subtitle) {
    m_subtitle = subtitle;
}
std::string KVHoverLateBindGenericArray::getBodyText() {
    return m_bodyText;
}
void KVHoverLateBindGenericArray::setBodyText(const std::string& text) {
    m_bodyText = text;
}

void KVHoverLateBindGenericArray::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible) {
        return;
    }
    if (!isBuilt()) {
        buildBox();
        return;
    }
    // The hover's anchor may have changed since the last show, so the box takes it over again. If
    // the frame was missing at build time no box carries the tag, and nothing is adjusted.
    if (CCNode* box = getChildByTag(kItemListHoverBoxTag)) {
        box->setAnchorPoint(getAnchorPoint());
        setContentSize(box->getContentSize());
    }
}

void KVHoverLateBindGenericArray::buildBox() {
    // Set before the work starts, so a build that ends early for lack of a frame is not repeated
    // on every show.
    setBuilt(true);
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setSpacing(2);
    stack->addNode(makeLabel(getTitle(), -1, kKVFontModalTitle, kItemListHoverWidth));
    // An empty subtitle or text gets no label and so takes up no row or spacing; the title is
    // added even when empty.
    if (!m_subtitle.empty()) {
        stack->addNode(makeLabel(m_subtitle, -1, kKVFontBodySmallBlue, kItemListHoverWidth));
    }
    if (!m_bodyText.empty()) {
        stack->addNode(makeLabel(m_bodyText, -1, kKVFontBodySmallWhite, kItemListHoverWidth));
    }
    // The null test is part of the loop condition, so a hover without items still gets its title
    // and texts.
    for (unsigned int i = 0; m_items != nullptr && i < m_items->count(); ++i) {
        if (auto* item = dynamic_cast<KVEGenericListItem*>(m_items->objectAtIndex(i))) {
            stack->addNode(
                addTextArea(item->getText(), -1, kKVFontBodySmallWhite, 3, item->getImageName(), kItemListHoverWidth));
        }
    }
    CCScale9Sprite* box = frameStack(stack, 780);
    if (box == nullptr) {
        return;  // the package lacks the box's frame
    }
    box->setTag(kItemListHoverBoxTag);
    // Only the height is taken over here, with a width of 0; a later show replaces this with the
    // box's full size.
    setContentSize(CCSize(0, box->getContentSize().height));
}
