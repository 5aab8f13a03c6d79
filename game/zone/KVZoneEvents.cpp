// The zone hub's events: what runs each time the hub becomes the running
// screen (a pending combat, the story blocks due at this zone, a crew
// member's remark on arrival), and the contact and mission-step tiles of the
// contacts tab with the risk of a street battle during Civil Unrest.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionScale.h"
#include "engine/CCActionEase.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "engine/CCTouchDispatcher.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVStoryActOffers.h"
#include "game/zone/KVZone.h"
#include "models/GameRandom.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameCrewDice.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KWGTextWriterWidget.h"

using engine::CCArray;
using engine::CCNode;
using engine::CCObject;
using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kEventsWilderness = 9;
constexpr int kEventsUnrestRumor = 7;
constexpr int kEventsUnrestDialog = 11;
constexpr int kEventsLowestUnrestRep = -10;
// Tactics beyond this add nothing to the odds of getting past the rioters: the limit a draw must
// stay under is 50 plus at most 30.
constexpr int kEventsTacticsCap = 30;
constexpr int kEventsExploreStep = 17;
constexpr int kEventsExploreStepLater = 18;
constexpr int kEventsCrewCombatScore = 19;
constexpr int kEventsRiotLogKind = 18;
constexpr float kEventsRiotDelay = 3.0f;

// These types need no screen: playZoneBlock applies their effects itself, and the pass moves on to
// the next row.
bool eventsAppliesAtOnce(const std::string& type) {
    return type == "Event" || type == "StartingEvent" || type == "EraEvent" || type == "VignetteEvent";
}

void eventsTouches(bool on) {
    engine::CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on);
}

// Tiles carry their contact or step id as a CCInteger user object. A null sender, one that is no
// node or a tile without such an object gives -1, which both tap handlers treat as nothing to
// open.
int eventsTileValue(CCObject* sender) {
    auto* item = dynamic_cast<CCNode*>(sender);
    auto* value = item == nullptr ? nullptr : dynamic_cast<engine::CCInteger*>(item->getUserObject());
    return value == nullptr ? -1 : value->getValue();
}

// Fades in, holds and fades out, then removes the node.
engine::CCFiniteTimeAction* eventsFadeHoldFade(float in, float hold, float out) {
    return engine::CCSequence::create(engine::CCFadeIn::create(in), engine::CCDelayTime::create(hold),
                                      engine::CCFadeOut::create(out), engine::CCRemoveSelf::create(true), nullptr);
}

}  // namespace

// ---- The pass of zone events

void KVZone::runZoneEvents() {
    // A pending combat takes the whole pass: no story block plays and no remark is made until a
    // later pass finds none to start.
    if (!isZoneKnown() || startPendingCombat()) {
        return;
    }
    const int zoneId = getZone()->getId();
    // Settles the block that an earlier pass handed to the player. This has to come before the
    // schedule is read below, or its unchanged row would be in the list and play again.
    if (playedBlockId != -1) {
        forgetPlayedBlock(playedBlockRow, playedBlockTurn, playedBlockId);
        playedBlockId = -1;
    }
    CCArray* rows = getGameDb()->readGameBlocksZone(zoneId, getGameData()->getTurn());
    bool started = false;
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEGameBlockZoneModel*>(rows->objectAtIndex(i));
        if (row->getBlockId() == 0) {
            getGameDb()->deleteGameBlockAll(0);
            continue;
        }
        const int place = row->getMapZoneId();
        // A row is passed over when a block already has the screen, when it has no id, or when its
        // place rules this zone out. A negative place bars one zone: -12 is skipped in zone 12 but
        // may play in zone 13, and -1 also bars the wilderness type. The loop runs on after a
        // start so that later rows for block 0 are still cleared.
        if (started || row->getId() == -1 || (place <= 0 && std::abs(place) == zoneId) ||
            (place == -1 && getZone()->getZoneType() == kEventsWilderness)) {
            continue;
        }
        // True means that a screen was opened. Blocks settled without one return false, so a
        // single pass can apply several of them and still open one screen or reach the remark.
        started = playZoneBlock(row);
    }
    if (!started) {
        speakArrivalRemark();
    }
}

