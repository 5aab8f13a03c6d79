/*
 * Shows the known contacts as a table to sort, filter and search, and plots courses to them. init
 * gives unplaced contacts a zone, reads a light version of the known contacts into m_contacts and
 * works out their distances; reloadRows then filters and sorts them into the rows the base table
 * draws. The costlier part of a contact, such as its traits and search text, is added by
 * completeContacts, for the rows around a drawn one or for all contacts when a sort, filter or
 * search depends on it.
 */
#include "game/status/KVStatusContactList.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusContactSearch.h"
#include "game/status/KVStatusListParts.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVLayerHalfTableCell.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Portraits are found in the texture cache by this part of their path, both when a cell frees
// unused ones and when the list is destroyed, so it has to match what portraitPath() returns.
const char* const kContactsPortraitFolder = "dialogs/";
constexpr int kContactsRowWidth = 580;
constexpr int kContactsRowHeight = 160;
// The tops of the name and the title under it, down from the row's top:
// the name's tails (g, j, p, q, y) end above the title's capitals, and the
// title above the standing plate's frame.
constexpr float kContactsNameDrop = 2;
constexpr float kContactsTitleDrop = 35;
// The shortcut option whose key closes the list in keyReleased.
constexpr int kContactsShortcut = 6004;
constexpr int kContactsPinState = 36;
constexpr int kContactsSortState = 39;
constexpr int kContactsFilterStates[] = {42, 62, 72};
// In cocos2d a lower number is offered a touch first. The filter buttons at -1024 and -1002
// therefore come before the rows' stars at -998, and a tap on the open panel is not taken by a
// star beneath it.
constexpr int kContactsMenuPriority = -1002;
constexpr int kContactsPanelPriority = -1024;
constexpr int kContactsStarPriority = -998;
// The zone type in which placeUnplacedContacts does not settle a contact.
constexpr int kContactsWildernessZone = 9;
// A value of getOfferService(), not a filter id; the filter that looks for it is 27.
constexpr int kContactsRareGoods = 26;
// A row about to show is completed with this many rows on either side.
constexpr int kContactsCompletedAround = 8;
// Filter groups: a contact needs one match in each group that has an
// active filter.
constexpr int kContactsFirstStar = 10;
// Filters 10 to 13 stand for star marks 1 to 4, and 14 for a contact without a mark.
constexpr int kContactsLastStar = 14;
constexpr int kContactsFirstFaction = 30;
// A faction's filter is 30 plus its id, so factions 0 to 12 take 30 to 42.
constexpr int kContactsLastFaction = 42;
// reloadRows looks at filter ids up to this one. A new filter with a higher id has no effect on
// the rows until this is raised.
constexpr int kContactsLastFilter = 45;
// The cell's parts.
constexpr int kContactsPortraitTag = 124;
constexpr int kContactsBannerTag = 125;
constexpr int kContactsNameTag = KVStatusContactList::kCellName;
constexpr int kContactsPersonalRepTag = KVStatusContactList::kCellPersonalRep;
constexpr int kContactsFactionRepTag = 203;
constexpr int kContactsFactionTag = 204;
constexpr int kContactsEffectiveRepTag = KVStatusContactList::kCellEffectiveRep;
constexpr int kContactsDistanceTag = 206;
constexpr int kContactsTitleTag = 301;
constexpr int kContactsStarMenuTag = 400;
// Looked up inside the star's own menu and not in the cell, so it need only be unique there.
constexpr int kContactsStarItemTag = 1;

const char* const kContactsSearchHint =
    "Search for Contacts, using terms such as: \n'Trade Permit AND Rank'\n'Buys Intel OR buys Scientific Intel'\n'Spy "
    "recruits'\n'Vidive OR Merchant'\n'Black Market'\n'Discounted Repairs OR Discounted New Ships'\n'Spy Missions'";

// A filter button of the panel: its frame (".png" added), its id and its
// hover (no hover for the stars).
struct ContactFilterButton {
    const char* frame;
    // Has to lie in the star or faction range or have a case in passesFilter. The exception is 1,
    // which clears the filters.
    int id;
    const char* title;
    const char* text;
};

// These are service values, not filter ids: service 44 here is unrelated to filter 44. Filter 45
// accepts each of the three, in either of a contact's two rumor slots.
bool contactsRumorService(int service) {
    return service == 28 || service == 29 || service == 44;
}

// The filter panel's blocks: the plain filters and the stars at the top
// left, the faction banners beside them, the services' round icons in rows
// below both, so no icon of one block stands over another's.
enum class FilterBlock { kPlain, kFactions, kServices };
constexpr float kFactionSpacing = 10;
constexpr float kFilterRowGap = 6;
constexpr float kFilterBlockGap = 16;

// A filter row's menu, its buttons laid out about its origin, and the size
// they take.
struct FilterRow {
    engine::CCMenu* menu;
    CCSize size;
    FilterBlock block;
};

// Measures the items as they are drawn, scale included, with the spacing between neighbours only.
// Three items 50 wide with a spacing of 6 take 150 + 12 = 162; the height is that of the tallest.
// An empty array gives a size of zero.
CCSize filterRowSize(engine::CCArray* items, float spacing) {
    CCSize size(0, 0);
    for (unsigned int i = 0; i < items->count(); ++i) {
        auto* item = static_cast<engine::CCNode*>(items->objectAtIndex(i));
        size.width += item->getContentSize().width * item->getScaleX();
        size.height = std::max(size.height, item->getContentSize().height * item->getScaleY());
    }
    if (items->count() > 1) size.width += spacing * static_cast<float>(items->count() - 1);
    return size;
}

// A block's rows stacked with a gap between them: the widest row's width
// and the rows' heights.
CCSize filterBlockSize(const std::vector<FilterRow>& rows, FilterBlock block) {
    CCSize size(0, 0);
    for (const FilterRow& row : rows) {
        if (row.block != block) continue;
        // A height above zero means a row is already counted, so the gap falls between rows and
        // not before the first. Rows 40 and 30 high make 40 + 6 + 30 = 76.
        if (size.height > 0) size.height += kFilterRowGap;
        size.width = std::max(size.width, row.size.width);
        size.height += row.size.height;
    }
    return size;
}

