// The decision side of the galactic map: the quadrant panel, the gate route
// it plots for the autopilot and the route drawn on the map, the overlays
// the map hosts and the hovers of quadrants and gates.
#include <algorithm>
#include <cstdio>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTMXTiledMap.h"
#include "game/advice/KVBarkBox.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVLinkId.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverMap.h"
#include "ui/lists/KVLayerHalfTableBase.h"
#include "ui/widgets/KVELinearLayerColumns.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Tags of the four children of a gate's line node. highlightGate() and clearGateHighlights() find
// them by these tags, so whatever builds the line has to use the same numbers.
constexpr int kRoutePlainLine = 1000;
constexpr int kRouteHighlightLine = 1001;
constexpr int kRouteArrowForward = 1002;
constexpr int kRouteArrowBack = 1003;

// One line of the quadrant panel.
struct QuadrantPanelRow {
    std::string text;
    // This pointer and font are borrowed, not copied, so the strings behind them must outlive the
    // row.
    const char* icon;  // null: no icon
    const char* font;
    bool across;  // spans both columns
};

// The facts the panel and the hover share.
struct QuadrantFacts {
    KVERegionModel* region = nullptr;
    // Number of planets per faction in the quadrant's region, indexed by faction ID.
    int systems[kKVHoverMapFactionCount] = {};
    int routeLength = -1;
    int danger = 0;
    int accepted = 0;
    int offered = 0;
    int contacts = 0;
};

// A text with its icon on the left, as one node of the given width.
engine::CCNode* quadrantPanelCell(KVQuadrantMap& map, const QuadrantPanelRow& row, float width) {
    engine::CCNode* cell = engine::CCNode::create();
    float left = 0;
    float height = 0;
    engine::CCSprite* icon = nullptr;
    if (row.icon != nullptr && engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(row.icon)) {
        icon = engine::CCSprite::createWithSpriteFrameName(row.icon);
        const float side = 36;
        // The longer side is brought to 36 and the other keeps its proportion: an icon of 72 by 48
        // is scaled by 0.5 to 36 by 24. The text then starts at 44. If the row has no icon or the
        // frame is not loaded, the text starts at the left edge and gets the full width.
        const float scale = side / std::max(icon->getContentSize().width, icon->getContentSize().height);
        icon->setScale(scale);
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        left = side + 8;
        height = side;
        cell->addChildKeepZ(icon);
    }
    // The bitmap fonts draw no tabs: the columns of a line become spaces.
    std::string shown = row.text;
    for (size_t at = shown.find('\t'); at != std::string::npos; at = shown.find('\t', at)) {
        // Two spaces replace each tab, so three tabs become six spaces. The search goes on from
        // the same index, which is fine since the inserted spaces contain no tab.
        shown.replace(at, 1, "  ");
    }
    engine::CCLabelBMFont* text = map.label(shown.c_str(), -1, row.font, width - left);
    text->setAnchorPoint(CCPoint(0, 0.5f));
    // The taller of icon and text sets the height of the cell. The icon can be centred only now,
    // because a wrapped text may be higher than 36.
    height = std::max(height, text->getContentSize().height);
    text->setPosition(CCPoint(left, height / 2));
    if (icon != nullptr) {
        icon->setPosition(CCPoint(0, height / 2));
    }
    cell->addChildKeepZ(text);
    cell->setContentSize(CCSize(width, height));
    cell->setAnchorPoint(CCPoint(0, 0));
    return cell;
}

}  // namespace

// ---- The quadrant panel

namespace {

QuadrantFacts readQuadrantFacts(KWGGameDb* gameDb, KVRegionMap* controller, KVEMapQuadrantModel* quadrant,
                                const std::map<int, int>& contactCounts) {
    QuadrantFacts facts;
    facts.region = gameDb->readRegion(quadrant->getRegionId());
    engine::CCArray* planets = gameDb->readMapPlanetsByRegion(quadrant->getRegionId());
    for (unsigned int i = 0; i < planets->count(); ++i) {
        const int faction = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(i))->getFactionId();
        // The ID is used as an array index, so planets whose faction lies outside the known range
        // are left out of the count.
        if (faction >= 0 && faction < kKVHoverMapFactionCount) {
            ++facts.systems[faction];
        }
    }
    facts.routeLength = gameDb->readMapRouteDistance(controller->getCurrentQuadrant()->getId(), quadrant->getId());
    facts.danger = facts.region->getMinLevel() + facts.region->getMaxLevel();
    facts.accepted = gameDb->countGameMissionsByRegion(quadrant->getRegionId());
    facts.offered = gameDb->countGameMissionsByRegionPending(quadrant->getRegionId());
    const auto contacts = contactCounts.find(quadrant->getId());
    // A quadrant missing from contactCounts has no contacts. Using find() leaves the map without a
    // new entry, and the const reference would not allow operator[] anyway.
    facts.contacts = contacts != contactCounts.end() ? contacts->second : 0;
    return facts;
}

