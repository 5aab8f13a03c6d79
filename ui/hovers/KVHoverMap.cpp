/*
 * Fills a map's information box from game models, lays it out in hand-set points and keeps it
 * inside the window. Each show operation returns early when a required model is null, so the
 * previous content stays; otherwise it takes a node from startContent, adds labels and sprites to
 * it and ends in finishContent, which gives the box its size. Placement measures that size, so a
 * show has to come before placeAt. m_background is replaced on every rebuild and may be null,
 * which sizing and placement both allow for. After init hides the box, nothing here makes it
 * visible again.
 */
#include "ui/hovers/KVHoverMap.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCTouch.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kMapHoverCornerFont = kKVFontTableTitle;
const char* const kMapHoverRowFont = kKVFontBodySmallBlue;
const char* const kMapHoverZoneFont = kKVFontBodyYellow;
// Used by both init and startContent, so the empty box and each rebuilt one get the same frame.
const char* const kMapHoverBackground = "table_row_split_60_highlight.png";
// Compared with a zone's type in addZoneMarks: a zone of this type gets exploration marks and
// ratings in place of services and trade figures.
constexpr int kMapHoverWildernessZone = 9;
constexpr float kMapHoverIconScale = 0.5f;  // the rows' 64-point icons drawn at 32 points

// A label with its anchor and place, added to parent.
CCLabelBMFont* placeMapHoverLabel(KWGInterfaceBuilder& builder, CCNode* parent, const std::string& text,
                                  const char* font, float width, const CCPoint& anchor, const CCPoint& position) {
    // The label is returned already in the tree so that callers can measure its content size and
    // place a neighbour or the next row by it.
    CCLabelBMFont* made = builder.label(text.c_str(), -1, font, width);
    made->setAnchorPoint(anchor);
    made->setPosition(position);
    parent->addChildWithZ(made, 0);
    return made;
}

// A sprite of a sheet frame with its anchor and place, added to parent;
// null (and nothing added) when the sheet lacks the frame.
CCSprite* placeMapHoverSprite(CCNode* parent, const std::string& frame, const CCPoint& anchor,
                              const CCPoint& position) {
    // The null result is passed on so that a missing picture costs only itself: callers that scale
    // or measure the sprite test for null first, the others ignore the result.
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(frame.c_str());
    if (sprite == nullptr) {
        return nullptr;
    }
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChildWithZ(sprite, 0);
    return sprite;
}

// A distance of 0 or less yields an empty text, so 12 gives "12 AU" and 0 leaves the corner of the
// box blank.
std::string mapHoverDistanceText(int distance) {
    return distance >= 1 ? rowFormat("%d AU", distance) : std::string();
}

std::string smallBanner(int factionId) {
    return std::string("small_") + factionBannerImage(factionId);
}

}  // namespace

// Two-step creation: a failed init deletes the object here, while a successful one is
// autoreleased. The caller must add the hover to a parent or retain it, or it goes when the pool
// drains.
KVHoverMap* KVHoverMap::create(const CCSize& size, int hoverId) {
    auto* hover = new KVHoverMap();
    if (!hover->init(size, hoverId)) {
        delete hover;
        return nullptr;
    }
    hover->autorelease();
    return hover;
}

// Neither argument is used; the size is set by finishContent once there is content to show.
bool KVHoverMap::init(const CCSize&, int) {
    if (!CCNode::init()) {
        return false;
    }
    setVisible(false);
    m_background = CCScale9Sprite::createWithSpriteFrameName(kMapHoverBackground);
    if (m_background != nullptr) {
        m_background->setAnchorPoint(CCPoint(0, 0));
        addChildWithZ(m_background, 1);
    }
    // Only a starting value: placeAtWindowPoint picks a new anchor corner each time the box is
    // placed.
    setAnchorPoint(CCPoint(0, 1));
    return true;
}

KWGGameDb* KVHoverMap::getGameDb() {
    return m_gameDb;
}
void KVHoverMap::setGameDb(KWGGameDb* gameDb) {
    m_gameDb = gameDb;
}
CCNode* KVHoverMap::getBackground() {
    return m_background;
}
// Only swaps the pointer: the old node is not removed and the new one is not added as a child. The
// next show overwrites the pointer in startContent.
void KVHoverMap::setBackground(CCNode* background) {
    m_background = background;
}

