/*
 * Shows one contact's mission offers as a half table and turns taps on it into acceptances.
 * Creation reads the contact, derives its mission limit from its effective reputation, builds the
 * dropdown menus and then loads the rows. A reload puts a placeholder at index 0 and the offers
 * after it, so table rows and array indexes are the same number throughout. Cells are built once,
 * reused by the table and repainted by fillCell, which finds their parts by tag. The action
 * commands and the step pane's event meet in acceptOffer. The region map is borrowed and must
 * outlive the screen, as reloads read the ship's position through it.
 */
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVZoneContactMissionOffer.h"

#include <map>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCTableView.h"
#include "game/contacts/KVContactMissionTopics.h"
#include "game/contacts/KVContactOfferRows.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVLayerHalfTableCell.h"
#include "ui/widgets/KWGDropdownWidget.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kOfferTableWidth = 335;
constexpr int kOfferRowHeight = 135;
constexpr int kOfferMode = 4;
// CCMenu takes touches in ascending priority order, so these menus at -1002 get a tap before the
// table at -512 does. The map button in row 0 uses -1025 and comes before both.
constexpr int kOfferMenuPriority = -1002;
constexpr int kOfferTablePriority = -512;
// Mission types from this value up are drawn as story missions: type 900 gets a plain row with its
// faction's small banner, type 901 a gold row with the story icon.
constexpr int kOfferStoryBanner = 901;
// Width kept for the note's icon and words in row 0; addPlanRoutesNote gives the map button what
// remains of the row to its right.
constexpr float kOfferNoteWidth = 190;
// Tags of a row cell's parts.
enum OfferCellTag : int {
    // The values must differ from one another: fillCell fetches labels and sprites by tag and
    // casts them without a check, so a shared tag would hand it the wrong kind of node.
    kOfferCellTitle = 101,
    kOfferCellRoute = 102,
    kOfferCellLeg = 103,
    kOfferCellStateKey = 104,
    kOfferCellStateValue = 105,
    kOfferCellEmblem = 106,
    kOfferCellCargo = 107,
    kOfferCellFrame = 108,
    kOfferCellBar = 109,
    kOfferCellNote = 110,
};

// Hides the sprite when the cache has no frame of that name. Cells are reused, so leaving it
// visible would show the picture of the row that the cell held before. A null sprite is tolerated.
void offerSetFrame(engine::CCSprite* sprite, const std::string& name) {
    engine::CCSpriteFrame* frame =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str());
    if (sprite != nullptr && frame != nullptr) sprite->setDisplayFrame(frame);
    if (sprite != nullptr) sprite->setVisible(frame != nullptr);
}

// One icon stands for the whole offer, and the first match wins: an offer that requires both a
// guest and a package shows the passenger icon.
const char* offerCargoIcon(const KVEGameMissionModel& offer) {
    if (offer.getRequiresGuest() >= 1) return "icon_prop_mission_passenger.png";
    if (offer.getRequiresPrisoner() >= 1) return "icon_prop_mission_prisoner.png";
    if (offer.getRequiresPackage() > 0) return "icon_prop_mission_package.png";
    return "";
}

}  // namespace

