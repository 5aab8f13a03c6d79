/*
 * Shows a captain draft's five categories as rows ranked A to E, and lets the player reorder, lock
 * and edit them, rename the template and save it. The ranking lives in the delegate's draft;
 * m_rows holds each row's words and state, and m_rowNodes the nodes that draw them, both indexed
 * by level minus one. A change goes to the draft first, then refreshRow copies it into the row and
 * updateRowNode puts it on screen. init builds the rows before their nodes, and onEnter adds the
 * bottom bar. Sub-screens open over the list and return through subScreenClosed, which is also the
 * way out of the list itself.
 */
#include "game/newgame/KVNewGamePriorityList.h"

#include <algorithm>
#include <cstdio>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVScreens.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameKit.h"
#include "game/newgame/KVNewGameSummary.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "platform/GameAudio.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVBottomBar.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "ui/widgets/KWGKeyboardInput.h"
#include "platform/KeyCodeTable.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The rows of priorities A to E: frames 120 high, buttons 48, one pitch for
// every column; the band they fit in between the bottom bar and the title.
constexpr float kPriorityRowFrameHeight = 120;
constexpr float kTemplateNameScale = 1.25f;
// The columns subtract this and the frame height from the pitch to get their padding, so both must
// match the real height of the items or the buttons drift away from their rows.
constexpr float kPriorityButtonHeight = 48;
constexpr float kPriorityRowsBottomMargin = 90;
constexpr float kPriorityRowsTopMargin = 70;

// The distance from one row to the next, shared by the button columns, the row nodes and the fit
// to the screen. Five rows span four pitches and one frame: 4 * 139 + 120 = 676 points when
// compact, 4 * 163 + 120 = 772 otherwise.
float priorityRowPitch(bool compact) {
    return compact ? 139.0f : 163.0f;
}

// A compact row's status stands beside its icon, this high in the row.
constexpr float kCompactStatusY = 134;
// A compact row's title stands this high, its status wraps at this width
// and reads at no less than this scale.
constexpr float kCompactTitleY = 168;
// Used both when the label is built and each time fitCompactStatus wraps it again, so the two stay
// in step.
constexpr float kCompactStatusWidth = 290;
constexpr float kCompactStatusLeastScale = 0.6f;

// The rows' frames and buttons stand in columns centred at this height; the
// first compact row's own origin stands at kCompactFirstRowY.
constexpr float kRowColumnsCentreY = 432;
constexpr float kCompactFirstRowY = 525;
constexpr float kRowButtonsRise = 8;

// The bottom of a compact row's frame, in the row's own points.
float compactFrameBottom() {
    // The first frame's centre lies two pitches above the columns' centre, at 432 + 278 = 710, and
    // its bottom 60 lower at 650. Less the row's origin of 525 that gives 125. Rows and frames
    // step down by the same pitch, so the result holds for all five rows.
    return kRowColumnsCentreY + 2 * priorityRowPitch(true) - kPriorityRowFrameHeight / 2 - kCompactFirstRowY;
}

// These three tags must stay consecutive, with the title first and the status last, because moveUp
// fades a row's children by looping from kTitleTag to kStatusTag.
constexpr int kTitleTag = 1;
constexpr int kPriorityListIconTag = 2;
constexpr int kStatusTag = 3;
// placeName finds the pencil's menu in the content layer by this tag.
constexpr int kRenameMenuTag = 502;
constexpr float kPriorityBottomBarWidth = 532;

// What each level grants, A (index 0) to E.
constexpr int kAttributePoints[] = {52, 38, 30, 28, 15};
// The lowest value an attribute may have at each level, so A and B differ only in points: 52
// against 38 over the same base of 14. In this code the level tables only word the status lines;
// whether a draft passes is decided by the record's failIcon and isValid.
constexpr int kAttributeBase[] = {14, 14, 12, 8, 8};
// Only A to D have an entry. Level E grants no skill points, so rowStatusText must not index this
// table with 4.
constexpr int kSkillPoints[] = {23, 15, 8, 4};
constexpr int kCaptainLevel[] = {6, 4, 3, 2, 1};
constexpr int kOfficerLevel[] = {3, 2, 2, 2, 1};
// Kept in whole thousands, because the status line divides by 1000 and prints ",000" after the
// number.
constexpr int kShipBudget[] = {595000, 375000, 260000, 200000, 160000};

// Ties a category code to its row title and hover help. The code is stored as the row's type,
// where 0 means a row without a category, so no entry may use 0.
struct Category {
    int code;
    const char* title;
    const char* help;
};

// The order here is only the order in which buildRows searches; the order on screen comes from the
// levels in the draft. Since the search stops at its first match, an earlier entry wins if two
// categories hold the same level.
const Category kCategories[] = {
    {KVNewGameCategoryAttributes, "Attributes",
     "Attributes are assigned to a character when they are created and may range between 8 and 30. These "
     "attributes do not change over the course of a character's life."},
    {KVNewGameCategorySkills, "Skills",
     "Skill bonuses are assigned to a character when they are created and may range between 0 and 10. Additional "
     "Skill points can be acquired via training in Jobs."},
    {KVNewGameCategoryExperience, "Experience",
     "Experience level determines the starting level of the Captain, Officers and Crew. High level officers means "
     "more Jobs and Talents for you to pick from."},
    {KVNewGameCategoryShip, "Ship",
     "More expensive ships are harder to destroy, offer more utility and house larger crews. 20% of any unspent "
     "credits is converted to starting money."},
    {KVNewGameCategoryContacts, "Contacts",
     "Your starting Contacts will have enhanced Faction influence and spawn near your Captain. Additional Contacts "
     "can be earned many ways, but they will not be as friendly or influential as your starting contacts when you "
     "first meet them."},
};

