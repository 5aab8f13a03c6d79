// What a completed step does to our standing: the link and influence of the
// step's rival or allied contact, the score of the mission's conflict, the
// crew's mission talents that raise gains, soften losses or add money, and
// the Rep of the for-faction, the for-contact and the against-faction.
#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"

namespace {

const char* const kStandingBlueFont = "fonts/kvx_body_small_blue.fnt";
const char* const kStandingGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kStandingRedFont = "fonts/font_body_red.fnt";
const char* const kStandingItalicFont = "fonts/kvx_font_body_italics.fnt";
constexpr int kStandingProtectedTrait = 42;
constexpr int kStandingWarhawk = 178;
constexpr int kStandingConflictTalent = 88;
constexpr int kStandingMissionTalent = 11;
constexpr int kStandingEdictTalent = 93;
constexpr int kStandingWildZone = 9;
constexpr int kStandingCharisma = 5;

// What one applied mission talent wrote.
struct StandingTalentNote {
    std::string log;   // the ship's-log text
    std::string line;  // the result line
};

}  // namespace

// The link score between the mission's contact and the step's other contact decides whether that
// contact is harmed or helped, and outcome.influenceGain sets by how much. The gain is then reset,
// so the order of this call and the other users of outcome matters.
void KVZoneMissionRun::linkContacts() {
    const int otherId = missionStep->getAgainstContactId();
    // A step without a second contact has an id of 0 or less, and a contact that can't be read
    // comes back with id -1. Both exits leave influenceGain as it was.
    if (otherId <= 0) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    KVEGameContactModel* other = gameDb->readGameContact(otherId);
    if (other->getId() == -1) {
        return;
    }
    // Traits are read separately from the contact row, so they must be set before the protected
    // trait is tested below.
    other->setTraits(gameDb->readGameContactTraits(other->getId(), 0));
    KVEGameContactLinkModel* link = gameDb->readGameContactLink(contact->getId(), otherId);
    const bool linked = link->getId() != -1;
    // A score of 0 counts as enmity, and each step pushes the score further the way it already
    // leans: 0 becomes -1, while 1 becomes 2. Without a stored link the score still picks the
    // branch, but there is no row to update.
    if (link->getLinkScore() < 1) {
        if (linked) {
            link->setLinkScore(link->getLinkScore() - 1);
            gameDb->updateGameContactLink(link);
        }
        // This only tells the player why the loss is small. The amount itself is whatever
        // addInfluence returns below.
        if (other->hasTrait(kStandingProtectedTrait)) {
            const char* pronoun = other->isMale() ? "his" : "her";
            addResultLine(rowFormat("%s is protected by the respect of %s peers, causing %s Influence loss to be "
                                    "greatly blunted.",
                                    other->fullName().c_str(), pronoun, pronoun),
                          "icon_prop_influence.png", kStandingBlueFont);
        }
        // addInfluence returns the signed change it made, which may differ from the amount asked
        // for. The message negates it to show a loss as a positive number.
        const int change = other->addInfluence(-outcome.influenceGain);
        // The contact's Rep with us falls by at least 2: a faction change of 0 or +3 gives -2,
        // while -5 is taken as it is.
        other->setContactRep(other->getContactRep() + std::min(outcome.againstFactionRepChange, -2));
        gameDb->updateGameContact(other);
        addResultLine(rowFormat("Our actions have harmed %s and only deepened the mutual enmity the %s has with %s. %s "
                                "has lost %d Influence but still commands %d Influence.",
                                other->getDisplayName().c_str(), other->title().c_str(), contact->fullName().c_str(),
                                other->fullName().c_str(), -change, other->getInfluenceScore()),
                      "icon_prop_influence_bad.png", kStandingBlueFont);
    } else {
        if (linked) {
            link->setLinkScore(link->getLinkScore() + 1);
            gameDb->updateGameContactLink(link);
        }
        // An ally gains influence only; unlike the rival branch, this one leaves the contact's Rep
        // with us unchanged.
        const int change = other->addInfluence(outcome.influenceGain);
        gameDb->updateGameContact(other);
        addResultLine(rowFormat("Our actions have strengthened the bond between %s and %s. %s has gained +%d Influence "
                                "and now commands %d Influence.",
                                contact->fullName().c_str(), other->fullName().c_str(), other->fullName().c_str(),
                                change, other->getInfluenceScore()),
                      "icon_prop_influence.png", kStandingBlueFont);
    }
    // The step's gain has been spent on the other contact. Code that runs after this, such as
    // moveConflict or changeForContact, starts from 1.
    outcome.influenceGain = 1;
}