// A screen that fails to initialise has not been autoreleased yet, so it is deleted directly; the
// destructor copes with a half-built one because CC_SAFE_RELEASE skips null members.
KVZoneContactMissionOffer* KVZoneContactMissionOffer::create(int contactId, KVRegionMap* regionMap) {
    auto* screen = new KVZoneContactMissionOffer();
    if (screen->initWithContact(contactId, regionMap)) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

engine::CCNode* KVZoneContactMissionOffer::make(const KVScreenArgs& args) {
    // The cast also yields null for a null caller, so one test covers both a missing opener and
    // one of another class.
    auto* details = dynamic_cast<KVZoneContactDetails*>(args.caller);
    KVZoneContactMissionOffer* offers =
        details != nullptr && args.regionMap != nullptr ? create(args.id, args.regionMap) : nullptr;
    if (offers != nullptr) {
        // These are set only after create has returned, so the first load of rows inside
        // initWithContact runs while the zone delegate and the contact details are still null.
        offers->setOverlayDelegate(details);
        offers->setZoneDelegate(args.zoneDelegate);
        offers->setContactDetails(details);
    }
    return offers;
}

// Releases the models this screen holds a reference to. The map, the zone delegate and the contact
// details are borrowed and are left alone.
KVZoneContactMissionOffer::~KVZoneContactMissionOffer() {
    CC_SAFE_RELEASE(m_contact);
    CC_SAFE_RELEASE(m_linkedContact);
    CC_SAFE_RELEASE(m_conflict);
    CC_SAFE_RELEASE(m_trait);
    CC_SAFE_RELEASE(m_planetRumor);
}

bool KVZoneContactMissionOffer::initWithContact(int contactId, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || regionMap == nullptr) return false;
    adoptGameState(regionMap);
    // Has to be set before reloadRows below, which reads the quadrant and the ship's tile through
    // it without a null check.
    m_map = regionMap;
    setRowWidth(kOfferTableWidth);
    setRowHeight(kOfferRowHeight);
    KVEGameContactModel* contact = getGameDb()->readGameContact(contactId);
    // An id of -1 counts as no contact, just like null. Both return before m_contact is set, so
    // the destructor has nothing to release.
    if (contact == nullptr || contact->getId() == -1) return false;
    // Keeps the contact alive for the life of the screen, since later reloads need its id; the
    // destructor gives this reference back.
    contact->retain();
    m_contact = contact;
    m_contact->setTraits(getGameDb()->readGameContactTraits(m_contact->getId(), 0));
    // The reputation with the contact's faction is the starting value. The result must be stored
    // before missionLimit is asked for below, as the limit is computed from it.
    m_effectiveRep = m_contact->computeEffectiveRep(regionMap->getCharacterRank(m_contact->getFactionId())->getRep());
    KVContactMissionTopics::giveEraGoal(m_contact, regionMap->getCurrentEra(), regionMap->getQuadrantRumorType());
    m_missionLimit = KVContactMissionTopics::missionLimit(m_effectiveRep);

    std::map<int, std::string> hotkeys;
    addFloatingNav(hotkeys, true, true, regionMap->isOrbitOpen(),
                   menu_selector(KVZoneContactMissionOffer::openShipStatus),
                   menu_selector(KVLayerHalfTable::onCloseTapped), nullptr);
    initHalfTable(kOfferMode, "Mission Offers", "No offered Missions match the current filter. Try the All setting.");
    buildMenus();
    // Comes after the contact, the map, the row size, the table and the menus are in place. It
    // passes no kept offset and asks for a row to be selected.
    reloadRows(false, true);
    getTableView()->setTouchPriority(kOfferTablePriority);
    return true;
}