// Centres a block's rows on centreX, the first row's top at top.
void stackFilterBlock(const std::vector<FilterRow>& rows, FilterBlock block, float centreX, float top) {
    float y = top;
    for (const FilterRow& row : rows) {
        if (row.block != block) continue;
        // y is the top of the row and grows upwards, while a menu is placed by its centre. With a
        // top of 100 and rows 40 and 30 high, the first centre is at 80; the next top is 100 - 40
        // - 6 = 54, which puts the second centre at 39.
        row.menu->setPosition(CCPoint(centreX, y - row.size.height / 2));
        y -= row.size.height + kFilterRowGap;
    }
}

// The panel holding the rows, sized by them: the plain filters and the
// banners side by side, each block centred in their band, the services
// under them.
engine::CCNode* layOutFilterRows(const std::vector<FilterRow>& rows) {
    // Say the plain block is 200 by 80, the factions 300 by 100 and the services 400 by 150. The
    // band is then 100 high, the upper part 200 + 16 + 300 = 516 wide, and the panel 516 by 266.
    // The plain block starts 10 below the top, to sit centred in the band, and the services fill
    // the lowest 150.
    const CCSize plain = filterBlockSize(rows, FilterBlock::kPlain);
    const CCSize factions = filterBlockSize(rows, FilterBlock::kFactions);
    const CCSize services = filterBlockSize(rows, FilterBlock::kServices);
    const float band = std::max(plain.height, factions.height);
    const float upperWidth = plain.width + kFilterBlockGap + factions.width;
    const float width = std::max(upperWidth, services.width);
    const float height = band + kFilterBlockGap + services.height;
    // Above zero only when the services are wider than the two upper blocks together; it then
    // centres that pair over them.
    const float left = (width - upperWidth) / 2;
    stackFilterBlock(rows, FilterBlock::kPlain, left + plain.width / 2, height - (band - plain.height) / 2);
    stackFilterBlock(rows, FilterBlock::kFactions, left + plain.width + kFilterBlockGap + factions.width / 2,
                     height - (band - factions.height) / 2);
    stackFilterBlock(rows, FilterBlock::kServices, width / 2, services.height);
    engine::CCNode* panel = engine::CCNode::create();
    panel->setContentSize(CCSize(width, height));
    panel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    for (const FilterRow& row : rows) panel->addChildKeepZ(row.menu);
    return panel;
}

}  // namespace

// What the contacts share, read once for all of them: the jumps to each
// quadrant and the tiles of this quadrant's worlds.
struct KVStatusContactList::SharedReads {
    // Filled by placeContact as quadrants turn up, so forty contacts spread over five other
    // quadrants cost five route reads. Nothing here empties either map, so both hold for the
    // quadrant the ship was in when the list was opened.
    std::unordered_map<int, int> jumps;                  // by quadrant id
    std::unordered_map<int, std::pair<int, int>> tiles;  // of this quadrant's worlds, by world id
};

// SharedReads has to be fully defined above this point, because make_unique needs its size. The
// state types and the starting sort are set here, before init makes its first reload.
KVStatusContactList::KVStatusContactList() : m_shared(std::make_unique<SharedReads>()) {
    setPinStateType(kContactsPinState);
    setSortStateType(kContactsSortState);
    setFilterStateType1(kContactsFilterStates[0]);
    setFilterStateType2(kContactsFilterStates[1]);
    setFilterStateType3(kContactsFilterStates[2]);
    setSortKey(kSortDistance);
}

// The portraits are dropped from the cache with the list, as they are of use only to its rows. The
// contacts were retained by setContacts and are released here to match.
KVStatusContactList::~KVStatusContactList() {
    engine::CCTextureCache::sharedTextureCache()->removeTexturesWithKeyContaining(kContactsPortraitFolder);
    CC_SAFE_RELEASE(m_contacts);
}