// Layout helpers --------------------------------------------------------------

CCNode* KVHoverMap::startContent() {
    // This removes the background along with the old content, so m_background must be reassigned
    // at once; keeping the old pointer would leave it referring to a node the hover no longer
    // holds.
    removeAllChildren();
    m_background = CCScale9Sprite::createWithSpriteFrameName(kMapHoverBackground);
    if (m_background != nullptr) {
        m_background->setAnchorPoint(CCPoint(0, 0));
        addChildWithZ(m_background, 1);
    }
    CCNode* content = CCNode::create();
    addChildWithZ(content, 2);
    return content;
}

// The background is made 10 points wider and higher than the content by each caller. It sits at
// the hover's origin with a lower-left anchor, so the surplus shows at the right and at the top.
void KVHoverMap::finishContent(CCNode* content, const CCSize& size, const CCSize& backgroundSize) {
    content->setContentSize(size);
    setContentSize(size);
    if (m_background != nullptr) {
        m_background->setContentSize(backgroundSize);
    }
}

void KVHoverMap::addHeaderStrip(CCNode* content, float x, float y, float width) {
    CCScale9Sprite* strip = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    if (strip == nullptr) {
        return;
    }
    // The frame's own height is kept; only the width is stretched to the box.
    strip->setContentSize(CCSize(width, strip->getContentSize().height));
    strip->setAnchorPoint(CCPoint(0.5f, 0));
    strip->setPosition(CCPoint(x, y));
    // The flip happens about the anchor, which is on the bottom edge, so the strip hangs down from
    // y instead of rising from it. Callers therefore pass the strip's upper edge: with y 212, a
    // 40-point strip covers 212 down to 172.
    strip->setScaleY(-1);
    content->addChildWithZ(strip, 0);
}

// Placement ---------------------------------------------------------------------

void KVHoverMap::placeAt(const CCPoint& point, engine::CCTouch* touch) {
    // The touch serves only to choose the sides; the box itself is positioned from point. Touch
    // locations count y from the top of the view, hence the conversion to GL. Without a touch,
    // point is also taken as the window point, which fits only if the parent's coordinates match
    // the window's.
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    placeAtWindowPoint(point, touch != nullptr ? director->convertToGL(touch->getLocationInView()) : point);
}

void KVHoverMap::placeAtWindowPoint(const CCPoint& point, const CCPoint& windowPoint) {
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    // The anchor goes to the corner nearest the window's edge, so the box grows toward the middle.
    // A touch in the upper right gives anchor (1, 1) and an offset of (-6, -6), and the box
    // extends left and down. A touch exactly on a middle line counts as left or bottom.
    const bool right = windowPoint.x > window.width / 2;
    const bool top = windowPoint.y > window.height / 2;
    setAnchorPoint(CCPoint(right ? 1 : 0, top ? 1 : 0));
    setPosition(CCPoint(point.x + (right ? -6 : 6), point.y + (top ? -6 : 6)));
    // Moved back inside the window when it leaves it (a wide box opened near
    // the middle of a narrow window); the parent may be scaled. The frame
    // drawn behind the content is a little larger than it, and counts too.
    CCNode* parent = getParent();
    // Without a parent the hover's own coordinates are taken as window coordinates, here and in
    // the conversion back.
    auto toWindow = [parent](const CCPoint& p) { return parent != nullptr ? parent->convertToWorldSpace(p) : p; };
    CCSize drawn = getContentSize();
    if (m_background != nullptr) {
        drawn.width = std::max(drawn.width, m_background->getContentSize().width);
        drawn.height = std::max(drawn.height, m_background->getContentSize().height);
    }
    // The transform covers anchor, position and scale, so it must be read after the anchor and
    // position above are set. It also relies on the content size that finishContent stored.
    const engine::CCRect box =
        engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, drawn.width, drawn.height), nodeToParentTransform());
    const CCPoint low = toWindow(box.origin);
    const CCPoint high = toWindow(CCPoint(box.getMaxX(), box.getMaxY()));
    // Gives the move along one axis. With a limit of 1024, edges at -30 and 780 give 30, edges at
    // 300 and 1110 give -86, and edges already inside give 0. The low edge is tested first, so a
    // box larger than the window is aligned to the left or bottom and runs over on the other side.
    auto shift = [](float lowEdge, float highEdge, float limit) {
        return lowEdge < 0 ? -lowEdge : (highEdge > limit ? limit - highEdge : 0.0f);
    };
    const CCPoint moved(shift(low.x, high.x, window.width), shift(low.y, high.y, window.height));
    if (moved.x != 0 || moved.y != 0) {
        // The move is measured in window points, so the position is taken to window space, shifted
        // there and brought back. Adding it directly to the position would move the box by the
        // wrong amount under a scaled parent.
        const CCPoint at = toWindow(getPosition());
        const CCPoint target(at.x + moved.x, at.y + moved.y);
        setPosition(parent != nullptr ? parent->convertToNodeSpace(target) : target);
    }
}

