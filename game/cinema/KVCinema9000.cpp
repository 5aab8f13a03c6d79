/*
 * Builds the arrival in a quadrant threatened by the roviru, over a starfield backdrop.
 * buildScript applies the story rule, looks up the quadrant, the headquarters zone and its planet
 * from the flags' statuses, and keeps them in fields. It then queues one of two conversations: a
 * long one with a patrol captain, or a shorter one for a crew that escaped the debris. Both put
 * the looked-up names into their texts through withName, so the lookups have to come first.
 */
#include "game/cinema/KVCinema9000.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCParticleSystemQuad.h"
#include "game/cinema/KVCinemaMaker.h"
#include "game/cinema/KVCinemaSceneStory.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

const int kPatrolFaction = 2;
const char* const kPatrolPortrait = "dialogs/contact_68.jpg";
const char* const kPatrolCaptain = "Captain Idris Holt";

// Fills only the first %s and returns the text unchanged if there is none. The name is inserted as
// plain text, so a percent sign in it has no effect. The text is taken by value, so the caller's
// string is left alone.
std::string withName(std::string text, const std::string& name) {
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

KVCinema9000::KVCinema9000() {
    setStepCount(7);
}

KVCinema9000* KVCinema9000::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema9000(), blockId, regionMap);
}

std::string KVCinema9000::titleText() {
    // Looks the quadrant up by itself instead of using m_quadrant, so it does not depend on
    // buildScript having filled that field. The flag's status must already name a region that
    // belongs to a quadrant.
    KVEMapQuadrantModel* quadrant = getGameDb()->readMapQuadrantByRegion(stateStatus(KVCinemaFlag::BroodQuadrant));
    return quadrant->getName() + " Quadrant";
}

void KVCinema9000::buildScript() {
    KVERegionModel* region = getRegionMap()->getCurrentRegion();
    // Without a current region the id counts as 1, which is odd and gives Spacebox_1. Otherwise
    // parity picks the sky: region 4 gets Spacebox_0, region 7 gets Spacebox_1.
    const int regionId = region != nullptr ? region->getId() : 1;
    addBackdrop(regionId % 2 == 0 ? "tiles/Spacebox_0.jpg" : "tiles/Spacebox_1.jpg");
    // The stars are decoration; if the effect cannot be made, the scene goes on without them.
    if (engine::CCParticleSystemQuad* stars = spawnParticle("peffs/peff_kickstarter_starfield.plist", 5.0f)) {
        stars->setPosition(
            engine::CCPoint(static_cast<float>(getSceneWidth() / 2), static_cast<float>(getSceneHeight() / 2)));
        addChildWithZ(stars, 10);
    }

    // The rule comes before the lookups, so that they work from the flags as it leaves them.
    KVCinemaSceneStory::play(*this, playStory);
    m_quadrant = getGameDb()->readMapQuadrantByRegion(stateStatus(KVCinemaFlag::BroodQuadrant));
    m_zone = getGameDb()->readMapZone(stateStatus(KVCinemaFlag::Headquarters));
    // The planet is found through the zone, so the zone has to be read first.
    m_planet = getGameDb()->readMapPlanetById(m_zone->getPlanetId());
    const bool firstBranch = KVCinemaStories::firstCommanderLeads([this](int flag) { return ruleFlagSet(flag); });

    // The commander's branch matters only to the first conversation; the second names no
    // commander.
    if (hasState(KVCinemaFlag::DebrisEscaped)) {
        queueSecondArrivalLines();
    } else {
        queueFirstArrivalLines(firstBranch);
    }
}

// Queues an ordinary line and then replaces its portrait and title, so the patrol captain can
// speak without being one of the crew. Every line of his has to go through here to carry his face
// and name.
void KVCinema9000::queuePatrolLine(const std::string& text) {
    KVEDialog2Model* line = queueLine(text.c_str(), 0, 0);
    line->setPngPath(kPatrolPortrait);
    line->setPngTitle(kPatrolCaptain);
}