// Works out one impact number in stages (base roll, talent, captain's trait), adds it to the
// conflict score and then adjusts the Rep changes in outcome. It must run before changeStanding,
// which writes those Rep changes out.
void KVZoneMissionRun::moveConflict() {
    if (mission->getGameConflictId() < 1) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    KVEGameConflictModel* conflict = gameDb->readGameConflict(mission->getGameConflictId());
    // The mission keeps its conflict id after the conflict is gone, so a row with id -1 is
    // reported as ended and nothing in outcome changes.
    if (conflict->getId() == -1) {
        addResultLine("This mission was related to a Conflict, but it has ended.", "", kStandingGoldFont);
        return;
    }
    const int drawn = randomFrom1(8);
    // The cast drops the fraction: a factor of 1.5 and a draw of 5 give 1.5 * 7 = 10.5, so an
    // impact of 10.
    int impact = static_cast<int>(contact->getConflictImpactFactor() * static_cast<float>(drawn + 2));
    KVMapShipSprite* ship = regionMap->getShipSprite();
    const int turn = getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kStandingConflictTalent, ship->getShip()->getId());
    // A drawn talent with another result type is ignored and is not marked as used.
    if (talent != nullptr && talent->getId() != -1 && talent->getResultType() == 1) {
        const int percentage = regionMap->getCharacterRank(contact->getFactionId())->getRank() + 10;
        // The bonus is at least 1, so a small impact still profits. With rank 3 the percentage is
        // 13: an impact of 10 gives 130 / 100 = 1, and an impact of 5 would give 0 but is raised
        // to 1.
        const int bonus = std::max(1, impact * percentage / 100);
        KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
        addResultLine(rowFormat("%s's %s Talent has increased our impact to the Conflict Score by %d%%.",
                                member != nullptr ? member->getDisplayName().c_str() : "",
                                talent->getTalentName().c_str(), percentage),
                      talent->iconPath(), kStandingGoldFont);
        gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
        impact += bonus;
    }
    const int influence = randomFrom1(3);
    // Added for every kind of live conflict and not mentioned in the result lines here.
    // changeForContact later passes the total to the for-contact.
    outcome.influenceGain += influence;
    KVEGameCharacterModel* captain = ship->getCaptain();
    // The trait's extra comes after the talent's percentage, so it is not multiplied by it. The
    // captain also earns XP, scaled by the game's XP setting and rounded down.
    if (captain != nullptr && captain->hasTrait(kStandingWarhawk)) {
        const int drawnXp = halfPlusRandomHalf(12);
        const int xp = static_cast<int>(getGameData()->getXpScale() * drawnXp);
        regionMap->giveCrewXp(captain->getId(), xp);
        regionMap->refreshShipJobs();
        const int extra = randomFrom1(2) + 2;
        addResultLine(rowFormat("%s's Warhawk Trait has increased our impact to the Conflict Score by +%d and earned "
                                "%d personal XP.",
                                captain->getDisplayName().c_str(), extra, xp),
                      "icon_prop_captain.png", kStandingGoldFont);
        impact += extra;
    }
    const int ours = contact->getFactionId();
    // The impact must be final by now. The score is changed on the loaded conflict from the side
    // of our contact's faction, and the update then stores it.
    regionMap->addConflictScore(conflict, ours, impact);
    gameDb->updateGameConflict(conflict);
    const int type = conflict->getConflictType();
    // These two types strengthen a tie between the factions, so both gain. The Rep gain is split
    // in integer halves: 7 becomes 3 for each, with the odd point dropped. The split replaces any
    // earlier change for the other faction.
    if (type == 5 || type == 6) {
        const int half = outcome.forFactionRepGain / 2;
        outcome.againstFactionRepChange = half;
        outcome.forFactionRepGain = half;
        addResultLine(
            rowFormat("Our actions have strengthened the %s between %s and %s by +%d Conflict Score.",
                      conflictTypeName(type), factionName(ours), factionName(conflict->opponentOf(ours)), impact),
            conflictTypeIcon(type), kStandingBlueFont);
        return;
    }
    // In the other conflict types the opposing side resents us, so the loss is added to whatever
    // change outcome already holds.
    const int blow = halfPlusRandomHalf(6);
    outcome.againstFactionRepChange -= blow;
    addResultLine(rowFormat("We have struck a blow against %s, and our actions have added +%d to the Conflict Score "
                            "for %s in the ongoing %s.",
                            factionName(conflict->opponentOf(ours)), impact, factionName(ours), conflictTypeName(type)),
                  conflictTypeIcon(type), kStandingBlueFont);
}

