// How the player moves the ship across a quadrant: the map's touches (drag,
// pinch, tap), the camera and zoom, and a voyage leg from start to stop with
// a ship-operations check queued every 1.5 tiles and the arrival queued
// behind everything the leg queued.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCRepeat.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSet.h"
#include "engine/CCSprite.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTouch.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/scene/KVShipCameraFollow.h"
#include "models/KVEGamePathStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapGateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionMapGateModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"

using engine::CCPoint;

namespace {

// What the crew says when a new order stops the ship under way, and why.
const char* const kAbortedVoyageRemark =
    "Navigation aborted. A new order while under way stops the ship where it is; give the course again to go on.";
// What the crew says when Travel is ordered with no course set.
const char* const kNoCourseRemark =
    "No course is set. Tap a world on the map, or choose Travel in Known Contacts or the atlas, to plot one.";

constexpr float kStepTiles = 1.5f;
constexpr float kBarSeconds = 0.16f;
constexpr float kMaxPinchScale = 1.2f;
constexpr float kMinPinchScale = 0.2f;
// What the HUD covers of the window: its bar with the strip of buttons
// under it at the top, the money tray and the travel tab at the bottom.
constexpr float kHudTopDepth = 112;
constexpr float kHudBottomDepth = 96;

// The timings of a leg at normal and at double map speed.
struct LegTiming {
    float tilesPerSecond;
    float turnSeconds;
    float engineSoundDelay;
    float stepWaitBefore;
    float stepWaitAfter;
};
constexpr LegTiming kNormalLeg{1.5f, 0.4f, 1.38f, 0.36f, 0.54f};
constexpr LegTiming kDoubleLeg{3.0f, 0.2f, 0.68f, 0.18f, 0.2f};

float tileDistance(const CCPoint& a, const CCPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

bool sameTile(const CCPoint& a, const CCPoint& b) {
    return a.x == b.x && a.y == b.y;
}

// The rotation that points the ship's nose along a heading (degrees
// anticlockwise from +x). The hull pictures the map carries are drawn nose
// along +x, and a node turns clockwise, so the nose leads at every heading.
float rotationToHead(float headingDegrees) {
    return headingDegrees * -1;
}

}  // namespace

// ---- Camera and zoom

void KVRegionMapScene::centerMapOn(const CCPoint& position, bool immediate, bool follow) {
    const float scale = getScale();
    const CCPoint p(position.x * scale, position.y * scale);
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    CCPoint centre(window.width * 0.5f * scale, window.height * 0.5f * scale);
    // An overlay panel over the right of the map moves the view's centre left.
    centre.x += viewShift();
    const CCPoint target = keptInView(CCPoint(centre.x - p.x, centre.y - p.y));
    if (immediate) {
        setPosition(target);
        followShip = follow;
        return;
    }
    // The camera follows once it has glided there.
    setMapScrolling(true);
    followAfterGlide = follow;
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCEaseInOut::create(engine::CCMoveTo::create(0.6f, target), 2),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::cameraGlideEnded))));
}

// A map short enough to show whole between the HUD's top and bottom
// stands in the middle of that band, out from under the bars, wherever the
// ship is on it; one narrow enough for the window stands in its middle,
// moved as far as an overlay panel moves the view's centre. A larger map
// keeps the ship at the view's centre as far as its edges let it: its top
// and foot stop at the bars' (every world and its name can come out from
// under the bars, at any zoom), its sides at the window's (the left one at
// the overlay panel's edge while one is open), so no black shows past the
// edge after a flight to a world there.
CCPoint KVRegionMapScene::centredWhereItFits(engine::CCTMXTiledMap* map, CCPoint target, float shift) {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const CCPoint low = map->convertToWorldSpace(CCPoint(0, 0));
    const CCPoint high = map->convertToWorldSpace(CCPoint(map->getContentSize().width, map->getContentSize().height));
    const float bottom = low.y + target.y - getPositionY();
    const float highest = window.height - kHudTopDepth - (high.y - low.y);
    if (highest >= kHudBottomDepth) {
        target.y += (kHudBottomDepth + highest) / 2 - bottom;
    } else {
        target.y += keptOverBand(bottom, bottom + high.y - low.y, kHudBottomDepth, window.height - kHudTopDepth);
    }
    const float left = low.x + target.x - getPositionX();
    const float spare = window.width - (high.x - low.x);
    if (spare >= 0) {
        target.x += spare / 2 + shift - left;
    } else {
        target.x += keptOverBand(left, left + high.x - low.x, 2 * shift, window.width);
    }
    return target;
}

