/*
 * Shows the crew as a grid of square cards with star, job icons, name and trait line, using the
 * filtering, paging and refresh of the list it derives from. After each refresh it writes one
 * trait line per shown member into m_traitLines and updates the credit tray. The grid asks for
 * cards by index through itemForIndex, which builds a card once and then refills it for whichever
 * member it is to show. Cards and trait lines both follow the order of getShownCrew().
 */
#include "game/crew/KVStatusCrewBlobList.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "game/crew/KVCrewListRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

namespace {

constexpr float kTraitCardSize = 250;
constexpr int kTraitCardName = 200;
constexpr int kTraitCardLine = 201;

// Each picture row is paired by position with the id row under it, and the row's length is passed
// by hand in addDropdowns. A new button needs an entry in both arrays and a higher count there.
const char* const kTraitFilterRow1[] = {"btn_filter_all_normal", "btn_filter_leveling_normal",
                                        "btn_filter_injured_normal"};
const int kTraitFilterIds1[] = {1, 2, 9};
const char* const kTraitFilterRow2[] = {"btn_filter_officers_normal", "btn_filter_fighters_normal",
                                        "btn_filter_shipops_normal", "btn_filter_crew_craft_normal"};
const int kTraitFilterIds2[] = {5, 6, 7, 15};
const char* const kTraitFilterRow3[] = {"zore_gold_normal", "zore_red_normal", "zore_blue_normal", "zore_green_normal",
                                        "zore_disabled"};
const int kTraitFilterIds3[] = {10, 11, 12, 13, 14};
// The sort rows are paired with their kinds in the same way; the kinds run from 1 to 6 across the
// two rows.
const char* const kTraitSortRow1[] = {"btn_sort_level_normal", "btn_sort_name_az_normal", "btn_sort_name_za_normal"};
const int kTraitSortKinds1[] = {1, 2, 3};
const char* const kTraitSortRow2[] = {"btn_sort_job_normal", "btn_sort_name_recruit", "btn_sort_salary_normal"};
const int kTraitSortKinds2[] = {4, 5, 6};

// Swaps the picture of an existing sprite instead of replacing the node, so its place, scale and
// tag stay. A node that is no sprite, or a frame name that yields no sprite, leaves the old
// picture.
void setTraitFrame(CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    CCSprite* source = CCSprite::createWithSpriteFrameName(frame.c_str());
    if (sprite != nullptr && source != nullptr) {
        sprite->setDisplayFrame(source->displayFrame());
    }
}

}  // namespace

KVStatusCrewBlobList::KVStatusCrewBlobList() = default;

// Gives back the reference taken in afterRefresh. The array is still null if no refresh ever ran.
KVStatusCrewBlobList::~KVStatusCrewBlobList() {
    if (m_traitLines != nullptr) {
        m_traitLines->release();
    }
}

