/*
 * Routes key events and dialog buttons into three small states kept by the layer: the open
 * dialog's id and node, the label being edited, and the attached scroll view. Dialog buttons and
 * the back key end in answerDialog, which calls the screen's onDialogResult with input switched
 * off. In an edit, a key press handles Shift and Backspace, while the release types the character,
 * redraws and calls onTextEdited. beginTextEdit must run before keys have any effect on text. A
 * scroll view is attached once and refitted afterwards, with the attached flag choosing between
 * the two.
 */
#include "ui/base/KVELayer.h"

#include <algorithm>

#include "engine/CCActionFade.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDelegate.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/base/CCScrollViewHover.h"
#include "platform/KeyCodeTable.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// While a label is edited in place this stands in the text input, so the
// platform knows that something types and leaves Escape to the editor
// rather than making it the back key.
engine::CCIMEDelegate& inPlaceEditInput() {
    // Built on the first call and shared by all layers, so attaching and removing pass the
    // dispatcher the same address.
    static engine::CCIMEDelegate input;
    return input;
}

void holdInPlaceEditInput() {
    engine::CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(&inPlaceEditInput());
}

// Pairs with holdInPlaceEditInput; callers check m_editing first, so a layer without an edit does
// not withdraw another layer's hold.
void releaseInPlaceEditInput() {
    engine::CCIMEDispatcher::sharedDispatcher()->removeDelegate(&inPlaceEditInput());
}

constexpr int kKeyBackspace = 8;
constexpr int kKeyShift = 16;

// How far one scroll key moves the attached view.
constexpr float kScrollKeyStep = 25;

// The edit frame sits this far below and left of the label's origin.
constexpr float kEditFrameInset = 12;

// Blink of the cursor label.
constexpr float kCursorFadeSeconds = 0.5f;
constexpr float kCursorHoldSeconds = 0.2f;

const char* const kEditFrameImage = "ui_text_activate.png";

// The character a desktop virtual-key code types; 0 for none.
char characterForKey(int keyCode, bool shift) {
    if (keyCode == platform::KeyCodeTable::kSpace) {
        return ' ';
    }
    // Digits ignore Shift: code 53 gives '0' + 5, which is '5'.
    if (keyCode >= 48 && keyCode <= 57) {
        return static_cast<char>('0' + (keyCode - 48));
    }
    // Code 67 gives 'C' with Shift and 'c' without, both two places after the first letter.
    if (keyCode >= 65 && keyCode <= 90) {
        return static_cast<char>((shift ? 'A' : 'a') + (keyCode - 65));
    }
    switch (keyCode) {
    case 188:
        return ',';
    case 189:
        return '-';
    case 190:
        return '.';
    default:
        return 0;
    }
}

}  // namespace

KVELayer::KVELayer() = default;

// The shared input outlives the layer, so an edit still open here has to withdraw it, or the
// dispatcher would go on holding it with no label being edited.
KVELayer::~KVELayer() {
    if (m_editing) {
        releaseInPlaceEditInput();
    }
}

// Input ------------------------------------------------------------------------

void KVELayer::setInputEnabled(bool enabled) {
    // The switch is global: every touch of the application stops.
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(enabled);
    setKeyboardEnabled(enabled);
    setKeypadEnabled(enabled);
}

// Returning false leaves a hovering pointer unclaimed, so it can reach other touch handlers.
bool KVELayer::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) {
    if (touch->isHover()) {
        return false;
    }
    return CCLayer::ccTouchBegan(touch, event);
}

// Dialogs ----------------------------------------------------------------------

int KVELayer::getDialogId() {
    return m_dialogId;
}
void KVELayer::setDialogId(int dialogId) {
    m_dialogId = dialogId;
}
engine::CCLayer* KVELayer::getDialogNode() {
    return m_dialogNode;
}
void KVELayer::setDialogNode(engine::CCLayer* node) {
    m_dialogNode = node;
}
bool KVELayer::isDialogAutoClose() {
    return m_dialogAutoClose;
}
void KVELayer::setDialogAutoClose(bool autoClose) {
    m_dialogAutoClose = autoClose;
}

