/*
 * Runs the screen where a spice hall's recruits are listed and signed on as crew. Opening it turns
 * the zone's offers into table rows, and a tap on a row swaps the side pane between a summary and
 * that offer's details. Recruit buttons in both places lead to one handler, which creates the crew
 * member, lowers the zone's recruit count, moves the turn on, saves the game and may open a
 * keep-or-dismiss review. The cached free bunk count and the selected row steer what is drawn, so
 * they are updated before the table is reloaded.
 */
#include "game/zoneservices/KVZoneRecruit.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "game/zoneservices/KVZoneRecruitOffers.h"
#include "game/zoneservices/KVZoneRecruitReview.h"
#include "game/zoneservices/KVZoneSpiceHallBaseCell.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVRecordStates.h"
#include "platform/GameAudio.h"
#include "ui/base/CCScrollViewHover.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;

namespace {

constexpr int kRecruitReviewState = KVRecordStates::kRecruitReview;
constexpr int kRecruitEarliestTurn = 35;
// These tags are how a recycled table cell finds its children again, so those used inside one cell
// must all differ. The menu tag also serves to remove the old button before a new one is added.
constexpr int kRecruitMenuTag = 400;
constexpr int kRecruitButtonTag = 1;
// The touch dispatcher serves lower numbers first, so menus with this priority get a tap ahead of
// handlers registered with a higher number.
constexpr int kRecruitTouchPriority = -1025;
constexpr int kRecruitIconTag = 124;
constexpr int kRecruitTitleTag = 201;
constexpr int kRecruitSkillsTag = 203;
constexpr int kRecruitLineTag = 205;
constexpr int kRecruitCountTag = 301;
constexpr int kRecruitHighlightTag = 9987;

// The format must hold exactly one %d. Returning a std::string copies the characters, so the
// result outlives the autoreleased CCString they come from.
std::string recruitText(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

// Writes the text and then shrinks the label to fit, never enlarging it: a label 300 wide in a
// room of 200 is scaled to about 0.67, one 150 wide stays at 1. The scale is set afresh on each
// call, so a recycled cell doesn't keep the scale of its former text. A missing tag is ignored,
// and the inner max keeps an empty label from dividing by zero.
void recruitSetText(engine::CCNode* cell, int tag, const std::string& text, float room) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) {
        label->setString(text.c_str());
        label->setScale(std::min(1.0f, room / std::max(1.0f, label->getContentSize().width)));
    }
}

// A pool bar's line of the summary: label, current, maximum and its hover.
struct RecruitPoolLine {
    // Ends with an open bracket because addSummaryPools appends the numbers and the closing one:
    // "Crew (" with 12 and 20 becomes "Crew (12/20)".
    const char* label;
    int tag;
    const char* title;
    const char* text;
};

// Rows are matched by position with the values array in addSummaryPools. Adding, removing or
// moving a row here needs the same change there, or a bar shows another pool's numbers or reads
// past the end of that array.
const RecruitPoolLine kRecruitPools[] = {
    {"Officers (", 20000, "Officers Current/Max",
     "The Captain's closest aides and allies, officers require cabins. Each officer can be trained in up to 3 Jobs "
     "and they gain Talents faster than crew as they level. Officers can be recruited from Contacts or promoted from "
     "among your crew."},
    {"Crew (", 21000, "Crew Current/Max",
     "The ship's heart, crew members can be trained in a single Job. Crew can be recruited from Contacts or at the "
     "Spice Hall. Each member of the crew requires a bunk in a barracks on the ship."},
    {"Pilot (", 22000, "Pilot (Crew/Ship)",
     "Your entire crew provides the Pilot skills required to control the helm of the Ship. If your Crew's Pilot "
     "skill drops below 100%, deep space travel and zone landings are more dangerous. Above 100% Pilot, you gain "
     "additional dice until you reach 200%. No additional bonuses are gained for skill above 200%."},
    {"Ship Ops (", 23000, "Operations (Crew/Ship)",
     "Your entire crew provides the Ship Op skills required to power the Ship's Void Reactor. If your Crew's Ops "
     "skill drops below 100%, deep space travel is more dangerous. Above 100% Ship Ops, you gain additional dice "
     "until you reach 200%. No additional bonuses are gained for skill above 200%."},
    {"Gunnery (", 24000, "Gunnery (Crew/Ship)",
     "Your entire crew provides the Gunnery skills required to control the weapons of the Ship. If your Crew's "
     "Gunnery skill drops below 100%, the ship will be ineffective in combat. Above 100% Gunnery, you gain "
     "additional dice until you reach 200%. No additional bonuses are gained for skill above 200%."},
    {"Electronics (", 25000, "Engineering (Crew/Ship)",
     "Your entire crew provides the Electronics skills required to control the systems of the Ship. If your Crew's "
     "Electronics skill drops below 100%, deep space travel and ship combat will be more dangerous. Above 100% "
     "Electronics, you gain additional dice until you reach 200%. No additional bonuses are gained for skill above "
     "200%."},
    {"Navigation (", 26000, "Navigation (Crew/Ship)",
     "Your entire crew provides the Navigation skills required to control the course of the Ship. If your Crew's "
     "Navigation skill drops below 100%, deep space travel and hyperwarp jumps will be more dangerous. Above 100% "
     "Navigation, you gain additional dice until you reach 200%. No additional bonuses are gained for skill above "
     "200%."},
};

