/*
 * Fills two panes of the zone hub from the game database: the contacts pane with a tile per known
 * contact and visible mission step, and the stats pane with the zone's ratings. A build first pins
 * the zone's rumor and hands the hub its faction rank; on request it then reads contacts, settles
 * expired missions and counts steps, in that order. The two tile arrays carry state between those
 * passes: the contact pass empties both and fills one, the step pass fills the other and lays both
 * out. The ratings go in on the first build alone.
 */
#include "game/zone/KVZoneInfoPanel.h"

#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCInteger.h"
#include "engine/CCLayer.h"
#include "engine/CCLayerColor.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVHudEventList.h"
#include "game/map/KVRegionMap.h"
#include "game/zone/KVZone.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "rules/WorldWords.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCLabelBMFont;
using engine::CCPoint;
using engine::CCSize;

namespace {

// The zone type that gets three ratings and the wilderness caption instead of the seven ratings of
// a settled zone.
constexpr int kInfoPanelWilderness = 9;
constexpr int kInfoPanelExpiryLogKind = 2;
// Missions with a type above this are passed over by the expiry: they are neither deleted nor
// penalized there.
constexpr int kInfoPanelLastMissionType = 999;
constexpr float kInfoPanelRowHeight = 34;
constexpr float kInfoPanelIconScale = 0.5f;
constexpr float kInfoPanelTileWidth = 312;
constexpr float kInfoPanelTileHeight = 64;
// With this gap a tile takes 64 + 4 = 68 points of its column.
constexpr float kInfoPanelTilePadding = 4;
// The heights of a tile's name line and of the line under it (the centres
// of their letters): a name's tails (g, j, p, q, y) end above the lower
// line's capitals.
constexpr float kInfoPanelTileNameY = 47;
constexpr float kInfoPanelTileLowerY = 17;
const char* const kInfoPanelFont = kKVFontBody;
// What the contacts pane shows with no contact or mission step in it.
const char* const kInfoPanelNoOneText = "No one here is among your Contacts yet, and no mission of yours leads here.";
// Points between the foot of a crew member's remark and the line under it.
constexpr float kInfoPanelNoOneGap = 16;
// The dark backing behind that line, so it reads over the bright world
// behind the pane, and its margin round the line.
const engine::ccColor4B kInfoPanelNoOneBacking = {6, 12, 26, 235};
constexpr float kInfoPanelNoOneMargin = 8;
const char* const kInfoPanelCaptionFont = kKVFontBodyYellow;

// The format must take a %d and then a %s, in that order, since the arguments are passed so. Text
// beyond 159 characters is cut off by the buffer.
std::string infoPanelFormat(const char* format, int value, const char* name) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, value, name);
    return buffer;
}

// A name of limit + 1 characters or more shows its first limit and "...".
std::string infoPanelShortened(const std::string& text, std::size_t limit) {
    // The dots come on top of the limit: with a limit of 17, a name of 17 characters stays whole,
    // while one of 18 becomes 17 plus three dots, 20 in all.
    return text.size() > limit ? text.substr(0, limit) + "..." : text;
}

// Steps with these action ids get no tile and are left out of the step count, so the number the
// hub reads matches the tiles shown.
bool infoPanelHiddenStep(int actionId) {
    switch (actionId) {
    case 10:
    case 11:
    case 12:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
        return true;
    default:
        return false;
    }
}

}  // namespace

KVZoneInfoPanel::KVZoneInfoPanel(KVZone& zoneHub, KVRegionMap& regionMap)
    : hub(zoneHub), map(regionMap), contactTiles(engine::CCArray::create()), missionTiles(engine::CCArray::create()) {
    // The arrays come from create() without ownership, so they are retained here to outlive the
    // current frame; the destructor gives back exactly these two references.
    contactTiles->retain();
    missionTiles->retain();
}

KVZoneInfoPanel::~KVZoneInfoPanel() {
    contactTiles->release();
    missionTiles->release();
}

int KVZoneInfoPanel::currentTurn() const {
    return map.getGameData()->getTurn();
}