void KVELayer::onDialogYes(engine::CCObject*) {
    answerDialog(kKVEDialogYes);
}
void KVELayer::onDialogNo(engine::CCObject*) {
    answerDialog(kKVEDialogNo);
}
void KVELayer::onDialogCancel(engine::CCObject*) {
    answerDialog(kKVEDialogCancel);
}

// The three dialog buttons and the back key meet here. The dialog id is handed to the hook before
// it is cleared, so the screen can tell which dialog was answered.
void KVELayer::answerDialog(int result) {
    // Input stays off while the screen reacts.
    setInputEnabled(false);
    onDialogResult(getDialogId(), result);
    setDialogId(0);
    // The node is read again after the hook: if the screen called closeDialog there, the pointer
    // is already null and nothing is removed twice. With auto close off, the node stays for the
    // screen to take down.
    if (m_dialogNode != nullptr && m_dialogAutoClose) {
        m_dialogNode->removeFromParentAndCleanup(true);
        m_dialogNode = nullptr;
    }
    setInputEnabled(true);
}

// Removes the node even when auto close is off, and does not call onDialogResult.
void KVELayer::closeDialog() {
    setDialogId(0);
    if (m_dialogNode != nullptr) {
        m_dialogNode->removeFromParentAndCleanup(true);
        m_dialogNode = nullptr;
    }
}

// Keys -------------------------------------------------------------------------

void KVELayer::keyBackClicked() {
    if (m_dialogId != 0) {
        onDialogCancel(nullptr);
    }
}

// Only Shift and Backspace act on the press; characters wait for keyReleased. Shift has to be
// noted here because a release reports just its own key: letting go of A before Shift types 'A',
// letting go of Shift first types 'a'.
void KVELayer::keyPressed(int keyCode) {
    if (!m_editing) {
        return;
    }
    if (keyCode == kKeyShift) {
        m_shift = true;
        return;
    }
    if (keyCode != kKeyBackspace || m_cursor < 0) {
        return;
    }
    if (m_cursor == 0) {
        if (!m_editText.empty()) {
            m_editText.erase(0, 1);
        }
    } else {
        // The cursor stands after the character to delete, so it steps back first: "abc" with
        // cursor 3 erases index 2, leaving "ab" and cursor 2.
        --m_cursor;
        m_editText.erase(static_cast<size_t>(m_cursor), 1);
    }
    // The cursor label and frame catch up on the key's release.
    if (m_editLabel != nullptr) {
        // Updating the label now matters for the release that follows, since typeCharacter
        // measures the label's string against the limit and would otherwise still see the longer
        // text and return early.
        m_editLabel->setString(m_editText.c_str());
    }
}

void KVELayer::keyReleased(int keyCode) {
    if (m_editing) {
        typeCharacter(keyCode, m_cursor);
    }
    // Runs during an edit too, so one key can reach both the text and the view. The flag can be
    // set without a view, hence the null check.
    if (isScrollViewAttached() && m_scrollView != nullptr) {
        scrollForKey(keyCode);
    }
}

void KVELayer::scrollForKey(int keyCode) {
    // Lower offsets show the top of the content.
    CCPoint offset = m_scrollView->getContentOffset();
    if (keyCode == platform::KeyCodeTable::kScrollUp) {
        offset.y = std::max(offset.y - kScrollKeyStep, m_scrollView->minContainerOffset().y);
    } else if (keyCode == platform::KeyCodeTable::kScrollDown) {
        // The clamp stops at the foot of the content: from -10, one step would give 15 and is held
        // at 0.
        offset.y = std::min(offset.y + kScrollKeyStep, 0.0f);
    } else {
        // Other keys leave the offset alone, so a view in mid-scroll is not disturbed.
        return;
    }
    m_scrollView->setContentOffset(offset, false);
}

// Text editing -----------------------------------------------------------------

int KVELayer::editFramePadHeight() {
    return 24;
}
int KVELayer::editFramePadWidth() {
    return 24;
}
int KVELayer::cursorOffsetX() {
    return 4;
}
const char* KVELayer::cursorText() {
    return "|";
}
int KVELayer::getMaxTextLength() {
    return m_maxTextLength;
}
void KVELayer::setMaxTextLength(int length) {
    m_maxTextLength = length;
}
void KVELayer::onTextEdited() {}

