/*
 * Plays a three-step scene on an icy landing ground: a caption, a stretch of animation, then talk.
 * buildScript places the ground and the laboratory and queues the first four lines; playStep acts
 * on the step index and queues the remaining lines only when the last step comes. The lights and
 * the shuttle become children of the same backdrop as the laboratory, so they share its
 * coordinates and their z values, 11 and 12, put them in front of its 10.
 */
#include "game/cinema/KVCinema5419.h"

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCActionRotate.h"
#include "engine/CCActionScale.h"
#include "engine/CCDelayTime.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/cinema/KVCinemaMaker.h"

namespace {

const float kApproachCaptionSeconds = 2.3f;
// Has to outlast landShuttle, whose final fade ends at 7.25 seconds; the remaining 1.75 show the
// ground with the shuttle gone.
const float kApproachAnimationSeconds = 9.0f;
const float kApproachLinesDelay = 0.5f;

// The warning lights' blinking: three rounds with a pause, a fourth without.
engine::CCFiniteTimeAction* approachBlinking() {
    engine::CCFiniteTimeAction* chain = nullptr;
    auto append = [&chain](engine::CCFiniteTimeAction* next) {
        chain = chain != nullptr ? engine::CCSequence::createWithTwoActions(chain, next) : next;
    };
    for (int round = 0; round < 4; ++round) {
        append(engine::CCFadeOut::create(0.25f));
        append(engine::CCFadeIn::create(0.35f));
        append(engine::CCFadeOut::create(0.25f));
        append(engine::CCFadeIn::create(0.35f));
        append(engine::CCFadeOut::create(0.25f));
        // A round takes 1.45 seconds and ends on a fade-out, so the light is dark during the
        // pause. Four rounds and three pauses make 10.3 seconds, slightly more than the 9 of the
        // animation step.
        if (round < 3) append(engine::CCDelayTime::create(1.5f));
    }
    return chain;
}

}  // namespace

KVCinema5419::KVCinema5419() {
    // Has to agree with playStep, where steps 0 and 1 have cases of their own and step 2 is the
    // default.
    setStepCount(3);
}

KVCinema5419* KVCinema5419::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema5419(), blockId, regionMap);
}

std::string KVCinema5419::titleText() {
    return labCaption("Hidden Laboratory");
}

void KVCinema5419::buildScript() {
    addTaggedBackdrop("planets/landed_ice_wild_10.jpg", kBackdropTag);
    addBackdropPicture("planets/cinema_fac.png", engine::CCPoint(0, 0), engine::CCPoint(656, 716), -1, 10);
    queueLine("There, Captain. Half buried in the ice, below the ridge.", 3, 0);
    queueLine("So the informant told the truth. A laboratory, out here.", 1, 0);
    queueLine("If the man we are after is anywhere, he is inside.", 1, 0);
    queueLine("And it is no ruin. The vents are warm. Someone is working in there.", 3, 0);
}

void KVCinema5419::playStep(int step) {
    switch (step) {
    case 0:
        writeLabCaption(titleText(), kApproachCaptionSeconds);
        break;
    case 1:
        startAnimationStep();
        addWarningLights();
        landShuttle();
        // The two calls above only start actions and return at once, so the time for watching them
        // is given here.
        nextStepAfter(kApproachAnimationSeconds);
        break;
    default:
        startDialogueStep();
        queueLine("That is a smugglers' shuttle. They are working with the smugglers.", 2, 0);
        queueLine("A skiff full of fighters, by the look of it. They have just landed.", 3, 0);
        queueLine("Then the landing field has to be taken first.", 2, 0);
        queueLine("We can storm the place, or sneak in while they unload.", 1, 0);
        queueLine("Either way, blood will be spilt before the day is out.", 1, 0);
        showLinesAfter(kApproachLinesDelay);
        break;
    }
}

void KVCinema5419::addWarningLights() {
    const struct { float x, y, scale; } lights[] = {{876, 873, 1.0f}, {856, 878, 0.9f}, {795, 887, 0.9f}};
    for (const auto& each : lights) {
        engine::CCSprite* light = engine::CCSprite::createWithSpriteFrameName("ui_light_cinematic.png");
        if (light == nullptr || backdrop() == nullptr) continue;
        light->setPosition(engine::CCPoint(each.x, each.y));
        light->setScale(each.scale);
        backdrop()->addChildWithZ(light, 11);
        // The chain is built anew for each light, since an action can drive only one node at a
        // time.
        light->runAction(approachBlinking());
    }
}

void KVCinema5419::landShuttle() {
    engine::CCSprite* shuttle =
        addBackdropPicture("planets/cinema_shuttle.png", engine::CCPoint(0.5f, 0), engine::CCPoint(1344, 1100), -1, 12);
    if (shuttle == nullptr) return;
    // All parts start together and the relative moves add up: x goes from 1344 by -537 and -70 to
    // 737, y from 1100 by -251 to 849. The delays stagger the rest: an extra push to the left from
    // second 5, a tilt from 4.5 to 6.5, and the fade only at 7, when the moves and the shrinking
    // to 0.8 are done.
    shuttle->runAction(engine::CCSpawn::create(
        engine::CCEaseOut::create(engine::CCMoveBy::create(7, engine::CCPoint(-537, 0)), 2),
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(5),
                                                 engine::CCMoveBy::create(2, engine::CCPoint(-70, 0))),
        engine::CCEaseOut::create(engine::CCMoveBy::create(7, engine::CCPoint(0, -251)), 2),
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(4.5f),
                                                 engine::CCRotateBy::create(2, 10, 10)),
        engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(7), engine::CCFadeOut::create(0.25f)),
        engine::CCScaleBy::create(7, 0.8f), nullptr));
    // As a child of the shuttle the exhaust follows its path, tilt and scale without actions of
    // its own; z -1 draws it behind the hull.
    if (engine::CCParticleSystemQuad* exhaust = spawnParticle("peffs/peff_engine_blue.plist", 0.2f)) {
        exhaust->setRotation(90);
        exhaust->setAnchorPoint(engine::CCPoint(0, 0.5f));
        exhaust->setPosition(engine::CCPoint(70, shuttle->getContentSize().height * 0.75f));
        shuttle->addChildWithZ(exhaust, -1);
    }
}