// The list comes back autoreleased, so the caller has to retain it or add it to a parent to keep
// it. When init fails it is deleted at once, which is right only because it has not been
// autoreleased yet.
KVStatusContactList* KVStatusContactList::create(int mode, KVRegionMap* regionMap) {
    auto* list = new KVStatusContactList();
    if (list->init(mode, regionMap)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

// Needs a region map with a ship sprite, since placeContact measures distances from the ship's
// tile; without them it returns false before anything is read.
bool KVStatusContactList::init(int mode, KVRegionMap* regionMap) {
    if (!engine::CCLayer::init() || regionMap == nullptr || regionMap->getShipSprite() == nullptr) return false;
    adoptGameState(regionMap);
    // Comes before the contacts are read, so that a contact placed just now already has its zone
    // when the list loads it.
    placeUnplacedContacts();
    // Every contact's sort and filter columns now; the rest of a contact as
    // its row shows, or for all of them once a sort, filter or search needs
    // what only the whole contact gives.
    setContacts(getGameDb()->readKnownContactsSortColumns());
    // Distances have to be known before the reload at the end of init, as the list first opens
    // sorted by distance.
    for (unsigned int i = 0; i < m_contacts->count(); ++i) {
        placeContact(static_cast<KVEGameContactModel*>(m_contacts->objectAtIndex(i)));
    }
    setRowWidth(kContactsRowWidth);
    setRowHeight(kContactsRowHeight);
    initHalfTable(mode, "Known Contacts", "No known Contacts match the current filter. Time to make some friends?");
    setSearchPrompt(kContactsSearchHint);
    addSearchBox();
    engine::CCNode* actions = KVStatusListParts::actionNode(*this, true);
    engine::CCNode* sorts = engine::CCNode::create();
    sorts->setContentSize(CCSize(218, 130));
    engine::CCMenu* top = KVStatusListParts::sortRow(*this, {{"btn_table9_sort_type_normal", kSortType},
                                                             {"btn_table9_sort_distance_normal", kSortDistance},
                                                             {"btn_table9_sort_name_az_normal", kSortName}});
    top->setPosition(CCPoint(109, 65 + KVStatusListParts::kSortRowsApart / 2));
    sorts->addChildKeepZ(top);
    engine::CCMenu* bottom = KVStatusListParts::sortRow(*this, {{"btn_table9_sort_rep_normal", kSortRep},
                                                                {"btn_table9_sort_faction_normal", kSortFaction},
                                                                {"btn_table9_sort_influence_normal", kSortInfluence}});
    bottom->setPosition(CCPoint(109, 65 - KVStatusListParts::kSortRowsApart / 2));
    sorts->addChildKeepZ(bottom);
    setDropdownContents(actions, filterPanel(), sorts);
    reloadRows(false, true);
    return true;
}

// The new array is retained before the old one is released, so passing in the array already held
// does not free it. Null is accepted and simply empties the list.
void KVStatusContactList::setContacts(engine::CCArray* contacts) {
    CC_SAFE_RETAIN(contacts);
    CC_SAFE_RELEASE(m_contacts);
    m_contacts = contacts;
}

// ---- Loading

void KVStatusContactList::placeUnplacedContacts() {
    KWGGameDb* db = getGameDb();
    engine::CCArray* unplaced = db->readGameContactsUnlinked();
    for (unsigned int i = 0; i < unplaced->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(unplaced->objectAtIndex(i));
        int faction = contact->getFactionId();
        // Factions from 10 up get the zone of a randomly picked faction instead, while 0 to 9 keep
        // their own.
        if (faction >= 10) {
            faction = randomFrom1(9);
        }
        KVEMapZoneModel* zone = db->readMapZoneByNotTypeRandomInFaction(kContactsWildernessZone, faction);
        // When no fitting zone is found the contact is saved with zone -1.
        contact->setMapZoneId(zone != nullptr ? zone->getId() : -1);
        db->updateGameContact(contact);
    }
}

// Works out how far away a contact is, in one of two measures: tiles from the ship when it is in
// the current quadrant, jumps between quadrants otherwise. Just one of the two fields is written,
// and distanceText tells the cases apart by the distance being -1. The ship's tile is read at the
// time of the call, so the distance does not follow the ship afterwards.
void KVStatusContactList::placeContact(KVEGameContactModel* contact) {
    KWGGameDb* db = getGameDb();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KVEMapQuadrantModel* here = map->getCurrentQuadrant();
    if (contact->getQuadId() == here->getId()) {
        auto tile = m_shared->tiles.find(contact->getWorldId());
        // Several contacts can live on one world, so its tile is read from the database once and
        // then taken from the map.
        if (tile == m_shared->tiles.end()) {
            KVERegionMapWorldModel* world = db->readRegionMapWorld(here->getRegionId(), contact->getWorldId());
            tile = m_shared->tiles.emplace(contact->getWorldId(), std::make_pair(world->getTileX(), world->getTileY()))
                       .first;
        }
        KVMapShipSprite* ship = map->getShipSprite();
        const float dx = static_cast<float>(tile->second.first - ship->getTileX());
        const float dy = static_cast<float>(tile->second.second - ship->getTileY());
        // The straight line, cut to a whole number: 3 tiles across and 4 down give 5, while 2 and
        // 2 give 2.83 and are stored as 2.
        contact->setDistanceInQuadrant(static_cast<int>(std::sqrt(dx * dx + dy * dy)));
    } else {
        auto jumps = m_shared->jumps.find(contact->getQuadId());
        if (jumps == m_shared->jumps.end()) {
            jumps = m_shared->jumps
                        .emplace(contact->getQuadId(), db->readMapRouteDistance(here->getId(), contact->getQuadId()))
                        .first;
        }
        contact->setJumpsAway(jumps->second);
    }
}

// Adds what the first, light read left out. Contacts whose profile is already built are skipped,
// so overlapping calls from contactAt cost no second read. everyContact changes only how the
// traits are fetched, not which contacts are completed; that is still decided by the list passed
// in.
void KVStatusContactList::completeContacts(const std::vector<KVEGameContactModel*>& contacts, bool everyContact) {
    std::vector<int> ids;
    engine::CCArray* pending = engine::CCArray::create();
    for (KVEGameContactModel* contact : contacts) {
        if (contact->getProfileBuilt()) continue;
        ids.push_back(contact->getId());
        pending->addObject(contact);
    }
    // With nothing to complete, the database is not touched at all.
    if (ids.empty()) return;
    KWGGameDb* db = getGameDb();
    db->completeGameContacts(pending);
    // The traits come back as one dictionary from contact id to an array of them. For the full
    // list one read of all known contacts takes the place of a query naming every id.
    engine::CCDictionary* traits = everyContact ? db->readKnownContactsTraits(0) : db->readContactsTraits(ids, 0);
    engine::CCArray* none = engine::CCArray::create();
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    for (unsigned int i = 0; i < pending->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(pending->objectAtIndex(i));
        auto* own = static_cast<engine::CCArray*>(traits->objectForIntKey(contact->getId()));
        // A contact without traits has no entry in the dictionary and gets the shared empty array,
        // so its profile is built all the same.
        contact->buildProfile(own != nullptr ? own : none);
        contact->setEffectiveRep(
            contact->computeEffectiveRep(map->getCharacterRank(contact->getFactionId())->getRep()));
        // Without this lookup filter 27 would not find the contact, since it wants the service as
        // well as a known good. A quadrant with no rare good leaves the field as it was.
        if (contact->getOfferService() == kContactsRareGoods) {
            KVEMapResourceQuadrantModel* rare = db->readMapResourceQuadrant(contact->getQuadId());
            if (rare != nullptr && rare->getId() != -1) contact->setRareGoodResource(rare->getResourceId());
        }
        // Comes last, once the profile, the reputation and the rare good are in place.
        contact->buildSearchText(getDataDb(), zoneTypeName(contact->getZoneType()));
    }
}

// Safe to call on each reload that needs it: after the first time completeContacts finds nothing
// pending and returns early. A list without contacts does nothing.
void KVStatusContactList::completeEveryContact() {
    std::vector<KVEGameContactModel*> every;
    for (unsigned int i = 0; m_contacts != nullptr && i < m_contacts->count(); ++i) {
        every.push_back(static_cast<KVEGameContactModel*>(m_contacts->objectAtIndex(i)));
    }
    completeContacts(every, true);
}

// Tells whether reloadRows must complete all contacts before it filters and sorts. The effective
// reputation and the search text exist only on completed contacts, and so does what most plain
// filters test. The star and faction filters are not passed in, because the light read covers
// them. A new plain filter counts as needing the whole contact unless it is excepted here.
bool KVStatusContactList::needsWholeContacts(int sortKey, const std::vector<int>& plainFilters,
                                             const std::string& term) {
    if (sortKey == kSortRep || !term.empty()) return true;
    return std::any_of(plainFilters.begin(), plainFilters.end(),
                       [](int id) { return id != kFilterLocal && id != kFilterPersonalRep; });
}

// ---- The filter panel

engine::CCNode* KVStatusContactList::filterPanel() {
    // Each entry is one row of buttons with its spacing, touch priority and block. Rows of the
    // same block are stacked in the order given here, so moving an entry moves it on the panel.
    const struct {
        std::vector<ContactFilterButton> buttons;
        float spacing;
        int priority;
        FilterBlock block;
    } rows[] = {
        {{{"btn_table9_filter_all_normal", 1, "Clear Filters", "Show all Contacts"},
          {"btn_table9_filter_local_normal", 2, "Local Quadrant", "Only show Contacts in this local quadrant"},
          {"btn_table9_filter_rep_any_normal", 43, "Personal Rep",
           "Only show Contacts with whom we have a relationship, indicated by positive or negative Personal "
           "Reputation"}},
         6,
         kContactsMenuPriority,
         FilterBlock::kPlain},
        {{{"zore_gold_normal", 10, nullptr, nullptr},
          {"zore_red_normal", 11, nullptr, nullptr},
          {"zore_blue_normal", 12, nullptr, nullptr},
          {"zore_green_normal", 13, nullptr, nullptr},
          {"zore_disabled", 14, nullptr, nullptr}},
         10,
         kContactsPanelPriority,
         FilterBlock::kPlain},
        {{{"icon_prop_icon_contact_mission", 15, "Missions", "Only show Contacts who offer Missions"},
          {"icon_prop_icon_contact_permit", 16, "Permit", "Only show Contacts who offer Trade Permits"},
          {"icon_prop_icon_contact_rank", 17, "Rank", "Only show Contacts who offer Military Rank"},
          {"icon_prop_icon_contact_edict", 18, "Edicts", "Only show Contacts who offer Edicts"},
          {"icon_prop_icon_contact_intel", 19, "Intel", "Only show Contacts who will buy Intel"},
          {"icon_prop_icon_contact_intel_science", 28, "Scientific Intel",
           "Only show Contacts who will buy Scientific Intel"}},
         10,
         kContactsPanelPriority,
         FilterBlock::kServices},
        {{{"icon_prop_icon_contact_blackmarket", 20, "Black Market",
           "Only show Contacts who offer Black Market access"},
          {"icon_prop_icon_contact_intro", 21, "Introductions", "Only show Contacts who offer Introductions"},
          {"icon_prop_icon_contact_recruit", 22, "Recruit", "Only show Contacts who offer Recruits"},
          {"icon_prop_icon_contact_pardon", 23, "Pardon", "Only show Contacts who offer Pardon"},
          {"icon_prop_icon_contact_utr", 27, "Rare Trade Goods", "Only show Contacts who sell Rare Trade Goods"}},
         10,
         kContactsPanelPriority,
         FilterBlock::kServices},
        {{{"icon_prop_icon_contact_service_weapon", 24, "Weapons", "Only show Contacts who sell Weapons"},
          {"icon_prop_icon_contact_service_armor", 25, "Armor", "Only show Contacts who sell Armor"},
          {"icon_prop_icon_contact_service_gear", 26, "Special Gear", "Only show Contacts who sell Gear"},
          {"icon_prop_icon_contact_traits", 44, "Trait Conditioning",
           "Only show Contacts who can help remove negative Traits from my crew"},
          {"icon_prop_icon_contact_rumor", 45, "Learn Rumors",
           "Only show Contacts who can share galactic Salvage, Economic or Recruitment Rumors with us"}},
         10,
         kContactsPanelPriority,
         FilterBlock::kServices},
        {{{"small_banner_1", 31, "Ve Vuviri", "Only show Contacts from Ve Vuviri Syndicate"},
          {"small_banner_2", 32, "Rezaz", "Only show Contacts from Rezaz Syndicate"},
          {"small_banner_3", 33, "Rychart", "Only show Contacts from Rychart Syndicate"},
          {"small_banner_4", 34, "Vidive", "Only show Contacts from House Vidive"},
          {"small_banner_5", 35, "Javat", "Only show Contacts from Clan Javat"}},
         kFactionSpacing,
         kContactsPanelPriority,
         FilterBlock::kFactions},
        {{{"small_banner_6", 36, "Steel Song", "Only show Contacts from Steel Song Clan"},
          {"small_banner_7", 37, "Moklumnue", "Only show Contacts from Clan Moklumnue"},
          {"small_banner_8", 38, "Alta Mesa", "Only show Contacts from Clan Alta Mesa"},
          {"small_banner_9", 39, "Davuvo", "Only show Contacts from Clan Davuvo"}},
         kFactionSpacing,
         kContactsPanelPriority,
         FilterBlock::kFactions},
        {{{"small_banner_10", 40, "Dadirer", "Only show Contacts hailing from the Dadirer Militant duduz order"},
          {"small_banner_11", 41, "Zudor", "Only show Contacts loyal to the Zudor Collective"},
          {"small_banner_12", 42, "United Coalition", "Only show Contacts loyal to the United Coalition"},
          {"small_banner_0", 30, "Indie", "Only show Contacts who are Independent"}},
         kFactionSpacing,
         kContactsPanelPriority,
         FilterBlock::kFactions},
    };
    std::vector<FilterRow> placed;
    for (const auto& row : rows) {
        engine::CCArray* items = engine::CCArray::create();
        for (const ContactFilterButton& button : row.buttons) {
            const engine::SEL_MenuHandler chosen = menu_selector(KVLayerHalfTableBase::onFilterItem);
            // The stars have no title and so get a plain button, as there is no hover text to show
            // for them.
            engine::CCMenuItemSprite* item =
                button.title != nullptr
                    ? spriteButtonWithHover(button.frame, this, chosen, button.title, button.text, "", this)
                    : menuItemFromFrame(button.frame, this, chosen, -1, true);
            // Ties the button to its filter id, which reloadRows later looks for among the active
            // filters.
            addFilterItem(item, button.id);
            items->addObject(item);
        }
        engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
        menu->alignItemsHorizontallyWithPadding(row.spacing);
        menu->setTouchPriority(row.priority);
        // The row is measured by its items because a cocos2d menu's own content size is that of
        // the window. Its items are aligned about its origin, so stackFilterBlock can place the
        // menu by its centre.
        placed.push_back({menu, filterRowSize(items, row.spacing), row.block});
    }
    return layOutFilterRows(placed);
}

// ---- Rows

KVEGameContactModel* KVStatusContactList::contactAt(int index) {
    engine::CCArray* rows = getRows();
    if (rows == nullptr || index < 0 || index >= static_cast<int>(rows->count())) return nullptr;
    auto* contact = static_cast<KVEGameContactModel*>(rows->objectAtIndex(static_cast<unsigned int>(index)));
    // Completion happens here, on first access, so scrolling pays only for the rows it reaches.
    if (!contact->getProfileBuilt()) {
        // The rows about to show with it, completed in one read.
        const int count = static_cast<int>(rows->count());
        std::vector<KVEGameContactModel*> near;
        // Cuts the window off at both ends of the list. Index 20 of 100 covers rows 12 to 28;
        // index 3 of 10 covers 0 to 9.
        for (int i = std::max(0, index - kContactsCompletedAround);
             i < std::min(count, index + kContactsCompletedAround + 1); ++i) {
            near.push_back(static_cast<KVEGameContactModel*>(rows->objectAtIndex(static_cast<unsigned int>(i))));
        }
        completeContacts(near, false);
    }
    return contact;
}

// Tests one contact against one filter; how several filters combine is up to reloadRows. Filter
// ids and service values are separate numbers that happen to overlap: filter 27 looks for service
// 26, and filter 44 for service 27. Many of the cases read fields that only a completed contact
// has, which is why needsWholeContacts is asked first.
bool KVStatusContactList::passesFilter(const KVEGameContactModel& c, int id) {
    if (id >= kContactsFirstStar && id <= kContactsLastStar) {
        // Filter 10 gives mark 1 and filter 13 gives mark 4, while 14 is turned into mark 0.
        return c.getIsStarred() == (id == kContactsLastStar ? 0 : id - kContactsFirstStar + 1);
    }
    if (id >= kContactsFirstFaction && id <= kContactsLastFaction)
        return c.getFactionId() == id - kContactsFirstFaction;
    const int service = c.getOfferService();
    switch (id) {
    case kFilterLocal:
        return c.getQuadId() == static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId();
    case kFilterPersonalRep:
        return c.getContactRep() != 0;
    case 15:
        return c.getOfferMission() >= 1;
    case 16:
        return c.getOfferPermit() >= 1;
    case 17:
        return c.getOfferRank() >= 1;
    case 18:
        return c.getOfferEdict() >= 1;
    case 19:
        // A contact has two slots for what it buys, and a match in either one is enough. The same
        // goes for filter 28.
        return c.getOfferBuyData() == 1 || c.getSecondBuyData() == 1;
    case 28:
        return c.getOfferBuyData() == 2 || c.getSecondBuyData() == 2;
    case 20:
        // The bonus can raise an existing offer but not create one: an offer of 1 with a bonus of
        // 1 passes, an offer of 0 with a bonus of 5 does not.
        return c.getOfferMarket() != 0 && c.getOfferMarket() + c.getBlackMarketBonus() >= 2;
    case 21:
        return service == 25;
    case 22:
        return c.getOfferRecruit() > 0 || c.getSecondRecruitKind() >= 1;
    case 23:
        return c.getOfferPardon() >= 1;
    case 27:
        return service == kContactsRareGoods && c.getRareGoodResource() != -1;
    case 24:
        return service == 21;
    case 25:
        return service == 23;
    case 26:
        // Three different services count as gear.
        return service == 22 || service == 24 || service == 41;
    case 44:
        return service == 27;
    case 45:
        return contactsRumorService(c.getOfferBuyRumor()) || contactsRumorService(c.getSecondRumorService());
    default:
        // An id without a case hides nothing.
        return true;
    }
}

// Turns a contact into a key that placeBefore can compare without knowing which sort is on. Sorts
// by name or type fill the text, the others fill the numbers in order of weight. Smaller comes
// first, so a value that should run from high to low is stored negated: reputations 80 and 20
// become -80 and -20, and 80 leads.
KVStatusContactList::SortPlace KVStatusContactList::sortPlace(int key, const KVEGameContactModel& c) {
    SortPlace place;
    place.id = c.getId();
    long long* n = place.numbers;
    switch (key) {
    case kSortType:
        place.text = c.title();
        break;
    case kSortName:
        place.text = c.getDisplayName();
        break;
    case kSortDistance:
        n[0] = c.getJumpsAway();
        n[1] = c.getDistanceInQuadrant();
        n[2] = c.getInfluenceScore();
        break;
    case kSortRep:
        // Widened before the sign is turned, because the lowest int has no positive counterpart in
        // an int.
        n[0] = -static_cast<long long>(c.getEffectiveRep());
        n[1] = c.getInfluenceScore();
        break;
    case kSortFaction:
        n[0] = c.getFactionId();
        n[1] = -static_cast<long long>(c.getInfluenceScore());
        break;
    case kSortInfluence:
        n[0] = -static_cast<long long>(c.getInfluenceScore());
        n[1] = -static_cast<long long>(c.getInfluenceScoreMax());
        break;
    default:
        break;
    }
    return place;
}

// Compares the text first, then the numbers from the first to the last, and goes on only while the
// two are equal. A sort by number leaves both texts empty, so its numbers decide.
bool KVStatusContactList::placeBefore(const SortPlace& a, const SortPlace& b) {
    if (const int order = KVStatusListParts::nameOrder(a.text, b.text)) return order < 0;
    for (int i = 0; i < 3; ++i) {
        if (a.numbers[i] != b.numbers[i]) return a.numbers[i] < b.numbers[i];
    }
    // The id settles full ties. std::sort does not keep equal elements in their old order, so
    // without this contacts of the same name could change places between reloads.
    return a.id < b.id;
}

bool KVStatusContactList::rowBefore(int key, const KVEGameContactModel& a, const KVEGameContactModel& b) {
    return placeBefore(sortPlace(key, a), sortPlace(key, b));
}

// Builds each contact's key once instead of at every comparison, sorts pointers to the keys and
// then puts the rows in that order.
void KVStatusContactList::sortRows(int key, std::vector<KVEGameContactModel*>& rows) {
    std::vector<SortPlace> places;
    places.reserve(rows.size());
    for (KVEGameContactModel* c : rows) places.push_back(sortPlace(key, *c));
    // The rows' places sorted by reference: the same moves as the rows
    // themselves would take, on pointers.
    std::vector<const SortPlace*> order;
    // The keys must all be in place before their addresses are taken: adding to places after this
    // could move them and leave the pointers dangling.
    order.reserve(places.size());
    for (const SortPlace& place : places) order.push_back(&place);
    std::sort(order.begin(), order.end(), [](const SortPlace* a, const SortPlace* b) { return placeBefore(*a, *b); });
    std::vector<KVEGameContactModel*> sorted;
    sorted.reserve(rows.size());
    // A key's offset in places is also its row's index, because both were filled in the same
    // order. For rows C, A, B the sorted keys have offsets 1, 2, 0, which yields A, B, C.
    for (const SortPlace* place : order) sorted.push_back(rows[static_cast<size_t>(place - places.data())]);
    rows.swap(sorted);
}

// Always starts from the full m_contacts, so switching a filter off brings its rows back. The
// second argument is not read. Contacts are completed before the filters run, the filters run
// before the sort, and the base class redraws last, once the new rows and their count are set.
void KVStatusContactList::reloadRows(bool keepOffset, bool) {
    getHoverLayer()->removeHoverGroup(0);
    std::vector<KVEGameContactModel*> rows;
    for (unsigned int i = 0; m_contacts != nullptr && i < m_contacts->count(); ++i) {
        rows.push_back(static_cast<KVEGameContactModel*>(m_contacts->objectAtIndex(i)));
    }
    engine::CCDictionary* active = getActiveFilters();
    std::vector<int> plain;
    std::vector<int> stars;
    std::vector<int> factions;
    // Starts at 2 because 1 is the button that clears the filters and tests nothing itself.
    for (int id = 2; active != nullptr && id <= kContactsLastFilter; ++id) {
        if (active->objectForIntKey(id) == nullptr) continue;
        if (id >= kContactsFirstStar && id <= kContactsLastStar) {
            stars.push_back(id);
        } else if (id >= kContactsFirstFaction && id <= kContactsLastFaction) {
            factions.push_back(id);
        } else {
            plain.push_back(id);
        }
    }
    // An empty group lets everyone through; otherwise one match is enough. Plain filters differ in
    // that each of them must match. With 10, 11, 31 and 15 active, a contact needs star mark 1 or
    // 2, faction 1 and a mission to offer.
    auto anyOf = [this](const KVEGameContactModel& c, const std::vector<int>& group) {
        return group.empty() || std::any_of(group.begin(), group.end(), [&](int id) { return passesFilter(c, id); });
    };
    const std::string term = getSearchTerm();
    const KVStatusContactSearch search(term);
    auto keeps = [&](KVEGameContactModel* c) {
        for (int id : plain) {
            if (!passesFilter(*c, id)) return false;
        }
        if (!anyOf(*c, stars) || !anyOf(*c, factions)) return false;
        return term.empty() || search.matches(c->getSearchText());
    };
    const int key = getSortKey();
    // Must come before the filters and the sort, which would otherwise judge contacts by fields
    // not yet filled in.
    if (needsWholeContacts(key, plain, term)) completeEveryContact();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](KVEGameContactModel* c) { return !keeps(c); }), rows.end());
    // With another sort key the rows stay in the order in which the contacts were read.
    if (key == kSortType || key == kSortName || key == kSortDistance || key == kSortRep || key == kSortFaction ||
        key == kSortInfluence) {
        sortRows(key, rows);
    }
    engine::CCArray* shown = engine::CCArray::createWithCapacity(static_cast<unsigned int>(rows.size()));
    for (KVEGameContactModel* c : rows) shown->addObject(c);
    setRows(shown);
    setRowCount(static_cast<int>(rows.size()));
    // The old index would point at a different contact once the rows have changed.
    setSelectedRow(-1);
    KVLayerHalfTable::reloadRows(keepOffset, true);
}

