/*
 * Resolves a fight between two ships, from shots and crippling effects to range contests and the
 * ending. rollShot decides a shot, and applyHit then lowers the target's hull and goes on to
 * checkEnd or rollCripple. startRangeMoves must note the range before resolveRangeMoves settles
 * both sides' orders, with lastRoll passing on the totals of the latest contest. Range and
 * hostility live in the shared pending row, and log lines and visible results go out through
 * reactions. Endings enter the same queues as other actions, with two flags guarding against a
 * second one.
 */
#include "game/combat/KVShipFight.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVShipFightReactions.h"
#include "game/combat/KVShipWeaponFire.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/combat/KVFightShip.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"
#include "rules/ShipCombatOdds.h"

namespace {

constexpr int kFightHit = 1;
constexpr int kFightMiss = -1;
constexpr int kFightIntercepted = -2;
// Up to this range a contest uses the pilot station; beyond it, navigation.
constexpr int kFightCloseRange = 3;
constexpr int kFightFarthestRange = 5;
// Reaching this range ends the fight as a draw in resolveRangeMoves.
constexpr int kFightEscapeRange = 6;
constexpr int kShipBlastPoints = 5;

// Officers and ship jobs add up, and a missing model counts as 0.
int fightTactics(KVFightShip* ship) {
    KVEJobModel* crew = ship->getOfficerSkills();
    KVEJobModel* jobs = ship->getShipJobSkills();
    return (crew != nullptr ? crew->getSkTactics() : 0) + (jobs != nullptr ? jobs->getSkTactics() : 0);
}

}  // namespace

// Only the pending row is retained from the setup; the ships, databases and reactions must stay
// valid for as long as the fight uses them. Without a separate craft handler the fight object
// takes that role itself.
KVShipFight::KVShipFight(const KVShipFightSetup& setup)
    : ours(setup.ours),
      enemy(setup.enemy),
      pending(setup.pending),
      gameDb(setup.context.gameDb),
      dataDb(setup.context.dataDb),
      gameData(setup.context.gameData),
      reactions(setup.reactions),
      craft(setup.craft != nullptr ? setup.craft : this),
      game(setup.game) {
    if (pending != nullptr) {
        pending->retain();
    }
    ourCraft = engine::CCArray::createWithCapacity(4);
    ourCraft->retain();
    enemyCraft = engine::CCArray::createWithCapacity(4);
    enemyCraft->retain();
}

KVShipFight::~KVShipFight() {
    // Passing null through the setter releases a talent still held for that side.
    setChosenTalent(ours, nullptr);
    setChosenTalent(enemy, nullptr);
    if (pending != nullptr) {
        pending->release();
    }
    ourCraft->release();
    enemyCraft->release();
    for (auto& row : effectRows) {
        if (row.second != nullptr) {
            row.second->release();
        }
    }
}

int KVShipFight::range() const {
    // Read from the pending row on each call, so a range change shows at once in the next contest.
    // It needs a pending row.
    return pending->getCombatRange();
}

double KVShipFight::combatScale() const {
    return gameData != nullptr ? gameData->getCombatScale() : 1.0;
}

// ---- The turn's order of actions

void KVShipFight::queueAction(const KVShipCombatAction& action) {
    queues.pushAction(KVShipCombatQueues::Main, action);
}

void KVShipFight::queueFollowUp(const KVShipCombatAction& action) {
    queues.pushAction(KVShipCombatQueues::FollowUp, action);
}

bool KVShipFight::pump(float dt, bool paused, KVShipCombatAction& out) {
    return queues.pump(dt, paused, out);
}

void KVShipFight::clearTurnOrders() {
    ourOrders = KVShipTurnOrders();
    enemyOrders = KVShipTurnOrders();
}

// ---- The turn's fire orders and talents

void KVShipFight::setChosenTalent(KVFightShip* ship, KVETalentModel* talent) {
    // The slot is a reference, so the assignment at the end changes the member itself. A ship
    // other than ours selects the enemy slot.
    KVETalentModel*& slot = ship == ours ? ourTalent : enemyTalent;
    // The new talent is retained before the old one is released, because they may be the same
    // object, which a release first could destroy.
    if (talent != nullptr) {
        talent->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = talent;
}

// A talent names its holder by the holder's row; the crew is kept by the
// crew member's id.
KVEGameCharacterModel* KVShipFight::talentUser(KVFightShip* ship, KVETalentModel* talent) {
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getId() == talent->getGameCharacterId()) {
            return member;
        }
    }
    // Null means that the talent's holder is not in this ship's crew.
    return nullptr;
}