// A personnel skill line of the summary with its column and hover.
struct RecruitPersonnelLine {
    // Takes two numbers in this order: the skill from the ship's pool, then the one from its
    // officers.
    const char* format;
    // A member pointer lets one loop read the same skill from two KVEJobModel objects, the ship's
    // pool and the officers' share.
    int (KVEJobModel::*skill)() const;
    int column;
    const char* title;
    const char* text;
};

// The position in this table decides where a line lands: the first half fills the left side, the
// second half the right. The number of rows must stay even, because addSummaryPools walks half of
// it and takes two lines at each step.
const RecruitPersonnelLine kRecruitPersonnel[] = {
    {"Command: %d [+%d]", &KVEJobModel::getSkCommand, 1, "Command Skill [+Officer Bonus]",
     "Your entire crew's Command skill is used in deep space travel, ship combat, orbit and on missions. The final "
     "value shown in brackets is your crew and officers' total."},
    {"Intimidate: %d [+%d]", &KVEJobModel::getSkIntimidate, 1, "Intimidate Skill [+Officer Bonus]",
     "Your entire crew's Intimidate skill is used in deep space travel, in crew combat and on missions. The final "
     "value shown in brackets is your crew and officers' total."},
    {"Negotiate: %d [+%d]", &KVEJobModel::getSkNegotiate, 1, "Negotiate Skill [+Officer Bonus]",
     "Your entire crew's Negotiate skill is used on missions, during mutiny and at zone Exchanges. The final value "
     "shown in brackets is your crew and officers' total."},
    {"Tactics: %d [+%d]", &KVEJobModel::getSkTactics, 1, "Tactics Skill [+Officer Bonus]",
     "Your entire crew's Tactics skill is used in deep space travel, ship combat, crew combat and on missions. The "
     "final value shown in brackets is your crew and officers' total."},
    {"Repair: %d [+%d]", &KVEJobModel::getSkRepair, 2, "Repair Skill [+Officer Bonus]",
     "Your entire crew's Repair Skill is used in deep space travel, ship combat and at zone Starports. The final "
     "value shown in brackets is your crew and officers' total."},
    {"Explore: %d [+%d]", &KVEJobModel::getSkExplorer, 2, "Explore Skill [+Officer Bonus]",
     "Your entire crew's Explorer skill is used while exploring, doing missions and dealing with Xenos and "
     "mysterious events. The final value shown in brackets is your crew and officers' total."},
    {"Doctor: %d [+%d]", &KVEJobModel::getSkDoctor, 2, "Doctor Skill [+Officer Bonus]",
     "Your entire crew's Doctor skill is used in deep space travel, while exploring and in crew combat. The final "
     "value shown in brackets is your crew and officers' total."},
    {"Stealth: %d [+%d]", &KVEJobModel::getSkStealth, 2, "Stealth Skill [+Officer Bonus]",
     "Your entire crew's Stealth skill is used in crew combat, while exploring and on missions. The final value "
     "shown in brackets is your crew and officers' total."},
};

}  // namespace