// Gates -----------------------------------------------------------------------

void KVHoverMap::showGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, KVEMapQuadrantModel* destination,
                          int distance) {
    if (gate == nullptr || destination == nullptr) {
        return;
    }
    // The banner and the title both come from the destination quadrant, not from the one the gate
    // stands in.
    buildGate(regionMap, gate, rowFormat("Jump to %s", destination->getName().c_str()), false,
              destination->getFactionId(), distance);
}

void KVHoverMap::showQuadrantGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, KVEMapQuadrantModel* from,
                                  KVEMapQuadrantModel* to) {
    if (gate == nullptr || from == nullptr || to == nullptr) {
        return;
    }
    // The two zeros are the banner faction and the distance, which buildGate does not read when
    // betweenQuadrants is true.
    buildGate(regionMap, gate, rowFormat("Jump from %s to %s", from->getName().c_str(), to->getName().c_str()), true, 0,
              0);
}

void KVHoverMap::buildGate(KVRegionMapBase* regionMap, KVEMapGateModel* gate, const std::string& title,
                           bool betweenQuadrants, int bannerFaction, int distance) {
    // Shared by both kinds of gate. The region map's version adds the banner and the distance on
    // the right, while the version between quadrants leaves both out and moves the danger block
    // outward.
    CCNode* content = startContent();
    addHeaderStrip(content, 280, 112, 540);
    if (!betweenQuadrants) {
        placeMapHoverSprite(content, smallBanner(bannerFaction), CCPoint(1, 1), CCPoint(546, 100));
    }
    // The title stands above the header strip; the rows below it.
    placeMapHoverLabel(*this, content, title, kKWGFontTitle, 420, CCPoint(0.5f, 0), CCPoint(280, 116));

    // Both figures stay 0 unless the map has a ship sprite with a component summary and a ship, so
    // the row then reads "Reqs 0 of 0 Fuel" and the box still opens.
    int jumpCost = 0;
    int fuel = 0;
    KVMapShipSpriteBase* ship = regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
    if (ship != nullptr && ship->getComponentSummary() != nullptr && ship->getShip() != nullptr) {
        jumpCost = ship->getComponentSummary()->getJumpCost();
        fuel = ship->getShip()->getFuel();
    }
    content->addChildWithZ(iconLabelBlock(rowFormat("Reqs %d of %d Fuel", jumpCost, fuel), -1, "icon_prop_fuel.png",
                                          CCPoint(20, 36), false, kMapHoverIconScale),
                           0);
    CCNode* duration = iconLabelBlock(rowFormat("Duration %s", formatDuration(gate->getLength(), false)), -1,
                                      "icon_prop_duration.png", CCPoint(280, 2), false, kMapHoverIconScale);
    // The block is created with its position, and changing the anchor afterwards centres it on x
    // 280, the middle of the 560-point box. The danger block is right-aligned the same way.
    duration->setAnchorPoint(CCPoint(0.5f, 0));
    content->addChildWithZ(duration, 0);
    // The block ends at x 540, or at 500 when the banner hangs down the right side from y 100.
    CCNode* danger =
        iconLabelBlock(rowFormat(betweenQuadrants ? "Danger %d" : "Gate Danger %d", gate->getDanger()), -1,
                       "icon_prop_danger.png", CCPoint(betweenQuadrants ? 540 : 500, 36), false, kMapHoverIconScale);
    danger->setAnchorPoint(CCPoint(1, 0));
    content->addChildWithZ(danger, 0);
    if (!betweenQuadrants) {
        placeMapHoverLabel(*this, content, mapHoverDistanceText(distance), kMapHoverCornerFont, 100, CCPoint(1, 0),
                           CCPoint(546, 118));
    }
    finishContent(content, CCSize(560, 156), CCSize(570, 166));
}

