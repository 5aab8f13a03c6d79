/*
 * Builds the whole scene in one pass: buildScript reads the captain's part from the story flags,
 * loads the quadrant and the zone from the save, chooses the speakers, hands the payment to the
 * story rule, then queues the address and one of two reflections. The members m_part, m_quadrant
 * and m_zone are filled at its start and read by the reward and line methods, so those must not
 * run before it. The flags decide which lines and speakers appear, while m_part also sets the size
 * of the rewards.
 */
#include "game/cinema/KVCinema9001.h"

#include <cstdlib>
#include <string>

#include "db/KWGGameDb.h"
#include "game/cinema/KVCinemaDialogueScene.h"
#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVESystemLogModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "rules/activity/KVMapShipSpriteBase.h"

// Holds plain pointers and owns nothing, so only string literals and the static names of
// KVCinemaDialogueScene may go in. The name of a temporary string would dangle before the lines
// are queued.
struct KVCinema9001::Speakers {
    const char* leaderPicture;
    const char* leaderName;
    const char* commanderPicture;
    const char* commanderName;
};

namespace {

const int kVictoryStepCount = 7;
// The flags that the first commander leads the defence by, with the
// Coalition's envoy or without.
const KVCinemaFlag kFirstCommanderFlags[] = {KVCinemaFlag::FirstCommanderAlone, KVCinemaFlag::FirstCommanderWithEnvoy};

const int kLedWarScore = 127;
const int kNewsEntryType = 8;
const int kReputationLogType = 10;
const int kZudorFaction = 11;
// The reputation loop includes this id. Ids 1 to 12 without 11 make eleven factions rewarded, each
// with a log entry.
const int kLastFaction = 12;

// Edits its own copy of the text and fills only the first "%s". With "Vega", "To the %s Quadrant!"
// has the mark at position 7, and its two characters give way to the name: "To the Vega
// Quadrant!". This is a plain replacement and not printf formatting, so a percent sign inside a
// name is copied as it stands.
std::string victoryWithName(std::string text, const std::string& name) {
    const std::size_t at = text.find("%s");
    // A text without the mark comes back unchanged; calling replace with npos would throw
    // std::out_of_range.
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

KVCinema9001::KVCinema9001() {
    setStepCount(kVictoryStepCount);
}

KVCinema9001* KVCinema9001::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema9001(), blockId, regionMap);
}

// Looks the quadrant up again instead of using m_quadrant, so the title does not depend on
// buildScript having run. The flag's status is used as a region id here, not as a yes or no, and
// must name a region that has a quadrant.
std::string KVCinema9001::titleText() {
    const int region = stateStatus(KVCinemaFlag::BroodQuadrant);
    return getGameDb()->readMapQuadrantByRegion(region)->getName() + " Quadrant";
}

// The order of the tests matters: when both flags are set the part is Contributed, so the score
// for leading is not counted and the smaller reputation amounts apply.
KVCinema9001::WarPart KVCinema9001::readWarPart() {
    if (hasState(KVCinemaFlag::TookPart)) return WarPart::Contributed;
    return hasState(KVCinemaFlag::LedTheFight) ? WarPart::Led : WarPart::None;
}