// The shift that brings a map's side from low to high, longer than the
// band from start to end, over the whole band; 0 when it covers it.
float KVRegionMapScene::keptOverBand(float low, float high, float start, float end) {
    if (low > start) {
        return start - low;
    }
    return high < end ? end - high : 0.0f;
}

// Wherever a drag, a zoom, the keys or the camera take the map, it stays
// where the centring keeps it.
void KVRegionMapScene::setPosition(const CCPoint& position) {
    KVLayer::setPosition(keptInView(position));
    keepNamesOffBars();
}

// A world's name reaching under the HUD's top or bottom bar, or under the
// links menu's tab at the window's left, would be drawn under the HUD's
// texts and pictures, half read: it is not drawn until the map brings it
// back into the band between the bars, clear of the tab.
void KVRegionMapScene::keepNamesOffBars() {
    if (marksLayer == nullptr) {
        return;
    }
    const float top = engine::CCDirector::sharedDirector()->getWinSize().height - kHudTopDepth;
    const engine::CCRect tab =
        hud != nullptr && hud->getHudBar() != nullptr ? hud->getHudBar()->linksTabBox() : engine::CCRect();
    engine::CCArray* children = marksLayer->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* name = dynamic_cast<engine::CCLabelBMFont*>(children->objectAtIndex(i));
        if (name == nullptr) {
            continue;
        }
        const engine::CCSize size = name->getContentSize();
        const CCPoint low = name->convertToWorldSpace(CCPoint(0, 0));
        const CCPoint high = name->convertToWorldSpace(CCPoint(size.width, size.height));
        const bool underTab = tab.size.width > 0 && low.x < tab.getMaxX() && high.x > tab.getMinX() &&
                              low.y < tab.getMaxY() && high.y > tab.getMinY();
        const bool underRemark = remarkCover.size.width > 0 && low.x < remarkCover.getMaxX() &&
                                 high.x > remarkCover.getMinX() && low.y < remarkCover.getMaxY() &&
                                 high.y > remarkCover.getMinY();
        name->setVisible(low.y >= kHudBottomDepth && high.y <= top && !underTab && !underRemark);
    }
}

// A remark's bubble over the map: the names it meets stay out of sight
// while it stands, and come back once it has gone.
void KVRegionMapScene::hideNamesUnder(const engine::CCRect& box, float seconds) {
    remarkCover = box;
    keepNamesOffBars();
    stopActionByTag(kRegionRemarkCoverTag);
    engine::CCAction* uncover = engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(seconds),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::uncoverNamesUnderRemark)));
    uncover->setTag(kRegionRemarkCoverTag);
    runAction(uncover);
}

void KVRegionMapScene::uncoverNamesUnderRemark() {
    remarkCover = engine::CCRect();
    keepNamesOffBars();
}

void KVRegionMapScene::cameraGlideEnded() {
    setMapScrolling(false);
    followShip = followAfterGlide;
}

// The map point under the window point focus stays under it, as far as
// the map's edges let it.
void KVRegionMapScene::setMapScale(float scale, const CCPoint& focus) {
    const float old = getScale();
    if (scale == old || old == 0) {
        return;
    }
    const CCPoint held = convertToNodeSpace(focus);
    setScale(scale);
    const CCPoint now = convertToWorldSpace(held);
    setPosition(CCPoint(getPositionX() + focus.x - now.x, getPositionY() + focus.y - now.y));
}

