/*
 * Builds the pane of one quest log entry and plots the course to the place it points at. init
 * reads the entry and has KVQuestLocation find its place; both are then kept and drive the rest:
 * the location's kind picks the caption in buildContent, its zone feeds addRumors, and its ids
 * feed planCourse. The two course buttons reach planCourse through plotRoute and navigate, which
 * differ in the go flag and in whether the map takes over afterwards.
 */
#include "game/status/KVStatusQuestStepList.h"

#include "db/KWGGameDb.h"
#include "engine/ccMacros.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusListParts.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEQuestLog2Model.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVMapOverlayDelegate.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;

KVStatusQuestStepList* KVStatusQuestStepList::create(int preState, KVRegionMap* regionMap) {
    auto* pane = new KVStatusQuestStepList();
    // A failed init ends in delete, since the object has not been autoreleased yet; the destructor
    // then drops whatever init had retained by that point.
    if (pane->init(preState, regionMap)) {
        pane->autorelease();
        return pane;
    }
    delete pane;
    return nullptr;
}

KVStatusQuestStepList::~KVStatusQuestStepList() {
    CC_SAFE_RELEASE(m_quest);
    CC_SAFE_RELEASE(m_location.contact);
    CC_SAFE_RELEASE(m_location.zone);
}

bool KVStatusQuestStepList::init(int preState, KVRegionMap* regionMap) {
    if (!KVLayer::init() || regionMap == nullptr) {
        return false;
    }
    adoptGameState(regionMap);
    m_quest = getGameDb()->readQuestLog2(preState);
    // Retained before the id is checked, so that the destructor's release is balanced on the
    // failing path too. An id of -1 makes create return null.
    m_quest->retain();
    if (m_quest->getId() == -1) {
        return false;
    }
    m_location = KVQuestLocation::find(*getGameDb(), *m_quest);
    // The location is a plain struct of pointers, so the pane takes its own hold on the two
    // models. Either may be null, depending on where the entry points.
    CC_SAFE_RETAIN(m_location.contact);
    CC_SAFE_RETAIN(m_location.zone);
    return true;
}

// A deadline of -1 is tested first, or it would count as passed. With the current turn at 500, a
// deadline of 480 gives "Very Soon" and one of 620 formats the 120 turns left; a deadline of
// exactly 500 still goes to formatDuration, with 0.
std::string KVStatusQuestStepList::deadlineText(int gameTurn, int currentTurn) {
    if (gameTurn == -1) return "Unknown";
    if (gameTurn < currentTurn) return "Very Soon";
    return formatDuration(gameTurn - currentTurn, true);
}

void KVStatusQuestStepList::addText(KVELinearLayer* pane, const std::string& text, const char* font, int style,
                                    const char* icon, float width) {
    m_texts.push_back(text);
    pane->addNode(textBox(text, -1, font, style, icon != nullptr ? icon : "", width));
}

KVELinearLayer* KVStatusQuestStepList::buildContent(float e) {
    // Cleared first, because each build adds its texts again and paneTexts must match the latest
    // pane only.
    m_texts.clear();
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->setSpacing(6);
    addText(pane, m_quest->getTitle(), kKVFontModalTitle, 2, nullptr, e);
    // Records name and value as one string, as in "Deadline: Very Soon", while the pane gets them
    // as a pair.
    auto caption = [this, pane, e](const char* name, const std::string& value) {
        m_texts.push_back(std::string(name) + " " + value);
        pane->addNode(labelPair(name, value, -1, 0, e));
    };
    // Kinds 1 and 6 name a contact, 4 a quadrant, 0 has no place and gets no caption; the
    // remaining kinds name a zone. A missing contact or zone leaves the value empty.
    const int kind = m_location.kind;
    if (kind == 1 || kind == 6) {
        caption("Contact:", m_location.contact != nullptr ? m_location.contact->fullName() : "");
    } else if (kind == 4) {
        caption("Quadrant:", getGameDb()->readMapQuadrant(m_location.quadrantId)->getName());
    } else if (kind != 0) {
        caption("Zone:", m_location.zone != nullptr ? m_location.zone->getName() : "");
    }
    caption("Deadline:", deadlineText(m_quest->getGameTurn(), getGameData()->getTurn()));
    pane->addNode(iconLabelBlock("Summary", -1, "icon_summary.png", CCPoint(0, 0), false, 1));
    addText(pane, m_quest->getDesc(), kKVFontBodySmallWhite, 3, nullptr, e);
    addRumors(pane, e);
    if (kind != 0) {
        pane->addNode(twoButtonBar("btn_text_waypoint", "Plot Course", "Prepare a course to this personal objective",
                                   "", "btn_text_navigate", "Plot and Navigate Now",
                                   "Immediately prepare and execute on a course to this personal objective", "", e,
                                   this, menu_selector(KVStatusQuestStepList::plotRoute),
                                   menu_selector(KVStatusQuestStepList::navigate), -1, -1));
    }
    return pane;
}

