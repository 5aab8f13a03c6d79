/*
 * Shows the laboratory's end in three steps: a caption, the explosions and a closing talk. The
 * story flags are consulted twice, first by buildScript for the lines on how the fight went and
 * again by queueConclusion when the last step begins. The laboratory picture ties the two halves
 * together: buildScript adds it under a tag, and blowUpLab finds it by that tag to make it vanish.
 */
#include "game/cinema/KVCinema5422.h"

#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/cinema/KVCinemaMaker.h"
#include "ui/base/CCShake.h"

namespace {

const float kCollapseCaptionSeconds = 2.3f;
const float kCollapseAnimationSeconds = 4.0f;
const float kCollapseLinesDelay = 0.5f;
// One above the backdrop's own tag, so the two differ. buildScript and blowUpLab must both use it,
// or the building would stay standing among the blasts.
const int kCollapseLabTag = KVCinemaLab::kBackdropTag + 1;

}  // namespace

KVCinema5422::KVCinema5422() {
    setStepCount(3);
}

KVCinema5422* KVCinema5422::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema5422(), blockId, regionMap);
}

std::string KVCinema5422::titleText() {
    return labCaption("Hidden Laboratory");
}

void KVCinema5422::buildScript() {
    addTaggedBackdrop("planets/landed_ice_wild_10.jpg", kBackdropTag);
    addBackdropPicture("planets/cinema_fac.png", engine::CCPoint(0, 0), engine::CCPoint(656, 716), kCollapseLabTag, 10);
    queueOutcomeLines();
}

// The four tests are independent, so every flag that is set adds its block, in this order. The two
// warning lines at the end are queued in any case and lead into the explosion even when no flag is
// set.
void KVCinema5422::queueOutcomeLines() {
    if (hasState(KVCinemaFlag::TrapSeen)) {
        queueLines({"It's a trap. The whole place is rigged to blow.", "I will not let this crew die in the rubble."},
                   1, 0);
        queueLine("Our patron will be furious. But every one of us is alive.", 1, 2);
    }
    if (hasState(KVCinemaFlag::WantedDead)) {
        queueLine("We did what we had to do.", 1, 0);
        queueLine("He is dead, Captain. And the lab's maker was never here.", 3, 0);
        queueLine("Then at least this evil has ended.", 1, 0);
        queueLine("It had to end. Whatever he had become, it had to end.", 3, 0);
    }
    if (hasState(KVCinemaFlag::WantedAlive)) {
        queueLine("Hurry, Captain! He is still breathing!", 3, 0);
        queueLine("Can he make it?", 1, 0);
        queueLine("In a healer's care he may recover. Out here he will not.", 3, 0);
        queueLine("Then we carry him out. Now.", 1, 0);
    }
    if (hasState(KVCinemaFlag::Overpowered)) {
        queueLines({"Fall back! Fall back!", "That vat-grown monstrosity is tearing through us."}, 1, 0);
        queueLine("The chance to capture him is lost.", 1, 2);
    }
    queueLine("Get clear of the building! The lab is going to blow!", 3, 0);
    queueLine("Everyone out, now!", 1, 0);
}

void KVCinema5422::blowUpLab() {
    engine::CCNode* ground = backdrop();
    // Without a backdrop there is nothing to hold the blasts, and the step simply waits out its
    // time.
    if (ground == nullptr) return;
    const struct {
        const char* prefix;
        float delay, x, y, scale;
        int z;
    } blasts[] = {{"frame_explo00", 0.45f, 702, 887, 0.75f, 17},
                  {"frame_explo00", 1.0f, 742, 897, 0.75f, 17},
                  {"sprite_explobig_frame00", 0.5f, 722, 867, 1.0f, 16},
                  {"sprite_explobig_frame00", 1.75f, 782, 857, 1.0f, 16},
                  {"sprite_explobig_frame00", 1.75f, 852, 792, 1.0f, 16}};
    // The delays spread the bursts from 0.45 to 1.75 seconds. Their z values of 16 and 17 keep
    // them in front of the laboratory at 10, with the smaller bursts on top.
    for (const auto& blast : blasts) {
        engine::CCSprite* burst = makeFrameAnimation(blast.prefix, 0, 31, 1, 0.1f, blast.delay, 0.1f);
        if (burst == nullptr) continue;
        burst->setPosition(engine::CCPoint(blast.x, blast.y));
        burst->setScale(blast.scale);
        ground->addChildWithZ(burst, blast.z);
    }
    // Shaking the ground carries the laboratory and the bursts along, as they are its children.
    // The shake is set to 5 seconds, one more than the step lasts.
    ground->runAction(CCShake::createWithStrength(5, 4, 4));
    // The sinking runs from 2.25 to 2.75 seconds and the fade from 2.5 to 3, both after the last
    // burst's delay of 1.75 and within the 4 seconds of the step.
    if (engine::CCNode* lab = ground->getChildByTag(kCollapseLabTag)) {
        // It sinks as it vanishes.
        lab->runAction(engine::CCSpawn::createWithTwoActions(
            engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(2.5f),
                                                     engine::CCFadeOut::create(0.5f)),
            engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(2.25f),
                                                     engine::CCMoveBy::create(0.5f, engine::CCPoint(0, -25)))));
    }
}

// Unlike the opening lines, exactly one ending is chosen here. A dead man takes precedence if both
// flags are set, and the last branch serves every other outcome, such as the trap or the defeat,
// where his fate is only presumed.
void KVCinema5422::queueConclusion() {
    queueLine("Everything in there went up, the creature's body with it.", 2, 0);
    if (hasState(KVCinemaFlag::WantedDead)) {
        queueLine("The maker preferred to destroy it all rather than be caught.", 3, 0);
        queueLine("Too late for the man we came for. And the maker got away.", 1, 0);
        queueLine("Return to your patron and report what happened.", 1, 1);
    } else if (hasState(KVCinemaFlag::WantedAlive)) {
        queueLine("The maker preferred to destroy it all rather than be caught.", 3, 0);
        queueLine("But the man we came for survived. That is something.", 1, 0);
        queueLine("Return to your patron with the prisoner.", 1, 1);
    } else {
        queueLine("Whoever was hidden inside was destroyed with it.", 3, 0);
        queueLine("The man we came for must be presumed dead.", 1, 0);
        queueLine("Return to your patron and report everything.", 1, 1);
    }
}

void KVCinema5422::playStep(int step) {
    switch (step) {
    case 0:
        writeLabCaption(titleText(), kCollapseCaptionSeconds);
        break;
    case 1:
        startAnimationStep();
        blowUpLab();
        nextStepAfter(kCollapseAnimationSeconds);
        break;
    default:
        // The step is switched to dialogue first, then the lines are queued, and only then is
        // their showing scheduled.
        startDialogueStep();
        queueConclusion();
        showLinesAfter(kCollapseLinesDelay);
        break;
    }
}