// Where a key or the wheel zooms about: the ship while it is in sight
// between the bars, else the middle of the view.
CCPoint KVRegionMapScene::zoomFocus() {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const float top = window.height - kHudTopDepth;
    KVMapShipSprite* ship = getShipSprite();
    if (ship != nullptr && ship->getNode() != nullptr && ship->getNode()->getParent() != nullptr) {
        const CCPoint at = ship->getNode()->getParent()->convertToWorldSpace(ship->getNode()->getPosition());
        if (at.x >= 0 && at.x <= window.width && at.y >= kHudBottomDepth && at.y <= top) {
            return at;
        }
    }
    return CCPoint(window.width / 2 + viewShift(), (kHudBottomDepth + top) / 2);
}

// Where the camera, a drag or a zoom may take the map: the centring's
// place, so the map is never dragged or zoomed off the window, leaving it
// black.
CCPoint KVRegionMapScene::keptInView(const CCPoint& target) {
    engine::CCTMXTiledMap* map = getTileMap();
    return map != nullptr ? centredWhereItFits(map, target, viewShift()) : target;
}

// How far an overlay panel over the right of the map moves the view's
// centre left; 0 with none open.
float KVRegionMapScene::viewShift() const {
    return hud != nullptr && hud->isViewShifted() ? static_cast<float>(hud->getOverlayWidth() / 2) : 0;
}

void KVRegionMapScene::zoomIn() {
    if (getScale() < 1.2f) {
        setMapScale(getScale() + 0.1f, zoomFocus());
    }
}

void KVRegionMapScene::zoomOut() {
    if (getScale() > minimumScale) {
        setMapScale(getScale() - 0.06f, zoomFocus());
    }
}

// ---- Touches

void KVRegionMapScene::clearTouches() {
    activeTouches->removeAllObjects();
    dragDistance = 0;
    firstTouch = -1;
    secondTouch = -1;
    dragging = false;
}

void KVRegionMapScene::ccTouchesBegan(engine::CCSet* touches, engine::CCEvent*) {
    engine::CCTouch* first = nullptr;
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        activeTouches->addObject(touch);
        if (firstTouch == -1) {
            firstTouch = touch->getID();
            first = touch;
        } else if (secondTouch == -1 && touch->getID() != firstTouch) {
            secondTouch = touch->getID();
        }
    }
    if (activeTouches->count() == 1) {
        dragging = false;
    }
    if (first != nullptr) {
        hoverTouchBegan(first);
    }
}

