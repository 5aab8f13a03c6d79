/*
 * Builds the game's panel widgets from sprite-sheet frames and bitmap-font labels, and fixes which
 * font stands behind each kind of label. Helpers in unnamed namespaces do the arithmetic (icon
 * scales, strength verdicts, bar lengths) and the shared layout, and the public methods join their
 * results into nodes. No method here keeps anything in the builder: what ties a built widget to a
 * later update is the tag on its children, so labelPair, progressBar and the credit tray must go
 * on using the tags their update methods look up. Some methods attach their pieces to a parent,
 * while others return a node that the caller has to place and add. Where pieces overlap, their
 * z-order, or the order in which they are added, decides what covers what.
 */
#include "ui/builder/KWGInterfaceBuilder.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSizeTo.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/extensions/CCTableView.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"
#include "ui/widgets/KVECheckbox.h"
#include "platform/KeyCodeTable.h"

using engine::CCLabelBMFont;
using engine::CCMenu;
using engine::CCMenuItemSprite;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCRect;
using engine::CCSize;
using engine::CCSprite;
using engine::CCString;
using engine::SEL_MenuHandler;
using engine::extension::CCScale9Sprite;
using engine::extension::CCTableView;

namespace {

// ---- small node helpers -------------------------------------------------

CCScale9Sprite* nineSlice(const char* frame) {
    return CCScale9Sprite::createWithSpriteFrameName(frame);
}

// The insets mark the part of the picture that stretches; the borders outside it keep their drawn
// size however large the slice is made.
CCScale9Sprite* nineSlice(const char* frame, const CCRect& insets) {
    return CCScale9Sprite::createWithSpriteFrameNameAndInsets(frame, insets);
}

// A nine-slice of a picture at a size, placed at its lower-left corner.
CCScale9Sprite* sizedSlice(const char* frame, const CCSize& size, const CCPoint& position) {
    CCScale9Sprite* slice = nineSlice(frame);
    slice->setContentSize(size);
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setPosition(position);
    return slice;
}

// The anchor decides which point of the picture lands on the position: (0.5, 0) stands it on its
// bottom centre, (1, 0) on its lower right corner. The frame has to be one the loaded sheets hold,
// since the sprite is used straight away; fitIcon and iconLabelBlock are the ones that cope with a
// frame that is not there.
CCSprite* placedSprite(const char* frame, const CCPoint& anchor, const CCPoint& position) {
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// Makes the add methods repeatable: with a real tag the earlier child goes before its successor is
// added, so a refresh does not stack two texts. A tag of -1 means untagged and removes nothing.
void removeTaggedChild(CCNode* parent, int tag) {
    if (tag != -1) {
        parent->removeChildByTag(tag, true);
    }
}

// The next tag of a multi-part widget; -1 stays -1 so untagged stays untagged.
int nextTag(int tag, int step) {
    // Without the test, -1 + 1 would give 0, a real tag, and the second part of an untagged widget
    // could then be found or replaced by mistake.
    return tag == -1 ? -1 : tag + step;
}

// Null and the empty string both mean "no picture" to the callers, so they can pass either.
bool hasText(const char* text) {
    return text != nullptr && text[0] != '\0';
}

// The returned text belongs to the CCString created here, not to the caller, so it is for
// immediate use and must not be stored. A format with a single number, such as
// "textarea_bg%d.png", simply leaves the second argument unused.
const char* formattedPair(const char* format, int first, int second) {
    return CCString::createWithFormat(format, first, second)->getCString();
}

// ---- text areas -----------------------------------------------------------

constexpr int kHeaderStyleBackground = 9;
constexpr int kIconGap = 12;
// Added to the height of an icon or of a plain area's label. As both are centred on the area's
// height, it comes out as 10 points above and 10 below the taller one.
constexpr int kIconPadding = 20;
constexpr float kIconLeft = 15;
constexpr int kAreaZOrder = 5;

// An area icon shrunk to fit a quarter of the area (at most 75 points).
struct FittedIcon {
    // Ready to be placed, with its scale already set. Width and height below are the drawn size,
    // so callers must not multiply by the scale again.
    CCSprite* sprite;  // null = no icon
    float width;       // scaled
    float height;      // scaled
};

// Only the width is held to the limit; the height follows by the same scale. Both an empty name
// and a frame that cannot be found give a null sprite with zero sizes, so callers can test the
// sprite and still add the sizes without harm.
FittedIcon fitIcon(const char* frame, float areaWidth) {
    if (!hasText(frame)) {
        return {nullptr, 0, 0};
    }
    CCSprite* icon = CCSprite::createWithSpriteFrameName(frame);
    if (icon == nullptr) {
        return {nullptr, 0, 0};  // a frame the package lacks: the area goes without
    }
    // A quarter of the width, cut to whole points and capped at 75. An area 200 wide allows 50, so
    // an icon of 100 by 40 is drawn at scale 0.5 as 50 by 20; an area 400 wide would allow 100 but
    // stops at 75.
    const float largest = static_cast<float>(std::min(static_cast<int>(areaWidth * 0.25f), 75));
    const float width = icon->getContentSize().width;
    float scale = 1;
    // Icons are only ever made smaller: one that already fits keeps scale 1 and stays sharp.
    if (width > largest) {
        scale = largest / width;
        icon->setScale(scale);
    }
    return {icon, width * scale, icon->getContentSize().height * scale};
}

// Lays the label into a framed area and gives the node the frame's size;
// returns the height the icons centre on.
int layoutTextArea(CCNode* node, CCLabelBMFont* text, int backgroundIndex, float width, int minHeight, float labelX) {
    const float labelHeight = text->getContentSize().height;
    CCScale9Sprite* background;
    int height;
    if (backgroundIndex == kHeaderStyleBackground) {
        // A header keeps its own height: a tall label does not enlarge it.
        height = std::max(minHeight, static_cast<int>(labelHeight + 4));
        // A header's text is centred both ways, so labelX plays no part in this branch.
        text->setAnchorPoint(CCPoint(0.5f, 0.5f));
        text->setPosition(CCPoint(width * 0.5f, static_cast<float>(height / 2)));
        background = nineSlice("ui_table7_headerrow.png");
        background->setContentSize(CCSize(width + 15, static_cast<float>(minHeight < 27 ? 26 : minHeight)));
    } else {
        // The taller of icon and text decides. A label 60 high beside an icon that asks for 50
        // gives max(50, 60 + 20) = 80, and everything centred on height / 2 stands at 40.
        height = std::max(minHeight, static_cast<int>(labelHeight + kIconPadding));
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(labelX, static_cast<float>(height / 2)));
        background = nineSlice(formattedPair("textarea_bg%d.png", backgroundIndex, 0));
        background->setContentSize(CCSize(width + 15, static_cast<float>(height)));
    }
    // The frame starts 5 points in and is width + 15 wide, so its right edge lies at width + 20.
    // labelPair and textBox reach the same right edge, which keeps stacked boxes flush.
    background->setAnchorPoint(CCPoint(0, 0));
    background->setPosition(CCPoint(5, 0));
    // The background goes in before the text, so at equal z-order the text is drawn over it. Its
    // tag lets a caller find the frame later.
    node->addChild(background, background->getZOrder(), kKWGTagAreaBackground);
    node->addChildKeepZ(text);
    node->setContentSize(background->getContentSize());
    return height;
}

// Room for a comparison row's picture, from its place (53) to the text (105).
constexpr float kComparePictureRoom = 46;

// Accepts a null icon so that callers need not test for one. The left edge sits at x and the
// middle at half the height layoutTextArea returned, level with the text; the z-order lifts the
// icon over both frame and text.
void placeAreaIcon(CCNode* node, CCSprite* icon, float x, int height, int tag) {
    if (icon == nullptr) {
        return;
    }
    icon->setAnchorPoint(CCPoint(0, 0.5f));
    icon->setPosition(CCPoint(x, static_cast<float>(height / 2)));
    node->addChild(icon, kAreaZOrder, tag);
}

// ---- strength comparison --------------------------------------------------

struct Verdict {
    // Frame name of the icon at the left edge of the comparison area.
    const char* icon;
    const char* phrase;
    // Fills the first place in the caller's format and phrase the second. It may be empty but must
    // not be null by the time the text is formatted.
    const char* prefix;
};

// ours ÷ theirs without dividing by zero: nothing against nothing is an
// even match, something against nothing is beyond every threshold.
float strengthRatio(int ours, int theirs) {
    // Infinity is at or above every threshold, so 5 against 0 lands in the strongest step, while
    // the ratio seen from the other side, 0 against 5, is a plain 0 and reaches none. 0 against 0
    // gives 1 from both sides.
    if (theirs == 0) {
        return ours == 0 ? 1.0f : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(ours) / static_cast<float>(theirs);
}

// The tests run from the extremes inwards, and that order is what makes them right: a ratio of 2
// also passes the 1.3 test and must be caught by 1.75 first. 150 against 100 gives 1.5 and "has an
// edge"; 120 against 100 gives 1.2, which falls through to the 1.1 test and "closely matched"; 105
// against 100 gives 1.05 and the razor-thin verdict.
Verdict everyDayVerdict(float ratio) {
    if (ratio >= 1.75) return {"icon_prop_compare_up_blue.png", "outclass (more than 60%) ", "Dominant; "};
    if (ratio <= 0.25) return {"icon_prop_compare_down_red.png", "is outclassed (more than -60%) by", "Dominant; "};
    if (ratio >= 1.3) return {"icon_prop_compare_up_yellow.png", "has an edge (+25-60%) over", ""};
    if (ratio <= 0.7) return {"icon_prop_compare_down_yellow.png", "is weaker (-25-60%) than", ""};
    if (ratio >= 1.1 || ratio <= 0.9) {
        return {"icon_prop_compare_toss.png", "is closely matched (10-25%, tipped by one buff) to", "Risky; "};
    }
    return {"icon_prop_compare_razor.png", "is equally matched (0-10%, a toss-up) to", "Razor-thin; "};
}

// One half of the combat scale: a ratio that favours one side.
struct CombatStep {
    float least;  // the ratio must reach it (or pass it, when strict)
    bool strict;
    // Copied by applyCombatSteps into the running verdict field by field, so that the prefix can
    // be left alone.
    Verdict verdict;  // a null prefix keeps the prefix so far
};

// Steps must stay in falling order, because the first one reached wins. The last is strict so that
// an exact 1 matches nothing here and the default verdict stands.
const CombatStep kCombatAhead[] = {
    {3, false, {"icon_prop_compare_up_blue.png", "outclass (+25-35% bonuses to all actions) ", "Dominant; "}},
    {2.5,
     false,
     {"icon_prop_compare_up_yellow.png", "has distinct lead (+20-30% bonuses to all actions) over", nullptr}},
    {2, false, {"icon_prop_compare_up_yellow.png", "has an advantage (+14-22% bonuses to all actions) over", nullptr}},
    {1.5, false, {"icon_prop_compare_up_yellow.png", "has an edge (+10-15% bonuses to all actions) over", nullptr}},
    {1,
     true,
     {"icon_prop_compare_razor.png", "is near equally matched (5-10% bonuses to all actions) to", "Razor-thin; "}},
};

// The same scale for the weaker side. It is read with the ratio turned round, theirs over ours, so
// its thresholds are also 1 and above and fall in the same order.
const CombatStep kCombatBehind[] = {
    {3, false, {"icon_prop_compare_down_red.png", "outclass (-25-35% disadvantage to all actions) ", "Dominant; "}},
    {2.5,
     false,
     {"icon_prop_compare_down_yellow.png", "has distinct lead (-20-30% disadvantage to all actions) over", nullptr}},
    {2,
     false,
     {"icon_prop_compare_down_yellow.png", "has an advantage (-14-22% disadvantage to all actions) over", nullptr}},
    {1.5,
     false,
     {"icon_prop_compare_down_yellow.png", "has an edge (-10-15% disadvantage to all actions) than", nullptr}},
    {1,
     true,
     {"icon_prop_compare_razor.png", "is near equally matched (-5-10% disadvantage to all actions) to",
      "Razor-thin; "}},
};

// The array's size is taken from its type, so a table can gain or lose steps without a count to
// keep in step. A ratio below every threshold leaves the verdict as it was.
template <size_t N>
void applyCombatSteps(const CombatStep (&steps)[N], float ratio, Verdict& verdict) {
    for (const CombatStep& step : steps) {
        // Example: 2.2 fails 3 and 2.5 and stops at the step of 2. A ratio of 1 passes a plain "at
        // least 1" but not the strict one.
        if (step.strict ? ratio > step.least : ratio >= step.least) {
            verdict.icon = step.verdict.icon;
            verdict.phrase = step.verdict.phrase;
            if (step.verdict.prefix != nullptr) {
                verdict.prefix = step.verdict.prefix;
            }
            return;
        }
    }
}

// Starts from the even verdict and lets at most one table change it, since a ratio and its inverse
// cannot both exceed 1. 5 against 2 gives 2.5 ahead and 0.4 behind: the first table sets the
// "distinct lead" phrase, whose null prefix keeps the empty one, and the second does nothing.
// Equal sides give 1 both ways and keep the starting verdict.
Verdict combatVerdict(int ours, int theirs) {
    Verdict verdict = {"icon_prop_compare_toss.png", "is closely matched (0-25%, risky; tipped by one buff) to", ""};
    applyCombatSteps(kCombatAhead, strengthRatio(ours, theirs), verdict);
    applyCombatSteps(kCombatBehind, strengthRatio(theirs, ours), verdict);
    return verdict;
}

// ---- progress bars --------------------------------------------------------

const CCRect kBarInsets(11, 11, 1, 2);

// The look of one kind of bar: which pictures it is made of, where they stretch, and how a fill
// length becomes a picture width. progressBar and updateProgressBar both fetch it by type, so an
// update has to pass the type the bar was made with.
struct BarKind {
    const char* fill;
    CCRect fillInsets;
    // Added to the fill length to get the picture's width; it is negative for the HUD bars, whose
    // picture is narrower than the length they are given. It also serves as the least width of the
    // flash in updateProgressBar.
    int extraWidth;
    // Floor for the picture's width. It decides only where extraWidth is negative: the other kinds
    // come to at least 18 + 5 = 23.
    int leastWidth;
    // Picture of the second segment, laid over the fill once the value passes the maximum.
    const char* overflow;
    CCRect overflowInsets;
    // Picture of the flash over the part that changed; it is invisible except while
    // updateProgressBar animates.
    const char* highlight;
    CCRect highlightInsets;
    bool bordered;      // drawn over the thin border track
    bool hiddenAtZero;  // the HUD bars vanish when empty
};

// Types 0, 2, 3, 4 and 5 have looks of their own. Every other number, 1 included, ends in the gold
// look, so an unknown type still yields a complete bar.
BarKind barKind(int type) {
    const CCRect hudInsets(16, 12, 8, 4);
    const CCRect combatOverflowInsets(10, 5, 40, 2);
    switch (type) {
    case 0:
        return {"ui_progress_blue.png",  kBarInsets, 18,   9,    "ui_progress_gold.png", kBarInsets,
                "ui_progress_white.png", kBarInsets, true, false};
    case 2:
        return {
            "ui_combat_hull_progress.png", kBarInsets, 24,    9,    "ui_combat_hull_progress.png", combatOverflowInsets,
            "ui_combat_bar_white.png",     kBarInsets, false, false};
    case 3:
        return {"ui_combat_morale_progress.png",
                kBarInsets,
                24,
                9,
                "ui_combat_morale_progress.png",
                combatOverflowInsets,
                "ui_combat_bar_white.png",
                kBarInsets,
                false,
                false};
    case 4:
        // With -24 and 38 a fill of 100 points gives a picture 76 wide, while a fill of 50 would
        // give 26 and is held at 38, so the end caps keep their room.
        return {"main_hud_green_progress.png",
                hudInsets,
                -24,
                38,
                "ui_progress_gold.png",
                kBarInsets,
                "main_hud_green_progress.png",
                CCRect(46, 12, 1, 4),
                false,
                true};
    case 5:
        return {"main_hud_red_progress.png",
                hudInsets,
                -24,
                38,
                "ui_progress_gold.png",
                kBarInsets,
                "main_hud_red_progress.png",
                CCRect(46, 12, 1, 4),
                false,
                true};
    default: {
        // Gold; only the gold kind proper overflows in blue.
        const char* overflow = type == 1 ? "ui_progress_blue.png" : "ui_progress_gold.png";
        return {"ui_progress_gold.png",  kBarInsets, 18,   9,    overflow, kBarInsets,
                "ui_progress_white.png", kBarInsets, true, false};
    }
    }
}

// The lengths a bar shows for a value of a maximum over length points.
struct BarFill {
    int fillLength;      // at least 5
    bool hasOverflow;    // a whole unit or more beyond the maximum
    // Negative while the value is below the maximum, so test hasOverflow, or that it is above 0,
    // before using it or the length below.
    int overflow;        // int of the overflow value
    int overflowLength;  // points
};

// Turns a value into lengths shared by all the bars. 50 of 100 over 200 points gives a fill of 100
// and no overflow; 150 of 100 gives a full fill of 200, an overflow of 50 and an overflow length
// of 100.
BarFill barFill(float value, float maximum, int length) {
    BarFill fill = {5, false, 0, 0};
    // Nothing can be divided by a zero maximum, so the bar keeps the shortest fill and shows no
    // overflow.
    if (maximum == 0) {
        return fill;
    }
    const float filled = std::min(value, maximum);
    // The value is cut to whole units before it is scaled: 2.9 of 4 over 100 points counts as 2
    // and gives 50.
    fill.fillLength = static_cast<int>(static_cast<float>(static_cast<int>(filled)) / maximum * length);
    // Very small, zero and negative values all end at 5 points, so there is still a fill to draw.
    // Callers that want an empty bar at zero have to test the value themselves, as progressRow
    // does.
    if (fill.fillLength < 6) {
        fill.fillLength = 5;
    }
    // The overflow never shows more than one full bar.
    const float beyond = static_cast<int>(value - maximum) <= maximum ? value - maximum : maximum;
    fill.overflow = static_cast<int>(beyond);
    fill.hasOverflow = fill.overflow >= 1;
    fill.overflowLength = static_cast<int>(static_cast<float>(fill.overflow) / maximum * length);
    return fill;
}

// With type 0 and a fill of 100 this gives 100 + 18 = 118 points.
float barWidth(const BarKind& kind, const BarFill& fill) {
    return static_cast<float>(std::max(kind.leastWidth, kind.extraWidth + fill.fillLength));
}

// The head is anchored by its left middle 17 points short of the given length, so that it
// straddles the end of the segment it marks.
void addBuilderBarHead(CCNode* bar, const char* frame, int length, int tag, float y = 11) {
    bar->addChild(placedSprite(frame, CCPoint(0, 0.5f), CCPoint(static_cast<float>(length - 17), y)), 1, tag);
}

// The overflow segment and head of a bar, or the plain head without one. An
// overflow height of -1 keeps the segment picture's own height.
void addBarTop(CCNode* bar, const BarKind& kind, const BarFill& fill, bool showOverflow, bool showHead,
               float overflowWidth, float overflowHeight) {
    // With showOverflow off, a bar past its maximum shows the plain head at the end of its full
    // fill instead of an overflow segment. The segment, the heads and the highlight are children
    // of the bar, so they move and hide with it.
    if (fill.hasOverflow && showOverflow) {
        CCScale9Sprite* overflow = nineSlice(kind.overflow, kind.overflowInsets);
        const float height = overflowHeight == -1 ? overflow->getOriginalSize().height : overflowHeight;
        overflow->setContentSize(CCSize(overflowWidth, height));
        overflow->setAnchorPoint(CCPoint(0, 0));
        overflow->setPosition(CCPoint(0, 0));
        // Between the fill and the highlight, which progressBar adds at 2, so the flash also shows
        // over the overflow. The tags used here are the ones updateProgressBar clears before it
        // calls this again.
        bar->addChild(overflow, 1, kKWGTagBarOverflow);
        if (showHead) {
            addBuilderBarHead(bar, "ui_progress_head_overflow.png", fill.overflowLength, kKWGTagBarOverflowHead);
        }
    } else if (showHead) {
        addBuilderBarHead(bar, "ui_progress_head.png", fill.fillLength, kKWGTagBarHead);
    }
}

// ---- button bars ----------------------------------------------------------

struct BarButton {
    const char* prefix;
    const char* iconPrefix;
    float iconX;
    // These point at the caller's strings and copy nothing. That holds because buttonBar builds
    // its buttons before the call that owns the strings returns.
    const std::string* title;
    const std::string* text;
    const std::string* corner;
    SEL_MenuHandler selector;
    // Handed to the menu item as its user object, from which the selector can tell which entry was
    // pressed.
    int userValue;  // -1 = none
};

constexpr float kButtonIconMargin = 10;

// The picture on a button stays inside it, a little in from the nearer side:
// a wider one (a caption longer than a short button) is drawn smaller.
void addButtonIcon(CCNode* image, const std::string& frame, float x) {
    if (image == nullptr) {
        return;
    }
    CCSprite* picture = placedSprite(frame.c_str(), CCPoint(0.5f, 0.5f), CCPoint(x, 40));
    // The picture is centred on x, so the nearer side limits both halves. On an image 100 wide
    // with x at 72 the nearer side is 28 away, which leaves 2 * (28 - 10) = 36 points.
    const float room = 2 * (std::min(x, image->getContentSize().width - x) - kButtonIconMargin);
    const float width = picture->getContentSize().width;
    // Where the margins leave no room at all the scale would be zero or negative, which would hide
    // or mirror the picture, so it then keeps its full size.
    if (room > 0 && width > room) {
        picture->setScale(room / width);
    }
    image->addChildKeepZ(picture);
}

// ---- list panels ----------------------------------------------------------

const CCRect kHeaderStripInsets(184, 33, 6, 10);
constexpr float kListBottom = 60;
// Height a panel takes from its list: 60 points below it (kListBottom) and the remaining 58 above
// it for the title row.
constexpr float kListChrome = 118;

// Scaling by -1 turns a node about its anchor, so the anchor also decides where the mirrored
// picture lands: one anchored at its left edge reaches to the left of its position once flipped in
// x. The scale is overwritten, so a node scaled beforehand would lose that scale on the flipped
// axis.
void addMirrored(CCNode* parent, CCNode* node, bool flipX, bool flipY, int zOrder) {
    if (flipX) node->setScaleX(-1);
    if (flipY) node->setScaleY(-1);
    parent->addChildWithZ(node, zOrder);
}

}  // namespace

KWGInterfaceBuilder::~KWGInterfaceBuilder() = default;

// ---- fonts ------------------------------------------------------------------

CCLabelBMFont* KWGInterfaceBuilder::bodyLabel(const std::string& text, int tag, float width) {
    return label(text.c_str(), tag, kKWGFontBody, width);
}

CCLabelBMFont* KWGInterfaceBuilder::bodyLabel(const std::string& text, int tag) {
    // A width of 0 asks label for a single line without wrapping. The two-argument forms of the
    // other fonts work the same way.
    return bodyLabel(text, tag, 0);
}

CCLabelBMFont* KWGInterfaceBuilder::titleLabel(const std::string& text, int tag, float width) {
    return label(text.c_str(), tag, kKWGFontTitle, width);
}

CCLabelBMFont* KWGInterfaceBuilder::titleLabel(const std::string& text, int tag) {
    return titleLabel(text, tag, 0);
}

// There is no wrapping form for this font: the width is fixed at 0.
CCLabelBMFont* KWGInterfaceBuilder::numbersLabel(const std::string& text, int tag) {
    return label(text.c_str(), tag, kKWGFontNumbers, 0);
}

CCLabelBMFont* KWGInterfaceBuilder::italicLabel(const std::string& text, int tag, float width) {
    return label(text.c_str(), tag, kKWGFontItalics, width);
}

CCLabelBMFont* KWGInterfaceBuilder::italicLabel(const std::string& text, int tag) {
    return italicLabel(text, tag, 0);
}

CCLabelBMFont* KWGInterfaceBuilder::goldLabel(const std::string& text, int tag, float width) {
    return label(text.c_str(), tag, kKWGFontGold, width);
}

CCLabelBMFont* KWGInterfaceBuilder::goldLabel(const std::string& text, int tag) {
    return goldLabel(text, tag, 0);
}

CCLabelBMFont* KWGInterfaceBuilder::redLabel(const std::string& text, int tag) {
    return redLabel(text, tag, 0);
}

CCLabelBMFont* KWGInterfaceBuilder::redLabel(const std::string& text, int tag, float width) {
    return label(text.c_str(), tag, kKWGFontRed, width);
}

// ---- labels placed into parents --------------------------------------------

namespace {

// Takes a label already made and anchored. The position means whatever the anchor says, so callers
// that want another anchor set it before or after without moving the point.
CCLabelBMFont* placeLabel(CCLabelBMFont* made, CCNode* parent, const CCPoint& position, int zOrder = 0) {
    made->setPosition(position);
    parent->addChildWithZ(made, zOrder);
    return made;
}

}  // namespace

CCLabelBMFont* KWGInterfaceBuilder::addTitleLabel(const std::string& text, int tag, CCNode* parent, CCPoint position) {
    removeTaggedChild(parent, tag);
    // Titles go to z-order 2, the level of the panel titles in PanelFrame, where the other labels
    // placed this way stay at 0.
    return placeLabel(titleLabel(text, tag), parent, position, 2);
}

CCLabelBMFont* KWGInterfaceBuilder::addBodyLabel(const std::string& text, int tag, CCNode* parent, CCPoint position) {
    removeTaggedChild(parent, tag);
    return placeLabel(bodyLabel(text, tag), parent, position);
}

CCLabelBMFont* KWGInterfaceBuilder::addBodyText(const std::string& text, int tag, CCNode* parent, CCPoint position,
                                                float width) {
    removeTaggedChild(parent, tag);
    CCLabelBMFont* made = bodyLabel(text, tag, width);
    // Anchored at its top left, so wrapped text grows downwards from the position, however many
    // lines it takes.
    made->setAnchorPoint(CCPoint(0, 1));
    return placeLabel(made, parent, position);
}

CCLabelBMFont* KWGInterfaceBuilder::addGoldLabel(const std::string& text, int tag, CCNode* parent, CCPoint position) {
    removeTaggedChild(parent, tag);
    return placeLabel(goldLabel(text, tag), parent, position);
}

CCLabelBMFont* KWGInterfaceBuilder::addGoldText(const std::string& text, int tag, CCNode* parent, CCPoint position,
                                                float width) {
    removeTaggedChild(parent, tag);
    // Keeps the label's lower left anchor, unlike addBodyText: each further line pushes the text
    // upwards from the position.
    return placeLabel(goldLabel(text, tag, width), parent, position);
}

CCLabelBMFont* KWGInterfaceBuilder::addCenteredLabel(const std::string& text, int tag, CCNode* parent,
                                                     CCPoint position) {
    removeTaggedChild(parent, tag);
    CCLabelBMFont* made = bodyLabel(text, tag);
    // Anchored at its bottom centre, so a new text of another length stays centred on the same
    // point.
    made->setAnchorPoint(CCPoint(0.5f, 0));
    return placeLabel(made, parent, position);
}

CCLabelBMFont* KWGInterfaceBuilder::addCenteredLabelScaled(const std::string& text, int tag, CCNode* parent,
                                                           CCPoint position, float scale) {
    CCLabelBMFont* made = addCenteredLabel(text, tag, parent, position);
    // The anchor is on the bottom centre, so scaling shrinks or grows the text evenly to both
    // sides and leaves its bottom edge where it was.
    made->setScale(scale);
    return made;
}

// One width serves both as the wrapping width and as the block's width, which keeps the text
// centred whatever its length. The tag goes on the label inside, not on the returned block.
CCNode* KWGInterfaceBuilder::centeredLabelBlock(const std::string& text, int tag, const char* font, float width) {
    CCNode* block = CCNode::create();
    CCLabelBMFont* made = label(text.c_str(), tag, font, width);
    made->setAnchorPoint(CCPoint(0.5f, 0));
    made->setPosition(CCPoint(width / 2, 0));
    block->addChildKeepZ(made);
    // The 6 extra points lie above the text, as the label stands on the block's bottom edge.
    block->setContentSize(CCSize(width, made->getContentSize().height + 6));
    return block;
}

// ---- text areas ---------------------------------------------------------------

CCNode* KWGInterfaceBuilder::textArea(const std::string& text, int tag, const char* font, int backgroundIndex,
                                      const char* iconFrame, float width) {
    // The empty second frame name makes fitIcon return no sprite, so the layout falls back to one
    // icon.
    return textAreaTwoIcons(text, tag, font, backgroundIndex, iconFrame, "", width);
}

// Measures the icons first, because the text's wrapping width depends on them and the area's
// height in turn depends on how the text wraps. Icons can be placed only after layoutTextArea has
// settled that height.
CCNode* KWGInterfaceBuilder::textAreaTwoIcons(const std::string& text, int tag, const char* font, int backgroundIndex,
                                              const char* iconFrame1, const char* iconFrame2, float width) {
    CCNode* area = CCNode::create();
    const FittedIcon first = fitIcon(iconFrame1, width);
    const FittedIcon second = fitIcon(iconFrame2, width);
    int iconSpace = first.sprite != nullptr ? static_cast<int>(first.width + kIconGap) : 0;
    int minHeight = first.sprite != nullptr ? static_cast<int>(first.height + kIconPadding) : 0;
    if (second.sprite != nullptr) {
        // Example: icons 50 and 40 wide reserve 50 + 12 = 62 and then 40 + 12 + 62 = 114 points.
        // The text wraps at width - 114 and begins at 114 + 17 = 131.
        iconSpace = static_cast<int>(second.width + kIconGap + iconSpace);
        minHeight = std::max(minHeight, static_cast<int>(second.height + kIconPadding));
    }
    CCLabelBMFont* made = label(text.c_str(), tag, font, width - iconSpace);
    const int height = layoutTextArea(area, made, backgroundIndex, width, minHeight, iconSpace + 17.0f);
    placeAreaIcon(area, first.sprite, kIconLeft, height, kKWGTagAreaIcon);
    placeAreaIcon(area, second.sprite, static_cast<float>(static_cast<int>(first.width + kIconGap)), height,
                  kKWGTagAreaIcon);
    return area;
}

// The format is run as a printf template and needs two string places, the prefix first and the
// phrase second, both taken from the verdict on the two strengths.
CCNode* KWGInterfaceBuilder::comparisonTextArea(const char* format, int tag, const char* font, int backgroundIndex,
                                                const char* iconFrame, int ours, int theirs, float width,
                                                bool combatScale) {
    // Negative strengths count as 0, so that strengthRatio sees only its zero cases and true
    // positive ratios.
    ours = ours < 1 ? 0 : ours;
    theirs = theirs < 1 ? 0 : theirs;
    // The two scales take different input: the combat one needs both numbers because it looks at
    // the ratio from each side, the everyday one needs only ours over theirs.
    const Verdict verdict = combatScale ? combatVerdict(ours, theirs) : everyDayVerdict(strengthRatio(ours, theirs));
    const char* text = CCString::createWithFormat(format, verdict.prefix, verdict.phrase)->getCString();

    CCNode* area = CCNode::create();
    CCLabelBMFont* made = label(text, tag, font, width - 88);
    CCSprite* picture = hasText(iconFrame) ? CCSprite::createWithSpriteFrameName(iconFrame) : nullptr;
    // The picture stands between the verdict icon and the text: a wider one
    // is shrunk to the room there, never drawn over the text.
    if (picture != nullptr && picture->getContentSize().width > kComparePictureRoom) {
        picture->setScale(kComparePictureRoom / picture->getContentSize().width);
    }
    // The drawn height counts, not the picture's own: 92 by 60 is shrunk to 46 by 30 and asks for
    // 30 + 20 = 50 points.
    const int minHeight = picture != nullptr
                              ? static_cast<int>(picture->getContentSize().height * picture->getScale() + kIconPadding)
                              : 0;
    // The text always starts at 105, with or without a picture, so that comparison rows below each
    // other line up.
    const int height = layoutTextArea(area, made, backgroundIndex, width, minHeight, 105);
    placeAreaIcon(area, CCSprite::createWithSpriteFrameName(verdict.icon), kIconLeft, height, kKWGTagCompareIcon);
    placeAreaIcon(area, picture, 53, height, kKWGTagAreaIcon);
    return area;
}

// ---- label pairs ----------------------------------------------------------------

namespace {

// The value beside the name, on the name's line.
void placePairValue(CCNode* value, CCNode* name) {
    // The name has to be positioned first, since its height on the line is copied from there. The
    // name begins 12 points in, so one 80 wide ends at 92 and the value begins at 94.
    value->setPosition(CCPoint(name->getContentSize().width + 14, name->getPositionY() - 1.5f));
}

}  // namespace

CCNode* KWGInterfaceBuilder::labelPair(const std::string& name, const std::string& value, int tag, int backgroundIndex,
                                       float width) {
    CCNode* pair = CCNode::create();
    CCLabelBMFont* nameLabel = label(name.c_str(), tag, kKWGFontSmallWhite, width);
    // Measured before the value is made: the value wraps in what the name leaves, so a name of 80
    // in a width of 200 leaves 200 - 94 = 106 points.
    const CCSize measure = nameLabel->getContentSize();
    nameLabel->setAnchorPoint(CCPoint(0, 0.5f));
    // These two tags replace the caller's and are what updateLabelPair searches for, so they must
    // change in both places or in neither. Inside a pair the background tag marks the name and the
    // icon tag the value.
    nameLabel->setTag(kKWGTagAreaBackground);
    CCLabelBMFont* valueLabel = label(value.c_str(), tag, kKWGFontSmallBlue, width - (measure.width + 14));
    valueLabel->setAnchorPoint(CCPoint(0, 0.5f));
    valueLabel->setTag(kKWGTagAreaIcon);
    // An index below 1 means no frame. The box then follows the taller of the two texts, whereas a
    // framed pair takes its height from the name.
    if (backgroundIndex < 1) {
        // Both texts stand inside the pair's box, which a value that wraps
        // makes taller.
        const float height = std::max(measure.height, valueLabel->getContentSize().height) + 4;
        pair->setContentSize(CCSize(width + 20, height));
        nameLabel->setPosition(CCPoint(12, height * 0.5f));
    } else {
        CCScale9Sprite* background = sizedSlice(formattedPair("textarea_bg%d.png", backgroundIndex, 0),
                                                CCSize(width + 20, measure.height + 20), CCPoint(0, 0));
        // The frame is added ahead of the texts, so at equal z-order they are drawn on top of it.
        pair->addChildKeepZ(background);
        pair->setContentSize(background->getContentSize());
        nameLabel->setPosition(CCPoint(12, (measure.height + 25) * 0.5f));
    }
    placePairValue(valueLabel, nameLabel);
    pair->addChildKeepZ(nameLabel);
    pair->addChildKeepZ(valueLabel);
    return pair;
}

// Changes the texts in place and moves the value to follow the name's new width. The box and its
// frame keep the size labelPair gave them.
void KWGInterfaceBuilder::updateLabelPair(CCNode* pair, const std::string& name, const std::string& value) {
    auto* nameLabel = dynamic_cast<CCLabelBMFont*>(pair->getChildByTag(kKWGTagAreaBackground));
    auto* valueLabel = dynamic_cast<CCLabelBMFont*>(pair->getChildByTag(kKWGTagAreaIcon));
    // A cast from a missing child also gives null, so a node that labelPair did not build is left
    // untouched.
    if (nameLabel == nullptr || valueLabel == nullptr) {
        return;
    }
    nameLabel->setString(name.c_str());
    valueLabel->setString(value.c_str());
    placePairValue(valueLabel, nameLabel);
}

// ---- faction banners ------------------------------------------------------------

CCSprite* KWGInterfaceBuilder::factionBanner(int factionId, bool withFrame) {
    CCSprite* banner = CCSprite::createWithSpriteFrameName(factionBannerImage(factionId));
    banner->setScale(0.5f);
    if (withFrame) {
        // The frame is a child of the banner and so shares its half scale. That is why
        // addBottomFrame can work from the unscaled content size.
        addBottomFrame(banner);
    }
    return banner;
}

void KWGInterfaceBuilder::addBottomFrame(CCNode* node) {
    CCScale9Sprite* frame = nineSlice("ui_frame_bottom.png");
    const float width = node->getContentSize().width;
    frame->setContentSize(CCSize(width, frame->getOriginalSize().height));
    frame->setAnchorPoint(CCPoint(0.5f, 0));
    frame->setPosition(CCPoint(width * 0.5f, 0));
    // A child with a negative z-order is drawn before its parent's own picture, so the frame lies
    // behind the node it decorates.
    node->addChildWithZ(frame, -1);
}

// Each banner shows the faction hover of its rank row when the screen has a
// hover layer.
void KWGInterfaceBuilder::versusBanners(CCNode* parent, CCPoint position, int faction1, int faction2, bool visible,
                                        KVXHoverLayer* hoverLayer, KVECharacterRankModel* firstRank,
                                        KVECharacterRankModel* secondRank, KVRegionMapBase* regionMap) {
    // Has to come first: the hovers below are hung on the banners this call puts into the parent,
    // found again by their tags.
    KVHoverLateBindFaction::placeVersusBanners(parent, position, faction1, faction2, visible);
    if (hoverLayer == nullptr) {
        return;
    }
    const struct {
        int tag;
        KVECharacterRankModel* rank;
    } banners[] = {{kKWGTagFirstBanner, firstRank}, {kKWGTagSecondBanner, secondRank}};
    for (const auto& each : banners) {
        CCNode* banner = parent->getChildByTag(each.tag);
        // A side without a rank row, or without a banner in the parent, just goes without a hover;
        // the other side is handled on its own.
        if (banner != nullptr && each.rank != nullptr) {
            hoverLayer->addHover(banner, hoverLayer->makeFactionHover(each.rank, regionMap));
        }
    }
}

// ---- hovers and buttons ------------------------------------------------------------

KVHover* KWGInterfaceBuilder::makeHover(const std::string& title, const std::string& text, const std::string& corner) {
    return KVHover::create(title, text, corner, 0, "");
}

namespace {

// A hover needs a node to appear in. Without a parent the button still works and merely shows no
// hover.
void attachHoverTo(CCMenuItemSprite* item, KVHover* hover, CCNode* hoverParent) {
    if (hover != nullptr && hoverParent != nullptr) {
        item->attachHover(hover, hoverParent);
    }
}

}  // namespace

CCMenuItemSprite* KWGInterfaceBuilder::menuButtonWithHover(const char* prefix, CCObject* target,
                                                           SEL_MenuHandler selector, const std::string& title,
                                                           const std::string& text, const std::string& corner,
                                                           CCNode* hoverParent) {
    // The -1 leaves the button untagged; a caller that wants to look it up later sets a tag on the
    // returned item.
    CCMenuItemSprite* item = menuItem(prefix, target, selector, -1, true);
    attachHoverTo(item, makeHover(title, text, corner), hoverParent);
    return item;
}

CCMenuItemSprite* KWGInterfaceBuilder::spriteButtonWithHover(const char* frameName, CCObject* target,
                                                             SEL_MenuHandler selector, const std::string& title,
                                                             const std::string& text, const std::string& corner,
                                                             CCNode* hoverParent) {
    CCMenuItemSprite* item = menuItemFromFrame(frameName, target, selector, -1, true);
    attachHoverTo(item, makeHover(title, text, corner), hoverParent);
    return item;
}

CCMenuItemSprite* KWGInterfaceBuilder::iconButtonWithHover(const char* prefix, const std::string& iconPrefix,
                                                           float iconX, CCObject* target, SEL_MenuHandler selector,
                                                           const std::string& title, const std::string& text,
                                                           const std::string& corner, CCNode* hoverParent) {
    CCMenuItemSprite* item = menuButtonWithHover(prefix, target, selector, title, text, corner, hoverParent);
    // The icons become children of the images for the normal and pressed states, so they change
    // together with the button. The disabled image gets none.
    addButtonIcon(item->getNormalImage(), iconPrefix + "_normal.png", iconX);
    addButtonIcon(item->getSelectedImage(), iconPrefix + "_pressed.png", iconX);
    return item;
}

namespace {

// The bar under one or two mini-game buttons; the menu sits on it.
CCNode* buttonBar(KWGInterfaceBuilder& builder, const std::vector<BarButton>& buttons, float width, float barInset,
                  CCObject* target) {
    // The target serves as the hover parent when it is a node. A target of another kind gives null
    // here, and the buttons are then made without hovers.
    CCNode* hoverParent = dynamic_cast<CCNode*>(target);
    engine::CCArray* items = engine::CCArray::create();
    for (const BarButton& button : buttons) {
        CCMenuItemSprite* item =
            builder.iconButtonWithHover(button.prefix, button.iconPrefix, button.iconX, target, button.selector,
                                        *button.title, *button.text, *button.corner, hoverParent);
        // A value of -1 attaches no user object, so a selector shared with such buttons must
        // expect to find none.
        if (button.userValue != -1) {
            item->setUserObject(engine::CCInteger::create(button.userValue));
        }
        items->addObject(item);
    }
    CCMenu* menu = CCMenu::createWithArray(items);
    // Alignment spreads the items evenly about the menu's own position, which is why the menu is
    // placed at half the width rather than at the left edge.
    menu->alignItemsHorizontallyWithPadding(0);
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(width / 2, 20));
    menu->setTag(kKWGTagButtonBarMenu);
    // Touch handlers with lower numbers are asked first. At -1025 this menu comes ahead of the
    // sliders from makeSlider (-128) and just behind the stepper menus (-1026).
    menu->setTouchPriority(-1025);