// Builds the rows as plain data, apart from any drawing. selectQuadrant() turns them into cells
// and quadrantPanelTexts() takes just their texts, so both show the same facts in the same order:
// title, distance and danger, systems, counts, rumor, rare resource.
std::vector<QuadrantPanelRow> quadrantPanelRows(KVEMapQuadrantModel* quadrant, const QuadrantFacts& facts) {
    std::vector<QuadrantPanelRow> rows;
    rows.push_back({rowFormat("%s\t\t\t%s\t\t\t%s", quadrant->getName().c_str(), factionName(quadrant->getFactionId()),
                              regionKindName(facts.region->getRespawnDice())),
                    nullptr, kKWGFontTitle, true});
    rows.push_back({rowFormat("%s\t\t%d Danger\n", KVGateRoute::jumpsText(facts.routeLength).c_str(), facts.danger),
                    nullptr, kKVFontTableTitle, true});
    for (int faction = 0; faction < kKVHoverMapFactionCount; ++faction) {
        if (facts.systems[faction] > 0) {
            // These are the rows with across set to false, which selectQuadrant() lays out in
            // pairs. They follow one another without a break, so the pairs stay together. A
            // faction without systems gets no row.
            rows.push_back({rowFormat(facts.systems[faction] == 1 ? "%d %s System" : "%d %s Systems",
                                      facts.systems[faction], factionName(faction)),
                            factionSmallBannerImage(faction), kKWGFontSmallWhite, false});
        }
    }
    const struct {
        int count;
        const char* singular;
        const char* plural;
        const char* icon;
    } counts[] = {{facts.contacts, "Contact", "Contacts", "mapmark_contact.png"},
                  {facts.accepted, "Mission", "Missions", "mapmark_mission.png"},
                  {facts.offered, "Offered Mission", "Offered Missions", "mapmark_mission_new.png"}};
    for (const auto& count : counts) {
        // Counts of 0 are left out, so a quadrant without contacts or missions has no line saying
        // so.
        if (count.count > 0) {
            rows.push_back(
                {formatCount(count.count, count.singular, count.plural), count.icon, kKWGFontSmallWhite, true});
        }
    }
    if (quadrant->getRumorType() > 0) {
        rows.push_back({rowFormat("Rumor of %s", quadrant->getRumorName().c_str()), "mapmark_rumor.png",
                        kKWGFontSmallWhite, true});
    }
    if (quadrant->getResourceQuadrantId() > 0) {
        rows.push_back({rowFormat("Contacts in this quadrant can supply Rare %s", quadrant->getResourceName().c_str()),
                        "mapmark_rtg.png", kKWGFontSmallWhite, true});
    }
    return rows;
}

}  // namespace

std::vector<std::string> KVQuadrantMap::quadrantPanelTexts(KVEMapQuadrantModel* quadrant) {
    std::vector<std::string> texts;
    for (const QuadrantPanelRow& row :
         quadrantPanelRows(quadrant, readQuadrantFacts(getGameDb(), controller, quadrant, contactCounts))) {
        texts.push_back(row.text);
    }
    return texts;
}