void KVRegionMapScene::ccTouchesMoved(engine::CCSet* touches, engine::CCEvent*) {
    if (hoverShown) {
        return;
    }
    engine::CCTouch* first = nullptr;
    engine::CCTouch* second = nullptr;
    for (unsigned int i = 0; i < activeTouches->count(); ++i) {
        auto* touch = static_cast<engine::CCTouch*>(activeTouches->objectAtIndex(i));
        if (touch->getID() == firstTouch) {
            first = touch;
        } else if (touch->getID() == secondTouch) {
            second = touch;
        }
    }
    if (activeTouches->count() == 1 && first != nullptr && touches->containsObject(first)) {
        const CCPoint now = getTileMap()->convertToNodeSpace(first->getLocation());
        const CCPoint before = getTileMap()->convertToNodeSpace(first->getPreviousLocation());
        const float scale = getScale();
        const CCPoint at = getPosition();
        setPosition(CCPoint(at.x + (now.x - before.x) * scale, at.y + (now.y - before.y) * scale));
        const CCPoint g = first->getLocation();
        const CCPoint gp = first->getPreviousLocation();
        const bool wasTap = dragDistance < tapThreshold;
        dragDistance += tileDistance(g, gp);
        if (wasTap && dragDistance >= tapThreshold) {
            dragging = true;
            followShip = false;
            stopActionByTag(kRegionFollowActionTag);
            cancelPendingHover();
        }
        return;
    }
    if (activeTouches->count() >= 2 && first != nullptr && second != nullptr) {
        const float before = tileDistance(first->getPreviousLocation(), second->getPreviousLocation());
        const float now = tileDistance(first->getLocation(), second->getLocation());
        if (before <= 0) {
            return;
        }
        const float old = getScale();
        const float target = old * now / before;
        float scale = old;
        if (std::fabs(target - old) > 0.05f) {
            scale = target > old ? old + 0.05f : old - 0.05f;
        }
        scale = std::max(kMinPinchScale, std::min(kMaxPinchScale, scale));
        // A pinch zooms about the point between the fingers.
        const CCPoint a = first->getLocation();
        const CCPoint b = second->getLocation();
        setMapScale(scale, CCPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
        dragDistance = std::numeric_limits<float>::infinity();
        cancelPendingHover();
    }
}

void KVRegionMapScene::ccTouchesEnded(engine::CCSet* touches, engine::CCEvent* event) {
    const bool pointer = touches->count() == 1 && static_cast<engine::CCTouch*>(*touches->begin())->isHover();
    if (pointer) {
        // The pointer's hover stays while the pointer rests on its tile.
        ccTouchesCancelled(touches, event);
        return;
    }
    cancelPendingHover();
    if (hoverShown) {
        hideMapHover();
    } else if (dragDistance < tapThreshold && activeTouches->count() == 1 && touches->count() == 1 && !dragging &&
               getActionsPaused() != 1 && getActionBusy() == 0) {
        auto* touch = static_cast<engine::CCTouch*>(*touches->begin());
        if (!touch->isHover()) {
            resolveTap(touch);
        }
    }
    ccTouchesCancelled(touches, event);
}

void KVRegionMapScene::ccTouchesCancelled(engine::CCSet* touches, engine::CCEvent*) {
    for (auto it = touches->begin(); it != touches->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        activeTouches->removeObject(touch);
        if (touch->getID() == firstTouch) {
            firstTouch = -1;
        }
        if (touch->getID() == secondTouch) {
            secondTouch = -1;
        }
    }
    if (activeTouches->count() == 0) {
        dragDistance = 0;
    }
}

void KVRegionMapScene::resolveTap(engine::CCTouch* touch) {
    const CCPoint g = touch->getLocation();
    if (hudRects[5].containsPoint(g) && isActionQueueIdle()) {
        return;
    }
    // The map is played in the band between the HUD's bars: a tap under a
    // bar is the bar's, whatever of the map lies beneath it.
    const float top = engine::CCDirector::sharedDirector()->getWinSize().height - kHudTopDepth;
    const bool onHud = std::any_of(std::begin(hudRects), std::end(hudRects),
                                   [&g](const engine::CCRect& area) { return area.containsPoint(g); });
    if (onHud || g.y < kHudBottomDepth || g.y > top) {
        playEffect(24, false);
        return;
    }
    CCPoint tile = tappedTile(getTileMap()->convertToNodeSpace(g));
    if (!containsTile(tile)) {
        return;
    }
    KVMapShipSprite* ship = getShipSprite();
    const bool moving = ship != nullptr && ship->isMoving();
    int worldId = worldIdAt(tile);
    if (worldId == 0 && isActionQueueIdle() && !moving) {
        const CCPoint around[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        for (const CCPoint& offset : around) {
            const CCPoint next(tile.x + offset.x, tile.y + offset.y);
            if (containsTile(next) && worldIdAt(next) != 0) {
                tile = next;
                worldId = worldIdAt(next);
                break;
            }
        }
    }
    const int gateId = gateIdAt(tile);
    if (worldId != 0 && isActionQueueIdle() && !moving) {
        if (sameTile(tile, shipTile())) {
            playEffect(1, false);
            KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
            orbit.param1 = worldId;
            orbit.param2 = 0;
            queueMapAction(orbit);
            return;
        }
    } else if (gateId != 0 && isActionQueueIdle()) {
        if (moving) {
            abortVoyage(true);
            return;
        }
        if (sameTile(tile, shipTile())) {
            KVPendingMapAction jump = KVPendingMapAction::make(KVMapActionType::JumpGate);
            jump.param1 = gateId;
            queueMapAction(jump);
            playEffect(1, false);
            return;
        }
        playEffect(1, false);
    } else if (ship != nullptr && moving) {
        abortVoyage(true);
        return;
    }
    // A queued entry is about to open its screen or dialog over the map: a
    // tap meant for that sets no course under it.
    if (!isActionQueueIdle()) {
        playEffect(24, false);
        return;
    }
    setOrGo(tile);
}

CCPoint KVRegionMapScene::tappedTile(const CCPoint& point) {
    if (marksLayer != nullptr && marksLayer->isVisible()) {
        for (const NameTap& tap : worldNameTaps) {
            if (tap.name->isVisible() && tap.box.containsPoint(point)) return tap.tile;
        }
    }
    return positionToTile(point);
}

void KVRegionMapScene::setOrGo(const CCPoint& tile) {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr) {
        return;
    }
    if (isTapOnlyWaypoint()) {
        KVEGameShipModel* row = ship->getShip();
        row->setDestTileX(static_cast<int>(tile.x));
        row->setDestTileY(static_cast<int>(tile.y));
        getGameDb()->updateShipDestination(row->getId(), row->getDestTileX(), row->getDestTileY());
        refreshHud();
    } else if (askBeforeVoyage(tile)) {
        playEffect(1, false);
        return;
    } else {
        moveShip(tile);
    }
    showWaypointMarker(tileToPosition(tile));
    playEffect(1, false);
}

// ---- A leg of the voyage

void KVRegionMapScene::chargeOneStep() {
    KVMapShipSprite* ship = getShipSprite();
    KVEGameShipModel* row = ship->getShip();
    row->setFuel(std::max(0, row->getFuel() - ship->getEngine()->getMapFuelCost()));
}

// Stops a flying ship where it is: one step's fuel and one turn.
void KVRegionMapScene::abortVoyage(bool withSound) {
    if (hud != nullptr) {
        hud->crewRemark(kAbortedVoyageRemark);
    }
    chargeOneStep();
    getGameData()->setTurn(getGameData()->getTurn() + 1);
    stopShip(false);
    if (withSound) {
        playEffect(24, false);
    }
}

void KVRegionMapScene::leaveLanding() {
    KWGGameDb* gameDb = getGameDb();
    if (getLandedZoneId() != 0) {
        setLandedZoneId(0);
        gameDb->deleteGameState(48);
    }
    if (getCurrentWorldId() != 0) {
        setCurrentWorldId(0);
        gameDb->deleteGameState(60);
    }
    if (hud != nullptr) {
        hud->setLandButtonEnabled(false);
    }
}

void KVRegionMapScene::moveShip(const CCPoint& tile) {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr) {
        return;
    }
    const CCPoint from = shipTile();
    if (sameTile(tile, from) && getLandedZoneId() != 0) {
        returnToLandedZone();
        return;
    }
    // A leg needs a tile of this map to fly to.
    if (!containsTile(tile)) {
        return;
    }
    leaveLanding();
    voyageHeldByMenu = false;  // a new leg replaces one the menu held
    KVEGameShipModel* row = ship->getShip();
    row->setDestTileX(static_cast<int>(tile.x));
    row->setDestTileY(static_cast<int>(tile.y));
    getGameDb()->updateShipDestination(row->getId(), row->getDestTileX(), row->getDestTileY());
    if (marksLayer != nullptr) {
        marksLayer->setVisible(false);
    }
    engine::CCNode* node = ship->getNode();
    const CCPoint start = shipPosition();
    const CCPoint target = tileToPosition(tile);
    const float angle = std::atan2(target.y - start.y, target.x - start.x);
    setVoyageSteps(0);
    const float dist = tileDistance(from, tile);
    const LegTiming& timing = isMapSpeedDouble() ? kDoubleLeg : kNormalLeg;
    const int steps = static_cast<int>(dist / kStepTiles);

    if (node != nullptr) {
        engine::CCAction* leg = engine::CCSequence::create(
            engine::CCEaseIn::create(engine::CCRotateTo::create(timing.turnSeconds, rotationToHead(angle * 57.29578f)),
                                     4),
            engine::CCMoveTo::create(dist / timing.tilesPerSecond, target),
            engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::legArrived)), nullptr);
        leg->setTag(kRegionLegActionTag);
        node->runAction(leg);
        if (steps > 0) {
            node->runAction(engine::CCRepeat::create(
                engine::CCSequence::create(
                    engine::CCDelayTime::create(timing.stepWaitBefore),
                    engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::voyageStep)),
                    engine::CCDelayTime::create(timing.stepWaitAfter), nullptr),
                static_cast<unsigned int>(steps)));
        }
        node->runAction(engine::CCRepeatForever::create(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kBarSeconds),
            engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::layWaypointBar)))));
    }
    engine::CCAction* sound = engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(timing.engineSoundDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVRegionMapScene::startEngineSound)));
    sound->setTag(kRegionEngineSoundTag);
    runAction(sound);
    playEffect(73, false);
    ship->setMoving(true);
    centerMapOn(shipPosition(), true, true);
    if (node != nullptr) {
        engine::CCAction* follow = KVShipCameraFollow::create(this, node);
        follow->setTag(kRegionFollowActionTag);
        runAction(follow);
    }
    if (steps == 0) {
        chargeOneStep();
        getGameData()->setTurn(getGameData()->getTurn() + 2);
        refreshHud();
    }
    if (node == nullptr) {
        stopShipAt(tile, true);
    }
}