// Collects the crew's usable talents in random order and tries them one by one. It edits outcome
// in place, so it has to run before changeStanding applies those numbers.
void KVZoneMissionRun::applyMissionTalents() {
    if (missionStep->getMissionActionId() == 17) {
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    const int shipId = regionMap->getShipSprite()->getShip()->getId();
    const int turn = getGameData()->getTurn();
    // A list of its own lets the edict talents be appended to the mission talents. They come last,
    // so an ordinary mission talent gets the first chance at each limit.
    engine::CCArray* talents = engine::CCArray::create();
    talents->addObjectsFromArray(gameDb->readTalentsUsableRandomOrder(turn, kStandingMissionTalent, shipId));
    const int forFaction = missionStep->getForFactionId();
    const int against = missionStep->getAgainstFactionId();
    // Edict talents need an edict from the for-faction and a real opponent: a faction that is set,
    // is not xeno and is not the for-faction itself.
    if (regionMap->getCharacterRank(forFaction)->getEdict() >= 1 && against != 0 && !isXenoFaction(against) &&
        against != forFaction) {
        talents->addObjectsFromArray(gameDb->readTalentsUsableRandomOrder(turn, kStandingEdictTalent, shipId));
    }
    // Both flags are passed by reference through the whole loop, which limits a step to one
    // loss-softening talent and one talent of the other kinds.
    bool lossApplied = false;
    bool otherApplied = false;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        applyMissionTalent(static_cast<KVETalentModel*>(talents->objectAtIndex(i)), lossApplied, otherApplied);
    }
}

