#include "game/cinema/KVCinema9000.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCParticleSystemQuad.h"
#include "game/cinema/KVCinemaMaker.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameBlockContactModel.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVStoryIds.h"
#include "rules/GameLabels.h"

// The story contacts this scene may bring into the game.
struct KVCinema9000::StoryContact {
    int storyId;
    const char* name;
    int contactId;  // the data.Contact row
    int factionId;
    int contactRep;
    int influence;
    int traits[4];
    int linkFaction;
    int blockId;  // waits at the contact
    int questState;
    // The flags that bring the contact: one of them standing, or, when
    // `whileSet` is false, none of them.
    int flags[2];
    bool whileSet;
};

namespace {

const int kArcQuadrantState = 9011;
const int kHeadquartersState = 9013;
const int kDebrisEscapedState = 9028;
const int kExcludedZoneType = 9;
const int kPatrolFaction = 2;
const char* const kPatrolPortrait = "dialogs/contact_68.jpg";
const char* const kPatrolCaptain = "Captain Idris Holt";

// The story contacts the arrival brings, in the order it brings them: the
// fleet commander of the branch the earlier story took, and the Coalition's
// envoy while the Coalition stands.
const KVCinema9000::StoryContact kArrivalContacts[] = {
    {9025, "Fleet Commander Garrick Dane", 79, 2, 98, 32, {55, 19, 15, 1}, 1, 9058, 9001, {6210, 6213}, true},
    {9026, "Fleet Commander Casimir Vey", 79, 2, 4, 22, {55, 35, 23, 1}, 1, 9058, 9002, {6210, 6213}, false},
    {9027, "Envoy Selka Roor", 55, 12, 2, 66, {60, 20, 42, 3}, 3, 9059, 9003, {KVStoryIds::kCoalitionStandsFlag}, true},
};
const KVCinema9000::StoryContact& kFirstCommander = kArrivalContacts[0];
const KVCinema9000::StoryContact& kSecondCommander = kArrivalContacts[1];
const KVCinema9000::StoryContact& kCoalitionEnvoy = kArrivalContacts[2];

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

bool KVCinema9000::hasState(int stateType) {
    KVEGameStateModel* state = getGameDb()->readGameState(stateType);
    return state != nullptr && state->getId() != -1;
}

bool KVCinema9000::brings(const StoryContact& story) {
    bool stands = false;
    for (int flag : story.flags) stands = stands || (flag != 0 && hasState(flag));
    return stands == story.whileSet;
}

void KVCinema9000::setState(int stateType, int stateStatus) {
    getGameDb()->deleteGameState(stateType);
    getGameDb()->insertGameState(stateType, stateStatus);
}

std::string KVCinema9000::titleText() {
    KVEGameStateModel* arc = getGameDb()->readGameState(kArcQuadrantState);
    KVEMapQuadrantModel* quadrant = getGameDb()->readMapQuadrantByRegion(arc->getStateStatus());
    return quadrant->getName() + " Quadrant";
}

void KVCinema9000::buildScript() {
    KVERegionModel* region = getRegionMap()->getCurrentRegion();
    const int regionId = region != nullptr ? region->getId() : 1;
    addBackdrop(regionId % 2 == 0 ? "tiles/Spacebox_0.jpg" : "tiles/Spacebox_1.jpg");
    if (engine::CCParticleSystemQuad* stars = spawnParticle("peffs/peff_kickstarter_starfield.plist", 5.0f)) {
        stars->setPosition(
            engine::CCPoint(static_cast<float>(getSceneWidth() / 2), static_cast<float>(getSceneHeight() / 2)));
        addChildWithZ(stars, 10);
    }

    const int arcRegion = getGameDb()->readGameState(kArcQuadrantState)->getStateStatus();
    m_quadrant = getGameDb()->readMapQuadrantByRegion(arcRegion);
    m_zone =
        getGameDb()->readMapZoneBestByNotTypeRandomInRegion(kExcludedZoneType, arcRegion, m_quadrant->getFactionId());
    m_planet = getGameDb()->readMapPlanetById(m_zone->getPlanetId());

    setState(kHeadquartersState, m_zone->getId());
    scheduleHeadquartersBlocks();
    recordEarlierOutcomes();

    const bool firstBranch = brings(kFirstCommander);
    setState(firstBranch ? 9048 : 9049, 1);
    for (const StoryContact& story : kArrivalContacts) {
        if (brings(story)) ensureStoryContact(story);
    }
    if (!brings(kCoalitionEnvoy)) {
        setState(firstBranch ? 9024 : 9025, 1);
    } else {
        setState(firstBranch ? 9026 : 9027, 1);
    }

    if (hasState(kDebrisEscapedState)) {
        queueSecondArrivalLines();
    } else {
        queueFirstArrivalLines(firstBranch);
    }
}

void KVCinema9000::scheduleHeadquartersBlocks() {
    KWGGameDb* save = getGameDb();
    for (int blockId : {9035, 9036, 9057, 9065}) {
        // A second arrival must not schedule the same block twice.
        save->deleteGameBlockAll(blockId);
    }
    for (int blockId : {9035, 9036}) {
        KVEGameBlockZoneModel* row = KVEGameBlockZoneModel::create();
        row->setMapZoneId(m_zone->getId());
        row->setBlockId(blockId);
        row->setTurn(-1);
        save->insertGameBlockZone(row);
    }
    for (int blockId : {9057, 9065}) {
        KVEGameBlockPlanetModel* row = KVEGameBlockPlanetModel::create();
        row->setMapPlanetId(m_planet->getId());
        row->setBlockId(blockId);
        row->setTurn(-1);
        save->insertGameBlockPlanet(row);
    }
}

void KVCinema9000::recordEarlierOutcomes() {
    if (hasState(97)) {
        setState(9029, 1);
    } else if (hasState(98)) {
        setState(9030, 1);
    } else if (!hasState(KVStoryIds::kCoalitionStandsFlag)) {
        setState(9023, 1);
    }
}

void KVCinema9000::ensureStoryContact(const StoryContact& story) {
    KWGGameDb* save = getGameDb();
    if (save->lookupGameContactByStoryId(story.storyId) > 0) return;
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setContactId(story.contactId);
    contact->setFactionId(story.factionId);
    contact->setContactRep(story.contactRep);
    contact->setCharacterKnows(1);
    contact->setCreatedTurn(getGameData()->getTurn());
    contact->setMapZoneId(m_zone->getId());
    contact->setFaceId(story.storyId);
    contact->setStoryContactId(story.storyId);
    contact->setDisplayName(story.name);
    contact->addInfluence(story.influence);
    contact->setId(static_cast<int>(save->insertGameContact(contact)));
    for (int traitId : story.traits) {
        KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
        trait->setGameContactId(contact->getId());
        trait->setTraitId(traitId);
        trait->setCharacterKnows(randomBelow(3) > 0 ? 1 : 0);
        save->insertGameContactTrait(trait);
    }
    if (auto* regionMap = dynamic_cast<KVRegionMap*>(getRegionMap()))
        regionMap->linkContacts(contact, story.linkFaction);
    KVEGameBlockContactModel* waiting = KVEGameBlockContactModel::create();
    waiting->setGameContactId(contact->getId());
    waiting->setBlockId(story.blockId);
    waiting->setTurn(-1);
    save->insertGameBlockContact(waiting);
    save->insertQuestState(story.questState);
}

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
    if (firstBranch) {
        queuePatrolLine(withName("%s commands us now.", kFirstCommander.name));
        queueLine("Garrick Dane? I served with him years ago. He is an old friend.", 1, 0);
        queuePatrolLine("Then he will be glad of you. He needs every captain he can trust.");
        queueLine("Where can I find him?", 1, 0);
        queuePatrolLine(withName("He will welcome you himself on %s.", planet));
        queueLine("Then we set course at once.", 1, 0);
    } else {
        queuePatrolLine(withName("%s commands us now.", kSecondCommander.name));
        queueLine("Vey. The noble house of Vey?", 1, 0);
        queuePatrolLine("The same. His family has held that command for three generations, and he will not let it go.");
    }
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
    if (hasState(KVStoryIds::kCoalitionStandsFlag))
        queuePatrolLine("The coalition fleet is here as well, but it is too weak to hold alone.");
    queueLine(
        withName("A story objective to defend the %s Quadrant has been added to your mission list.", quadrant).c_str(),
        1, 1);
}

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
    queueLine(withName("The fleet commander is to be visited at %s.", zone + " on " + planet).c_str(), 1, 1);
    queueLine(withName("An objective to meet him at %s has been added to your mission list.", zone).c_str(), 1, 1);
    queueLine(withName("Every day spent in the %s Quadrant risks another roviru encounter.", quadrant).c_str(), 1, 1);
    queueLine("Plot your course with care.", 1, 1);
}