// Two-step construction: a failed init deletes the half-built screen and gives nullptr, so callers
// must check the result. On success the screen is autoreleased, and a caller that wants to keep it
// has to retain it or add it to a parent.
KVZoneRecruit* KVZoneRecruit::create(KVZoneDelegate* zone, KVRegionMap* regionMap) {
    auto* screen = new KVZoneRecruit();
    if (!screen->init(zone, regionMap)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// The order matters. Free bunks and rows must exist before the table asks for cells, since each
// cell reads its offer and dims its button by the bunk count. The header comes before the table as
// well, because it works out nameColumnWidth, which the cells use to fit their names.
bool KVZoneRecruit::init(KVZoneDelegate* zone, KVRegionMap* map) {
    if (!KVLayer::init() || !initSpiceHall(zone, map)) return false;
    // The setting is stored as the mere presence of a record: an id of -1 means none was found and
    // reviews are off.
    reviewEachRecruit = getGameDb()->readGameState(kRecruitReviewState)->getId() != -1;
    freeBunks = countFreeBunks();
    buildOffers();
    cellWidth = static_cast<int>(frame.tableSize.width);
    cellHeight = 66;
    buildModalFrame("RECRUIT CREW");
    addRecruitHeader();
    addCrewTable();
    // The dimmed Recruit buttons say why as the hall opens.
    const std::string blocked = recruitBlockedReason();
    if (!blocked.empty()) showHallToast(blocked);
    return true;
}

// Gives the text to show when nobody can be signed on, or an empty string when recruiting may go
// ahead. It relies on the cached freeBunks, so a caller that needs a current answer runs
// countFreeBunks first. Full bunks are reported ahead of an empty hall when both apply. The
// conditions mirror canRecruit and the two must change together, or buttons would be dimmed
// without a reason or bright but refused.
std::string KVZoneRecruit::recruitBlockedReason() {
    if (freeBunks < 1) return "All bunks in our crew barracks are full.";
    KVEGameZoneStateModel* state = zoneDelegate->getZoneState();
    // A zone without a state counts as having no recruits, which also lets onRecruitTapped use the
    // state without a further null check.
    if (state == nullptr || state->getZoneRecruits() < 1) return "There are no recruits left in the spice hall.";
    return std::string();
}

// Reads the crew count from the database each time, so the result reflects stored changes. It can
// be negative when the ship holds more crew than it has bunks for, say 12 crew with a capacity of
// 10 giving -2, which is why the callers test for less than 1 and not for 0. Officers have a
// capacity of their own and are left out.
int KVZoneRecruit::countFreeBunks() {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    return ship->crewCapacity() - getGameDb()->countGameCharacterCrewByShip(ship->getShip()->getId());
}

// Packs each offer into a generic table item, whose fields the rest of the class reads back: the
// item id is the job, the text and corner text are the skills and availability lines, and the
// count is how many aboard already have the job.
void KVZoneRecruit::buildOffers() {
    const KVZoneRecruitOffers::Inputs in = KVZoneRecruitOffers::fromZone(*zoneDelegate, regionMap->eraProgressScore());
    engine::CCArray* list = engine::CCArray::create();
    const int shipId = regionMap->getShipSprite()->getShip()->getId();
    for (const KVRecruitOffer& offer : KVZoneRecruitOffers::offers(in)) {
        KVEGenericTableItem* item = KVEGenericTableItem::create();
        // The title carries the level shown to the player, while the level used for signing on
        // travels separately in value2. The two come from different fields of the offer and need
        // not be equal.
        item->setTitle(CCString::createWithFormat("%s (Lvl %d)",
                                                  getDataDb()->readJobConfigName(offer.jobId, offer.secondName).c_str(),
                                                  offer.shownLevel)
                           ->getCString());
        item->setImageName(getDataDb()->readJobConfigIcon(offer.jobId));
        item->setText(offer.skills);
        item->setCornerText(offer.availability);
        item->setItemId(offer.jobId);
        item->setValue1(static_cast<int>(list->count()));
        item->setValue2(offer.givenLevel);
        // Queried once here and then adjusted by one on each recruit or dismissal; onEnter queries
        // it again when the bunks have changed in the meantime.
        item->setCount(getGameDb()->countGameJobByType(offer.jobId, shipId));
        list->addObject(item);
    }
    setRows(list);
}

// Returns nullptr for an index outside the rows, including the -1 that stands for no selected or
// reviewed row, so callers can pass those fields in directly.
KVEGenericTableItem* KVZoneRecruit::offerAt(int index) const {
    if (index < 0 || index >= static_cast<int>(rows->count())) return nullptr;
    return static_cast<KVEGenericTableItem*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
}

// Decides only how a button looks. The tap handler checks again with a fresh bunk count, so a
// button drawn earlier cannot sign on someone the ship has no room for.
bool KVZoneRecruit::canRecruit() {
    KVEGameZoneStateModel* state = zoneDelegate->getZoneState();
    return freeBunks >= 1 && state != nullptr && state->getZoneRecruits() >= 1;
}

void KVZoneRecruit::addRecruitHeader() {
    const float hx = frame.tablePosition.x;
    const float hy = frame.tablePosition.y + frame.tableSize.height;
    engine::CCNode* header = tableHeader(static_cast<float>(cellWidth), static_cast<float>(cellHeight));
    header->setPosition(CCPoint(hx, hy));
    addChildWithZ(header, 2);
    // At 720 and above the table has a middle column for skills and availability. Below that the
    // column is dropped, and tableCellAtIndex must use the same limit so that cells and header
    // agree.
    const bool wide = cellWidth >= 720;
    engine::CCSprite* job = engine::CCSprite::createWithSpriteFrameName("ui_exchange_header_resource.png");
    job->setAnchorPoint(CCPoint(0, 0.5f));
    job->setPosition(CCPoint(70, 23));
    header->addChildWithZ(job, 101);
    if (wide) {
        engine::CCSprite* skills = engine::CCSprite::createWithSpriteFrameName("ui_recruit_header_skills.png");
        skills->setAnchorPoint(CCPoint(0, 0.5f));
        skills->setPosition(CCPoint(300, 23));
        header->addChildWithZ(skills, 101);
    }
    engine::CCSprite* recruit = engine::CCSprite::createWithSpriteFrameName("ui_recruit_header_recruit.png");
    recruit->setPosition(CCPoint(cellWidth - 80.0f, 23));
    header->addChildWithZ(recruit, 101);
    // A wide table gives min(208, 200) = 200. A narrow one leaves out 82 at the left and 200 at
    // the right, so a width of 400 gives 118, and a width of 340 would give 58 but is raised to
    // the floor of 80.
    nameColumnWidth = std::max(std::min(wide ? 290 - 82 : cellWidth - 82 - 200, 200), 80);
    // Left edges of the vertical lines: the table's start, the skills column and the recruit
    // column. The middle one is -1 on a narrow table, which the loop takes as "draw nothing".
    const float lines[] = {frame.tablePosition.x + 1, wide ? frame.tablePosition.x + 290 : -1, hx + cellWidth - 160};
    for (float x : lines) {
        if (x < 0) continue;
        auto* column = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table5_column.png");
        // Only the height is stretched, to span the table; the width stays that of the image.
        column->setContentSize(CCSize(column->getContentSize().width, frame.tableSize.height));
        column->setAnchorPoint(CCPoint(0, 0));
        column->setPosition(CCPoint(x, frame.tablePosition.y + 1));
        addChildWithZ(column, 5);
    }
}

// Builds the button for both the table rows and the detail pane. The row index travels with it as
// a boxed integer, which onRecruitTapped unpacks to find the offer, so a button is valid only for
// the row it was made for.
engine::CCMenuItemSprite* KVZoneRecruit::recruitButton(int index) {
    engine::CCMenuItemSprite* button = menuItem("btn_recruit", this, menu_selector(KVZoneRecruit::onRecruitTapped));
    button->setTag(kRecruitButtonTag);
    button->setUserObject(engine::CCInteger::create(index));
    // Keeps the button inside the 160 wide recruit column: an image 150 wide is scaled to 0.8, one
    // of 120 or less is left alone.
    button->setScale(std::min(1.0f, 120.0f / std::max(1.0f, button->getContentSize().width)));
    // A button the hall cannot answer is dimmed but still taken: the tap
    // says why nobody signs on (a full barracks, an empty hall).
    if (!canRecruit()) {
        button->setOpacity(110);
    }
    return button;
}

// Fills a recycled cell when the table has one and builds a new one otherwise. Everything that
// depends on the row is set on both paths, since a recycled cell still shows the row it served
// before. The index must lie within the rows, because the offer is used without a null check.
engine::extension::CCTableViewCell* KVZoneRecruit::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                    unsigned int index) {
    KVEGenericTableItem* offer = offerAt(static_cast<int>(index));
    const float w = static_cast<float>(cellWidth);
    const float h = static_cast<float>(cellHeight);
    const bool wide = cellWidth >= 720;
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    const bool fresh = cell == nullptr;
    if (fresh) {
        cell = KVZoneSpiceHallBaseCell::create();
        cell->addChildWithZ(rowBackground(w, h), 0);
        cell->addChild(rowHighlight(w, h, false), 0, kRecruitHighlightTag);
        engine::CCSprite* icon = jobIcon(offer->getImageName());
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        // Shrinks tall icons to 56 so that they fit the 66 high row with a small margin; smaller
        // icons keep their size.
        icon->setScale(std::min(1.0f, 56 / std::max(1.0f, icon->getContentSize().height)));
        icon->setPosition(CCPoint(8, h / 2));
        cell->addChild(icon, 1, kRecruitIconTag);
        const struct {
            int tag;
            const char* font;
            CCPoint at;
        } texts[] = {{kRecruitTitleTag, kKWGFontTitle, CCPoint(74, 32)},
                     {kRecruitCountTag, kKVFontTableTitle, CCPoint(80, 4)},
                     {kRecruitSkillsTag, kKWGFontSmallBlue, CCPoint(300, 36)},
                     {kRecruitLineTag, kKWGFontSmallWhite, CCPoint(300, 8)}};
        for (const auto& text : texts) {
            engine::CCLabelBMFont* made = label("", text.tag, text.font, 0);
            made->setAnchorPoint(CCPoint(0, 0));
            made->setPosition(text.at);
            // The skills and availability labels are created even on a narrow table and only
            // hidden, so the code that fills a cell can set all four without asking which layout
            // is in use.
            made->setVisible(wide || (text.tag != kRecruitSkillsTag && text.tag != kRecruitLineTag));
            cell->addChildWithZ(made, 2);
        }
    } else {
        setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kRecruitIconTag)),
                       offer->getImageName().c_str(), true);
        // The old button carries the index of the row this cell showed before. It has to go, or a
        // tap would recruit from the wrong offer; a new one is added below for new and recycled
        // cells alike.
        cell->removeChildByTag(kRecruitMenuTag, true);
    }
    // The highlight is a permanent child that is switched on or off here, which is why changing
    // selectedRow has no visible effect until the table is reloaded.
    cell->getChildByTag(kRecruitHighlightTag)->setVisible(static_cast<int>(index) == selectedRow);
    // The name column ends short of the line before the skills, or of the
    // recruit column.
    const float nameRoom = std::min(static_cast<float>(nameColumnWidth + 36), (wide ? 290.0f : w - 160) - 74 - 8);
    recruitSetText(cell, kRecruitTitleTag, offer->getTitle(), nameRoom);
    recruitSetText(cell, kRecruitCountTag, recruitText(fresh ? "%d onboard" : "%d on board", offer->getCount()),
                   nameRoom);
    // Space from the skills column at 300 to the recruit column, less a gap of 8: a table 720 wide
    // leaves 252. On narrow tables the figure gets small or negative, which does not show because
    // both labels are hidden there.
    const float lineRoom = w - 160 - 300 - 8;
    recruitSetText(cell, kRecruitSkillsTag, offer->getText(), lineRoom);
    recruitSetText(cell, kRecruitLineTag, offer->getCornerText(), lineRoom);
    engine::CCMenu* menu = engine::CCMenu::create(recruitButton(static_cast<int>(index)), nullptr);
    // The menu is centred in the recruit column, 80 from the right edge of the cell, in line with
    // the header image.
    menu->setTouchPriority(kRecruitTouchPriority);
    menu->setPosition(CCPoint(w - 80, h / 2));
    cell->addChild(menu, 3, kRecruitMenuTag);
    return cell;
}

