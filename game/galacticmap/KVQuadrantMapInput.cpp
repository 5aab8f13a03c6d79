// The galactic map's controls and input: the HUD bar with its links, the
// navigation buttons, panning and pinching, long presses and taps on
// quadrants, the keys and the way back.
#include <algorithm>
#include <cmath>
#include <limits>

#include "db/KWGGameDb.h"
#include "engine/CCActionManager.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "engine/CCSequence.h"
#include "engine/CCSet.h"
#include "engine/CCSprite.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "game/advice/KVBarkBox.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/map/KVLinkId.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/SceneFade.h"
#include "ui/hovers/KVHoverMap.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The pinch has a fixed range of its own, while zoomIn() and zoomOut() stop at the members
// maxScale and minScale. setMapScale() does not clamp the scale it is given, so a new caller has
// to bring its own limits.
constexpr float kGalaxyPinchMin = 0.25f;
constexpr float kGalaxyPinchMax = 1.5f;
constexpr float kGalaxyPinchStep = 0.05f;
constexpr float kGalaxyZoomInStep = 0.1f;
constexpr float kGalaxyZoomOutStep = 0.06f;
constexpr float kGalaxyKeyPan = 64;
constexpr float kGalaxyBackFade = 0.18f;
// Both the plate and the menu of addNavButtons() use this depth. The menu is added after the
// plate, so it draws on top of it at the same depth.
constexpr int kGalaxyButtonZ = 21;

// Screen moves of the arrow and number-pad keys.
bool galaxyKeyPan(int keyCode, CCPoint& offset) {
    // The offset is how far the map itself slides, which is opposite to the way the view travels:
    // +64 in x pushes the map right and uncovers what lies to the left. The diagonal keys move the
    // full 64 on both axes.
    const float d = kGalaxyKeyPan;
    switch (keyCode) {
    case 37:
    case 100:
        offset = CCPoint(d, 0);
        return true;
    case 38:
    case 104:
        offset = CCPoint(0, -d);
        return true;
    case 39:
    case 102:
        offset = CCPoint(-d, 0);
        return true;
    case 40:
    case 98:
        offset = CCPoint(0, d);
        return true;
    case 97:
        offset = CCPoint(d, d);
        return true;
    case 99:
        offset = CCPoint(-d, d);
        return true;
    case 103:
        offset = CCPoint(d, -d);
        return true;
    case 105:
        offset = CCPoint(-d, -d);
        return true;
    default:
        // For a key that does not pan, offset is left as it was, so the caller has to look at the
        // result before using it.
        return false;
    }
}

