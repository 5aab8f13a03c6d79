/*
 * Lays out a framed page of labelled sliders for its subclasses and finds those parts again by
 * tag. initFrame sets the measures and creates an empty layout, the add methods fill it from top
 * to bottom, and finishLayout places it on the screen or in a scroll view and adds the button bar.
 * The compact flag chosen at the start steers all later steps, so they must follow in that order.
 * Afterwards sliderFor and setLabelText search the layout's nodes, and Save reports to the owning
 * list.
 */
#include "game/newgame/KVNewGameSliderScreen.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCLayerColor.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGamePriorityList.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr const char* kValueFont = kKVFontWhite;
constexpr const char* kSliderScreenSectionFont = kKVFontTableTitle;
// The dark, nearly opaque backing inside the frame.
const engine::ccColor4B kSliderScreenBacking = {6, 12, 26, 235};

}  // namespace

KVNewGameSliderScreen::~KVNewGameSliderScreen() = default;

bool KVNewGameSliderScreen::initFrame(KVNewGameDelegate* delegate, int width, int height, int columnWidth,
                                      int hoverPriority) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init()) {
        return false;
    }
    m_delegate = delegate;
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    m_compact = isCompactLayout(-1);
    // The compact form ignores the requested size and follows the window: 960 by 640 gives a
    // content area of 880 by 580 with a single column 880 wide.
    m_width = m_compact ? static_cast<int>(win.width) - 80 : width;
    m_height = m_compact ? static_cast<int>(win.height) - 60 : height;
    m_columnWidth = m_compact ? m_width : columnWidth;

    m_hoverLayer = KVXHoverLayer::create();
    // Zero means that the hover layer keeps the touch priority it was created with.
    if (hoverPriority != 0) {
        m_hoverLayer->setTouchPriority(hoverPriority);
    }
    addChildWithZ(m_hoverLayer, 1000);
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_base.png");
    // The frame is 40 larger than the content in both directions, which leaves a margin of 20 on
    // each side.
    frame->setContentSize(CCSize(static_cast<float>(m_width + 40), static_cast<float>(m_height + 40)));
    frame->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChildWithZ(frame, 0);
    // The frame is open inside: the backing keeps its texts readable over
    // the bright planet of the editor behind.
    auto* backing = engine::CCLayerColor::create(kSliderScreenBacking, frame->getContentSize().width - 8,
                                                 frame->getContentSize().height - 8);
    // The backing is placed by its lower left corner, so half its own size is subtracted to centre
    // it behind the frame.
    backing->setPosition(CCPoint(win.width / 2 - backing->getContentSize().width / 2,
                                 win.height / 2 - backing->getContentSize().height / 2));
    addChildWithZ(backing, -1);

    // The layout has no parent until finishLayout attaches it. It starts with one column so that
    // the header and the explanation can run across the full width.
    m_layout = KVELinearLayerColumns::create();
    m_layout->setSpacing(10);
    m_layout->setColumnsWidth(m_compact ? m_width : m_columnWidth * 2);
    m_layout->reset(1);
    return true;
}

void KVNewGameSliderScreen::addHeader(const std::string& text) {
    m_layout->addCell(label(text.c_str(), kKVSliderHeaderTag, kKWGFontTitle, static_cast<float>(m_width)), 1);
}

// Closes the full-width part: in the wide form the layout switches to two columns here, so this
// must follow addHeader and precede the first addGroup.
void KVNewGameSliderScreen::addExplanation(const std::string& text, float width, int gap) {
    m_layout->addCell(label(text.c_str(), -1, kKWGFontSmallWhite, width), 1);
    m_layout->addSpace(gap);
    if (!m_compact) {
        m_layout->reset(2);
    }
}

// The column is remembered, and the rows added afterwards go into it until the next group starts.
void KVNewGameSliderScreen::addGroup(const char* title, int column) {
    m_column = m_compact ? 1 : column;
    m_layout->addCell(centeredLabelBlock(title, -1, kSliderScreenSectionFont, static_cast<float>(m_columnWidth)),
                      m_column);
}