    CCNode* bar = CCNode::create();
    CCScale9Sprite* picture = nineSlice("ui_table9_menubar.png");
    picture->setContentSize(CCSize(width - barInset, 58));
    picture->setAnchorPoint(CCPoint(0.5f, 0.5f));
    picture->setPosition(CCPoint(width / 2, 26));
    // Picture at 0 and menu at 1, so the buttons are drawn on the strip.
    bar->addChild(picture, 0, kKWGTagButtonBarPicture);
    bar->addChildWithZ(menu, 1);
    bar->setContentSize(CCSize(width, 70));
    return bar;
}

}  // namespace

CCNode* KWGInterfaceBuilder::minigameButtonBar(const char* iconPrefix, const std::string& title,
                                               const std::string& text, const std::string& corner, float width,
                                               CCObject* target, SEL_MenuHandler selector, int userValue, int variant) {
    // Only variant 2 changes the art; every other value uses the standard button. The single
    // button's strip is inset by 60 points in all, the two-button strip by 20.
    const char* prefix = variant == 2 ? "btn_minigameblue2" : "btn_minigameblue";
    return buttonBar(*this, {{prefix, iconPrefix, 148, &title, &text, &corner, selector, userValue}}, width, 60,
                     target);
}

CCNode* KWGInterfaceBuilder::twoButtonBar(const char* leftIcon, const std::string& leftTitle,
                                          const std::string& leftText, const std::string& leftCorner,
                                          const char* rightIcon, const std::string& rightTitle,
                                          const std::string& rightText, const std::string& rightCorner, float width,
                                          CCObject* target, SEL_MenuHandler leftSelector, SEL_MenuHandler rightSelector,
                                          int leftValue, int rightValue) {
    return buttonBar(
        *this,
        {{"btn_minigameblue2_left", leftIcon, 148, &leftTitle, &leftText, &leftCorner, leftSelector, leftValue},
         {"btn_minigameblue2_right", rightIcon, 72, &rightTitle, &rightText, &rightCorner, rightSelector, rightValue}},
        width, 20, target);
}

