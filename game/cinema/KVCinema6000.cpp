/*
 * Delivers a public address as a single-step dialogue scene. openingStep puts up the speaker's
 * caption and picture, while buildScript sets the backdrop, applies the story rule and queues the
 * whole text in speaking order. One flag, whether the captains helped the vote, varies the speech,
 * the crew's verdict and the closing notice.
 */
#include "game/cinema/KVCinema6000.h"

#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"

KVCinema6000::KVCinema6000() {
    setStepCount(1);
}

KVCinema6000* KVCinema6000::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema6000(), blockId, regionMap);
}

std::string KVCinema6000::titleText() {
    return kPlazaTitle;
}

void KVCinema6000::openingStep() {
    addOverlayPair(kKVCinemaOverlayCaptionTag, kArbiterName, OverlayCaption::Middle, kKVCinemaOverlayPictureTag,
                   kArbiterPicture);
}

void KVCinema6000::buildScript() {
    addBackdrop(kPlazaBackdrop);
    // The rule is applied on every build and nothing in this scene guards against a repeat, so
    // counting a captain once is up to the rule.
    KVCinemaSceneStory::play(*this, playStory);

    // Asked after the rule has run and kept in a local, so that the three places that depend on it
    // agree.
    const bool captainsHelped = hasState(KVCinemaFlag::CaptainsHelpedVote);
    queueLines({"Citizens of the nine factions, hear me.", "Today a new era begins for every quadrant.",
                "Six centuries ago the nine factions met for the first founding, and my ancestor stood among them.",
                "They bound the factions together with a charter and an oath.",
                "That union has bent and frayed through the ages, but it has never broken.",
                "Today we gather for the second founding."},
               -1, 0);
    queueLine(captainsHelped ? "This new era of peace was forged by the arbiters and the faction leaders, and by the "
                               "captains who carried our word between the stars."
                             : "This new era of peace was forged by the arbiters and the faction leaders together.",
              -1, 0);
    queueLine("The coalition will be a force for stability in every quadrant.", -1, 0);
    queueLines({"...", "Her speech spread across every channel in the galaxy.",
                "Whatever the coalition becomes, she is its face now."},
               1, 0);
    queueLines({"The riots were left out of the broadcasts.", "Gunfire in the crowd cut her speech short.",
                "Many died on the plaza. Martial law was declared before nightfall."},
               2, 0);
    // The lines play in the order they are queued, so this verdict has to stay between the report
    // of the riots and the ratification.
    if (captainsHelped) {
        queueLines({"We helped build this. I hope it was worth the blood.",
                    "And her enemies will not forget who stood beside her. They may come for the crew next."},
                   1, 0);
    } else {
        queueLines(
            {"Peace, declared over the sound of gunfire.", "And she is calling on captains to help her keep it."}, 1,
            0);
    }
    queueLines({"The senates have ratified the coalition.", "Perhaps better times are ahead."}, 1, 2);
    queueLine("The new era brings alliances and fewer bloody feuds. See the rumor list for what has changed.", 1, 1);
    // Queued last, and only for a captain who did not help the vote; the others end on the rumor
    // list notice.
    if (!captainsHelped) queueLine("The arbiter can now be found in your contact list.", 1, 0);
}