// Works as a toggle: a tap on the selected row clears the selection and brings back the summary, a
// tap on another row selects it and shows its details. The reload comes last so that the
// highlights are drawn from the new selectedRow.
void KVZoneRecruit::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    if (index == selectedRow) {
        selectedRow = -1;
        playSfx1();
        showSummaryPane();
    } else {
        playSfx20();
        selectedRow = index;
        showOfferDetail(index);
    }
    reloadKeepingOffset();
}

// Both panes are mounted through here, so the scroll view carries the same tag whichever of them
// is showing.
void KVZoneRecruit::mountPane(KVELinearLayer* layout) {
    showDetailPane(layout);
    getScrollView()->setTag(10);
}

// Replaces the side pane with one offer's details. An index without an offer returns before the
// pane is cleared, so the current content stays.
void KVZoneRecruit::showOfferDetail(int index) {
    KVEGenericTableItem* offer = offerAt(index);
    if (offer == nullptr) return;
    clearDetailPane();
    KVELinearLayer* layout = KVELinearLayer::create();
    addPaneTitle(layout, offer->getTitle());
    addPaneNote(layout, getDataDb()->readJobConfigDesc(offer->getItemId()), kKWGFontSmallWhite);
    addPaneNote(layout, offer->getText(), kKWGFontSmallBlue);
    addPaneNote(layout, offer->getCornerText(), kKWGFontSmallBlue);
    const int count = offer->getCount();
    // Zero, one and several need separate sentences; only the last one contains a number to fill
    // in.
    addPaneNote(layout,
                count == 0   ? std::string("No members of the crew are trained in this Job.")
                : count == 1 ? std::string("1 member of the crew is trained in this Job.")
                             : recruitText("%d members of the crew are trained in this Job.", count),
                kKWGFontItalics);
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(frame.detailSize.width, 60));
    // Same button and handler as in the table row, so recruiting from the pane passes the same
    // checks and updates the same row.
    engine::CCMenu* menu = engine::CCMenu::create(recruitButton(index), nullptr);
    menu->setTouchPriority(kRecruitTouchPriority);
    menu->setTag(kRecruitMenuTag);
    menu->setPosition(CCPoint(frame.detailSize.width / 2, 30));
    holder->addChildKeepZ(menu);
    layout->addNode(holder);
    mountPane(layout);
}