// ---- backgrounds ----------------------------------------------------------------------

CCSprite* KWGInterfaceBuilder::addGridBackground(CCSize size) {
    // The sprite comes back unattached, so the caller has to add it. tiledSprite anchors at the
    // top left, hence the new anchor for a background that starts at the lower left corner.
    CCSprite* grid = tiledSprite("tiles/scene_bg_grid.png", size.width, size.height);
    grid->setAnchorPoint(CCPoint(0, 0));
    grid->setPosition(CCPoint(0, 0));
    return grid;
}

void KWGInterfaceBuilder::addCoverBackground(CCSize size, CCNode* parent, const char* imageFile, int tag) {
    CCSprite* cover = CCSprite::create(imageFile);
    // An image that cannot be loaded leaves the parent without a cover.
    if (cover == nullptr) {
        return;
    }
    const CCSize picture = cover->getContentSize();
    const float byWidth = size.width / picture.width;
    // A window no wider than the picture takes the larger of the two ratios, so both sides are
    // filled and the surplus runs off the edges: 800 by 600 over a picture of 1000 by 500 gives
    // max(0.8, 1.2) = 1.2, drawn as 1200 by 600. A wider window scales by width alone.
    cover->setScale(size.width > picture.width ? byWidth : std::max(byWidth, size.height / picture.height));
    cover->setAnchorPoint(CCPoint(0.5f, 0.5f));
    cover->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    // The cover is an opaque picture under everything else: drawn without
    // blending it looks the same, and the software rasteriser then fills the
    // whole window at the cost of a copy and drops what lay beneath it.
    cover->setBlendFunc(engine::ccBlendFunc{GL_ONE, GL_ZERO});
    parent->addChild(cover, 0, tag);
}

