/*
 * Builds a label on a padded plate and times its disappearance with engine actions. create() sizes
 * and centres both children around the toast's own origin, and showOn() relies on that to place
 * it, then starts the fades and the removal. After that the parent's reference keeps the toast
 * alive, until the removal action or a newer toast takes it off.
 */
#include "platform/ToastView.h"

#include "engine/CCActionFade.h"
#include "engine/CCArray.h"
#include "engine/CCActionInstant.h"
#include "engine/CCDelayTime.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayerColor.h"
#include "engine/CCSequence.h"

namespace platform {

namespace {

const char* const kToastFont = "fonts/kvx_font_body.fnt";
const float kPaddingX = 18;
const float kPaddingY = 10;
const int kToastZ = 100000;  // above every screen's own layers

// Holds, fades out, then (for the toast itself) leaves its parent.
engine::CCAction* fadeAfter(float seconds) {
    return engine::CCSequence::create(engine::CCDelayTime::create(seconds),
                                      engine::CCFadeOut::create(ToastView::kFadeSeconds), nullptr);
}

}  // namespace

ToastView* ToastView::create(const std::string& text) {
    ToastView* toast = new ToastView();
    if (toast->initWithText(text)) {
        // The caller gets no reference of its own: the toast must be shown or retained before the
        // pool drains.
        toast->autorelease();
        return toast;
    }
    delete toast;
    return nullptr;
}

bool ToastView::initWithText(const std::string& text) {
    if (!CCNode::init()) return false;
    engine::CCLabelBMFont* label = engine::CCLabelBMFont::create(text.c_str(), kToastFont);
    if (!label) return false;
    const engine::CCSize& textSize = label->getContentSize();
    // The padding counts on both sides: text of 100 x 20 gives a plate of 136 x 40.
    plateSize_ = engine::CCSize(textSize.width + 2 * kPaddingX, textSize.height + 2 * kPaddingY);
    engine::CCLayerColor* plate =
        engine::CCLayerColor::create(engine::ccc4(12, 14, 22, 210), plateSize_.width, plateSize_.height);
    // A colour layer is placed by its lower left corner, so half its size is taken off to centre
    // it.
    plate->setPosition(engine::CCPoint(-plateSize_.width / 2, -plateSize_.height / 2));
    addChildWithZ(plate, 0);
    label->setAnchorPoint(engine::CCPoint(0.5f, 0.5f));
    label->setPosition(engine::CCPoint(0, 0));
    addChildWithZ(label, 1);
    setContentSize(plateSize_);
    return true;
}

void ToastView::showOn(engine::CCNode* parent, const engine::CCPoint& topCentre, float seconds) {
    // The old toast goes first, while the tag still finds it and not the new one.
    parent->removeChildByTag(kToastTag, true);
    // The origin is the plate's middle: a top edge at 300 with a plate 40 high puts it at 280.
    setPosition(engine::CCPoint(topCentre.x, topCentre.y - plateSize_.height / 2));
    parent->addChild(this, kToastZ, kToastTag);
    engine::CCObject* child = nullptr;
    // Plate and label each need their own fade, as an action drives a single node.
    CCARRAY_FOREACH(getChildren(), child) static_cast<engine::CCNode*>(child)->runAction(fadeAfter(seconds));
    // Removal waits for the fade: for 2 seconds shown, the toast leaves at 2.25.
    runAction(engine::CCSequence::create(engine::CCDelayTime::create(seconds + kFadeSeconds),
                                         engine::CCRemoveSelf::create(true), nullptr));
}

}  // namespace platform