// The craft rows name their pilot by the crew member's id, whoever asks.
bool KVShipFight::fliesLaunchedCraft(KVFightShip* ship, KVEGameCharacterModel* member) {
    // A missing member or database counts as not flying.
    return member != nullptr && gameDb != nullptr &&
           gameDb->countGameSmallCraftLaunchedByPilot(ship->getShip()->getId(), member->getGameCharacterId()) >= 1;
}

// ---- Weapon fire

// The distance, then the side.
std::vector<KVBlast> KVShipFight::drawBlasts(int points) {
    std::vector<KVBlast> blasts;
    for (int i = 0; i < points; ++i) {
        KVBlast blast;
        // Each blast takes its draws in this order; swapping them would give different blasts for
        // the same random sequence.
        blast.big = randomCoin();
        blast.delay = randomBelow(10);
        blast.size = randomBelow(10);
        blasts.push_back(blast);
    }
    return blasts;
}

// At the engine and four hit points.
void KVShipFight::breakUp(KVFightShip* ship) {
    if (brokenUp) {
        return;
    }
    // Set before the reaction is told, so a further call made during that reaction also stops at
    // the test above.
    brokenUp = true;
    const std::vector<KVBlast> blasts = drawBlasts(kShipBlastPoints);
    reactions->shipBrokenUp(ship, blasts);
}

KVNumberDrift KVShipFight::drawNumberDrift() {
    KVNumberDrift drift;
    drift.distance = randomBelow(10);
    drift.left = randomCoin();
    return drift;
}

// The combat scale favours the player: it scales the defence of a shot at
// us and the attack of ours.
KVShotRoll KVShipFight::rollShot(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon) {
    // Read once, so that attack and defence are worked out for the same distance.
    const int now = range();
    KVShotRoll roll;
    roll.attack = KVShipWeaponFire::attackSuccesses(attacker, target, weapon, now);
    roll.defence = KVShipWeaponFire::defenseSuccesses(attacker, target, weapon, now);
    // The side is told by the ship's player id, with -1 for a ship that is not the player's,
    // rather than by comparing with ours.
    if (attacker->getShip()->getShipPlayerId() == -1) {
        roll.defence = KVShipWeaponFire::scaled(combatScale(), roll.defence);
    } else {
        roll.attack = KVShipWeaponFire::scaled(combatScale(), roll.attack);
    }
    const std::string a = attacker->getShip()->getDisplayName();
    const std::string t = target->getShip()->getDisplayName();
    const std::string w = weapon->getWeaponName();
    const bool hit = KVShipWeaponFire::hits(roll.attack, roll.defence, weapon->getWinTies());
    std::string craftName;
    // Cleared for each shot so that an earlier interceptor cannot end up in this result. The
    // condition below asks the craft only after the shot has hit and its weapon type can be
    // intercepted, so a miss never uses up an interception attempt.
    interceptor = nullptr;
    if (hit && KVShipWeaponFire::isInterceptable(weapon->getWeaponType()) && craft->interceptShot(target, craftName)) {
        roll.interceptor = interceptor;
        roll.result = kFightIntercepted;
        reactions->fightLog(rowFormat("* %s fired %s at %s but was intercepted by %s", a.c_str(), w.c_str(), t.c_str(),
                                      craftName.c_str()));
        // An intercepted shot reports -1 instead of its attack successes.
        roll.attack = -1;
    } else if (hit) {
        roll.result = kFightHit;
        reactions->fightLog(rowFormat("* %s fired %s and hit %s (%d vs %d)", a.c_str(), w.c_str(), t.c_str(),
                                      roll.attack, roll.defence));
    } else {
        roll.result = kFightMiss;
        reactions->fightLog(rowFormat("* %s fired %s but missed %s (%d vs %d)", a.c_str(), w.c_str(), t.c_str(),
                                      roll.attack, roll.defence));
    }
    // This runs for misses and interceptions too, so critical may be set on a shot that did not
    // land; read result first.
    roll.critical = KVShipWeaponFire::rollCritical(weapon, attacker->getEffectTotals());
    return roll;
}