void KVCinema9001::buildScript() {
    // Must come before the payment and the lines, which all branch on m_part; left at its default
    // of None, the captain would get no reputation.
    m_part = readWarPart();
    KWGGameDb* save = getGameDb();
    m_quadrant = save->readMapQuadrantByRegion(stateStatus(KVCinemaFlag::BroodQuadrant));
    m_zone = save->readMapZone(stateStatus(KVCinemaFlag::Headquarters));
    KVEMapPlanetModel* planet = save->readMapPlanetById(m_zone->getPlanetId());
    addCoverBackground(getContentSize(), this, m_zone->backgroundImagePath(*planet).c_str(), -1);

    // The Arbiter and Casimir Vey speak unless the flags below replace them. Leader and commander
    // are chosen independently, so any pairing of the two can occur. If both leader flags are set,
    // Valtos wins.
    Speakers speakers{"dialogs/contact_6000.jpg", KVCinemaDialogueScene::kArbiterName, "dialogs/contact_9026.jpg",
                      "Fleet Commander Casimir Vey"};
    if (hasState(KVCinemaFlag::ValtosLeads)) {
        speakers.leaderPicture = "dialogs/contact_10011.jpg";
        speakers.leaderName = KVCinemaDialogueScene::kValtosName;
    } else if (hasState(KVCinemaFlag::VidiveLeads)) {
        speakers.leaderPicture = "dialogs/contact_10010.jpg";
        speakers.leaderName = KVCinemaDialogueScene::kVidiveName;
    }
    // Either flag brings in the same commander, so it makes no difference which of them is set, or
    // whether both are.
    for (KVCinemaFlag flag : kFirstCommanderFlags) {
        if (!hasState(flag)) continue;
        speakers.commanderPicture = "dialogs/contact_9025.jpg";
        speakers.commanderName = "Fleet Commander Garrick Dane";
    }
    // Serves two purposes: it is spliced directly after a name or "fleet" in the news, hence the
    // leading space, and queueAddress takes an empty string to mean that no Coalition fleet took
    // part.
    const std::string coalition = hasState(KVCinemaFlag::CoalitionStands) ? " and the Coalition fleet" : "";

    // The callback captures the local speakers and coalition by reference, so it has to run inside
    // this call and must not be stored for later. The lines are queued outside it, which is why
    // they appear even on a play that pays nothing.
    KVCinemaSceneStory::play(*this, playStory, [&] { payRewards(speakers.commanderName, coalition); });
    queueAddress(speakers, coalition);
    // Contributed and None share the second reflection, which tells them apart in a single line.
    if (m_part == WarPart::Led) {
        queueLedReflection(speakers);
    } else {
        queueOtherReflection();
    }
}

// Rewards ----------------------------------------------------------------------------

// Paid once, as the scene's story rule asks.
void KVCinema9001::payRewards(const std::string& commander, const std::string& coalition) {
    // Only the score is tested here. The news is written for every part, with its own wording, and
    // rewardFactions turns None away itself.
    if (m_part == WarPart::Led) countLedScore();
    writeNews(commander, coalition);
    rewardFactions();
}

// Adds one to the stored value, so 4 becomes 5, and saves it before the awards are checked, so
// that the check works with the raised score.
void KVCinema9001::countLedScore() {
    KVEGameScoreModel* score = getGameDb()->readGameScore(kLedWarScore);
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    getRegionMap()->checkAwards(score);
}

void KVCinema9001::writeNews(const std::string& commander, const std::string& coalition) {
    KVESystemLogModel* news = KVESystemLogModel::create();
    news->setGameTurn(getGameData()->getTurn());
    news->setEntryTypeId(kNewsEntryType);
    news->setRegionId(-1);
    // Only Led credits the traders; Contributed and None share the second sentence. For Led with
    // Garrick Dane and the Coalition it begins "Independent traders helped Fleet Commander Garrick
    // Dane lead the Rezaz fleet and the Coalition fleet to victory".
    const std::string entry =
        m_part == WarPart::Led ? "Independent traders helped " + commander + " lead the Rezaz fleet" + coalition +
                                     " to victory: the roviru brood is broken."
                               : "The Rezaz fleet under " + commander + coalition + " has defeated the roviru brood.";
    news->setLogEntry(entry);
    getGameDb()->insertSystemLog(news);
}

// Everything but Contributed gets the amounts for leading, so the caller must keep None out.
// Taking randomBelow(n) as 0 to n - 1, Contributed gives 0 to 23, or 10 to 33 for the quadrant's
// faction, whatever the standing was.
int KVCinema9001::reputationAmount(int rep, bool quadrantFaction) {
    if (m_part == WarPart::Contributed) return randomBelow(24) + (quadrantFaction ? 10 : 0);
    int amount = 0;
    // For a captain who led, a standing of -80 earns 50 to 69, one of -30 earns 30 to 49, enough
    // to bring it back to zero or above, and one of 10 earns 35 to 54. The quadrant's own faction
    // gets 50 more on top. The abs below only sees -50 to -1.
    if (rep < -50) {
        amount = 50 + randomBelow(20);
    } else if (rep < 0) {
        amount = std::abs(rep) + randomBelow(20);
    } else {
        amount = 35 + randomBelow(20);
    }
    return amount + (quadrantFaction ? 50 : 0);
}