// Indexed by the row's position minus one, since the top row has nothing above it: entry 0 belongs
// to the arrow of row B.
const char* const kMoveHovers[][2] = {
    {"Move B to A",
     "Move your current B Priority up to the A slot, making it your highest priority for this Captain. The current "
     "A priority will drop down to B."},
    {"Move C to B",
     "Move your current C Priority up to the B slot, making it your second priority for this Captain. The current "
     "B priority will drop down to C."},
    {"Move D to C",
     "Move your current D Priority up to the C slot, making it a middle priority for this Captain. The current C "
     "priority will drop down to D."},
    {"Move E to D",
     "Move your current E Priority up to the D slot.   Your current D priority will drop to E, making it your "
     "lowest priority for this Captain."},
};

// Indexed by the position itself, unlike kMoveHovers. The words name a slot and not a category, so
// they stay true after rows change places.
const char* const kEditHovers[][2] = {
    {"Edit A Priority", "Update the configuration of the Captain's highest priority item."},
    {"Edit B Priority", "Update the configuration of the Captain's priority B item."},
    {"Edit C Priority", "Update the configuration of the Captain's priority C item."},
    {"Edit D Priority", "Update the configuration of the Captain's priority D item."},
    {"Edit E Priority", "Update the configuration of the Captain's lowest priority item."},
};

// Patterns may use fewer than three numbers, as printf ignores arguments left over: "%d/2
// Contacts" reads only the first. Each pattern may hold only int fields, and a text over 255
// characters is cut.
std::string formatTextPriorityList(const char* pattern, int a, int b = 0, int c = 0) {
    char text[256];
    std::snprintf(text, sizeof(text), pattern, a, b, c);
    return text;
}

// Reads the position that buttonColumn stored on a button. It gives -1 for a sender that carries
// none, which rowAt answers with null and moveUp refuses, so callers need no check of their own.
int positionOf(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    auto* value = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    return value != nullptr ? value->getValue() : -1;
}

// A word picture on a button image, shrunk to stay inside the button.
void overlayPriorityList(engine::CCNode* image, const char* frame, const CCPoint& at) {
    constexpr float kInset = 12;
    engine::CCSprite* text = engine::CCSprite::createWithSpriteFrameName(frame);
    // The inset counts on both sides: a button 200 wide leaves room for 176, so a word picture 220
    // wide is scaled to 0.8. Pictures that already fit keep their size, and the test for positive
    // room keeps a very narrow button from giving a zero or negative scale.
    const float room = image->getContentSize().width - 2 * kInset;
    const float width = text->getContentSize().width;
    if (width > room && room > 0) {
        text->setScale(room / width);
    }
    text->setPosition(at);
    image->addChildWithZ(text, 1);
}

}  // namespace