void KVCinema9000::queueFirstArrivalLines(bool firstBranch) {
    const std::string quadrant = m_quadrant->getName();
    const std::string planet = m_planet->getName();
    const std::string zone = m_zone->getName();
    const int turn = getGameData()->getTurn();
    // Integer division rounds down to a full ten and the last term adds ten, so the result is
    // always the next ten above the count. Turn 0 gives 185 and thus 190 years, turn 2599 gives
    // 189 and still 190, turn 2600 gives 190 and thus 200.
    const int warYears = ((turn / 520 + 185) / 10) * 10 + 10;

    queueLine("Captain, the gate spat us out into a debris field. Hull plating took a beating.", 2, 0);
    queueLine("Scanners are picking up roviru signatures all over this quadrant.", 2, 0);
    queueLine("The roviru? Here? They have not been seen in generations.", 1, 0);
    queueLine("Contact! A ship is closing on us fast.", 2, 0);
    queueLine("Identify it.", 1, 0);
    queueLine("It is human, Captain. A patrol cutter, and they are hailing us.", 2, 0);
    queuePatrolLine(withName("Unknown vessel, welcome to the %s Quadrant. You picked a poor time to visit.", quadrant));
    queueLine("We saw the debris. What happened here?", 1, 0);
    queuePatrolLine("The roviru came back. No warning, no pattern. Whole convoys lost in a week.");
    queueLine("The roviru were beaten long ago.", 1, 0);
    queuePatrolLine(
        withName("So we all thought. The last war against them lasted %s years, and we thought it had ended them.",
                 std::to_string(warYears)));
    queueLine("My grandfather told stories of that war. I thought they were only stories.", 2, 0);
    queueLine("Nobody believes it until they see a brood ship.", 2, 0);
    queuePatrolLine("Believe it. They breed in the dark between the worlds and strike where we are weakest.");
    queueLine("Who is leading the defence?", 1, 0);
    queuePatrolLine("The fleet has gathered what ships it can.");
    // The captain's replies name Garrick Dane and Vey outright, so each has to match what
    // commanderName returns for its branch. Only the first branch mentions the planet; the zone is
    // given to both further down.
    if (firstBranch) {
        queuePatrolLine(withName("%s commands us now.", KVCinemaStories::commanderName(true)));
        queueLine("Garrick Dane? I served with him years ago. He is an old friend.", 1, 0);
        queuePatrolLine("Then he will be glad of you. He needs every captain he can trust.");
        queueLine("Where can I find him?", 1, 0);
        queuePatrolLine(withName("He will welcome you himself on %s.", planet));
        queueLine("Then we set course at once.", 1, 0);
    } else {
        queuePatrolLine(withName("%s commands us now.", KVCinemaStories::commanderName(false)));
        queueLine("Vey. The noble house of Vey?", 1, 0);
        queuePatrolLine("The same. His family has held that command for three generations, and he will not let it go.");
    }
    // In a quadrant of the patrol's own faction no explanation is needed. Anywhere else the crew
    // ask why the fleet is there, and the answer that it was hired must follow directly.
    if (m_quadrant->getFactionId() == kPatrolFaction) {
        queueLine("Let us hope the fleet's fortune holds better than its last.", 2, 0);
    } else {
        queueLine(
            withName("Why would the fleet defend a quadrant of the %s?", factionShortName(m_quadrant->getFactionId()))
                .c_str(),
            2, 0);
        queuePatrolLine(withName("The princes of %s hired us. Their own ships would not last a day.", quadrant));
    }
    queuePatrolLine(withName("Fleet Command gathers on %s. Report there.", zone));
    // An extra line that needs the coalition to stand; the closing notice about the objective
    // follows in either case.
    if (hasState(KVCinemaFlag::CoalitionStands))
        queuePatrolLine("The coalition fleet is here as well, but it is too weak to hold alone.");
    queueLine(
        withName("A story objective to defend the %s Quadrant has been added to your mission list.", quadrant).c_str(),
        1, 1);
}

// Needs the same three fields as the first conversation, but has no patrol captain and no
// branches: every line is queued each time.
void KVCinema9000::queueSecondArrivalLines() {
    const std::string quadrant = m_quadrant->getName();
    const std::string planet = m_planet->getName();
    const std::string zone = m_zone->getName();
    queueLine("We are clear of the debris field, Captain. That was too close.", 2, 0);
    queueLine("Sensors show disturbances in the void all around the gate.", 2, 0);
    queueLine("Radiation is climbing too. Something big passed through here.", 2, 0);
    queueLine("This quadrant is a risk we cannot ignore.", 1, 0);
    queueLine("Travel here will be more dangerous than anywhere we have been. Stay sharp.", 1, 0);
    queueLine("We are picking up a beacon. A warning, repeating on every channel.", 2, 0);
    queueLine(
        withName("It gives the coordinates of the defence headquarters. A fleet commander from %s leads it.", planet)
            .c_str(),
        2, 0);
    // withName fills a single placeholder, so zone and planet are joined into one string before
    // they go in.
    queueLine(withName("The fleet commander is to be visited at %s.", zone + " on " + planet).c_str(), 1, 1);
    queueLine(withName("An objective to meet him at %s has been added to your mission list.", zone).c_str(), 1, 1);
    queueLine(withName("Every day spent in the %s Quadrant risks another roviru encounter.", quadrant).c_str(), 1, 1);
    queueLine("Plot your course with care.", 1, 1);
}