bool KVZone::playZoneBlock(CCObject* object) {
    auto* row = static_cast<KVEGameBlockZoneModel*>(object);
    KVEBlock2Model* block = getDataDb()->readBlock2(row->getBlockId());
    KVECharacterRankModel* rank = getFactionRank();
    // A block that can't be read or whose preconditions fail leaves its row untouched, so it is
    // looked at again on the next pass.
    if (block == nullptr || block->getId() == -1 || !blockPreconditionsMet(block, gameContext(), map, rank, nullptr)) {
        return false;
    }
    const std::string type = block->getEventType();
    // A recruit or contact event is settled here when it has no dialog before it; with a dialog id
    // set it goes on to the player like the other types.
    const bool recruit = type == "RecruitEvent" && block->getPreDialogId() == 0;
    const bool contact = type == "ContactEvent" && block->getPreDialogId() == 0;
    if (eventsAppliesAtOnce(type) || recruit || contact) {
        if (recruit) {
            map->recruitFromTemplate(block->getEventId(), getZone()->getId());
        } else if (contact) {
            map->createStoryContact(block->getEventId(), getZone()->getId());
        }
        applyBlockPostEffects(block, gameContext(), map, rank, nullptr);
        // The row is taken off after the effects have run, so that a row the effects have moved to
        // another turn no longer matches and is kept.
        forgetPlayedBlock(row->getId(), row->getTurn(), row->getBlockId());
        return false;
    }
    if (!KVBlockPlayer::canPlayEvent(block)) {
        // The player would pass it over: it stays due here, and the pass goes
        // on as if it had not been met.
        engine::CCLog("zone hub: the story block %d waits until its %s can be played", block->getId(), type.c_str());
        return false;
    }
    contactsBuilt = false;
    // Touches go off before the push so that no further tap reaches the hub while the screen
    // changes. If the push fails they must come back on here, or the hub would stay deaf; after a
    // successful push they are still off on return.
    eventsTouches(false);
    if (!pushBlockPlayer(row->getBlockId())) {
        engine::CCLog("zone hub: the story block %d could not be played", row->getBlockId());
        eventsTouches(true);
        return false;
    }
    // The player applies the block's effects; the next pass looks whether
    // they left the block waiting here unchanged.
    playedBlockRow = row->getId();
    playedBlockTurn = row->getTurn();
    playedBlockId = row->getBlockId();
    return true;
}

// A block whose effects neither removed nor rescheduled its row would play
// again at every arrival: once played, that row is taken off the schedule
// (the block's other schedules are the story's and stay).
void KVZone::forgetPlayedBlock(int rowId, int turn, int blockId) {
    // Reads the schedule afresh instead of trusting the row held by the caller, since the block's
    // effects may have deleted or changed it in the meantime.
    CCArray* rows = getGameDb()->readGameBlocksZone(getZone()->getId(), getGameData()->getTurn());
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEGameBlockZoneModel*>(rows->objectAtIndex(i));
        // Id, turn and block must all agree. If row 12 was played for turn 40 and the effects
        // moved it to turn 55, the turn differs and the row survives.
        if (row->getId() == rowId && row->getTurn() == turn && row->getBlockId() == blockId) {
            getGameDb()->deleteGameBlockZone(rowId);
            return;
        }
    }
}

bool KVZone::pushBlockPlayer(int blockId) {
    KVScreenArgs args = KVBlockPlayerScreen::argsFor(map, blockId, getFactionRank(), this);
    args.zoneDelegate = static_cast<KVZoneDelegate*>(this);
    return KVScreens::open(KVScreenId::BlockPlayer, args);
}