void KVZoneContactMissionOffer::buildMenus() {
    // Take Action: accept, or accept and plot a course to the first step.
    engine::CCArray* actions = engine::CCArray::create();
    m_acceptButton =
        menuButtonWithHover("btn_acceptmission", this, menu_selector(KVLayerHalfTableBase::onActionItem),
                            "Accept Mission", "Accept the Mission and commit to complete its steps.", "", this);
    // The number is the command the item carries: 6 leads to onRowCommand6, which accepts without
    // a waypoint, and 1 on the other button leads to onRowAction, which accepts with one.
    m_acceptButton->setUserObject(engine::CCInteger::create(6));
    m_acceptWaypointButton = menuButtonWithHover(
        "btn_acceptmission_waypoint", this, menu_selector(KVLayerHalfTableBase::onActionItem), "Accept and Waypoint",
        "Accept the Mission and set a waypoint to the first destination.", "", this);
    m_acceptWaypointButton->setUserObject(engine::CCInteger::create(1));
    actions->addObject(m_acceptButton);
    actions->addObject(m_acceptWaypointButton);
    engine::CCMenu* actionMenu = engine::CCMenu::createWithArray(actions);
    actionMenu->alignItemsVerticallyWithPadding(6);
    actionMenu->setTouchPriority(kOfferMenuPriority);
    // Two rows of 40 points and 20 to spare make 100. The menu aligns its items around its own
    // position, so it is placed at the middle of the node, (75, 50). The filter and sort nodes
    // below follow the same pattern, with 120 by 60 giving (60, 30) and 218 by 60 giving (109,
    // 30).
    const float actionHeight = 40.0f * 2 + 20;
    engine::CCNode* actionNode = engine::CCNode::create();
    actionNode->setContentSize(CCSize(150, actionHeight));
    actionMenu->setPosition(75, actionHeight / 2);
    actionNode->addChildKeepZ(actionMenu);

    engine::CCArray* filters = engine::CCArray::create();
    const struct {
        const char* prefix;
        int key;
    } filterKeys[] = {{"btn_table9_filter_all", 1}, {"btn_table9_filter_local", 2}};
    for (const auto& filter : filterKeys) {
        engine::CCMenuItemSprite* item =
            menuItem(filter.prefix, this, menu_selector(KVLayerHalfTableBase::onFilterItem));
        addFilterItem(item, filter.key);
        filters->addObject(item);
    }
    engine::CCMenu* filterMenu = engine::CCMenu::createWithArray(filters);
    filterMenu->alignItemsHorizontallyWithPadding(6);
    filterMenu->setTouchPriority(kOfferMenuPriority);
    engine::CCNode* filterNode = engine::CCNode::create();
    filterNode->setContentSize(CCSize(120, 60));
    filterMenu->setPosition(60, 30);
    filterNode->addChildKeepZ(filterMenu);

    engine::CCArray* sorts = engine::CCArray::create();
    const struct {
        const char* prefix;
        int key;
    } sortKeys[] = {{"btn_table9_sort_price", KVOfferSortPayment},
                    {"btn_table9_sort_name_az", KVOfferSortTitle},
                    {"btn_table9_sort_distance", KVOfferSortDistance},
                    {"btn_table9_sort_time", KVOfferSortDeadline}};
    for (const auto& sort : sortKeys) {
        engine::CCMenuItemSprite* item = menuItem(sort.prefix, this, menu_selector(KVLayerHalfTableBase::onSortItem));
        // The keys must be ones that KVContactOfferRows::read understands, because reloadRows
        // passes it the current sort key.
        item->setUserObject(engine::CCInteger::create(sort.key));
        sorts->addObject(item);
    }
    engine::CCMenu* sortMenu = engine::CCMenu::createWithArray(sorts);
    sortMenu->alignItemsHorizontallyWithPadding(6);
    sortMenu->setTouchPriority(kOfferMenuPriority);
    engine::CCNode* sortNode = engine::CCNode::create();
    sortNode->setContentSize(CCSize(218, 60));
    sortMenu->setPosition(109, 30);
    sortNode->addChildKeepZ(sortMenu);

    setDropdownContents(actionNode, filterNode, sortNode);
    // The offers are one contact's: there is nothing to filter.
    if (getFilterButton() != nullptr) getFilterButton()->setEnabled(false);
}

// ---- Rows

KVEGameMissionModel* KVZoneContactMissionOffer::offerAt(int row) {
    engine::CCArray* rows = getRows();
    // Row 0 is refused because its model is a placeholder with id -1, not a mission that could be
    // accepted. With three offers there are four rows, and 1 to 3 are valid.
    if (row < 1 || rows == nullptr || row >= static_cast<int>(rows->count())) return nullptr;
    return static_cast<KVEGameMissionModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
}

