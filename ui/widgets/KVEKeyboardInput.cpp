/*
 * Builds a full-screen key panel and turns taps, key codes of a real keyboard and text events into
 * edits of a single string, which is held in the text label itself. On-screen keys carry an
 * integer as user object; it reaches typeKeyCode or pressSpecialKey, and keyPressed feeds the same
 * two methods. Text events come in through insertText, which types with its own case. Typed and
 * deleted characters alike end in setText, so the label stays the one copy of the text. close()
 * hands the result to the delegate and takes the layer down. init must have succeeded before text
 * is set, as there is no label to hold it earlier.
 */
#include "ui/widgets/KVEKeyboardInput.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCIMEDispatcher.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "ui/widgets/KVETextInputDelegate.h"

using engine::CCInteger;
using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

// One row of keys: where it stands, its tag (-1 = none), whether it shows
// at first, and its captions from left to right.
struct KVEKeyboardInput::KeyRow {
    float y;
    // showCase finds the letter rows by this tag; rows with -1 are never switched.
    int tag;
    bool visible;
    // A caption listed in kSpecialCaptions becomes a special key; of any other caption only the
    // first character sets the key code.
    std::vector<const char*> keys;
};

namespace {

// Continuation bytes have the bit pattern 10xxxxxx, that is 0x80 to 0xBF.
bool keyboardIsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at text (at most available
// bytes); 0 when it is broken (a stray or missing continuation byte, an
// overlong or out-of-range form).
int keyboardSequenceLength(const char* text, int available) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and pass for
    // ASCII below.
    const auto lead = static_cast<unsigned char>(text[0]);
    int size = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // Two-byte leads begin at 0xC2, because 0xC0 and 0xC1 could only start overlong forms of
        // ASCII.
        size = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        // A lead above 0xF4 would stand for a code point past 0x10FFFF.
        size = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the loop, which would otherwise read past the end of a text cut off in
    // mid-sequence.
    if (size > available) {
        return 0;
    }
    for (int i = 1; i < size; ++i) {
        if (!keyboardIsContinuationByte(text[i])) {
            return 0;
        }
        // Each continuation byte adds six bits. For E2 82 AC the lead leaves 2, then 0x82, then
        // 0x20AC.
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    // The smallest code point that needs as many bytes as the index says. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong; surrogates are refused because they are no
    // characters.
    const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[size] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return size;
}

// U+0080..U+009F: control characters with two-byte forms.
bool keyboardIsC1Control(const char* text, int size) {
    // C2 85 is a control character, while C2 A0, the no-break space, is already past the range.
    return size == 2 && static_cast<unsigned char>(text[0]) == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
}

// Characters, not bytes: every byte but the continuation bytes starts one.
size_t keyboardCharacterCount(const std::string& text) {
    // An accented letter stored as one two-byte sequence counts once; a letter followed by a
    // separate combining accent counts twice.
    size_t count = 0;
    for (char c : text) {
        if (!keyboardIsContinuationByte(c)) ++count;
    }
    return count;
}

// The keyboard swallows every tap that its keys leave.
constexpr int kKeyboardTouchPriority = -1024;
constexpr int kBackdropOpacity = 250;
constexpr int kKeysZOrder = 5;
constexpr int kBackdropZOrder = 1;
constexpr float kKeyPadding = 15;
constexpr float kCaptionY = 27;
constexpr float kCharacterCaptionX = 31;
constexpr float kSpaceBarWidth = 250;
constexpr float kSpecialKeyWidth = 130;
constexpr int kSpecialCaptionTag = 1;
constexpr float kTextLabelY = 480;
constexpr float kTextLabelScale = 1.25f;
constexpr float kLengthNoteGap = 37;  // from the text line's middle to the note's, above the digits
constexpr float kLengthNoteScale = 0.55f;
constexpr float kPanelWidth = 950;
constexpr float kPanelHeight = 500;
constexpr float kPanelY = 300;

// Desktop virtual-key codes the keys carry beyond digits and letters.
constexpr int kCodeApostrophe = 186;
constexpr int kCodeMinus = 189;
constexpr int kCodePeriod = 190;
// Codes of the real keyboard that are not keys on screen.
constexpr int kCodeBackspace = 8;
constexpr int kCodeEnter = 13;
constexpr int kCodeShift = 16;
constexpr int kCodeEscape = 27;
constexpr int kCodeSpace = 32;
constexpr int kCodeNumPad0 = 96;
constexpr int kCodeNumPad9 = 105;

// Kinds start at 1, which leaves 0 free to mean "not a special key" in specialKindOf.
struct SpecialCaption {
    const char* caption;
    int kind;
};

// Both shift captions lead to the same kind, since the lower and the upper set each have their own
// shift key.
const SpecialCaption kSpecialCaptions[] = {
    {"DEL", KVEKeyboardInput::kKeyDelete},  {"SPACE", KVEKeyboardInput::kKeySpace},
    {"shift", KVEKeyboardInput::kKeyShift}, {"SHIFT", KVEKeyboardInput::kKeyShift},
    {"save", KVEKeyboardInput::kKeySave},   {"cancel", KVEKeyboardInput::kKeyCancel},
};

// The special key of a caption, 0 for a character key.
int specialKindOf(const std::string& caption) {
    // The comparison is exact and case-sensitive, so a new special caption in keyRows needs its
    // own entry in the table.
    for (const SpecialCaption& special : kSpecialCaptions) {
        if (caption == special.caption) return special.kind;
    }
    return 0;
}

// The key code a one-character caption carries.
int keyCodeOf(char c) {
    switch (c) {
    case '\'':
        return kCodeApostrophe;
    case '-':
        return kCodeMinus;
    case '.':
        return kCodePeriod;
    default:
        // "q" and "Q" both give 81, so the two letter sets send the same codes and the shift state
        // alone decides the case.
        return std::toupper(static_cast<unsigned char>(c));
    }
}

// The character a key code types in a shift state; 0 for none.
char characterFor(int code, int shiftState) {
    // Digits come out the same in either shift state.
    if (code >= '0' && code <= '9') return static_cast<char>(code);
    if (code >= 'A' && code <= 'Z') {
        // Code 81 gives 'Q' in the upper state; in the lower state it gives 81 - 65 + 97 = 113,
        // 'q'.
        return shiftState < KVEKeyboardInput::kShiftUpper ? static_cast<char>(code - 'A' + 'a')
                                                          : static_cast<char>(code);
    }
    switch (code) {
    case kCodeApostrophe:
        return '\'';
    case kCodeMinus:
        return '-';
    case kCodePeriod:
        return '.';
    default:
        // Codes such as those of function keys end here, and the callers then type nothing.
        return 0;
    }
}

// The integer a key carries as its user object; false when it carries none.
bool keyValueOf(CCObject* sender, int* value) {
    // A null sender, one that is no node and one without a boxed integer all end in false, with
    // *value left untouched.
    auto* node = dynamic_cast<CCNode*>(sender);
    auto* boxed = node != nullptr ? dynamic_cast<CCInteger*>(node->getUserObject()) : nullptr;
    if (boxed == nullptr) return false;
    *value = boxed->getValue();
    return true;
}

}  // namespace

const std::vector<KVEKeyboardInput::KeyRow>& KVEKeyboardInput::keyRows() {
    // Built on the first call and shared by all keyboards. The upper-case rows have the same
    // heights as the lower-case ones and start hidden, so only one set may be visible at a time.
    static const std::vector<KeyRow> rows = {
        {400, -1, true, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
        {330, kLowerRowTag, true, {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "-"}},
        {260, kLowerRowTag + 1, true, {"a", "s", "d", "f", "g", "h", "j", "k", "l", "'"}},
        {190, kLowerRowTag + 2, true, {"shift", "z", "x", "c", "v", "b", "n", "m", ".", "DEL"}},
        {330, kUpperRowTag, false, {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "-"}},
        {260, kUpperRowTag + 1, false, {"A", "S", "D", "F", "G", "H", "J", "K", "L", "'"}},
        {190, kUpperRowTag + 2, false, {"SHIFT", "Z", "X", "C", "V", "B", "N", "M", ".", "DEL"}},
        {120, -1, true, {"cancel", "SPACE", "save"}},
    };
    return rows;
}

// Creation -----------------------------------------------------------------

KVEKeyboardInput::KVEKeyboardInput()
    : m_maxLength(-1),
      m_pDelegate(nullptr),
      m_shiftState(kShiftLower),
      m_pTextLabel(nullptr),
      m_pShiftKey(nullptr),
      m_systemKeyboardShown(false) {}

// onExitTransitionDidStart detaches as well; this also covers a keyboard destroyed without that
// callback.
KVEKeyboardInput::~KVEKeyboardInput() {
    // The text-input dispatch holds plain pointers.
    engine::CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
}

// Stops at the first part that cannot be made and returns false, leaving what was added before it
// in the layer.
bool KVEKeyboardInput::init() {
    if (!CCLayer::init()) return false;
    setTakesKeysWhileShown(true);
    const CCSize size = getContentSize();
    if (!addBackdrop(size)) return false;
    for (const KeyRow& row : keyRows()) {
        if (!addKeyRow(row, size.width / 2)) return false;
    }
    CCLabelBMFont* text = label("", -1, getTextFont().c_str(), 0);
    if (text == nullptr) return false;
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    text->setScale(kTextLabelScale);
    text->setPosition(CCPoint(size.width / 2, kTextLabelY));
    addChildWithZ(text, kKeysZOrder);
    // From here on setText and currentText have a place for the text; anything set earlier is
    // dropped.
    m_pTextLabel = text;

    const std::string panelImage = getPanelImage();
    // An empty name means a skin without a panel, but a name that yields no sprite makes init
    // fail.
    if (!panelImage.empty()) {
        CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameName(panelImage.c_str());
        if (panel == nullptr) return false;
        panel->setContentSize(CCSize(kPanelWidth, kPanelHeight));
        panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        panel->setPosition(CCPoint(size.width / 2, kPanelY));
        addChildWithZ(panel, kBackdropZOrder);
    }
    return true;
}

bool KVEKeyboardInput::addBackdrop(const CCSize& size) {
    CCScale9Sprite* shade = CCScale9Sprite::createWithSpriteFrameName("block2.png");
    if (shade == nullptr) return false;
    shade->setContentSize(size);
    shade->setOpacity(kBackdropOpacity);
    // One sprite serves the normal, pressed and disabled states, so the backdrop does not change
    // under a finger.
    CCMenuItemSprite* item =
        CCMenuItemSprite::create(shade, shade, shade, this, menu_selector(KVEKeyboardInput::onBackdropTapped));
    CCMenu* menu = CCMenu::create(item, nullptr);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    menu->setTouchPriority(kKeyboardTouchPriority);
    addChildWithZ(menu, kBackdropZOrder);
    return true;
}

bool KVEKeyboardInput::addKeyRow(const KeyRow& row, float centreX) {
    engine::CCArray* items = engine::CCArray::create();
    for (const char* caption : row.keys) {
        const int kind = specialKindOf(caption);
        // Only special captions may be longer than one character, as the key code is taken from
        // caption[0].
        CCMenuItemSprite* key = kind != 0 ? specialKey(caption, kind) : characterKey(caption, keyCodeOf(caption[0]));
        if (key == nullptr) return false;
        items->addObject(key);
    }
    CCMenu* menu = CCMenu::createWithArray(items);
    // Called once all keys are in the menu, because the spacing depends on their widths. The row
    // is laid out around the menu's position, which is why that is the centre.
    menu->alignItemsHorizontallyWithPadding(kKeyPadding);
    menu->setPosition(CCPoint(centreX, row.y));
    menu->setTouchPriority(kKeyboardTouchPriority);
    menu->setVisible(row.visible);
    // The tag is what lets showCase find this row again.
    addChild(menu, kKeysZOrder, row.tag);
    return true;
}

CCMenuItemSprite* KVEKeyboardInput::characterKey(const char* caption, int code) {
    CCMenuItemSprite* key = menuItem(getKeyImage().c_str(), this, menu_selector(KVEKeyboardInput::onKeyTapped));
    if (key == nullptr) return nullptr;
    // onKeyTapped reads the code back through keyValueOf; a key without it would ignore taps.
    key->setUserObject(CCInteger::create(code));
    addCaption(key, caption, -1, kCharacterCaptionX);
    return key;
}

CCMenuItemSprite* KVEKeyboardInput::specialKey(const char* caption, int kind) {
    std::string prefix = getSystemKeyImage();
    // The space bar looks like a character key, and so do the other special keys when the skin
    // names no picture for them.
    if (kind == kKeySpace || prefix.empty()) prefix = getKeyImage();
    const float width = kind == kKeySpace ? kSpaceBarWidth : kSpecialKeyWidth;
    CCScale9Sprite* normal = CCScale9Sprite::createWithSpriteFrameName((prefix + "_normal.png").c_str());
    CCScale9Sprite* pressed = CCScale9Sprite::createWithSpriteFrameName((prefix + "_pressed.png").c_str());
    if (normal == nullptr || pressed == nullptr) return nullptr;
    // Only the width is stretched; each picture keeps its own height.
    normal->setContentSize(CCSize(width, normal->getContentSize().height));
    pressed->setContentSize(CCSize(width, pressed->getContentSize().height));
    CCMenuItemSprite* key =
        CCMenuItemSprite::create(normal, pressed, normal, this, menu_selector(KVEKeyboardInput::onSpecialKeyTapped));
    key->setUserObject(CCInteger::create(kind));
    addCaption(key, caption, kSpecialCaptionTag, width / 2);
    // keyRows lists the lower-case set first, so the first shift key made is the lower-case one;
    // the upper-case one finds the pointer taken. The pointer is not retained.
    if (kind == kKeyShift && m_pShiftKey == nullptr) m_pShiftKey = key;
    return key;
}

void KVEKeyboardInput::addCaption(CCMenuItemSprite* key, const char* caption, int tag, float x) {
    CCLabelBMFont* text = label(caption, tag, getKeyFont().c_str(), 0);
    // Unlike a missing picture, a missing caption does not make init fail: the key stays blank but
    // works.
    if (text == nullptr) return;
    text->setAnchorPoint(CCPoint(0.5f, 0.5f));
    text->setPosition(CCPoint(x, kCaptionY));
    key->addChildKeepZ(text);
}

// Skin ---------------------------------------------------------------------

std::string KVEKeyboardInput::getSystemKeyImage() {
    // specialKey uses getKeyImage in place of an empty answer.
    return std::string();
}
std::string KVEKeyboardInput::getKeyImage() {
    return std::string();
}
std::string KVEKeyboardInput::getPanelImage() {
    return std::string();
}
std::string KVEKeyboardInput::getKeyFont() {
    return std::string();
}
std::string KVEKeyboardInput::getTextFont() {
    return std::string();
}

CCLabelBMFont* KVEKeyboardInput::bodyLabel(const std::string&, int, float) {
    // Callers that ask this class for body or title labels must expect null; the keyboard's own
    // texts are made with label().
    return nullptr;
}
CCLabelBMFont* KVEKeyboardInput::bodyLabel(const std::string&, int) {
    return nullptr;
}
CCLabelBMFont* KVEKeyboardInput::titleLabel(const std::string&, int, float) {
    return nullptr;
}
CCLabelBMFont* KVEKeyboardInput::titleLabel(const std::string&, int) {
    return nullptr;
}

// Properties ---------------------------------------------------------------

int KVEKeyboardInput::getMaxLength() {
    // hasRoom compares this with a count of characters, and takes zero and any negative value as
    // no limit.
    return m_maxLength;
}
void KVEKeyboardInput::setMaxLength(int maxLength) {
    // A lower limit does not cut text that is already there; it only stops further typing.
    m_maxLength = maxLength;
}
KVETextInputDelegate* KVEKeyboardInput::getDelegate() {
    return m_pDelegate;
}
void KVEKeyboardInput::setDelegate(KVETextInputDelegate* delegate) {
    // close() calls through this plain pointer, so a delegate that goes away first must set it to
    // null.
    m_pDelegate = delegate;
}
int KVEKeyboardInput::getShiftState() {
    return m_shiftState;
}
void KVEKeyboardInput::setShiftState(int shiftState) {
    // Changes the state only. showCase also switches the visible letter rows.
    m_shiftState = shiftState;
}
CCLabelBMFont* KVEKeyboardInput::getTextLabel() {
    return m_pTextLabel;
}
void KVEKeyboardInput::setTextLabel(CCLabelBMFont* label) {
    // The label is also the storage of the text, so replacing it replaces what currentText
    // returns.
    m_pTextLabel = label;
}
CCMenuItemSprite* KVEKeyboardInput::getShiftKey() {
    return m_pShiftKey;
}
void KVEKeyboardInput::setShiftKey(CCMenuItemSprite* key) {
    m_pShiftKey = key;
}

void KVEKeyboardInput::setText(const std::string& text) {
    // The length is not checked here: a screen may set a text over the limit, and typing is then
    // refused until enough has been deleted.
    if (m_pTextLabel != nullptr) m_pTextLabel->setString(text.c_str());
    showLengthNote(false);
}

std::string KVEKeyboardInput::currentText() {
    const char* text = m_pTextLabel != nullptr ? m_pTextLabel->getString() : nullptr;
    // Returns a copy, so setText(currentText() + c) does not read from the buffer it replaces.
    return text != nullptr ? std::string(text) : std::string();
}

// Keys on screen -------------------------------------------------------------

void KVEKeyboardInput::onKeyTapped(CCObject* sender) {
    int code = 0;
    if (keyValueOf(sender, &code)) typeKeyCode(code);
}

void KVEKeyboardInput::onSpecialKeyTapped(CCObject* sender) {
    int kind = 0;
    if (keyValueOf(sender, &kind)) pressSpecialKey(kind);
}

// The backdrop only stops taps from reaching the screen below.
void KVEKeyboardInput::onBackdropTapped(CCObject*) {}

// Typing ---------------------------------------------------------------------

// The text may grow to maxLength characters and no further.
bool KVEKeyboardInput::hasRoom() {
    // With a limit of 3, "Zoë" takes four bytes but three characters, so the text is full. A
    // refusal shows the note as a side effect, so ask only when a character is about to be typed.
    const bool room = m_maxLength <= 0 || static_cast<int>(keyboardCharacterCount(currentText())) < m_maxLength;
    if (!room) showLengthNote(true);
    return room;
}

void KVEKeyboardInput::showLengthNote(bool shown) {
    auto* note = static_cast<CCLabelBMFont*>(getChildByTag(kLengthNoteTag));
    // The note is made at the first refusal and found by its tag afterwards; a request to hide it
    // before then makes nothing.
    if (note == nullptr && shown && m_pTextLabel != nullptr) {
        const std::string text = "At most " + std::to_string(m_maxLength) + " characters.";
        note = label(text.c_str(), -1, getKeyFont().c_str(), 0);
        if (note == nullptr) return;
        note->setAnchorPoint(CCPoint(0.5f, 0.5f));
        note->setScale(kLengthNoteScale);
        // 480 - 37 puts the note at 443, between the text line and the digit row at 400.
        note->setPosition(CCPoint(m_pTextLabel->getPositionX(), kTextLabelY - kLengthNoteGap));
        addChild(note, kKeysZOrder, kLengthNoteTag);
    }
    if (note != nullptr) note->setVisible(shown);
}

void KVEKeyboardInput::typeKeyCode(int code) {
    // When the text is full the method leaves before the shift reset, so a pending shift is kept.
    if (!hasRoom()) return;
    const char c = characterFor(code, m_shiftState);
    if (c != 0) typeCharacter(c);
    // Shift holds for one key, whatever that key typed.
    if (m_shiftState == kShiftUpper) showCase(kShiftLower);
}

void KVEKeyboardInput::typeCharacter(char c) {
    // Does not check the limit itself; callers ask hasRoom first.
    setText(currentText() + c);
}

void KVEKeyboardInput::typeCharacter(const std::string& utf8) {
    // All bytes go in at once, so the label never holds half a character.
    setText(currentText() + utf8);
}

void KVEKeyboardInput::pressSpecialKey(int kind) {
    switch (kind) {
    case kKeyDelete: {
        std::string text = currentText();
        if (!text.empty()) {
            // A whole character goes, all its UTF-8 bytes.
            size_t end = text.size() - 1;
            while (end > 0 && keyboardIsContinuationByte(text[end])) --end;
            // For the bytes 61 C3 A9 the search starts at index 2, steps back over A9 to C3 at
            // index 1 and erases from there, leaving "a". It stops at index 0 even if no lead byte
            // is found.
            text.erase(end);
            setText(text);
        }
        break;
    }
    case kKeySpace:
        // Space does not go through typeKeyCode, so a pending shift survives it and applies to the
        // next letter.
        if (hasRoom()) typeCharacter(' ');
        break;
    case kKeyShift:
        showCase(m_shiftState >= kShiftUpper ? kShiftLower : kShiftUpper);
        break;
    case kKeySave:
        // close() may drop the last reference to this object, so nothing may touch its members
        // afterwards. The same holds for cancel.
        close(true);
        break;
    case kKeyCancel:
        close(false);
        break;
    default:
        break;
    }
}

// Shows the letter rows of a case and makes it the state.
void KVEKeyboardInput::showCase(int shiftState) {
    m_shiftState = shiftState;
    const bool upper = shiftState >= kShiftUpper;
    // Covers the three letter rows only; the digit row and the bottom row serve both cases.
    for (int i = 0; i < 3; ++i) {
        if (CCNode* row = getChildByTag(kLowerRowTag + i)) row->setVisible(!upper);
        if (CCNode* row = getChildByTag(kUpperRowTag + i)) row->setVisible(upper);
    }
}

void KVEKeyboardInput::close(bool save) {
    // The delegate may take down the screen that holds the keyboard.
    retain();
    if (m_pDelegate != nullptr) {
        // On save the text arrives before the closing notice; on cancel only the notice is sent.
        if (save) m_pDelegate->onTextEntered(currentText());
        m_pDelegate->onKeyboardClosed();
    }
    removeFromParent();
    // Balances the retain above and may destroy the object, so it has to stay the last statement.
    release();
}

// Stage ----------------------------------------------------------------------

void KVEKeyboardInput::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    engine::CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

void KVEKeyboardInput::onExitTransitionDidStart() {
    engine::CCIMEDispatcher::sharedDispatcher()->removeDelegate(this);
    // Once detached, the layer can no longer count on keyboardDidHide, so the flag is reset by
    // hand. A stale true would make keyPressed ignore letter keys on the next entry.
    m_systemKeyboardShown = false;
    CCLayer::onExitTransitionDidStart();
}

void KVEKeyboardInput::keyBackClicked() {
    // The delegate is told that the keyboard closed but gets no text.
    pressSpecialKey(kKeyCancel);
}

// The real keyboard ------------------------------------------------------------

void KVEKeyboardInput::keyPressed(int keyCode) {
    // Enter and Escape are tested before m_systemKeyboardShown, so they save and cancel even while
    // the system keyboard is up.
    if (keyCode == kCodeEnter) {
        pressSpecialKey(kKeySave);
    } else if (keyCode == kCodeEscape) {
        pressSpecialKey(kKeyCancel);
    } else if (m_systemKeyboardShown) {
        // The same keys also arrive as typed text: take them only once.
    } else if (keyCode == kCodeBackspace) {
        pressSpecialKey(kKeyDelete);
    } else if (keyCode == kCodeSpace) {
        // Remembered even if the text turns out to be full, so that the text event of the same key
        // is not tried again.
        rememberKeyEcho(' ');
        pressSpecialKey(kKeySpace);
    } else if (keyCode == kCodeShift) {
        // Set rather than toggled: a held shift key repeats.
        showCase(kShiftUpper);
    } else {
        // The number pad is mapped onto the digit row: code 101 becomes 101 - 48 = 53, '5'.
        if (keyCode >= kCodeNumPad0 && keyCode <= kCodeNumPad9) keyCode -= kCodeNumPad0 - '0';
        const char c = characterFor(keyCode, m_shiftState);
        // Codes without a character must not reach typeKeyCode, which would use up a pending shift
        // for them. The character is worked out first because typeKeyCode may change the shift
        // state.
        if (c != 0) {
            rememberKeyEcho(c);
            typeKeyCode(keyCode);
        }
    }
}

void KVEKeyboardInput::rememberKeyEcho(char c) {
    m_keyEcho = c;
    // Only one key is remembered; a second one in the same frame replaces the first.
    m_keyEchoFrame = engine::CCDirector::sharedDirector()->getTotalFrames();
}

bool KVEKeyboardInput::isKeyEcho(char c) {
    // Case is ignored because the key was typed in this layer's shift state, while the text event
    // brings the case of the real keyboard: 'q' and 'Q' can be the same key press.
    const bool echo =
        m_keyEcho != 0 && m_keyEchoFrame == engine::CCDirector::sharedDirector()->getTotalFrames() &&
        std::tolower(static_cast<unsigned char>(c)) == std::tolower(static_cast<unsigned char>(m_keyEcho));
    // Forgotten whether it matched or not. After an 'a' key, the text "aa" in the same frame loses
    // its first 'a' and types the second.
    m_keyEcho = 0;
    return echo;
}

// Typed (or pasted) text keeps its own case. Of plain ASCII only what the
// keys on screen can type is taken; letters of every other script are taken
// whole, UTF-8 sequence by sequence; control characters and broken UTF-8 are
// dropped.
void KVEKeyboardInput::insertText(const char* text, int length) {
    // Counts bytes, not characters, and reads no further than length, so the text needs no
    // terminating zero.
    int i = 0;
    while (i < length) {
        const int size = keyboardSequenceLength(text + i, length - i);
        if (size == 0) {
            // Skips one byte only, so the next good character is still found: a lone C3 before 'a'
            // is dropped and the 'a' is typed.
            ++i;
            continue;
        }
        const char c = text[i];
        // Keys type nothing but ASCII, so longer sequences need no echo test. isKeyEcho may be
        // asked only once per character, as it clears what it remembers.
        if (size == 1 && isKeyEcho(c)) {
            // Typed already by its key.
        } else if (size == 1) {
            // Other ASCII, such as a line feed or a slash, matches neither branch below and is
            // dropped; saving on Enter is left to keyPressed.
            const bool typable = std::isalnum(static_cast<unsigned char>(c)) || c == '\'' || c == '-' || c == '.';
            if (c == ' ') {
                pressSpecialKey(kKeySpace);
            } else if (typable && hasRoom()) {
                // Typed without typeKeyCode, so the shift state is neither applied nor used up.
                typeCharacter(c);
            }
        } else if (!keyboardIsC1Control(text + i, size) && hasRoom()) {
            typeCharacter(std::string(text + i, size));
        }
        // Room is checked again for each character: with three places left, pasting "abcde" types
        // "abc" and shows the note.
        i += size;
    }
}

void KVEKeyboardInput::deleteBackward() {
    // While the system keyboard is up this is the way a delete arrives, since keyPressed then
    // ignores Backspace.
    pressSpecialKey(kKeyDelete);
}

void KVEKeyboardInput::keyboardDidShow(engine::CCIMEKeyboardNotificationInfo&) {
    // From now on keyPressed handles Enter and Escape only and leaves the rest to insertText and
    // deleteBackward.
    m_systemKeyboardShown = true;
}

void KVEKeyboardInput::keyboardDidHide(engine::CCIMEKeyboardNotificationInfo&) {
    // Key codes type again.
    m_systemKeyboardShown = false;
}