void KVZone::speakArrivalRemark() {
    if (arrivalRemarkMade) {
        return;
    }
    // Set before the attempt, so a pass with no ship, no crew member to pick or an empty remark
    // uses up the chance as well. Without the flag, each pass that opens no story screen would
    // bring another remark.
    arrivalRemarkMade = true;
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->pickRandomCrew(false) : nullptr;
    if (member == nullptr) {
        return;
    }
    const std::string remark = member->zoneChatter(*getZone(), getZoneRumor(), GameCrewDice::shared());
    if (!remark.empty() && adviceBox != nullptr) {
        adviceBox->speak(member, remark, false);
    }
}

// ---- Contact tiles and Civil Unrest

void KVZone::onContactTapped(CCObject* sender) {
    // Input stays off while the tap is handled. Each path that remains on the hub has to switch it
    // on again; the ones through openContact leave it off.
    setInputEnabled(false);
    playSfx1();
    const int contactId = eventsTileValue(sender);
    if (contactId == -1) {
        setInputEnabled(true);
        return;
    }
    clearAdviceBox();
    if (zoneRumorType() != kEventsUnrestRumor) {
        openContact(contactId);
        return;
    }
    KVECharacterRankModel* rank = getFactionRank();
    // The bound itself is refused: a rep of -10 ends here with the notice, while -9 still gets the
    // choice below.
    if (rank->getRep() <= kEventsLowestUnrestRep) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Local security refuses to approve our Contact meeting due to low Rep and ongoing riots (-10 %s "
                      "Rep).",
                      factionShortName(rank->getFactionId()));
        showNotice(text);
        setInputEnabled(true);
        playSfx24();
        return;
    }
    // The dialog's answer arrives later in onDialogResult with just a dialog id and a result, so
    // the contact has to be remembered here.
    pendingUnrestContact = contactId;
    showDialog(kEventsUnrestDialog, "btn_yes", "btn_no", "", "Risk Civil Unrest?",
               "This faction holding is under martial law and all of our grav contacts have been forced into hiding. "
               "We can attempt to visit them regardless, but there is significant risk that we will be attacked by "
               "the rioters and rebels. If we make an attempt, we may end up in crew combat instead of reaching our "
               "contact safely.",
               "Higher Tactics Skill will help us avoid trouble but our Tactics saving Talents will not help here. If "
               "we end up in a fight, we will suffer Rep loss with the local authorities for stirring up more "
               "trouble.",
               this);
    setInputEnabled(true);
}

void KVZone::openContact(int contactId) {
    contactsBuilt = false;
    pushContactDetails(contactId);
}

void KVZone::onDialogResult(int dialogId, int result) {
    if (dialogId != kEventsUnrestDialog) {
        return;
    }
    // Declining forgets the contact. A result other than 1, 2 or -1 is ignored below and leaves
    // the contact pending.
    if (result == 2 || result == -1) {
        pendingUnrestContact = -1;
        return;
    }
    if (result != 1) {
        return;
    }
    KVEJobModel* skills = map->getShipSprite()->getShipJobSkills();
    const int tactics = skills != nullptr ? skills->getSkTactics() : 0;
    const int draw = randomBelow(100);
    // Tactics 12 gives a limit of 62, so a draw of 61 gets through and 62 does not. Tactics 45
    // counts as 30, for a limit of 80. A missing skill record counts as 0 and leaves 50.
    if (draw < std::min(tactics, kEventsTacticsCap) + 50 && pendingUnrestContact != -1) {
        clearAdviceBox();
        // Copied first, because the member is reset before the contact opens so that no later
        // answer can reuse it.
        const int contactId = pendingUnrestContact;
        pendingUnrestContact = -1;
        openContact(contactId);
        return;
    }
    rioterAttack();
}