// The button's image is fixed when the row is built. A tap changes the setting and rebuilds the
// whole summary pane, which is how the box comes to show its new state.
engine::CCNode* KVZoneRecruit::makeReviewToggleRow(const std::string& text, const char* image, int tag) {
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(CCSize(std::min(260.0f, frame.detailSize.width), 70));
    engine::CCMenuItemSprite* button = menuItem(image, this, menu_selector(KVZoneRecruit::toggleReviewEachRecruit));
    button->setTag(tag);
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setTouchPriority(kRecruitTouchPriority);
    menu->setPosition(CCPoint(30, 35));
    row->addChildKeepZ(menu);
    engine::CCLabelBMFont* name = label(text.c_str(), 1000, kKWGFontBody, 0);
    name->setScale(0.9f);
    name->setAnchorPoint(CCPoint(0, 0.5f));
    name->setPosition(CCPoint(70, 35));
    row->addChildKeepZ(name);
    return row;
}

// Rebuilds the default side pane from current data. Nothing in it updates by itself, so whatever
// changes the recruit count, the crew or the review setting has to call this again.
void KVZoneRecruit::showSummaryPane() {
    clearDetailPane();
    KVELinearLayer* layout = KVELinearLayer::create();
    KVEGameZoneStateModel* state = zoneDelegate->getZoneState();
    addPaneTitle(layout, recruitText("%d Recruits Available", state != nullptr ? state->getZoneRecruits() : 0));
    addPaneNote(layout,
                "Spice halls are gathering places for adventurers, hardy souls, prospectors or those running from "
                "something.",
                kKWGFontSmallBlue);
    layout->addNode(makeReviewToggleRow("Review Each Recruit",
                                        reviewEachRecruit ? "btn_option_checked" : "btn_option_unchecked", 1));
    engine::CCArray* talents = getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), 13,
                                                                      regionMap->getShipSprite()->getShip()->getId());
    // A null list is treated like an empty one, and the first talent is read only when there is at
    // least one.
    const unsigned int ready = talents != nullptr ? talents->count() : 0;
    auto* first = ready > 0 ? static_cast<KVETalentModel*>(talents->objectAtIndex(0)) : nullptr;
    if (ready == 0) {
        addPaneIconLine(layout, "There are no Talents ready that will improve recruiting.", "icon_prop_trait.png",
                        kKWGFontSmallWhite);
    } else if (first->getId() != -1) {
        addPaneIconLine(layout,
                        ready >= 2 ? recruitText("There are %d Talents that will improve recruiting ready.",
                                                 static_cast<int>(ready))
                                   : std::string("1 Talent that will improve recruiting is ready."),
                        first->iconPath().c_str(), kKWGFontSmallWhite);
    }
    addSummaryBonusLines(layout);
    addSummaryPools(layout);
    mountPane(layout);
}