// Quadrants ---------------------------------------------------------------------

int KVHoverMap::addQuadrantList(CCNode* content, const char* heading, const char* icon, const std::string& list,
                                int offset) {
    // Everything is placed at a fixed height minus offset, so a larger offset means lower in the
    // box. The heading, icon and names stand at 120, 110 and 80 less the offset.
    placeMapHoverLabel(*this, content, heading, kKWGFontTitle, 0, CCPoint(0, 1), CCPoint(60, 120 - offset));
    placeMapHoverSprite(content, icon, CCPoint(0, 0.5f), CCPoint(10, 110 - offset));
    CCLabelBMFont* names =
        placeMapHoverLabel(*this, content, list, kMapHoverRowFont, 520, CCPoint(0, 1), CCPoint(20, 80 - offset));
    // The measured height lets a list of several lines push down what follows. With offset 46 and
    // names 30 points high the result is 136: the names end at y 4 and the next heading starts at
    // -16, 20 points lower.
    return static_cast<int>(names->getContentSize().height + offset + 40) + 20;
}

void KVHoverMap::showQuadrant(KWGGameDb* gameDb, KVEMapQuadrantModel* quadrant, int contactCount, int activeMissions,
                              int offeredMissions, int jumpCount, const int* systemsPerFaction, int danger,
                              KVECharacterRankModel* standing) {
    // Checked before the database is stored and the content cleared, so a null quadrant changes
    // nothing.
    if (quadrant == nullptr) {
        return;
    }
    setGameDb(gameDb);
    CCNode* content = startContent();
    // The running distance downward, raised by each block that is shown. Blocks that are skipped
    // leave it alone, so no gaps appear, and its final value decides the height of the box.
    int offset = 46;
    const std::string jumps =
        jumpCount == 1 ? "1 Jump" : (jumpCount >= 2 ? rowFormat("%d Jumps", jumpCount) : std::string());
    placeMapHoverLabel(*this, content, jumps, kMapHoverCornerFont, 100, CCPoint(1, 1), CCPoint(536, 126));
    placeMapHoverLabel(*this, content, rowFormat("%d Danger", danger), kMapHoverCornerFont, 120, CCPoint(0, 1),
                       CCPoint(24, 126));
    // The banner is kept because the reputation is placed by its height: the label's middle comes
    // 9 points below the banner's lower edge. A 64-point banner ends at y 26 and the label is
    // centred on 17; with no banner the height counts as 0 and the label is centred on 81.
    CCSprite* banner =
        placeMapHoverSprite(content, smallBanner(quadrant->getFactionId()), CCPoint(1, 1), CCPoint(546, 90));
    const int rep = standing != nullptr ? standing->getRep() : 0;
    const float bannerHeight = banner != nullptr ? banner->getContentSize().height : 0;
    // The label is anchored on its left, so a value beyond 100 either way starts 24 points further
    // left to make room for the longer number. A null standing shows as 0 Rep.
    placeMapHoverLabel(*this, content, rowFormat("%d Rep", rep), kMapHoverCornerFont, 120, CCPoint(0, 0.5f),
                       CCPoint(rep > 100 || rep < -100 ? 464 : 488, 130 - (bannerHeight + 49)));
    placeMapHoverLabel(*this, content, quadrant->getName(), kKWGFontTitle, 560, CCPoint(0.5f, 1), CCPoint(280, 126));
    addHeaderStrip(content, 280, 102, 540);

    // The array is read up to kKVHoverMapFactionCount entries, so a shorter one would be read past
    // its end; a null array just gives no rows. Factions with no systems take no row, so two
    // present factions move offset from 46 to 106.
    for (int faction = 0; systemsPerFaction != nullptr && faction < kKVHoverMapFactionCount; ++faction) {
        const int count = systemsPerFaction[faction];
        if (count < 1) {
            continue;
        }
        placeMapHoverLabel(*this, content,
                           rowFormat(count == 1 ? "%d %s System" : "%d %s Systems", count, factionName(faction)),
                           kMapHoverRowFont, 560, CCPoint(0.5f, 1), CCPoint(280, 130 - offset));
        offset += 30;
    }
    if (quadrant->getResourceQuadrantId() >= 1) {
        CCLabelBMFont* sells =
            placeMapHoverLabel(*this, content, rowFormat("Contacts may sell %s", quadrant->getResourceName().c_str()),
                               kMapHoverRowFont, 0, CCPoint(0.5f, 1), CCPoint(280, 120 - offset));
        // The label has to exist first, as its width places the icon: a 200-point label centred on
        // 280 starts at 180, and the icon's right edge goes to 170. The rumor row below works the
        // same way.
        placeMapHoverSprite(content, "mapmark_rtg.png", CCPoint(1, 0.5f),
                            CCPoint(280 - sells->getContentSize().width / 2 - 10, 110 - offset));
        offset += 40;
    }
    // The count only decides whether the block appears; the names come from the database. If the
    // query yields none, the heading still stands over an empty list.
    if (contactCount >= 1 && gameDb != nullptr) {
        std::string names;
        CCArray* contacts = gameDb->readGameContactsByQuadrant(quadrant->getId(), 1);
        for (unsigned int i = 0; contacts != nullptr && i < contacts->count(); ++i) {
            if (auto* contact = dynamic_cast<KVEGameContactModel*>(contacts->objectAtIndex(i))) {
                names += contact->fullName() + ", ";
            }
        }
        offset = addQuadrantList(content, "Contacts", "mapmark_contact.png", trimClauseList(names), offset);
    }
    if ((activeMissions > 0 || offeredMissions > 0) && gameDb != nullptr) {
        // Read once and filtered twice: the table below pairs each count with the
        // getCharacterKnows value its steps must have, 2 for active and -2 for offered. Each
        // matching step adds its own entry, and active missions come first.
        CCArray* steps = gameDb->readGameMissionsByRegion(quadrant->getRegionId());
        const struct {
            int count;
            int knows;
            const char* heading;
            const char* icon;
        } kinds[] = {{activeMissions, 2, "Active Missions", "mapmark_mission.png"},
                     {offeredMissions, -2, "Offered Missions", "mapmark_mission_new.png"}};
        for (const auto& kind : kinds) {
            if (kind.count < 1) {
                continue;
            }
            std::string list;
            for (unsigned int i = 0; steps != nullptr && i < steps->count(); ++i) {
                auto* step = dynamic_cast<KVEGameMissionModel*>(steps->objectAtIndex(i));
                if (step != nullptr && step->getCharacterKnows() == kind.knows) {
                    list +=
                        rowFormat("%s for %s", step->getMissionTitle().c_str(), step->getDisplayName().c_str()) + ", ";
                }
            }
            // The returned offset feeds the next block, so offered missions start under however
            // many lines the active ones took.
            offset = addQuadrantList(content, kind.heading, kind.icon, trimClauseList(list), offset);
        }
    }
    if (quadrant->getRumorType() >= 1) {
        CCLabelBMFont* rumor =
            placeMapHoverLabel(*this, content, rowFormat("Rumor: %s", quadrant->getRumorName().c_str()),
                               kMapHoverRowFont, 560, CCPoint(0.5f, 1), CCPoint(280, 120 - offset));
        placeMapHoverSprite(content, "mapmark_rumor.png", CCPoint(1, 0.5f),
                            CCPoint(280 - rumor->getContentSize().width / 2 - 10, 110 - offset));
        offset += 40;
    }
    // The rows were laid out downward from about y 120 and may have gone below 0, so the whole
    // content node is raised once the length is known. With offset 250 it moves up by 130, which
    // brings the lower end, 120 - 250, to 0. Short boxes are held at a height of 190.
    const int height = std::max(offset, 190);
    content->setPosition(CCPoint(0, height - 120));
    finishContent(content, CCSize(560, height + 10), CCSize(570, height + 20));
}