void KVCinema9001::rewardFactions() {
    auto* regionMap = dynamic_cast<KVRegionMap*>(getRegionMap());
    // The cast also gives null for a region map of another kind. Reputation and its log entries
    // are then left out, though the score and the news have already been written.
    if (m_part == WarPart::None || regionMap == nullptr) return;
    KVERegionModel* region = regionMap->getCurrentRegion();
    for (int faction = 1; faction <= kLastFaction; ++faction) {
        if (faction == kZudorFaction) continue;
        KVECharacterRankModel* rank = regionMap->getCharacterRank(faction);
        // Drawn afresh for each faction from its standing before the reward, and kept in a
        // variable because the rank and the log line must state the same number. If the quadrant
        // belongs to the skipped faction, nobody gets the extra amount.
        const int amount = reputationAmount(rank->getRep(), faction == m_quadrant->getFactionId());
        rank->addReputation(amount);
        getGameDb()->updateCharacterRank(rank);
        KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
        // The current region may be null, and the entry then carries -1, the same value the news
        // entry uses.
        entry->setRegionId(region != nullptr ? region->getId() : -1);
        entry->setEntryTypeId(kReputationLogType);
        entry->setGameTurn(getGameData()->getTurn());
        // Named by the faction rewarded: a faction without a standing row yet
        // has a fresh rank whose own id names none.
        entry->setLogEntry("For our part in battling the roviru, we have gained " + std::to_string(amount) +
                           " Rep with " + factionShortName(faction) + ".");
        getGameDb()->insertCaptainsLog(entry);
    }
}

// Lines ---------------------------------------------------------------------------------

void KVCinema9001::queueText(const std::string& text, int crewFace, int font) {
    queueLine(text.c_str(), crewFace, font);
}

// Relies on queueLine returning the very line it queued, so that the picture and title set
// afterwards show up in the scene. The crew face is 0 because the speaker is not one of the crew.
void KVCinema9001::queueSpeaker(const std::string& text, const char* picture, const char* name) {
    KVEDialog2Model* line = queueLine(text.c_str(), 0, 0);
    line->setPngPath(picture);
    line->setPngTitle(name);
}

// The leader opens, the commander declares the victory, and the leader returns only if there is a
// Coalition fleet to rebuild.
void KVCinema9001::queueAddress(const Speakers& speakers, const std::string& coalition) {
    const bool led = m_part == WarPart::Led;
    const bool coalitionFleet = !coalition.empty();
    const std::string zone = m_zone->getName();
    const std::string quadrant = m_quadrant->getName();
    const char* const leader = speakers.leaderPicture;
    const char* const commander = speakers.commanderPicture;
    queueSpeaker("Citizens of " + zone + ", people of the " + factionShortName(m_zone->getFactionId()) +
                     ", and all who listen across the galaxy.",
                 leader, speakers.leaderName);
    queueSpeaker("For two years our galaxy has stood at the centre of a storm.", leader, speakers.leaderName);
    queueSpeaker("A storm not seen since the days of Taliv the Bright and his brood war.", leader, speakers.leaderName);
    queueSpeaker(led ? "You weathered it, and the independent traders stood at your side."
                     : "You weathered it, as our people always have.",
                 leader, speakers.leaderName);
    // The Coalition takes precedence: when its fleet stands, the traders are not mentioned here
    // even if the captain led or contributed.
    const char* declaration =
        coalitionFleet ? "Together with the Coalition fleet, we declare the roviru brood defeated."
        : m_part != WarPart::None
            ? "With the independent traders and the other factions beside us, we declare the roviru brood defeated."
            : "With the other factions beside us, we declare the roviru brood defeated.";
    queueSpeaker(declaration, commander, speakers.commanderName);
    queueSpeaker(
        victoryWithName("Victory came at a cost, paid in the defence of the %s Quadrant and of the core.", quadrant),
        commander, speakers.commanderName);
    if (led) {
        queueSpeaker("That cost fell hardest on the Dadirers and on the traders who flew with us.", commander,
                     speakers.commanderName);
    }
    // The ship may have no captain; the name is then empty instead of being read through a null
    // pointer.
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    const std::string captainName = captain != nullptr ? captain->getDisplayName() : std::string();
    // Naming the captain takes both the led part and the hero flag; a captain who only contributed
    // gets the general line even with the flag set.
    queueSpeaker(led && hasState(KVCinemaFlag::HonouredHero)
                     ? victoryWithName("In such times we look to our heroes, to captains like %s.", captainName)
                     : std::string("In such times we look to those heroes who stood against the dark."),
                 commander, speakers.commanderName);
    queueSpeaker("History will remember this victory.", commander, speakers.commanderName);
    if (coalitionFleet) {
        queueSpeaker("The Coalition fleet must now be rebuilt, and made greater than before.", leader,
                     speakers.leaderName);
    }
    queueText("...", 1, 0);
}