void KVQuadrantMap::selectQuadrant(int quadrantId) {
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(quadrantId));
    if (quadrant == nullptr) {
        return;
    }
    // The selection is stored before the dialog opens, because onDialogResult() gets no quadrant:
    // plotGateRoute() and the atlas read it from these members.
    selectedQuadrantId = quadrantId;
    selectedTileX = quadrant->getTileX();
    selectedTileY = quadrant->getTileY();
    playSfx1();
    // The panel leaves 200 free beside it and never gets wider than 975: a layer 1024 wide gives
    // 824, one 1400 wide gives 975.
    const float width = std::min(getContentSize().width - 200, 975.0f);
    KVELinearLayerColumns* layout = KVELinearLayerColumns::create();
    layout->setWidth(static_cast<int>(width));
    layout->setColumnsWidth(static_cast<int>(width));
    bool inColumns = false;
    int column = 0;
    for (const QuadrantPanelRow& row :
         quadrantPanelRows(quadrant, readQuadrantFacts(getGameDb(), controller, quadrant, contactCounts))) {
        if (row.across) {
            // A row across both columns first ends any run of paired cells. inColumns is dropped
            // with it, so that the next narrow row sets up its two columns afresh.
            layout->clear();
            inColumns = false;
            layout->addCell(quadrantPanelCell(*this, row, width - 32), 0);
            continue;
        }
        if (!inColumns) {
            layout->reset(2);
            inColumns = true;
            column = 0;
        }
        // Narrow rows alternate between columns 1 and 2: three systems land in 1, 2 and 1. Column
        // 0 is used for the rows that span the panel.
        layout->addCell(quadrantPanelCell(*this, row, width / 2 - 30), column % 2 + 1);
        ++column;
    }
    layout->clear();
    showDialogWithContent(kQuadrantMapPanelDialog, "btn_modal_navigate", "btn_modal_atlas", "btn_modal_cancel", layout,
                          getParent() != nullptr ? getParent() : this, 99);
}

void KVQuadrantMap::onDialogResult(int dialogId, int result) {
    if (dialogId != kQuadrantMapPanelDialog) {
        return;
    }
    switch (result) {
    case 1: {
        // Both Found and SameQuadrant go on to the autopilot call. Just NoRoute stops here, with
        // the selection left as it is.
        const KVGateRoute::Outcome outcome = plotGateRoute();
        if (outcome == KVGateRoute::Outcome::NoRoute) {
            // No autopilot course exists: the ship stays, and the player
            // learns why instead of a route that goes nowhere.
            auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(selectedQuadrantId));
            showToast(rowFormat("No open hyperwarp route leads to %s.",
                                quadrant != nullptr ? quadrant->getName().c_str() : "that quadrant"));
            return;
        }
        controller->navigateToWaypoint(false);
        refreshHudAfterRoute();
        break;
    }
    case 2:
        openOverlay(kLinkAtlas, selectedQuadrantId);
        break;
    default:
        // Any other result gives up the selection. The tile goes back to -1, -1 together with the
        // ID, so no later route is plotted to a quadrant the player dismissed.
        selectedQuadrantId = -1;
        selectedTileX = -1;
        selectedTileY = -1;
        break;
    }
}

// ---- The route

KVGateRoute::Outcome KVQuadrantMap::plotGateRoute() {
    const CCPoint current = getCurrentTile();
    const CCPoint selected = getSelectedTile();
    // With the ship already there, the outcome is reported before any search, and the drawn route
    // and the waypoint stay untouched.
    if (current.equals(selected)) {
        return KVGateRoute::Outcome::SameQuadrant;
    }
    std::vector<int> path;
    const KVGateRoute::Outcome outcome = KVGateRoute::plot(
        getGameDb(), activeQuadrants, controller->getCurrentQuadrant()->getId(), current, selected, path);
    if (outcome != KVGateRoute::Outcome::Found) {
        // The planned route stays, and so does its drawing.
        return outcome;
    }
    clearGateHighlights();
    // The path does not contain the start, so the first leg runs from the current quadrant. From
    // quadrant 3 with a path of 5, 9 the gates 3 to 5 and 5 to 9 are lit, and the waypoint goes to
    // 9. Found has to mean at least one entry, since path.back() needs one.
    int from = controller->getCurrentQuadrant()->getId();
    for (int quadrantId : path) {
        highlightGate(from, quadrantId);
        from = quadrantId;
    }
    moveWaypointTo(path.back());
    if (KVMapShipSpriteBase* ship = controller->getShipSprite()) {
        // The ship's own destination tile is set to -1, -1, so an earlier target does not remain
        // beside the newly plotted course.
        ship->getShip()->setDestTileX(-1);
        ship->getShip()->setDestTileY(-1);
    }
    return outcome;
}