void KVRegionMapScene::legArrived() {
    stopShip(true);
}

void KVRegionMapScene::startEngineSound() {
    if (!isSfxMuted()) {
        engineSoundId = playEffect(25, true);
    }
}

void KVRegionMapScene::layWaypointBar() {
    KVMapShipSprite* ship = getShipSprite();
    if (waypointBar == nullptr || ship == nullptr) {
        return;
    }
    KVEGameShipModel* row = ship->getShip();
    const CCPoint from = shipPosition();
    const CCPoint to =
        tileToPosition(CCPoint(static_cast<float>(row->getDestTileX()), static_cast<float>(row->getDestTileY())));
    const int squares =
        static_cast<int>((to.x - from.x) * (to.x - from.x)) + static_cast<int>((to.y - from.y) * (to.y - from.y));
    const float length = std::sqrt(static_cast<float>(squares));
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    waypointBar->setPosition(CCPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    waypointBar->setRotation(angle * -57.29578f);
    waypointBar->setScaleX((length - getTileMap()->getTileSize().width) / 9);
}

void KVRegionMapScene::voyageStep() {
    setVoyageSteps(getVoyageSteps() + 1);
    queueMapAction(KVPendingMapAction::make(KVMapActionType::ShipOperations));
}

void KVRegionMapScene::stopShip(bool queueArrival) {
    if (getShipSprite() == nullptr) {
        return;
    }
    stopShipAt(tileUnderShip(), queueArrival);
}

CCPoint KVRegionMapScene::tileUnderShip() {
    engine::CCNode* node = getShipSprite()->getNode();
    return node != nullptr && node->getParent() != nullptr ? positionToTile(node->getPosition()) : shipTile();
}

void KVRegionMapScene::writeShipUnderWay() {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr || !ship->isMoving()) {
        return;
    }
    const CCPoint tile = tileUnderShip();
    KVEGameShipModel* row = ship->getShip();
    getGameDb()->updateShipPosition(row->getId(), static_cast<int>(tile.x), static_cast<int>(tile.y),
                                    row->getFacingDir(), row->getFuel());
}