float galaxyDistance(const CCPoint& a, const CCPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

// ---- Controls

void KVQuadrantMap::buildControls(engine::CCNode* controls) {
    controlsLayer = controls;
    KVXGameDataModel* game = getGameData();
    KVEMapQuadrantModel* quadrant = controller->getCurrentQuadrant();
    KVERegionModel* region = controller->getCurrentRegion();
    hud = KVRegionMapHudEverywhere::create();
    if (hud != nullptr) {
        hud->setRegionMap(controller);
        // Danger is the sum of the region's level bounds, not their average: levels 3 to 5 give 8.
        // readQuadrantFacts() uses the same sum, so the header and the quadrant panel agree.
        // Without a region the header gets 0.
        const int danger = region != nullptr ? region->getMinLevel() + region->getMaxLevel() : 0;
        const int left = hud->buildHeader(6, "Galactic Map", game->getTurn(),
                                          controller->getCharacterRank(quadrant->getFactionId())->getRep(), danger,
                                          quadrant->getFactionId());
        hud->buildStatusBar(left);
        hud->buildCreditTray(4, game->getMoney());
        // The links menu gets the key name for each option from 6001 to 6063, asked from the
        // controller, so the shown keys come from the same object that keyReleased() asks to turn
        // a key into an option.
        std::map<int, std::string> keys;
        for (int option = 6001; option <= 6063; ++option) {
            keys[option] = controller->shortcutName(option);
        }
        hud->buildLinksMenu(menu_selector(KVQuadrantMap::onContacts), menu_selector(KVQuadrantMap::onMissions),
                            menu_selector(KVQuadrantMap::onFactions), menu_selector(KVQuadrantMap::onRumors),
                            menu_selector(KVQuadrantMap::onAtlas), nullptr, menu_selector(KVQuadrantMap::onCrew),
                            menu_selector(KVQuadrantMap::consultOfficers), false, keys, this);
        hud->refreshAll();
        controls->addChildKeepZ(hud);
    }
    // The bark box goes on the parent of the controls, not on the controls themselves, because
    // openOverlay() hides the controls layer and a hidden node hides its children too. With no
    // parent, barkBox is not created here, so its users test it for null.
    if (engine::CCNode* scene = controls->getParent()) {
        barkBox = KVBarkBox::create(2, controller);
        if (barkBox != nullptr) {
            scene->addChildWithZ(barkBox, 24);
        }
    }
    addNavButtons(controls);
}

void KVQuadrantMap::addNavButtons(engine::CCNode* controls) {
    const CCSize size = getContentSize();
    KVXHoverLayer* hovers = KVXHoverLayer::create();
    // The hover layer lies at 30, above the buttons at 21, so a button's help text is not covered
    // by the neighbouring buttons or the plate.
    controls->addChildWithZ(hovers, 30);
    engine::CCSprite* plate = engine::CCSprite::createWithSpriteFrameName("main_menu_trio_bg.png");
    if (plate != nullptr) {
        // A sprite is placed by its centre, so half its size from the right and bottom edges sets
        // it flush in the corner. A plate of 200 by 80 on a 1024 wide layer is centred at 924, 40.
        plate->setPosition(CCPoint(size.width - plate->getContentSize().width / 2, plate->getContentSize().height / 2));
        controls->addChildWithZ(plate, kGalaxyButtonZ);
    }
    const std::string mapTitle = "Return to Quadrant";
    const std::string mapText =
        "Immediately display the main map. You can return to the zone where your ship is "
        "currently landed at no cost of fuel or time.";
    engine::CCMenu* menu = nullptr;
    // The compact layout has room for two buttons, map and back. The full layout adds ship status
    // and orbit. The nullptr at the end of both calls closes the variable argument list and must
    // stay last.
    if (isCompactLayout(-1)) {
        menu =
            engine::CCMenu::create(menuButtonWithHover("btn_mmain_map", this, menu_selector(KVLayer::returnToRootScene),
                                                       mapTitle, mapText, "", hovers),
                                   menuButtonWithHover("btn_mmain_back", this, menu_selector(KVQuadrantMap::onBack),
                                                       "Back", "Navigate back one screen.", "Esc", hovers),
                                   nullptr);
    } else {
        engine::CCMenuItemSprite* orbit = menuButtonWithHover(
            "btn_main_orbit", this, menu_selector(KVQuadrantMap::onOrbit), "Return to Orbit",
            "Immediately display system orbit. You can return to the zone or orbit your ship is currently in at no "
            "cost of fuel or time.",
            "", hovers);
        // The orbit button is still shown when the orbit is closed, but disabled. The state is
        // read once, when the controls are built.
        orbit->setEnabled(controller->isOrbitOpen());
        menu = engine::CCMenu::create(
            menuButtonWithHover("btn_main_status", this, menu_selector(KVQuadrantMap::onStatus), "Ship Status",
                                "Review your ship, other ships you own in dry dock or Captain's Log.",
                                controller->shortcutName(kLinkShipStatus), hovers),
            menuButtonWithHover("btn_main_map", this, menu_selector(KVLayer::returnToRootScene), mapTitle, mapText, "",
                                hovers),
            orbit,
            menuButtonWithHover("btn_main_back", this, menu_selector(KVQuadrantMap::onBack), "Back",
                                "Navigate back one screen.", "Esc", hovers),
            nullptr);
    }
    menu->alignItemsHorizontallyWithPadding(1);
    menu->setPosition(CCPoint(size.width - 128, 42));
    controls->addChildWithZ(menu, kGalaxyButtonZ);
}

void KVQuadrantMap::onContacts(engine::CCObject*) {
    openOverlay(kLinkContacts, currentQuadrantId);
}

void KVQuadrantMap::onMissions(engine::CCObject*) {
    openOverlay(kLinkMissions, currentQuadrantId);
}

void KVQuadrantMap::onFactions(engine::CCObject*) {
    openOverlay(kLinkFactions, currentQuadrantId);
}

void KVQuadrantMap::onRumors(engine::CCObject*) {
    openOverlay(kLinkRumors, currentQuadrantId);
}

void KVQuadrantMap::onAtlas(engine::CCObject*) {
    openOverlay(kLinkAtlas, currentQuadrantId);
}

// Goes through runShortcut(), so the button and the crew key share one path and cannot drift
// apart.
void KVQuadrantMap::onCrew(engine::CCObject*) {
    runShortcut(kLinkCrewManifest);
}

// Works as a toggle: if the status screen is already open, the button goes back instead of opening
// a second one.
void KVQuadrantMap::onStatus(engine::CCObject*) {
    if (controller->isStatusOpen()) {
        navigateBackWithTap(nullptr);
    } else {
        controller->openStatusScreen();
    }
}

void KVQuadrantMap::onOrbit(engine::CCObject*) {
    playSfx1();
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(2);
}

// ---- Leaving

void KVQuadrantMap::keyBackClicked() {
    onBack(nullptr);
}

// Back peels off one layer at a time: an open overlay or the officers' advice is closed first, and
// the scene is left on the next press.
void KVQuadrantMap::onBack(engine::CCObject*) {
    if (overlayOpen) {
        closeOverlay();
        return;
    }
    // Input is switched off before the fade starts, so a second press during the 0.18 seconds
    // cannot pop another scene. onEnterTransitionDidFinish() switches it on again when the map is
    // entered anew.
    setInputEnabled(false);
    popSceneWithFade(engine::CCDirector::sharedDirector(), kGalaxyBackFade);
}

void KVQuadrantMap::onEnterTransitionDidFinish() {
    KVLayer::onEnterTransitionDidFinish();
    overlayChanged();
    // From here on showPlannedRoute() refreshes the HUD itself. A route drawn before the
    // transition ended skipped that, and the refreshAll() below makes up for it.
    entered = true;
    if (hud != nullptr) {
        hud->refreshAll();
    }
    setInputEnabled(true);
}

// ---- Zoom and pan

float KVQuadrantMap::zoomInStep(float scale, float maxScale) {
    return scale < maxScale ? std::min(scale + kGalaxyZoomInStep, maxScale) : scale;
}

// The mirror of zoomInStep() with a finer step of 0.06. A scale at or below minScale is returned
// unchanged, so zooming out never enlarges the map.
float KVQuadrantMap::zoomOutStep(float scale, float minScale) {
    return scale > minScale ? std::max(scale - kGalaxyZoomOutStep, minScale) : scale;
}

float KVQuadrantMap::pinchStep(float scale, float ratio) {
    const float wanted = scale * ratio;
    // One move event changes the scale by at most 0.05 either way, so a jump of the fingers does
    // not make the map leap. At scale 1.0 a ratio of 1.2 asks for 1.2 and gets 1.05; a ratio of
    // 0.98 asks for 0.98 and gets it. The result is then held between 0.25 and 1.5.
    const float moved = scale + std::max(-kGalaxyPinchStep, std::min(kGalaxyPinchStep, wanted - scale));
    return std::max(kGalaxyPinchMin, std::min(kGalaxyPinchMax, moved));
}

void KVQuadrantMap::zoomIn() {
    setMapScale(zoomInStep(getScale(), maxScale));
}

void KVQuadrantMap::zoomOut() {
    setMapScale(zoomOutStep(getScale(), minScale));
}

void KVQuadrantMap::setMapScale(float scale) {
    const float old = getScale();
    // An unchanged scale needs no work, as when zoomInStep() is already at its limit. The test for
    // old also protects the division below.
    if (scale == old || old <= 0) {
        return;
    }
    const CCPoint position = getPosition();
    setScale(scale);
    // The position grows with the scale, so the map point at the parent's origin stays where it
    // is: going from 1.0 to 1.1 moves -200, 100 to -220, 110. The new scale is set before
    // keptOnGalaxy() runs, so that the edges can be worked out for the new size.
    setPosition(keptOnGalaxy(CCPoint(position.x * scale / old, position.y * scale / old)));
}

// Each move is kept short of the galaxy's edge from where the moves under
// way end, so a run of them stops there.
void KVQuadrantMap::moveView(const CCPoint& offset) {
    const CCPoint end = getActionManager()->positionAtEnd(this);
    // The move is relative, so it adds to moves still running instead of replacing them. What is
    // passed on is the clamped end minus the unclamped start: if 64 is asked for and 20 is left
    // before the edge, the map moves 20.
    runAction(engine::CCMoveBy::create(0.1f, keptOnGalaxy(end + offset) - end));
}

// ---- Touches

bool KVQuadrantMap::inIgnoreZone(const CCPoint& screenPoint) {
    return std::any_of(ignoreZones.begin(), ignoreZones.end(),
                       [&](const engine::CCRect& zone) { return zone.containsPoint(screenPoint); });
}

// The result may lie off the map. quadrantIdAt() and gateIdAt() test for that, so callers can pass
// it straight on to them.
CCPoint KVQuadrantMap::touchTile(engine::CCTouch* touch) {
    return tileAt(tiledMap->convertToNodeSpace(touch->getLocation()));
}

// 0 means no quadrant, both for an empty tile and for one off the map. The bounds test has to come
// first because tileIndex() is used directly as an array index.
int KVQuadrantMap::quadrantIdAt(const CCPoint& tile) {
    return isTileOnMap(tile) ? quadrantTiles[tileIndex(tile)] : 0;
}

int KVQuadrantMap::gateIdAt(const CCPoint& tile) {
    if (!isTileOnMap(tile)) {
        return 0;
    }
    // The widened touch area of gateTouchTiles has precedence. Where it holds 0, the tile of the
    // gate layer decides, if there is such a layer. A result of 0 means no gate.
    const int own = gateTouchTiles[tileIndex(tile)];
    return own != 0 || gateTiles == nullptr ? own : static_cast<int>(gateTiles->tileGIDAt(tile));
}

void KVQuadrantMap::ccTouchesBegan(engine::CCSet* began, engine::CCEvent*) {
    engine::CCTouch* first = nullptr;
    for (auto it = began->begin(); it != began->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        touches->addObject(touch);
        // -1 marks a free slot. The first new touch takes firstTouch, the next one with another ID
        // takes secondTouch, and further fingers are stored in touches without a slot. first stays
        // null if the first slot was already taken, so a second finger starts neither a hover nor
        // a long press.
        if (firstTouch == -1) {
            firstTouch = touch->getID();
            first = touch;
        } else if (secondTouch == -1 && touch->getID() != firstTouch) {
            secondTouch = touch->getID();
        }
    }
    // The touch has been recorded before this test, so one that begins in an ignore zone can still
    // pan and is still released by forgetTouches(). It just opens no hover and starts no long
    // press.
    if (first == nullptr || inIgnoreZone(first->getLocation())) {
        return;
    }
    const CCPoint tile = touchTile(first);
    const CCPoint mapPoint = tiledMap->convertToNodeSpace(first->getLocation());
    // A hovering pointer shows its hover at once, with quadrants taking precedence over gates.
    // hoverShown stays false here; it belongs to the long press, and tapEnded() hides a pointer's
    // hover.
    if (first->isHover()) {
        if (quadrantIdAt(tile) != 0) {
            showQuadrantHover(quadrantIdAt(tile), mapPoint);
        } else if (gateIdAt(tile) != 0) {
            showGateHover(gateIdAt(tile), mapPoint);
        }
        return;
    }
    if (quadrantIdAt(tile) != 0) {
        startLongPress(first);
    }
}

void KVQuadrantMap::startLongPress(engine::CCTouch* touch) {
    // The point is kept in the map's own coordinates, so it still names the same spot if the map
    // shifts a little during the 0.35 seconds of waiting.
    longPressPoint = tiledMap->convertToNodeSpace(touch->getLocation());
    longPressPending = true;
    engine::CCAction* wait = engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(0.35f),
        engine::CCCallFunc::create(this, callfunc_selector(KVQuadrantMap::showLongPressHover)));
    // The tag is what lets ccTouchesMoved() and ccTouchesEnded() stop the wait before it fires.
    wait->setTag(kQuadrantMapLongPressTag);
    runAction(wait);
}

