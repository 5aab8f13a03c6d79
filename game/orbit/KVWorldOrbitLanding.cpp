// The orbit screen's landing: the zone buttons, the land item and the
// hotkeys lead here; the landing itself is KVOrbitLanding's. Also the
// bookmark stars of the zone cards and the banner of an interrupted landing.
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/hud/KVBannerShip.h"
#include "game/map/KVRegionMap.h"
#include "game/orbit/KVOrbitLanding.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneBookmarkModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Longer than the banner's parts: the heading lasts 0.25 + 1.7 + 0.3 = 2.25 seconds and the
// stripes at most 2.2, so they are gone before onInterruptionDelay runs.
constexpr float kInterruptionSeconds = 3.0f;
// How far outside the window's side edges the stripes start and end.
constexpr int kWarningSlideDistance = 330;

// The node removes itself from its parent after in + hold + out seconds, so callers add it and
// forget it. They set its opacity to 0 beforehand, so that it does not flash at full strength
// before the fade starts.
engine::CCFiniteTimeAction* fadeHoldFade(float in, float hold, float out) {
    return engine::CCSequence::create(engine::CCFadeIn::create(in), engine::CCDelayTime::create(hold),
                                      engine::CCFadeOut::create(out), engine::CCRemoveSelf::create(true), nullptr);
}

}  // namespace

void KVWorldOrbit::landOnZone(int zoneId) {
    // No zone of the galaxy has an id under 1 (a hotkey with no zone to land on).
    if (zoneId < 1) {
        return;
    }
    // Input goes off before any work, so a second tap cannot start another landing. From here each
    // path must either hand over to another screen or switch the input on again.
    setInputEnabled(false);
    // The ship is already down at this zone, so the hub opens without a KVOrbitLanding and none of
    // its costs apply.
    if (m_orbitMap->getLandedZoneId() == zoneId) {
        m_missionListBuilt = false;
        if (!pushZoneHub(zoneId)) {
            setInputEnabled(true);
        }
        return;
    }
    KVOrbitLanding landing(*this);
    // A landing a fight interrupted has paid its fuel: landing there after
    // the fight spends none again.
    landing.setFuelPaid(m_interruptedLandingZone == zoneId);
    const KVOrbitLanding::Outcome outcome = landing.land(zoneId);
    // Any outcome but Interrupted clears the mark. Interrupted at zone 12, the next try at 12
    // counts as paid, and still does if it is interrupted again. A completed landing at 15 in
    // between sets the mark to -1, and 12 costs fuel once more.
    m_interruptedLandingZone = outcome == KVOrbitLanding::Outcome::Interrupted ? zoneId : -1;
    switch (outcome) {
    case KVOrbitLanding::Outcome::Quarantined:
        crewRemark(m_orbitMap->getShipSprite()->pickRandomWorkingCrew(),
                   "We can Patrol to try to break this Quarantine.", true);
        playEffect(24, false);
        setInputEnabled(true);
        break;
    case KVOrbitLanding::Outcome::Landed:
        if (!pushZoneHub(zoneId)) {
            setInputEnabled(true);  // the ship is down; the player stays in charge here
        }
        break;
    case KVOrbitLanding::Outcome::Interrupted: {
        const KVOrbitLanding::Opponent& opponent = landing.getOpponent();
        // The fight's id is kept so that openPendingCombat can ask for this very fight once the
        // banner has played.
        m_landingCombatId = opponent.pendingCombat;
        showInterruptionBanner(28, characterTypeName(opponent.kind), "Landing Interrupted!",
                               factionBannerImage(opponent.faction));
        showOpponentShip(opponent.shipId);
        // Input stays off while the banner plays; onInterruptionDelay ends that state, either
        // through the combat router or by bringing the orbit back.
        runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create(kInterruptionSeconds),
            engine::CCCallFunc::create(this, callfunc_selector(KVWorldOrbit::onInterruptionDelay))));
        break;
    }
    }
}

