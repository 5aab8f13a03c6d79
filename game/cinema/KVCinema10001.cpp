/*
 * Stages one plaza address in three variants, chosen from the saved story flags: the election
 * result, the report speech, or the founding speech when neither of the first two applies.
 * buildScript settles the variant and the winner first, then queues the matching dialogue.
 * openingStep reads the same state later to pick the captions and pictures, and in the election
 * variant it may also write a captain's log entry. Script, overlays and log therefore agree only
 * as long as the variant and winner stay unchanged after buildScript.
 */
#include "game/cinema/KVCinema10001.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

// What the election does to the story is the scene's story rule's
// (KVCinemaStories::plazaAddress); the story flags it reads are the
// cinematics' table's (KVCinemaStoryFlags.h).
const int kElectionLogEntryType = 10;
// Passed only with the first of the two overlay pairs in the report speech; the other pairs are
// added without a delay argument.
const float kReportCaptionFadeDelay = 3.5f;

}  // namespace

KVCinema10001::KVCinema10001() {
    setStepCount(7);
}

KVCinema10001* KVCinema10001::create(int blockId, KVRegionMapBase* regionMap) {
    // The new object goes straight to makeCinema and no other pointer to it is kept here, so
    // callers must use the returned one.
    return makeCinema(new KVCinema10001(), blockId, regionMap);
}

std::string KVCinema10001::titleText() {
    return kPlazaTitle;
}

// The order matters: the variant setters run before the tests on them, and the winner is fixed
// before any line that names it is queued.
void KVCinema10001::buildScript() {
    addBackdrop(kPlazaBackdrop);
    if (hasState(KVCinemaFlag::ReportReleased)) setReportSpeech(true);
    // Both flags may be set at once. With ReportReleased and ElectionHeld both true, both setters
    // run, but the election branch is tested first and its lines are the ones queued.
    if (hasState(KVCinemaFlag::ElectionHeld)) setElectionResult(true);
    if (isElectionResult()) {
        // The winner is only ever switched to false here. Without VidiveLeads it keeps the value
        // it already had.
        if (hasState(KVCinemaFlag::VidiveLeads)) setDeValtosWinner(false);
        // This play applies the election's effects unless one did before.
        m_appliesEffects = !hasState(KVCinemaFlag::ElectionLogged);
        // Runs after m_appliesEffects has been taken from ElectionLogged, so a change to that flag
        // during the story cannot alter what openingStep decides later.
        KVCinemaSceneStory::play(*this, playStory);
        queueElectionLines();
    } else if (isReportSpeech()) {
        queueReportLines();
    } else {
        queueFoundingLines();
    }
}

// Does not check for an earlier entry: every call inserts another one. The caller's test of
// m_appliesEffects is what keeps replays from repeating it.
void KVCinema10001::writeElectionLog() {
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(getGameData()->getTurn());
    entry->setEntryTypeId(kElectionLogEntryType);
    KVERegionModel* region = getRegionMap()->getCurrentRegion();
    // The region map may have no current region; the entry then falls back to the region id held
    // in the game data, so it still gets one.
    entry->setRegionId(region != nullptr ? region->getId() : getGameData()->getRegionId());
    // The std::string wrapper gives + a string object to work on, since two plain character
    // pointers could not be added.
    const std::string entryText =
        isDeValtosWinner() ? std::string(kValtosName) +
                                 " was elected to lead the coalition, carried by the Ve Vuviri Syndicate and "
                                 "its allies."
                           : std::string(kVidiveName) +
                                 " was elected to lead the coalition, carried by House Vidive and the old "
                                 "noble houses.";
    entry->setLogEntry(entryText);
    getGameDb()->insertCaptainsLog(entry);
}