// The crew speak in font 0, with faces 1 and 2 taking turns, and the closing announcements use
// font 1. The flags add lines independently, so the length of the script varies.
void KVCinema9001::queueLedReflection(const Speakers& speakers) {
    const std::string quadrant = m_quadrant->getName();
    KVEGameCharacterModel* captain = getRegionMap()->getShipSprite()->getCaptain();
    const std::string captainName = captain != nullptr ? captain->getDisplayName() : std::string();
    queueText(hasState(KVCinemaFlag::HonouredHero)
                  ? victoryWithName("The celebrations at %s hid what the war really cost us.", m_zone->getName())
                  : victoryWithName("%s's announcement and the parades hid what the war really cost us.",
                                    speakers.commanderName),
              1, 0);
    queueText("We are veterans of the brood war now.", 1, 0);
    // DadirerFell brings both this line and the next, DadirerStood only this one, and with neither
    // flag the ally is not mentioned.
    if (hasState(KVCinemaFlag::DadirerStood) || hasState(KVCinemaFlag::DadirerFell)) {
        queueText("We alone stood with our Dadirer ally against the brood's queen.", 1, 0);
    }
    if (hasState(KVCinemaFlag::DadirerFell)) queueText("Our ally and the monster died together.", 1, 0);
    queueText("Stand tall, and remember the fallen.", 1, 0);
    if (hasState(KVCinemaFlag::CaptainSacrifice)) {
        queueText("And remember the captain who gave his life so that the rest of us could get out.", 1, 0);
    }
    queueText("We broke the brood, as Taliv did in his day.", 1, 0);
    queueText("But it is not destroyed. Nothing ever destroys it.", 1, 0);
    queueText("It will return, in two centuries or so.", 1, 0);
    queueText("Perhaps we will meet it again.", 1, 0);
    queueText(victoryWithName("To the %s Quadrant!", quadrant), 2, 0);
    queueText("To Taliv the Bright!", 2, 0);
    queueText(victoryWithName("To Captain %s!", captainName), 2, 0);
    queueText("The era of the roviru brood has ended.", 1, 1);
    // The wording goes with the amounts reputationAmount gives for leading, so a change to those
    // should be matched here.
    queueText("Every faction thinks better of you: a major boost of reputation. See the Captain's Log.", 1, 1);
    queueText("Now comes a time to rebuild and to heal.", 1, 1);
}

void KVCinema9001::queueOtherReflection() {
    queueText("The announcement and the parades were broadcast across the galaxy.", 1, 0);
    queueText("By most reports the swarm is broken.", 1, 0);
    queueText("There are rumours that the brood is still being hunted.", 2, 0);
    queueText("Or that it retreated rather than died.", 2, 0);
    queueText("Some whisper that even the legend failed to finish the brood.", 1, 0);
    queueText("But it seems true enough, and it is good for traders.", 1, 0);
    queueText("The era of the roviru brood has ended.", 1, 1);
    // Only Contributed may promise reputation, since rewardFactions pays nothing for None.
    queueText(m_part == WarPart::Contributed
                  ? "Every faction thinks a little better of you: a minor boost of reputation. See the Captain's Log."
                  : "Others rose to stop the swarm.",
              1, 1);
    queueText("Now comes a time to rebuild and to heal.", 1, 1);
}
