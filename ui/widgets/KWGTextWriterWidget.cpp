#include "ui/widgets/KWGTextWriterWidget.h"

#include <algorithm>

#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSequence.h"
#include "ui/base/KVStyle.h"

using engine::CCDelayTime;
using engine::CCFadeIn;
using engine::CCFadeOut;
using engine::CCPoint;
using engine::CCSequence;

namespace {

constexpr int kCursorZOrder = 10;
constexpr int kTextZOrder = 11;
constexpr double kLongestStep = 0.1;
// Share of a step that the cursor takes to fade in, and again to fade out.
constexpr double kBlinkShare = 0.4;
constexpr float kLingerSeconds = 1.4f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRemoveAfterSeconds = 1.9f;

const char* fontFor(int fontKind) {
    switch (fontKind) {
    case KWGTextWriterWidget::kFontSmallBlue:
        return kKVFontBodySmallBlue;
    case KWGTextWriterWidget::kFontTableTitle:
        return kKVFontTableTitle;
    default:
        return kKVFontModalTitle;
    }
}

// A text shown, then gone after the linger.
engine::CCAction* lingerThenFade() {
    return CCSequence::create(CCDelayTime::create(kLingerSeconds), CCFadeOut::create(kFadeSeconds), nullptr);
}

}  // namespace

// Creation -----------------------------------------------------------------

KWGTextWriterWidget* KWGTextWriterWidget::create(const engine::CCSize& size, int fontKind) {
    auto* widget = new KWGTextWriterWidget();
    if (widget->init(size, fontKind)) {
        widget->autorelease();
        return widget;
    }
    delete widget;
    return nullptr;
}

bool KWGTextWriterWidget::init(const engine::CCSize&, int fontKind) {
    if (!CCNode::init()) return false;
    m_flag = true;
    const char* font = fontFor(fontKind);
    m_pTextLabel = makeLabel(font, kTextZOrder);
    m_pCursorLabel = makeLabel(font, kCursorZOrder);
    if (m_pTextLabel == nullptr || m_pCursorLabel == nullptr) return false;
    setContentSize(m_pTextLabel->getContentSize());
    return true;
}

engine::CCLabelBMFont* KWGTextWriterWidget::makeLabel(const char* font, int zOrder) {
    engine::CCLabelBMFont* made = label("", -1, font, 0);
    if (made != nullptr) {
        made->setAnchorPoint(CCPoint(0, 0.5f));
        made->setPosition(CCPoint(0, 0));
        addChildWithZ(made, zOrder);
    }
    return made;
}

// Typing ---------------------------------------------------------------------

void KWGTextWriterWidget::writeText(const std::string& text) {
    stopAllActions();
    m_pTextLabel->stopAllActions();
    m_pCursorLabel->stopAllActions();
    m_pTextLabel->setString("");
    m_pTextLabel->setOpacity(255);
    m_pCursorLabel->setString("");
    m_pCursorLabel->setOpacity(0);
    m_text = text;
    m_revealed = 0;
    m_stepDelay = text.empty() ? kLongestStep : std::min(m_duration / static_cast<double>(text.size()), kLongestStep);
    scheduleStep();
    blinkCursor();
}

void KWGTextWriterWidget::scheduleStep() {
    runAction(CCSequence::create(
        CCDelayTime::create(static_cast<float>(m_stepDelay)),
        engine::CCCallFunc::create(this, callfunc_selector(KWGTextWriterWidget::typeNextCharacter)), nullptr));
}

void KWGTextWriterWidget::blinkCursor() {
    const std::string ahead = m_text.substr(0, static_cast<size_t>(m_revealed) + 1) + "_";
    m_pCursorLabel->setString(ahead.c_str());
    const float blink = static_cast<float>(kBlinkShare * m_stepDelay);
    m_pCursorLabel->runAction(CCSequence::create(CCFadeIn::create(blink), CCFadeOut::create(blink), nullptr));
}

void KWGTextWriterWidget::typeNextCharacter() {
    m_revealed += 1;
    m_pTextLabel->setString(m_text.substr(0, static_cast<size_t>(m_revealed)).c_str());
    setContentSize(m_pTextLabel->getContentSize());
    if (m_revealed < static_cast<int>(m_text.size())) {
        blinkCursor();
        scheduleStep();
    } else {
        finish();
    }
}

void KWGTextWriterWidget::finish() {
    // The last blink has faded the cursor out; a fade from there would
    // first show it whole again.
    m_pCursorLabel->setOpacity(0);
    if (!m_removeWhenDone) return;
    m_pTextLabel->runAction(lingerThenFade());
    runAction(
        CCSequence::create(CCDelayTime::create(kRemoveAfterSeconds), engine::CCRemoveSelf::create(true), nullptr));
}

// Properties -------------------------------------------------------------------

bool KWGTextWriterWidget::getFlag() {
    return m_flag;
}
void KWGTextWriterWidget::setFlag(bool flag) {
    m_flag = flag;
}
double KWGTextWriterWidget::getDuration() {
    return m_duration;
}
void KWGTextWriterWidget::setDuration(double seconds) {
    m_duration = seconds;
}
bool KWGTextWriterWidget::getRemoveWhenDone() {
    return m_removeWhenDone;
}
void KWGTextWriterWidget::setRemoveWhenDone(bool remove) {
    m_removeWhenDone = remove;
}
std::string KWGTextWriterWidget::getText() {
    return m_text;
}
void KWGTextWriterWidget::setText(const std::string& text) {
    m_text = text;
}
int KWGTextWriterWidget::getRevealed() {
    return m_revealed;
}
void KWGTextWriterWidget::setRevealed(int revealed) {
    m_revealed = revealed;
}
double KWGTextWriterWidget::getStepDelay() {
    return m_stepDelay;
}
void KWGTextWriterWidget::setStepDelay(double seconds) {
    m_stepDelay = seconds;
}
engine::CCLabelBMFont* KWGTextWriterWidget::getTextLabel() {
    return m_pTextLabel;
}
void KWGTextWriterWidget::setTextLabel(engine::CCLabelBMFont* label) {
    m_pTextLabel = label;
}
engine::CCLabelBMFont* KWGTextWriterWidget::getCursorLabel() {
    return m_pCursorLabel;
}
void KWGTextWriterWidget::setCursorLabel(engine::CCLabelBMFont* label) {
    m_pCursorLabel = label;
}