// Explains in words which bonuses apply and changes no level itself. The offers are worked out by
// KVZoneRecruitOffers, so a change to the rules there needs the matching change in these texts.
void KVZoneRecruit::addSummaryBonusLines(KVELinearLayer* layout) {
    const int era = regionMap->eraProgressScore();
    if (era >= 1) {
        addPaneIconLine(layout,
                        recruitText("As Eras have come and gone, all recruits now gain a +%d level bonus.", era),
                        "icon_prop_duration.png", kKWGFontSmallWhite);
    }
    const KVECharacterRankModel* rank = zoneDelegate->getFactionRank();
    // Without a rank model permit and grade stay 0, which is below each threshold used further
    // down, so neither the permit line nor the rank line appears.
    const int permit = rank != nullptr ? rank->getPermit() : 0;
    const int grade = rank != nullptr ? rank->getRank() : 0;
    const int faction = rank != nullptr ? rank->getFactionId() : 0;
    const int rumor = zoneDelegate->zoneRumorType();
    const int system = zoneDelegate->planetRumorType();
    // At most one rumor line is shown. The zone's own rumor is tested first, and the planet's
    // rumor counts only when none of those matched and the zone is of type 10. An unlisted rumor
    // leaves the line empty and nothing is added.
    std::string line;
    if (rumor == 8) {
        line =
            "Due to the Mercenaries Rumor, all recruits gain +2 additional levels and Shock Troopers, Bodyguards, "
            "Pistoleers, Soldiers and Swordsman, are always available.";
    } else if (rumor == 4) {
        line = "Due to the Tariffs Rumor, all recruits gains +1 additional level.";
    } else if (rumor == 18) {
        line = "Due to the Spice Festival Rumor, all recruits gains +1 additional level and Smugglers are available.";
    } else if (rumor == 9) {
        line = "Due to the Starport Boom Rumor, Engineers are available.";
    } else if (zoneDelegate->getZone()->getZoneType() == 10 && system == 12) {
        line = "Due to the Orbital Construction Rumor, Engineers are available.";
    } else if (zoneDelegate->getZone()->getZoneType() == 10 && system == 11) {
        line = "Due to the Orbital Disaster Rumor, Engineers are available.";
    }
    if (!line.empty()) addPaneIconLine(layout, line, "icon_prop_rumor.png", kKWGFontSmallWhite);
    // Comes in addition to the rumor line for the same rumor 18. A permit of 2 or 3 announces +1,
    // 4 or more announces +2, and below 2 there is no line.
    if (rumor == 18 && permit >= 2) {
        addPaneIconLine(layout,
                        CCString::createWithFormat(
                            permit >= 4 ? "Because we are a licensed %s (grade %d) with %s, Smugglers recruited gain "
                                          "+2 additional levels."
                                        : "Because we are a licensed %s (grade %d) with %s, Smugglers recruited gain "
                                          "+1 additional levels.",
                            permitName(permit), permit, factionShortName(faction))
                            ->getCString(),
                        "icon_prop_permit.png", kKWGFontSmallWhite);
    }
    // The highest threshold is tested first: grade 12 or more takes the first text, 5 to 11 the
    // second, 2 to 4 the third, and 0 or 1 none. All three formats take a title, a number and a
    // faction name in that order, because they share the one call below.
    const char* rankFormat = nullptr;
    if (grade >= 12) {
        rankFormat =
            "Because we bear the military Rank of %s (grade %d) with %s, any recruit gains +1 additional "
            "level and all military Jobs gain +2 additional levels.";
    } else if (grade >= 5) {
        rankFormat =
            "Because we bear the military Rank of %s (grade %d) with %s, all military Jobs gain +2 "
            "additional levels.";
    } else if (grade >= 2) {
        rankFormat =
            "Because we bear the military Rank of %s (grade %d) with %s, all military Jobs gain +1 "
            "additional levels.";
    }
    if (rankFormat != nullptr) {
        addPaneIconLine(layout,
                        CCString::createWithFormat(rankFormat, factionRankTitle(grade, rankTitleStyle(faction)), grade,
                                                   factionShortName(faction))
                            ->getCString(),
                        "icon_prop_rank.png", kKWGFontSmallWhite);
    }
}