// Records everything about the street battle at once, but does not start the fight: the stored
// pending combat is left for startPendingCombat, reached through runZoneEvents after the banner.
void KVZone::rioterAttack() {
    KWGGameDb* gameDb = getGameDb();
    const int loss = halfPlusRandomHalf(6);
    KVECharacterRankModel* rank = getFactionRank();
    rank->applyReputationLoss(loss);
    gameDb->updateCharacterRank(rank);
    char text[32];
    std::snprintf(text, sizeof text, "Lost %d Rep", loss);
    addHudEvent(KVEShipsLogModel::createEntry(
        getGameData()->getTurn(), "Battle in the streets overtook our contact visit.", kEventsRiotLogKind, text));
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setMissionStepId(0);
    pending->setCombatTurn(1);
    pending->setAiType(2);
    // The insert comes before the crew is written because its returned id ties the rioters to this
    // combat.
    const int pendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    writeRioterCrew(pendingId);
    // The raised count is saved before the awards are checked, and the same score object is passed
    // on, so the check sees this battle included.
    KVEGameScoreModel* score = gameDb->readGameScore(kEventsCrewCombatScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    map->checkAwards(score);
    pendingUnrestContact = -1;
    showWarningBanner(28, "Rioters Attack", "Civil Unrest!", factionBannerImage(getZone()->getFactionId()));
    // The wait lets the banner finish: its longest timed part here, the slower stripe, takes 2.4
    // of the 3 seconds. Anything added to the banner should fit within this delay.
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(kEventsRiotDelay),
        engine::CCCallFunc::create(this, callfunc_selector(KVZone::runZoneEvents))));
}

// ---- Mission-step tiles

void KVZone::onMissionStepTapped(CCObject* sender) {
    setInputEnabled(false);
    clearAdviceBox();
    const int stepId = eventsTileValue(sender);
    if (stepId == -1) {
        setInputEnabled(true);
        return;
    }
    KVEGameMissionStepModel* step = getGameDb()->readGameMissionStep(stepId);
    const int action = step->getMissionActionId();
    // Steps of other kinds open the mission screen. The two exploration kinds go on to start an
    // expedition from the hub.
    if (action != kEventsExploreStep && action != kEventsExploreStepLater) {
        playSfx1();
        contactsBuilt = false;
        pushMissionRun(step->getId());
        return;
    }
    // The later kind becomes the plain one and is stored before the guards are asked, so the
    // change holds even if the expedition is then refused.
    if (action == kEventsExploreStepLater) {
        step->setMissionActionId(kEventsExploreStep);
        getGameDb()->updateGameMissionStep(step);
    }
    contactsBuilt = false;
    KVActOfferState offer = expeditionOfferState();
    if (const KVActGuard* failed =
            KVStoryActOffers::failing(KVStoryActOffers::offer(KVActButton::ExpeditionStep), offer)) {
        // A guard may carry an empty refusal text; the start is then denied without a message, but
        // input still has to come back on.
        if (failed->refusal[0] != '\0') refuse(failed->refusal);
        setInputEnabled(true);
        return;
    }
    playSfx1();
    // An open service screen is closed first, so that the expedition starts from the hub itself.
    if (subScreenOpen) {
        onSubScreenClosed();
    }
    startExpedition();
}

// ---- The warning banner