// The jump count includes the quadrant the ship is in, so one is taken off for display: 2 reads "1
// Jump" and 5 reads "4 Jumps". Below 2, for a contact that is not in this quadrant, means that no
// route was found.
std::string KVStatusContactList::distanceText(const KVEGameContactModel& c) {
    if (c.getDistanceInQuadrant() != -1) return rowFormat("%d AU", c.getDistanceInQuadrant());
    if (c.getJumpsAway() < 2) return "No Route";
    return c.getJumpsAway() == 2 ? std::string("1 Jump") : rowFormat("%d Jumps", c.getJumpsAway() - 1);
}

// ---- Cells

engine::extension::CCTableViewCell* KVStatusContactList::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                          unsigned int index) {
    const float w = kContactsRowWidth;
    const float h = kContactsRowHeight;
    // The middle of the space to the right of the portrait's 100: (580 - 100) / 2 + 100 = 340.
    const float middle = (w - 100) / 2 + 100;
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    // May complete this contact and its neighbours, so the reads for a screenful of rows come in a
    // few batches.
    KVEGameContactModel* c = contactAt(static_cast<int>(index));
    // Parts are built only for a new cell. A reused one keeps them together with the values of its
    // last row, so whatever differs between contacts has to be set again further down.
    if (cell == nullptr) {
        cell = KVLayerHalfTableCell::create();
        cell->addChildKeepZ(rowBackground(w, h));
        cell->addChildKeepZ(rowHighlight(w, h, false));
        engine::CCSprite* portrait =
            engine::CCSprite::create(c != nullptr ? c->portraitPath().c_str() : "dialogs/contact_1.jpg");
        // An empty sprite stands in for a picture that cannot be loaded, because the part below
        // looks the portrait up by its tag and expects to find it.
        if (portrait == nullptr) portrait = engine::CCSprite::create();
        portrait->setScale(0.35f);
        portrait->setAnchorPoint(CCPoint(0, 0.5f));
        portrait->setPosition(CCPoint(5, h / 2));
        cell->addChild(portrait, 1, kContactsPortraitTag);
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName("small_banner_0.png");
        banner->setAnchorPoint(CCPoint(0.5f, 1));
        banner->setPosition(CCPoint(w - 32, h - 40));
        cell->addChild(banner, 2, kContactsBannerTag);
        const struct {
            int tag;
            const char* font;
            float wrap;
            CCPoint anchor;
            CCPoint position;
        } labels[] = {
            {kContactsDistanceTag, kKVFontTableTitle, 100, CCPoint(1, 1), CCPoint(w - 12, h - 3)},
            {kContactsNameTag, kKVFontModalTitle, 0, CCPoint(0.5f, 1), CCPoint(middle, h - kContactsNameDrop)},
            {kContactsTitleTag, kKVFontTableTitle, 0, CCPoint(0.5f, 1), CCPoint(middle, h - kContactsTitleDrop)},
            {kContactsPersonalRepTag, kKVFontBodyGold, 200, CCPoint(0.5f, 1), CCPoint(215, 79)},
            {kContactsFactionRepTag, kKVFontBodyGold, 0, CCPoint(0.5f, 1), CCPoint(340, 79)},
            {kContactsFactionTag, kKVFontBodySmallBlue, 200, CCPoint(0.5f, 1), CCPoint(middle, 54)},
            {kContactsEffectiveRepTag, kKVFontBodyGold, 0, CCPoint(0.5f, 1), CCPoint(455, 79)},
        };
        for (const auto& place : labels) {
            // The texts start out empty; the labels are found again by tag when the row is filled.
            engine::CCLabelBMFont* text = label("", place.tag, place.font, place.wrap);
            text->setAnchorPoint(place.anchor);
            text->setPosition(place.position);
            cell->addChildWithZ(text, 3);
        }
        if (auto* faction = cell->getChildByTag(kContactsFactionTag)) faction->setScale(1.1f);
        if (engine::extension::CCScale9Sprite* strip =
                engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png")) {
            strip->setContentSize(CCSize(w - 160, strip->getContentSize().height));
            strip->setAnchorPoint(CCPoint(1, 0.5f));
            strip->setPosition(CCPoint(w - 10, h - 22));
            cell->addChildWithZ(strip, 1);
        }
        // The Rep plate stands wholly in the row, from just above its foot
        // to under the title: hung past the foot, the next row covers its
        // bottom edge.
        if (engine::extension::CCScale9Sprite* plate =
                engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_rep_bg.png")) {
            plate->setContentSize(CCSize(plate->getContentSize().width, 86));
            plate->setAnchorPoint(CCPoint(0, 0));
            plate->setPosition(CCPoint(140, 4));
            cell->addChildWithZ(plate, 1);
        }
        engine::CCMenuItemSprite* star =
            menuItemFromFrame("zore_disabled", this, menu_selector(KVStatusContactList::onZoreTapped), -1, true);
        star->setTag(kContactsStarItemTag);
        engine::CCMenu* menu = engine::CCMenu::create(star, nullptr);
        menu->setTouchPriority(kContactsStarPriority);
        menu->setPosition(CCPoint(26, h - 26));
        cell->addChild(menu, 4, kContactsStarMenuTag);
    }
    if (c == nullptr) return cell;
    const bool selected = static_cast<int>(index) == getSelectedRow();
    // Just one of the two backgrounds shows at a time, and both are set because a reused cell may
    // come from a selected row.
    if (engine::CCNode* plain = cell->getChildByTag(9986)) plain->setVisible(!selected);
    if (engine::CCNode* chosen = cell->getChildByTag(9987)) chosen->setVisible(selected);
    // The picture is swapped before unused ones are cleared: until then this cell's sprite still
    // holds the old texture, which would not count as unused.
    setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kContactsPortraitTag)), c->portraitPath().c_str(),
                   false);
    // A reused row's last portrait is let go once no row shows it: scrolling
    // through every contact keeps only the shown rows' pictures.
    engine::CCTextureCache::sharedTextureCache()->removeUnusedTexturesWithKeyContaining(kContactsPortraitFolder);
    setSpriteImage(static_cast<engine::CCSprite*>(cell->getChildByTag(kContactsBannerTag)),
                   rowFormat("small_%s", factionBannerImage(c->getFactionId())).c_str(), true);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KVStatusListParts::setLabelText(cell, kContactsDistanceTag, distanceText(*c));
    KVStatusListParts::setLabelText(cell, kContactsNameTag, c->getDisplayName());
    KVStatusListParts::setLabelText(cell, kContactsTitleTag,
                                    rowFormat("%s %s", factionShortName(c->getFactionId()), c->title().c_str()));
    KVStatusListParts::setLabelText(cell, kContactsPersonalRepTag, rowFormat("%d", c->getContactRep()));
    KVStatusListParts::setLabelText(cell, kContactsFactionRepTag,
                                    rowFormat("%d", map->getCharacterRank(c->getFactionId())->getRep()));
    KVStatusListParts::setLabelText(cell, kContactsFactionTag, factionShortName(c->getFactionId()));
    KVStatusListParts::setLabelText(cell, kContactsEffectiveRepTag, rowFormat("%d", c->getEffectiveRep()));
    // Fitted after their texts are set, as the width depends on them. The limit of 580 - 200 = 380
    // is for the longest names and titles.
    for (int tag : {kContactsNameTag, kContactsTitleTag}) {
        fitLabelToWidth(static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag)), w - 200);
    }
    auto* star = static_cast<engine::CCMenuItemSprite*>(
        cell->getChildByTag(kContactsStarMenuTag)->getChildByTag(kContactsStarItemTag));
    setSpriteImage(static_cast<engine::CCSprite*>(star->getNormalImage()),
                   rowFormat("%s.png", zoreMarkImage(c->getIsStarred())).c_str(), true);
    // The star carries its row's index for onZoreTapped. It has to be renewed on each fill, or a
    // tap in a reused cell would mark the contact shown there before.
    star->setUserObject(engine::CCInteger::create(static_cast<int>(index)));
    return cell;
}