// Expects a shot already judged a hit, since it does not test that again. The order matters: hull
// and damage totals are updated first, then the end check runs, and crippling is rolled only for a
// ship that still has hull.
void KVShipFight::applyHit(KVFightShip* attacker, KVFightShip* target, KVEShipWeaponModel* weapon, bool critical) {
    attacker->setHitThisTurn(true);
    const KVShotDamage damage = KVShipWeaponFire::rollDamage(attacker, target, weapon, critical);
    reactions->fightLog(rowFormat(" > %d Damage to Hull (%d%% bonus), soaked by %d%% Armor!", damage.soakedHull,
                                  attacker->getEffectTotals()->getDamageBonus(), static_cast<int>(damage.armor * 100)));
    if (critical) {
        target->setCriticalHitsTaken(target->getCriticalHitsTaken() + 1);
    }
    logShotDamage(attacker, damage.soakedHull, damage.armor, damage.shield, damage.radiation, damage.voidDamage);
    KVEGameShipModel* row = target->getShip();
    // The hull stops at 0, which the equality test further down relies on: 10 hull less 14 damage
    // is stored as 0, not -4.
    row->setHull(std::max(row->getHull() - damage.hull, 0));
    const KVNumberDrift drift = drawNumberDrift();
    reactions->hullHit(target, damage.hull, critical, drift);
    // Counted before the early return, so the shot that destroys the ship is included in its
    // damage taken.
    target->addDamageTaken(damage.points);
    // A destroyed ship gets no crippling effect, and the hostility change for a damaging hit is
    // skipped as well.
    if (row->getHull() == 0) {
        checkEnd();
        return;
    }
    // A hit that costs no hull neither changes hostility nor has a chance to cripple.
    if (damage.hull >= 1) {
        pending->changeHostility(-2);
        const int crippled = rollCripple(weapon, target);
        if (crippled > 0) {
            reactions->hitCrippled(attacker, crippled);
        }
    }
}

void KVShipFight::logShotDamage(KVFightShip* attacker, int, float, float shield, int radiation, int voidDamage) {
    KVEShipEffectModel* effects = attacker->getEffectTotals();
    const int shieldPercent = static_cast<int>(shield * 100);
    // The case with both kinds must come first, or a mixed shot would be logged as void damage
    // alone. A shot with neither kind logs nothing here.
    if (radiation >= 1 && voidDamage >= 1) {
        reactions->fightLog(
            rowFormat(" > %d Void (+%d%% bonus) and %d Radiation Damage (+%d%% bonus), to be soaked by %d%% "
                      "Shield",
                      voidDamage, effects->getVoidBonus(), radiation, effects->getRadBonus(), shieldPercent));
    } else if (voidDamage >= 1) {
        reactions->fightLog(rowFormat(" > %d Void Damage (+%d%% bonus), to be soaked by %d%% Shield", voidDamage,
                                      effects->getVoidBonus(), shieldPercent));
    } else if (radiation >= 1) {
        reactions->fightLog(rowFormat(" > %d Radiation Damage (+%d%% bonus), to be soaked by %d%% Shield", radiation,
                                      effects->getRadBonus(), shieldPercent));
    }
}

// A chance by the weapon, then the turns and the effect its attack type
// gives, from the effects the target already carries.
int KVShipFight::rollCripple(KVEShipWeaponModel* weapon, KVFightShip* target) {
    // A weapon without a chance leaves before a random number is drawn.
    if (weapon->getEffectChance() < 1) {
        return 0;
    }
    const int chance = randomFrom1(100);
    // The roll must be below the chance, not equal to it: with a chance of 30, a roll of 29
    // cripples and 30 does not.
    if (chance >= weapon->getEffectChance()) {
        return 0;
    }
    const int roll = randomFrom1(weapon->getAp());
    // Two turns are added to the draw, so a draw of 3 lasts 5 turns.
    const int turns = roll + 2;
    const KVECripplingEffects candidates = weapon->cripplingEffects();
    engine::CCArray* carried = target->getShipEffects();
    bool has[3] = {false, false, false};
    const int ids[3] = {candidates.firstBase, candidates.secondBase, candidates.prime};
    // A missing effect list is treated as an empty one.
    const unsigned int count = carried != nullptr ? carried->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        const int id = static_cast<KVEShipEffectModel*>(carried->objectAtIndex(i))->getId();
        for (int c = 0; c < 3; ++c) {
            // The earlier value is kept in the test, since the next carried effect would otherwise
            // wipe out a match already found.
            has[c] = has[c] || id == ids[c];
        }
    }
    // Whether the target carries any effect is passed apart from the three matches, so a ship with
    // only unrelated effects can be told from one with none.
    const int chosen = KVShipWeaponFire::chooseCripple(candidates, count > 0, has[0], has[1], has[2]);
    grantShipEffect(chosen, turns, target);
    reactions->fightLog(rowFormat("(!!) %s", KVShipWeaponFire::crippleText(chosen)));
    return chosen;
}