void KVCinema10001::openingStep() {
    if (isElectionResult()) {
        // The log is written when this step runs, not while the script is built. m_appliesEffects
        // is not cleared here, so the step counts on running once per play.
        if (m_appliesEffects) writeElectionLog();
        addOverlayPair(kKVCinemaOverlayCaptionTag, isDeValtosWinner() ? kValtosName : kVidiveName,
                       OverlayCaption::Right, kKVCinemaOverlayPictureTag,
                       isDeValtosWinner() ? kValtosPicture : kVidivePicture);
    } else if (isReportSpeech()) {
        // Both pairs use the Right caption position, so they need separate tags: the first takes
        // the overlay tags, the second the overlay 2 tags. Only the first gets the fade delay.
        addOverlayPair(kKVCinemaOverlayCaptionTag, kValtosName, OverlayCaption::Right, kKVCinemaOverlayPictureTag,
                       kValtosPicture, kReportCaptionFadeDelay);
        addOverlayPair(kKVCinemaOverlay2CaptionTag, kVidiveName, OverlayCaption::Right, kKVCinemaOverlay2PictureTag,
                       kVidivePicture);
    } else {
        addOverlayPair(kKVCinemaOverlayCaptionTag, kArbiterName, OverlayCaption::Middle, kKVCinemaOverlayPictureTag,
                       kArbiterPicture);
    }
}

// One script serves both winners, with the differing lines picked by a single local flag. As in
// the other two scripts, speech lines pass -1 or -2 as the second-last argument, and the
// commentary on it passes 1 or 2.
void KVCinema10001::queueElectionLines() {
    const bool valtos = isDeValtosWinner();
    queueLines({"Citizens of the coalition, I stand before you as your elected leader.",
                "Today we open a new chapter in the history of our union.",
                "The previous leadership kept the peace, but at a price none of us chose to pay.", "That time is over.",
                "The senates of every faction have voted.", "Their voice, and yours, has been heard."},
               -1, 0);
    if (valtos) {
        queueLines({"I pledge open trade lanes from one edge of the galaxy to the other.",
                    "Prosperity for every world that keeps faith with the coalition."},
                   -1, 0);
    } else {
        queueLines({"I pledge order, honour and the rule of law in every quadrant.",
                    "The old houses will guard this union as they guarded the first founding."},
                   -1, 0);
    }
    queueLine("...", -1, 0);
    queueLine(valtos ? "So the syndicates won the power play. The Ve Vuviri purse speaks for the coalition now."
                     : "So the noble houses won the power play. House Vidive holds the coalition now.",
              1, 0);
    queueLine("For the moment everyone is playing nice.", 2, 0);
    queueLine(valtos ? "Whether the coalition becomes a tool of the syndicates remains to be seen."
                     : "Whether the coalition becomes a tool of the houses remains to be seen.",
              1, 0);
    // Blame for the padding follows the winner: with ReportPadded and VidiveLeads both set,
    // Aurande is named. The report speech only hints at "someone", so this is where the name comes
    // out.
    if (hasState(KVCinemaFlag::ReportPadded)) {
        queueLine(valtos ? "Padding the report was De Valtos' doing all along. He planned this from the start."
                         : "Padding the report was Aurande's doing all along. She planned this from the start.",
                  1, 0);
    }
    queueLine("And the arbiter has withdrawn into obscurity.", 2, 0);
    queueLines({"The struggle for the coalition is not over.", "But the era of unrest has ended."}, 1, 2);
    queueLine(valtos ? "De Valtos resides at the coalition headquarters on Vorediv Prime and meets captains there."
                     : "Aurande resides at the coalition headquarters on Vorediv Prime and meets captains there.",
              1, 1);
    queueLine("Influence has shifted among your Ve Vuviri and Vidive contacts.", 1, 1);
}