void KVZone::showWarningBanner(int kind, const std::string& title, const std::string& subtitle,
                               const std::string& bannerFrame) {
    const CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const float w = window.width;
    const float third = window.height / 3;
    // The bars are hidden to clear the stage for the banner, and any that were not built are
    // skipped. Nothing in this function shows them again.
    for (CCNode* part :
         {static_cast<CCNode*>(hudBar), static_cast<CCNode*>(panelLayer), static_cast<CCNode*>(upperLayer), tasksBar}) {
        if (part != nullptr) part->setVisible(false);
    }
    hideFloatingNav();
    KWGTextWriterWidget* writer = KWGTextWriterWidget::create(window, kind);
    writer->setAnchorPoint(CCPoint(0.5f, 0.5f));
    writer->setPosition(CCPoint(w / 2, third + 50));
    writer->setScale(1.5f);
    // Layers run from the stripes at 98 through the emblem at 99 to the texts at 100, so the
    // writing stays readable over both.
    addChildWithZ(writer, 100);
    writer->writeText(title);
    engine::CCLabelBMFont* heading = engine::CCLabelBMFont::create(subtitle.c_str(), kKVFontModalTitle);
    heading->setScale(1.3f);
    heading->setAnchorPoint(CCPoint(0.5f, 0.5f));
    heading->setPosition(CCPoint(w / 2, third + 100));
    // Starts invisible because the fade-in first takes effect on a later frame; otherwise the
    // heading would flash at full strength. Its actions then last 0.25 + 1.7 + 0.3 = 2.25 seconds
    // and remove it.
    heading->setOpacity(0);
    addChildWithZ(heading, 100);
    heading->runAction(eventsFadeHoldFade(0.25f, 1.7f, 0.3f));
    if (!bannerFrame.empty()) {
        // This label is never shown; it gives the title's unscaled width. The title is centered at
        // scale 1.5, so half of it spans 0.75 of that width, and the emblem sits 160 beyond. A
        // width of 200 puts it 150 + 160 = 310 left of the middle.
        engine::CCLabelBMFont* measure = engine::CCLabelBMFont::create(title.c_str(), kKVFontTableTitle);
        engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(bannerFrame.c_str());
        banner->setOpacity(0);
        banner->setScale(0.6f);
        banner->setAnchorPoint(CCPoint(0.5f, 0.5f));
        banner->setPosition(CCPoint(w / 2 - 0.75f * measure->getContentSize().width - 160, third + 40));
        addChildWithZ(banner, 99);
        // The fades take 2.2 seconds and end by removing the sprite, so the 1.9 seconds of growth
        // are over before it goes.
        banner->runAction(engine::CCSpawn::createWithTwoActions(eventsFadeHoldFade(0.15f, 1.9f, 0.15f),
                                                                engine::CCScaleTo::create(1.9f, 0.8f)));
    }
    struct Stripe {
        float y;
        float scale;
        float from;
        float to;
        float seconds;
        float rate;
    };
    // The two stripes cross in opposite directions, the lower one smaller and slower. The 330
    // beyond each edge keeps their start and end out of sight.
    const Stripe stripes[] = {{third, 1.0f, -330, w + 330, 1.0f, 0.5f}, {third - 35, 0.8f, w + 330, -330, 1.2f, 0.8f}};
    for (const Stripe& stripe : stripes) {
        engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName("animation_warning1.png");
        sprite->setOpacity(0);
        sprite->setAnchorPoint(CCPoint(0, 0.5f));
        sprite->setScale(stripe.scale);
        sprite->setPosition(CCPoint(stripe.from, stripe.y));
        addChildWithZ(sprite, 98);
        // Each leg takes the stripe's full seconds, so the crossings last 2.0 and 2.4. Rates below
        // 1 turn the usual easing around: the stripe rushes in, slows at the middle and speeds up
        // again. At rate 0.5, half the first leg's time covers about 0.71 of the way, and half the
        // second leg's time just 0.25.
        engine::CCFiniteTimeAction* travel = engine::CCSequence::create(
            engine::CCEaseIn::create(engine::CCMoveTo::create(stripe.seconds, CCPoint(w / 2, stripe.y)), stripe.rate),
            engine::CCEaseOut::create(engine::CCMoveTo::create(stripe.seconds, CCPoint(stripe.to, stripe.y)),
                                      stripe.rate),
            engine::CCRemoveSelf::create(true), nullptr);
        sprite->runAction(engine::CCSpawn::createWithTwoActions(
            engine::CCSequence::create(engine::CCFadeIn::create(0.15f), engine::CCDelayTime::create(1.9f),
                                       engine::CCFadeOut::create(0.15f), nullptr),
            travel));
    }
    // One spray from beyond each side edge, the right one turned by 180 degrees to mirror the
    // left. A particle that can't be created is left out and the banner runs without it.
    for (int side = 0; side < 2; ++side) {
        engine::CCParticleSystemQuad* sparks = map->createParticle("peffs/peffect_combat_welcome.plist", 0.8f);
        if (sparks == nullptr) continue;
        sparks->setPosition(CCPoint(side == 0 ? -100 : w + 100, third));
        sparks->setRotation(side == 0 ? 0 : 180);
        addChildWithZ(sparks, 100);
    }
}