// Adds the head counts, the ship's skill bars and the personnel skills, each with a hover text.
// The skill models may be null, in which case their numbers read 0.
void KVZoneRecruit::addSummaryPools(KVELinearLayer* layout) {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    const int shipId = ship->getShip()->getId();
    addPaneTitle(layout, "Current Head Count and Skill Pools");
    KVEJobModel* pools = ship->getShipJobSkills();
    KVEJobModel* officers = ship->getOfficerSkills();
    KVEShipComponentModel* needs = ship->getComponentSummary();
    // Each pair is the current value and the maximum or need, in the same order as kRecruitPools.
    const int values[][2] = {
        {getGameDb()->countGameCharacterOfficersByShip(shipId), ship->officerCapacity()},
        {getGameDb()->countGameCharacterCrewByShip(shipId), ship->crewCapacity()},
        {pools != nullptr ? pools->getSkPilot() : 0, needs != nullptr ? needs->getSkPilot() : 0},
        {pools != nullptr ? pools->getSkShipOps() : 0, needs != nullptr ? needs->getSkShipOps() : 0},
        {pools != nullptr ? pools->getSkGunnery() : 0, needs != nullptr ? needs->getSkGunnery() : 0},
        {pools != nullptr ? pools->getSkElectronics() : 0, needs != nullptr ? needs->getSkElectronics() : 0},
        {pools != nullptr ? pools->getSkNavigation() : 0, needs != nullptr ? needs->getSkNavigation() : 0},
    };
    const float width = frame.detailSize.width;
    for (size_t i = 0; i < sizeof kRecruitPools / sizeof kRecruitPools[0]; ++i) {
        const RecruitPoolLine& pool = kRecruitPools[i];
        engine::CCNode* bar = engine::CCNode::create();
        bar->setContentSize(CCSize(width, 30));
        engine::CCLabelBMFont* text =
            label(CCString::createWithFormat("%s%d/%d)", pool.label, values[i][0], values[i][1])->getCString(),
                  pool.tag, kKWGFontSmallWhite, 0);
        text->setAnchorPoint(CCPoint(0, 0.5f));
        text->setPosition(CCPoint(0, 15));
        bar->addChildKeepZ(text);
        // The bar starts at 190, or at half the pane if that is less: a pane 300 wide puts it at
        // 150 and leaves 142 for its length.
        const float barX = std::min(190.0f, width * 0.5f);
        // The maximum is raised to at least 1, so a ship with no need or capacity in a pool
        // doesn't hand the bar a range of zero. The text beside it still shows the true 0.
        auto* fill = slimProgressBar(0, static_cast<int>(width - barX - 8), false, static_cast<float>(values[i][0]),
                                     static_cast<float>(std::max(values[i][1], 1)));
        if (fill != nullptr) {
            fill->setAnchorPoint(CCPoint(0, 0.5f));
            fill->setPosition(CCPoint(barX, 15));
            bar->addChildKeepZ(fill);
        }
        layout->addNode(bar);
        hoverLayer->addHover(bar, KVHover::create(pool.title, pool.text, "", 0, ""));
    }
    addPaneSpacer(layout);
    addPaneTitle(layout, "Personnel Skills");
    // Two columns of personnel skills, the first four at the left.
    const int lines = static_cast<int>(sizeof kRecruitPersonnel / sizeof kRecruitPersonnel[0]);
    // With eight lines, row 1 pairs index 1 (Intimidate) at the left with index 5 (Explore) at the
    // right.
    for (int row = 0; row < lines / 2; ++row) {
        engine::CCNode* pair = engine::CCNode::create();
        float height = 0;
        for (int column = 0; column < 2; ++column) {
            const RecruitPersonnelLine& line = kRecruitPersonnel[row + column * (lines / 2)];
            const int crew = pools != nullptr ? (pools->*line.skill)() : 0;
            const int officer = officers != nullptr ? (officers->*line.skill)() : 0;
            engine::CCLabelBMFont* text = label(CCString::createWithFormat(line.format, crew, officer)->getCString(),
                                                -1, kKWGFontBody, width / 2 - 8);
            text->setAnchorPoint(CCPoint(0, 0));
            text->setPosition(CCPoint(column * width / 2, 0));
            pair->addChildKeepZ(text);
            // The pair takes the height of its taller label, so the next row in the layout clears
            // both.
            height = std::max(height, text->getContentSize().height);
            hoverLayer->addHover(text, KVHover::create(line.title, line.text, "", 0, ""));
        }
        pair->setContentSize(CCSize(width, height));
        layout->addNode(pair);
    }
}

// ---- recruiting