int KVELayer::typeCharacter(int keyCode, int position) {
    if (keyCode == kKeyShift) {
        m_shift = false;
    }
    // A key is still taken at exactly the limit, so the text may end one
    // character over it.
    if (m_maxTextLength >= 1 && m_editLabel != nullptr &&
        static_cast<int>(std::string(m_editLabel->getString()).size()) > m_maxTextLength) {
        // Leaves without redrawing or calling onTextEdited. Shift is handled above this check, so
        // its release is still noticed when the text is full.
        return 0;
    }
    const char typed = characterForKey(keyCode, m_shift);
    // A position equal to the size is allowed and appends: 'c' at position 2 of "ab" gives "abc"
    // and cursor 3. Position -1, meaning no cursor, inserts nothing.
    if (typed != 0 && position >= 0 && static_cast<size_t>(position) <= m_editText.size()) {
        m_editText.insert(static_cast<size_t>(position), 1, typed);
        m_cursor = position + 1;
    }
    // Runs even when the key typed nothing, which is how the frame and cursor label follow a
    // Backspace. onTextEdited therefore also fires for such releases and cannot be taken as proof
    // that the text changed.
    redrawEdit();
    onTextEdited();
    return 0;
}

void KVELayer::redrawEdit() {
    if (m_editLabel == nullptr) {
        return;
    }
    m_editLabel->setString(m_editText.c_str());
    if (m_cursorLabel != nullptr) {
        // The cursor label repeats the whole text so that its bar lands after the last character:
        // "abc" becomes "abc|". The bar does not follow m_cursor.
        m_cursorLabel->setString((m_editText + cursorText()).c_str());
    }
    if (m_editFrame != nullptr) {
        // Read after setString, so the frame is measured from the new text.
        const CCSize& size = m_editLabel->getContentSize();
        m_editFrame->setContentSize(CCSize(size.width + editFramePadWidth(), size.height + editFramePadHeight()));
    }
}

// The hold on the text input is released only if an edit was running, so calling this with no edit
// is harmless to the dispatcher.
void KVELayer::resetEdit() {
    if (m_editing) {
        releaseInPlaceEditInput();
    }
    m_editing = false;
    m_editText.clear();
    m_editTag = -1;
    m_cursor = -1;
    m_editLabel = nullptr;
    m_shift = false;
}

// Looks only among direct children. A missing tag, or a child that is not a bitmap-font label,
// answers false and leaves a running edit as it was.
bool KVELayer::beginTextEditByTag(int tag) {
    if (tag == -1) {
        resetEdit();
        return true;
    }
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(getChildByTag(tag));
    if (label == nullptr) {
        return false;
    }
    return beginTextEdit(tag, label);
}

bool KVELayer::beginTextEdit(int tag, engine::CCLabelBMFont* label) {
    return beginTextEdit(tag, label, label->getString());
}

bool KVELayer::beginTextEdit(int tag, engine::CCLabelBMFont* label, const std::string& text) {
    // One edit at a time: the earlier one gives back its hold on the text input before this one
    // takes it again.
    if (m_editing) {
        resetEdit();
    }
    engine::CCNode* parent = label->getParent();
    const CCSize& labelSize = label->getContentSize();
    const CCPoint& labelPosition = label->getPosition();

    m_editFrame = engine::extension::CCScale9Sprite::createWithSpriteFrameName(kEditFrameImage);
    // The default padding of 24 is twice the inset of 12, leaving 12 on each side: a 100 by 20
    // label gets a 124 by 44 frame. An override of the padding does not move the inset. This
    // relies on the label's position being its lower left corner.
    m_editFrame->setContentSize(CCSize(labelSize.width + editFramePadWidth(), labelSize.height + editFramePadHeight()));
    m_editFrame->setAnchorPoint(CCPoint(0, 0));
    m_editFrame->setPosition(CCPoint(labelPosition.x - kEditFrameInset, labelPosition.y - kEditFrameInset));
    m_editFrame->setTag(kKVEEditFrameTag);
    if (parent != nullptr) {
        parent->addChildWithZ(m_editFrame, label->getZOrder() + 1);
    }

    const std::string cursorLine = std::string(label->getString()) + cursorText();
    m_cursorLabel = engine::CCLabelBMFont::createWithWidth(cursorLine.c_str(), label->getFontFile(), -1);
    m_cursorLabel->setPosition(CCPoint(labelPosition.x + cursorOffsetX(), labelPosition.y));
    m_cursorLabel->setAnchorPoint(label->getAnchorPoint());
    m_cursorLabel->setScale(label->getScale());
    m_cursorLabel->setTag(kKVECursorLabelTag);
    // One blink lasts 1.2 seconds: 0.5 fading out, 0.2 hidden, 0.5 fading in.
    m_cursorLabel->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCFadeOut::create(kCursorFadeSeconds), engine::CCDelayTime::create(kCursorHoldSeconds),
        engine::CCFadeIn::create(kCursorFadeSeconds), nullptr)));
    if (parent != nullptr) {
        parent->addChildWithZ(m_cursorLabel, label->getZOrder() - 1);
    }

    m_editTag = tag;
    // The text may differ from what the label shows; the label keeps its old string until the next
    // key redraws it.
    m_editText = text;
    m_editLabel = label;
    m_cursor = static_cast<int>(text.size());
    m_editing = true;
    holdInPlaceEditInput();
    m_shift = false;
    return true;
}

