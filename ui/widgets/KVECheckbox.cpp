/*
 * Shows a checkbox as two menus on the same spot, one per state, with labels to their right. build
 * reads the settings and creates the menus and labels, so fonts, width, pictures, texts and hovers
 * must be set before it. Both buttons lead to toggle, which flips the state, swaps which menu is
 * visible and then runs the callback. The callback is the one object the widget retains itself;
 * menus and labels live as children of the node, and texts, hovers and the spare object are
 * borrowed from the caller.
 */
#include "ui/widgets/KVECheckbox.h"

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "ui/builder/KVEInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"

using engine::CCArray;
using engine::CCCallFunc;
using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

KVECheckbox::KVECheckbox()
    : m_callback(nullptr),
      m_checked(false),
      m_twoLine(false),
      m_width(0),
      m_texts(nullptr),
      m_uncheckedMenu(nullptr),
      m_checkedMenu(nullptr),
      m_spare(nullptr),
      m_uncheckedHover(nullptr),
      m_checkedHover(nullptr),
      m_titleLabel(nullptr),
      m_descriptionLabel(nullptr) {}

// The callback is the only reference to give back; the base node lets go of the child menus and
// labels.
KVECheckbox::~KVECheckbox() {
    if (m_callback != nullptr) m_callback->release();
}

// A failed init is deleted directly because the object is not in the autorelease pool yet. On
// success the caller must add the checkbox to a parent or retain it to keep it.
KVECheckbox* KVECheckbox::create(int tag) {
    auto* checkbox = new KVECheckbox();
    if (!checkbox->init(tag)) {
        delete checkbox;
        return nullptr;
    }
    checkbox->autorelease();
    return checkbox;
}

bool KVECheckbox::init(int tag) {
    if (!CCNode::init()) {
        return false;
    }
    setTag(tag);
    return true;
}

// Building ------------------------------------------------------------------

bool KVECheckbox::build(bool checked, CCNode* hoverParent) {
    m_checked = checked;
    // The height is fixed at 64, but the width must have been set: it also gives the labels their
    // room, so a width of 300 wraps text at 240.
    setContentSize(CCSize(m_width, 64));
    // Captions sit at entries 0 and 2, each followed by its description: a checkbox built
    // unchecked shows entries 2 and 3.
    const std::string caption = text(checked ? 0 : 2);
    // Both buttons are built now and one is hidden, so a toggle only has to change visibility.
    // They share the caption of the starting state, as does the label.
    m_checkedMenu = buildButton("checked", m_checkedHover, checked, hoverParent, caption);
    m_uncheckedMenu = buildButton("unchecked", m_uncheckedHover, !checked, hoverParent, caption);

    // Labels start at x 68, just right of the 64-wide button area. With two lines both hang from
    // their top left corner, the caption from 64 and the description from 34, which leaves the
    // caption 30 units. A single line is anchored at its left middle, at half the height.
    if (m_twoLine) {
        m_titleLabel = addLabel(caption, m_titleFont, CCPoint(68, 64), CCPoint(0, 1));
        keepOnOneLine(m_titleLabel, caption);
        m_descriptionLabel = addLabel(text(checked ? 1 : 3), m_descriptionFont, CCPoint(68, 34), CCPoint(0, 1));
    } else {
        m_titleLabel = addLabel(caption, m_titleFont, CCPoint(68, 32), CCPoint(0.0f, 0.5f));
    }
    return m_checked;
}

CCMenu* KVECheckbox::buildButton(const std::string& state, KVHover* hover, bool shown, CCNode* hoverParent,
                                 const std::string& caption) {
    const std::string normal = m_imagePrefix + "_" + state + "_normal.png";
    const std::string pressed = m_imagePrefix + "_" + state + "_pressed.png";
    // The third picture is for the disabled state and repeats the normal one. It is a sprite of
    // its own because a node can have only one parent.
    CCMenuItemSprite* item = CCMenuItemSprite::create(
        CCSprite::createWithSpriteFrameName(normal.c_str()), CCSprite::createWithSpriteFrameName(pressed.c_str()),
        CCSprite::createWithSpriteFrameName(normal.c_str()), this, menu_selector(KVECheckbox::toggle));
    // The menu then stays null, which toggle checks for before showing or hiding it.
    if (item == nullptr) {
        return nullptr;
    }
    // The box answers to the words beside it, as a player names it.
    item->setCaption(caption);
    if (!m_twoLine && hover != nullptr && hoverParent != nullptr) {
        item->attachHover(hover, hoverParent);
    }
    CCMenu* menu = CCMenu::create(item, nullptr);
    // Both menus are centred on the same point, so the box does not shift when they swap. They are
    // drawn at z 1, above the labels at 0.
    menu->setPosition(CCPoint(32, 32));
    menu->setVisible(shown);
    addChildWithZ(menu, 1);
    return menu;
}

// Texts may be short of four entries; a missing one reads as empty.
std::string KVECheckbox::text(unsigned int index) {
    if (m_texts == nullptr || index >= m_texts->count()) {
        return std::string();
    }
    // An entry that is not a CCString also reads as empty.
    auto* entry = dynamic_cast<engine::CCString*>(m_texts->objectAtIndex(index));
    return entry != nullptr ? entry->getCString() : std::string();
}