// A weapon without crippling effects of its own (an attack type outside the
// known ones) gives none: there is no effect row 0 to read.
void KVShipFight::grantShipEffect(int effectId, int turns, KVFightShip* ship) {
    KVEShipEffectModel* effect = dataDb != nullptr ? dataDb->readShipEffect(effectId) : nullptr;
    if (effect == nullptr || effect->getId() <= 0) {
        return;
    }
    // The turns are set on both the effect added to the ship in memory and the row written to the
    // database, so the two start out equal.
    effect->setActiveTurns(turns);
    KVEGameShipEffectModel* row = KVEGameShipEffectModel::create();
    row->setEffectType(effect->getId());
    row->setActiveTurns(turns);
    row->setGameShipId(ship->getShip()->getId());
    if (gameDb != nullptr) {
        gameDb->insertGameShipEffect(row);
    }
    ship->addShipEffect(effect);
    KVEGameShipModel* shipRow = ship->getShip();
    if (ship->getShipType() != nullptr) {
        // Both maxima are rebuilt from the ship type, with the component bonus added for fuel.
        // Without a ship type the old maxima stay, and the limits below use those.
        shipRow->setHullMax(ship->getShipType()->getHullPoints());
        shipRow->setFuelMax(ship->getShipType()->getBaseFuel() + ship->getComponentSummary()->getFuelBonus());
    }
    // Hull and fuel can be lowered here but never raised: hull 80 under a maximum of 60 becomes
    // 60, while hull 40 stays 40.
    shipRow->setHull(std::min(shipRow->getHull(), shipRow->getHullMax()));
    shipRow->setFuel(std::min(shipRow->getFuel(), shipRow->getFuelMax()));
}

// ---- Range and boarding contests

void KVShipFight::setLastRoll(int actor, int opponent) {
    // Slot 0 belongs to whoever acted, not to a fixed side. The next contest overwrites both, so a
    // caller that needs them copies them straight away.
    lastRoll[0] = actor;
    lastRoll[1] = opponent;
}

void KVShipFight::startRangeMoves() {
    // Call this before a turn's moves are resolved. The escape rules and log phrases depend on
    // where the ships stood at the start, which the first successful move already changes in the
    // pending row.
    rangeAtStart = range();
}