// Systems -----------------------------------------------------------------------

std::string KVHoverMap::zoneServiceText(KVEMapZoneModel* zone, KVECharacterRankModel* standing,
                                        KVERumorZoneModel* zoneRumor) {
    if (zone == nullptr) {
        return std::string();
    }
    // A missing rumor or standing is replaced by a newly created model, because the checks below
    // dereference both. The result is then whatever those checks say for a fresh model.
    KVERumorZoneModel* rumor = zoneRumor != nullptr ? zoneRumor : KVERumorZoneModel::create();
    KVECharacterRankModel* rank = standing != nullptr ? standing : KVECharacterRankModel::create();
    std::string text;
    // A service is named only if the zone has it and the standing allows it; a barred one is left
    // out here, while serviceMarkFrames shows it as denied. The zone rumor has a say only in
    // refuel and repair.
    if (zone->offersRefuel(*rumor) && KVECharacterRankModel::allowsRefuel(*rank)) text += "Refuel, ";
    if (zone->offersRepair(*rumor) && KVECharacterRankModel::allowsRepair(*rank)) text += "Repair, ";
    if (zone->hasDoctor() && KVECharacterRankModel::allowsDoctor(*rank)) text += "Doctor, ";
    if (zone->hasSpiceHall() && KVECharacterRankModel::allowsSpiceHall(*rank)) text += "Spice, ";
    const int contacts = zone->getKnownContactCount();
    if (contacts == 1) {
        text += "1 Contact, ";
    } else if (contacts >= 2) {
        text += rowFormat("%d Contacts, ", contacts);
    }
    if (zone->getKnownMissionStepCount() > 0) text += "Pending Mission, ";
    // Every clause ends in a comma and a space, so cutting two characters removes the last
    // separator: "Refuel, 1 Contact, " becomes "Refuel, 1 Contact". The size test keeps the
    // unsigned subtraction from wrapping on an empty text.
    return text.size() >= 2 ? text.substr(0, text.size() - 2) : text;
}