// Scroll views -----------------------------------------------------------------

bool KVELayer::isScrollViewAttached() {
    return m_scrollViewAttached;
}
void KVELayer::setScrollViewAttached(bool attached) {
    m_scrollViewAttached = attached;
}
CCScrollViewHover* KVELayer::getScrollView() {
    return m_scrollView;
}
void KVELayer::setScrollView(CCScrollViewHover* scrollView) {
    m_scrollView = scrollView;
}

// Top alignment comes from view height minus content height: a 280 high view over 500 of content
// starts at -220, while content only 100 high starts at 180 and hangs from the top.
void KVELayer::attachScrollView(engine::CCNode* content, const CCSize& viewSize, const CCSize& contentSize,
                                const CCPoint& position, engine::CCNode* parent) {
    content->setContentSize(contentSize);
    m_scrollView = CCScrollViewHover::create(viewSize, content);
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    // Shows the top of the content.
    m_scrollView->setContentOffset(CCPoint(0, viewSize.height - contentSize.height), false);
    // A view marked attached is left for the caller to place.
    if (m_scrollView->getParent() == nullptr && !isScrollViewAttached() && parent != nullptr) {
        parent->addChildWithZ(m_scrollView, 0);
    }
}

// The half unit of slack keeps a rounding remainder such as -0.3 from counting as hidden content.
bool KVELayer::leavesMoreBelow(engine::extension::CCScrollView* view) {
    return view != nullptr && view->getContentOffset().y < -0.5f;
}

// Returns the view to the top of the content, so the earlier scroll position is lost. It sizes the
// content but does not put it into the view, so pass the node the view already wraps.
void KVELayer::resetScrollView(engine::CCNode* content, const CCSize& viewSize, const CCSize& contentSize,
                               const CCPoint& position) {
    content->setContentSize(contentSize);
    if (m_scrollView == nullptr) {
        return;
    }
    m_scrollView->setPosition(position);
    m_scrollView->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    m_scrollView->setViewSize(viewSize);
    m_scrollView->setContentOffset(CCPoint(0, viewSize.height - contentSize.height), false);
}

void KVELayer::fitScrollView(engine::CCNode* content, const CCSize& area, float verticalMargin,
                             float horizontalMargin) {
    // Margins come off both sides: a 400 by 300 area with margins of 10 vertical and 20 horizontal
    // gives a 360 by 280 view at (20, 10).
    const CCSize viewSize(area.width - 2 * horizontalMargin, area.height - 2 * verticalMargin);
    // The caller must have sized the content already, since this size sets the starting offset.
    const CCSize contentSize = content->getContentSize();
    const CCPoint position(horizontalMargin, verticalMargin);
    if (isScrollViewAttached()) {
        resetScrollView(content, viewSize, contentSize, position);
    } else {
        attachScrollView(content, viewSize, contentSize, position, this);
        // Set only after attaching, because attachScrollView skips adding the view to its parent
        // once the flag is on.
        setScrollViewAttached(true);
    }
}
