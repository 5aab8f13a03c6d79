// The star atlas's system pane and route commands: what the system is, when
// the captain last landed there, the route buttons, then per zone its
// faction, services, rumors and exploration or economy, the missions and
// contacts in the system and its dry-dock count; and the route hooks that
// plan a gate route through the region map and point the map at a system.
#include <algorithm>
#include <cmath>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/atlas/KVAtlasPane.h"
#include "game/atlas/KVAtlasRowOrder.h"
#include "game/atlas/KVAtlasRowText.h"
#include "game/atlas/KVWorldList.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "game/atlas/KVAtlasContactOffers.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "rules/WorldWords.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The zone type that addZoneSection treats as wild: it gets explorer and stash marks and wild
// ratings in place of service marks and goods.
constexpr int kPaneWildZone = 9;
constexpr int kPaneRouteMenuTag = 9972;
// Service marks start here and advance by kPaneMarkStep: 340, 380, 420 and 460. The next free
// place is 500, which addZoneSection uses as a literal start for the marks after the four
// services.
constexpr int kPaneMarkX = 340;
constexpr int kPaneMarkStep = 40;
// The limit is inclusive: at an age of 210 turns the economy still counts as recent, at 211 the
// pane shows the warning text and stops using the stored prices.
constexpr int kPaneFreshEconomyTurns = 210;
constexpr float kPaneOfferY = 60;
constexpr float kPaneOfferStep = 60;

// An id of zero or below counts as no rumor, and a real rumor stays off the pane until the captain
// has heard it.
bool paneRumorKnown(const KVERumorZoneModelBase* rumor) {
    return rumor != nullptr && rumor->getId() > 0 && rumor->getCharacterKnows() == 1;
}

// A service mark of a zone box: available, denied by reputation, or none.
struct PaneService {
    // This comes from the zone, for refuel and repair together with its rumor, while allowed comes
    // from the captain's rank with the zone's faction. The allowed flag matters only when this one
    // is true; otherwise the empty mark is drawn.
    bool offered;
    bool allowed;
    const char* mark;
    const char* denied;
    const char* title;
    const char* text;
    const char* deniedTitle;
    const char* deniedText;
};

// A box of the pane with a faction banner at its top left.
// Points of a pane box's foot its frame line takes.
constexpr float kBoxFootLine = 2;

// The banner is anchored at its top left, so bannerTop is the height of its upper edge above the
// box's foot. Callers pass the box height less 10 (100 and 90, 130 and 120, 90 and 80), which
// keeps the same gap at the top. The hover is registered here, but the caller still has to add the
// returned box to the pane.
engine::extension::CCScale9Sprite* paneBannerBox(KVWorldList& list, float width, float height, int factionId,
                                                 float bannerTop, KVHover* hover) {
    auto* box = engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    box->setContentSize(CCSize(width, height));
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionSmallBannerImage(factionId));
    banner->setAnchorPoint(CCPoint(0, 1));
    banner->setPosition(CCPoint(10, bannerTop));
    box->addChildWithZ(banner, 1);
    list.getHoverLayer()->addHover(banner, hover);
    return box;
}

}  // namespace

int KVWorldList::detailWidth() {
    return static_cast<int>(getDetailContentSize().width);
}