std::vector<std::string> KVHoverMap::serviceMarkFrames(KVEMapZoneModel* zone, KVECharacterRankModel* standing,
                                                       KVERumorZoneModel* zoneRumor) {
    // The zone must not be null here, unlike in zoneServiceText.
    KVERumorZoneModel* rumor = zoneRumor != nullptr ? zoneRumor : KVERumorZoneModel::create();
    KVECharacterRankModel* rank = standing != nullptr ? standing : KVECharacterRankModel::create();
    const struct {
        bool present;
        bool allowed;
        const char* frame;
        const char* denied;
    } services[] = {
        {zone->offersRefuel(*rumor), KVECharacterRankModel::allowsRefuel(*rank), "mapmark_refuel.png",
         "mapmark_refuel_denied.png"},
        {zone->offersRepair(*rumor), KVECharacterRankModel::allowsRepair(*rank), "mapmark_repair.png",
         "mapmark_repair_denied.png"},
        {zone->hasDoctor(), KVECharacterRankModel::allowsDoctor(*rank), "mapmark_doctor.png",
         "mapmark_doctor_denied.png"},
        {zone->hasSpiceHall(), KVECharacterRankModel::allowsSpiceHall(*rank), "mapmark_spice.png",
         "mapmark_spice_denied.png"},
    };
    // Always four entries in the order of the table, absent services included, since addZoneMarks
    // assigns the places by index.
    std::vector<std::string> frames;
    for (const auto& service : services) {
        // Absence is tested before permission, so a service the zone lacks gets the empty mark
        // even if the standing would bar it.
        frames.push_back(!service.present ? "mapmark_empty.png" : (service.allowed ? service.frame : service.denied));
    }
    return frames;
}

