/*
 * Announces the cure in a single-step dialogue scene with two speakers, a leader and the doctor.
 * openingStep chooses the leader by the story flags and puts up both portraits; buildScript
 * chooses the wording by the same leadership flags, so the two have to stay in step. How far the
 * captain supported the doctors is settled once, before the story rule is applied, and decides the
 * thanks and the closing lines.
 */
#include "game/cinema/KVCinema8000.h"

#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"

namespace {

const float kCureLeaderFadeDelay = 3.5f;

}  // namespace

const char* const KVCinema8000::kDoctorName = "Mother Healer Iselde Varn";
const char* const KVCinema8000::kDoctorPicture = "dialogs/cinema_doctor.png";

KVCinema8000::KVCinema8000() {
    setStepCount(1);
}

KVCinema8000* KVCinema8000::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema8000(), blockId, regionMap);
}

std::string KVCinema8000::titleText() {
    return kPlazaTitle;
}

void KVCinema8000::openingStep() {
    const float fade = kCureLeaderFadeDelay;
    // The first match wins: Valtos comes before Vidive if both flags are set, and the arbiter
    // stands in when neither is.
    if (hasState(KVCinemaFlag::ValtosLeads)) {
        addOverlayPair(kKVCinemaOverlayCaptionTag, kValtosName, OverlayCaption::Right, kKVCinemaOverlayPictureTag,
                       kValtosPicture, fade, true);
    } else if (hasState(KVCinemaFlag::VidiveLeads)) {
        addOverlayPair(kKVCinemaOverlayCaptionTag, kVidiveName, OverlayCaption::Right, kKVCinemaOverlayPictureTag,
                       kVidivePicture, fade, true);
    } else {
        addOverlayPair(kKVCinemaOverlayCaptionTag, kArbiterName, OverlayCaption::Middle, kKVCinemaOverlayPictureTag,
                       kArbiterPicture, fade, true);
    }
    // The doctor's pair has its own two tags, so it can stand beside the leader's pair without
    // being mistaken for it.
    addOverlayPair(kKVCinemaOverlay2CaptionTag, kDoctorName, OverlayCaption::Middle, kKVCinemaOverlay2PictureTag,
                   kDoctorPicture);
}

void KVCinema8000::buildScript() {
    addBackdrop(kPlazaBackdrop);
    // How far the captain backed the doctors: to the end, or not.
    const bool supported = hasState(KVCinemaFlag::PlagueScore) &&
                           stateStatus(KVCinemaFlag::PlagueScore) >= KVCinemaStories::kCureSupportFull;
    KVCinemaSceneStory::play(*this, playStory);

    queueLine("People of the coalition, I bring you news we have waited years to hear.", -1, 0);
    // Either elected leader gives the same lines; the other wording belongs to the arbiter, as in
    // openingStep.
    if (hasState(KVCinemaFlag::ValtosLeads) || hasState(KVCinemaFlag::VidiveLeads)) {
        queueLines({"The coalition's leadership stood behind the doctors of the healing order.",
                    "Together we have delivered the cure to every quadrant."},
                   -1, 0);
    } else {
        queueLines({"Once again the doctors of the healing order have delivered our people.",
                    "Their cure has reached every quadrant."},
                   -1, 0);
    }
    queueLine("The plague's rule over our worlds is broken.", -1, 0);
    queueLine("We owe our thanks to the Mother Healer and to every sister of her order.", -2, 0);
    if (supported) queueLine("And to the captains who supported them when no one else would.", -1, 0);
    // This choice depends on the coalition flag alone, apart from who leads and from the captain's
    // support.
    queueLine(hasState(KVCinemaFlag::CoalitionStands)
                  ? "The coalition redirected its whole fleet to carry the cure's formula to every world."
                  : "The coalition will carry the cure's formula to every world.",
              -1, 0);
    queueLine("Let us bury our dead, and look forward together.", -1, 0);
    queueLine("...", 1, 0);
    if (supported) {
        queueLines({"The coalition claimed the credit, as it always does.", "But the captains' part was told as well.",
                    "Our charter is listed among the contributors of the cure."},
                   1, 0);
    } else {
        queueLine("The coalition claimed the credit, as it always does.", 1, 0);
    }
    queueLine("The era of the plague is ending.", 1, 0);
    queueLine(supported ? "We helped bring better times. Time to heal the wounds we could not prevent."
                        : "Better times to heal the wounds, whoever takes the credit.",
              1, 2);
    // The notice appears only with full support; without it the scene ends on the line before.
    if (supported) queueLine("A major reputation boost with every faction.", 1, 1);
}