// Stacks the pane from top to bottom in the order of the calls below, so moving a call moves its
// section. The landing age worked out here is handed to each zone section, which needs it to judge
// how far the economy figures can be relied on. Returns null when rowAt finds no row for the
// index.
KVELinearLayer* KVWorldList::buildDetailPane(int rowIndex) {
    KVEMapPlanetModelAlt* row = rowAt(rowIndex);
    if (row == nullptr) {
        return nullptr;
    }
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    // The old hover group is emptied before any section runs, because the sections register their
    // own hovers as they build; doing it later would drop the new ones too.
    getHoverLayer()->removeHoverGroup(0);
    KVAtlasPane pane(*this, detailWidth());
    pane.addSystemHeader(*row);

    // Stays -1 for a system without a landing; the known-planet record is read only when the row
    // says there is one. A landing on turn 100 seen on turn 130 gives an age of 30, and a landing
    // this turn gives 0 and its own wording.
    int age = -1;
    std::string landing = "We have not made worldfall here.";
    if (row->getIsKnown()) {
        age = getGameData()->getTurn() - db->readGameKnownPlanet(row->getId())->getTurnCreated();
        landing =
            age == 0 ? "We just landed here." : rowFormat("Our last landing was %s ago.", formatDuration(age, false));
    }
    pane.addIconLine(landing, "icon_prop_seen.png");
    pane.addNode(buildRouteButtons());

    int docked = 0;
    engine::CCArray* zones = getZones();
    for (int i = 0; i < row->getZoneCount(); ++i) {
        // A row does not hold its zones; it names a run in the list's shared zone array. A first
        // index of 12 with a count of 3 means entries 12, 13 and 14. An index outside the array is
        // skipped, so it adds neither a section nor docked ships.
        const int index = row->getFirstZoneIndex() + i;
        if (index < 0 || index >= static_cast<int>(zones->count())) {
            continue;
        }
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(index)));
        // Summed over the system's zones, so two ships at one zone and one at another give the
        // single line "We have 3 ships" after the loop.
        docked += db->countGameShip(zone->getId());
        addZoneSection(pane, row, zone, age);
    }
    addMissionsSection(pane, row);
    addContactsSection(pane, row);
    if (docked > 0) {
        pane.addSpacer();
        pane.addIconLine("Dry Dock", "icon_prop_starport.png");
        pane.addText(docked == 1 ? std::string("We have one ship in dry dock on this system.")
                                 : rowFormat("We have %d ships in dry dock on this system.", docked),
                     KVAtlasPane::kBodyFont);
    }
    // This test lets addTransferSection use the docked array without checking for null or empty.
    // These are the ships that could be moved here, unlike the docked count above, which is of
    // ships already in this system.
    if (getDockedShips() != nullptr && getDockedShips()->count() > 0) {
        addTransferSection(pane, row);
    }
    getHoverLayer()->setVisible(true);
    return pane.layer();
}

// Each button carries its command number as a boxed integer, and both report to the base class's
// onActionItem. Command 4 is the one runPaneCommand handles itself in this class; other numbers go
// on to the base.
engine::CCNode* KVWorldList::buildRouteButtons() {
    const float d = static_cast<float>(detailWidth());
    engine::CCNode* node = engine::CCNode::create();
    node->setContentSize(CCSize(d, 70));
    engine::CCSprite* bar = engine::CCSprite::createWithSpriteFrameName("ui_table9_menubar.png");
    // Scale is the wanted size over the picture's own size, so the bar comes out 456 by 58 points
    // whatever the sprite measures. A picture 228 wide would be scaled by 2.
    bar->setScaleX(456 / bar->getContentSize().width);
    bar->setScaleY(58 / bar->getContentSize().height);
    bar->setPosition(CCPoint(d / 2, 26));
    node->addChildKeepZ(bar);
    struct RouteButton {
        const char* prefix;
        const char* picture;
        float pictureX;
        int command;
        const char* title;
        const char* text;
    };
    const RouteButton buttons[] = {
        {"btn_minigameblue2_left", "btn_text_waypoint", 148, 1, "Plot Course", "Prepare a course to this system"},
        {"btn_minigameblue2_right", "btn_text_navigate", 72, 4, "Plot and Navigate Now",
         "Immediately prepare and execute on a course to this system"},
    };
    engine::CCArray* items = engine::CCArray::create();
    for (const RouteButton& button : buttons) {
        engine::CCMenuItemSprite* item =
            iconButtonWithHover(button.prefix, button.picture, button.pictureX, this,
                                menu_selector(KVLayerHalfTableBase::onActionItem), button.title, button.text, "", this);
        item->setUserObject(engine::CCInteger::create(button.command));
        items->addObject(item);
    }
    engine::CCMenu* menu = engine::CCMenu::createWithArray(items);
    menu->alignItemsHorizontallyWithPadding(0);
    // In cocos2d menus the lower number is offered a touch first, so this menu comes ahead of the
    // transfer buttons, which use -1024.
    menu->setTouchPriority(-1025);
    menu->setPosition(CCPoint(d / 2, 20));
    node->addChild(menu, 1, kPaneRouteMenuTag);
    return node;
}