void KVHoverMap::showSystem(KVEMapPlanetModel* planet, KVEMapZoneModel* leftZone, KVEMapZoneModel* rightZone,
                            int distance, int knownCount, KVECharacterRankModel* leftStanding,
                            KVECharacterRankModel* rightStanding, KWGGameDb* gameDb,
                            KVERumorQuadrantModel* quadrantRumor, KVERumorPlanetModel* systemRumor,
                            KVERumorZoneModel* leftZoneRumor, KVERumorZoneModel* rightZoneRumor) {
    // Only the right zone may be missing; that narrows the box and drops the separator.
    if (planet == nullptr || leftZone == nullptr) {
        return;
    }
    // addSystemZone tells one zone from two by whether this width exceeds 600, so changing either
    // value means checking that test too.
    const float width = rightZone != nullptr ? 800 : 600;
    const float half = static_cast<float>(static_cast<int>(width) / 2);
    CCNode* content = startContent();
    if (knownCount >= 1) {
        // The seen mark at the rows' icon size, inside the frame above the strip.
        if (CCSprite* seen = placeMapHoverSprite(content, "icon_prop_seen.png", CCPoint(0, 0), CCPoint(18, 216))) {
            seen->setScale(kMapHoverIconScale);
        }
    }
    // The system's name stands above the header strip that carries the zones' names.
    placeMapHoverLabel(*this, content, planet->getName(), kKWGFontTitle, width - 240, CCPoint(0.5f, 0),
                       CCPoint(half, 216));
    addHeaderStrip(content, half, 212, width - 20);
    if (rightZone != nullptr) {
        // A thin upright rule: the frame is stretched, not nine-sliced, since
        // its caps are wider than the rule.
        if (CCSprite* separator =
                placeMapHoverSprite(content, "ui_separator.png", CCPoint(0.5f, 0), CCPoint(half, 10))) {
            const CCSize frame = separator->getContentSize();
            // The scales are the wanted size divided by the frame's size: a frame of 8 by 60 gets
            // 0.25 and 3, which makes a rule 2 points wide running from y 10 to 190.
            separator->setScaleX(2 / frame.width);
            separator->setScaleY(180 / frame.height);
        }
    }
    addSystemZone(content, leftZone, false, width, knownCount, leftStanding, gameDb, quadrantRumor, systemRumor,
                  leftZoneRumor);
    if (rightZone != nullptr) {
        addSystemZone(content, rightZone, true, width, knownCount, rightStanding, gameDb, quadrantRumor, systemRumor,
                      rightZoneRumor);
    }
    placeMapHoverLabel(*this, content, mapHoverDistanceText(distance), kMapHoverCornerFont, 100, CCPoint(1, 0),
                       CCPoint(width - 24, 218));
    finishContent(content, CCSize(width, 256), CCSize(width + 10, 266));
}

void KVHoverMap::addSystemZone(CCNode* content, KVEMapZoneModel* zone, bool right, float width, int knownCount,
                               KVECharacterRankModel* standing, KWGGameDb* gameDb, KVERumorQuadrantModel* quadrantRumor,
                               KVERumorPlanetModel* systemRumor, KVERumorZoneModel* zoneRumor) {
    const float half = static_cast<float>(static_cast<int>(width) / 2);
    const bool twoZones = width > 600;
    // The banner stands 14 points in from the outer edge, left or right, so two zones mirror each
    // other about the separator.
    placeMapHoverSprite(content, smallBanner(zone->getFactionId()), CCPoint(right ? 1 : 0, 0),
                        CCPoint(right ? width - 14 : 14, 130));
    placeMapHoverSprite(content, std::string(zoreMarkImage(zone->getBookmarkTypeId())) + ".png", CCPoint(0.5f, 0.5f),
                        CCPoint(right ? width - 34 : 32, 108));
    // The zone's name inside the header strip (212 down to 172).
    placeMapHoverLabel(*this, content, zone->getName(), kMapHoverZoneFont, half - 70, CCPoint(0, 0.5f),
                       CCPoint(right ? half + 4 : 64, 192));
    // In an 800-point box each zone's lines are 320 wide, starting at 70 or 410; a lone zone in a
    // 600-point box gets 520. This keeps the left zone's text, which ends at 390, on its side of
    // the middle at 400.
    const float lineWidth = (twoZones ? half : width) - 80;
    const float lineX = right ? half + 10 : 70;
    CCLabelBMFont* type = placeMapHoverLabel(
        *this, content, rowFormat("%s %s", factionShortName(zone->getFactionId()), zoneTypeName(zone->getZoneType())),
        kKWGFontBody, lineWidth, CCPoint(0, 1), CCPoint(lineX, 168));
    // Hung from the measured height of the type line, so a taller type line pushes the services
    // down: at 24 points high they start at y 144.
    placeMapHoverLabel(*this, content, zoneServiceText(zone, standing, zoneRumor), kMapHoverRowFont, lineWidth,
                       CCPoint(0, 1), CCPoint(lineX, 168 - type->getContentSize().height));
    addZoneMarks(content, zone, right, width, knownCount, standing, gameDb, quadrantRumor, systemRumor, zoneRumor);
}