// Two speakers alternate here, -1 and -2, matching the two overlay pairs that openingStep adds for
// this variant.
void KVCinema10001::queueReportLines() {
    queueLines({"Citizens of the coalition, thank you for gathering.", "We live in challenging times."}, -1, 0);
    queueLines({"Today the senates received a report on the conduct of the arbiter.",
                "It was compiled by captains and agents loyal to the union.", "It will be released to every world.",
                "Unedited."},
               -2, 0);
    queueLines({"The coalition succeeded in bringing peace.", "But the arbiter used any means to reach it.",
                "Means that no union of free peoples can accept."},
               -1, 0);
    queueLines({"Our people are more than pawns in her game.", "It is time for a new chapter."}, -2, 0);
    queueLines({"We call on the arbiter to resign.", "The senates shall choose a new leader for the coalition."}, -1,
               0);
    queueLines({"The great houses, clans and syndicates must protect this union.", "..."}, -2, 0);
    queueLines({"The report came out right after the speech.", "Just before the riots started."}, 2, 0);
    // Both branches must lead into the shared line "She has not stepped down.", spoken by 1. The
    // padded branch already ends on 1, so that speaker simply carries on; the other ends on 2 and
    // hands over.
    if (hasState(KVCinemaFlag::ReportPadded)) {
        queueLine("The report was padded with more than we handed over, Captain.", 2, 0);
        queueLines({"Fabrications. Someone wanted her gone at any cost.", "And we gave them the knife."}, 1, 0);
    } else {
        queueLine("So it is public now.", 1, 0);
        queueLines({"The report proves that the arbiter paid for a prince's assassination.",
                    "Every world knows what she did."},
                   2, 0);
    }
    queueLines({"She has not stepped down.", "Maybe that is best for the union, for now."}, 1, 0);
    queueLines({"Who will take power when she falls?", "The Ve Vuviri and Vidive councilors have taken the lead.",
                "A storm is coming."},
               2, 1);
    queueLine("Visit the arbiter soon.", 1, 1);
    // Names the same two sides that the election variant can declare the winner, so the texts have
    // to change together.
    queueLine("The Ve Vuviri Syndicate and House Vidive will contest the election.", 1, 1);
}

void KVCinema10001::queueFoundingLines() {
    queueLines({"Citizens of the coalition, hear me.", "For six centuries our union has endured.",
                "Its stability is the shield of every world.", "But a shield must be held.",
                "Today the coalition issues its first naval orders.", "We will build our own ships.",
                "We will recruit our own crews from every faction.",
                "Together they will keep the peace between the stars.", "..."},
               -1, 0);
    queueLine("The announcement spread across the galaxy within the hour.", 1, 0);
    queueLines({"There were riots against the coalition on a dozen worlds.", "But the faction leaders accept the move.",
                "For now."},
               2, 0);
    // PastBuried outranks CaptainsHelpedVote: with both set, only the lines about the buried past
    // are queued. Each branch opens with speaker 1, following speaker 2 above.
    if (hasState(KVCinemaFlag::PastBuried)) {
        queueLines({"We buried the arbiter's past for her.", "And now she is gathering power."}, 1, 0);
        queueLines({"A fleet answers to whoever holds it, Captain.", "Let us hope she stays true to her word."}, 2, 0);
    } else if (hasState(KVCinemaFlag::CaptainsHelpedVote)) {
        queueLines({"There is hope in a defense force that belongs to everyone.",
                    "But the powerful may corrupt it from within."},
                   1, 0);
    } else {
        queueLine("Why does the coalition need a navy in times of peace?", 1, 0);
    }
    queueLine("And the arbiter is calling on captains to help her.", 1, 0);
    queueLines({"Coalition ships will appear in the quadrants.", "Expect a construction boom and new trade alliances.",
                "Expect riots as well. See the rumor list for what has changed."},
               1, 1);
    // Tested apart from the chain above, so the results combine. PastBuried alone gives the buried
    // past lines and this contact hint; PastBuried with CaptainsHelpedVote gives those lines
    // without the hint.
    if (!hasState(KVCinemaFlag::CaptainsHelpedVote))
        queueLine("The arbiter can now be found in your contact list.", 1, 0);
}