// ---- Stars

void KVStatusContactList::onZoreTapped(engine::CCObject* sender) {
    // Both casts give null for a sender of another kind or a star without an index, and the tap is
    // then ignored.
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    auto* index = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    if (index != nullptr) cycleZore(index->getValue());
}

// Steps the mark through 0, 1, 2, 3, 4 and back to 0, and saves it right away. The rows are
// refreshed with the scroll position kept, so the table does not jump under the player's finger.
void KVStatusContactList::cycleZore(int row) {
    KVEGameContactModel* c = contactAt(row);
    if (c == nullptr) return;
    const int next = c->getIsStarred() + 1;
    c->setIsStarred(next >= 5 ? 0 : next);
    getGameDb()->updateGameContact(c);
    refreshKeepingOffset();
}

// ---- Courses

CCPoint KVStatusContactList::worldTileOf(KVEGameContactModel* c) {
    KWGGameDb* db = getGameDb();
    // A contact knows only its zone, so the way to a tile goes from the zone to its planet and
    // from there to the world on the region map. Each result feeds the next read, so the contact
    // needs a real zone, not the -1 of one that could not be placed.
    KVEMapPlanetModel* planet = db->readMapPlanetById(db->readMapZone(c->getMapZoneId())->getPlanetId());
    KVERegionMapWorldModel* world = db->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
    return CCPoint(static_cast<float>(world->getTileX()), static_cast<float>(world->getTileY()));
}