void KVQuadrantMap::showLongPressHover() {
    longPressPending = false;
    const int quadrantId = quadrantIdAt(tileAt(longPressPoint));
    if (quadrantId == 0) {
        return;
    }
    showQuadrantHover(quadrantId, longPressPoint);
    // Tells ccTouchesMoved() to leave the map still under the hover, and ccTouchesEnded() to treat
    // the lifted finger as the end of the hover and not as a tap.
    hoverShown = true;
}

void KVQuadrantMap::ccTouchesMoved(engine::CCSet*, engine::CCEvent*) {
    if (hoverShown) {
        return;
    }
    // Small jitters are allowed: the long press is dropped once the travelled distance exceeds
    // dragThreshold. The distance is added up at the end of this method, so the test sees the sum
    // of the earlier events.
    if (longPressPending && dragDistance > dragThreshold) {
        stopActionByTag(kQuadrantMapLongPressTag);
        longPressPending = false;
    }
    if (touches->count() >= 2) {
        auto* a = static_cast<engine::CCTouch*>(touches->objectAtIndex(0));
        auto* b = static_cast<engine::CCTouch*>(touches->objectAtIndex(1));
        // The pinch needs the two oldest stored touches to be the holders of the two slots. After
        // one of several fingers has been lifted the pairs may no longer match, and the event is
        // then ignored.
        if (a->getID() != firstTouch || b->getID() != secondTouch) {
            return;
        }
        const float before = galaxyDistance(a->getPreviousLocation(), b->getPreviousLocation());
        // Two fingers on the same point give a distance of 0, which cannot serve as the divisor of
        // the ratio.
        if (before > 0) {
            setMapScale(pinchStep(getScale(), galaxyDistance(a->getLocation(), b->getLocation()) / before));
        }
        // An infinite distance stays infinite whatever is added, so the last finger to leave after
        // a pinch can never count as a tap. forgetTouches() sets it back to 0 once no touch is
        // left.
        dragDistance = std::numeric_limits<float>::infinity();
        return;
    }
    if (touches->count() == 1) {
        auto* touch = static_cast<engine::CCTouch*>(touches->objectAtIndex(0));
        if (touch->getID() != firstTouch) {
            return;
        }
        const CCPoint now = convertToNodeSpace(touch->getLocation());
        const CCPoint before = convertToNodeSpace(touch->getPreviousLocation());
        const float s = getScale();
        // convertToNodeSpace() divides by the map's scale, so the difference is multiplied by it
        // again to make the map follow the finger: at scale 0.5 a drag of 10 reads as 20 and is
        // turned back into 10.
        moveView(CCPoint((now.x - before.x) * s, (now.y - before.y) * s));
        // Adds up the length of the path, not the distance from the start. A finger that wanders
        // off and returns has therefore still dragged and does not tap.
        dragDistance += galaxyDistance(touch->getLocation(), touch->getPreviousLocation());
    }
}

