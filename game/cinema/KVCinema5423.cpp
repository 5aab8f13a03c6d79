/*
 * Shows a man in a vat, then a tremor and the creature, in four steps. buildScript assembles the
 * vat from layered pictures whose endless actions need no further care from the steps, and queues
 * the first conversation. playStep then writes the caption, shakes the scene, brings in the
 * creature with its roar, and ends with the crew's reply, queueing the lines of the last two steps
 * as each begins.
 */
#include "game/cinema/KVCinema5423.h"

#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionMove.h"
#include "engine/CCLayer.h"
#include "engine/CCRepeatForever.h"
#include "engine/CCSequence.h"
#include "engine/CCSpawn.h"
#include "engine/CCSprite.h"
#include "game/cinema/KVCinemaMaker.h"
#include "ui/base/CCShake.h"

namespace {

const float kVatCaptionSeconds = 1.3f;
const float kVatShakeSeconds = 3.0f;
const float kVatLinesDelay = 0.5f;
// The backdrop, the overlay and the shape take three consecutive tags, so a search by tag can tell
// them apart.
const int kVatOverlayTag = KVCinemaLab::kBackdropTag + 1;
const int kVatShapeTag = KVCinemaLab::kBackdropTag + 2;
const int kVatCreatureZ = 101;

// Easing in starts slowly and speeds up, the more so the higher the rate. At rate 2 half the time
// covers a quarter of the way, at rate 4 only a sixteenth.
engine::CCActionInterval* vatEaseMove(float seconds, float dx, float dy, float rate) {
    return engine::CCEaseIn::create(engine::CCMoveBy::create(seconds, engine::CCPoint(dx, dy)), rate);
}

}  // namespace

KVCinema5423::KVCinema5423() {
    setStepCount(4);
}

KVCinema5423* KVCinema5423::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema5423(), blockId, regionMap);
}

std::string KVCinema5423::titleText() {
    return "Hidden Laboratory - The Core";
}

void KVCinema5423::buildScript() {
    // The dialogue keeps its place in the middle: raised above the vat, the
    // older lines of a conversation would scroll out of the window.
    addTaggedBackdrop("planets/landed_lab.jpg", kBackdropTag);
    // The vat goes in before the bubbles because two of them share z 9 with the shape, and among
    // equals the later child is drawn in front. The two at z 8 pass behind it, and the overlay at
    // 10 covers them all.
    addVat();
    addBubbles();
    queueLine("A containment chamber. Someone has modified it well beyond its design.", 1, 0);
    queueLine("Captain, look inside. That is him. That is the man we came for.", 3, 0);
    queueLine("Alive?", 1, 0);
    queueLine("Barely. Those wounds would have killed anyone outside the fluid.", 3, 0);
    queueLine("The tank is knitting him back together, but slowly.", 3, 0);
    queueLine("How long until he can be moved?", 1, 0);
    queueLine("Another month in the tank, at least.", 3, 0);
    queueLine("A month we do not have.", 1, 0);
}

void KVCinema5423::addVat() {
    addBackdropPicture("planets/cinema_voverlay.png", engine::CCPoint(0, 0), engine::CCPoint(922, 352), kVatOverlayTag,
                       10);
    engine::CCSprite* shape = addBackdropPicture("planets/cinema_vshape.png", engine::CCPoint(0, 0),
                                                 engine::CCPoint(959, 378), kVatShapeTag, 9);
    if (shape != nullptr) {
        // Eight points up and eight down, 5 seconds each; the offsets must cancel, or the endless
        // repeat would make the shape drift away.
        shape->runAction(engine::CCRepeatForever::create(
            engine::CCSequence::createWithTwoActions(vatEaseMove(5, 0, 8, 2), vatEaseMove(5, 0, -8, 2))));
    }
}

void KVCinema5423::addBubbles() {
    const struct {
        float x, y, scale;
        int z;
        float riseSeconds, riseHeight, swaySeconds;
    } bubbles[] = {{990, 360, 0.8f, 8, 6.5f, 140, 1.0f},
                   {970, 375, 0.8f, 8, 5.6f, 150, 1.1f},
                   {950, 365, 1.0f, 9, 4.5f, 150, 1.0f},
                   {1020, 365, 1.0f, 9, 5.6f, 150, 1.1f}};
    for (const auto& each : bubbles) {
        engine::CCSprite* bubble = addBackdropPicture("planets/cinema_bubble.png", engine::CCPoint(0, 0),
                                                      engine::CCPoint(each.x, each.y), -1, each.z);
        if (bubble == nullptr) continue;
        bubble->setScale(each.scale);
        // The bubble fades out before it drops back by its full rise height, so the return is not
        // seen and each round starts from the same place. The first bubble needs 0.25 + 6.5 + 0.1
        // + 0.1 = 6.95 seconds for this.
        engine::CCFiniteTimeAction* rise = engine::CCSequence::create(
            engine::CCFadeIn::create(0.25f), vatEaseMove(each.riseSeconds, 0, each.riseHeight, 4),
            engine::CCFadeOut::create(0.1f), engine::CCMoveBy::create(0.1f, engine::CCPoint(0, -each.riseHeight)),
            nullptr);
        const float sway = each.swaySeconds;
        // The offsets 2, -3, 3 and -2 sum to zero, so the swaying leaves no drift either.
        engine::CCFiniteTimeAction* swaying =
            engine::CCSequence::create(vatEaseMove(sway, 2, 0, 2), vatEaseMove(sway, -3, 0, 2),
                                       vatEaseMove(sway, 3, 0, 2), vatEaseMove(sway, -2, 0, 2), nullptr);
        // The spawn lasts as long as its longer part. The first bubble sways for 4 seconds of its
        // 6.95 and climbs straight for the rest; in all four the rise is the longer part.
        bubble->runAction(engine::CCRepeatForever::create(engine::CCSpawn::createWithTwoActions(rise, swaying)));
    }
}

void KVCinema5423::showCreature() {
    addOverlayCaption(std::string(), OverlayCaption::Right, kKVCinemaOverlayCaptionTag);
    // An anchor at the middle of the right edge, placed at the scene's right border and half its
    // height, sets the picture flush right whatever the scene's size.
    addScenePicture("dialogs/cinema_vat.png", engine::CCPoint(1, 0.5f),
                    engine::CCPoint(static_cast<float>(getSceneWidth()), static_cast<float>(getSceneHeight() / 2)),
                    kKVCinemaOverlayPictureTag, kVatCreatureZ);
}

void KVCinema5423::playStep(int step) {
    switch (step) {
    case 0:
        writeLabCaption(titleText(), kVatCaptionSeconds);
        break;
    case 1:
        startAnimationStep();
        // The shake runs on the whole scene, not just the backdrop, and shares its constant with
        // the wait below, so the two end together.
        runAction(CCShake::createWithStrength(kVatShakeSeconds, 2, 5));
        nextStepAfter(kVatShakeSeconds);
        break;
    case 2:
        startDialogueStep();
        showCreature();
        queueLine("GRRAAHH! KRASH-VUUL! VUUL THAR KRAAHN!", -1, 0);
        showLinesAfter(kVatLinesDelay);
        break;
    default:
        startDialogueStep();
        queueLine("The lab's maker has grown a monster in these vats.", 3, 0);
        queueLine("And it has an honour guard. Weapons up!", 1, 0);
        showLinesAfter(kVatLinesDelay);
        break;
    }
}