// A ship fleeing at long range rolls its escape; a ship at range 1 adds its
// boarding bonus to the move. The combat scale favours the player's side.
bool KVShipFight::rollRangeContest(KVFightShip* actor, KVFightShip* opponent, int contest) {
    // An unknown contest fails without touching lastRoll, which then still holds the totals of the
    // contest before.
    if (contest != KVRangeContestMove && contest != KVRangeContestBoarding) {
        return false;
    }
    const int now = range();
    const int e = KVShipWeaponFire::engineValue(actor, now);
    const int eo = KVShipWeaponFire::engineValue(opponent, now);
    const KVShipStations a = KVShipWeaponFire::stations(actor);
    const KVShipStations o = KVShipWeaponFire::stations(opponent);
    // The range picks the same station for both ships: pilot at range 3, navigation at range 4.
    const int k = now <= kFightCloseRange ? a.pilot : a.navigation;
    const int ko = now <= kFightCloseRange ? o.pilot : o.navigation;
    // This engine bonus goes to the actor alone; the opponent's rolls below are given 0 in its
    // place.
    const int bonus = ratioBonusPercentByRange(e, eo, now);
    KVEShipEffectModel* fx = actor->getEffectTotals();
    KVEShipEffectModel* ofx = opponent->getEffectTotals();
    int actorRoll = 0;
    int opponentRoll = 0;
    if (contest == KVRangeContestMove) {
        // Only an outward order at range 4 or 5 counts as fleeing. It changes the skills for both
        // ships, with electronics in place of tactics and command in place of electronics, but the
        // escape bonus goes to the fleeing one only.
        const bool fleeing = (now == 4 || now == 5) && ordersOf(actor).rangeMove == 1;
        int extra = fx->getMoveBonus();
        if (fleeing) {
            extra = fx->getEscapeBonus() + fx->getMoveBonus();
        } else if (now == 1) {
            extra = fx->getMoveBonus() + fx->getBoardingBonus();
        }
        actorRoll = rollBonusPool3(e, k, extra, fleeing ? a.electronics : fightTactics(actor),
                                   fleeing ? a.command : a.electronics, bonus);
        opponentRoll = rollBonusPool3(eo, ko, ofx->getMoveBonus(), fleeing ? o.electronics : fightTactics(opponent),
                                      fleeing ? o.command : o.electronics, 0);
    } else {
        // At these ranges the boarding ship adds its move bonus to its boarding bonus.
        const bool moving = now == 1 || now == 4 || now == 5;
        // Tactics and command count a third here, rounded down, so tactics of 8 adds 2. The
        // opponent gets half its boarding bonus and no move bonus.
        actorRoll = rollBonusPool3(e, k, fx->getBoardingBonus() + (moving ? fx->getMoveBonus() : 0),
                                   fightTactics(actor) / 3, a.command / 3, bonus);
        opponentRoll =
            rollBonusPool3(eo, ko, ofx->getBoardingBonus() / 2, fightTactics(opponent) / 3, o.command / 3, 0);
    }
    // Exactly one side is scaled: the actor when it is the player's ship, otherwise the opponent.
    if (actor->getShip()->getShipPlayerId() != -1) {
        actorRoll = KVShipWeaponFire::scaled(combatScale(), actorRoll);
    } else {
        opponentRoll = KVShipWeaponFire::scaled(combatScale(), opponentRoll);
    }
    setLastRoll(actorRoll, opponentRoll);
    // The actor wins a tie, so 12 against 12 succeeds.
    const bool success = actorRoll >= opponentRoll;
    logRangeResult(actor, opponent, contest, success, actorRoll, opponentRoll);
    return success;
}

// An order of 1 moves away, -1 closes in and 0 holds. The first three cases change the range
// without a contest and leave the returned roll record at its defaults; the last lets each side
// roll for its own move.
KVRangeMoves KVShipFight::resolveRangeMoves(int pursuit, bool ourBoarding, bool theirBoarding) {
    const int start = rangeAtStart;
    const int p = ourOrders.rangeMove;
    const int q = enemyOrders.rangeMove;
    KVRangeMoves moves;
    // Both ships want to leave and nobody is boarding, so there is nothing to contest.
    if (!ourBoarding && !theirBoarding && p == 1 && q == 1) {
        pending->changeRange(1);
    } else if (pursuit != 0 && (p == -1 || q == -1)) {
        // The pursuit value sets how far the range closes, and one side's order to close is
        // enough, even if the other wants to leave.
        pending->changeRange(-pursuit);
        pending->changeHostility(-1);
    } else if (pursuit == 0 && p == -1 && q == -1) {
        pending->changeRange(-1);
    } else {
        if (p != 0) {
            // While the enemy is boarding, our flight from the farthest range gets no roll, but
            // the hostility change below still applies.
            if (!(theirBoarding && p == 1 && start == kFightFarthestRange)) {
                moves.weRolled = true;
                if (rollRangeContest(ours, enemy, KVRangeContestMove)) {
                    pending->changeRange(p);
                }
                // Copied before the enemy's contest replaces lastRoll. Slot 0 is our total here,
                // while in theirRoll it is the enemy's.
                moves.ourRoll[0] = lastRoll[0];
                moves.ourRoll[1] = lastRoll[1];
            }
            pending->changeHostility(-2);
        }
        // The enemy moves second and its contest reads the range as it is now. If our move took
        // the range from 3 to 4, the enemy rolls with navigation instead of pilot.
        if (q != 0 && !(ourBoarding && q == 1 && start == kFightFarthestRange)) {
            moves.theyRolled = true;
            if (rollRangeContest(enemy, ours, KVRangeContestMove)) {
                pending->changeRange(q);
            }
            moves.theirRoll[0] = lastRoll[0];
            moves.theirRoll[1] = lastRoll[1];
        }
    }
    if (range() == kFightEscapeRange) {
        KVShipCombatAction draw = KVShipCombatAction::make(KVShipActionDraw, 0);
        // Two outward orders must be tested first, or a shared withdrawal would be reported as our
        // escape alone. A draw keeps its reason in value1.
        draw.value1 = p == 1 && q == 1 ? KVShipCombatEndBothWithdrew
                      : p == 1         ? KVShipCombatEndWeEscaped
                      : q == 1         ? KVShipCombatEndEnemyEscaped
                                       : -1;
        // Queued directly rather than through queueEnding, so queuedEnding is not set by this
        // draw.
        queueAction(draw);
    } else if (start == kFightFarthestRange) {
        // The turn began at the farthest range and the ships did not get away. Each side that
        // tried to leave gets its own line, so there may be two.
        const std::string o = ours->getShip()->getDisplayName();
        const std::string t = enemy->getShip()->getDisplayName();
        const char* line = " >> %s attempted to flee but %s aggressively advanced to prevent the escape.";
        if (p == 1) {
            reactions->fightLog(rowFormat(line, o.c_str(), t.c_str()));
        }
        if (q == 1) {
            reactions->fightLog(rowFormat(line, t.c_str(), o.c_str()));
        }
    }
    return moves;
}