void KVZoneRecruit::onRecruitTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* boxed = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    KVEGenericTableItem* offer = boxed != nullptr ? offerAt(boxed->getValue()) : nullptr;
    if (offer == nullptr) return;
    // The hall signs nobody on without a bunk to sleep in or a recruit to
    // sign: a stale button must not crowd the barracks.
    freeBunks = countFreeBunks();
    const std::string blocked = recruitBlockedReason();
    if (!blocked.empty()) {
        lastRefusal = blocked;
        refuse(lastRefusal);
        // Redraws the buttons so that their dimming matches the bunk count just read.
        reloadKeepingOffset();
        return;
    }
    lastRefusal.clear();
    KVEGameZoneStateModel* state = zoneDelegate->getZoneState();
    // Remembered for the review, because the selection is cleared below and a dismissal still has
    // to find the row whose count it must lower.
    reviewRow = boxed->getValue();
    playSfx17();
    const int job = offer->getItemId();
    // Jobs 5, 6 and 8 are signed on one level below the offer's given level: with a given level of
    // 4, job 5 passes 3 and job 7 passes 4.
    const int level = offer->getValue2() - (job == 5 || job == 6 || job == 8 ? 1 : 0);
    reviewCrewId = recruitCrewMember(job, level, zoneDelegate->getZone()->getFactionId(), false,
                                     zoneDelegate->getPlanet(), zoneDelegate->getZone(), true);
    // The count was checked to be at least 1 above, so it cannot fall below zero. It is written to
    // the database at once, ahead of the commit further down.
    state->setZoneRecruits(state->getZoneRecruits() - 1);
    getGameDb()->updateGameZoneState(state);
    // Counted again after the new member exists, so that the reload below dims the buttons as soon
    // as the last bunk is taken.
    freeBunks = countFreeBunks();
    offer->setCount(offer->getCount() + 1);
    selectedRow = -1;
    reloadKeepingOffset();
    showSummaryPane();
    zoneDelegate->refreshZoneHeader();
    KVXGameDataModel* data = getGameData();
    // Each recruit costs a turn, and the result is never lower than 35: turn 10 becomes max(10,
    // 34) + 1 = 35, turn 50 becomes 51.
    data->setTurn(std::max(data->getTurn(), kRecruitEarliestTurn - 1) + 1);
    getGameDb()->updateGameDataPosition(data);
    // The commit follows all the changes above, so the new member, the lower recruit count and the
    // new turn are saved together.
    regionMap->commitGame();
    zoneDelegate->refreshTasksBar();
    // Runs after the commit: the recruit is already aboard when the question appears. Keeping them
    // needs no further work, while dismissing is a separate change with its own commit.
    if (reviewEachRecruit) showReview();
}

// Looks the new member up by the id that recruiting returned and shows nothing if the ship doesn't
// have them.
void KVZoneRecruit::showReview() {
    KVEGameCharacterModel* member = regionMap->getShipSprite()->findCrewMember(reviewCrewId);
    if (member == nullptr) return;
    // Leaves 200 of the screen's width free, up to a limit of 900: a screen 1024 wide gives 824,
    // one 1280 wide gives 900.
    const float width = std::min(static_cast<float>(screenWidth) - 200, 900.0f);
    KVELinearLayerColumns* content =
        KVZoneRecruitReview::build(*this, *getDataDb(), member, width, KVZoneRecruitReview::Source::SpiceHall);
    showDialogWithContent(kReviewDialog, "btn_keeptext", "btn_dismisstext", "", content, this, 1001);
}

// Only result 2 of the review dialog dismisses the recruit; any other answer keeps them. The two
// review fields are cleared last because dismissRecruit reads both.
void KVZoneRecruit::onDialogResult(int dialogId, int result) {
    if (dialogId == kReviewDialog && result == 2) dismissRecruit();
    reviewCrewId = -1;
    reviewRow = -1;
}

// Undoes the hiring of the member under review. When the dismissal doesn't go through, it returns
// before any count, pane or save is touched.
void KVZoneRecruit::dismissRecruit() {
    KVEGenericTableItem* offer = offerAt(reviewRow);
    if (!KVZoneRecruitReview::dismiss(*regionMap, *getGameDb(), *getDataDb(), reviewCrewId, getGameData()->getTurn())) {
        return;
    }
    freeBunks = countFreeBunks();
    // The row may no longer exist, and its count is held at zero or above.
    if (offer != nullptr) offer->setCount(std::max(offer->getCount() - 1, 0));
    selectedRow = -1;
    reloadKeepingOffset();
    showSummaryPane();
    zoneDelegate->refreshZoneHeader();
    regionMap->commitGame();
    zoneDelegate->refreshTasksBar();
}

// Deletes the record first in either case and inserts one only when switching on, so repeated taps
// cannot pile up records. The test uses the old value of the flag, so the flag must be flipped
// after it.
void KVZoneRecruit::toggleReviewEachRecruit(engine::CCObject*) {
    getGameDb()->deleteGameState(kRecruitReviewState);
    if (!reviewEachRecruit) getGameDb()->insertGameState(kRecruitReviewState, 1);
    reviewEachRecruit = !reviewEachRecruit;
    showSummaryPane();
}

// The crew may have changed while the screen was away. A different number of free bunks is the
// sign for that, and only then are the per-job counts queried again and the table reloaded; the
// summary is rebuilt on each entry.
void KVZoneRecruit::onEnter() {
    KVZoneSpiceHallBase::onEnter();
    const int bunks = countFreeBunks();
    if (bunks != freeBunks) {
        freeBunks = bunks;
        const int shipId = regionMap->getShipSprite()->getShip()->getId();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* offer = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            offer->setCount(getGameDb()->countGameJobByType(offer->getItemId(), shipId));
        }
        // Entering may happen without a table in place, and then the refreshed counts simply wait
        // in the rows.
        if (tableView != nullptr) tableView->reloadData();
    }
    showSummaryPane();
}