// The screen is handed out autoreleased, so the caller must add it to a parent or retain it. If
// init fails, the object is deleted here and the caller gets null.
KVNewGamePriorityList* KVNewGamePriorityList::create(KVNewGameDelegate* delegate) {
    auto* screen = new KVNewGamePriorityList();
    if (screen->init(delegate)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

// Balances the retains in buildRows and buildButtonColumns. Either array is still null if init
// stopped before making it.
KVNewGamePriorityList::~KVNewGamePriorityList() {
    if (m_rows != nullptr) {
        m_rows->release();
    }
    if (m_rowNodes != nullptr) {
        m_rowNodes->release();
    }
}

bool KVNewGamePriorityList::init(KVNewGameDelegate* delegate) {
    if (!KVLayer::init()) {
        return false;
    }
    // The databases and the delegate must be in place before any builder runs: buildPicture reads
    // the draft and the job table, and buildNameRow counts the stored templates.
    openDataDb();
    openCoreDb();
    m_newGameDelegate = delegate;
    const CCSize win = engine::CCDirector::sharedDirector()->getWinSize();
    setContentSize(win);
    setScreenSize(win);
    addCoverBackground(win, this, "tiles/Blue-planet-and-interior.jpg", -1);
    addScreenBorders(win, this);

    // Both layers come before the builders, which add their nodes to one and their hovers to the
    // other. At 1000 against 1, hovers are drawn over the content.
    m_hoverLayer = KVXHoverLayer::create();
    addChildWithZ(m_hoverLayer, 1000);
    m_contentLayer = engine::CCLayer::create();
    addChildWithZ(m_contentLayer, 1);

    engine::CCLabelBMFont* title = label("Customize Template", -1, kKWGFontTitle, 400);
    title->setScale(1.2f);
    title->setAnchorPoint(CCPoint(0.5f, 1));
    title->setPosition(CCPoint(win.width / 2, win.height - 20 - (isCompactLayout(-1) ? 0 : 21)));
    m_contentLayer->addChildWithZ(title, 2);
    buildPicture(win.width, win.height);
    buildNameRow(win.width);

    // Rows must exist before buildButtonColumns, which makes a node from each of them and fills it
    // at once. The bottom bar is left to the first onEnter.
    buildRows();
    buildSummaryPane();
    buildButtonColumns();
    return true;
}

// Places the captain figure, the profession's icon on it and the turning ring around the icon.
// Only the icon is kept in a member, because subScreenClosed swaps its image when the profession
// may have changed.
void KVNewGamePriorityList::buildPicture(float width, float height) {
    engine::CCSprite* captain = engine::CCSprite::create("tiles/captain_template.png");
    captain->setFlipX(true);
    // The figure takes 65% of the screen's height whatever the size of its picture. The content
    // size stays unscaled, so the badge below multiplies by the scale again: on a screen 768 high
    // it lands at 130 + 0.68 * 0.65 * 768, about 469.
    const float scale = height * 0.65f / captain->getContentSize().height;
    captain->setScale(scale);
    captain->setAnchorPoint(CCPoint(0.5f, 0));
    captain->setPosition(CCPoint(width / 2, 160));
    m_contentLayer->addChildWithZ(captain, 0);
    const CCPoint badge(width / 2, 130 + 0.68f * captain->getContentSize().height * scale);
    // Job entries are looked up at the profession id plus 100, so profession 3 reads entry 103.
    // The status text and subScreenClosed use the same offset. A missing entry shows the question
    // mark icon.
    KVEJobConfigModel* job = getDataDb()->readJobConfigById(m_newGameDelegate->getDraft()->getProfessionId() + 100);
    m_portrait = engine::CCSprite::createWithSpriteFrameName(job != nullptr ? job->getPngPath().c_str()
                                                                            : "icon_job_question.png");
    m_portrait->setPosition(badge);
    m_contentLayer->addChildWithZ(m_portrait, 1);
    engine::CCSprite* ring = engine::CCSprite::createWithSpriteFrameName("gmap_selector_ring_pluse.png");
    ring->setPosition(badge);
    ring->runAction(engine::CCRepeatForever::create(engine::CCRotateBy::create(6, 360)));
    m_contentLayer->addChildWithZ(ring, 1);
}

// Adds the pencil and the default name, numbered with the template count from the core database.
// Both must be in the content layer before placeName runs, since it looks the menu up there and
// moves it beside the name.
void KVNewGamePriorityList::buildNameRow(float width) {
    const char* hoverTitle = "Rename Template";
    const char* hoverText = "Give your new Template a name to identify it.";
    engine::CCMenuItemSprite* rename = spriteButtonWithHover(
        "btn_rename_normal", this, menu_selector(KVNewGamePriorityList::onRename), hoverTitle, hoverText, "", this);
    engine::CCMenu* menu = engine::CCMenu::create(rename, nullptr);
    menu->setPosition(CCPoint(width / 2, 128));
    m_contentLayer->addChild(menu, 3, kRenameMenuTag);

    m_templateName = formatTextPriorityList("Template %d", getCoreDb()->countTemplates());
    engine::CCLabelBMFont* name = label(m_templateName.c_str(), kKVTemplateNameTag, kKWGFontTitle, width / 2);
    name->setScale(kTemplateNameScale);
    name->setAnchorPoint(CCPoint(0.5f, 0));
    name->setPosition(CCPoint(width / 2, 118));
    m_contentLayer->addChild(name, 3, kKVTemplateNameTag);
    m_hoverLayer->addHover(name, makeHover(hoverTitle, hoverText, ""));
    placeName(name);
}

// The left edge of the summary pane, used to place the pane and to limit the name, so the two
// can't disagree. On a screen 1280 wide it is 845 when compact and 770 otherwise.
float KVNewGamePriorityList::summaryPaneLeft() {
    return getContentSize().width - (isCompactLayout(-1) ? 435 : 510);
}

// The name and its pencil keep left of the summary pane, which would hide
// the pencil on the narrower screens.
void KVNewGamePriorityList::placeName(engine::CCLabelBMFont* name) {
    // Called again after each rename, because the name's new width changes where the pencil
    // belongs.
    engine::CCNode* menu = m_contentLayer->getChildByTag(kRenameMenuTag);
    KVNewGameKit::placeRenameBeside(name, menu, kTemplateNameScale,
                                    KVNewGameKit::renameRoomBefore(name, menu, summaryPaneLeft()));
}

// Rows --------------------------------------------------------------------------

int KVNewGamePriorityList::categoryLevel(int category) {
    KVEGameNewCharacterModel* record = m_newGameDelegate->getDraft();
    switch (category) {
    case KVNewGameCategoryAttributes:
        return record->getPriorityAttributes();
    case KVNewGameCategorySkills:
        return record->getPrioritySkills();
    case KVNewGameCategoryExperience:
        return record->getPriorityProfession();
    case KVNewGameCategoryShip:
        return record->getPriorityShip();
    case KVNewGameCategoryContacts:
        return record->getPriorityContacts();
    default:
        return -1;
    }
}

// Makes one row per level, so that the row at index i always stands for level i + 1. With Ship at
// level 1 and Skills at level 2, Ship becomes row 0 and Skills row 1. A level that no category
// holds still gets a row, without title or type, to keep the indexes aligned.
void KVNewGamePriorityList::buildRows() {
    KVEGameNewCharacterModel* record = m_newGameDelegate->getDraft();
    m_rows = engine::CCArray::create();
    // Kept past the current frame by this retain, which the destructor gives back.
    m_rows->retain();
    int levels[5];
    for (int c = 0; c < 5; ++c) {
        levels[c] = categoryLevel(kCategories[c].code);
    }
    for (int level = 1; level <= 5; ++level) {
        KVEGenericTableItem* row = KVEGenericTableItem::create();
        row->setItemId(level);
        // Value1 is the lock: 0 is free and 1 is locked. It lives only in the row and is not
        // written to the draft, so a new list starts with all rows unlocked.
        row->setValue1(0);
        for (int c = 0; c < 5; ++c) {
            if (levels[c] != level) {
                continue;
            }
            const Category& category = kCategories[c];
            row->setTitle(category.title);
            record->setPriority(category.code, level);
            row->setText(rowStatusText(category.code, level));
            row->setImageName(record->failIcon(category.code, getCoreDb()));
            row->setDetailText(category.help);
            row->setType(category.code);
            break;
        }
        m_rows->addObject(row);
    }
    // Set last, as the sign that the rows are complete; moveUp, onEnter and subScreenClosed test
    // for 5 before they touch them.
    m_rowCount = 5;
}

// Answers null for a position outside the list, including the -1 from positionOf. The pointer is
// borrowed from m_rows.
KVEGenericTableItem* KVNewGamePriorityList::rowAt(int position) {
    if (m_rows == nullptr || position < 0 || position >= static_cast<int>(m_rows->count())) {
        return nullptr;
    }
    return static_cast<KVEGenericTableItem*>(m_rows->objectAtIndex(position));
}

// Words a row's status from the draft's present values and the level passed in. The caller must
// therefore update the draft first, and pass the level, which is the position plus one.
std::string KVNewGamePriorityList::rowStatusText(int category, int level) {
    KVEGameNewCharacterModel* record = m_newGameDelegate->getDraft();
    const bool known = level >= 1 && level <= 5;
    // An unknown level falls back to index 0 so that no table is read out of range; the branches
    // then return an empty text instead of showing A's numbers.
    const int i = known ? level - 1 : 0;
    switch (category) {
    case KVNewGameCategoryAttributes:
        return known ? formatTextPriorityList("%d/%d Attribute pts added to %d min and 30 max",
                                              record->attributePointsSpent(), kAttributePoints[i], kAttributeBase[i])
                     : "";
    case KVNewGameCategorySkills:
        // Level E goes past this test to the texts without an allowance. There, points still
        // assigned from a higher level are reported as too many: 6 points give "6 Skill pts
        // assigned when 0 allowed".
        if (level >= 1 && level <= 4) {
            return formatTextPriorityList("%d/%d Skill pts assigned", record->skillPointsSpent(), kSkillPoints[i]);
        }
        return record->skillPointsSpent() == 0
                   ? "No Skill pts to assign"
                   : formatTextPriorityList("%d Skill pts assigned when 0 allowed", record->skillPointsSpent());
    case KVNewGameCategoryExperience: {
        if (!known) {
            return "";
        }
        KVEJobConfigModel* job = getDataDb()->readJobConfigById(record->getProfessionId() + 100);
        // Formatted here because the job's name is a string and the helper above takes only
        // numbers.
        char text[256];
        std::snprintf(text, sizeof(text), "Captain starts as Level %d %s; Officers start at Level %d", kCaptainLevel[i],
                      job != nullptr ? job->getName().c_str() : "UNKNOWN", kOfficerLevel[i]);
        return text;
    }
    case KVNewGameCategoryShip:
        if (record->getShip() == nullptr) {
            return "No ship selected.";
        }
        // Both amounts are shown in whole thousands: a ship of 120000 at level B reads "$120,000
        // of $375,000 budget spent".
        return known ? formatTextPriorityList("$%d,000 of $%d,000 budget spent",
                                              record->getShip()->getStartShipCost() / 1000, kShipBudget[i] / 1000)
                     : "";
    case KVNewGameCategoryContacts: {
        static const char* const kContactTexts[] = {
            "%d/8 Contacts, each starting with 175%% Influence, up to 5 foreign factions",
            "%d/6 Contacts, each starting with 125%% Influence, up to 3 foreign factions",
            "%d/4 Contacts, each starting with 110%% Influence, up to 1 foreign faction",
            "%d/2 Contacts",
            "%d/1 Contact, 25%% reduced starting Influence",
        };
        // A draft may have no contact list yet, which counts as 0 contacts. The doubled percent
        // signs in the patterns print as one.
        const int count = record->getContacts() != nullptr ? static_cast<int>(record->getContacts()->count()) : 0;
        return known ? formatTextPriorityList(kContactTexts[i], count) : "";
    }
    default:
        return "";
    }
}

// Builds a row's title, icon and status, with index counted from 1. The status is empty and the
// icon a placeholder until updateRowNode fills them. The title is set only here, which is why
// moveUp has to swap nodes together with rows.
engine::CCNode* KVNewGamePriorityList::buildRowNode(KVEGenericTableItem* row, int index) {
    const bool compact = isCompactLayout(-1);
    const float pitch = priorityRowPitch(compact);
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(410, pitch - 9));
    // Each row sits one pitch lower than the one before. Compact origins run 525, 386, 247, 108
    // and -31; a negative origin is fine, as the texts stand more than 100 points above it.
    node->setPosition(CCPoint(0, (compact ? kCompactFirstRowY : 580.0f) - pitch * (index - 1)));
    engine::CCLabelBMFont* title = label(row->getTitle().c_str(), kTitleTag, kKWGFontTitle, 400);
    title->setScale(1.1f);
    title->setAnchorPoint(CCPoint(0.5f, 0));
    // A compact row's title stands a little higher, clear of a status of
    // two lines.
    title->setPosition(CCPoint(169, compact ? kCompactTitleY : 162.0f));
    node->addChild(title, 1, kTitleTag);
    // On a compact row the status icon sits clear of the number badge at the
    // row's left end, and the status text after the icon.
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName("icon_cc_okay.png");
    icon->setAnchorPoint(CCPoint(0.5f, compact ? 0.5f : 0));
    icon->setScale(compact ? 0.75f : 1.0f);
    icon->setPosition(compact ? CCPoint(80, kCompactStatusY) : CCPoint(204, 115));
    node->addChild(icon, 1, kPriorityListIconTag);
    engine::CCLabelBMFont* status = label("", kStatusTag, kKWGFontSmallBlue, compact ? kCompactStatusWidth : 400);
    status->setAnchorPoint(compact ? CCPoint(0, 0.5f) : CCPoint(0.5f, 1));
    status->setPosition(compact ? CCPoint(112, kCompactStatusY) : CCPoint(204, 122));
    node->addChild(status, 1, kStatusTag);
    // A row without a category has nothing to explain, so it gets no hover.
    if (!row->getTitle().empty()) {
        m_hoverLayer->addHover(title, makeHover(row->getTitle(), row->getDetailText(), ""));
        m_hoverLayer->addHover(status, makeHover(row->getTitle(), row->getDetailText(), ""));
    }
    return node;
}

// Copies a row's stored icon and status to its node, without asking the draft; call refreshRow
// first if the draft has changed. It does nothing while the nodes are not built yet.
void KVNewGamePriorityList::updateRowNode(int position) {
    KVEGenericTableItem* row = rowAt(position);
    if (row == nullptr || m_rowNodes == nullptr || position >= static_cast<int>(m_rowNodes->count())) {
        return;
    }
    auto* node = static_cast<engine::CCNode*>(m_rowNodes->objectAtIndex(position));
    // An empty image name means the category passes. Compact rows show a plain tick or cross,
    // while the others show the specific icon the record gave for the failure.
    const bool failing = !row->getImageName().empty();
    if (auto* icon = dynamic_cast<engine::CCSprite*>(node->getChildByTag(kPriorityListIconTag))) {
        const std::string frame = isCompactLayout(-1) ? (failing ? "icon_prop_fail.png" : "icon_prop_checkmark.png")
                                                      : (failing ? row->getImageName() : "icon_cc_okay.png");
        setSpriteImage(icon, frame.c_str(), true);
    }
    if (auto* status = dynamic_cast<engine::CCLabelBMFont*>(node->getChildByTag(kStatusTag))) {
        status->setString(row->getText().c_str());
        if (isCompactLayout(-1)) {
            // Beside its icon; a status of two lines rises until it ends
            // inside the row's frame, a longer one reads smaller in two.
            fitCompactStatus(status);
            // The label is anchored at its middle, so its centre must stay at least half its
            // scaled height above the frame's bottom, plus 2 points. With the bottom at 125, a
            // text 40 high rises to 147, while one 14 high or less stays at 134.
            const float half = status->getContentSize().height * status->getScaleY() / 2;
            status->setPositionY(std::max(kCompactStatusY, compactFrameBottom() + 2 + half));
        }
    }
}

void KVNewGamePriorityList::fitCompactStatus(engine::CCLabelBMFont* status) {
    // Two lines fit between the frame's foot and the title's. The label
    // wraps its scaled glyphs at its width.
    status->setScale(1);
    // Width 0 turns wrapping off, so the height read next is that of a single line. The scale is
    // put back to 1 first because the same label may still carry the smaller scale of an earlier,
    // longer text.
    status->setWidth(0);
    const float twoLines = 2 * status->getContentSize().height + 1;
    float scale = 1;
    status->setWidth(kCompactStatusWidth);
    while (status->getContentSize().height * scale > twoLines && scale > kCompactStatusLeastScale) {
        scale -= 0.05f;
        status->setScale(scale);
        // Setting the width again after each new scale makes the label wrap anew: smaller glyphs
        // fit more words on a line, so the number of lines may drop too.
        status->setWidth(kCompactStatusWidth);
    }
}

// Brings a row's stored text and icon up to date with the draft, but leaves its node alone. moveUp
// relies on that split to change the words of the lower row later, while they are faded out.
void KVNewGamePriorityList::refreshRow(int position) {
    KVEGenericTableItem* row = rowAt(position);
    if (row == nullptr) {
        return;
    }
    row->setText(rowStatusText(row->getType(), position + 1));
    // Type 0 is a row without a category, so the record is not asked about it.
    row->setImageName(row->getType() == 0 ? "" : m_newGameDelegate->getDraft()->failIcon(row->getType(), getCoreDb()));
}

void KVNewGamePriorityList::refreshAllRows() {
    for (int position = 0; position < m_rowCount; ++position) {
        refreshRow(position);
        updateRowNode(position);
    }
}

// Turns the items into one vertical menu centred on the given point, first item at the top. Each
// item carries its index as user object, which positionOf reads back, so items at the same index
// in all columns act on the same row. The index belongs to the place and not to the category:
// buttons stay put when rows move.
engine::CCMenu* KVNewGamePriorityList::buttonColumn(engine::CCArray* items, const CCPoint& centre, float spacing) {
    for (unsigned int i = 0; i < items->count(); ++i) {
        static_cast<engine::CCNode*>(items->objectAtIndex(i))
            ->setUserObject(engine::CCInteger::create(static_cast<int>(i)));
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(spacing);
    menu->setPosition(centre);
    m_rowsLayer->addChildWithZ(menu, 2);
    return menu;
}

void KVNewGamePriorityList::buildButtonColumns() {
    const bool compact = isCompactLayout(-1);
    const CCSize win = getContentSize();
    m_rowsLayer = engine::CCLayer::create();
    m_rowsLayer->setContentSize(CCSize(420, 900));
    engine::CCArray* backgrounds = engine::CCArray::create();
    engine::CCArray* arrows = engine::CCArray::create();
    engine::CCArray* locks = engine::CCArray::create();
    engine::CCArray* edits = engine::CCArray::create();
    static const char* const kLetters = "ABCDE";
    for (int i = 0; i < 5; ++i) {
        backgrounds->addObject(
            menuItemFromFrame("textarea_bg14", this, menu_selector(KVNewGamePriorityList::onRowTapped), -1, true));
        // The top row has nowhere to move to, but it still needs an arrow: the column must have
        // five items to keep the pitch and the indexes in line with the rows. moveUp refuses
        // position 0.
        if (i == 0) {
            arrows->addObject(
                menuItem("btn_small_arrowup", this, menu_selector(KVNewGamePriorityList::onMoveUp), -1, false));
        } else {
            arrows->addObject(menuButtonWithHover("btn_small_arrowup", this,
                                                  menu_selector(KVNewGamePriorityList::onMoveUp), kMoveHovers[i - 1][0],
                                                  kMoveHovers[i - 1][1], "", this));
        }
        char lockTitle[16];
        char lockText[80];
        std::snprintf(lockTitle, sizeof(lockTitle), "Lock %c", kLetters[i]);
        std::snprintf(lockText, sizeof(lockText), "Lock your current selection for priority %c in place.", kLetters[i]);
        locks->addObject(menuButtonWithHover("btn_small_lock", this, menu_selector(KVNewGamePriorityList::onToggleLock),
                                             lockTitle, lockText, "", this));
        char editFrame[32];
        // Button pictures are numbered from 1, so row A uses btn_priority1_normal.
        std::snprintf(editFrame, sizeof(editFrame), "btn_priority%d_normal", i + 1);
        edits->addObject(spriteButtonWithHover(editFrame, this, menu_selector(KVNewGamePriorityList::onRowTapped),
                                               kEditHovers[i][0], kEditHovers[i][1], "", this));
    }
    // Every column keeps the rows' pitch, so a row's frame, buttons and
    // texts stay together all the way down.
    const float pitch = priorityRowPitch(compact);
    // Padding is added to each item's own height, so pitch minus height puts the centres one pitch
    // apart: 163 - 120 = 43 between frames and 163 - 48 = 115 between buttons. The frames' menu
    // then goes to z 0, under the texts at 1 and the other buttons at 2.
    buttonColumn(backgrounds, CCPoint(210, kRowColumnsCentreY), pitch - kPriorityRowFrameHeight)->setZOrder(0);
    // The arrows and locks stand a little above the frames' middle, so a
    // status of two lines passes under them.
    buttonColumn(arrows, CCPoint(310, kRowColumnsCentreY + kRowButtonsRise), pitch - kPriorityButtonHeight);
    buttonColumn(locks, CCPoint(380, kRowColumnsCentreY + kRowButtonsRise), pitch - kPriorityButtonHeight);
    buttonColumn(edits, CCPoint(26, kRowColumnsCentreY), pitch - kPriorityButtonHeight);

    m_rowNodes = engine::CCArray::create();
    m_rowNodes->retain();
    for (int i = 0; i < 5; ++i) {
        // rowAt counts from 0 and buildRowNode from 1. The node is added to m_rowNodes before
        // updateRowNode runs, because that looks it up there.
        engine::CCNode* node = buildRowNode(rowAt(i), i + 1);
        m_rowNodes->addObject(node);
        m_rowsLayer->addChildWithZ(node, 1);
        updateRowNode(i);
    }
    // The five rows (frames, with room for the first row's title above)
    // shrink to fit between the bottom bar and the title when the screen is
    // too short for them.
    const float rowsBottom = kRowColumnsCentreY - 2 * pitch - kPriorityRowFrameHeight / 2;
    const float rowsTop = kRowColumnsCentreY + 2 * pitch + kPriorityRowFrameHeight / 2 + 40;
    const float room = win.height - kPriorityRowsBottomMargin - kPriorityRowsTopMargin;
    // In the normal layout the rows reach from 46 to 858, a span of 812. A screen 768 high leaves
    // 768 - 90 - 70 = 608, so the scale is about 0.75; one 1080 high has 920 to spare, and the
    // rows keep their full size.
    const float scale = std::min(1.0f, room / (rowsTop - rowsBottom));
    m_rowsLayer->setScale(scale);
    // Scaling must start from the layer's lower left corner, since the position below counts on
    // rowsBottom moving to scale * rowsBottom.
    m_rowsLayer->setAnchorPoint(CCPoint(0, 0));
    // Any room left over is split evenly above and below. At 1080 high the rows start at 90 + (920
    // - 812) / 2 = 144, so the layer goes to 144 - 46 = 98.
    const float bottom = kPriorityRowsBottomMargin + (room - scale * (rowsTop - rowsBottom)) / 2;
    m_rowsLayer->setPosition(CCPoint(compact ? 10.0f : 80.0f, bottom - scale * rowsBottom));
    m_contentLayer->addChildWithZ(m_rowsLayer, 2);
}

// Summary pane and bottom bar ----------------------------------------------------

void KVNewGamePriorityList::buildSummaryPane() {
    const CCSize win = getContentSize();
    KVELinearLayerColumns* content =
        KVNewGameSummary::buildContent(this, m_newGameDelegate->getDraft(), getDataDb(), getCoreDb(), false);
    engine::CCLayer* pane = KVNewGameSummary::build(this, m_contentLayer, "Your Template", content, m_paneContent);
    const int paneHeight = KVNewGameSummary::paneHeight(win.height);
    // The cast to int before halving keeps the pane on a whole point: a spare height of 167 gives
    // 83.
    pane->setPosition(CCPoint(summaryPaneLeft(), static_cast<float>(static_cast<int>(win.height - paneHeight) / 2)));
    m_summaryPaneBuilt = true;
}

// Builds the bar on the first call, then on every call enables Save only if the draft is valid.
// Call it after each change to the draft, or the button keeps its old state.
void KVNewGamePriorityList::updateBottomBar() {
    if (!m_bottomBarBuilt) {
        const CCSize win = getContentSize();
        engine::CCMenuItemSprite* exit =
            menuItem("btn_minigameblue2_left", this, menu_selector(KVNewGamePriorityList::onExitWithoutSaving));
        overlayPriorityList(exit->getNormalImage(), "btn_text_cancelblue_normal.png", CCPoint(148, 40));
        overlayPriorityList(exit->getSelectedImage(), "btn_text_cancelblue_pressed.png", CCPoint(148, 40));
        exit->attachHover(makeHover("Exit without Saving", "Quit editing this Template and discard changes.", ""),
                          this);
        m_saveButton =
            menuItem("btn_minigameblue2_right", this, menu_selector(KVNewGamePriorityList::saveTemplate), -1, false);
        overlayPriorityList(m_saveButton->getNormalImage(), "btn_text_savetemplate_normal.png", CCPoint(72, 40));
        overlayPriorityList(m_saveButton->getSelectedImage(), "btn_text_savetemplate_pressed.png", CCPoint(72, 40));
        overlayPriorityList(m_saveButton->getDisabledImage(), "btn_text_savetemplate_pressed.png", CCPoint(72, 40));
        m_saveButton->attachHover(
            makeHover("Save Template", "Store this Captain template and create many games from it", ""), this);
        engine::CCMenu* menu = engine::CCMenu::create(exit, m_saveButton, nullptr);
        KVBottomBar::place(m_contentLayer, menu, win.width / 2, kPriorityBottomBarWidth, 4, 5, kKWGTagButtonBarMenu);
        m_bottomBarBuilt = true;
    }
    m_saveButton->setEnabled(m_newGameDelegate->getDraft()->isValid(getCoreDb(), getDataDb()));
}

// Category screens ------------------------------------------------------------------

void KVNewGamePriorityList::setTouchDispatch(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

// Serves both the row frames and the numbered buttons. The lock is not looked at, since it only
// stops a row from moving. A missing row or one without a category ends in the default branch.
void KVNewGamePriorityList::onRowTapped(engine::CCObject* sender) {
    playSfx1();
    KVEGenericTableItem* row = rowAt(positionOf(sender));
    switch (row != nullptr ? row->getType() : 0) {
    case KVNewGameCategoryAttributes:
        openAttributes();
        break;
    case KVNewGameCategorySkills:
        openSkills();
        break;
    case KVNewGameCategoryExperience:
        openExperience();
        break;
    case KVNewGameCategoryShip:
        openShipList();
        break;
    case KVNewGameCategoryContacts:
        openContacts();
        break;
    default:
        showToast("Option not ready");
        break;
    }
}

// Puts a screen over the list and hides what lies below. The hover layer has to be hidden as well,
// because at 1000 it would be drawn over the sub-screen at 100. Touches come back on even when no
// screen was made, since openPage has turned them off.
void KVNewGamePriorityList::openSubScreen(engine::CCNode* screen) {
    if (screen != nullptr) {
        addChildWithZ(screen, 100);
        m_subScreenOpen = true;
        m_subScreen = screen;
        m_contentLayer->setVisible(false);
        m_hoverLayer->setVisible(false);
    }
    setTouchDispatch(true);
}

void KVNewGamePriorityList::openPage(KVScreenId page) {
    setTouchDispatch(false);
    KVScreenArgs args;
    // The new screen gets this list as its caller, so that it can report back when it closes.
    args.caller = this;
    openSubScreen(KVScreens::make(page, args));
}

void KVNewGamePriorityList::openAttributes() {
    openPage(KVScreenId::NewGameAttributes);
}

void KVNewGamePriorityList::openSkills() {
    openPage(KVScreenId::NewGameSkills);
}

void KVNewGamePriorityList::openExperience() {
    openPage(KVScreenId::NewGameExperience);
}

void KVNewGamePriorityList::openShipList() {
    openPage(KVScreenId::NewGameShipList);
}

void KVNewGamePriorityList::openContacts() {
    openPage(KVScreenId::NewGameContacts);
}

// Has two jobs, told apart by m_subScreenOpen. With a sub-screen open, it removes that screen and
// shows the list again; with none, it leaves the list, which is how the Cancel button and the back
// key use it. Code 1 first refreshes the rows, portrait, summary and Save button from the draft.
void KVNewGamePriorityList::subScreenClosed(int code, int) {
    if (code == 1) {
        if (m_rowCount == 5) {
            refreshAllRows();
        }
        KVEJobConfigModel* job = getDataDb()->readJobConfigById(m_newGameDelegate->getDraft()->getProfessionId() + 100);
        if (m_portrait != nullptr && job != nullptr) {
            setSpriteImage(m_portrait, job->getPngPath().c_str(), true);
        }
        buildSummaryPane();
        updateBottomBar();
    }
    if (m_subScreenOpen) {
        // The sub-screen may be the caller: it lives to the end of the frame.
        if (m_subScreen != nullptr) {
            // The retain has to come before the removal, as the parent may hold the last
            // reference; autorelease gives it back later.
            m_subScreen->retain();
            m_subScreen->removeFromParentAndCleanup(true);
            m_subScreen->autorelease();
        }
        m_subScreen = nullptr;
        m_subScreenOpen = false;
        m_contentLayer->setVisible(true);
        m_hoverLayer->setVisible(true);
        return;
    }
    // While the rename keyboard is up, a request to leave is ignored, so the list stays until
    // onKeyboardClosed clears the flag.
    if (m_renaming) {
        return;
    }
    setInputEnabled(false);
    navigateBack(false);
}

void KVNewGamePriorityList::onExitWithoutSaving(engine::CCObject*) {
    subScreenClosed(1, 0);
}

// Moving and locking rows --------------------------------------------------------

void KVNewGamePriorityList::onMoveUp(engine::CCObject* sender) {
    moveUp(positionOf(sender));
}

// Swaps the row at p with the nearest unlocked row above it, in the draft, in m_rows and in
// m_rowNodes, then animates both. Only unlocked rows ever change places, so each lock picture,
// which stays at its position, goes on matching its row.
void KVNewGamePriorityList::moveUp(int p) {
    if (p < 1 || p > 4 || m_rowCount != 5) {
        return;
    }
    playSfx1();
    setTouchDispatch(false);
    if (rowAt(p)->getValue1() != 0) {
        showToast("Cannot change priority of locked items.");
        setTouchDispatch(true);
        return;
    }
    // Locked rows are jumped over and keep their level. With p = 3 and row 2 locked, q becomes 1:
    // the D category rises to B, the B category drops to D, and C stays.
    int q = p - 1;
    while (q >= 0 && rowAt(q)->getValue1() != 0) {
        --q;
    }
    if (q < 0) {
        showToast("All priority items above are locked.");
        setTouchDispatch(true);
        return;
    }
    // Rows and nodes have to be swapped at the same indexes, because updateRowNode pairs them by
    // position.
    m_rows->exchangeObjectAtIndex(static_cast<unsigned int>(q), static_cast<unsigned int>(p));
    m_rowNodes->exchangeObjectAtIndex(static_cast<unsigned int>(q), static_cast<unsigned int>(p));
    KVEGameNewCharacterModel* record = m_newGameDelegate->getDraft();
    KVEGenericTableItem* upper = rowAt(q);
    KVEGenericTableItem* lower = rowAt(p);
    upper->setItemId(q + 1);
    lower->setItemId(p + 1);
    // The draft must have the new levels before refreshRow below, as the status texts and failure
    // icons are read from it.
    record->setPriority(upper->getType(), q + 1);
    record->setPriority(lower->getType(), p + 1);
    // Points and base value of the attributes depend on the level, so an assignment made for the
    // old level is dropped when that category moves either way.
    if (upper->getType() == KVNewGameCategoryAttributes || lower->getType() == KVNewGameCategoryAttributes) {
        record->resetAttributes();
    }
    refreshRow(q);
    refreshRow(p);

    const float distance = static_cast<float>((isCompactLayout(-1) ? 121 : 145) * (p - q));
    auto* down = static_cast<engine::CCNode*>(m_rowNodes->objectAtIndex(p));
    // The lower row's texts fade out by 0.15 s, stay hidden until 0.35 s and are back at 0.6 s.
    // The node itself drops between 0.25 s and 0.35 s, so its jump is not seen, while the upper
    // row slides up in view over 0.4 s.
    for (int tag = kTitleTag; tag <= kStatusTag; ++tag) {
        if (engine::CCNode* child = down->getChildByTag(tag)) {
            child->runAction(engine::CCSequence::create(engine::CCFadeOut::create(0.15f),
                                                        engine::CCDelayTime::create(0.2f),
                                                        engine::CCFadeIn::create(0.25f), nullptr));
        }
    }
    down->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(0.25f),
                                                             engine::CCMoveBy::create(0.1f, CCPoint(0, -distance))));
    static_cast<engine::CCNode*>(m_rowNodes->objectAtIndex(q))
        ->runAction(engine::CCMoveBy::create(0.4f, CCPoint(0, distance)));
    // afterMove reads this position 0.25 s from now, when the lower row's texts are hidden, so its
    // new words appear only as they fade back in. Touches stay off until then, which keeps a
    // second move from overwriting the value.
    m_movedPosition = p;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.25f),
        engine::CCCallFunc::create(this, callfunc_selector(KVNewGamePriorityList::afterMove))));
    // The upper row stays visible, so its new status is shown at once.
    updateRowNode(q);
    buildSummaryPane();
    updateBottomBar();
}