// Fills one zone box from left to right, with x as the next free mark position, then adds the box
// and whatever belongs under it. A system without a landing ends at the box, a wild zone gets its
// ratings, and any other zone goes on to addGoodsSection.
void KVWorldList::addZoneSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row, KVEMapZoneModel* zone, int age) {
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    const float d = pane.width();
    KVECharacterRankModel* rank = map->getCharacterRank(zone->getFactionId());
    engine::CCNode* box = pane.zoneBox(*zone, getHoverLayer()->makeFactionHover(rank, map));

    KVERumorZoneModel* rumor = db->readRumorZone(zone->getId());
    const bool wild = zone->getZoneType() == kPaneWildZone;
    // A wild zone has no service marks, so its marks begin at 340. Elsewhere the four service
    // places are always drawn, and the marks after them begin at 500, which is 340 + 4 * 40. With
    // explorer and stash marks both present, a wild zone's next mark lands at 420.
    int x = wild ? kPaneMarkX : 500;
    if (wild) {
        if (zone->getExplorerRating() >= 1) {
            pane.addMark(box, "mapmark_explore.png", static_cast<float>(x), "Explorer",
                         "Seek riches and hidden knowledge on the planet's untamed surface.");
            x += kPaneMarkStep;
        }
        if (zone->getCacheRating() > 0 && zone->getStashCargoCount() > 0) {
            pane.addMark(box, "mapmark_stash.png", static_cast<float>(x), "Stash",
                         "We have a hide of trade goods here.");
            x += kPaneMarkStep;
        }
    } else {
        // Refuel must stay the first entry, because the fuel price below reads services[0]. The
        // loop bound of 4 and the start of 500 above also follow from the length of this table and
        // have to change with it.
        const PaneService services[] = {
            {zone->offersRefuel(*rumor), KVECharacterRankModel::allowsRefuel(*rank), "mapmark_refuel.png",
             "mapmark_refuel_denied.png", "Refuel",
             "Purchase precious Water-Fuel to keep your Void Reactor operating safely.", "Refuel Denied",
             "Reputation too low to refuel."},
            {zone->offersRepair(*rumor), KVECharacterRankModel::allowsRepair(*rank), "mapmark_repair.png",
             "mapmark_repair_denied.png", "Repair", "Purchase repairs to your vessel's hull, components and weapons.",
             "Repair Denied", "Reputation too low to repair."},
            {zone->hasDoctor(), KVECharacterRankModel::allowsDoctor(*rank), "mapmark_doctor.png",
             "mapmark_doctor_denied.png", "Doctor", "Seek healing for your Crew and Officers.", "Doctor Denied",
             "Reputation too low to heal."},
            {zone->hasSpiceHall(), KVECharacterRankModel::allowsSpiceHall(*rank), "mapmark_spice.png",
             "mapmark_spice_denied.png", "Spice", "Recover morale for your Crew and Officers.", "Spice Denied",
             "Reputation too low to spice."},
        };
        for (int i = 0; i < 4; ++i) {
            const PaneService& s = services[i];
            const float at = static_cast<float>(kPaneMarkX + kPaneMarkStep * i);
            // A service that is not offered still takes its place with an empty mark, so each
            // service keeps the same column in every zone box.
            if (!s.offered) {
                pane.addMark(box, "mapmark_empty.png", at, "", "");
            } else if (s.allowed) {
                pane.addMark(box, s.mark, at, s.title, s.text);
            } else {
                pane.addMark(box, s.denied, at, s.deniedTitle, s.deniedText);
            }
        }
        // The price appears only where the captain could really buy fuel: the zone sells it, the
        // rank permits it and the system has been landed on. The price takes in rumors at
        // quadrant, planet and zone level.
        if (services[0].offered && services[0].allowed && row->getIsKnown()) {
            const int price = fuelPricePerUnit(*getGameData(), *zone, *row, map->getQuadrantRumor(),
                                               db->readRumorPlanet(row->getId()), rumor);
            engine::CCLabelBMFont* fuel =
                label(rowFormat("Water-Fuel\n$%d Per Unit", price).c_str(), -1, KVAtlasPane::kBodyFont, 0);
            fuel->setPosition(CCPoint(d - 140, 27));
            box->addChildWithZ(fuel, 1);
        }
    }
    if (zone->getKnownContactCount() > 0) {
        pane.addMark(box, "mapmark_contact.png", static_cast<float>(x), "Contact",
                     "We have Contacts among the gravs here.");
        x += kPaneMarkStep;
    }
    if (paneRumorKnown(rumor)) {
        pane.addMark(box, "mapmark_rumor.png", static_cast<float>(x), zoneRumorName(rumor->getRumorType()),
                     zoneRumorText(rumor->getRumorType(), zone->getName().c_str()));
        x += kPaneMarkStep;
    }
    // The last mark in the row, so x is not advanced. A mark added after this one would need the
    // step first.
    if (zone->getKnownMissionStepCount() > 0) {
        pane.addMark(box, "mapmark_mission.png", static_cast<float>(x), "Mission",
                     "We have a Mission that involves this Zone.");
    }
    pane.addNode(box);

    // Besides hiding details of an unvisited system, this return keeps an age of -1 out of
    // addGoodsSection, where -1 <= 210 would pass for a recent visit.
    if (!row->getIsKnown()) {
        return;
    }
    if (wild) {
        pane.addWildRatings(*zone);
        return;
    }
    addGoodsSection(pane, row, zone, age);
}

