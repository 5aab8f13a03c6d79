/*
 * Shows a text box that is built lazily, and supplies builders for the rows and bars drawn in
 * hovers. create stores the texts in a hidden node; the first setVisible(true) runs buildBox,
 * which makes the labels, stacks them upward from the box's bottom edge and sets the built flag,
 * so later shows reuse the same box. The row builders use none of the hover's fields: they return
 * a fresh node or add pieces to a given parent. A frame or font that yields null drops just that
 * piece from a row, but for the box itself only the footnote may be missing.
 */
#include "ui/hovers/KVHover.h"

#include <algorithm>
#include <cstdio>

#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kBoxFrame = "ui_hoverbox_3.png";
const char* const kHeaderRowFrame = "ui_table7_headerrow.png";
// The number is filled in from the row's background index, so index 3 loads textarea_bg3.png;
// kHeaderRow never reaches this pattern.
const char* const kTextAreaFrame = "textarea_bg%d.png";
const char* const kWhiteFont = kKVFontBodySmallWhite;
const char* const kBlueFont = kKVFontBodySmallBlue;
const char* const kTitleFont = kKVFontTableTitle;
const char* const kCornerFont = kKVFontYellow;
const char* const kBarFont = kKVFontBody;

// Width at which the body and footnote of the box wrap.
constexpr float kBoxWrap = 530.0f;
// Background index that draws a row as a centred header.
constexpr int kHeaderRow = 9;
// Cap insets of the progress fills.
const CCRect kFillInsets(11, 11, 1, 2);
// Points between a full bar's end and its percent.
constexpr float kPercentGap = 4;

// The sizes the builders measure: a missing node counts as empty.
CCSize sizeOf(CCNode* node) {
    return node != nullptr ? node->getContentSize() : CCSize(0, 0);
}

// Lays out the background and label of a text or comparison row; returns the
// row node and the truncated half of its height.
struct RowParts {
    // Holds the background and the label; its content size is the background's, so it keeps the
    // node's default size when the frame is missing.
    CCNode* node;
    // Callers centre their own icons on this height, which keeps them level with the label of the
    // row.
    int half;
};

// The label must already be wrapped, because its height decides the row's. minHeight lets a tall
// icon stretch the row: in a plain row a label 30 high with minHeight 40 gives max(40, 50) = 50
// and a half of 25. In a header row the label is centred across width and labelX is not used.
RowParts layoutRow(CCLabelBMFont* label, int backgroundIndex, int minHeight, float width, float backgroundWidth,
                   float backgroundX, float labelX) {
    const float labelHeight = sizeOf(label).height;
    const bool header = backgroundIndex == kHeaderRow;
    const int rowHeight = std::max(minHeight, static_cast<int>(labelHeight + (header ? 4 : 20)));
    const int half = rowHeight / 2;

    CCScale9Sprite* background = nullptr;
    if (header) {
        if (label != nullptr) {
            label->setAnchorPoint(CCPoint(0.5f, 0.5f));
            label->setPosition(CCPoint(width / 2, half));
        }
        background = CCScale9Sprite::createWithSpriteFrameName(kHeaderRowFrame);
        if (background != nullptr) {
            // The header strip takes its height from minHeight with a floor of 26, not from
            // rowHeight, so a wrapped header label does not stretch it.
            background->setContentSize(CCSize(backgroundWidth, std::max(minHeight, 26)));
        }
    } else {
        if (label != nullptr) {
            label->setAnchorPoint(CCPoint(0.0f, 0.5f));
            label->setPosition(CCPoint(labelX, half));
        }
        background = CCScale9Sprite::createWithSpriteFrameName(rowFormat(kTextAreaFrame, backgroundIndex).c_str());
        if (background != nullptr) {
            background->setContentSize(CCSize(backgroundWidth, rowHeight));
        }
    }

    CCNode* node = CCNode::create();
    if (background != nullptr) {
        background->setAnchorPoint(CCPoint(0, 0));
        background->setPosition(CCPoint(backgroundX, 0));
        // The background sits at z 0 and goes in before the label, which shares that z, so the
        // label is drawn over it. Icons added by the callers use z 5 and end up on top of both.
        node->addChild(background, 0, 100);
        node->setContentSize(background->getContentSize());
    }
    if (label != nullptr) {
        node->addChildWithZ(label, 0);
    }
    return {node, half};
}