void KWGInterfaceBuilder::addScreenBorders(CCSize size, CCNode* parent) {
    const struct {
        const char* frame;
        CCPoint anchor;
        float y;
    } borders[] = {{"ui_mainmenu_bottomborder.png", CCPoint(0.5f, 0), 0},
                   {"ui_mainmenu_topborder.png", CCPoint(0.5f, 1), size.height}};
    for (const auto& each : borders) {
        CCSprite* border = placedSprite(each.frame, each.anchor, CCPoint(size.width / 2, each.y));
        // One scale for both directions, so a border 1024 wide on a window of 1536 also grows 1.5
        // times in height. Each is anchored on its own window edge and therefore grows inwards.
        border->setScale(size.width / border->getContentSize().width);
        parent->addChildKeepZ(border);
    }
}

// ---- row backgrounds ----------------------------------------------------------------------

namespace {

// Sizes, places and tags a slice but does not attach it. Highlights can be made hidden and later
// shown by looking up their tag, with no need to rebuild the cell.
CCNode* rowSlice(CCScale9Sprite* slice, const CCSize& size, const CCPoint& position, int tag, bool visible) {
    slice->setContentSize(size);
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setPosition(position);
    slice->setTag(tag);
    slice->setVisible(visible);
    return slice;
}

const CCRect kHighlightInsets(12, 12, 50, 50);

}  // namespace