// Expects a zone that is not wild in a system already landed on, as addZoneSection ensures. The
// rumors at all three levels go into the trade law, which is worked out once and used for both the
// goods and the economy ratings, so the two agree.
void KVWorldList::addGoodsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row, KVEMapZoneModel* zone, int age) {
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    KVERumorZoneModel* rumor = db->readRumorZone(zone->getId());
    const int law = effectiveTradeLaw(*zone, map->getQuadrantRumor(), db->readRumorPlanet(row->getId()), rumor);
    KVEGameZoneEconModel* econ = db->readGameZoneEcon(zone->getId());
    const bool fresh = age <= kPaneFreshEconomyTurns;
    pane.addText(fresh ? "* As we have visited this zone recently, these economic estimates are up-to-date as of our "
                         "last visit."
                       : "* These economic estimates may be inaccurate as we have not visited this zone in more than "
                         "half a year.",
                 fresh ? KVAtlasPane::kNoteFont : KVAtlasPane::kWarningFont);

    KVAtlasPane::Goods goods;
    goods.goods = db->readResourcesByResources(zone->getZoneType());
    // Sorted in place before the array is handed to the pane.
    KVAtlasRowOrder::sortGoodsByName(goods.goods);
    goods.zoneType = zone->getZoneType();
    goods.planetType = row->getType();
    goods.tradeLaw = law;
    // Faction 0 gets a fixed permit level of 4 with no rank lookup; for other factions the level
    // comes from the captain's rank.
    goods.permitLevel = zone->getFactionId() == 0 ? 4 : map->getCharacterRank(zone->getFactionId())->getPermit();
    goods.cargo = db->readShipCargosDict(map->getShipSprite()->getShip()->getId());
    // Replaces an estimate with the price recorded for the zone, but only when the visit is recent
    // and a record exists; an id of -1 marks a zone without one. In other cases the value passed
    // in is returned unchanged. The pointer and the flag are captured by copy, so the function
    // does not refer to this method's locals.
    goods.shownValue = [econ, fresh](int goodId, double value) {
        return fresh && econ->getId() != -1 ? commodityValue(*econ, goodId) : value;
    };
    pane.addGoods(goods);
    pane.addEconomyRatings(*zone, law, effectiveStarportRating(*zone, rumor), effectiveSpiceRating(*zone, rumor));
}