// Rebuilds the list from the database using the ship's present quadrant, tile and turn, so
// distances and deadlines are judged from where the captain is now. The model array and the row
// count are replaced before the base reloads, since its cells are filled from them.
void KVZoneContactMissionOffer::reloadRows(bool keepOffset, bool autoSelect) {
    KVContactOfferRows::Position at;
    at.quadrantId = m_map->getCurrentQuadrant()->getId();
    KVMapShipSprite* ship = m_map->getShipSprite();
    at.shipTile = CCPoint(static_cast<float>(ship->getTileX()), static_cast<float>(ship->getTileY()));
    at.turn = getGameData()->getTurn();
    engine::CCArray* offers = KVContactOfferRows::read(getGameDb(), m_contact->getId(), at, getSortKey());
    engine::CCArray* rows = engine::CCArray::createWithCapacity(offers->count() + 1);
    // This model exists only to give the first row something to draw. It is there even when the
    // contact has no offers, so the row count is at least 1.
    KVEGameMissionModel* discuss = KVEGameMissionModel::create();
    discuss->setId(-1);
    discuss->setMissionTitle("Discuss New Missions");
    discuss->setEndTurn(at.turn);
    rows->addObject(discuss);
    rows->addObjectsFromArray(offers);
    setRows(rows);
    setRowCount(static_cast<int>(rows->count()));
    // The qualified name calls the base version; a plain call would come back to this override
    // without end.
    KVLayerHalfTable::reloadRows(keepOffset, autoSelect);
}

// Builds the child nodes only when the table has no cell to reuse, then has fillCell set whatever
// depends on the row. Anything that varies between rows therefore belongs in fillCell, or a reused
// cell would show stale content.
engine::extension::CCTableViewCell* KVZoneContactMissionOffer::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                                unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
        const float w = static_cast<float>(kOfferTableWidth);
        const float h = static_cast<float>(kOfferRowHeight);
        cell->addChild(simpleRow(w, h - 6, true), 0, kOfferCellFrame);
        engine::CCSprite* bar = engine::CCSprite::createWithSpriteFrameName("ui_frame_bottom.png");
        bar->setRotation(90);
        // The bar is turned by 90 degrees, so its width runs up the row. Scaling x makes it 135 -
        // 10 = 125 points long whatever the size of the image.
        bar->setScaleX((h - 10) / bar->getContentSize().width);
        // The selection bar stands wholly inside the row's right end.
        bar->setPosition(CCPoint(w - 12, h / 2));
        cell->addChild(bar, 2, kOfferCellBar);
        engine::CCLabelBMFont* title = label("", kOfferCellTitle, kKVFontBodySmallBlue, w - 80);
        // Inside the row's frame, clear of its top edge (the frame is h - 6 tall).
        title->setAnchorPoint(CCPoint(0, 1));
        title->setPosition(CCPoint(14, h - 18));
        cell->addChildWithZ(title, 1);
        engine::CCLabelBMFont* route = label("", kOfferCellRoute, kKVFontTableTitle, w - 76);
        route->setScale(0.9f);
        route->setAnchorPoint(CCPoint(1, 0.5f));
        // Left of the emblem that hangs from the row's top right (52 points
        // down, 40 wide), which its line reaches.
        route->setPosition(CCPoint(w - 70, h / 2 - 4));
        cell->addChildWithZ(route, 1);
        engine::CCLabelBMFont* leg = label("", kOfferCellLeg, kKVFontBodySmallBlue, w - 30);
        leg->setAnchorPoint(CCPoint(1, 0.5f));
        // Eight points clear of the selection bar along the row's right end
        // (24 wide).
        leg->setPosition(CCPoint(w - 32, h / 2 - 27));
        cell->addChildWithZ(leg, 1);
        engine::CCLabelBMFont* stateKey = label("", kOfferCellStateKey, kKVFontBodySmallWhite, 0);
        stateKey->setAnchorPoint(CCPoint(0, 0));
        stateKey->setPosition(CCPoint(14, 12));
        cell->addChildWithZ(stateKey, 1);
        // Gets no position here, because it follows the key label, whose width is known only once
        // fillCell has set its text.
        engine::CCLabelBMFont* stateValue = label("", kOfferCellStateValue, kKVFontBodySmallBlue, 0);
        stateValue->setAnchorPoint(CCPoint(0, 0));
        cell->addChildWithZ(stateValue, 1);
        engine::CCSprite* emblem = engine::CCSprite::createWithSpriteFrameName("banner_new_mission.png");
        emblem->setAnchorPoint(CCPoint(1, 1));
        emblem->setPosition(CCPoint(w - 24, h - 8));
        cell->addChild(emblem, 1, kOfferCellEmblem);
        engine::CCSprite* cargo = engine::CCSprite::createWithSpriteFrameName("icon_prop_mission_package.png");
        cargo->setScale(0.6f);
        cargo->setPosition(CCPoint(w - 90, h - 30));
        cell->addChild(cargo, 1, kOfferCellCargo);
    }
    fillCell(cell, static_cast<int>(index));
    return cell;
}

