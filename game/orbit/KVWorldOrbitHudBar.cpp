// The orbit screen's HUD bar: the header with the world's name, the date,
// the captain's standing with the world's faction and its danger; the status
// bar and the credits tray; and the links menu to the game's lists. Hosts
// refresh it after every change instead of building it again.
#include "db/KWGGameDb.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/map/KVLinkId.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"

namespace {

// The orbit's kind of screen in the bar's header.
constexpr int kOrbitHeaderKind = 3;
// Inside the content layer the bar draws above the operations menu (21) and its backdrop (20),
// which are added to the same layer.
constexpr int kOrbitHudBarZ = 23;
constexpr int kOrbitAdviceTopic = 3;

}  // namespace

// The new bar is stored with setHudBar before anything is written into it, because
// writeHudBarHeader works on m_hudBar and takes no bar as a parameter.
void KVWorldOrbit::buildHudBar() {
    KVRegionMapHudEverywhere* bar = KVRegionMapHudEverywhere::create();
    if (bar == nullptr) {
        engine::CCLog("orbit: the HUD bar could not be built");
        return;
    }
    setHudBar(bar);
    bar->setRegionMap(m_orbitMap);
    // The header comes first: writeHudBarHeader returns the x of its left edge, and the status bar
    // is built from that value.
    bar->buildStatusBar(writeHudBarHeader());
    bar->buildCreditTray(0, getGameData()->getMoney());
    m_contentLayer->addChildWithZ(bar, kOrbitHudBarZ);
    bar->buildLinksMenu(menu_selector(KVWorldOrbit::openContactList), menu_selector(KVWorldOrbit::openMissionList),
                        menu_selector(KVWorldOrbit::openRankList), menu_selector(KVWorldOrbit::openRumorList),
                        menu_selector(KVWorldOrbit::openZoreAtlas), menu_selector(KVWorldOrbit::openGalacticMap),
                        menu_selector(KVWorldOrbit::openCrewManifest), menu_selector(KVWorldOrbit::openOfficersAdvice),
                        false, hotkeyTexts(), this);
}

// New values and dirty marks are set first and refreshAll comes last, so the redraw sees them
// together. Without a bar this does nothing, so callers need no check of their own.
void KVWorldOrbit::refreshHudBar() {
    if (m_hudBar == nullptr) {
        return;
    }
    // The returned left edge matters only when the status bar is first built, so it is dropped
    // here.
    writeHudBarHeader();
    m_hudBar->buildCreditTray(0, getGameData()->getMoney());
    KVMapShipSprite* ship = m_orbitMap->getShipSprite();
    m_hudBar->setMissionsAlertVisible(getGameDb()->countQuestLog2() > 0);
    // Without a ship sprite the crew alert is switched off rather than left as it was.
    m_hudBar->setCrewAlertVisible(ship != nullptr && ship->getCrewWithUnspentPoints() > 0);
    m_hudBar->setFuelDirty(true);
    m_hudBar->setHpDirty(true);
    m_hudBar->setHullDirty(true);
    m_hudBar->refreshAll();
}

int KVWorldOrbit::writeHudBarHeader() {
    KVEMapPlanetModel* world = getPlanet();
    KVECharacterRankModel* rank = m_orbitMap->getCharacterRank(world->getFactionId());
    // A missing rank row for the world's faction shows as a standing of 0.
    return m_hudBar->buildHeader(kOrbitHeaderKind, world->getName(), getGameData()->getTurn(),
                                 rank != nullptr ? rank->getRep() : 0, world->getDanger(), world->getFactionId());
}

// ---- The links

void KVWorldOrbit::openContactList(engine::CCObject*) {
    // The list links only play the tap sound and pass an id on; openLink alone decides how the
    // screen opens.
    playSfx1();
    openLink(kLinkContacts);
}

void KVWorldOrbit::openMissionList(engine::CCObject*) {
    playSfx1();
    openLink(kLinkMissions);
}

void KVWorldOrbit::openRankList(engine::CCObject*) {
    playSfx1();
    openLink(kLinkFactions);
}

void KVWorldOrbit::openRumorList(engine::CCObject*) {
    playSfx1();
    openLink(kLinkRumors);
}

void KVWorldOrbit::openZoreAtlas(engine::CCObject*) {
    playSfx1();
    openLink(kLinkAtlas);
}

void KVWorldOrbit::openGalacticMap(engine::CCObject*) {
    playSfx1();
    openLink(kLinkGalacticMap);
}

void KVWorldOrbit::openCrewManifest(engine::CCObject*) {
    playSfx1();
    openLink(kLinkCrewManifest);
}

// This link bypasses openLink because the advice box is already a child of the orbit and is told
// directly which topic to show.
void KVWorldOrbit::openOfficersAdvice(engine::CCObject*) {
    playSfx1();
    // The call is a toggle, so it is made only while the panel is open; otherwise it would open
    // the panel.
    if (m_hudBar != nullptr && m_hudBar->isLinksPanelOpen()) {
        m_hudBar->toggleLinksPanel();
    }
    if (m_adviceBox != nullptr) {
        m_adviceBox->showTopic(kOrbitAdviceTopic);
        // The overlay mark is set only when there is a box to show, since the box has the orbit as
        // its overlay delegate.
        m_overlayOpen = true;
    }
}