// Ends the locked-out phase of a move: writes the lower row's new status, clears the position to
// -1 for none, and turns touches back on.
void KVNewGamePriorityList::afterMove() {
    if (m_movedPosition >= 0) {
        updateRowNode(m_movedPosition);
    }
    m_movedPosition = -1;
    setTouchDispatch(true);
}

// Flips a row's lock, which moveUp checks for the row itself and for those above it. It changes
// nothing in the draft, so neither the summary nor the Save button needs an update.
void KVNewGamePriorityList::onToggleLock(engine::CCObject* sender) {
    KVEGenericTableItem* row = rowAt(positionOf(sender));
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    if (row == nullptr || item == nullptr) {
        return;
    }
    playSfx78();
    setTouchDispatch(false);
    row->setValue1(row->getValue1() != 0 ? 0 : 1);
    const char* frame = row->getValue1() != 0 ? "btn_small_lock_pressed.png" : "btn_small_lock_normal.png";
    item->setNormalImage(engine::CCSprite::createWithSpriteFrameName(frame));
    // The pressed state gets the same picture, so holding the button down doesn't show the
    // opposite lock state.
    item->setSelectedImage(engine::CCSprite::createWithSpriteFrameName(frame));
    setTouchDispatch(true);
}

// Renaming ------------------------------------------------------------------------