void KVRegionMapScene::stopShipAt(const CCPoint& tile, bool queueArrival) {
    KVMapShipSprite* ship = getShipSprite();
    playEffect(74, false);
    engine::CCNode* node = ship->getNode();
    if (node != nullptr) {
        node->stopAllActions();
    }
    stopActionByTag(kRegionFollowActionTag);
    stopActionByTag(kRegionEngineSoundTag);
    if (engineSoundId != 0) {
        stopEffect(engineSoundId);
    }
    engineSoundId = 0;

    KWGGameDb* gameDb = getGameDb();
    KVEGameShipModel* row = ship->getShip();
    ship->setTileX(static_cast<int>(tile.x));
    ship->setTileY(static_cast<int>(tile.y));
    row->setTileX(ship->getTileX());
    row->setTileY(ship->getTileY());
    row->setFacingDir(node != nullptr ? static_cast<int>(node->getRotation()) : row->getFacingDir());
    gameDb->updateShipPosition(row->getId(), row->getTileX(), row->getTileY(), row->getFacingDir(), row->getFuel());
    ship->setAverageSpirit(gameDb->averageCrewSpirit(row->getId()));
    ship->setUnpaidCrew(gameDb->countCrewUnpaid(row->getId(), getGameData()->getTurn()));
    ship->setMoving(false);
    // The reached destination is cleared in the save too, so a reload does
    // not fly the ship back to a waypoint it has already reached; the HUD
    // refreshed after it tells no distance to a waypoint left behind.
    if (row->getDestTileX() == ship->getTileX() && row->getDestTileY() == ship->getTileY()) {
        row->setDestTileX(-1);
        row->setDestTileY(-1);
        gameDb->updateShipDestination(row->getId(), -1, -1);
    }
    refreshHud();
    if (marksLayer != nullptr) {
        marksLayer->setVisible(true);
    }
    const CCPoint destination(static_cast<float>(row->getDestTileX()), static_cast<float>(row->getDestTileY()));
    if (containsTile(destination)) {
        showWaypointMarker(tileToPosition(destination));
    } else {
        showMarkerForNextLeg();
    }
    if (queueArrival) {
        queueArrivalAt(tile);
    }
}