void KVWorldList::addMissionsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row) {
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    engine::CCArray* steps = db->readGameMissionStepsByPlanet(row->getId());
    // Leaving before the spacer and heading means a system without missions shows no empty
    // section.
    if (steps == nullptr || steps->count() == 0) {
        return;
    }
    const float d = pane.width();
    pane.addSpacer();
    pane.addIconLine("Missions", "mapmark_mission.png");
    for (unsigned int i = 0; i < steps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(steps->objectAtIndex(i));
        // There is one box per step, not per mission: a mission with two steps in this system
        // appears twice, each time with its own step title.
        KVEGameMissionModel* mission = db->readGameMission(step->getMissionId());
        engine::CCNode* box =
            paneBannerBox(*this, d, 100, mission->getFactionId(), 90,
                          getHoverLayer()->makeFactionHover(map->getCharacterRank(mission->getFactionId()), map));
        engine::CCLabelBMFont* title = label(mission->getMissionTitle().c_str(), -1, KVAtlasPane::kBodyFont, d - 80);
        title->setAnchorPoint(CCPoint(0, 1));
        title->setPosition(CCPoint(64, 90));
        box->addChildWithZ(title, 1);
        engine::CCLabelBMFont* stepTitle = label(step->getStepTitle().c_str(), -1, KVAtlasPane::kBodyFont, d * 2 / 3);
        stepTitle->setAnchorPoint(CCPoint(0, 1));
        stepTitle->setPosition(CCPoint(96, 70));
        box->addChildWithZ(stepTitle, 1);
        // One icon at most, and the first match wins: a mission that needs both a guest and a
        // package shows the passenger icon. With none of the three, no icon is added.
        const char* cargoIcon = mission->getRequiresGuest() > 0      ? "icon_prop_mission_passenger.png"
                                : mission->getRequiresPrisoner() > 0 ? "icon_prop_mission_prisoner.png"
                                : mission->getRequiresPackage() > 0  ? "icon_prop_mission_package.png"
                                                                     : nullptr;
        if (cargoIcon != nullptr) {
            // Centred 30 up, or as high as keeps the whole icon above the
            // box's foot line.
            engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(cargoIcon);
            // An icon 50 high would need 27, so it stays at 30. One 70 high needs 35 + 2 = 37 and
            // moves up to that, leaving its lower edge at 2.
            icon->setPosition(CCPoint(60, std::max(30.0f, icon->getContentSize().height / 2 + kBoxFootLine)));
            box->addChildWithZ(icon, 1);
        }
        pane.addNode(box);
    }
}

void KVWorldList::addContactsSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row) {
    if (row->getContactTotal() <= 0) {
        return;
    }
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    engine::CCArray* contacts = map->getGameDb()->readGameContactsByPlanet(row->getId(), 1);
    const float d = pane.width();
    // The compact layout makes each box 40 taller and raises the banner and text by the same 40,
    // so both keep their distance from the top edge: 130 - 67 and 90 - 27 are both 63.
    const bool compact = isCompactLayout(-1);
    pane.addSpacer();
    pane.addIconLine("Contacts", "mapmark_contact.png");
    // A null array is treated as no contacts, so the loop is skipped and only the heading remains.
    const unsigned int count = contacts != nullptr ? contacts->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        engine::CCNode* box =
            paneBannerBox(*this, d, compact ? 130.0f : 90.0f, contact->getFactionId(), compact ? 120.0f : 80.0f,
                          getHoverLayer()->makeFactionHover(map->getCharacterRank(contact->getFactionId()), map));
        engine::CCLabelBMFont* text = label(rowFormat("%s\n%d Reputation, %d Influence", contact->fullName().c_str(),
                                                      contact->getContactRep(), contact->getInfluenceScore())
                                                .c_str(),
                                            -1, KVAtlasPane::kBodyFont, 0);
        text->setPosition(CCPoint(54, compact ? 67.0f : 27.0f));
        box->addChildWithZ(text, 1);
        addContactOfferIcons(box, *contact, d);
        pane.addNode(box);
    }
}

// Lays the offers from right to left, the first one nearest the edge. In a pane 480 wide the icons
// stand at 420, 360, 300 and so on. There is no check for the left edge, so the number of offers
// sets how far they reach. They are drawn above the contact's text.
void KVWorldList::addContactOfferIcons(engine::CCNode* box, const KVEGameContactModel& contact, float width) {
    float x = width - kPaneOfferStep;
    for (const KVAtlasContactOffer& offer : KVAtlasContactOffers::of(contact, getDataDb())) {
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(offer.icon.c_str());
        icon->setPosition(CCPoint(x, kPaneOfferY));
        box->addChildWithZ(icon, 2);
        getHoverLayer()->addHover(icon, makeHover(offer.title, offer.text, ""));
        x -= kPaneOfferStep;
    }
}

// Route commands -------------------------------------------------------------------

void KVWorldList::onRowAction(int row) {
    plotRoute(row);
}

void KVWorldList::onRowPinnedTap(int row) {
    showRowOnMap(row);
}

// The plan must come first, since navigateToWaypoint is given no target here and follows what
// plotRoute set on the map. If no route could be planned, the atlas stays open and the ship does
// not set off.
void KVWorldList::runPaneCommand(int command) {
    if (command != 4) {
        KVLayerHalfTable::runPaneCommand(command);
        return;
    }
    if (!plotRoute(getSelectedRow())) {
        return;
    }
    static_cast<KVRegionMap*>(getRegionMap())->navigateToWaypoint(true);
    if (getMode() == 1) {
        close();
    } else {
        engine::CCDirector::sharedDirector()->popToRootScene();
    }
}