void KVQuadrantMap::ccTouchesEnded(engine::CCSet* ended, engine::CCEvent*) {
    stopActionByTag(kQuadrantMapLongPressTag);
    longPressPending = false;
    if (hoverShown) {
        hoverShown = false;
        hideHovers();
    } else if (dragDistance < dragThreshold && touches->count() == 1 && ended->count() == 1) {
        tapEnded(static_cast<engine::CCTouch*>(*ended->begin()));
    }
    forgetTouches(ended);
}

void KVQuadrantMap::tapEnded(engine::CCTouch* touch) {
    if (touch->isHover()) {
        hideHovers();
        return;
    }
    if (inIgnoreZone(touch->getLocation())) {
        return;
    }
    const int quadrantId = quadrantIdAt(touchTile(touch));
    if (quadrantId != 0) {
        selectQuadrant(quadrantId);
    }
}

// A cancelled touch is released without passing through tapEnded(), so it selects nothing.
void KVQuadrantMap::ccTouchesCancelled(engine::CCSet* cancelled, engine::CCEvent*) {
    forgetTouches(cancelled);
}

void KVQuadrantMap::forgetTouches(engine::CCSet* gone) {
    for (auto it = gone->begin(); it != gone->end(); ++it) {
        auto* touch = static_cast<engine::CCTouch*>(*it);
        if (touch->getID() == firstTouch) {
            firstTouch = -1;
        }
        if (touch->getID() == secondTouch) {
            secondTouch = -1;
        }
        touches->removeObject(touch);
    }
    // The drag distance covers a whole gesture, so it is reset when the last finger is gone and
    // not when one of several is lifted.
    if (touches->count() == 0) {
        dragDistance = 0;
    }
}