void KVRegionMapScene::queueArrivalAt(const CCPoint& tile) {
    const int worldId = worldIdAt(tile);
    if (worldId != 0) {
        KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit, kMapActionPriorityLast);
        orbit.param1 = worldId;
        orbit.param2 = 0;
        queueMapAction(orbit);
        return;
    }
    const int gateId = gateIdAt(tile);
    if (gateId != 0) {
        KVPendingMapAction jump = KVPendingMapAction::make(KVMapActionType::JumpGate, kMapActionPriorityLast);
        jump.param1 = gateId;
        queueMapAction(jump);
    }
}

// ---- Route legs

bool KVRegionMapScene::gateTileOfStep(int quadrantId, CCPoint& tile) {
    KWGGameDb* gameDb = getGameDb();
    KVEMapGateModel* gate = gameDb->readMapGateForQuadPair(getCurrentQuadrant()->getId(), quadrantId);
    const int number = gate->getQuadrant1_id() == quadrantId ? gate->getQuadrant2_dir() : gate->getQuadrant1_dir();
    KVERegionMapGateModel* place = gameDb->readRegionMapGate(getCurrentQuadrant()->getRegionId(), number);
    if (place->getId() == -1) {
        return false;
    }
    tile = CCPoint(static_cast<float>(place->getTileX()), static_cast<float>(place->getTileY()));
    return true;
}