// Returns true once a route is planned, even if no tile is then sent to the map; runPaneCommand
// relies on this to decide whether to navigate. False means a missing row or a system the gates do
// not reach.
bool KVWorldList::plotRoute(int rowIndex) {
    KVEMapPlanetModelAlt* row = rowAt(rowIndex);
    if (row == nullptr) {
        return false;
    }
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    const int quadrants = map->planRoute(row->getMapQuadId(), row->getWorldId(), 0);
    if (quadrants < 1) {
        // The gate network does not reach the system: nothing was planned.
        showToast("No gate route leads to this system.");
        return false;
    }
    // The count includes the quadrant the ship is in, so jumps are one fewer: 1 is a local route,
    // 2 is one jump and 4 is three. For a local route the straight distance in tiles is shown:
    // from (10, 10) to (13, 14) it reads 5.00 AU.
    if (quadrants == 1) {
        KVERegionMapWorldModel* world = map->getGameDb()->readRegionMapWorld(row->getRegionId(), row->getWorldId());
        KVMapShipSprite* ship = map->getShipSprite();
        const float dx = static_cast<float>(world->getTileX() - ship->getTileX());
        const float dy = static_cast<float>(world->getTileY() - ship->getTileY());
        showToast(rowFormat("Plotted route within Quadrant to System (%.02f AU)", std::sqrt(dx * dx + dy * dy)));
    } else if (quadrants == 2) {
        showToast("Plotted route to System 1 Jump Away");
    } else {
        showToast(rowFormat("Plotted route to System %d Jumps Away", quadrants - 1));
    }
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    // A system in another quadrant has no tile on the map now shown, so the map is pointed at the
    // ship's own destination tile instead. Otherwise the row's quadrant is sent.
    if (getMode() == 1 && row->getMapQuadId() != map->getCurrentQuadrant()->getId()) {
        // Planning clears the destination tile; a cleared tile is not flashed.
        if (ship->getDestTileX() >= 0 && ship->getDestTileY() >= 0) {
            sendRouteToMap(CCPoint(static_cast<float>(ship->getDestTileX()), static_cast<float>(ship->getDestTileY())),
                           false);
        }
    } else {
        sendSelectionToMap(row->getMapQuadId());
    }
    return true;
}

void KVWorldList::showRowOnMap(int rowIndex) {
    KVEMapPlanetModelAlt* row = rowAt(rowIndex);
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    // The null test has to come first, as the last test reads the row. Tile positions belong to
    // one quadrant, so a row from another quadrant would point at an unrelated place on the
    // current map.
    if (row == nullptr || getMode() == 2 || row->getMapQuadId() != map->getCurrentQuadrant()->getId()) {
        return;
    }
    sendRouteToMap(CCPoint(static_cast<float>(row->getTileX()), static_cast<float>(row->getTileY())), false);
}

// Bookmarks --------------------------------------------------------------------------

void KVWorldList::onBookmarkTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    auto* index = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
    engine::CCArray* zones = getZones();
    if (index == nullptr || index->getValue() < 0 || index->getValue() >= static_cast<int>(zones->count())) {
        return;
    }
    auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(index->getValue())));
    KWGGameDb* db = getGameDb();
    KVEGameZoneBookmarkModel* bookmark = db->readGameZoneBookmark(zone->getId());
    const bool stored = bookmark->getId() != -1;
    int colour = (stored ? bookmark->getBookmarkTypeId() : 0) + 1;
    // A stored 4 becomes 5 and wraps to 0. That 0 is still written as a record, and the next tap
    // turns it into 1, just as for a zone with no record.
    if (colour > 4) {
        colour = 0;
    }
    zone->setBookmarkTypeId(colour);
    // The old record is removed before the new one goes in, so repeated taps do not pile up
    // records for the same zone.
    if (stored) {
        db->deleteGameZoneBookmark(zone->getId());
    }
    bookmark->setMapZoneId(zone->getId());
    bookmark->setBookmarkTypeId(colour);
    db->insertGameZoneBookmark(bookmark);
    refreshKeepingOffset();
}