// Repaints a new or reused cell for the given row. Each part is either set again or removed and
// made anew, so nothing carries over from the row shown before.
void KVZoneContactMissionOffer::fillCell(engine::extension::CCTableViewCell* cell, int row) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || row < 0 || row >= static_cast<int>(rows->count())) return;
    auto* offer = static_cast<KVEGameMissionModel*>(rows->objectAtIndex(static_cast<unsigned int>(row)));
    const bool selected = row == getSelectedRow();
    const bool story = offer->getMissionType() >= kOfferStoryBanner;
    const float w = static_cast<float>(kOfferTableWidth);
    const float h = static_cast<float>(kOfferRowHeight);
    // The frame comes in four kinds, by story and by selection, so it is replaced instead of
    // altered. It goes back in at depth 0, behind the labels and sprites.
    cell->removeChildByTag(kOfferCellFrame, true);
    engine::CCNode* frame = story ? (selected ? goldRowSelected(w, h - 6, true) : goldRow(w, h - 6, true))
                                  : (selected ? simpleRowSelected(w, h - 6, true) : simpleRow(w, h - 6, true));
    cell->addChild(frame, 0, kOfferCellFrame);
    cell->getChildByTag(kOfferCellBar)->setVisible(selected);
    auto text = [cell](int tag) { return static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag)); };
    text(kOfferCellTitle)->setString(KVContactOfferRows::shortTitle(offer->getMissionTitle()).c_str());
    const bool isOffer = row > 0;
    text(kOfferCellRoute)->setString(isOffer ? KVContactOfferRows::routeLine(*offer).c_str() : "");
    text(kOfferCellLeg)->setString(isOffer ? KVContactOfferRows::firstLegLine(*offer).c_str() : "");
    const int turn = getGameData()->getTurn();
    // The "Discuss New Missions" row asks for work; it has no deadline to show.
    std::string key = "Request New Mission";
    std::string value;
    // An acceptance state of 1 takes precedence over the deadline, so such an offer shows as
    // pending even if its end turn has passed.
    if (isOffer && offer->getAcceptState() == 1) {
        key = "Offer:";
        value = "Pending Decision";
    } else if (isOffer) {
        key = "Deadline:";
        // The end turn itself is still in time. At turn 100, an end turn of 99 reads as overdue,
        // 100 formats a duration of 0 and 130 a duration of 30.
        value = offer->getEndTurn() < turn ? "Overdue" : formatDuration(offer->getEndTurn() - turn, true);
    }
    text(kOfferCellStateKey)->setString(key.c_str());
    text(kOfferCellStateValue)->setString(value.c_str());
    // The key starts at x = 14, so 20 plus its width leaves a gap of 6: a key 60 wide ends at 74
    // and the value starts at 80. The key's text must be set first, or the width would be that of
    // the previous row's key.
    text(kOfferCellStateValue)->setPosition(CCPoint(20 + text(kOfferCellStateKey)->getContentSize().width, 12));
    std::string emblem = "banner_new_mission.png";
    if (isOffer) {
        emblem = offer->getMissionType() < kOfferStoryBanner
                     ? std::string("small_") + factionBannerImage(offer->getFactionId())
                     : std::string("icon_contact_story.png");
    }
    offerSetFrame(static_cast<engine::CCSprite*>(cell->getChildByTag(kOfferCellEmblem)), emblem);
    offerSetFrame(static_cast<engine::CCSprite*>(cell->getChildByTag(kOfferCellCargo)),
                  isOffer ? offerCargoIcon(*offer) : "");
    // A cell that last showed row 0 may be reused for an offer, so the note is taken off first and
    // then added only for row 0. This also prevents a second note when row 0 is painted again.
    cell->removeChildByTag(kOfferCellNote, true);
    if (row == 0) addPlanRoutesNote(cell);
    (void)h;
}