// Draws the route stored in the database, starting at the quadrant the map shows as current. It
// lights gates but does not put out old ones, so overlayHook() calls clearGateHighlights() first.
void KVQuadrantMap::showPlannedRoute() {
    engine::CCArray* steps = getGameDb()->readGamePathSteps();
    int from = currentQuadrantId;
    for (unsigned int i = 0; i < steps->count(); ++i) {
        const int to = static_cast<KVEGamePathStepModel*>(steps->objectAtIndex(i))->getQuadrantId();
        highlightGate(from, to);
        from = to;
    }
    if (steps->count() > 0) {
        int last = static_cast<KVEGamePathStepModel*>(steps->lastObject())->getQuadrantId();
        // A final step with quadrant 0 names no place for the waypoint, so the step before it is
        // used: steps 5, 9, 0 put the waypoint on 9.
        if (last == 0 && steps->count() >= 2) {
            last = static_cast<KVEGamePathStepModel*>(steps->objectAtIndex(steps->count() - 2))->getQuadrantId();
        }
        moveWaypointTo(last);
    }
    // While the scene is still coming in, the refresh is left to onEnterTransitionDidFinish().
    if (entered) {
        refreshHudAfterRoute();
    }
}

void KVQuadrantMap::highlightGate(int fromQuadrantId, int toQuadrantId) {
    KVEMapGateModel* gate = getGameDb()->readMapGateForQuadPair(fromQuadrantId, toQuadrantId);
    // A gate ID of -1 means that no gate joins the two quadrants. Such a leg, or one whose gate
    // has no line on the map, is skipped and the rest of the route is still drawn.
    engine::CCNode* holder = gate->getId() != -1 ? gateLine(gate->getId()) : nullptr;
    if (holder == nullptr) {
        return;
    }
    // The direction depends on which end the leg starts from. For a gate with quadrant 5 as its
    // first end, a leg from 8 to 5 shows the forward arrow and a leg from 5 to 8 the back arrow,
    // never both.
    const bool forward = gate->getQuadrant1_id() != fromQuadrantId;
    const struct {
        int tag;
        bool shown;
    } parts[] = {{kRoutePlainLine, false},
                 {kRouteHighlightLine, true},
                 {kRouteArrowForward, forward},
                 {kRouteArrowBack, !forward}};
    for (const auto& part : parts) {
        if (engine::CCNode* node = holder->getChildByTag(part.tag)) {
            node->setVisible(part.shown);
        }
    }
}

void KVQuadrantMap::clearGateHighlights() {
    engine::CCDictElement* element = nullptr;
    for (element = activeGates->firstElement(); element != nullptr; element = element->nextElement()) {
        // The integer key of activeGates is the gate ID, so the gates need not be read from the
        // database to find their lines.
        engine::CCNode* holder = gateLine(static_cast<int>(element->getIntKey()));
        if (holder == nullptr) {
            continue;
        }
        for (int tag : {kRoutePlainLine, kRouteHighlightLine, kRouteArrowForward, kRouteArrowBack}) {
            if (engine::CCNode* node = holder->getChildByTag(tag)) {
                // Undoes highlightGate(): the plain line returns, while the highlight and both
                // arrows disappear.
                node->setVisible(tag == kRoutePlainLine);
            }
        }
    }
    if (waypointSelector != nullptr) {
        // Fading changes the opacity and leaves the node in place, so the fade-in of
        // moveWaypointTo() can bring the same sprite back.
        waypointSelector->runAction(engine::CCFadeOut::create(0.1f));
    }
}

// The waypoint stands only on a quadrant the map placed; any other target
// (an inactive quadrant, a quadrant without a tile) leaves it hidden.
void KVQuadrantMap::moveWaypointTo(int quadrantId) {
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(quadrantId));
    if (waypointSelector == nullptr || quadrant == nullptr) {
        return;
    }
    const CCPoint tile(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY()));
    if (!isTileOnMap(tile)) {
        return;
    }
    waypointSelector->setPosition(tileCentre(tile));
    waypointSelector->runAction(engine::CCFadeIn::create(0.1f));
}

