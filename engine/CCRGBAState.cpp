/*
 * Keeps a real and a displayed value for opacity and for colour, and hands the displayed ones down
 * the node tree. A setter stores the new value in both, then, if the node cascades, fetches the
 * parent's displayed value and calls the owner's virtual update. The update functions here scale
 * the real value by the parent's and pass the result on to the children.
 */
#include "engine/CCRGBAState.h"

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"

namespace engine {

namespace {

// Gives null for a null node or one without the interface, so a missing parent and plain children
// drop out of the cascade.
CCRGBAProtocol* asRGBA(CCObject* node) {
    return dynamic_cast<CCRGBAProtocol*>(node);
}

GLubyte scaled(GLubyte value, GLubyte parent) {
    // The product is formed as int, so it cannot overflow, and the cast drops the fraction: 200
    // under 128 is 25600 / 255.0 = 100.39, stored as 100.
    return static_cast<GLubyte>(value * parent / 255.0);
}

}  // namespace

CCRGBAState::CCRGBAState()
    : m_displayedOpacity(255),
      m_realOpacity(255),
      m_displayedColor(ccWHITE),
      m_realColor(ccWHITE),
      m_cascadeColorEnabled(false),
      m_cascadeOpacityEnabled(false) {}

void CCRGBAState::setOpacity(CCNode* owner, GLubyte opacity) {
    m_displayedOpacity = m_realOpacity = opacity;
    if (!m_cascadeOpacityEnabled) {
        return;
    }
    GLubyte parentOpacity = 255;
    CCRGBAProtocol* parent = asRGBA(owner->getParent());
    if (parent != nullptr && parent->isCascadeOpacityEnabled()) {
        parentOpacity = parent->getDisplayedOpacity();
    }
    // Through the owner's virtual, so that subclasses refresh what they draw.
    asRGBA(owner)->updateDisplayedOpacity(parentOpacity);
}

void CCRGBAState::updateDisplayedOpacity(CCNode* owner, GLubyte parentOpacity) {
    // Starts from the real opacity, so repeated cascades do not darken the node step by step.
    m_displayedOpacity = scaled(m_realOpacity, parentOpacity);
    if (!m_cascadeOpacityEnabled) {
        return;
    }
    CCArray* children = owner->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (CCRGBAProtocol* child = asRGBA(children->objectAtIndex(i))) {
            child->updateDisplayedOpacity(m_displayedOpacity);
        }
    }
}

void CCRGBAState::setColor(CCNode* owner, const ccColor3B& color) {
    m_displayedColor = m_realColor = color;
    if (!m_cascadeColorEnabled) {
        return;
    }
    ccColor3B parentColor = ccWHITE;
    CCRGBAProtocol* parent = asRGBA(owner->getParent());
    if (parent != nullptr && parent->isCascadeColorEnabled()) {
        parentColor = parent->getDisplayedColor();
    }
    // The owner has to implement CCRGBAProtocol, since the call goes through the cast pointer.
    asRGBA(owner)->updateDisplayedColor(parentColor);
}

void CCRGBAState::updateDisplayedColor(CCNode* owner, const ccColor3B& parentColor) {
    m_displayedColor.r = scaled(m_realColor.r, parentColor.r);
    m_displayedColor.g = scaled(m_realColor.g, parentColor.g);
    m_displayedColor.b = scaled(m_realColor.b, parentColor.b);
    if (!m_cascadeColorEnabled) {
        return;
    }
    CCArray* children = owner->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (CCRGBAProtocol* child = asRGBA(children->objectAtIndex(i))) {
            child->updateDisplayedColor(m_displayedColor);
        }
    }
}

}  // namespace engine