// Plots a course to the contact and tells the map and the player about it. planRoute returns the
// number of quadrants on the way, the ship's own included: 1 is a course within the quadrant, 2 is
// one jump.
void KVStatusContactList::onRowAction(int index) {
    KVEGameContactModel* c = contactAt(index);
    if (c == nullptr) return;
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    const int quadrants = map->planRoute(c->getQuadId(), c->getWorldId(), 0);
    map->navigateToWaypoint(false);
    if (quadrants < 1) {
        // No gate route reaches the contact's quadrant: nothing to count.
        showToast("No course to this Contact can be plotted from here.");
        return;
    }
    const CCPoint tile = worldTileOf(c);
    // In mode 2 the map gets the contact's quadrant. Otherwise it gets the ship's destination
    // tile, read after the route was planned, and not the contact's own tile, which may lie in
    // another quadrant.
    if (getMode() == 2) {
        sendSelectionToMap(c->getQuadId());
    } else {
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        sendRouteToMap(CCPoint(ship->getDestTileX(), ship->getDestTileY()), true);
    }
    KVMapShipSprite* ship = map->getShipSprite();
    const float dx = tile.x - static_cast<float>(ship->getTileX());
    const float dy = tile.y - static_cast<float>(ship->getTileY());
    // Shown only for a course within the quadrant, as tiles of two quadrants cannot be compared.
    // Here the fraction is kept, so a row that says "2 AU" can give "2.83 AU" in the message.
    const float distance = std::sqrt(dx * dx + dy * dy);
    showToast(quadrants == 2   ? std::string("Plotted route to Contact 1 Jump Away")
              : quadrants == 1 ? rowFormat("Plotted route within Quadrant to Contact (%.02f AU)", distance)
                               : rowFormat("Plotted route to Contact %d Jumps Away", quadrants - 1));
}

// Shows where the contact is without planning a route. Outside mode 2 this works only for contacts
// in the current quadrant; for others the tap does nothing.
void KVStatusContactList::onRowPinnedTap(int index) {
    KVEGameContactModel* c = contactAt(index);
    if (c == nullptr) return;
    if (getMode() == 2) {
        sendSelectionToMap(c->getQuadId());
    } else if (c->getQuadId() == static_cast<KVRegionMap*>(getRegionMap())->getCurrentQuadrant()->getId()) {
        sendRouteToMap(worldTileOf(c), true);
    }
}

// ---- Keys

void KVStatusContactList::keyReleased(int keyCode) {
    // Letters typed into the search box must not act as shortcuts, so the key is dropped before
    // the base class sees it.
    if (isSearchEditing()) return;
    KVLayerHalfTable::keyReleased(keyCode);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The base class has had the key by now, and closing comes last so that nothing touches the
    // list afterwards.
    if (map != nullptr && !isEditing() && map->shortcutOption(keyCode) == kContactsShortcut) close();
}