void KVHoverMap::addZoneMarks(CCNode* content, KVEMapZoneModel* zone, bool right, float width, int knownCount,
                              KVECharacterRankModel* standing, KWGGameDb* gameDb, KVERumorQuadrantModel* quadrantRumor,
                              KVERumorPlanetModel* systemRumor, KVERumorZoneModel* zoneRumor) {
    // Mirrors a place about the middle of the box: in an 800-point box 80 becomes 720 for the
    // right zone, so marks are counted from the outer edge inward on both sides.
    auto markX = [right, width](float x) { return right ? width - x : x; };
    auto addMark = [content](const char* frame, float x) {
        if (CCSprite* mark = placeMapHoverSprite(content, frame, CCPoint(0.5f, 0.5f), CCPoint(x, 68))) {
            mark->setScale(0.8f);
        }
    };
    if (zone->getZoneType() == kMapHoverWildernessZone) {
        addMark("mapmark_explore.png", markX(80));
        // The stash mark takes the second place and needs a database; without one the zone is
        // drawn as if it held no stash.
        if (gameDb != nullptr && gameDb->countStashCargo(zone->getId()) >= 1) {
            addMark("mapmark_stash.png", markX(115));
        }
        // The ratings appear only for a system with a known count of at least 1. Their text is
        // anchored on the left, so its x is chosen per side instead of going through markX.
        if (knownCount >= 1) {
            placeMapHoverLabel(*this, content,
                               rowFormat("Explore: %d  Richness: %d  Danger: %d", zone->getExplorerRating(),
                                         zone->getRichnessRating(), zone->getDangerRating()),
                               kMapHoverRowFont, 450, CCPoint(0, 1), CCPoint(right ? 450 : 50, 32));
        }
    } else {
        const std::vector<std::string> marks = serviceMarkFrames(zone, standing, zoneRumor);
        // One place per entry of serviceMarkFrames, 35 points apart. The next step, 220, belongs
        // to the contact mark below, so a fifth service would need both an entry here and a new
        // arrangement.
        const float markXs[] = {80, 115, 150, 185};
        for (size_t i = 0; i < marks.size(); ++i) {
            addMark(marks[i].c_str(), markX(markXs[i]));
        }
        KVECharacterRankModel* rank = standing != nullptr ? standing : KVECharacterRankModel::create();
        const int permit = rank->getPermit();
        std::string trade;
        float tradeX = 0;
        // The law and starport figures need a known system, while the permit shows whenever it is
        // at least 1. Law 3, permit 2 and starport 5 give "Trade Law: 3  Permit: 2  Starport: 5";
        // the same permit in an unknown system gives "Trade Permit: 2", and with neither no label
        // is made.
        if (knownCount >= 1) {
            const int law = effectiveTradeLaw(*zone, quadrantRumor, systemRumor, zoneRumor);
            const int starport = effectiveStarportRating(*zone, zoneRumor);
            trade = permit >= 1 ? rowFormat("Trade Law: %d  Permit: %d  Starport: %d", law, permit, starport)
                                : rowFormat("Trade Law: %d  Starport: %d", law, starport);
            // The longer text with the permit starts 50 points further left than the one without.
            tradeX = permit >= 1 ? (right ? 420 : 20) : (right ? 470 : 70);
        } else if (permit >= 1) {
            trade = rowFormat("Trade Permit: %d", permit);
            tradeX = right ? 450 : 70;
        }
        if (!trade.empty()) {
            placeMapHoverLabel(*this, content, trade, kMapHoverRowFont, 450, CCPoint(0, 1), CCPoint(tradeX, 32));
        }
    }
    // Contact and mission marks are drawn for both kinds of zone. They are added in any case and
    // merely hidden when the count is 0, and their places stay fixed, so a lone mission mark does
    // not move into the contact's place.
    if (CCSprite* contact =
            placeMapHoverSprite(content, "mapmark_contact.png", CCPoint(0.5f, 0.5f), CCPoint(markX(220), 68))) {
        contact->setScale(0.8f);
        contact->setVisible(zone->getKnownContactCount() > 0);
    }
    if (CCSprite* mission =
            placeMapHoverSprite(content, "mapmark_mission.png", CCPoint(0.5f, 0.5f), CCPoint(markX(255), 68))) {
        mission->setScale(0.8f);
        mission->setVisible(zone->getKnownMissionStepCount() > 0);
    }
}
