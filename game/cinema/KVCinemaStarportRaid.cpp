/*
 * Stages a raid on a starport: step 0 plays the search of a transport, steps 1 to 5 the firefight
 * and step 6 a spoken report. The steps before the report each book the next one by timer; from
 * the report on, the queued lines carry the scene. Figures, bubbles and captions live on
 * m_animationLayer, which step 0 creates and the fight searches by tag. The end and the skip both
 * go through endCinematic, which runs the story rule once and then navigates back.
 */
#include "game/cinema/KVCinemaStarportRaid.h"

#include <cstdint>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "game/cinema/KVCinemaSceneStory.h"
#include "game/cinema/KVCinemaStaging.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spSkeletonData.h"
#include "rules/GameFormat.h"
#include "rules/activity/KVRegionMapBase.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCNode;
using engine::CCPoint;

namespace {

// Steps count from 0 and the report is the last, so an added fight step moves both this number and
// the report's.
const int kRaidStepCount = 7;
const int kRaidReportStep = 6;
const int kRaidBackdropTag = 101;
// Step 0 gives these tags to the figures, and the fight steps find them again by them.
const int kRaidTraderTag = 5001;
const int kRaidSniperTag = 5000;
const int kRaidGunnerTag = 5003;
const int kRaidBubbleZ = 25;
const int kRaidCaptionZ = 100;
const float kRaidBubbleMargin = 8;
// The height the place caption and the date take at the top of the screen.
const float kRaidCaptionBand = 200;
const float kRaidCompactCaptionBand = 125;
const char* const kRaidBackdrop = "planets/crewcombat_bg_1.jpg";
const char* const kRaidTableFont = kKVFontTableTitle;
const char* const kRaidModalFont = kKVFontModalTitle;

// Sounds of the fight.
const int kRaidFootstepsSound = 51;
const int kRaidSignalSound = 49;
const int kRaidShotSound = 66;
const int kRaidVolleySound = 38;

const struct {
    int crewFace;
    const char* text;
} kRaidReportLines[] = {
    {2, "Captain, Zudor revolutionaries are attacking the starport!"},
    {2, "They are looting the warehouses, wrecking ships on the pads and firing at anyone in sight."},
    {2, "The faction's defence forces were caught completely unprepared."},
    {1, "They will not last long once the security forces arrive in strength."},
    {2, "Until then the fighting is all around us. What are your orders, Captain?"},
};

// The callback action carries a void pointer, so the sound number is packed into the pointer value
// itself and playSoundCue unpacks it. It points at nothing and must not be dereferenced.
void* raidSound(int effect) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(effect));
}

}  // namespace

KVCinemaStarportRaid::KVCinemaStarportRaid() {
    setStepCount(kRaidStepCount);
}

KVCinemaStarportRaid::~KVCinemaStarportRaid() {
    // Step 0 loads the backdrop through the texture cache, which would keep it after the scene is
    // gone.
    engine::CCTextureCache::sharedTextureCache()->removeTextureForKey(kRaidBackdrop);
}

bool KVCinemaStarportRaid::init(int blockId, KVRegionMapBase* regionMap) {
    return KVCinemaBase::init(blockId, regionMap);
}

void KVCinemaStarportRaid::buildScript() {
    // The lines wait in the queue through the whole fight, until stageReport asks for the first
    // one.
    for (const auto& line : kRaidReportLines) queueLine(line.text, line.crewFace, 0);
}

// Steps -----------------------------------------------------------------------------

void KVCinemaStarportRaid::runCinematic() {
    if (getStepIndex() >= getStepCount()) {
        endCinematic();
        return;
    }
    setStepCount(kRaidStepCount);
    setReady(true);
    const int step = getStepIndex();
    if (step == 0) {
        stageSearch();
    } else if (step < kRaidReportStep) {
        stageFirefight(step);
    } else {
        stageReport();
    }
}

void KVCinemaStarportRaid::scheduleNextStep(float delay) {
    // The index moves now and the call comes later, so a step must read its own number before it
    // books the next one. The callback then finds the index already set.
    setStepIndex(getStepIndex() + 1);
    runAction(KVCinemaStaging::after(
        delay, engine::CCCallFunc::create(this, callfunc_selector(KVCinemaStarportRaid::runCinematic))));
}