void KVQuadrantMap::refreshHudAfterRoute() {
    if (hud != nullptr) {
        hud->refreshAll();
    }
}

// ---- Overlays and the officers' advice

void KVQuadrantMap::openOverlay(int optionId, int quadrantId) {
    playSfx1();
    if (overlayLayer == nullptr) {
        return;
    }
    // The overlay is found by its tag, so the old one is removed before a new one is added under
    // the same tag. Otherwise two lists could share it and closeOverlay() would find just one of
    // them.
    overlayLayer->removeChildByTag(kQuadrantMapOverlayTag, true);
    KVLayerHalfTableBase* list = makeOverlay(optionId, quadrantId);
    if (list == nullptr) {
        return;  // the registry has told the player
    }
    // The list gets the map as its delegate. closeOverlay() depends on this link, as it merely
    // asks the list to close.
    list->setOverlayDelegate(this);
    overlayWidth = static_cast<int>(list->getPanelSize().width);
    overlayLayer->addChild(list, 1000, kQuadrantMapOverlayTag);
    // The HUD and the controls are hidden after the list is known to exist. Hiding them earlier
    // would leave the player without controls whenever makeOverlay() returns null.
    if (hud != nullptr) {
        hud->setVisible(false);
    }
    if (controlsLayer != nullptr) {
        controlsLayer->setVisible(false);
    }
    overlayOpen = true;
}

void KVQuadrantMap::consultOfficers(engine::CCObject*) {
    if (hud != nullptr && hud->isLinksPanelOpen()) {
        hud->toggleLinksPanel();
    }
    if (barkBox != nullptr) {
        barkBox->showTopic(2);
        // The advice is not a list in overlayLayer, yet it counts as an open overlay, so that Back
        // closes it instead of leaving the map and keyReleased() ignores the shortcuts.
        overlayOpen = true;
    }
}

void KVQuadrantMap::closeOverlay() {
    auto* list = overlayLayer != nullptr
                     ? dynamic_cast<KVLayerHalfTableBase*>(overlayLayer->getChildByTag(kQuadrantMapOverlayTag))
                     : nullptr;
    if (list != nullptr) {
        list->close();
        // With a list on screen, the HUD is not restored here but in overlayClosed(), once the
        // list has closed. Without one, the open overlay is the officers' advice, and the state is
        // reset directly below.
        return;
    }
    if (barkBox != nullptr) {
        barkBox->close();
    }
    overlayClosed();
}

// Reverses what openOverlay() changed. It is harmless after the officers' advice too, where the
// HUD and the controls were not hidden.
void KVQuadrantMap::overlayClosed() {
    overlayOpen = false;
    overlayWidth = 0;
    if (hud != nullptr) {
        hud->setVisible(true);
    }
    if (controlsLayer != nullptr) {
        controlsLayer->setVisible(true);
    }
}

void KVQuadrantMap::overlayChanged() {
    if (hud == nullptr) {
        return;
    }
    hud->setMissionsAlertVisible(getGameDb()->countGameMissions() > 0);
    KVMapShipSprite* ship = controller->getShipSprite();
    hud->setCrewAlertVisible(ship != nullptr && ship->getCrewWithUnspentPoints() > 0);
    hud->refresh();
}

// A tile off the map (a list's "no tile", -1, -1) flashes nothing.
void KVQuadrantMap::highlightTile(const CCPoint& tile, bool) {
    if (!isTileOnMap(tile)) {
        return;
    }
    const CCPoint centre = tileCentre(tile);
    centreOn(centre);
    engine::CCSprite* flash = engine::CCSprite::createWithSpriteFrameName("tile_highlight.png");
    if (flash == nullptr) {
        return;
    }
    // Starts fully transparent, so that the sprite does not flash up for a frame before the
    // fade-in takes hold.
    flash->setOpacity(0);
    flash->setScale(1.25f);
    flash->setPosition(centre);
    tiledMap->addChildWithZ(flash, 14);
    // The flash lasts 0.25 + 1.0 + 0.25 = 1.5 seconds and then removes itself, so nobody has to
    // keep a pointer to it.
    flash->runAction(engine::CCSequence::create(engine::CCFadeIn::create(0.25f), engine::CCDelayTime::create(1.0f),
                                                engine::CCFadeOut::create(0.25f), engine::CCRemoveSelf::create(true),
                                                nullptr));
    // Runs beside the fade: after 0.2 seconds it turns for 0.75 and is done at 0.95, well before
    // the sprite is removed at 1.5.
    flash->runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.2f), engine::CCEaseIn::create(engine::CCRotateBy::create(0.75f, 580.0f), 2.0f)));
}