// The rumor goes to the hub before the ratings are built, because the trade law line asks the hub
// for its rumor type. Without readContacts the counts, tiles and discounts of the last reading
// stay as they are.
void KVZoneInfoPanel::build(bool readContacts) {
    pinZoneRumor();
    hub.setFactionRank(map.getCharacterRank(hub.getZone()->getFactionId()));
    if (readContacts) {
        // Keep this order: the first call empties the pane and both tile arrays, and the last one
        // adds the mission tiles and lays everything out. Expired missions are deleted before the
        // steps are read.
        readZoneContacts();
        expireMissions();
        countMissionSteps();
    }
    if (!ratingsBuilt) {
        // buildRatings adds to the stats pane without clearing it, so a second run would stack a
        // second set of lines and another plate over the first.
        ratingsBuilt = true;
        buildRatings();
    }
}

void KVZoneInfoPanel::pinZoneRumor() {
    KVEMapZoneModel* zone = hub.getZone();
    // Stored before the event list is looked at, so the hub gets its rumor even when there is no
    // list to pin it to.
    hub.setZoneRumor(map.getGameDb()->readRumorZone(zone->getId()));
    KVHudEventList* events = hub.getEventList();
    if (events == nullptr) {
        return;
    }
    KVERumorZoneModel* rumor = hub.getZoneRumor();
    // An id of -1 counts as no rumor, just like null. Clearing the pin here takes away one left by
    // an earlier build.
    if (rumor == nullptr || rumor->getId() == -1) {
        events->clearPinned();
        return;
    }
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setTitle(std::string("Rumor: ") + zoneRumorName(rumor->getRumorType()));
    item->setText(zoneRumorText(rumor->getRumorType(), zone->getName().c_str()));
    item->setItemId(1);
    item->setRefId(rumor->getRumorType());
    // The item's count carries the turn the rumor started, while the log entry made from it is
    // given the current turn.
    item->setCount(rumor->getTurnStarted());
    events->pinEvent(KVEShipsLogModel::createFromTableItem(currentTurn(), item));
}

// Rebuilds the discount table, the contact count and the contact tiles from nothing. The tiles are
// only collected here; layoutTiles puts them in the pane later.
void KVZoneInfoPanel::readZoneContacts() {
    KVZoneDiscountTable& discounts = hub.discountTable();
    discounts.clear();
    contacts = 0;
    hub.getContactsPane()->removeAllChildren(true);
    contactTiles->removeAllObjects();
    // Emptied here although countMissionSteps fills it, so that no mission tile of the previous
    // build is laid out again.
    missionTiles->removeAllObjects();
    engine::CCArray* known = map.getGameDb()->readGameContactsKnownByZone(hub.getZone()->getId());
    for (unsigned int i = 0; known != nullptr && i < known->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(known->objectAtIndex(i));
        ++contacts;
        KVECharacterRankModel* rank = map.getCharacterRank(contact->getFactionId());
        // The traits are set first, so the discount, effective Rep and offers below are asked of a
        // contact that already has them.
        contact->setTraits(map.getGameDb()->readGameContactTraits(contact->getId(), 0));
        const int kind = contact->getOfferDiscount();
        // A negative slot means the table has no place for this kind of offer. Several contacts
        // may offer the same kind; each offer is passed on and none is chosen here.
        if (KVZoneDiscountTable::slotOf(kind) >= 0) {
            discounts.offer(kind, contact->discountPercent(rank->getRep()), contact->fullName());
        }
        const int rep = contact->computeEffectiveRep(rank->getRep());
        char repText[32];
        std::snprintf(repText, sizeof repText, "(%d Rep)", rep);
        // The hover gets the full display name, while the face of the tile shows at most 17
        // characters of the name and 18 of the title before the dots.
        contactTiles->addObject(makeTile(menu_selector(KVZone::onContactTapped), contact->getId(),
                                         contact->getDisplayName(), contact->offersText(map.getDataDb()),
                                         infoPanelShortened(contact->getDisplayName(), 17),
                                         infoPanelShortened(contact->title(), 18), repText,
                                         std::string("small_") + factionBannerImage(contact->getFactionId()), true));
    }
}