KVStatusCrewBlobList* KVStatusCrewBlobList::create(engine::CCObject* unused, KVRegionMap* regionMap) {
    auto* screen = new KVStatusCrewBlobList();
    if (screen->init(unused, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

CCSize KVStatusCrewBlobList::gridItemSize() const {
    return CCSize(kTraitCardSize, kTraitCardSize);
}

CCSize KVStatusCrewBlobList::rightHeaderBoxSize() const {
    return CCSize(150, 57);
}

void KVStatusCrewBlobList::addAutoTrainButton() {}

void KVStatusCrewBlobList::addOwnTabs() {
    addTabs(menu_selector(KVStatusCrewList::openCrewManifest), nullptr,
            menu_selector(KVStatusCrewList::openTalentManifest));
}

// The filter rows are centered on 140, half of the 280 width, and stand 52 apart at 126, 74 and
// 22. The two sort rows keep the same step at 74 and 22.
void KVStatusCrewBlobList::addDropdowns() {
    CCNode* filters = CCNode::create();
    filters->setContentSize(CCSize(280, 152));
    filters->addChildKeepZ(filterRow(kTraitFilterRow1, kTraitFilterIds1, 3, 140, 126, 14));
    filters->addChildKeepZ(filterRow(kTraitFilterRow2, kTraitFilterIds2, 4, 140, 74, 14));
    filters->addChildKeepZ(filterRow(kTraitFilterRow3, kTraitFilterIds3, 5, 140, 22, 10));
    CCNode* sorts = CCNode::create();
    sorts->setContentSize(CCSize(240, 100));
    sorts->addChildKeepZ(sortRow(kTraitSortRow1, kTraitSortKinds1, 3, 74));
    sorts->addChildKeepZ(sortRow(kTraitSortRow2, kTraitSortKinds2, 3, 22));
    buildDropdowns(filters, CCSize(280, 210), sorts);
}

// The sort chosen here reaches the manifest only through its tab.
void KVStatusCrewBlobList::storeSortKind() {}

void KVStatusCrewBlobList::openShipStatus(engine::CCObject* sender) {
    navigateBackWithTap(sender);
}

// The array is created and retained once, then emptied and refilled, so a pointer from
// getTraitLines() stays good while its contents change with each refresh.
void KVStatusCrewBlobList::afterRefresh() {
    if (m_traitLines == nullptr) {
        m_traitLines = engine::CCArray::create();
        m_traitLines->retain();
    }
    m_traitLines->removeAllObjects();
    engine::CCArray* shown = getShownCrew();
    for (unsigned int i = 0; i < shown->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(i));
        m_traitLines->addObject(engine::CCString::create(KVCrewListRules::traitLine(member)));
    }
    KVMapShipSprite* ship = mapOf()->getShipSprite();
    const int cargo = getGameDb()->sumShipCargo(ship->getShip()->getId());
    updateCreditTray(this, getContentSize().width, getGameData()->getMoney(), cargo,
                     ship->getComponentSummary()->getHoldsCargo());
}

// An index outside the shown crew gets the node it came with, or an empty one. A valid index may
// arrive with a card last filled for another member, so star, name and trait line are set again on
// each call, not only when the card is built.
CCNode* KVStatusCrewBlobList::itemForIndex(KVEGridView*, int index, CCNode* node) {
    engine::CCArray* shown = getShownCrew();
    if (index < 0 || index >= static_cast<int>(shown->count())) {
        return node != nullptr ? node : CCNode::create();
    }
    auto* member = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(static_cast<unsigned int>(index)));
    const float w = kTraitCardSize;
    const float h = kTraitCardSize;
    const KVCrewCellContext context = cellContext();
    // A place the grid kept empty before has no card yet.
    if (node == nullptr || node->getChildByTag(kTraitCardName) == nullptr) {
        node = CCNode::create();
        node->setContentSize(CCSize(w, h));
        node->addChildKeepZ(rowBackground(w, h));
        engine::CCMenuItemSprite* star =
            menuItemFromFrame("zore_disabled.png", this, menu_selector(KVStatusCrewList::onZoreTapped), 1, false);
        engine::CCMenu* menu = engine::CCMenu::create(star, nullptr);
        menu->setTouchPriority(-998);
        menu->setPosition(CCPoint(w - 24, 24));
        node->addChild(menu, 1, KVCrewCellStarMenu);
        // On the 250 wide card the first job stands in the middle at 125, with the second at 62.5
        // and the third at 187.5 on either side of it.
        const CCPoint jobPlaces[] = {CCPoint(w / 2, h - 8), CCPoint(w / 4, h - 8), CCPoint(3 * w / 4, h - 8)};
        const int jobTags[] = {KVCrewCellJob1, KVCrewCellJob2, KVCrewCellJob3};
        for (int slot = 0; slot < 3; ++slot) {
            CCSprite* icon = CCSprite::createWithSpriteFrameName("icon_job_question.png");
            icon->setAnchorPoint(CCPoint(0.5f, 1));
            icon->setPosition(jobPlaces[slot]);
            icon->setScale(0.7f);
            node->addChild(icon, 1, jobTags[slot]);
        }
        engine::CCLabelBMFont* name = label("", kTraitCardName, kKWGFontTitle, 0);
        name->setAnchorPoint(CCPoint(0.5f, 1));
        // Under the job icons (0.7 of their height from the top).
        name->setPosition(CCPoint(w / 2, h - 76));
        node->addChildWithZ(name, 1);
        engine::CCLabelBMFont* line = label("", kTraitCardLine, kKWGFontSmallBlue, w - 40);
        line->setAnchorPoint(CCPoint(0.5f, 1));
        line->setPosition(CCPoint(w / 2, h - 125));
        node->addChildWithZ(line, 1);
    }
    if (CCNode* menu = node->getChildByTag(KVCrewCellStarMenu)) {
        auto* star = static_cast<engine::CCMenuItemSprite*>(menu->getChildByTag(1));
        // The star carries the index of the member shown now. Left from an earlier filling, it
        // would point to another place in the list.
        star->setUserObject(engine::CCInteger::create(index));
        const std::string frame = std::string(zoreMarkImage(member->getIsStarred())) + ".png";
        // Both the normal and the selected picture change, so the star does not show its old state
        // while it is pressed.
        setTraitFrame(star->getNormalImage(), frame);
        setTraitFrame(star->getSelectedImage(), frame);
    }
    // A long name shrinks to one line above the trait line.
    auto* name = static_cast<engine::CCLabelBMFont*>(node->getChildByTag(kTraitCardName));
    // The scale left by the previous name is undone before the new text is fitted to 234, the
    // card's width less 16.
    name->setScale(1);
    name->setString(member->getDisplayName().c_str());
    fitLabelToWidth(name, w - 16);
    // The grid reloads before the lines of a refresh are kept: the line is
    // made from the member itself.
    static_cast<engine::CCLabelBMFont*>(node->getChildByTag(kTraitCardLine))
        ->setString(KVCrewListRules::traitLine(member).c_str());
    const int jobs[] = {member->getJobType(), member->getJob2Type(), member->getJob3Type()};
    const int jobTags[] = {KVCrewCellJob1, KVCrewCellJob2, KVCrewCellJob3};
    for (int slot = 0; slot < 3; ++slot) {
        CCNode* icon = node->getChildByTag(jobTags[slot]);
        if (context.dataDb != nullptr) {
            setTraitFrame(icon, context.dataDb->readJobConfigIcon(jobs[slot]));
        }
        // The first job's icon stays visible even when the job is 0, while the second and third
        // are hidden at 0. Visibility is set both ways because the card may have shown a member
        // with more jobs.
        icon->setVisible(slot == 0 || jobs[slot] != 0);
    }
    return node;
}