// ---- Keys

void KVQuadrantMap::keyPressed(int keyCode) {
    CCPoint offset;
    if (keyCode == platform::KeyCodeTable::kPageUp) {
        zoomIn();
    } else if (keyCode == platform::KeyCodeTable::kPageDown) {
        zoomOut();
    } else if (galaxyKeyPan(keyCode, offset)) {
        moveView(offset);
    }
}

void KVQuadrantMap::keyReleased(int keyCode) {
    if (overlayOpen) {
        return;
    }
    if (keyCode == platform::KeyCodeTable::kPageUp || keyCode == platform::KeyCodeTable::kScrollUp) {
        zoomIn();
    } else if (keyCode == platform::KeyCodeTable::kPageDown || keyCode == platform::KeyCodeTable::kScrollDown) {
        zoomOut();
    }
    // The controller maps the key to a link option. One that runShortcut() does not know falls
    // into its default branch and does nothing.
    runShortcut(controller->shortcutOption(keyCode));
}

void KVQuadrantMap::runShortcut(int optionId) {
    switch (optionId) {
    case kLinkMissions:
    case kLinkFactions:
    case kLinkContacts:
    case kLinkRumors:
    case kLinkAtlas:
        openOverlay(optionId, currentQuadrantId);
        break;
    case kLinkGalacticMap:
        navigateBack(false);
        break;
    case kLinkCrewManifest:
        openCrewList();
        break;
    case kLinkCargo:
        if (hud != nullptr) {
            hud->openCargoList();
        }
        break;
    case kLinkShipStatus:
        controller->openStatusScreen();
        break;
    default:
        break;
    }
}