CCNode* KWGInterfaceBuilder::simpleRow(float width, float height, bool visible) {
    // The slice is 10 points shorter than the row and stands on its bottom, which leaves the gap
    // to the row above.
    return rowSlice(nineSlice("table_row_simple.png"), CCSize(width, height - 10), CCPoint(0, 0), kKWGTagRowBackground,
                    visible);
}

CCNode* KWGInterfaceBuilder::simpleRowSelected(float width, float height, bool visible) {
    // Same size and place as simpleRow, so showing it covers the plain background exactly. It
    // shares its tag with rowHighlight and gridHighlight, so one lookup serves any of these
    // styles.
    return rowSlice(nineSlice("table_row_simple_select.png"), CCSize(width, height - 10), CCPoint(0, 0),
                    kKWGTagRowHighlight, visible);
}

CCNode* KWGInterfaceBuilder::goldRow(float width, float height, bool visible) {
    // The gold rows have tags of their own, so they can lie in one cell beside a simple row and
    // still be told apart.
    return rowSlice(nineSlice("table_row_gold.png"), CCSize(width, height - 10), CCPoint(0, 0), kKWGTagGoldRow,
                    visible);
}

CCNode* KWGInterfaceBuilder::goldRowSelected(float width, float height, bool visible) {
    return rowSlice(nineSlice("table_row_gold_select.png"), CCSize(width, height - 10), CCPoint(0, 0),
                    kKWGTagGoldRowSelected, visible);
}

CCNode* KWGInterfaceBuilder::tableHeader(float width, float height) {
    return rowSlice(nineSlice("ui_table5_header.png"), CCSize(width, height - 10), CCPoint(0, 0), kKWGTagRowBackground,
                    true);
}

CCNode* KWGInterfaceBuilder::rowBackground(float width, float height) {
    // Inset by 2 points on every side, which leaves a thin seam of 4 between neighbouring rows.
    return rowSlice(nineSlice("table_row_split_60.png"), CCSize(width - 4, height - 4), CCPoint(2, 2),
                    kKWGTagRowBackground, true);
}

CCNode* KWGInterfaceBuilder::rowHighlight(float width, float height, bool visible) {
    // Reaches 8 points past the row on every side, so the glow surrounds the row: width + 16
    // starting at -8 ends at width + 8.
    return rowSlice(nineSlice("table_row_split_60_highlight.png", kHighlightInsets), CCSize(width + 16, height + 16),
                    CCPoint(-8, -8), kKWGTagRowHighlight, visible);
}

CCNode* KWGInterfaceBuilder::gridHighlight(float width, float height, bool visible) {
    return rowSlice(nineSlice("ui_table8_highlight.png", kHighlightInsets), CCSize(width + 16, height + 16),
                    CCPoint(-8, -8), kKWGTagRowHighlight, visible);
}

CCNode* KWGInterfaceBuilder::rightBoxRow(float width, float) {
    // Keeps the picture's own size, so the height is not used. It is anchored by its lower right
    // corner, 2 points in from the row's right edge.
    return placedSprite("table_row_rightbox.png", CCPoint(1, 0), CCPoint(width - 2, 3));
}

// ---- list panels ----------------------------------------------------------------------------

namespace {

// The frame of a table or grid panel around the list: background, title,
// header boxes and strips, centre box and footer strips. The list itself is
// the caller's (it goes between the header strips and the centre box).
struct PanelFrame {
    KWGInterfaceBuilder& builder;
    CCSize size;
    CCNode* parent;
    // Chooses between the grid look and the table look: the stacking of the header boxes and the
    // picture of the foot's centre box.
    bool grid;

    // Worked out from the title in addTop, where the header boxes and strips are then placed
    // against it.
    float titleBoxWidth = 0;

    void addTop(const std::string& title, const CCSize& rightHeaderBoxSize, const CCSize& leftHeaderBoxSize) {
        const float w = size.width;
        const float h = size.height;
        CCSprite* background = builder.tiledSprite("tiles/scene_bg_grid.png", w, h);
        background->setPosition(CCPoint(0, 0));
        // Overrides the top-left anchor tiledSprite sets, so that the tiles fill the panel from
        // its lower left corner. The z-order of -1 below keeps them under everything else.
        background->setAnchorPoint(CCPoint(0, 0));
        parent->addChildWithZ(background, -1);

        CCLabelBMFont* titleLabel = builder.label(title.c_str(), kKWGTagPanelTitle, kKWGFontTitle, 0);
        titleLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
        titleLabel->setPosition(CCPoint(w * 0.5f, h - 30));
        parent->addChildWithZ(titleLabel, 2);
        // The box leaves 135 points around the title and is never narrower than 255: a title 200
        // wide gives 335, one 100 wide would give 235 and is raised to 255.
        int boxWidth = static_cast<int>(titleLabel->getContentSize().width + 135);
        if (boxWidth < 256) {
            boxWidth = 255;
        }
        titleBoxWidth = static_cast<float>(boxWidth);
        CCScale9Sprite* titleBox = nineSlice("ui_table6_titlebox.png");
        titleBox->setContentSize(CCSize(titleBoxWidth, titleBox->getOriginalSize().height));
        titleBox->setAnchorPoint(CCPoint(0.5f, 1));
        titleBox->setPosition(CCPoint(w * 0.5f, h));
        parent->addChild(titleBox, 1, kKWGTagPanelTitleBox);

        // Both boxes hang by their top right corner on an edge of the title box. The left one
        // reaches left from there; the right one is mirrored about the same corner and so reaches
        // right.
        addHeaderBox(leftHeaderBoxSize, w * 0.5f - titleBoxWidth * 0.5f, false, grid ? 0 : 2);
        addHeaderBox(rightHeaderBoxSize, w * 0.5f + titleBoxWidth * 0.5f, true, grid ? 1 : 2);

        // What remains between the panel's edge and the left header box, in whole points: 1000
        // wide with a title box of 335 and a header box of 100 gives 500 - 167.5 - 100 = 232. The
        // right strip takes the same width, which keeps the top symmetrical.
        const float stripWidth =
            static_cast<float>(static_cast<int>(w * 0.5f - titleBoxWidth * 0.5f - leftHeaderBoxSize.width));
        addStrip(stripWidth, CCPoint(0, 1), CCPoint(0, h), false, false);
        // Anchored at its left edge on the panel's right side, so the flip turns it back into the
        // panel.
        addStrip(stripWidth, CCPoint(0, 1), CCPoint(w, h), true, false);
    }

    // The foot's pieces hang from the list's bottom edge: above it they
    // would cover the list's last row.
    void addBottom(const CCSize& centerBoxSize) {
        const float w = size.width;
        // A panel without a centre box passes a width of 0; the two strips then meet in the
        // middle.
        if (centerBoxSize.width > 0) {
            CCScale9Sprite* box = nineSlice(grid ? "ui_table6_headerbox.png" : "ui_table6_centerbox.png");
            box->setContentSize(centerBoxSize);
            box->setAnchorPoint(CCPoint(0.5f, 1));
            box->setPosition(CCPoint(w * 0.5f, kListBottom));
            parent->addChild(box, 1, kKWGTagPanelFooter);
        }
        // Each strip runs from the centre box to 120 points short of the panel's edge: 1000 wide
        // with a box of 200 gives 500 - 120 - 100 = 280, so the right one covers 600 to 880.
        const float stripWidth = w * 0.5f - 120 - centerBoxSize.width * 0.5f;
        const float stripTop = kListBottom;
        // Anchored at its bottom and flipped in y, a strip hangs down from the list's lower edge.
        // The centre box and both strips carry the same tag, so whoever clears the foot has to
        // remove every child with it, not just the first.
        addStrip(stripWidth, CCPoint(1, 0), CCPoint(w * 0.5f + centerBoxSize.width * 0.5f, stripTop), true, true,
                 kKWGTagPanelFooter);
        addStrip(stripWidth, CCPoint(1, 0), CCPoint(w * 0.5f - centerBoxSize.width * 0.5f, stripTop), false, true,
                 kKWGTagPanelFooter);
    }

    void addHeaderBox(const CCSize& boxSize, float x, bool mirrored, int zOrder) {
        CCScale9Sprite* box = nineSlice("ui_table6_headerbox.png");
        box->setContentSize(boxSize);
        box->setAnchorPoint(CCPoint(1, 1));
        box->setPosition(CCPoint(x, size.height));
        addMirrored(parent, box, mirrored, false, zOrder);
    }

    void addStrip(float width, const CCPoint& anchor, const CCPoint& position, bool flipX, bool flipY, int tag = -1) {
        // The flips happen after size and anchor are set and do not change the content size, so
        // the widths worked out by the callers hold for mirrored strips too.
        CCScale9Sprite* strip = nineSlice("ui_table6_header.png", kHeaderStripInsets);
        strip->setContentSize(CCSize(width, strip->getOriginalSize().height));
        strip->setAnchorPoint(anchor);
        strip->setPosition(position);
        strip->setTag(tag);
        addMirrored(parent, strip, flipX, flipY, 1);
    }
};

// Shared by tables and grids: scrolling is vertical and the first entry stands at the top.
void setUpList(CCTableView* list, engine::extension::CCTableViewDelegate* delegate) {
    list->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    list->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    list->setDelegate(delegate);
}

}  // namespace

CCTableView* KWGInterfaceBuilder::makeTablePanel(CCSize size, CCNode* parent,
                                                 engine::extension::CCTableViewDataSource* dataSource,
                                                 engine::extension::CCTableViewDelegate* delegate,
                                                 const std::string& title, CCSize, CCSize rightHeaderBoxSize,
                                                 CCSize leftHeaderBoxSize, CCSize centerBoxSize, CCSize& viewSize) {
    PanelFrame frame{*this, size, parent, false};
    // viewSize is both input and output: 0 by 0 asks for the whole panel, and the caller gets the
    // size actually used. The unnamed size parameter of this method is ignored.
    if (viewSize.width == 0 && viewSize.height == 0) {
        viewSize = size;
    }
    frame.addTop(title, rightHeaderBoxSize, leftHeaderBoxSize);
    // A view 768 high leaves 650 for the list, which then spans 60 to 710, between the foot and
    // the title row.
    CCTableView* table = CCTableView::create(dataSource, CCSize(viewSize.width, viewSize.height - kListChrome));
    setUpList(table, delegate);
    table->setPosition(CCPoint(0, kListBottom));
    // The list is added between addTop and addBottom, which fixes its place among pieces of equal
    // z-order.
    parent->addChildKeepZ(table);
    frame.addBottom(centerBoxSize);
    return table;
}

KVEGridView* KWGInterfaceBuilder::makeGridPanel(CCSize size, CCNode* parent, KVEGridViewDataSource* dataSource,
                                                KVEGridViewDelegate* delegate, const std::string& title,
                                                CCSize cellSize, CCSize rightHeaderBoxSize, CCSize leftHeaderBoxSize,
                                                CCSize centerBoxSize, CCSize& viewSize) {
    PanelFrame frame{*this, size, parent, true};
    if (viewSize.width == 0 && viewSize.height == 0) {
        viewSize = size;
    }
    frame.addTop(title, rightHeaderBoxSize, leftHeaderBoxSize);
    // Only whole columns count: 1000 / 240 gives 4. A cell width of 0 gives 0 columns instead of a
    // division by zero.
    const int columns = cellSize.width > 0 ? static_cast<int>(size.width / cellSize.width) : 0;
    KVEGridView* grid =
        KVEGridView::create(dataSource, CCSize(viewSize.width, viewSize.height - kListChrome), columns, cellSize, 5, 0);
    setUpList(grid, delegate);
    // The width left over is shared by both sides: 4 columns of 240 in a view of 1000 start at
    // (1000 - 960) / 2 = 20.
    grid->setPosition(CCPoint((viewSize.width - columns * cellSize.width) * 0.5f, kListBottom));
    parent->addChildKeepZ(grid);
    frame.addBottom(centerBoxSize);
    return grid;
}