// Adds a sprite of the frame anchored at its left middle; null frames skip.
CCSprite* addLeftMiddleIcon(CCNode* parent, const std::string& frame, float x, float y, int tag) {
    CCSprite* icon = CCSprite::createWithSpriteFrameName(frame.c_str());
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(0.0f, 0.5f));
        icon->setPosition(CCPoint(x, y));
        parent->addChild(icon, 5, tag);
    }
    return icon;
}

// A nine-slice progress piece anchored at its lower left.
void addBarPiece(CCNode* parent, const char* frame, const CCRect* insets, const CCSize& size, const CCPoint& at, int z,
                 int tag) {
    // Without insets the sprite stretches by its default caps; the fills pass kFillInsets so that
    // their rounded ends keep their shape at any length.
    CCScale9Sprite* piece = insets != nullptr ? CCScale9Sprite::createWithSpriteFrameNameAndInsets(frame, *insets)
                                              : CCScale9Sprite::createWithSpriteFrameName(frame);
    if (piece == nullptr) {
        return;
    }
    piece->setContentSize(size);
    piece->setAnchorPoint(CCPoint(0, 0));
    piece->setPosition(at);
    parent->addChild(piece, z, tag);
}

// A bar head marker anchored at its left middle.
void addBarHead(CCNode* parent, const char* frame, const CCPoint& at, int tag) {
    CCSprite* head = CCSprite::createWithSpriteFrameName(frame);
    if (head != nullptr) {
        head->setAnchorPoint(CCPoint(0.0f, 0.5f));
        head->setPosition(at);
        parent->addChild(head, 5, tag);
    }
}

}  // namespace

// Creation ------------------------------------------------------------------

KVHover::KVHover() : m_built(false), m_nodeA(nullptr), m_nodeB(nullptr), m_nodeC(nullptr), m_groupId(-1) {}