// Label and slider get different tags from the same id: id 13 gives label 1013 and slider 13. The
// handler is attached after the slider has received its starting value, so building a row does not
// call it.
engine::extension::CCControlSlider* KVNewGameSliderScreen::addValueRow(
    int id, const std::string& labelText, const std::string& description, float descriptionWidth, int value,
    int minimumAllowed, int maximum, engine::extension::SEL_CCControlHandler handler) {
    m_layout->addCell(
        label(labelText.c_str(), kKVSliderLabelTagBase + id, kValueFont, static_cast<float>(m_columnWidth)), m_column);
    m_layout->addCell(label(description.c_str(), -1, kKWGFontSmallBlue, descriptionWidth), m_column);
    engine::extension::CCControlSlider* slider = makeSlider(value, 0, minimumAllowed, maximum, maximum, id);
    m_layout->addCell(slider, m_column);
    slider->addTargetWithActionForControlEvents(this, handler, engine::extension::CCControlEventValueChanged);
    return slider;
}

void KVNewGameSliderScreen::addSpacer() {
    m_layout->addCell(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"), m_column);
}

void KVNewGameSliderScreen::finishLayout(engine::SEL_MenuHandler resetSelector) {
    const CCSize win = getContentSize();
    // Half of what the window leaves over around the frame: a height of 1200 with content of 925
    // gives (1200 - 965) / 2 = 117.5.
    const float frameBottom = (win.height - (m_height + 40)) / 2;
    if (m_compact) {
        const CCSize viewSize(static_cast<float>(m_width), static_cast<float>(m_height - 40));
        // The container is at least as tall as the view, so short content still begins at the top:
        // a layout of 300 in a view of 540 is placed at 540, not at 320.
        const float contentHeight = std::max(static_cast<float>(m_layout->getTotalHeight() + 20), viewSize.height);
        engine::CCLayer* container = engine::CCLayer::create();
        m_layout->setPosition(CCPoint(0, contentHeight));
        container->addChildKeepZ(m_layout);
        const CCPoint at((win.width - m_width) / 2, frameBottom + 60);
        // An existing scroll view gets the new container; only a newly attached one has to be
        // added to the screen.
        if (isScrollViewAttached()) {
            resetScrollView(container, viewSize, CCSize(static_cast<float>(m_width), contentHeight), at);
        } else {
            attachScrollView(container, viewSize, CCSize(static_cast<float>(m_width), contentHeight), at, nullptr);
            addChildWithZ(getScrollView(), 10);
        }
    } else {
        const float frameLeft = (win.width - (m_width + 40)) / 2;
        const float frameTop = frameBottom + m_height + 40;
        m_layout->setPosition(CCPoint(frameLeft + 20, frameTop - 20));
        addChildWithZ(m_layout, 10);
    }
    KVNewGameKit::addBottomBar(*this, this, this, resetSelector, menu_selector(KVNewGameSliderScreen::onSave),
                               CCSize(400, 62), CCPoint(win.width / 2, frameBottom + 40));
}

// Tests the type as well as the tag, since labels and sliders share one node list. A missing
// layout or an unknown id gives null, which callers must check.
engine::extension::CCControlSlider* KVNewGameSliderScreen::sliderFor(int id) {
    engine::CCArray* cells = m_layout != nullptr ? m_layout->getNodes() : nullptr;
    for (unsigned int i = 0; cells != nullptr && i < cells->count(); ++i) {
        auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(cells->objectAtIndex(i));
        if (slider != nullptr && slider->getTag() == id) {
            return slider;
        }
    }
    return nullptr;
}

// Changes the first label with the tag and stops. A tag that no label carries changes nothing.
void KVNewGameSliderScreen::setLabelText(int tag, const std::string& text) {
    engine::CCArray* cells = m_layout->getNodes();
    for (unsigned int i = 0; cells != nullptr && i < cells->count(); ++i) {
        auto* found = dynamic_cast<engine::CCLabelBMFont*>(cells->objectAtIndex(i));
        if (found != nullptr && found->getTag() == tag) {
            found->setString(text.c_str());
            return;
        }
    }
}

// Hands over no values, only the notice of closing. Without an owner the button does nothing.
void KVNewGameSliderScreen::onSave(engine::CCObject*) {
    if (m_owner != nullptr) {
        m_owner->subScreenClosed(1, 0);
    }
}

void KVNewGameSliderScreen::keyBackClicked() {}