void KVNewGamePriorityList::onRename(engine::CCObject*) {
    setTouchDispatch(false);
    m_renaming = true;
    KWGKeyboardInput* keyboard = KWGKeyboardInput::create();
    if (keyboard != nullptr) {
        keyboard->setDelegate(this);
        keyboard->setText(m_templateName);
        m_contentLayer->addChildWithZ(keyboard, 99);
    } else {
        m_renaming = false;
    }
    setTouchDispatch(true);
}

void KVNewGamePriorityList::onTextEntered(const std::string& text) {
    textEntered(text);
}

std::string KVNewGamePriorityList::getCurrentText() {
    return m_templateName;
}

void KVNewGamePriorityList::onKeyboardClosed() {
    m_renaming = false;
}

// Stores the name that saveTemplate will use and shows it. The label is placed again because a
// longer name needs more room beside the summary pane.
void KVNewGamePriorityList::textEntered(const std::string& text) {
    m_templateName = text;
    if (auto* name = dynamic_cast<engine::CCLabelBMFont*>(m_contentLayer->getChildByTag(kKVTemplateNameTag))) {
        name->setString(text.c_str());
        placeName(name);
    }
}

// Ends an edit made in the label itself, as opposed to one through the keyboard. The text is taken
// over first, before the edit frame and cursor are removed.
void KVNewGamePriorityList::finishRename() {
    textEntered(getEditText());
    m_contentLayer->removeChildByTag(kKVEEditFrameTag);
    m_contentLayer->removeChildByTag(kKVECursorLabelTag);
    beginTextEditByTag(-1);
}