// Deletes missions that have run out and charges the accepted ones to both the contact and the
// contact's faction. The query is given the turn but no zone, so this isn't tied to the zone on
// show.
void KVZoneInfoPanel::expireMissions() {
    KWGGameDb* gameDb = map.getGameDb();
    engine::CCArray* expired = gameDb->readGameMissionsExpired(currentTurn());
    if (expired == nullptr) {
        return;
    }
    for (unsigned int i = 0; i < expired->count(); ++i) {
        auto* mission = static_cast<KVEGameMissionModel*>(expired->objectAtIndex(i));
        if (mission->getMissionType() > kInfoPanelLastMissionType) {
            continue;
        }
        // The row is deleted before the accept state is checked, so offers never taken up go as
        // well. The model in the array is still used below for its contact and title.
        gameDb->deleteGameMission(mission->getId());
        // Every accepted mission that ran out costs its penalty, however
        // many ran out together.
        if (mission->getAcceptState() != 0) {
            // Accept state 0 is the accepted one; with another value the mission disappears
            // without penalty or log entry.
            continue;
        }
        KVEGameContactModel* contact = gameDb->readGameContact(mission->getContactId());
        // Rolled once and kept, because the same number is taken from the contact and named in the
        // log detail.
        const int personal = halfPlusRandomHalf(12);
        contact->setContactRep(contact->getContactRep() - personal);
        gameDb->updateGameContact(contact);
        KVECharacterRankModel* rank = map.getCharacterRank(contact->getFactionId());
        // The roll plus 3: a roll of 2 costs 5 Rep with the faction.
        const int loss = randomFrom1(4) + 3;
        // The result may be null; otherwise a -1 in its rank, permit or edict marks a level lost
        // through this penalty. The rank itself is saved only after the loss has been applied to
        // it.
        KVECharacterRankModel* change = rank->applyReputationLoss(loss);
        gameDb->updateCharacterRank(rank);

        const std::string title = "We failed to complete '" + mission->getMissionTitle() + "'";
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(currentTurn(), title, kInfoPanelExpiryLogKind,
                                                                "Mission Expired with Rep Loss");
        char detail[256];
        std::snprintf(detail, sizeof detail, "Lost %d Rep with %s and %d Personal Rep with %s", loss,
                      factionShortName(rank->getFactionId()), personal, contact->fullName().c_str());
        entry->setDetail(detail);
        hub.addHudEvent(entry);
        const char* levelLost = nullptr;
        // The first match wins, so a penalty that costs both a rank and a permit is logged as a
        // rank loss alone.
        if (change != nullptr && change->getRank() == -1) {
            levelLost = "Mission Expired with Rank Loss";
        } else if (change != nullptr && change->getPermit() == -1) {
            levelLost = "Mission Expired with Permit Loss";
        } else if (change != nullptr && change->getEdict() == -1) {
            levelLost = "Mission Expired with Death Warrant Loss";
        }
        if (levelLost != nullptr) {
            // This entry comes in addition to the Rep loss entry above and shares its title.
            hub.addHudEvent(KVEShipsLogModel::createEntry(currentTurn(), title, kInfoPanelExpiryLogKind, levelLost));
        }
    }
}

// Counts the visible steps, makes their tiles and then lays out the whole pane, so it has to run
// after readZoneContacts.
void KVZoneInfoPanel::countMissionSteps() {
    missionSteps = 0;
    engine::CCArray* steps = map.getGameDb()->readGameMissionSteps(hub.getZone()->getId(), 2);
    for (unsigned int i = 0; steps != nullptr && i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        if (infoPanelHiddenStep(step->getMissionActionId())) {
            continue;
        }
        ++missionSteps;
        KVEGameMissionModel* mission = map.getGameDb()->readGameMission(step->getMissionId());
        // A step ending on the current turn is already overdue: end turn 120 on turn 115 leaves 5
        // and shows a duration, on turn 120 it leaves 0.
        const int left = step->getEndTurn() - currentTurn();
        const std::string due = left > 0 ? std::string("Due in ") + formatDuration(left, true) : "Overdue";
        // The empty second line makes makeTile put the due text at the left under the name, and
        // the final false shrinks the picture to three quarters.
        missionTiles->addObject(makeTile(
            menu_selector(KVZone::onMissionStepTapped), step->getId(), mission->getMissionTitle(), step->getStepTitle(),
            infoPanelShortened(mission->getMissionTitle(), 17), "", due, "clist_result_missionsuccess.png", false));
    }
    // Called even when no step was found, since the contact tiles, or the line for an empty pane,
    // are still waiting to be placed.
    layoutTiles();
}