void KVCinemaStarportRaid::soundAt(float delay, int effect) {
    // The cue is timed on the scene, not on the animation layer, so the stopAllActions in
    // endCinematic also cancels sounds that are still due.
    runAction(KVCinemaStaging::after(
        delay, engine::CCCallFuncND::create(this, callfuncND_selector(KVCinemaStarportRaid::playSoundCue),
                                            raidSound(effect))));
}

void KVCinemaStarportRaid::playSoundCue(CCNode*, void* data) {
    playSound(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

KVEGameCharacterModel* KVCinemaStarportRaid::makeFighter(int faceId, int skinId, int accessoryId, int weaponRow) {
    KVEGameCharacterModel* fighter = KVEGameCharacterModel::create();
    fighter->setCharacterId(2);
    fighter->setFaceId(faceId);
    fighter->setCrewSkinId(skinId);
    fighter->setSkinAccessoryId(accessoryId);
    // Row 0 means unarmed. A row that cannot be read ends up the same way, with a placeholder
    // weapon of id -1, so both slots hold an object.
    KVEWeaponModel* first = weaponRow > 0 ? getDataDb()->readWeapon(weaponRow) : nullptr;
    if (first == nullptr) {
        first = KVEWeaponModel::create();
        first->setId(-1);
    }
    KVEWeaponModel* second = KVEWeaponModel::create();
    second->setId(-1);
    fighter->setWeapon1(first);
    fighter->setWeapon2(second);
    return fighter;
}

CCNode* KVCinemaStarportRaid::addFighter(KVEGameCharacterModel* member, const CCPoint& position, int tag, int z) {
    CCNode* actor = createCrewActor(member);
    if (actor == nullptr) return nullptr;
    if (isCompactLayout(-1)) {
        // The negative x scale mirrors the figure; 0.92 * 0.75 makes it 0.69 of its drawn size.
        actor->setScaleX(-0.92f * 0.75f);
        actor->setScaleY(0.92f * 0.75f);
    }
    actor->setPosition(position);
    m_animationLayer->addChild(actor, z, tag);
    return actor;
}

void KVCinemaStarportRaid::addBubble(const CCPoint& position, float width, const char* text, const char* font,
                                     bool pointer, float delay, float stay) {
    CCNode* bubble = showFloatingBubble(position, width, text, font, pointer, delay, stay);
    // A bubble placed for a large screen must still be read on a small one,
    // clear of the place caption and the date at the top.
    const float band = isCompactLayout(-1) ? kRaidCompactCaptionBand : kRaidCaptionBand;
    // The band is taken off the height before the fit: on a compact screen 640 high, the top of a
    // bubble comes no higher than 640 - 125 - 8 = 507.
    KVCinemaStaging::keepInside(bubble, engine::CCSize(getContentSize().width, getContentSize().height - band),
                                kRaidBubbleMargin);
    m_animationLayer->addChildWithZ(bubble, kRaidBubbleZ);
}

void KVCinemaStarportRaid::addCaptions(float compactShift) {
    const float h = static_cast<float>(getSceneHeight());
    const std::string zone = getGameDb()->readMapZone(getRegionMap()->getLandedZoneId())->getName();
    const std::string place = zone + " Starport";
    KWGTextWriterWidget* caption = KWGTextWriterWidget::create(getContentSize(), 0);
    // The shift is 0 or 1. The place stands 100 below the top edge on a large screen and 45 below
    // it on a compact one.
    const CCPoint at(static_cast<float>(getSceneWidth() / 2), h - 100 + compactShift * 55);
    KVCinemaStaging::placeCaption(caption, at, CCPoint(0.5f, 0.5f));
    // Measured with the same point and anchor as the placing above, so a long zone name shrinks
    // from 1.5 to the room it really has.
    caption->setScale(KVCinemaStaging::captionScale(this, place, 0, 1.5f, at, CCPoint(0.5f, 0.5f), kRaidBubbleMargin));
    caption->setRemoveWhenDone(false);
    caption->setDuration(2.0);
    m_animationLayer->addChildWithZ(caption, kRaidCaptionZ);
    caption->writeText(place);

    const std::string dateText = std::string("Date: ") + formatGameDate(getGameData()->getTurn());
    engine::CCLabelBMFont* date = label(dateText.c_str(), -1, kRaidTableFont, 0);
    // 180 below the top on a large screen, 110 on a compact one, which keeps the date under the
    // place name in both layouts.
    date->setPosition(CCPoint(static_cast<float>(getSceneWidth() / 2), h - 180 + compactShift * 70));
    date->setAnchorPoint(CCPoint(0.5f, 0.1f));
    date->setScale(1.25f);
    date->setOpacity(0);
    m_animationLayer->addChildKeepZ(date);
    // The date comes in after one second, while the two-second typing of the place is still going
    // on.
    date->runAction(KVCinemaStaging::after(1, engine::CCFadeIn::create(0.25f)));
}

void KVCinemaStarportRaid::addSearchBubbles(float b, bool compact) {
    const float w = static_cast<float>(getSceneWidth());
    const float officerX = compact ? static_cast<float>(getSceneWidth() / 2 + 1) : w - 680 * b;
    const float officerWidth = compact ? 400.0f : 600.0f;
    // Delays count from the start of step 0, and the times of one speaker do not overlap: the
    // trader talks at 6 to 15, 16 to 22 and 25 to 30. The last of these runs two seconds into the
    // fight, which starts at 28. The factor b lowers the heights on a compact screen, from 700 to
    // 525 for example.
    const struct {
        CCPoint at;
        float width;
        const char* font;
        bool pointer;
        float delay, stay;
        const char* text;
    } bubbles[] = {
        {CCPoint(officerX, 700 * b), officerWidth, kRaidTableFont, false, 3, 9,
         "I don't care who the cargo is for. Open the hold, this transport is being searched."},
        {CCPoint(w - 130, 840 * b), 500, kRaidModalFont, true, 6, 9,
         "Searched? On what grounds? My papers are in order!"},
        {CCPoint(officerX, 680 * b), officerWidth, kRaidTableFont, false, 12.5f, 6,
         "It is protocol. Every transport through this port, no exceptions."},
        {CCPoint(w - 130, 840 * b), 500, kRaidModalFont, true, 16, 6,
         "Surely we can come to some arrangement, officer..."},
        {CCPoint(360, 560 * b), 250, kRaidModalFont, false, 21, 3, "NOW!"},
        {CCPoint(w - 130, 840 * b), 500, kRaidModalFont, true, 25, 5, "Zudor rebels! Run!"},
    };
    for (const auto& bubble : bubbles) {
        addBubble(bubble.at, bubble.width, bubble.text, bubble.font, bubble.pointer, bubble.delay, bubble.stay);
    }
}

void KVCinemaStarportRaid::listenForEffect(CCNode* fighter, const char* boneName, const char* eventName,
                                           BoneEffect effect, bool flip) {
    // A figure that could not be made arrives as null, and the cast passes the null on, so callers
    // need not test it.
    auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(fighter);
    if (skeleton == nullptr) return;
    spine::spBone* bone = skeleton->findBone(boneName);
    const spine::spEventData* kind =
        skeleton->getSkeletonData() != nullptr ? skeleton->getSkeletonData()->findEvent(eventName) : nullptr;
    // A figure without the bone or the event shows no effect.
    if (bone == nullptr || kind == nullptr) return;
    // The listener holds plain pointers to the scene, the bone and the event data, so the figure
    // must not outlive the scene. A figure has one listener, and a second call for the same figure
    // would replace the first effect.
    skeleton->setEventListener([this, bone, kind, skeleton, effect, flip](int, spine::spEvent* event) {
        // A skeleton reports the events of whatever animation it plays; comparing the data pointer
        // lets through the one looked up above.
        if (event != nullptr && event->data == kind) (this->*effect)(bone, skeleton, flip);
    });
}

// The cues hang together by their delays, so moving one means moving its partners. The sniper
// slides in at 15.75 and the gunner at 18.25, each with footsteps a quarter of a second later. The
// sniper's attack starts at 23, the officer's hit at 23.5, the shot sounds at 23.85 and the
// officer fades from 24.5. The gunner advances at 25 and step 1 follows at 28.
void KVCinemaStarportRaid::stageSearch() {
    const float w = static_cast<float>(getSceneWidth());
    const bool compact = isCompactLayout(-1);
    const float b = compact ? 0.75f : 1.0f;
    // Made before anything else because the helpers below add to the member. It gets its owner at
    // the end of this method, when it joins the scene.
    m_animationLayer = engine::CCLayer::create();
    KVCinemaStaging::addSkipButton(this, m_animationLayer, CCPoint(static_cast<float>(getSceneWidth() / 2), 36), false,
                                   0, menu_selector(KVCinemaStarportRaid::onSkipAll));

    KVEGameCharacterModel* trader = makeFighter(15, 3, 0, 0);
    KVEGameCharacterModel* officer = makeFighter(10, 6, 0, 2);
    KVEGameCharacterModel* sniper = makeFighter(22, 9, 0, 3);
    KVEGameCharacterModel* gunner = makeFighter(117, 105, 3000000, 5);

    addScreenBorders(getContentSize(), m_animationLayer);
    getStageLayer()->setVisible(false);
    addCoverBackground(getContentSize(), this, kRaidBackdrop, kRaidBackdropTag);
    addCaptions(compact ? 1.0f : 0.0f);
    playSfx3();

    if (CCNode* traderActor = addFighter(trader, CCPoint(w - 150, 40), kRaidTraderTag, 11)) {
        // Turns the trader round from whichever way the layout left the figure facing.
        traderActor->setScaleX(-traderActor->getScaleX());
        // Second 30 lies in the fight, after step 1 has moved the trader 300 to the right, so this
        // adds 50 to a figure already past the screen's edge.
        traderActor->runAction(KVCinemaStaging::after(30, engine::CCMoveBy::create(0.5f, CCPoint(50, 0))));
    }
    // The officer gets no tag of use: the fade is over at 26, and no later step looks for this
    // figure.
    CCNode* officerActor = addFighter(officer, CCPoint(w - 500, 100), -1, 10);
    addSearchBubbles(b, compact);
    CCNode* sniperActor = addFighter(sniper, CCPoint(-500, 0), kRaidSniperTag, 11);
    // From -500, off the left edge, the sniper comes to rest at x 70 at second 16.75.
    if (sniperActor != nullptr) sniperActor->runAction(KVCinemaStaging::easedMove(15.75f, 1, CCPoint(570, 0), 2));
    soundAt(16, kRaidFootstepsSound);
    CCNode* gunnerActor = addFighter(gunner, CCPoint(-500, 80), kRaidGunnerTag, 10);
    // The gunner stops at x 195, and the advance at second 25 takes the figure on to 295.
    if (gunnerActor != nullptr) gunnerActor->runAction(KVCinemaStaging::easedMove(18.25f, 1, CCPoint(695, 0), 2));
    soundAt(18.5f, kRaidFootstepsSound);
    soundAt(21, kRaidSignalSound);

    listenForEffect(sniperActor, "Firepoint Rifle", "Sniper Fire", &KVCinemaBase::sniperFireFlash, false);
    listenForEffect(gunnerActor, "Firepoint Rifle", "Snubber Fire", &KVCinemaBase::snubberFireFlash, true);
    listenForEffect(officerActor, "Torso_mesh_bone3", "Bleed", &KVCinemaBase::bloodSplatter, true);
    if (officerActor != nullptr)
        officerActor->runAction(KVCinemaStaging::after(24.5f, engine::CCFadeOut::create(1.5f)));
    if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(sniperActor)) {
        // The 23 seconds count from the start of the animation already on the track, so the attack
        // falls just before the officer's hit.
        skeleton->addAnimation(0, "Attack Sniper", false, 23);
        // A delay of 0 queues the stance behind the end of the attack, and from there it loops.
        skeleton->addAnimation(0, "Stand weapon_sniper", true, 0);
    }
    if (auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(officerActor)) {
        skeleton->addAnimation(0, "Hit Generic 2H", false, 23.5f);
        // Not looped, so the body holds its last pose while it fades out.
        skeleton->addAnimation(0, "Death Stance2", false, 0);
    }
    soundAt(23.85f, kRaidShotSound);
    if (gunnerActor != nullptr) gunnerActor->runAction(KVCinemaStaging::easedMove(25, 0.75f, CCPoint(100, 0), 1));
    soundAt(26, kRaidVolleySound);
    // Actions on nodes outside a running scene are paused, so the figures' delays begin here,
    // together with the sound timers of the scene. Joining the layer in a later frame would pull
    // the two apart.
    addChildKeepZ(m_animationLayer);
    scheduleNextStep(28);
}

void KVCinemaStarportRaid::attack(int tag, const char* attackName, const char* standName) {
    auto* skeleton = dynamic_cast<spine::SkeletonAnimation*>(m_animationLayer->getChildByTag(tag));
    if (skeleton == nullptr) return;
    // Replaces what is on the track along with anything queued there, so the attack begins at once
    // even if the last one is unfinished; the looping stance then follows it.
    skeleton->setAnimation(0, attackName, false);
    skeleton->addAnimation(0, standName, true, 0);
}

void KVCinemaStarportRaid::advanceFighter(int tag) {
    if (CCNode* fighter = m_animationLayer->getChildByTag(tag)) {
        // The two-second wait lets the attack play first. Step 2 lasts 1.5 seconds, so the
        // sniper's second advance happens half a second into step 3, and the gunner's advance from
        // step 3 likewise falls in step 4.
        fighter->runAction(KVCinemaStaging::easedMove(2, 0.5f, CCPoint(100, 0), 1));
    }
}

void KVCinemaStarportRaid::stageFirefight(int step) {
    if (m_animationLayer == nullptr) return;
    // Both fire in step 1, then they take turns: the sniper in 2 and 4, the gunner in 3 and 5.
    const bool sniperAttacks = step == 1 || step == 2 || step == 4;
    const bool gunnerAttacks = step == 1 || step == 3 || step == 5;
    if (step == 1 || step == 2) advanceFighter(kRaidSniperTag);
    if (step == 3) advanceFighter(kRaidGunnerTag);
    if (sniperAttacks) attack(kRaidSniperTag, "Attack Sniper", "Stand weapon_sniper");
    if (gunnerAttacks) attack(kRaidGunnerTag, "Attack Snubber", "Stand weapon_snubber");
    if (step == 2 || step == 4) soundAt(0, kRaidVolleySound);
    if (step == 1) {
        if (auto* trader = dynamic_cast<spine::SkeletonAnimation*>(m_animationLayer->getChildByTag(kRaidTraderTag))) {
            // From w - 150 this takes the trader to w + 150, out of the picture on the right.
            trader->runAction(engine::CCMoveBy::create(0.5f, CCPoint(300, 0)));
            trader->setAnimation(0, "Hop Rifle", false);
        }
        // The height is meant for a large screen and is not scaled here; addBubble pulls the
        // bubble down where it would not fit.
        addBubble(CCPoint(200, 840), 500, "For the Collective! Take the port!", kRaidModalFont, true, 0, 5);
    } else if (step == 3) {
        addBubble(CCPoint(260, 740), 500, "The docks belong to the workers!", kRaidModalFont, true, 0, 5);
    }
    // The first exchange gets longer for its bubble and the trader's flight. The report begins at
    // 28 + 3.5 + 4 * 1.5 = 37.5 seconds.
    scheduleNextStep(step == 1 ? 3.5f : 1.5f);
}

void KVCinemaStarportRaid::stageReport() {
    // Hidden since step 0, the stage layer has to be visible again before the first line is shown.
    getStageLayer()->setVisible(true);
    // The grid covers the fight; its captions must not stand under the lines.
    if (m_animationLayer != nullptr)
        m_animationLayer->runAction(KVCinemaStaging::after(0.25f, engine::CCHide::create()));
    // The grid needs 0.25 seconds to reach full opacity, the same time after which the fight is
    // hidden, so the fight does not vanish before it is covered.
    if (engine::CCSprite* grid = addGridBackground(getContentSize())) {
        grid->setAnchorPoint(CCPoint(0, 0));
        grid->setPosition(CCPoint(0, 0));
        grid->setOpacity(0);
        grid->runAction(engine::CCFadeIn::create(0.25f));
        addChildKeepZ(grid);
    }
    // The first line waits for the same fade. No next step is booked here: the index stays at 6,
    // and the lines take the scene on from this point.
    runAction(
        KVCinemaStaging::after(0.25f, engine::CCCallFunc::create(this, callfunc_selector(KVCinemaBase::showNextLine))));
}

// Leaving ---------------------------------------------------------------------------------

void KVCinemaStarportRaid::endCinematic() {
    // A second tap, a skip during the pop, or a step that was still due must
    // neither hand the block on twice nor pop the screen below.
    if (m_leaving) return;
    // Set before the rule runs, so a call that comes back here while the rule acts returns at
    // once.
    m_leaving = true;
    setReady(false);
    // Cancels the steps and sound cues still due on the scene; actions on the figures are their
    // own and are not touched.
    stopAllActions();
    // Played before the way back, because the rule works through this scene's region map and block
    // delegate.
    KVCinemaSceneStory::play(*this, playStory);
    navigateBack(true);
}

void KVCinemaStarportRaid::onSkipAll(engine::CCObject*) {
    // Skipping still runs the story rule, so the save changes in the same way as when the scene is
    // watched to its end.
    endCinematic();
}