// The hover is returned autoreleased: the caller has to add it to a parent or retain it, or it
// goes away when the pool drains. A failed init deletes it at once and returns null.
KVHover* KVHover::create(const std::string& title, const std::string& text, const std::string& cornerText, int groupId,
                         const std::string& footnote) {
    auto* hover = new KVHover();
    if (!hover->initWithTexts(title, text, cornerText, footnote)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    hover->setGroupId(groupId);
    return hover;
}

bool KVHover::initWithTexts(const std::string& title, const std::string& text, const std::string& cornerText,
                            const std::string& footnote) {
    if (!CCNode::init()) {
        return false;
    }
    m_built = false;
    m_title = title;
    m_text = text;
    m_cornerText = cornerText;
    m_footnote = footnote;
    // The base version is called directly, so the hover starts hidden and no box is made until
    // something shows it.
    CCNode::setVisible(false);
    // With the top left as anchor the box hangs down and to the right of the hover's position.
    // Callers that want another side must change the anchor before the first show, since buildBox
    // copies it.
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

// Properties ----------------------------------------------------------------

bool KVHover::isBuilt() {
    return m_built;
}
void KVHover::setBuilt(bool built) {
    // Clearing the flag makes the next setVisible(true) rebuild the box. That is how texts changed
    // through the setters after a build reach the screen, as the setters only store them.
    m_built = built;
}
CCNode* KVHover::getNodeA() {
    return m_nodeA;
}
void KVHover::setNodeA(CCNode* node) {
    // The pointer is stored without a retain, here and in the two setters like it, so the node's
    // lifetime has to be kept up elsewhere.
    m_nodeA = node;
}
CCNode* KVHover::getNodeB() {
    return m_nodeB;
}
void KVHover::setNodeB(CCNode* node) {
    m_nodeB = node;
}
CCNode* KVHover::getNodeC() {
    return m_nodeC;
}
void KVHover::setNodeC(CCNode* node) {
    m_nodeC = node;
}
std::string KVHover::getTitle() {
    return m_title;
}
void KVHover::setTitle(const std::string& title) {
    m_title = title;
}
std::string KVHover::getText() {
    return m_text;
}
void KVHover::setText(const std::string& text) {
    m_text = text;
}
std::string KVHover::getFootnote() {
    return m_footnote;
}
void KVHover::setFootnote(const std::string& footnote) {
    m_footnote = footnote;
}
std::string KVHover::getCornerText() {
    return m_cornerText;
}
void KVHover::setCornerText(const std::string& cornerText) {
    m_cornerText = cornerText;
}
int KVHover::getGroupId() {
    return m_groupId;
}
void KVHover::setGroupId(int groupId) {
    m_groupId = groupId;
}

// Showing -------------------------------------------------------------------

void KVHover::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // Hiding never builds. If buildBox gave up, the flag is still false and the next show tries
    // again.
    if (visible && !m_built) {
        buildBox();
    }
}

// The box takes the hover's anchor once, so the side it opens to on the first
// show stays for good.
void KVHover::buildBox() {
    // A rebuild starts from an empty hover, otherwise the new box would lie over the old one. This
    // also removes children that others have added to the hover.
    removeAllChildren();
    CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName(kBoxFrame);
    CCLabelBMFont* footnote =
        m_footnote.empty() ? nullptr : makeLabel(m_footnote, kKVHoverFootnoteTag, kBlueFont, kBoxWrap);
    CCLabelBMFont* body = makeLabel(m_text, kKVHoverTextTag, kWhiteFont, kBoxWrap);
    CCLabelBMFont* title = makeLabel(m_title, kKVHoverTitleTag, kTitleFont, 0);
    CCLabelBMFont* corner = makeLabel(m_cornerText, kKVHoverCornerTag, kCornerFont, 0);
    // All required pieces are checked before any is attached, so a failure leaves the hover empty
    // instead of half filled.
    if (box == nullptr || body == nullptr || title == nullptr || corner == nullptr) {
        return;  // the package lacks the box's frame or fonts
    }
    box->setAnchorPoint(getAnchorPoint());

    // The height that the footnote takes up at the bottom, which lifts everything above it. With a
    // footnote 20 high it is 28, so the body starts at 40; a body 50 high then puts the title at
    // 28 + 50 + 16 = 94. Without a footnote it stays 0 and the body starts at 12.
    float y0 = 0;
    if (footnote != nullptr) {
        footnote->setPosition(CCPoint(16, 12));
        footnote->setScale(1.0f);
        box->addChildWithZ(footnote, 1);
        y0 = footnote->getContentSize().height + 8;
    }

    const CCSize bodySize = body->getContentSize();
    body->setPosition(CCPoint(16, y0 + 12));
    box->addChildWithZ(body, 1);

    const CCSize titleSize = title->getContentSize();
    title->setPosition(CCPoint(16, y0 + bodySize.height + 16));
    box->addChildWithZ(title, 1);

    // Anchored at its lower right, so the x given below is the label's right edge.
    corner->setAnchorPoint(CCPoint(1, 0));
    // The title and corner label share one line, with 52 points of spacing. A title of 100 and a
    // corner of 60 need 212; beside a body 400 wide the body wins and the box becomes 432 wide.
    const float headerWidth = titleSize.width + corner->getContentSize().width + 52;
    if (headerWidth > bodySize.width) {
        corner->setPosition(CCPoint(headerWidth, y0 + bodySize.height + 1));
    } else {
        corner->setPosition(CCPoint(bodySize.width, y0 + bodySize.height + 16));
    }
    box->addChildWithZ(corner, 1);

    // The size can be set only now, when the labels have been measured. The height never falls
    // below 60, which keeps a box with very short texts from collapsing.
    box->setContentSize(CCSize(std::max(headerWidth, bodySize.width) + 32,
                               std::max(60.0f, y0 + titleSize.height + bodySize.height + 20)));
    // The corner label is placed and measured but left hidden; its text still counts towards the
    // width of the box. It can be reached by kKVHoverCornerTag.
    corner->setVisible(false);
    addChildWithZ(box, 0);
    // Set last, so that the early return above leaves the hover marked as not built.
    m_built = true;
}

// Row builders --------------------------------------------------------------

CCLabelBMFont* KVHover::makeLabel(const std::string& text, int tag, const std::string& font, float width) {
    // A positive width gives a label that wraps there; zero or less gives a single run that breaks
    // only where the text does. The tag rules differ: a wrapped label takes any tag but -1, an
    // unwrapped one only tags from 1 up, so tag 0 is dropped there.
    CCLabelBMFont* label = nullptr;
    if (width > 0) {
        label = CCLabelBMFont::createWithWidth(text.c_str(), font.c_str(), width);
        if (label != nullptr && tag != -1) {
            label->setTag(tag);
        }
    } else {
        label = CCLabelBMFont::create(text.c_str(), font.c_str());
        if (label != nullptr && tag >= 1) {
            label->setTag(tag);
        }
    }
    if (label != nullptr) {
        // The lower left is the default the box relies on for stacking; the row builders replace
        // it with a middle anchor.
        label->setAnchorPoint(CCPoint(0, 0));
    }
    return label;
}

// The icon is measured first because it narrows the label, and the label's wrapped height then
// sets the row's height. An empty or unknown frame name leaves inset and minHeight at 0, and the
// text gets the full width.
CCNode* KVHover::addTextArea(const std::string& text, int tag, const std::string& font, int backgroundIndex,
                             const std::string& iconFrame, float width) {
    CCSprite* icon = nullptr;
    int inset = 0;
    int minHeight = 0;
    if (!iconFrame.empty()) {
        icon = CCSprite::createWithSpriteFrameName(iconFrame.c_str());
    }
    if (icon != nullptr) {
        // An icon may take a quarter of the width, at most 75 points, and is only ever shrunk. For
        // width 200 the limit is 50, so an icon 100 by 80 is scaled by 0.5; inset becomes 62,
        // minHeight 60, and the text wraps at 138.
        const int allowed = std::min(static_cast<int>(width * 0.25f), 75);
        const CCSize iconSize = icon->getContentSize();
        if (iconSize.width > allowed && iconSize.width > 0) {
            icon->setScale(allowed / iconSize.width);
        }
        inset = static_cast<int>(iconSize.width * icon->getScale() + 12);
        minHeight = static_cast<int>(iconSize.height * icon->getScale() + 20);
    }

    CCLabelBMFont* label = makeLabel(text, tag, font, width - inset);
    // The label runs from inset + 12 to width + 12, inside a background that is width + 20 wide.
    RowParts row = layoutRow(label, backgroundIndex, minHeight, width, width + 20, 0, inset + 12);
    if (icon != nullptr) {
        // Repeats the height formula layoutRow uses for plain rows, so the two must change
        // together or the icon leaves the text's middle line.
        const int iconRow = std::max(minHeight, static_cast<int>(sizeOf(label).height + 20));
        icon->setAnchorPoint(CCPoint(0.0f, 0.5f));
        icon->setPosition(CCPoint(10, iconRow / 2));
        row.node->addChild(icon, 5, 200);
    }
    return row.node;
}

// format has to take two strings, the verdict's prefix first and its phrase second. Anything else
// in the sentence, such as names, must already be written into it.
CCNode* KVHover::addCompareRow(const std::string& format, int tag, const std::string& font, int backgroundIndex,
                               const std::string& iconFrame, int ours, int theirs, float width, bool diceScale) {
    // The row is measured by the item icon even before it is placed; an
    // empty name measures as an icon of no height.
    CCSprite* measure = iconFrame.empty() ? nullptr : CCSprite::createWithSpriteFrameName(iconFrame.c_str());
    const int minHeight = static_cast<int>(sizeOf(measure).height + 20);

    const KVHoverComparison verdict = compare(ours, theirs, diceScale);
    char sentence[1024];
    // The result is cut at 1023 characters plus the terminator.
    std::snprintf(sentence, sizeof sentence, format.c_str(), verdict.prefix, verdict.phrase);
    CCLabelBMFont* label = makeLabel(sentence, tag, font, width - 88);

    // The verdict icon starts at 15, the item icon at 53 and the text at 105. Wrapped at width -
    // 88, the text ends by width + 17, just inside the background, which runs from 5 to width +
    // 20.
    RowParts row = layoutRow(label, backgroundIndex, minHeight, width, width + 15, 5, 105);
    addLeftMiddleIcon(row.node, verdict.icon, 15, row.half, 201);
    if (measure != nullptr) {
        measure->setAnchorPoint(CCPoint(0.0f, 0.5f));
        measure->setPosition(CCPoint(53, row.half));
        row.node->addChild(measure, 5, 200);
    }
    return row.node;
}

KVHoverComparison KVHover::compare(int ours, int theirs, bool diceScale) {
    // Single precision throughout: the thresholds are float constants. A zero
    // divisor gives infinity (or NaN for 0 / 0), which the tables rank.
    const float r = static_cast<float>(ours) / static_cast<float>(theirs);
    if (diceScale) {
        if (r >= 3.0f)
            return {"icon_prop_compare_up_blue.png", "outclass (+25-35% bonuses to all actions) ", "Dominant; "};
        if (r >= 2.5f)
            return {"icon_prop_compare_up_yellow.png", "has distinct lead (+20-30% bonuses to all actions) over", ""};
        if (r >= 2.0f)
            return {"icon_prop_compare_up_yellow.png", "has an advantage (+14-22% bonuses to all actions) over", ""};
        if (r >= 1.5f)
            return {"icon_prop_compare_up_yellow.png", "has an edge (+10-15% bonuses to all actions) over", ""};
        if (r > 1.0f)
            return {"icon_prop_compare_razor.png", "is near equally matched (5-10% bonuses to all actions) to",
                    "Razor-thin; "};
        // Losing ratios are turned over so that the same thresholds serve both sides: 4 against 10
        // gives r = 0.4 and q = 2.5, a distinct lead for the other side. Equal values give 1 both
        // ways and pass every test, ending at the closely matched verdict, as does 0 against 0.
        const float q = static_cast<float>(theirs) / static_cast<float>(ours);
        if (q >= 3.0f)
            return {"icon_prop_compare_down_red.png", "outclass (-25-35% disadvantage to all actions) ", "Dominant; "};
        if (q >= 2.5f)
            return {"icon_prop_compare_down_yellow.png", "has distinct lead (-20-30% disadvantage to all actions) over",
                    ""};
        if (q >= 2.0f)
            return {"icon_prop_compare_down_yellow.png", "has an advantage (-14-22% disadvantage to all actions) over",
                    ""};
        if (q >= 1.5f)
            return {"icon_prop_compare_down_yellow.png", "has an edge (-10-15% disadvantage to all actions) than", ""};
        if (q > 1.0f)
            return {"icon_prop_compare_razor.png", "is near equally matched (-5-10% disadvantage to all actions) to",
                    "Razor-thin; "};
        return {"icon_prop_compare_toss.png", "is closely matched (0-25%, risky; tipped by one buff) to", ""};
    }
    // This scale judges r alone, with its own limits below 1. 10 against 8 is 1.25, past 1.1 but
    // short of 1.3, so it is closely matched; 4 against 8 is 0.5 and counts as weaker. 0 against 0
    // fails all the tests and falls through to equally matched.
    if (r >= 1.75f) return {"icon_prop_compare_up_blue.png", "outclass (more than 60%) ", "Dominant; "};
    if (r <= 0.25f) return {"icon_prop_compare_down_red.png", "is outclassed (more than -60%) by", "Dominant; "};
    if (r >= 1.3f) return {"icon_prop_compare_up_yellow.png", "has an edge (+25-60%) over", ""};
    if (r <= 0.7f) return {"icon_prop_compare_down_yellow.png", "is weaker (-25-60%) than", ""};
    if (r >= 1.1f || r <= 0.9f)
        return {"icon_prop_compare_toss.png", "is closely matched (10-25%, tipped by one buff) to", "Risky; "};
    return {"icon_prop_compare_razor.png", "is equally matched (0-10%, a toss-up) to", "Razor-thin; "};
}

// The label gets tag and the icon tag + 1, so callers adding several of these to one parent can
// look both up inside the returned node. origin shifts the contents within that node and is not
// part of its content size.
CCNode* KVHover::addIconLabel(const std::string& text, int tag, const std::string& iconFrame, const CCPoint& origin,
                              bool white, float scale) {
    CCNode* node = CCNode::create();
    CCSprite* icon = CCSprite::createWithSpriteFrameName(iconFrame.c_str());
    const CCSize iconSize = sizeOf(icon);
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(0, 0));
        icon->setPosition(CCPoint(origin.x + 2, origin.y));
        icon->setScale(scale);
        node->addChild(icon, 5, tag + 1);
    }
    CCLabelBMFont* label = makeLabel(text, tag, white ? kWhiteFont : kBlueFont, 0);
    const CCSize labelSize = sizeOf(label);
    if (label != nullptr) {
        label->setAnchorPoint(CCPoint(0.0f, 0.5f));
        // The label starts 2 points after the scaled icon and is centred on its height. An icon of
        // 32 by 32 at scale 0.5 puts it at x + 20, y + 8; with a label of 80 by 18 the node
        // measures 100 by 38. Without an icon the label starts at x + 4.
        label->setPosition(CCPoint(origin.x + iconSize.width * scale + 4, origin.y + iconSize.height * scale / 2));
        node->addChildWithZ(label, 6);
    }
    node->setContentSize(
        CCSize(labelSize.width + scale * iconSize.width + 4,
               std::max(static_cast<int>(scale * iconSize.height + 4), static_cast<int>(labelSize.height + 20))));
    return node;
}