// Keeps the stored name in step with each edit, so saving in the middle of one uses the latest
// text. The label is placed again only in textEntered.
void KVNewGamePriorityList::onTextEdited() {
    m_templateName = getEditText();
}

// Saving, stage and keys --------------------------------------------------------

void KVNewGamePriorityList::saveTemplate(engine::CCObject*) {
    playSfx1();
    KVEGameNewCharacterModel* record = m_newGameDelegate->getDraft();
    // Checked again here, since the button's state dates from the last updateBottomBar.
    if (!record->isValid(getCoreDb(), getDataDb())) {
        return;
    }
    const int templateId = KVCaptainTemplate::save(record, m_templateName, getCoreDb());
    if (templateId == -1) {
        return;
    }
    m_newGameDelegate->refreshTemplates(templateId);
    setInputEnabled(false);
    navigateBack(false);
}

// Runs each time the screen comes on stage, so rows and summary are read from the draft anew. The
// first run also builds the bottom bar.
void KVNewGamePriorityList::onEnter() {
    KVLayer::onEnter();
    if (m_rowCount == 5) {
        refreshAllRows();
        buildSummaryPane();
    }
    updateBottomBar();
}

void KVNewGamePriorityList::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    setInputEnabled(true);
}

void KVNewGamePriorityList::onExitTransitionDidStart() {
    KVLayer::onExitTransitionDidStart();
    setKeypadEnabled(false);
    setKeyboardEnabled(false);
}

// Takes the same path as the Cancel button: it closes an open sub-screen first, and leaves the
// list only when none is open.
void KVNewGamePriorityList::keyBackClicked() {
    subScreenClosed(1, 0);
}

// During a keyboard rename all keys are held back from the list. Otherwise Enter finishes an edit
// in the label, and any other key goes to the base class.
void KVNewGamePriorityList::keyReleased(int keyCode) {
    if (m_renaming) {
        return;
    }
    if (keyCode == platform::KeyCodeTable::kEnter && isEditing()) {
        finishRename();
        return;
    }
    KVLayer::keyReleased(keyCode);
}