// A tile of the contacts tab: a clear button with its hover, the picture at
// its left, a name, a second line and a note at the right.
engine::CCMenuItemSprite* KVZoneInfoPanel::makeTile(engine::SEL_MenuHandler command, int id,
                                                    const std::string& hoverTitle, const std::string& hoverText,
                                                    const std::string& name, const std::string& line,
                                                    const std::string& note, const std::string& picture, bool banner) {
    engine::CCMenuItemSprite* tile =
        hub.spriteButtonWithHover("ui_bark_contact", &hub, command, hoverTitle, hoverText, "", hub.getContactsPane());
    // The tile carries its contact or step id, which tells the tiles apart although those of one
    // kind share a handler on the hub.
    tile->setUserObject(engine::CCInteger::create(id));
    if (engine::CCSprite* image = engine::CCSprite::createWithSpriteFrameName(picture.c_str())) {
        image->setAnchorPoint(CCPoint(0, 0.5f));
        image->setPosition(CCPoint(8, kInfoPanelTileHeight / 2));
        image->setScale(banner ? 1.0f : 0.75f);
        tile->addChildWithZ(image, 1);
    }
    CCLabelBMFont* title = hub.label(name.c_str(), -1, kKVFontModalTitle, 0);
    title->setAnchorPoint(CCPoint(0, 0.5f));
    title->setPosition(CCPoint(58, kInfoPanelTileNameY));
    // 312 - 66 leaves 246 points, so the name runs from 58 to 304 and stops 8 short of the right
    // edge.
    KVZone::fitLabelToWidth(title, kInfoPanelTileWidth - 66);
    tile->addChildWithZ(title, 1);
    if (!line.empty()) {
        CCLabelBMFont* second = hub.label(line.c_str(), -1, kKVFontTableTitle, 0);
        second->setAnchorPoint(CCPoint(0, 0.5f));
        second->setPosition(CCPoint(58, kInfoPanelTileLowerY));
        // Narrower than the name: 142 points, from 58 to 200, which leaves room for the note that
        // ends at 304 on the same line.
        KVZone::fitLabelToWidth(second, kInfoPanelTileWidth - 170);
        tile->addChildWithZ(second, 1);
    }
    CCLabelBMFont* corner = hub.label(note.c_str(), -1, kKVFontBodySmallBlue, 0);
    // With a second line the note is anchored by its right end in the corner; without one it takes
    // that line's place and starts at 58.
    corner->setAnchorPoint(line.empty() ? CCPoint(0, 0.5f) : CCPoint(1, 0.5f));
    corner->setPosition(CCPoint(line.empty() ? 58 : kInfoPanelTileWidth - 8, kInfoPanelTileLowerY));
    tile->addChildWithZ(corner, 1);
    return tile;
}

// The contact tiles in one column, the mission steps after them; on a
// compact screen the missions in a column of their own beside them.
void KVZoneInfoPanel::layoutTiles() {
    engine::CCLayer* pane = hub.getContactsPane();
    const CCSize size = hub.getContentSize();
    const float top = static_cast<float>(static_cast<int>(size.height)) - (hub.isCompactLayout(-1) ? 110 : 160);
    auto column = [&](engine::CCArray* tiles, float x) {
        if (tiles->count() == 0) return;
        engine::CCMenu* menu = engine::CCMenu::createWithArray(tiles);
        menu->alignItemsVerticallyWithPadding(kInfoPanelTilePadding);
        const float height = (kInfoPanelTileHeight + kInfoPanelTilePadding) * static_cast<float>(tiles->count());
        // The menu spreads its items around its own position, so it is set half a column below the
        // top: three tiles take 3 * 68 = 204 points and put the centre 102 below.
        menu->setPosition(CCPoint(x, top - height / 2));
        pane->addChildWithZ(menu, 1);
    };
    if (contactTiles->count() == 0 && missionTiles->count() == 0) {
        addNoOneLine(top);
        return;
    }
    if (!hub.isCompactLayout(-1)) {
        engine::CCArray* all = engine::CCArray::create();
        all->addObjectsFromArray(contactTiles);
        all->addObjectsFromArray(missionTiles);
        // Half a tile, 156, plus 24 puts the column's centre at 180 and its left edge 24 points
        // from the side.
        column(all, 24 + kInfoPanelTileWidth / 2);
        return;
    }
    const float cx = static_cast<float>(static_cast<int>(size.width) / 2);
    const bool both = contactTiles->count() > 0 && missionTiles->count() > 0;
    // Centres 162 points either side of the middle leave a gap of 12 between two columns of 312. A
    // column without a neighbour is centred instead.
    const float half = kInfoPanelTileWidth / 2 + 6;
    column(contactTiles, both ? cx - half : cx);
    column(missionTiles, both ? cx + half : cx);
}