CCNode* KVHover::addProgressRow(const std::string& text, int tag, const std::string& iconFrame, int style, float width,
                                bool showNumbers, float current, float maximum) {
    CCNode* node = CCNode::create();
    // The extra 180 makes room for the title on the left and the percent on the right. At width
    // 300 the track runs from 180 to 334 and the percent starts at 347, within the 480 of the
    // node.
    node->setContentSize(CCSize(width + 180, 30));
    node->setTag(tag);
    node->setAnchorPoint(CCPoint(0, 0));
    // The row and the title label inside it carry the same tag. Calling addProgressBar again with
    // this row as parent and the same tag redraws the bar in place.
    addProgressBar(text, tag, iconFrame, style, node, CCPoint(0, 0), width, current, maximum, showNumbers, false);
    return node;
}

// Draws the bar's pieces straight into parent and returns the title label, which is null if its
// font fails. The parent owns that label and the next redraw removes it, so it should not be kept
// across calls.
CCLabelBMFont* KVHover::addProgressBar(const std::string& text, int tag, const std::string& iconFrame, int style,
                                       CCNode* parent, const CCPoint& origin, float width, float current, float maximum,
                                       bool showNumbers, bool showHead) {
    const float length = width - 146;
    auto at = [&origin](float x, float y) { return CCPoint(origin.x + x, origin.y + y); };
    // A bar owns the seven tags from tag to tag + 6. Clearing them first is what lets a redraw
    // replace the old pieces, and it means that other children of parent must stay out of that
    // range.
    for (int piece = tag; piece <= tag + 6; ++piece) {
        parent->removeChildByTag(piece);
    }

    addBarPiece(parent, "ui_progress_border.png", nullptr, CCSize(length, 6), at(180, 8), 3, tag + 1);

    std::string title = text;
    if (showNumbers) {
        char buffer[512];
        // Only the closing parenthesis is added here, so text has to bring the opening one: "Wood
        // (" with 30 and 50 becomes "Wood (30/50)". Fractions are dropped.
        std::snprintf(buffer, sizeof buffer, "%s%d/%d)", text.c_str(), static_cast<int>(current),
                      static_cast<int>(maximum));
        title = buffer;
    }
    CCLabelBMFont* titleLabel = CCLabelBMFont::create(title.c_str(), kBarFont);
    if (titleLabel != nullptr) {
        titleLabel->setAnchorPoint(CCPoint(1, 0));
        // Anchored at its right edge 10 points before the track, so a longer title grows to the
        // left and never runs into the bar.
        titleLabel->setPosition(at(170, 0));
        parent->addChild(titleLabel, 6, tag);
    }

    if (!iconFrame.empty()) {
        CCSprite* icon = CCSprite::createWithSpriteFrameName(iconFrame.c_str());
        if (icon != nullptr) {
            icon->setAnchorPoint(CCPoint(0, 0));
            icon->setPosition(at(184, -34));
            parent->addChild(icon, 5, tag + 2);
        }
    }

    // With no maximum there is nothing to fill: the ratio would be undefined.
    int fill = 0;
    if (maximum != 0) {
        // current is capped at maximum and cut to a whole number before scaling. At width 346 the
        // length is 200, so 25.7 of 50 counts as 25 and fills 100 points.
        fill = static_cast<int>(static_cast<int>(std::min(current, maximum)) / maximum * length);
    }
    // A very small share still gets a stub of 5, which is drawn 23 wide once the 18 for the
    // rounded ends is added. A current of exactly 0 draws no fill at all.
    if (fill < 6) {
        fill = 5;
    }
    if (current != 0) {
        // Odd styles draw the fill in gold, even ones in blue.
        addBarPiece(parent, (style & 1) != 0 ? "ui_progress_gold.png" : "ui_progress_blue.png", &kFillInsets,
                    CCSize(fill + 18, 24), at(171, -1), 5, tag + 3);
    }

    // What exceeds the maximum is drawn as a second bar from the left, capped at one full length.
    // With length 200, 75 of 50 leaves 25 over and a piece of 100 + 18 = 118; 200 of 50 covers the
    // whole bar. With a maximum of 0 the cap is 0, so the branch that divides by it is never
    // entered.
    const float overflow = std::min(current - maximum, maximum);
    if (static_cast<int>(overflow) >= 1) {
        const int overflowWidth = static_cast<int>(static_cast<int>(overflow) / maximum * length) + 18;
        // Shares its z with the normal fill and is added after it, so it is drawn on top.
        addBarPiece(parent, "ui_progress_gold.png", &kFillInsets, CCSize(overflowWidth, 24), at(171, -1), 5, tag + 4);
        if (showHead) {
            addBarHead(parent, "ui_progress_head_overflow.png", at(180 + overflowWidth - 25, 11), tag + 6);
        }
    } else if (showHead) {
        addBarHead(parent, "ui_progress_head.png", at(180 + fill - 25, 11), tag + 6);
    }

    const bool noMaximum = maximum == 0;
    const std::string percent =
        noMaximum ? std::string("0%") : rowFormat("%d%%", static_cast<int>(current * 100 / maximum));
    CCLabelBMFont* percentLabel = CCLabelBMFont::create(percent.c_str(), kBarFont);
    if (percentLabel != nullptr) {
        percentLabel->setScale(0.8f);
        percentLabel->setAnchorPoint(CCPoint(0.0f, 0.5f));
        // Right of the fill's end when full (drawn from 171 to 189 + length),
        // where the track's end + 8 ran the rounded end into the figure.
        percentLabel->setPosition(at(189 + length + kPercentGap, noMaximum ? 8 : 14));
        parent->addChild(percentLabel, 6, tag + 5);
    }
    return titleLabel;
}