// Without a combat router to take over, the orbit comes back.
void KVWorldOrbit::onInterruptionDelay() {
    if (openPendingCombat()) {
        return;
    }
    // The banner hid the content layer, so it has to be shown again here. Input is switched on as
    // well, because openPendingCombat leaves it untouched when it finds no fight.
    m_contentLayer->setVisible(true);
    setInputEnabled(true);
}

void KVWorldOrbit::onLandButton(engine::CCObject*) {
    playEffect(1, false);
    const int landed = m_orbitMap->getLandedZoneId();
    // A landed zone of 0 means the ship is not down anywhere; the button then leaves the orbit
    // instead of opening a hub.
    if (landed != 0) {
        landOnZone(landed);
        return;
    }
    // As in cocos2d-x, level 1 is the root scene, so every scene stacked above it goes, not just
    // the orbit's own.
    engine::CCDirector::sharedDirector()->popToSceneStackLevel(1);
}

// The zone's id travels as the tag of the tapped node. A sender that is no node, or a tag of 0, is
// ignored without a sound.
void KVWorldOrbit::onZoneTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    const int zoneId = item != nullptr ? item->getTag() : 0;
    if (zoneId == 0) {
        return;
    }
    playEffect(1, false);
    landOnZone(zoneId);
}

void KVWorldOrbit::onBookmarkTapped(engine::CCObject* sender) {
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(sender);
    if (item == nullptr) {
        return;
    }
    playEffect(78, false);
    const int zoneId = item->getTag();
    KWGGameDb* gameDb = getGameDb();
    KVEGameZoneBookmarkModel* bookmark = gameDb->readGameZoneBookmark(zoneId);
    // Each tap moves one star on and wraps after 4: type 3 becomes 4, and type 4 gives 5, which
    // turns into 0. Star 0 is saved as a row like the others.
    int star = bookmark->getBookmarkTypeId() + 1;
    if (star > 4) {
        star = 0;
    }
    // An id of -1 marks a zone with no saved bookmark, whose model still needs the zone's id.
    // Otherwise the old row is deleted before the insert below, so the new star replaces it
    // instead of standing beside it.
    if (bookmark->getId() == -1) {
        bookmark->setMapZoneId(zoneId);
    } else {
        gameDb->deleteGameZoneBookmark(zoneId);
    }
    bookmark->setBookmarkTypeId(star);
    gameDb->insertGameZoneBookmark(bookmark);
    const std::string frame = rowFormat("%s.png", zoreMarkImage(star));
    // Both images change, or the old star would show again while the button is pressed.
    item->setNormalImage(engine::CCSprite::createWithSpriteFrameName(frame.c_str()));
    item->setSelectedImage(engine::CCSprite::createWithSpriteFrameName(frame.c_str()));
}

// ---- The interruption

void KVWorldOrbit::showOpponentShip(int shipId) {
    // With no ship to show, the banner simply plays without a picture.
    if (shipId <= 0) {
        return;
    }
    KVEGameShipModel* ship = getGameDb()->readGameShip(shipId);
    KVEShipTypeModel* type = getDataDb()->readShipType(ship->getShipTypeId());
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    if (engine::CCSprite* picture = KVBannerShip::create(type->imagePath(), window.width, window.height)) {
        // One above the banner's texts and particles, which are at 100.
        addChildWithZ(picture, 101);
    }
}