// One mission talent, when its limits and its condition allow it.
bool KVZoneMissionRun::applyMissionTalent(KVETalentModel* talent, bool& lossApplied, bool& otherApplied) {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    // The talent's owner must be found among the ship's crew, since the skill, the attribute and
    // the name below come from that member.
    KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
    if (talent->getId() == -1 || member == nullptr) {
        return false;
    }
    const int type = talent->getResultType();
    // A type 8 talent that requires a craft stands outside the limits: it neither checks nor sets
    // otherApplied. In the order 9, 1, craft 8, the 9 applies, the 1 is skipped and the craft
    // talent may still apply.
    const bool craftVariant = type == 8 && talent->getReqCraftType() != 0;
    if ((type == 0 && lossApplied) || (type != 0 && !craftVariant && otherApplied)) {
        return false;
    }
    const int forFaction = missionStep->getForFactionId();
    const int against = missionStep->getAgainstFactionId();
    const bool rivalFaction = forFaction != against && against != 0 && !isXenoFaction(against);
    const bool townZone = zone->getZoneType() != kStandingWildZone;
    const int segmentType = missionSegment->getSegmentTypeId();
    const int skill = member->getSkillByKey(talent->getSkillType());
    const float charisma = static_cast<float>(member->getAttribute(kStandingCharisma));
    const std::string name = member->getDisplayName();
    const std::string talentName = talent->getTalentName();
    const std::string skillKey = talent->getSkillType();
    // A lambda, so that the database is read only when a condition gets as far as asking whether
    // the member pilots the required craft.
    auto pilots = [&]() {
        return getGameDb()->readGameSmallCraftTypeByPilot(ship->getShip()->getId(), member->getId()) ==
               talent->getReqCraftType();
    };
    const int payment = outcome.paymentTotal;
    StandingTalentNote note;
    switch (type) {
    case 0: {
        // The skill flag the talent names: its own skill must have been
        // rolled (an edict talent of action type 93 always counts).
        const bool skillUsed = talent->getActionType() == kStandingEdictTalent ||
                               (skillKey == "SKILLS_STEALTH" && outcome.usedStealth) ||
                               (skillKey == "SKILLS_NEGOTIATE" && outcome.usedNegotiate) ||
                               (skillKey == "SKILLS_INTIMIDATE" && outcome.usedIntimidate);
        // There must be a loss to soften, against a real rival faction, and no crew combat about
        // to start. A refusal leaves lossApplied false, so the next talent of this type can still
        // try.
        if (!rivalFaction || outcome.againstFactionRepChange >= 0 || outcome.startCrewCombat || !skillUsed) {
            return false;
        }
        const int loss = -outcome.againstFactionRepChange;
        const int roll = randomFrom1(skill);
        int reduction = roll;
        // One point of loss remains whatever the roll. With a loss of 6, a roll of 4 leaves -2,
        // while a roll of 6 or 9 is cut to a reduction of 5 and leaves -1.
        if (roll < loss) {
            outcome.againstFactionRepChange += roll;
        } else {
            reduction = loss - 1;
            outcome.againstFactionRepChange = -1;
        }
        note.log = rowFormat("Reduced our Reputation loss to %d", -outcome.againstFactionRepChange);
        note.line =
            rowFormat("%s's %s Talent reduced our Reputation loss by %d.", name.c_str(), talentName.c_str(), reduction);
        lossApplied = true;
        break;
    }
    case 1:
    case 8: {
        if (outcome.forFactionRepGain < 1 || forFaction == 0) {
            return false;
        }
        if (craftVariant && (!pilots() || !rivalFaction || !townZone)) {
            return false;
        }
        const int gain = outcome.forFactionRepGain;
        // Type 1 takes the member's charisma as a percentage; type 8 takes the skill plus 10, or
        // plus 20 with a craft. The result is rounded down but is at least 2. On a gain of 10,
        // charisma 45 gives 4, and a skill of 30 gives 4, or 5 with a craft.
        const int bonus = type == 1 ? std::max(2, static_cast<int>(charisma / 100.0f * static_cast<float>(gain)))
                                    : std::max(2, static_cast<int>(gain * (skill + (craftVariant ? 20 : 10)) / 100.0));
        outcome.forFactionRepGain += bonus;
        note.log = rowFormat("Extra +%d Rep gain for mission", bonus);
        note.line =
            rowFormat("%s's %s Talent increased our Reputation gain by %d.", name.c_str(), talentName.c_str(), bonus);
        if (craftVariant) {
            // The craft talent's larger bonus has a price: on a coin toss the rival faction's Rep
            // drops one more point, and the result line is replaced to say so.
            const bool cost = randomCoin();
            if (cost) {
                outcome.againstFactionRepChange -= 1;
                note.line = rowFormat(
                    "%s's %s Talent increased our Reputation gain by %d but cost an additional -1 "
                    "Rep with %s.",
                    name.c_str(), talentName.c_str(), bonus, factionShortName(against));
            }
        } else {
            otherApplied = true;
        }
        break;
    }
    case 9: {
        if (outcome.forFactionRepGain < 1) {
            return false;
        }
        const int bonus =
            std::max(2, static_cast<int>(charisma / 100.0f * static_cast<float>(outcome.forFactionRepGain)));
        // Kept apart from the faction's gain, because changeForContact adds it after its own
        // multiplier. The faction itself gets nothing from this talent.
        outcome.contactRepBonus += bonus;
        note.log = rowFormat("Gained extra %d Rep with %s", bonus, contact->getDisplayName().c_str());
        note.line = rowFormat("%s's %s Talent increased our Reputation gain with %s by %d.", name.c_str(),
                              talentName.c_str(), contact->getDisplayName().c_str(), bonus);
        otherApplied = true;
        break;
    }
    case 18:
    case 19:
    case 31: {
        // Type 18 fits segment types 6 and 7 only, while 19 and 31 accept 4 to 7. Type 31 also
        // needs the member to pilot the required craft.
        const bool segmentFits =
            type == 18 ? (segmentType == 6 || segmentType == 7) : (segmentType >= 4 && segmentType <= 7);
        if (payment < 1 || !townZone || !segmentFits || (type == 31 && !pilots())) {
            return false;
        }
        const int share = halfPlusRandomHalf(skill + 20);
        // The product is taken in 64 bits, since a large payment times the percentage can exceed
        // an int: 30,000,000 * 80 is 2.4 billion. A payment of 2,000 with a share of 25 gives 500.
        const int bonus = std::max(0, static_cast<int>(static_cast<long long>(payment) * share / 100));
        KVXGameDataModel* data = getGameData();
        // The money is paid out at once and outcome.paymentTotal stays the same, so the bonus is
        // not part of the mission's payment figure.
        data->addMoney(bonus);
        note.log = rowFormat("Extra %s for mission", formatMoney(bonus));
        note.line = rowFormat("%s's %s Talent increased our payment by %s.", name.c_str(), talentName.c_str(),
                              formatMoney(bonus));
        otherApplied = true;
        break;
    }
    default:
        return false;
    }
    // Reached only by a talent that had an effect, since each refusal returned earlier. A refused
    // talent is therefore neither reported, logged nor marked as used.
    addResultLine(note.line, talent->iconPath(), kStandingItalicFont);
    const int turn = getGameData()->getTurn();
    getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(
        turn, note.log, talent, getDataDb()->readJobConfigName(talent->getJobType(), false));
    regionMap->postLogEvent(entry, true);
    return true;
}