// The tile of a route step; false when the step names no leg of this map.
bool KVRegionMapScene::legTileOf(KVEGamePathStepModel* step, CCPoint& tile) {
    if (step->getId() == -1) {
        return false;
    }
    bool found = false;
    if (step->getQuadrantId() != 0) {
        found = gateTileOfStep(step->getQuadrantId(), tile);
    } else if (step->getWorldId() != 0) {
        KVERegionMapWorldModel* place =
            getGameDb()->readRegionMapWorld(getCurrentQuadrant()->getRegionId(), step->getWorldId());
        found = place->getId() != -1;
        tile = CCPoint(static_cast<float>(place->getTileX()), static_cast<float>(place->getTileY()));
    }
    return found && containsTile(tile);
}

// With no destination left on this map: the marker goes to the route's next
// leg, and with no route left it goes away rather than stay on the ship.
void KVRegionMapScene::showMarkerForNextLeg() {
    KVEGamePathStepModel* step = getGameDb()->readGamePathStep();
    CCPoint tile;
    if (step->getId() != -1 && legTileOf(step, tile)) {
        showWaypointMarker(tileToPosition(tile));
        return;
    }
    if (step->getId() == -1 || (step->getQuadrantId() == 0 && step->getWorldId() == 0)) {
        if (waypointMarker != nullptr) {
            waypointMarker->setVisible(false);
        }
        if (waypointBar != nullptr) {
            waypointBar->setVisible(false);
        }
    }
}

void KVRegionMapScene::travelOrder() {
    // The order sets no course under a screen a queued entry is about to open.
    if (isActionQueueIdle()) {
        navigateToWaypoint(true);
    }
}

void KVRegionMapScene::navigateToWaypoint(bool go) {
    KVMapShipSprite* ship = getShipSprite();
    if (ship == nullptr) {
        return;
    }
    if (ship->isMoving()) {
        abortVoyage(false);
        if (marksLayer != nullptr) {
            marksLayer->setVisible(true);
        }
        return;
    }
    // Nor does a voyage start while the fuel question waits for its answer.
    if (getActionBusy() != 0 || (go && isAskingBeforeVoyage())) {
        return;
    }
    followShip = false;
    KVEGameShipModel* row = ship->getShip();
    const CCPoint destination(static_cast<float>(row->getDestTileX()), static_cast<float>(row->getDestTileY()));
    if (containsTile(destination)) {
        if (go && !askBeforeVoyage(destination)) {
            moveShip(destination);
        }
        showWaypointMarker(tileToPosition(destination));
    } else {
        KVEGamePathStepModel* step = getGameDb()->readGamePathStep();
        CCPoint leg;
        if (step->getId() == -1) {
            if (getLandedZoneId() != 0) {
                returnToLandedZone();
                return;
            }
            centerMapOn(tileToPosition(shipTile()), true, true);
            if (go && hud != nullptr) {
                hud->crewRemark(kNoCourseRemark);
            }
        } else if (legTileOf(step, leg)) {
            // A step whose leg has no place on this map is not flown.
            if (go) {
                if (!askBeforeVoyage(leg)) {
                    moveShip(leg);
                }
            } else {
                row->setDestTileX(static_cast<int>(leg.x));
                row->setDestTileY(static_cast<int>(leg.y));
                getGameDb()->updateShipDestination(row->getId(), row->getDestTileX(), row->getDestTileY());
            }
            showWaypointMarker(tileToPosition(leg));
        }
    }
    refreshHud();
}

void KVRegionMapScene::returnToLandedZone() {
    KVMapShipSprite* ship = getShipSprite();
    if (!isActionQueueIdle() || !isZoneInGalaxy(getLandedZoneId()) || ship == nullptr || ship->isMoving()) {
        return;
    }
    const int worldId = worldIdAt(shipTile());
    if (worldId == 0) {
        return;
    }
    playEffect(1, false);
    KVPendingMapAction orbit = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
    orbit.param1 = worldId;
    orbit.param2 = getLandedZoneId();
    queueMapAction(orbit);
}