CCLabelBMFont* KVECheckbox::addLabel(const std::string& text, const std::string& font, const CCPoint& at,
                                     const CCPoint& anchor) {
    CCLabelBMFont* label = CCLabelBMFont::createWithWidth(text.c_str(), font.c_str(), m_width - 60);
    // A label that could not be made is not added, and the null goes back to the caller;
    // keepOnOneLine accepts it.
    if (label != nullptr) {
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        addChildWithZ(label, 0);
    }
    return label;
}

// The description sits one caption line below the top: a caption that
// would wrap is drawn unwrapped and shrunk to the width instead, so the two
// never overlap.
void KVECheckbox::keepOnOneLine(CCLabelBMFont* label, const std::string& caption) {
    if (label == nullptr) {
        return;
    }
    // A single letter in the same font measures the height of one line. If that is 30, a caption
    // 30 high is left as it is, and one wrapped to 60 is refitted.
    const float oneLine = CCLabelBMFont::create("A", label->getFontFile())->getContentSize().height;
    if (label->getContentSize().height <= oneLine) {
        return;
    }
    // Width 0 turns wrapping off, and the full caption is set again to lay it out as one line.
    // This has to come before the fit, which would otherwise work on the wrapped text.
    label->setWidth(0);
    label->setString(caption.c_str());
    KVEInterfaceBuilder::fitLabelToWidth(label, static_cast<float>(m_width - 60));
}

// Toggling ------------------------------------------------------------------

void KVECheckbox::toggle(CCObject*) {
    // The state changes before the callback runs, so a callback that asks isChecked gets the new
    // value: built checked, the first tap makes it false and shows the unchecked button. The
    // sender is ignored because either button means the same flip.
    m_checked = !m_checked;
    if (m_checkedMenu != nullptr) m_checkedMenu->setVisible(m_checked);
    if (m_uncheckedMenu != nullptr) m_uncheckedMenu->setVisible(!m_checked);
    if (m_callback != nullptr) {
        m_callback->execute();
    }
}

// Properties ----------------------------------------------------------------

std::string KVECheckbox::getTitleFont() {
    return m_titleFont;
}
void KVECheckbox::setTitleFont(const std::string& font) {
    m_titleFont = font;
}
std::string KVECheckbox::getDescriptionFont() {
    return m_descriptionFont;
}
void KVECheckbox::setDescriptionFont(const std::string& font) {
    m_descriptionFont = font;
}
std::string KVECheckbox::getImagePrefix() {
    return m_imagePrefix;
}
void KVECheckbox::setImagePrefix(const std::string& prefix) {
    m_imagePrefix = prefix;
}
CCCallFunc* KVECheckbox::getCallback() {
    return m_callback;
}

// Retaining first keeps the callback alive when the one already held is passed again. Null removes
// it, and toggles then run silently.
void KVECheckbox::setCallback(CCCallFunc* callback) {
    if (callback != nullptr) callback->retain();
    if (m_callback != nullptr) m_callback->release();
    m_callback = callback;
}

bool KVECheckbox::isChecked() {
    return m_checked;
}
// Sets the flag alone; swapping the buttons and running the callback belong to toggle.
void KVECheckbox::setChecked(bool checked) {
    m_checked = checked;
}
bool KVECheckbox::isTwoLine() {
    return m_twoLine;
}
void KVECheckbox::setTwoLine(bool twoLine) {
    m_twoLine = twoLine;
}
int KVECheckbox::getWidth() {
    return m_width;
}
void KVECheckbox::setWidth(int width) {
    m_width = width;
}
CCArray* KVECheckbox::getTexts() {
    return m_texts;
}
// No reference is taken, so the list must stay alive until build has returned.
void KVECheckbox::setTexts(CCArray* texts) {
    m_texts = texts;
}
CCMenu* KVECheckbox::getUncheckedMenu() {
    return m_uncheckedMenu;
}
// Stores the pointer only: the menu is not added as a child, nor is an earlier one removed. toggle
// shows and hides whichever menus are stored.
void KVECheckbox::setUncheckedMenu(CCMenu* menu) {
    m_uncheckedMenu = menu;
}
CCMenu* KVECheckbox::getCheckedMenu() {
    return m_checkedMenu;
}
void KVECheckbox::setCheckedMenu(CCMenu* menu) {
    m_checkedMenu = menu;
}
CCObject* KVECheckbox::getSpare() {
    return m_spare;
}
void KVECheckbox::setSpare(CCObject* spare) {
    m_spare = spare;
}
KVHover* KVECheckbox::getUncheckedHover() {
    return m_uncheckedHover;
}
// build hands the hover to the button, so one set later is not attached.
void KVECheckbox::setUncheckedHover(KVHover* hover) {
    m_uncheckedHover = hover;
}
KVHover* KVECheckbox::getCheckedHover() {
    return m_checkedHover;
}
void KVECheckbox::setCheckedHover(KVHover* hover) {
    m_checkedHover = hover;
}
CCLabelBMFont* KVECheckbox::getTitleLabel() {
    return m_titleLabel;
}
void KVECheckbox::setTitleLabel(CCLabelBMFont* label) {
    m_titleLabel = label;
}
CCLabelBMFont* KVECheckbox::getDescriptionLabel() {
    return m_descriptionLabel;
}
// Replaces only the stored pointer; a label already on the widget stays there.
void KVECheckbox::setDescriptionLabel(CCLabelBMFont* label) {
    m_descriptionLabel = label;
}