void KVQuadrantMap::overlayHook(int quadrantId) {
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(quadrantId));
    if (quadrant == nullptr) {
        showToast(rowFormat("Could not locate valid Quadrant %d", quadrantId));
        return;
    }
    highlightTile(CCPoint(static_cast<float>(quadrant->getTileX()), static_cast<float>(quadrant->getTileY())), true);
    // The old highlights go first, because showPlannedRoute() only adds to what is lit, and gates
    // of a dropped route would stay bright.
    clearGateHighlights();
    showPlannedRoute();
}

void KVQuadrantMap::showToast(const std::string& text) {
    const CCSize window = getContentSize();
    // The toast is a child of the map, so its place in the window, centred and 154 up, is
    // converted into the map's own coordinates.
    showToastAt(text, convertToNodeSpace(CCPoint(window.width / 2, 154)));
    for (int tag : {kKVToastTag, kKVToastBackgroundTag}) {
        if (engine::CCNode* part = getChildByTag(tag)) {
            // Cancels the map's scale, so the toast keeps its size on screen: on a map at 0.5 a
            // part with scale 1 gets 2. This has to follow showToastAt(), which creates the parts.
            part->setScale(part->getScale() / getScale());
        }
    }
}

// ---- Hovers

void KVQuadrantMap::showQuadrantHover(int quadrantId, const CCPoint& mapPoint) {
    auto* quadrant = static_cast<KVEMapQuadrantModel*>(activeQuadrants->objectForIntKey(quadrantId));
    if (quadrant == nullptr || quadrantHover == nullptr) {
        return;
    }
    const QuadrantFacts facts = readQuadrantFacts(getGameDb(), controller, quadrant, contactCounts);
    // The hover counts one less than the route length: a length of 4 is shown as 3 jumps. Values
    // below 1, such as the default of -1, are passed on unchanged.
    const int jumps = facts.routeLength >= 1 ? facts.routeLength - 1 : facts.routeLength;
    quadrantHover->showQuadrant(getGameDb(), quadrant, facts.contacts, facts.accepted, facts.offered, jumps,
                                facts.systems, facts.danger, controller->getCharacterRank(quadrant->getFactionId()));
    // The hover would shrink and grow with the map. The inverse scale keeps its text at one size
    // on screen, whatever the zoom.
    quadrantHover->setScale(1.0f / getScale());
    // mapPoint is in the tiled map's coordinates. The hover gets the same spot twice, in the
    // coordinates of this layer and in those of the window.
    quadrantHover->placeAtWindowPoint(convertToNodeSpace(tiledMap->convertToWorldSpace(mapPoint)),
                                      tiledMap->convertToWorldSpace(mapPoint));
    quadrantHover->setVisible(true);
}

void KVQuadrantMap::showGateHover(int gateId, const CCPoint& mapPoint) {
    if (gateHover == nullptr) {
        return;
    }
    KVEMapGateModel* gate = getGameDb()->readMapGate(gateId);
    // An ID of -1 marks a gate that was not found. The test comes before its two quadrants are
    // looked up.
    if (gate->getId() == -1) {
        return;
    }
    gateHover->showQuadrantGate(controller, gate, getGameDb()->readMapQuadrant(gate->getQuadrant2_id()),
                                getGameDb()->readMapQuadrant(gate->getQuadrant1_id()));
    gateHover->setScale(1.0f / getScale());
    gateHover->placeAtWindowPoint(convertToNodeSpace(tiledMap->convertToWorldSpace(mapPoint)),
                                  tiledMap->convertToWorldSpace(mapPoint));
    gateHover->setVisible(true);
}

void KVQuadrantMap::hideHovers() {
    // Hides both hovers without asking which one is up, since either may have been opened, and
    // either pointer may be null.
    for (KVHoverMap* hover : {quadrantHover, gateHover}) {
        if (hover != nullptr) {
            hover->setVisible(false);
        }
    }
}