// An empty pane says so, where its first tile would stand; on a compact
// screen, under the crew member's remark that says the same as the tab
// opens and stands where that tile would.
void KVZoneInfoPanel::addNoOneLine(float top) {
    const bool compact = hub.isCompactLayout(-1);
    engine::CCLayer* pane = hub.getContactsPane();
    const float x = compact ? static_cast<float>(static_cast<int>(hub.getContentSize().width) / 2) : 24;
    float y = top;
    if (compact) {
        const float remarkFoot = pane->convertToNodeSpace(CCPoint(0, KVBarkBox::bubbleArea().getMinY())).y;
        // Y grows upwards, so the minimum is the lower place. With top at 530, a remark ending at
        // 500 puts the line at 484, while one ending at 560 leaves it at 530.
        y = std::min(top, remarkFoot - kInfoPanelNoOneGap);
    }
    CCLabelBMFont* line = hub.label(kInfoPanelNoOneText, -1, kInfoPanelFont, kInfoPanelTileWidth);
    line->setAnchorPoint(CCPoint(compact ? 0.5f : 0, 1));
    line->setPosition(CCPoint(x, y));
    pane->addChildWithZ(line, 1);
    // Measured after the line has its anchor and position, because the box is in the pane's
    // coordinates and the backing is placed from it.
    const engine::CCRect box = line->boundingBox();
    auto* backing = engine::CCLayerColor::create(kInfoPanelNoOneBacking, box.size.width + 2 * kInfoPanelNoOneMargin,
                                                 box.size.height + 2 * kInfoPanelNoOneMargin);
    // A colour layer is placed by its lower left corner, so moving it out by one margin and
    // growing it by two leaves 8 points on every side.
    backing->setPosition(CCPoint(box.getMinX() - kInfoPanelNoOneMargin, box.getMinY() - kInfoPanelNoOneMargin));
    pane->addChildWithZ(backing, 0);
}

// Takes y as the top edge of the row, centres icon and text 17 points below it and moves y down 34
// for the next call. A missing icon leaves its space blank and the text in line.
void KVZoneInfoPanel::addRatingLine(const std::string& text, const char* icon, float& y) {
    engine::CCLayer* pane = hub.getStatsPane();
    engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(icon);
    const float x = static_cast<float>(static_cast<int>(hub.getContentSize().width) - 368);
    if (picture != nullptr) {
        picture->setScale(kInfoPanelIconScale);
        picture->setAnchorPoint(CCPoint(0, 0.5f));
        picture->setPosition(CCPoint(x, y - kInfoPanelRowHeight / 2));
        pane->addChildWithZ(picture, 2);
    }
    CCLabelBMFont* line = hub.label(text.c_str(), -1, kInfoPanelFont, 0);
    line->setAnchorPoint(CCPoint(0, 0.5f));
    line->setPosition(CCPoint(x + 40, y - kInfoPanelRowHeight / 2));
    pane->addChildWithZ(line, 2);
    y -= kInfoPanelRowHeight;
}