// The parts are added to the screen itself and not to the content layer, which is hidden here and
// would hide them too. From back to front they are the stripes (98), the faction's banner (99),
// then the texts and particles (100).
void KVWorldOrbit::showInterruptionBanner(int kind, const std::string& text, const std::string& title,
                                          const std::string& bannerImage) {
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const float W = window.width;
    const float third = window.height / 3;
    m_contentLayer->setVisible(false);

    KWGTextWriterWidget* writer = KWGTextWriterWidget::create(window, kind);
    writer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    writer->setPosition(CCPoint(W / 2, third + 50));
    writer->setScale(1.5f);
    addChildWithZ(writer, 100);
    writer->writeText(text);

    engine::CCLabelBMFont* heading = engine::CCLabelBMFont::create(title.c_str(), kKVFontModalTitle);
    heading->setScale(1.3f);
    heading->setAnchorPoint(CCPoint(0.5f, 0.5f));
    heading->setPosition(CCPoint(W / 2, third + 100));
    heading->setOpacity(0);
    addChildWithZ(heading, 100);
    heading->runAction(fadeHoldFade(0.25f, 1.7f, 0.3f));

    if (!bannerImage.empty()) {
        // This label is never added to the screen; it only measures the text. The factor 0.75
        // below is half the writer's scale of 1.5, so the banner's centre lies 160 beyond the
        // estimated left end of the text. With a window 960 wide and a text of 200 that gives 480
        // - 150 - 160 = 170.
        engine::CCLabelBMFont* measure = engine::CCLabelBMFont::create(text.c_str(), kKVFontTableTitle);
        const float textWidth = measure->getContentSize().width;
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(bannerImage.c_str());
        banner->setOpacity(0);
        banner->setScale(0.6f);
        banner->setAnchorPoint(CCPoint(0.5f, 0.5f));
        banner->setPosition(CCPoint(W / 2 - 0.75f * textWidth - 160, third + 40));
        addChildWithZ(banner, 99);
        banner->runAction(engine::CCSpawn::createWithTwoActions(fadeHoldFade(0.15f, 1.9f, 0.15f),
                                                                engine::CCScaleTo::create(1.9f, 0.8f)));
    }
    addWarningStripe(CCPoint(-kWarningSlideDistance, third), CCPoint(W / 2, third),
                     CCPoint(W + kWarningSlideDistance, third), 1.0f, 0.5f, 1.0f);
    // The second stripe runs 35 lower and the other way. Its two legs take 2.4 seconds, but its
    // fade removes it after 2.2, so it vanishes on the way out.
    addWarningStripe(CCPoint(W + kWarningSlideDistance, third - 35), CCPoint(W / 2, third - 35),
                     CCPoint(-kWarningSlideDistance, third - 35), 1.2f, 0.8f, 0.8f);
    addWelcomeParticles(CCPoint(-100, third), 0);
    addWelcomeParticles(CCPoint(W + 100, third), 180);
}

void KVWorldOrbit::addWarningStripe(const CCPoint& from, const CCPoint& middle, const CCPoint& to, float seconds,
                                    float rate, float scale) {
    engine::CCSprite* stripe = engine::CCSprite::createWithSpriteFrameName("animation_warning1.png");
    stripe->setOpacity(0);
    stripe->setAnchorPoint(CCPoint(0, 0.5f));
    stripe->setPosition(from);
    stripe->setScale(scale);
    addChildWithZ(stripe, 98);
    // With a rate below 1 the easing is reversed: the stripe rushes in, slows near the middle and
    // speeds up again on its way out. At rate 0.5, a quarter of the first leg's time already
    // covers half the way (0.25 to the power 0.5), while a quarter of the second leg's covers only
    // a sixteenth.
    engine::CCFiniteTimeAction* slide = engine::CCSequence::createWithTwoActions(
        engine::CCEaseIn::create(engine::CCMoveTo::create(seconds, middle), rate),
        engine::CCEaseOut::create(engine::CCMoveTo::create(seconds, to), rate));
    stripe->runAction(engine::CCSpawn::createWithTwoActions(fadeHoldFade(0.15f, 1.9f, 0.15f), slide));
}

void KVWorldOrbit::addWelcomeParticles(const CCPoint& position, float rotation) {
    engine::CCParticleSystemQuad* particles = m_orbitMap->createParticle("peffs/peffect_combat_welcome.plist", 0.8f);
    // The particles are decoration, so the banner goes on without them when the effect cannot be
    // made.
    if (particles == nullptr) {
        return;
    }
    particles->setPosition(position);
    particles->setRotation(rotation);
    addChildWithZ(particles, 100);
}