void KVStatusQuestStepList::addRumors(KVELinearLayer* pane, float e) {
    // Both rumors hang on the zone, the second through the zone's planet id, so an entry without a
    // zone shows neither. A rumor is shown only when its row exists and characterKnows is exactly
    // 1.
    KVEMapZoneModel* zone = m_location.zone;
    if (zone == nullptr) return;
    KWGGameDb* db = getGameDb();
    KVERumorZoneModel* zoneRumor = db->readRumorZone(zone->getId());
    if (zoneRumor->getId() != -1 && zoneRumor->getCharacterKnows() == 1) {
        addText(pane,
                rowFormat("%s: %s", zoneRumorName(zoneRumor->getRumorType()),
                          zoneRumorText(zoneRumor->getRumorType(), zone->getName().c_str())),
                kKVFontBodySmallBlue, 3, "mapmark_rumor.png", e);
    }
    KVERumorPlanetModel* planetRumor = db->readRumorPlanet(zone->getPlanetId());
    if (planetRumor->getId() != -1 && planetRumor->getCharacterKnows() == 1) {
        const std::string planet = db->readMapPlanetById(zone->getPlanetId())->getName();
        addText(pane,
                rowFormat("%s: %s", systemRumorName(planetRumor->getRumorType()),
                          systemRumorText(planetRumor->getRumorType(), planet.c_str())),
                kKVFontBodySmallBlue, 3, "mapmark_rumor.png", e);
    }
}

int KVStatusQuestStepList::planCourse(bool go) {
    if (m_location.quadrantId == -1) return 0;
    // Kind 4 aims at the quadrant as a whole, as does a place without a world id; planRoute then
    // gets 0 for the world.
    const bool toWorld = m_location.kind != 4 && m_location.worldId != -1;
    KVRegionMap* map = static_cast<KVRegionMap*>(getRegionMap());
    // The count includes the starting quadrant: 4 means 3 jumps, and 1 means the target is in the
    // current quadrant. Hence n - 1 in the toasts, and below 1 for no route.
    const int n = map->planRoute(m_location.quadrantId, toWorld ? m_location.worldId : 0, 0);
    if (n < 1) {
        showToast("No course to this personal objective can be plotted from here.");
        return 0;
    }
    map->navigateToWaypoint(go);
    if (m_mode != 1) {
        showToast(rowFormat("%d Jump Hyperwarp Course Plotted.", n - 1));
        if (m_overlayDelegate != nullptr) m_overlayDelegate->overlayHook(m_location.quadrantId);
    } else if (toWorld) {
        showToast(n == 1 ? std::string("Plotted Route within Quadrant to local System")
                         : rowFormat("Plotted Route to System %d Jumps Away", n - 1));
        if (n == 1 && m_overlayDelegate != nullptr) {
            KVERegionMapWorldModel* world = getGameDb()->readRegionMapWorld(m_location.regionId, m_location.worldId);
            m_overlayDelegate->highlightTile(CCPoint(world->getTileX(), world->getTileY()), true);
        }
    } else {
        showToast(n == 1 ? std::string("Already in the affected Quadrant")
                         : rowFormat("Plotted Route to Quadrant %d Jumps Away", n - 1));
    }
    return n;
}

void KVStatusQuestStepList::plotRoute(engine::CCObject*) {
    planCourse(false);
}

// The course is planned and started before the delegate is tested, so a pane without a delegate
// still sets out but does not leave for the map.
void KVStatusQuestStepList::navigate(engine::CCObject*) {
    if (planCourse(true) < 1 || m_overlayDelegate == nullptr) return;
    KVStatusListParts::leaveForMap(*this, *m_overlayDelegate, m_mode);
}