CCTableView* KWGInterfaceBuilder::makeTableView(engine::extension::CCTableViewDataSource* dataSource, CCSize size,
                                                engine::extension::CCTableViewDelegate* delegate) {
    // The table is returned without a position or a parent; both are the caller's to set.
    CCTableView* table = CCTableView::create(dataSource, size);
    setUpList(table, delegate);
    return table;
}

CCTableView* KWGInterfaceBuilder::makeHeaderedTableView(engine::extension::CCTableViewDataSource* dataSource,
                                                        CCSize size, engine::extension::CCTableViewDelegate* delegate) {
    // Takes 64 points off at the top and 64 at the bottom: a size of 768 gives a list of 640 that
    // starts at 64.
    CCTableView* table = makeTableView(dataSource, CCSize(size.width, size.height - 128), delegate);
    table->setPosition(CCPoint(20, 64));
    return table;
}

// ---- progress bars ----------------------------------------------------------------------------

CCScale9Sprite* KWGInterfaceBuilder::progressBar(int type, int length, bool showOverflow, bool showHead, float value,
                                                 float maximum) {
    const BarKind kind = barKind(type);
    const BarFill fill = barFill(value, maximum, length);
    CCScale9Sprite* bar = nineSlice(kind.fill, kind.fillInsets);
    bar->setContentSize(CCSize(barWidth(kind, fill), bar->getOriginalSize().height));
    bar->setAnchorPoint(CCPoint(0, 0));
    bar->setPosition(CCPoint(0, 0));
    if (kind.hiddenAtZero) {
        bar->setVisible(value != 0);
    }
    if (kind.bordered) {
        // The track has the bar's full length and lies at -1, behind the fill, so the unfilled
        // part shows beyond the fill's end.
        bar->addChild(sizedSlice("ui_progress_border.png", CCSize(static_cast<float>(length), 6), CCPoint(8, 8)), -1,
                      kKWGTagBarBorder);
    }
    CCScale9Sprite* highlight = nineSlice(kind.highlight, kind.highlightInsets);
    highlight->setAnchorPoint(CCPoint(0, 0));
    highlight->setPosition(CCPoint(0, 0));
    // Starts fully transparent and stays attached. updateProgressBar finds it by its tag and only
    // fades it in and out.
    highlight->setOpacity(0);
    bar->addChild(highlight, 2, kKWGTagBarHighlight);
    addBarTop(bar, kind, fill, showOverflow, showHead, static_cast<float>(fill.overflowLength + 18), -1);
    return bar;
}

void KWGInterfaceBuilder::updateProgressBar(CCScale9Sprite* bar, int type, int length, bool showOverflow, bool showHead,
                                            bool animate, int change, float value, float maximum) {
    const BarKind kind = barKind(type);
    const BarFill fill = barFill(value, maximum, length);
    // addBarTop adds afresh each time, so the old overflow and heads have to go first or they
    // would pile up. The track and the highlight stay.
    bar->removeChildByTag(kKWGTagBarOverflow, true);
    bar->removeChildByTag(kKWGTagBarOverflowHead, true);
    bar->removeChildByTag(kKWGTagBarHead, true);
    if (kind.hiddenAtZero) {
        bar->setVisible(value != 0);
    }
    const float width = barWidth(kind, fill);
    const float height = bar->getContentSize().height;
    if (!animate) {
        bar->setContentSize(CCSize(width, height));
    } else {
        // A gain larger than the whole bar flashes at most one full length.
        const int shown = std::min(change, static_cast<int>(maximum));
        // A bar without a maximum has no share to flash.
        auto along = [&](float amount) { return maximum != 0 ? amount / maximum * length : 0.0f; };
        CCNode* highlight = bar->getChildByTag(kKWGTagBarHighlight);
        if (highlight != nullptr) {
            // A small change still flashes at least extraWidth points, wide enough to be noticed.
            // A change of 25 in 100 over 200 points gives 50.
            const float flashWidth =
                std::max(along(static_cast<float>(std::abs(shown))), static_cast<float>(kind.extraWidth));
            highlight->setContentSize(CCSize(flashWidth, highlight->getContentSize().height));
            if (type == 2 || type == 3) {
                highlight->setAnchorPoint(CCPoint(0, 0));
                highlight->setPosition(CCPoint(0, 0));
            } else {
                // A gain is flashed where it was added, a loss where it went missing. With 100 as
                // maximum over 200 points, a rise of 25 to 75 starts at 100 and covers up to 150;
                // a fall of 25 to 50 starts at the new end, 100, and covers the 50 points just
                // lost.
                highlight->setPosition(CCPoint(shown > 0 ? along(value - shown) : along(value), 0));
            }
            highlight->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.1f),
                                                            engine::CCDelayTime::create(0.2f),
                                                            engine::CCFadeOut::create(0.1f), nullptr));
        }
        // The bar jumps to its new width 0.15 seconds in, while the flash is at full strength (0.1
        // to fade in, then 0.2 held), so the jump happens under it.
        bar->runAction(engine::CCSequence::create(engine::CCDelayTime::create(0.15f),
                                                  engine::CCSizeTo::create(0, width, height), nullptr));
    }
    // addBarTop ignores this width unless there is an overflow, so a negative overflow length does
    // no harm here.
    const float overflowWidth = static_cast<float>(fill.overflowLength + (type == 2 || type == 3 ? 15 : 18));
    addBarTop(bar, kind, fill, showOverflow, showHead, overflowWidth, 24);
}

CCNode* KWGInterfaceBuilder::slimProgressBar(int type, int length, bool showOverflow, float value, float maximum) {
    const CCRect slimInsets(7, 5, 1, 10);
    // The fill is measured on 10 points less than the length: 50 of 100 with a length of 110 gives
    // 50, drawn 50 + 18 = 68 wide.
    const BarFill fill = barFill(value, maximum, length - 10);
    CCScale9Sprite* filled = nineSlice("ui_progress_slim_blue.png", slimInsets);
    const float height = filled->getOriginalSize().height;
    const CCSize size(static_cast<float>(fill.fillLength + 18), height);
    filled->setContentSize(size);
    filled->setAnchorPoint(CCPoint(0, 0));
    filled->setPosition(CCPoint(0, 0));
    // The track, the fill and the overflow stand side by side in one holder
    // the fill's size: the track runs the whole length, past the fill's end,
    // so it is no piece of the fill's frame.
    CCNode* bar = CCNode::create();
    bar->setAnchorPoint(CCPoint(0, 0));
    bar->setContentSize(size);
    bar->addChildWithZ(filled, 0);
    // Types 2 and 3 are drawn without the track; the type changes nothing else here.
    if (type != 2 && type != 3) {
        bar->addChild(sizedSlice("ui_progress_slim_bg.png", CCSize(static_cast<float>(length), 23), CCPoint(5, 3)), -1,
                      kKWGTagBarBorder);
    }
    // The overflow spans the whole length, not the fill's shortened one.
    const BarFill full = barFill(value, maximum, length);
    if (full.hasOverflow && showOverflow) {
        CCScale9Sprite* overflow = nineSlice("ui_progress_slim_blue.png", slimInsets);
        overflow->setContentSize(CCSize(static_cast<float>(full.overflowLength + 18), height));
        overflow->setAnchorPoint(CCPoint(0, 0));
        bar->addChild(overflow, 1, kKWGTagBarOverflow);
    }
    return bar;
}

CCLabelBMFont* KWGInterfaceBuilder::progressRow(const std::string& text, int tag, const char* iconFrame, int colour,
                                                CCNode* parent, CCPoint position, int rowWidth, bool showValues,
                                                bool showHead, float value, float maximum) {
    const float x = position.x;
    const float y = position.y;
    // The rest of the row's width goes to the caption and the percentage: a row of 346 has a bar
    // of 200.
    const int length = rowWidth - 146;
    const BarFill fill = barFill(value, maximum, length);
    // The row owns the tags from tag to tag + 6: caption, track, icon, fill, overflow, percentage
    // and head, in that order. Clearing them first lets the same call redraw a row, and rows in
    // one parent need tags at least 7 apart.
    for (int part = 0; part <= 6; ++part) {
        parent->removeChildByTag(tag + part, true);
    }
    parent->addChild(
        sizedSlice("ui_progress_border.png", CCSize(static_cast<float>(length), 6), CCPoint(x + 180, y + 8)), 3,
        tag + 1);

    // The format closes a bracket it does not open: the caller's text has to bring it, as in
    // "Morale (", which becomes "Morale (107/107)".
    const std::string shown = showValues ? CCString::createWithFormat("%s%d/%d)", text.c_str(), static_cast<int>(value),
                                                                      static_cast<int>(maximum))
                                               ->getCString()
                                         : text;
    CCLabelBMFont* rowLabel = label(shown.c_str(), tag, kKWGFontBody, 0);
    // Anchored at its right edge, so captions of any length end at the same distance from the bar.
    rowLabel->setAnchorPoint(CCPoint(1, 0));
    rowLabel->setPosition(CCPoint(x + 170, y));
    // A long caption ("Morale (107/107)") shrinks into the room left of the bar.
    fitLabelToWidth(rowLabel, 166);
    parent->addChildWithZ(rowLabel, 6);

    if (hasText(iconFrame)) {
        parent->addChild(placedSprite(iconFrame, CCPoint(0, 0), CCPoint(x + 184, y - 34)), 5, tag + 2);
    }
    // barFill never goes below 5 points, so without this test an empty bar would still show a
    // stub.
    if (value != 0) {
        CCScale9Sprite* bar =
            nineSlice((colour & 1) != 0 ? "ui_progress_gold.png" : "ui_progress_blue.png", kBarInsets);
        parent->addChild(
            rowSlice(bar, CCSize(static_cast<float>(fill.fillLength + 18), 24), CCPoint(x + 171, y - 1), tag + 3, true),
            5, tag + 3);
    }
    if (fill.hasOverflow) {
        CCScale9Sprite* overflow = nineSlice("ui_progress_gold.png", kBarInsets);
        parent->addChild(rowSlice(overflow, CCSize(static_cast<float>(fill.overflowLength + 18), 24),
                                  CCPoint(x + 171, y - 1), tag + 4, true),
                         5, tag + 4);
    }
    if (showHead) {
        const bool overflowHead = fill.hasOverflow;
        // The head marks the end of the topmost segment: 150 of 100 over 200 points puts it at the
        // overflow's 100, not at the fill's 200.
        const int reach = overflowHead ? fill.overflowLength : fill.fillLength;
        parent->addChild(placedSprite(overflowHead ? "ui_progress_head_overflow.png" : "ui_progress_head.png",
                                      CCPoint(0, 0.5f), CCPoint(x + 180 + reach - 25, y + 11)),
                         5, tag + 6);
    }

    const bool hasMaximum = maximum != 0;
    const char* percent =
        hasMaximum ? CCString::createWithFormat("%d%%", static_cast<int>(value * 100 / maximum))->getCString() : "0%";
    CCLabelBMFont* percentLabel = label(percent, tag + 5, kKWGFontBody, 0);
    percentLabel->setScale(0.8f);
    percentLabel->setAnchorPoint(CCPoint(0, 0.5f));
    percentLabel->setPosition(CCPoint(x + 180 + length + 8, y + (hasMaximum ? 14 : 8)));
    parent->addChildWithZ(percentLabel, 6);
    return rowLabel;
}