// Applies the numbers gathered in outcome, first to the for-faction's rank, then to the
// for-contact and last to the against-faction. Changes made to outcome after this call no longer
// reach the rank or the contact.
void KVZoneMissionRun::changeStanding() {
    const int forFaction = missionStep->getForFactionId();
    KVECharacterRankModel* rank = regionMap->getCharacterRank(forFaction);
    rank->addReputation(outcome.forFactionRepGain);
    getGameDb()->updateCharacterRank(rank);
    const int faction = rank->getFactionId();
    // Only the message depends on the faction. The rank has already been changed and stored, also
    // for faction 0 or a xeno faction.
    if (faction != 0 && !isXenoFaction(faction)) {
        if (outcome.forFactionRepGain > 0) {
            addResultLine(rowFormat("We gained +%d Rep with %s.", outcome.forFactionRepGain, factionName(faction)),
                          "icon_prop_rep.png", kStandingItalicFont);
        } else if (outcome.forFactionRepGain < 0) {
            addResultLine(rowFormat("We lost %d Rep with %s.", -outcome.forFactionRepGain, factionName(faction)),
                          "icon_prop_rep_bad.png", kStandingRedFont);
        }
    }
    changeForContact();
    changeAgainstRep("", false);
}

// Turns the faction's Rep gain into a larger change for the contact who gave the step, adds the
// talent bonus, and grants influence when the faction gain is positive.
void KVZoneMissionRun::changeForContact() {
    KWGGameDb* gameDb = getGameDb();
    KVEGameContactModel* forContact = gameDb->readGameContact(missionStep->getForContactId());
    if (forContact->getId() == -1) {
        return;
    }
    // The bonus is added after the factor of 1.25 and the sum is cut towards zero: a gain of 7
    // with a bonus of 2 gives 8.75 + 2 = 10.75, so 10. A loss of 3 gives -3.75, so -3.
    const int gain = static_cast<int>(static_cast<float>(outcome.forFactionRepGain) * 1.25f +
                                      static_cast<float>(outcome.contactRepBonus));
    forContact->setContactRep(forContact->getContactRep() + gain);
    int influence = 0;
    // A step that brought the faction no Rep brings the contact no influence either, whatever
    // outcome.influenceGain holds.
    if (outcome.forFactionRepGain >= 1) {
        influence = forContact->addInfluence(outcome.influenceGain);
    }
    gameDb->updateGameContact(forContact);
    const std::string name = forContact->getDisplayName();
    // The sign of the contact's own change picks the message. A change of 0 is stored without a
    // result line.
    if (gain < 0) {
        addResultLine(rowFormat("We lost %d Rep with %s.", -gain, name.c_str()), "icon_prop_rep_bad.png",
                      kStandingRedFont);
    } else if (gain > 0 && influence < 1) {
        // Chosen when the contact's Rep rose but its influence did not, so the player isn't shown
        // a gain of +0.
        addResultLine(rowFormat("We gained +%d Rep with %s, whose Influence is too high to be changed by this action.",
                                gain, name.c_str()),
                      "icon_prop_influence.png", kStandingItalicFont);
    } else if (gain > 0) {
        addResultLine(rowFormat("We gained +%d Rep with %s, who has gained +%d Influence through our actions and now "
                                "commands %d Influence.",
                                gain, name.c_str(), influence, forContact->getInfluenceScore()),
                      "icon_prop_influence.png", kStandingItalicFont);
    }
}