// Adds the row 0 note: an icon with words on the left and a button to the galactic map on the
// right, both under one node so that fillCell can remove them by a single tag.
void KVZoneContactMissionOffer::addPlanRoutesNote(engine::extension::CCTableViewCell* cell) {
    engine::CCNode* note = engine::CCNode::create();
    note->addChildKeepZ(KVContactPaneRow::make(*this, "Plan Routes on\nGalactic Map", kKVFontBodySmallWhite,
                                               "icon_prop_icon_contact_mission.png", kOfferNoteWidth));
    // The round map button ("btn_preview_map.png") reads at full size in the
    // row's narrow room, where the worded one shrank past reading.
    engine::CCMenuItemSprite* button = spriteButtonWithHover(
        "btn_preview_map", this, menu_selector(KVZoneContactMissionOffer::openGalacticMap), "Plot Galactic Routes",
        "View the galactic map to check the hyperwarp gates and routes of your offered and "
        "accepted missions.",
        "", this);
    // The button keeps to the row's right, clear of the note.
    const float room = kOfferTableWidth - kOfferNoteWidth - 40;
    const float width = button->getContentSize().width;
    // The room is 335 - 190 - 40 = 105 points. A button 140 wide is scaled to 0.75, while a
    // narrower one keeps its size and is never enlarged.
    if (width > room) button->setScale(room / width);
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setTouchPriority(-1025);
    // Centres the button in its room: 190 + 10 + 52.5 = 252.5, measured inside the note, which
    // itself stands 12 points into the row.
    menu->setPosition(CCPoint(kOfferNoteWidth + 10 + room / 2, 24));
    note->addChildKeepZ(menu);
    note->setPosition(CCPoint(12, 38));
    cell->addChild(note, 1, kOfferCellNote);
}

void KVZoneContactMissionOffer::openGalacticMap(engine::CCObject*) {
    playSfx1();
    KVScreenArgs args;
    args.regionMap = m_map;
    args.caller = this;
    KVScreens::open(KVScreenId::GalacticMap, args);
}

void KVZoneContactMissionOffer::openShipStatus(engine::CCObject*) {
    if (m_map != nullptr) m_map->openStatusScreen();
}

void KVZoneContactMissionOffer::showToast(const std::string& text) {
    m_lastToast = text;
    // Must run before the repositioning below, which looks for the toast's label and background
    // among this layer's children. With no asking card, the toast stays where the base put it.
    KVLayerHalfTable::showToast(text);
    if (m_askedCard == nullptr) return;
    // The contact answers on the card that asked, in its room between the
    // words and the button, instead of over the pane's lines.
    const CCPoint at = convertToNodeSpace(
        m_askedCard->convertToWorldSpace(CCPoint(m_askedCard->getContentSize().width / 2, kGoalCardToastRise)));
    // The point was taken from the card's space through world space into this layer's, because the
    // toast parts are children of the layer and not of the card. A part that is absent is skipped.
    for (int tag : {kKVToastTag, kKVToastBackgroundTag}) {
        if (engine::CCNode* part = getChildByTag(tag)) part->setPosition(at);
    }
}

// Handles a confirmation from the step pane; codes other than 1 are ignored. The event names no
// row, so the selected one is accepted, and without a waypoint. Open dropdowns are closed first,
// and each may be null.
void KVZoneContactMissionOffer::onChildEvent(int code, int) {
    if (code != 1) return;
    if (getActionDropdown() != nullptr) getActionDropdown()->hide();
    if (getFilterDropdown() != nullptr) getFilterDropdown()->hide();
    if (getSortDropdown() != nullptr) getSortDropdown()->hide();
    acceptOffer(getSelectedRow(), false);
}

void KVZoneContactMissionOffer::onRowAction(int row) {
    acceptOffer(row, true);
}

void KVZoneContactMissionOffer::onRowCommand6(int row) {
    acceptOffer(row, false);
}