CCNode* KWGInterfaceBuilder::progressRowNode(const std::string& text, int tag, const char* iconFrame, int colour,
                                             int rowWidth, bool showValues, float value, float maximum) {
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(static_cast<float>(rowWidth + 180), 30));
    // The node and the caption inside it carry the same tag. They do not clash, as a lookup among
    // a parent's children finds the row and one among the row's children finds the caption.
    row->setTag(tag);
    row->setAnchorPoint(CCPoint(0, 0));
    progressRow(text, tag, iconFrame, colour, row, CCPoint(0, 0), rowWidth, showValues, false, value, maximum);
    return row;
}

void KWGInterfaceBuilder::verticalBar(const std::string& text, int tag, bool heatMode, CCNode* parent, CCPoint position,
                                      int height, bool showValues, float value, float maximum) {
    const float x = position.x;
    const float y = position.y;
    // The bar runs upwards, so its length comes from the height: 115 leaves 100 points for the
    // fill.
    const int length = height - 15;
    const BarFill fill = barFill(value, maximum, length);
    const std::string shown = showValues ? CCString::createWithFormat("%s%d/%d)", text.c_str(), static_cast<int>(value),
                                                                      static_cast<int>(maximum))
                                               ->getCString()
                                         : text;
    CCLabelBMFont* barLabel = label(shown.c_str(), tag, kKWGFontBody, 0);
    barLabel->setPosition(CCPoint(x + 16, y));
    barLabel->setAnchorPoint(CCPoint(0.5f, 0));
    barLabel->setScale(0.8f);
    // Only this label gets a tag and nothing old is removed, so a caller that redraws the bar has
    // to clear the parent first.
    parent->addChildWithZ(barLabel, 6);

    if (value != 0) {
        // In heat mode the picture changes once the value is more than half the maximum: exactly
        // 50 of 100 still uses the ordinary one.
        const bool hot = heatMode && maximum != 0 && value / maximum > 0.5;
        CCScale9Sprite* bar = nineSlice(hot ? "hud_bar_heat.png" : "hud_bar_hp.png");
        bar->setContentSize(CCSize(18, static_cast<float>(fill.fillLength)));
        bar->setAnchorPoint(CCPoint(0.5f, 0));
        bar->setPosition(CCPoint(x + 16, y + 46));
        parent->addChildWithZ(bar, 5);
    }
    // An overflow above 0 also means that the maximum is not 0, because barFill returns early in
    // that case; the division below relies on it.
    if (fill.overflow > 0) {
        // Lies across the bar's foot.
        CCScale9Sprite* overflow = nineSlice(heatMode ? "hud_bar_heat.png" : "hud_bar_heat2.png");
        overflow->setContentSize(CCSize(static_cast<float>(fill.overflow) / maximum * length, 18));
        overflow->setAnchorPoint(CCPoint(0, 0.5f));
        overflow->setPosition(CCPoint(x + 16, y + 46));
        parent->addChildWithZ(overflow, 5);
    }
    CCScale9Sprite* background = nineSlice("ui_progress_bg.png");
    background->setContentSize(CCSize(28, static_cast<float>(height - 4)));
    background->setAnchorPoint(CCPoint(0.5f, 0));
    background->setPosition(CCPoint(x + 16, y + 42));
    // The background is added last but lies at z-order 4, under the fill at 5 and the label at 6.
    parent->addChildWithZ(background, 4);
}

void KWGInterfaceBuilder::addIconLabel(const std::string& text, int tag, const char* iconFrame, CCNode* parent,
                                       CCPoint position, bool white, float scale) {
    removeTaggedChild(parent, tag);
    // The icon takes the tag after the label's, so a row uses two tags and both parts are replaced
    // together.
    removeTaggedChild(parent, nextTag(tag, 1));
    CCSprite* icon = placedSprite(iconFrame, CCPoint(0, 1), position);
    icon->setScale(scale);
    // 36 points in, or 4 clear of an icon drawn wider than 32.
    const float textX = std::max(36.0f, icon->getContentSize().width * scale + 4);
    CCLabelBMFont* made = label(text.c_str(), tag, white ? kKWGFontSmallWhite : kKWGFontSmallBlue, 0);
    made->setAnchorPoint(CCPoint(0, 0.5f));
    made->setPosition(CCPoint(position.x + textX, position.y - 12));
    parent->addChildWithZ(made, 6);
    parent->addChild(icon, 5, nextTag(tag, 1));
}

CCNode* KWGInterfaceBuilder::iconLabelBlock(const std::string& text, int tag, const char* iconFrame, CCPoint position,
                                            bool white, float scale) {
    CCNode* block = CCNode::create();
    // A frame the package lacks leaves the label alone in the block.
    CCSprite* icon = CCSprite::createWithSpriteFrameName(iconFrame);
    CCSize iconSize(0, 0);
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(0, 0));
        icon->setPosition(CCPoint(position.x + 6, position.y));
        icon->setScale(scale);
        block->addChild(icon, 5, nextTag(tag, 1));
        // Stays 0 by 0 without an icon, so the label's place and the block's size below need no
        // second case.
        iconSize = icon->getContentSize();
    }
    CCLabelBMFont* made = label(text.c_str(), tag, white ? kKWGFontSmallWhite : kKWGFontSmallBlue, 0);
    made->setAnchorPoint(CCPoint(0, 0.5f));
    made->setPosition(CCPoint(position.x + iconSize.width * scale + 12, position.y + iconSize.height * scale * 0.5f));
    block->addChildWithZ(made, 6);
    const CCSize labelSize = made->getContentSize();
    // With position at (0, 0) the block ends where the text ends: an icon of 32 by 32 and a label
    // of 80 by 20 give 80 + 32 + 12 = 124 wide and max(44, 40) = 44 high.
    block->setContentSize(CCSize(labelSize.width + scale * iconSize.width + 12,
                                 static_cast<float>(std::max(static_cast<int>(scale * iconSize.height + 12),
                                                             static_cast<int>(labelSize.height + 20)))));
    return block;
}

// ---- controls ------------------------------------------------------------------------------------

engine::extension::CCControlSlider* KWGInterfaceBuilder::makeSlider(int value, int minimum, int minimumAllowed,
                                                                    int maximum, int maximumAllowed, int tag) {
    auto* slider = engine::extension::CCControlSlider::create(CCSprite::createWithSpriteFrameName("sliderTrack.png"),
                                                              CCSprite::createWithSpriteFrameName("sliderProgress.png"),
                                                              CCSprite::createWithSpriteFrameName("sliderThumb.png"));
    slider->setMaximumValue(static_cast<float>(maximum));
    slider->setMinimumValue(static_cast<float>(minimum));
    slider->setMaximumAllowedValue(static_cast<float>(maximumAllowed));
    slider->setMinimumAllowedValue(static_cast<float>(minimumAllowed));
    // The value goes in last, once the range and the allowed part of it are in place.
    slider->setValue(static_cast<float>(value));
    slider->setTouchPriority(-128);
    slider->setTag(tag);
    return slider;
}

KVECheckbox* KWGInterfaceBuilder::optionCheckbox(bool on, float width, CCNode* hoverParent, const std::string& onTitle,
                                                 const std::string& onText, const std::string& offTitle,
                                                 const std::string& offText, bool twoLine) {
    KVECheckbox* checkbox = KVECheckbox::create(-1);
    // The caller gets null as well and has to check for it.
    if (checkbox == nullptr) {
        return nullptr;
    }
    // Title and text fall back separately, so an option may change only one of them when it is
    // off. Only references are taken; nothing is copied.
    const std::string& uncheckedTitle = offTitle.empty() ? onTitle : offTitle;
    const std::string& uncheckedText = offText.empty() ? onText : offText;
    checkbox->setTitleFont(kKVFontTableTitle);
    checkbox->setDescriptionFont(kKWGFontSmallWhite);
    checkbox->setWidth(static_cast<int>(width));
    checkbox->setImagePrefix("btn_option");
    // The checkbox reads its texts only while it builds.
    engine::CCArray* texts = engine::CCArray::create();
    // The order is fixed: title and text when on, then title and text when off.
    for (const std::string* text : {&onTitle, &onText, &uncheckedTitle, &uncheckedText}) {
        texts->addObject(CCString::create(*text));
    }
    checkbox->setTexts(texts);
    checkbox->setTwoLine(twoLine);
    // Only the one-line form gets hovers for its two states.
    if (!twoLine) {
        checkbox->setCheckedHover(makeHover(onTitle, onText, ""));
        checkbox->setUncheckedHover(makeHover(uncheckedTitle, uncheckedText, ""));
    }
    // Must stay the last step, after every font, text and hover has been set.
    checkbox->build(on, hoverParent);
    return checkbox;
}

namespace {

// The parts of a stepper row sit side by side from its left edge, each
// this far from the next, and are centred on the row's height.
constexpr float kStepperGap = 6;
constexpr float kStepperMinWidth = 360;
constexpr float kStepperMinHeight = 50;

// Width and height of a node as drawn at its scale.
CCSize scaledSize(CCNode* node) {
    // The content size of a node does not change with its scale, so anything drawn scaled has to
    // be measured this way before it is lined up with others.
    const CCSize size = node->getContentSize();
    return CCSize(size.width * node->getScaleX(), size.height * node->getScaleY());
}

CCNode* stepperNode(KWGInterfaceBuilder& builder, const std::string& name, const char* valueText, int tag, int valueX,
                    CCNode* target, SEL_MenuHandler increaseSelector, SEL_MenuHandler decreaseSelector,
                    const char* iconFrame, const std::string& hoverText) {
    CCNode* stepper = CCNode::create();
    CCMenuItemSprite* minus = builder.spriteButtonWithHover("btn_options_minus_normal", target, decreaseSelector,
                                                            "Decrease", hoverText, "", target);
    CCMenuItemSprite* plus = builder.spriteButtonWithHover("btn_options_plus_normal", target, increaseSelector,
                                                           "Increase", hoverText, "", target);
    minus->setScale(0.9f);
    plus->setScale(0.9f);
    // Minus stands left of plus because the items are aligned in the order given. The null ends
    // the argument list.
    CCMenu* menu = CCMenu::create(minus, plus, nullptr);
    menu->alignItemsHorizontally();
    menu->setTouchPriority(-1026);
    stepper->addChildKeepZ(menu);
    removeTaggedChild(target, tag);
    CCSprite* icon = nullptr;
    if (hasText(iconFrame)) {
        icon = placedSprite(iconFrame, CCPoint(0, 0), CCPoint(0, 0));
        icon->setScale(0.76f);
        stepper->addChildWithZ(icon, 5);
    }
    CCLabelBMFont* nameLabel = builder.label(name.c_str(), -1, kKWGFontSmallWhite, 0);
    stepper->addChildKeepZ(nameLabel);
    // The value label carries the caller's tag, the name none, so the value can be looked up in
    // the returned node and changed.
    CCLabelBMFont* valueLabel = builder.label(valueText, tag, kKWGFontSmallWhite, 0);
    stepper->addChildKeepZ(valueLabel);

    // The row grows to hold its tallest part and a long value.
    const CCSize minusSize = scaledSize(minus);
    const CCSize plusSize = scaledSize(plus);
    // The menu was aligned with the engine's default padding, so the same constant is needed here
    // to know how wide the buttons are together.
    const float menuWidth = minusSize.width + engine::kCCMenuDefaultPadding + plusSize.width;
    const CCSize iconSize = icon != nullptr ? scaledSize(icon) : CCSize(0, 0);
    const float height = std::max({kStepperMinHeight, minusSize.height, plusSize.height, iconSize.height,
                                   nameLabel->getContentSize().height, valueLabel->getContentSize().height});
    const float value = static_cast<float>(valueX);
    // A value at 320 that is 80 wide stretches the row from the least 360 to 400.
    stepper->setContentSize(CCSize(std::max(kStepperMinWidth, value + valueLabel->getContentSize().width), height));

    // Buttons from the left edge, then the icon, then the name, which
    // shrinks rather than run into the value.
    menu->setPosition(CCPoint(menuWidth / 2, height / 2));
    // Running left edge of the next part. The icon moves it on only when there is one, so a row
    // without an icon has no hole.
    float left = menuWidth + kStepperGap;
    if (icon != nullptr) {
        icon->setPosition(CCPoint(left, (height - iconSize.height) / 2));
        left += iconSize.width + kStepperGap;
    }
    // The room runs from the current left edge to one gap before the value: with the value at 300
    // and left at 120 the name gets 174 points. It must be fitted before the next line measures
    // its drawn height.
    KVEInterfaceBuilder::fitLabelToWidth(nameLabel, value - kStepperGap - left);
    nameLabel->setPosition(CCPoint(left, (height - scaledSize(nameLabel).height) / 2));
    valueLabel->setPosition(CCPoint(value, (height - valueLabel->getContentSize().height) / 2));
    return stepper;
}

}  // namespace