// Writes the rating lines first and the plate after them, because the plate's height follows from
// where y ends up.
void KVZoneInfoPanel::buildRatings() {
    KVEMapZoneModel* zone = hub.getZone();
    const CCSize size = hub.getContentSize();
    const float top = static_cast<float>(static_cast<int>(size.height) - 120);
    float y = top;
    const bool wild = zone->getZoneType() == kInfoPanelWilderness;
    if (wild) {
        addRatingLine(infoPanelFormat("%d Exploration (%s)", zone->getExplorerRating(),
                                      explorationRatingName(zone->getExplorerRating())),
                      "icon_prop_explorer.png", y);
        addRatingLine(infoPanelFormat("%d Richness (%s)", zone->getRichnessRating(),
                                      richnessRatingName(zone->getRichnessRating())),
                      "icon_prop_reward.png", y);
        addRatingLine(
            infoPanelFormat("%d Danger (%s)", zone->getDangerRating(), dangerRatingName(zone->getDangerRating())),
            "icon_prop_danger.png", y);
    } else {
        // These three come from the hub's effective values, the other ratings straight from the
        // zone.
        const int starport = hub.effectiveStarportRating();
        const int spice = hub.effectiveSpiceRating();
        const int law = hub.effectiveTradeLaw();
        addRatingLine(
            infoPanelFormat("%d Economy (%s)", zone->getEconRating(), economyRatingName(zone->getEconRating())),
            "icon_prop_credits.png", y);
        addRatingLine(infoPanelFormat("%d Population (%s)", zone->getPopulationRating(),
                                      populationRatingName(zone->getPopulationRating())),
                      "icon_prop_population.png", y);
        addRatingLine(infoPanelFormat("%d Starport (%s)", starport, starportRatingName(starport)),
                      "icon_prop_starport.png", y);
        addRatingLine(infoPanelFormat("%d Military (%s)", zone->getMilitaryRating(),
                                      militaryRatingName(zone->getMilitaryRating())),
                      "icon_prop_military.png", y);
        addRatingLine(infoPanelFormat("%d Govt (%s)", zone->getGovRating(), governmentRatingName(zone->getGovRating())),
                      "icon_prop_government.png", y);
        addRatingLine(infoPanelFormat("%d Spice (%s)", spice, spiceRatingName(spice)), "icon_prop_spice.png", y);
        const char* lawWord = tradeLawName(law);
        // Four rumor types replace the word for the trade law but not its number: a law of 3 under
        // type 3 reads "3 Trade Law (Embargo)".
        switch (hub.zoneRumorType()) {
        case 3:
            lawWord = "Embargo";
            break;
        case 7:
            lawWord = "Civil Unrest";
            break;
        case 18:
            lawWord = "Spice Fest";
            break;
        case 20:
            lawWord = "Coalition Riots";
            break;
        default:
            break;
        }
        addRatingLine(infoPanelFormat("%d Trade Law (%s)", law, lawWord), "icon_prop_tradelaw.png", y);
    }
    const float plateWidth = wild ? 330 : 366;
    // Three wilderness rows give 102 + 80 = 182 points, seven settled rows 238 + 60 = 298. The
    // extra covers the 10 points above the first row and the caption under the last.
    const float plateHeight = top - y + (wild ? 80 : 60);
    engine::extension::CCScale9Sprite* plate =
        engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_textarea_1.png");
    plate->setContentSize(CCSize(plateWidth, plateHeight));
    plate->setAnchorPoint(CCPoint(0, 1));
    // 10 points left of and above the first icon's row, at a lower z than the lines so they are
    // drawn over it.
    plate->setPosition(CCPoint(static_cast<float>(static_cast<int>(size.width) - 378), top + 10));
    hub.getStatsPane()->addChildWithZ(plate, 1);
    CCLabelBMFont* caption =
        hub.label(wild ? "Uninhabited Wilderness" : factionName(zone->getFactionId()), -1, kInfoPanelCaptionFont, 0);
    caption->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // The plate is anchored at its left edge, so half its width has to be added to reach the
    // middle.
    caption->setPosition(CCPoint(plate->getPositionX() + plateWidth / 2, y - 14));
    hub.getStatsPane()->addChildWithZ(caption, 2);
    if (hub.isCompactLayout(-1)) {
        // A compact screen shows the ratings alone, under the HUD bar.
        hub.getStatsPane()->setPosition(CCPoint(184 - static_cast<float>(static_cast<int>(size.width)) / 2, -20));
    }
}