void KVShipFight::logRangeResult(KVFightShip* actor, KVFightShip* opponent, int contest, bool success, int actorRoll,
                                 int opponentRoll) {
    const std::string a = actor->getShip()->getDisplayName();
    const std::string o = opponent->getShip()->getDisplayName();
    if (contest == KVRangeContestBoarding) {
        reactions->fightLog(rowFormat(success ? " => %s's assault squad successfully boarded the %s (%d vs %d)"
                                              : " => %s's assault squad failed to board the %s (%d vs %d)",
                                      a.c_str(), o.c_str(), actorRoll, opponentRoll));
        return;
    }
    const char* phrase = nullptr;
    // The range at the start decides between escape and retreat, because a move made earlier in
    // the turn may have changed the current one. An order of 1 from range 5 is an escape, from
    // nearer a retreat.
    if (ordersOf(actor).rangeMove == 1 && rangeAtStart == kFightFarthestRange) {
        phrase = success ? "escaped the" : "failed to escape the";
    } else if (ordersOf(actor).rangeMove == 1) {
        phrase = success ? "retreated from the" : "failed to retreat from the";
    } else {
        phrase = success ? "closed range on the" : "failed to close range on the";
    }
    reactions->fightLog(rowFormat(" >> %s %s %s (%d vs %d)", a.c_str(), phrase, o.c_str(), actorRoll, opponentRoll));
}

// ---- The end

// Only the first ending counts: a later end check finds it queued and queues
// nothing.
bool KVShipFight::checkEnd() {
    // True means that the fight is over or about to be, not that this call found the end.
    if (ended || queuedEnding) {
        return true;
    }
    const KVShipCombatEnd end = KVShipCombatEndCheck::check(enemy, ours, pending->getAiType());
    if (!end.ended) {
        return false;
    }
    KVFightShip* loser = end.victory ? enemy : ours;
    reactions->fightLog(end.logText);
    if (end.hullRuptured) {
        // The breakup and engine reactions go out at once, while the ending itself waits in the
        // queue.
        breakUp(loser);
    }
    if (end.engineDead) {
        reactions->engineDied(loser);
    }
    queueEnding(end.victory ? KVShipActionVictory : KVShipActionDefeat, end.reason);
    return true;
}

void KVShipFight::queueEnding(int type, int reason) {
    if (ended || queuedEnding) {
        return;
    }
    KVShipCombatAction action = KVShipCombatAction::make(type, 0);
    // The reason's place depends on the type: value1 for a draw, value2 for a victory or defeat.
    // Code that handles the action must read the matching one.
    if (type == KVShipActionDraw) {
        action.value1 = reason;
    } else {
        action.value2 = reason;
    }
    // The main queue is used, so follow-ups still waiting are popped before the ending.
    queueAction(action);
    queuedEnding = true;
}

// Returns true the first time only, so a caller can run the closing steps once even if several
// endings come out of the queue. It also sets queuedEnding, which covers a draw queued without
// that flag.
bool KVShipFight::beginEnding() {
    if (ended) {
        return false;
    }
    ended = true;
    queuedEnding = true;
    return true;
}