CCNode* KWGInterfaceBuilder::textStepper(const std::string& name, const std::string& valueText, int tag, int valueX,
                                         CCNode* target, SEL_MenuHandler increaseSelector,
                                         SEL_MenuHandler decreaseSelector, const char* iconFrame,
                                         const std::string& hoverText) {
    // The value is passed as an argument and not as the format, so a percent sign in it is printed
    // as it stands.
    return stepperNode(*this, name, CCString::createWithFormat("%s", valueText.c_str())->getCString(), tag, valueX,
                       target, increaseSelector, decreaseSelector, iconFrame, hoverText);
}

CCNode* KWGInterfaceBuilder::percentStepper(const std::string& name, int percent, int tag, int valueX, CCNode* target,
                                            SEL_MenuHandler increaseSelector, SEL_MenuHandler decreaseSelector,
                                            const char* iconFrame, const std::string& hoverText) {
    return stepperNode(*this, name, CCString::createWithFormat("%d%%", percent)->getCString(), tag, valueX, target,
                       increaseSelector, decreaseSelector, iconFrame, hoverText);
}

CCLabelBMFont* KWGInterfaceBuilder::creditTrayText(CCNode* layer, int tag) {
    CCNode* menu = layer->getChildByTag(kKWGTagCreditTrayMenu);
    // Relies on the build in updateCreditTray: the tray is the menu's only item and the two texts
    // are its children. A missing menu, an empty one or a child that is no label gives null.
    engine::CCArray* items = menu != nullptr ? menu->getChildren() : nullptr;
    if (items == nullptr || items->count() == 0) {
        return nullptr;
    }
    return dynamic_cast<CCLabelBMFont*>(static_cast<CCNode*>(items->objectAtIndex(0))->getChildByTag(tag));
}

// The first call builds the tray and the footer, later ones only change the two texts. The menu's
// tag is what tells them apart, so removing the menu makes the next call build again; width
// matters only when building.
void KWGInterfaceBuilder::updateCreditTray(CCNode* layer, float width, int money, int count, int total) {
    const char* counter = formattedPair("%d/%d", count, total);
    if (layer->getChildByTag(kKWGTagCreditTrayMenu) != nullptr) {
        if (CCLabelBMFont* moneyLabel = creditTrayText(layer, kKWGTagCreditTrayMoney)) {
            moneyLabel->setString(formatMoney(money));
        }
        if (CCLabelBMFont* counterLabel = creditTrayText(layer, kKWGTagCreditTrayCounter)) {
            counterLabel->setString(counter);
        }
        return;
    }
    const char* trayFrame = "main_hud_credit_tray.png";
    // The tray only takes taps so they do not fall through to the screen.
    CCMenuItemSprite* tray = CCMenuItemSprite::create(CCSprite::createWithSpriteFrameName(trayFrame),
                                                      CCSprite::createWithSpriteFrameName(trayFrame),
                                                      CCSprite::createWithSpriteFrameName(trayFrame), layer, nullptr);
    const CCSize traySize = tray->getContentSize();
    tray->setPosition(CCPoint(traySize.width * 0.5f, traySize.height * 0.5f));
    CCMenu* menu = CCMenu::create(tray, nullptr);
    menu->setPosition(CCPoint(0, 0));
    // The menu lies at 101 and the footer at 20, so the tray stays above it where they meet.
    layer->addChild(menu, 101, kKWGTagCreditTrayMenu);

    // On the tray, which lies over the screen's frame at the corner: the
    // texts belong to it, not to the frame under it.
    const struct {
        const char* text;
        float x;
        int tag;
    } texts[] = {{formatMoney(money), 64, kKWGTagCreditTrayMoney}, {counter, 190, kKWGTagCreditTrayCounter}};
    for (const auto& each : texts) {
        CCLabelBMFont* made = label(each.text, each.tag, kKVFontBodyYellow, 0);
        made->setAnchorPoint(CCPoint(0.5f, 0.5f));
        made->setPosition(CCPoint(each.x, 53));
        // The texts have to be children of the tray, since that is where creditTrayText looks for
        // them.
        tray->addChildWithZ(made, 1);
    }
    CCScale9Sprite* footer = nineSlice("main_hud_footer.png");
    // Centred, with 250 points left free on either side: a width of 1280 gives a footer from 250
    // to 1030.
    footer->setContentSize(CCSize(width - 500, footer->getOriginalSize().height));
    footer->setAnchorPoint(CCPoint(0.5f, 0));
    footer->setPosition(CCPoint(width / 2, 0));
    layer->addChild(footer, 20, kKWGTagCreditTrayFooter);
}

void KWGInterfaceBuilder::addHexHighlight(CCNode* node, bool highlight) {
    CCSprite* marker =
        CCSprite::createWithSpriteFrameName(highlight ? "ui_hexmenu_highlight.png" : "ui_hexmenu_warning_normal.png");
    const CCSize markerSize = marker->getContentSize();
    CCPoint at = highlight ? CCPoint(14, 55) : CCPoint(14, markerSize.height - 18);
    // On a button with a size the marker keeps inside its top left corner,
    // the highest hop included.
    const CCSize holder = node->getContentSize();
    // A node without a size gives no corner to keep to, so the marker stays at its fixed place.
    if (holder.width > 0 && holder.height > 0) {
        at.x = std::max(at.x, markerSize.width / 2);
        // The upper limit leaves room for half the marker plus the highest hop. The lower limit is
        // applied last, so on a button too short for both the marker stays above the bottom edge.
        at.y =
            std::max(markerSize.height / 2, std::min(at.y, holder.height - markerSize.height / 2 - kKWGHexMarkerHop));
    }
    marker->setPosition(at);
    marker->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Every call adds another marker; whoever changes a button's state removes the old one by this
    // tag first.
    node->addChild(marker, 0, kKWGTagHexHighlight);
    auto hop = [](float seconds, float dy, bool up) -> engine::CCFiniteTimeAction* {
        engine::CCMoveBy* move = engine::CCMoveBy::create(seconds, CCPoint(0, dy));
        // The two easings are different types, so both are cast to their common base to let one
        // expression return either.
        return up ? static_cast<engine::CCFiniteTimeAction*>(engine::CCEaseOut::create(move, 1))
                  : static_cast<engine::CCFiniteTimeAction*>(engine::CCEaseIn::create(move, 1));
    };
    // Each move up is followed by an equal move down, so a round ends where it began. The moves
    // are relative and repeat without end, and an unmatched one would make the marker drift away.
    marker->runAction(engine::CCRepeatForever::create(engine::CCSequence::create(
        engine::CCDelayTime::create(1.2f), hop(0.2f, kKWGHexMarkerHop, true), hop(0.2f, -kKWGHexMarkerHop, false),
        hop(0.12f, 3, true), hop(0.12f, -3, false), hop(0.12f, 1, true), hop(0.12f, -1, false), nullptr)));
}

void KWGInterfaceBuilder::scrollByKey(int keyCode, engine::extension::CCScrollView* scrollView, float lowestOffset,
                                      float step) {
    // -1 stands for the usual step.
    if (step == -1) {
        step = 190;
    }
    const CCPoint offset = scrollView->getContentOffset();
    // Scrolling up lowers the offset, down to lowestOffset. From -120 with a step of 190 and a
    // limit of -400 the presses give -310 and then, as -500 would be too far, -400.
    if (keyCode == platform::KeyCodeTable::kScrollUp) {
        const float y = offset.y - step;
        if (y >= lowestOffset) {
            scrollView->setContentOffset(CCPoint(offset.x, y), false);
        } else if (lowestOffset <= scrollView->maxContainerOffset().y) {
            scrollView->setContentOffset(CCPoint(offset.x, lowestOffset), false);
        }
    } else if (keyCode == platform::KeyCodeTable::kScrollDown) {
        const float y = offset.y + step;
        // Scrolling down raises the offset to at most 0, where the foot of the content is in view:
        // -500 goes to -310, -120 and then 0 rather than 70.
        if (y <= 0) {
            scrollView->setContentOffset(CCPoint(offset.x, y), false);
        } else if (scrollView->minContainerOffset().y <= 0) {
            scrollView->setContentOffset(CCPoint(offset.x, 0), false);
        }
    }
}

// ---- text boxes -----------------------------------------------------------

engine::CCNode* KWGInterfaceBuilder::textBox(const std::string& text, int tag, const char* font, int style,
                                             const std::string& icon, float width) {
    // An empty name and a frame that cannot be found both lead to a box without an icon.
    CCSprite* iconSprite = icon.empty() ? nullptr : CCSprite::createWithSpriteFrameName(icon.c_str());
    float iconRoom = 0;
    float iconHeight = 0;
    if (iconSprite != nullptr) {
        const float limit = std::min(width / 4, 75.0f);
        const CCSize iconSize = iconSprite->getContentSize();
        // Here the height is held to the limit, where fitIcon holds the width. In a box 400 wide
        // an icon of 100 by 150 is drawn at scale 0.5, takes 75 of height and reserves 50 + 15 =
        // 65 points of width.
        if (iconSize.height > limit && iconSize.height > 0) {
            iconSprite->setScale(limit / iconSize.height);
        }
        iconHeight = iconSize.height * iconSprite->getScale();
        iconRoom = iconSize.width * iconSprite->getScale() + 15;
    }
    const bool centred = style == 9;
    // The label is made after the icon is measured, because its wrapping width, and through it the
    // box's height, depends on the room the icon takes.
    CCLabelBMFont* line = label(text.c_str(), tag, font, width - iconRoom - 17);
    // Text and icon each ask for 20 points beyond their own height, and the box takes the larger.
    // The frame gets this height in every style, so a header made here grows with its text.
    const float height = std::max(line->getContentSize().height * line->getScaleY() + 20, iconHeight + 20);
    CCNode* box = CCNode::create();
    box->setContentSize(CCSize(width + 20, height));
    const std::string frame =
        centred ? std::string("ui_table7_headerrow.png") : "textarea_bg" + std::to_string(style) + ".png";
    CCScale9Sprite* back = sizedSlice(frame.c_str(), CCSize(width + 15, height), CCPoint(5, 0));
    box->addChild(back, 0, 100);
    if (iconSprite != nullptr) {
        iconSprite->setAnchorPoint(CCPoint(0, 0.5f));
        iconSprite->setPosition(CCPoint(15, height / 2));
        box->addChild(iconSprite, 5, 200);
    }
    if (centred) {
        line->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // Centres the text on the frame, which begins at 5 and is width + 15 wide: a width of 285
        // gives 5 + 150 = 155.
        line->setPosition(CCPoint(5 + (width + 15) / 2, height / 2));
    } else {
        line->setAnchorPoint(CCPoint(0, 0.5f));
        line->setPosition(CCPoint(iconRoom + 17, height / 2));
    }
    // Above the frame at 0 and below the icon at 5.
    box->addChildWithZ(line, 1);
    return box;
}
