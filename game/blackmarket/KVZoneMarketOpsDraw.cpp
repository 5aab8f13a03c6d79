// The draw of the black-market screen: one of the five cards at random (or
// the card a talent just changed), its outcome by card code, the access it
// may grant, the costs passed to the sponsoring contact and the crew, the
// time it took; then the reveal of the result lines.
#include <algorithm>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCSequence.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/blackmarket/KVBlackMarketSponsor.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeOwner.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/CrewTraitNames.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCPoint;

namespace {

// The outcome totals a drawn card collects, by their place among the card's
// integers.
int drawTurnsSpent(KVEExplorerResultModel* c) {
    // Turns the attempt costs. drawCard starts the slot at 3 or 4, several outcomes add to it, and
    // spendTime reads the sum once to move the game clock.
    return c->getExtraValue11();
}
void drawAddTurns(KVEExplorerResultModel* c, int n) {
    c->setExtraValue11(c->getExtraValue11() + n);
}
int drawRepLoss(KVEExplorerResultModel* c) {
    // Held as a positive number of points lost. applyCosts negates it when it tells the sponsor,
    // so an outcome that adds a negative number here would cost nothing, since values of 0 or less
    // are skipped there.
    return c->getExtraValue13();
}
void drawAddRepLoss(KVEExplorerResultModel* c, int n) {
    c->setExtraValue13(c->getExtraValue13() + n);
}
int drawPersonalRepLoss(KVEExplorerResultModel* c) {
    return c->getExtraValue14();
}
void drawAddPersonalRepLoss(KVEExplorerResultModel* c, int n) {
    // Adds to what the slot holds, whereas several outcomes call setExtraValue14 directly and
    // overwrite it. An outcome that uses both has to set first and add afterwards, or the added
    // points are lost.
    c->setExtraValue14(c->getExtraValue14() + n);
}
int drawInfluence(KVEExplorerResultModel* c) {
    // Signed, unlike the two reputation losses: a positive value is Influence gained and a
    // negative one is Influence lost. applyCosts passes it on without changing the sign.
    return c->getExtraValue15();
}
void drawAddInfluence(KVEExplorerResultModel* c, int n) {
    c->setExtraValue15(c->getExtraValue15() + n);
}

// Line styles: icon and font.
struct DrawStyle {
    const char* icon;
    const char* font;
};
constexpr DrawStyle kDrawGood = {"icon_event_good.png", kKVFontBodyItalics};
constexpr DrawStyle kDrawBad = {"icon_event_warning.png", kKVFontBodyRed};
constexpr DrawStyle kDrawBadItalic = {"icon_event_warning.png", kKVFontBodyItalics};
constexpr DrawStyle kDrawNews = {"icon_event_rumor.png", kKVFontBodySmallGold};
constexpr DrawStyle kDrawPlain = {"icon_event_rumor.png", kKVFontBody};
constexpr DrawStyle kDrawXp = {"icon_prop_xp.png", kKVFontBody};

// Action numbers, used to look up crew talents and to run trait checks. The access and life-saver
// numbers serve both purposes, so changing one moves the talent lookup and the trait check
// together.
constexpr int kDrawAccessAction = 80;
constexpr int kDrawLifeSaverAction = 49;
constexpr int kDrawRetreatAction = 120;
// This is an action number, while the next constant is a trait id. The 18 in kDrawBackroomTraits
// is a trait id too and has nothing to do with this value.
constexpr int kDrawLawfulTraitAction = 18;
constexpr int kDrawRigidlyLawful = 98;
constexpr int kDrawCrewCombatScore = 19;
// Lower bound for the turn that spendTime writes back.
constexpr int kDrawLowestTurn = 35;
constexpr int kDrawFatalityLogType = 15;
// Trait ids that a backroom deal can hand out. backroomDeals picks with randomFrom1(7) - 1, so the
// count there has to follow the length of this list.
const int kDrawBackroomTraits[] = {71, 18, 62, 65, 40, 82, 107};

std::string drawTalentPicture(KVETalentModel* talent) {
    return rowFormat("%s_normal.png", talent->getPngPath().c_str());
}

const char* drawUnits(int count) {
    // Counts of 0 and 1 both read "unit"; from 2 upwards it is "units".
    return count < 2 ? "unit" : "units";
}

}  // namespace

void KVZoneMarketOps::line(const std::string& text, const char* icon, const char* font) {
    // Each result line goes both into the vector and into the log. revealDraw lays out the log's
    // labels but works out its end time from the vector's size, so outcomes should write through
    // here and not call addLogEntry alone. The icon may point into a temporary string of the
    // caller, so the pointer must not be kept after the call.
    m_resultLines.push_back(text);
    addLogEntry(text, icon, font);
}

std::string KVZoneMarketOps::zoneFactionName() {
    return factionName(m_zoneDelegate->getZone()->getFactionId());
}

// Runs the whole draw in one call and leaves just the animation for later. The order matters:
// resolveCode fills the totals on the card, applyCosts and spendTime read them, and revealDraw
// comes last because it lays out the log lines that the earlier steps wrote. By the time the
// player sees the result, the game state has already changed.
void KVZoneMarketOps::drawCard(engine::CCObject*) {
    // The drawn flag stops a second tap from drawing again, and a screen without a stored hand has
    // nothing to draw or to delete in spendTime.
    if (isCardDrawn() || m_pendingHand == nullptr) return;
    KVRegionMap* map = getRollerMap();
    if (!map->isSfxMuted()) {
        playEffect(1, false);
        playEffect(27, false);
    }
    // Input stays off until finishDraw turns it back on, so a path that leaves this method without
    // reaching revealDraw would lock the screen.
    setInputEnabled(false);
    setCardDrawn(true);
    getDrawButton()->setVisible(false);

    // A stored hand with no card left (a damaged save) resolves as empty
    // instead of searching forever.
    bool anyCard = false;
    for (int position = 1; position <= 5; ++position) anyCard = anyCard || handCode(position) != 0;
    // Draws again until the position holds a card, which gives the cards still in the hand equal
    // chances. If a single position is filled, the loop can end nowhere else. With codes 0, 0, 17,
    // 0, 0, for example, it stops at position 3.
    int position = randomFrom1(5);
    while (anyCard && handCode(position) == 0) position = randomFrom1(5);
    // Empties the other four positions, so the drawn code is the one left in the hand.
    for (int other = 1; other <= 5; ++other) {
        if (other != position) setHandCode(other, 0);
    }
    m_drawnPosition = position;

    // Traits and access talent are read before the outcome is resolved and before spendTime moves
    // the turn, so they reflect the crew as it was when the card was drawn.
    KWGGameDb* gameDb = getGameDb();
    engine::CCArray* lawfulTraits = gameDb->readGameCharacterTraitsByAction(kDrawLawfulTraitAction, shipId());
    KVETalentModel* accessTalent = gameDb->readTalentUsableRandom(turn(), kDrawAccessAction, shipId());
    // A lookup can answer with null or with a model whose id is -1, and both mean that there is no
    // usable talent. The same double test appears at the other talent, rumor and conflict lookups
    // of the draw.
    if (accessTalent != nullptr && accessTalent->getId() != -1) {
        // Kept alive for grantAccess; finishDraw releases it after the reveal. The drawn-card
        // guard at the top keeps a second draw from overwriting the pointer while it is still
        // held.
        accessTalent->retain();
        m_accessTalent = accessTalent;
    }
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    // A coin flip decides on extra experience, but just for a captain below four times the zone's
    // military rating. At rating 3 a level 11 captain gets the flip and a level 12 captain does
    // not. resolveCode runs later and can still force the flag to true.
    m_experienceFlag = captain != nullptr && captain->getLevel() < 4 * m_zoneDelegate->getZone()->getMilitaryRating()
                           ? randomCoin()
                           : false;

    KVEExplorerResultModel* card = cardAt(position);
    // Sets the base time of 3 or 4 turns. It has to come before resolveCode, whose outcomes add to
    // this value; set afterwards, it would wipe out their extra turns.
    card->setExtraValue11(randomFrom1(2) + 2);
    // The crew's traits are checked for the two extreme grades alone, with 1 for the best card and
    // 0 for the worst.
    if (card->getGradeValue() == 5 || card->getGradeValue() == -5) {
        map->checkCrewTraits(kDrawAccessAction, card->getGradeValue() == 5 ? 1 : 0);
    }
    resolveCode(card);
    applyCosts(card);
    applyCrewAftermath(card, lawfulTraits);
    spendTime(card);
    revealDraw(card);
}

// The crew's part after the costs: the Rigidly Lawful lose morale, and a
// drawn experience chance gives experience.
void KVZoneMarketOps::applyCrewAftermath(KVEExplorerResultModel* card, engine::CCArray* lawfulTraits) {
    KVRegionMap* map = getRollerMap();
    for (unsigned int i = 0; lawfulTraits != nullptr && i < lawfulTraits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(lawfulTraits->objectAtIndex(i));
        // The list was read by action and may hold other traits that share it, so it is narrowed
        // to the one trait id here. Each match costs its holder 2 to 4 Morale.
        if (trait->getTraitId() != kDrawRigidlyLawful) continue;
        KVEGameCharacterModel* holder = map->getShipSprite()->findCrewMember(trait->getGameCharacterId());
        const int amount = randomFrom1(3) + 1;
        map->loseCrewSpirit(trait->getGameCharacterId(), amount);
        line(rowFormat("Uncomfortable with the illegal activity, %s lost %d Morale from the %s Trait.",
                       holder != nullptr ? holder->getDisplayName().c_str() : "", amount,
                       crewTraitName(kDrawRigidlyLawful)),
             "icon_event_good.png", kKVFontBodySmallGold);
    }
    if (m_experienceFlag) {
        // The absolute value makes a bad card teach as much as a good one. For grade -5 the amount
        // is 6 to 20 points and the number of picks is 6 to 10.
        const int grade = std::abs(card->getGradeValue());
        const int amount = std::max(1, randomFrom1(15) + grade);
        const int picks = grade + randomFrom1(5);
        map->giveXpToRandomCrew(amount, picks);
        line(rowFormat("%d crew have gained Experience while trying to reach the illegal trading house.", picks),
             "icon_prop_xp.png", kKVFontBodySmallGold);
    }
}

// The time the attempt took, the region map's refresh, and the hand gone
// for good.
void KVZoneMarketOps::spendTime(KVEExplorerResultModel* card) {
    KVRegionMap* map = getRollerMap();
    KWGGameDb* gameDb = getGameDb();
    KVXGameDataModel* game = getGameData();
    // Moves the clock by the card's turns but not below the lower bound: turn 10 plus 4 becomes
    // 35, while turn 200 plus 4 becomes 204.
    game->setTurn(std::max(kDrawLowestTurn, game->getTurn() + drawTurnsSpent(card)));
    gameDb->updateGameDataPosition(game);
    line(rowFormat("Our attempt to gain access to the illegal trading house took %s.",
                   formatDuration(drawTurnsSpent(card), false)),
         "icon_event_warning.png", kKVFontBody);
    // These refreshes follow the turn update so that the map works from the new turn.
    map->refreshShipJobs();
    map->refreshCompartments();
    map->rebuildShipJobs();
    // Deletes the stored hand, so the zone no longer has it to show again. m_pendingHand keeps its
    // pointer; from here on the drawn-card flag is what blocks another draw. The commit comes
    // last, after the turn and the deletion have been written.
    gameDb->deleteGameExplorerPending(m_pendingHand->getId());
    map->commitGame();
}

// The trading-house cards: the level they reach and the Influence the
// entrance wins; true when the access talent may raise the level.
bool KVZoneMarketOps::resolveAccessCard(KVEExplorerResultModel* card) {
    const int code = card->getCardCode();
    switch (code) {
    case 1:
    case 2:
    case 3:
        // For these three cards the code is the level itself, so renumbering them would change the
        // access they give.
        m_accessLevel = code;
        return true;
    case 4:
        m_accessLevel = 4;
        return false;
    // The lowest level, but with 1 to 3 Influence for the sponsor on top. Codes 24 and 25 give 2
    // to 4 Influence and code 26 gives 3 to 6.
    case 5:
        m_accessLevel = 1;
        drawAddInfluence(card, randomFrom1(3));
        return true;
    case 24:
    case 25:
        m_accessLevel = code == 24 ? 2 : 3;
        drawAddInfluence(card, randomFrom1(3) + 1);
        return true;
    case 26:
        m_accessLevel = 4;
        drawAddInfluence(card, randomFrom1(4) + 2);
        // True has no effect for this card in grantAccess, because the talent there needs a level
        // of 3 or less.
        return true;
    default:
        return false;
    }
}

// Chooses the outcome by card code. Most outcomes just collect totals on the card and leave the
// sponsor's share to applyCosts, but crew damage, morale, cargo, records and fights take effect at
// once. An unknown code, or 0 from an empty hand, falls through with no outcome and still costs
// the base time.
void KVZoneMarketOps::resolveCode(KVEExplorerResultModel* card) {
    const int code = card->getCardCode();
    bool eligible = false;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 24:
    case 25:
    case 26:
        eligible = resolveAccessCard(card);
        break;
    case 6:
        learnRumor();
        break;
    case 7:
        meetContact();
        break;
    case 8:
        gatherIntel(card);
        break;
    case 9:
        // Costs 2 to 4 faction reputation and a fixed 2 personal reputation. The text for both
        // comes from applyCosts, which is why no line is written here.
        drawAddRepLoss(card, randomFrom1(3) + 1);
        card->setExtraValue14(2);
        break;
    case 10:
        // Negative, so the sponsor loses 2 to 4 Influence.
        drawAddInfluence(card, -(randomFrom1(3) + 1));
        card->setExtraValue14(2);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
        resolveSkillTest(card);
        // m_accessLevel starts at -1 and a failed test leaves it alone, so a level of 1 or more
        // means that the test was passed and the talent may apply.
        eligible = m_accessLevel >= 1;
        break;
    case 15:
        deadlyEncounter();
        break;
    case 16:
        captainInjury(card);
        break;
    case 17:
        resolveFailure(card);
        break;
    case 18:
        resolveLostTime(card);
        break;
    case 19:
        line("Caught in the act by a faction security band, we have no choice but to fight! Combat!", kDrawBad.icon,
             kDrawBad.font);
        // The fight is against the faction that owns the zone, which also takes 4 to 8 reputation
        // for the incident.
        requestCrewCombat(1, 1, m_zoneDelegate->getZone()->getFactionId());
        drawAddRepLoss(card, randomFrom1(5) + 3);
        card->setExtraValue14(2);
        break;
    case 20:
        line(rowFormat("Exposed by a sting setup by the authorities, we have gained both ourselves and our sponsoring "
                       "Contact a black eye with the %s.",
                       zoneFactionName().c_str()),
             kDrawBad.icon, kDrawBad.font);
        // Two separate rolls of 3 or 4 points, so the faction's loss and the contact's loss can
        // differ.
        drawAddRepLoss(card, randomFrom1(2) + 2);
        drawAddPersonalRepLoss(card, randomFrom1(2) + 2);
        break;
    case 21:
    case 22:
    case 23:
        confiscate(card);
        break;
    case 27:
        backroomDeals(card);
        break;
    default:
        break;
    }
    // Called for every code; it returns at once while no level has been won. It runs before
    // applyCosts, so the access line stands above the cost lines in the log.
    grantAccess(card, eligible);
}

void KVZoneMarketOps::resolveFailure(KVEExplorerResultModel* card) {
    const int loss = halfPlusRandomHalf(18);
    // Morale loss and the number of crew are also kept on the card, in the same two slots that
    // resolveLostTime uses.
    card->setExtraValue5(loss);
    card->setExtraValue6(2);
    line(rowFormat("Challenging and frustrating roadblocks rise at every turn and nothing gets us closer. "
                   "Exhausted, 2 Crew lose %d Morale.",
                   loss),
         kDrawBadItalic.icon, kDrawBadItalic.font);
    getRollerMap()->loseSpiritRandomCrew(loss, 2);
    card->setExtraValue14(1);
}

void KVZoneMarketOps::resolveLostTime(KVEExplorerResultModel* card) {
    line(
        "Hours drag by as we try to work angles and connections. Roadblock after roadblock, patrol after street "
        "gang, and finally retreat back to the ship is the only possibility.",
        kDrawBadItalic.icon, kDrawBadItalic.font);
    // The division drops the remainder and the guard avoids rolling on a range of 0. A rating of 0
    // or 1 adds exactly 2 turns. A rating of 5 gives a half of 2 and adds 3 or 4, so with the base
    // time the attempt takes 6 to 8 turns.
    const int half = m_zoneDelegate->getZone()->getMilitaryRating() / 2;
    drawAddTurns(card, (half > 0 ? randomFrom1(half) : 0) + 2);
    const int loss = halfPlusRandomHalf(10);
    const int count = halfPlusRandomHalf(8);
    card->setExtraValue5(loss);
    card->setExtraValue6(count);
    // Mind the argument order: this call takes the amount first and the number of crew second, as
    // does giveXpToRandomCrew, while woundRandomCrew takes the number of crew first.
    getRollerMap()->loseSpiritRandomCrew(loss, count);
    line(rowFormat("%d crew members suffer %d Morale loss.", count, loss), kDrawBad.icon, kDrawBad.font);
}

void KVZoneMarketOps::resolveSkillTest(KVEExplorerResultModel* card) {
    const int code = card->getCardCode();
    // Added before the roll, so a passed test costs the extra 1 or 2 turns as well, for 4 to 6 in
    // all.
    drawAddTurns(card, randomFrom1(2));
    // Row n belongs to code 11 + n, and kSuccess follows the same order. A new test card needs a
    // row in both tables, its own failure branch and a case in resolveCode.
    static const int kSkills[][2] = {{15, 5}, {6, 2}, {16, 5}, {5, 4}};
    static const char* const kSuccess[] = {
        "A rogue trader near the entry to the trading house stopped us and quietly argued our right to entry. A few "
        "choice words convinced him that we were here to trade, and it would be in the house's interest to allow us "
        "entry.",
        "Faction security patrols around the trading house were tight, but not tight enough. While it took extra "
        "hours, we slipped through their net and into the den of illegal trading.",
        "Some thugs on security detail for the trading house tried to prevent our entry, but they backed down before "
        "our intimidating presence.",
        "While coordinating our movements to reach the illegal trading house, a band of thieves and ruffians tried to "
        "corner our group, but quick and skillful squad discipline allow us to slip their net."};
    const int index = code - 11;
    // The opposition grows with the zone: a military rating of 4 gives 8.
    const int opposition = 2 * m_zoneDelegate->getZone()->getMilitaryRating();
    if (rollSkillSave(kSkills[index][0], kSkills[index][1], opposition)) {
        // The level is random from 1 to 3, so a skill test does not reach level 4 by itself. The
        // market's level or the talent can still lift it there in grantAccess.
        m_accessLevel = randomFrom1(3);
        line(kSuccess[index], kDrawGood.icon, kDrawGood.font);
        return;
    }
    switch (code) {
    case 11:
        line(
            "A rogue trader stopped us short of the trading house and disputed our right to entry. Despite our "
            "choice words, he called in their gang of thugs and we were forced to leave the area.",
            kDrawBad.icon, kDrawBad.font);
        // Costs the sponsor 2 to 4 Influence and exactly 1 personal reputation.
        drawAddInfluence(card, -(randomFrom1(3) + 1));
        card->setExtraValue14(1);
        break;
    case 12:
        // Half of the failures escape with 1 or 2 faction reputation lost. The other half end in a
        // fight with the zone's faction, 4 to 8 reputation lost and 3 personal reputation lost.
        if (randomCoin()) {
            line(
                "Faction patrols around the trading house were extremely tight. We barely managed to escape without "
                "getting caught.",
                kDrawBad.icon, kDrawBad.font);
            drawAddRepLoss(card, randomFrom1(2));
        } else {
            line("Caught in the act by a Faction security band, we have no choice but to fight! Combat!", kDrawBad.icon,
                 kDrawBad.font);
            requestCrewCombat(1, 1, m_zoneDelegate->getZone()->getFactionId());
            drawAddRepLoss(card, randomFrom1(5) + 3);
            card->setExtraValue14(3);
        }
        break;
    case 13: {
        line(
            "Some thugs on security detail around the trading house started a scuffle with our party. A few light "
            "injuries were sustained, and we all had to flee before security arrived.",
            kDrawBad.icon, kDrawBad.font);
        const int damage = randomFrom1(10);
        const int count = randomFrom1(5);
        // Damage goes in the third slot and the number of crew in the fourth, the reverse of the
        // order in which woundRandomCrew takes them.
        card->setExtraValue3(damage);
        card->setExtraValue4(count);
        getRollerMap()->woundRandomCrew(count, damage, false);
        drawAddPersonalRepLoss(card, randomFrom1(3) + 1);
        break;
    }
    // Reached by code 14, since resolveCode sends just codes 11 to 14 here.
    default:
        if (randomCoin()) {
            line(
                "While coordinating our movements to reach the illegal trading house, we managed to dodge a number "
                "of roving bands of thugs and thieves.",
                kDrawBad.icon, kDrawBad.font);
            drawAddRepLoss(card, randomFrom1(2));
        } else {
            line(
                "On our approach to the illegal trading house, a band of thieves cornered our group. We have no "
                "choice but to fight! Combat!",
                kDrawBad.icon, kDrawBad.font);
            // Thieves belong to no faction, hence the 0, and this branch adds no faction
            // reputation loss. The 2 points of personal reputation are still lost.
            requestCrewCombat(2, 2, 0);
            card->setExtraValue14(2);
        }
        break;
    }
}

void KVZoneMarketOps::learnRumor() {
    KVEGenericTableItem* item = KVMapGameActivity::learnRandomRumor();
    if (item == nullptr || item->getRefId() == -1) {
        line("Whatever trail we were on turned cold.", kDrawPlain.icon, kDrawPlain.font);
        // Consolation for an empty search. The text states the fixed total of 5 points for 5 crew,
        // so it has to change together with these two numbers.
        getRollerMap()->giveXpToRandomCrew(5, 5);
        line("Crew members gained +25 experience points, learning from the search.", kDrawXp.icon, kDrawXp.font);
    } else {
        // The card is not passed in, so it is fetched through m_drawnPosition, which drawCard sets
        // before it resolves the code. Just a rumor actually learned adds these 1 to 4 turns.
        drawAddTurns(cardAt(m_drawnPosition), randomFrom1(4));
        line(
            "As we greased palms and talked our way into the illicit trading house, word of a rumor filtered down "
            "to us.",
            kDrawGood.icon, kDrawGood.font);
        line(rowFormat("We learned a new Rumor: %s.", item->getText().c_str()), kDrawNews.icon, kDrawNews.font);
    }
    // Overrides the coin flip made in drawCard, so applyCrewAftermath gives experience on both
    // paths, on top of the consolation points above.
    m_experienceFlag = true;
}

void KVZoneMarketOps::meetContact() {
    KVEMapQuadrantModel* quadrant = getRollerMap()->getCurrentQuadrant();
    // Without a current quadrant, -1 is passed in place of a faction.
    KVEGameContactModel* contact =
        KVMapGameActivity::introduceContact(quadrant != nullptr ? quadrant->getFactionId() : -1, -1, false);
    if (contact == nullptr) {
        line("For a moment we thought we heard something. It turned out to be nothing.", kDrawPlain.icon,
             kDrawPlain.font);
        getRollerMap()->giveXpToRandomCrew(5, 5);
        line("Crew members gained +25 experience points, learning from the search.", kDrawXp.icon, kDrawXp.font);
    } else {
        line("As we negotiated our way into the illicit trading house, we gained an important introduction.",
             kDrawNews.icon, kDrawNews.font);
        line(rowFormat("We have learned of a new Contact, one %s %s living on %s in the %s.", contact->title().c_str(),
                       contact->getDisplayName().c_str(), contact->getZoneName().c_str(),
                       contact->getQuadName().c_str()),
             kDrawNews.icon, kDrawNews.font);
    }
    m_experienceFlag = true;
}

void KVZoneMarketOps::gatherIntel(KVEExplorerResultModel* card) {
    KVEMapPlanetModel* planet = m_zoneDelegate->getPlanet();
    // A zone without a planet gives faction 0 here and planet id 0 on the record.
    const int planetFaction = planet != nullptr ? planet->getFactionId() : 0;
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(turn());
    record->setRecordCount(randomFrom1(3));
    record->setPlanetId(planet != nullptr ? planet->getId() : 0);
    KVEGameConflictModel* conflict = getGameDb()->readGameConflictRandomByFaction(planetFaction);
    // Read back once so that the stored record, both texts and the card's total name the same
    // number, 1 to 3.
    const int count = record->getRecordCount();
    if (conflict == nullptr || conflict->getId() == -1) {
        record->setFactionId(planetFaction);
        record->setConflictId(0);
        line(rowFormat("The criminal underground is rife with many parties -- traders, thugs, assassins and spies. "
                       "While we did not gain access to a trading house, we gained valuable info on operatives "
                       "working for %s.",
                       factionName(planetFaction)),
             kDrawGood.icon, kDrawGood.font);
        line(rowFormat("We gathered %d Records detailing the movements of illegal %s agents through the underworld "
                       "here.",
                       count, factionName(planetFaction)),
             kDrawNews.icon, kDrawNews.font);
    } else {
        record->setConflictId(conflict->getId());
        // The coin decides which side of the conflict the records are about; the other side
        // becomes the opponent named in the text. The two lookups have to use the same flip, or
        // both could name the same faction.
        const bool first = randomCoin();
        const int side = first ? conflict->getFactionId() : conflict->getFactionId2();
        const int opponent = first ? conflict->getFactionId2() : conflict->getFactionId();
        record->setFactionId(side);
        const char* kind = conflictTypeName(conflict->getConflictType());
        line(rowFormat("Agents used the underground here as a base of operations against %s's on-going %s. We've "
                       "gathered important intel, which will be valuable to either side of the conflict.",
                       zoneFactionName().c_str(), kind),
             kDrawGood.icon, kDrawGood.font);
        line(rowFormat("We recovered %d Records detailing %s's engagement in the %s against %s.", count,
                       factionName(side), kind, factionName(opponent)),
             kDrawNews.icon, kDrawNews.font);
    }
    // Inserted after the branches because they fill in the faction and the conflict. The new row's
    // id goes back on the model.
    record->setId(static_cast<int>(getGameDb()->insertGameRecord(record)));
    card->setExtraValue9(count);
    drawAddTurns(card, randomFrom1(2));
}

// A crew member is picked at random and then either dies or, if the crew has a usable life-saving
// talent, is hurt instead. With nobody to pick, the card has no effect beyond the costs that every
// draw carries.
void KVZoneMarketOps::deadlyEncounter() {
    KVRegionMap* map = getRollerMap();
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* victim = ship->pickRandomCrew(true);
    map->checkCrewTraits(kDrawLifeSaverAction, 0);
    KVETalentModel* talent = getGameDb()->readTalentUsableRandom(turn(), kDrawLifeSaverAction, shipId());
    if (victim == nullptr) return;
    // Held across resolveCrewFatality and damageCrewHealth because the name is still needed for
    // the log lines. Both ways out below release it once, and the null return comes before this
    // line.
    victim->retain();
    const std::string job = getDataDb()->readJobConfigName(victim->getJobType(), false);
    if (talent == nullptr || talent->getId() == -1) {
        line(
            "Thick with risk and betrayal, the criminal underground strikes out and a senseless killing claims one "
            "of your crew.",
            kDrawBad.icon, kDrawBad.font);
        line(rowFormat("%s, a level %d %s, has died during an attempted smuggling run.",
                       victim->getDisplayName().c_str(), victim->getLevel(), job.c_str()),
             kDrawBad.icon, kDrawBad.font);
        map->resolveCrewFatality(victim);
        victim->release();
        return;
    }
    KVEGameCharacterModel* holder = ship->findCrewMember(talent->getGameCharacterId());
    const std::string holderName = holder != nullptr ? holder->getDisplayName() : std::string();
    const int medical = ship->getComponentSummary() != nullptr ? ship->getComponentSummary()->getMedicalRating() : 0;
    // The Doctor skill is that of the talent's holder, not of the victim. A holder who cannot be
    // found counts as 0.
    const int doctor = holder != nullptr ? holder->getSkillByKey("SKILLS_DOCTOR") : 0;
    // Aims to leave the victim with 20 health plus the Doctor skill plus three times the ship's
    // medical rating. With 100 health, a rating of 5 and a skill of 10, the damage is 100 - 15 -
    // 10 - 20 = 55. If the sum goes to 0 or below, the damage is 1.
    const int damage = std::max(1, victim->getHealth() - 3 * medical - doctor - 20);
    map->damageCrewHealth(victim->getGameCharacterId(), damage);
    line(rowFormat("An encounter in the underworld nearly turned fatal. Without the life-saving talents of %s, there "
                   "would have been a death in the shadows today.",
                   holderName.c_str()),
         kDrawGood.icon, kDrawGood.font);
    line(rowFormat("%s's %s Talent saved %s %s's life.", holderName.c_str(), talent->getTalentName().c_str(),
                   job.c_str(), victim->getDisplayName().c_str()),
         "icon_event_good.png", kKVFontBodyRed);
    // Puts the talent on cooldown because it was used here; the fatal path returns earlier and has
    // none to spend.
    startCooldown(talent);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(turn());
    entry->setEntryTypeId(kDrawFatalityLogType);
    entry->setRegionId(map->getCurrentRegion() != nullptr ? map->getCurrentRegion()->getId() : 0);
    entry->setLogEntry(rowFormat("%s's %s Talent saved %s from imminent death in the black market.", holderName.c_str(),
                                 talent->getTalentName().c_str(), victim->getDisplayName().c_str()));
    getGameDb()->insertCaptainsLog(entry);
    victim->release();
}

void KVZoneMarketOps::captainInjury(KVEExplorerResultModel* card) {
    KVEGameCharacterModel* captain = getRollerMap()->getShipSprite()->getCaptain();
    if (captain != nullptr) {
        // The roll is 20 to 39, capped at one less than the current health so that the blow leaves
        // the captain a point. With 25 health the damage is 20 to 24.
        const int damage = std::min(captain->getHealth() - 1, 20 + randomBelow(20));
        getRollerMap()->damageCrewHealth(captain->getGameCharacterId(), damage);
        line(rowFormat("Caught in open, a sudden brawl explodes and turns more violent as blades are drawn. Your "
                       "crew retreats, but not before the Captain suffers %d Damage.",
                       damage),
             kDrawBad.icon, kDrawBad.font);
    }
    // Outside the captain test, so the sponsor's personal reputation drops by 1 even when there is
    // no captain to hurt.
    card->setExtraValue14(1);
}

// Codes 21, 22 and 23 take one stack, up to two stacks and the whole illegal cargo. Both
// reputation losses are set at the very end, so the early returns for the retreat talent and for
// code 21 without illegal cargo cost neither.
void KVZoneMarketOps::confiscate(KVEExplorerResultModel* card) {
    const int code = card->getCardCode();
    KVETalentModel* retreat = getGameDb()->readTalentUsableRandom(turn(), kDrawRetreatAction, shipId());
    if (retreat != nullptr && retreat->getId() != -1) {
        KVEGameCharacterModel* holder = getRollerMap()->getShipSprite()->findCrewMember(retreat->getGameCharacterId());
        const char* format = code == 21
                                 ? "%s's %s Talent defuses the situation and allows us to retreat from a security "
                                   "patrol."
                                 : "%s' %s Talent diffuses the situation and allows us to retreat from a security "
                                   "patrol.";
        // The picture name is a temporary string that lives until this call to line ends.
        line(rowFormat(format, holder != nullptr ? holder->getDisplayName().c_str() : "",
                       retreat->getTalentName().c_str()),
             drawTalentPicture(retreat).c_str(), kKVFontBodySmallWhite);
        return;
    }
    std::vector<KVEShipCargoModel*> illegal;
    engine::CCArray* cargo = getGameDb()->readShipCargos(shipId());
    const int law = m_zoneDelegate->effectiveTradeLaw();
    for (unsigned int i = 0; cargo != nullptr && i < cargo->count(); ++i) {
        auto* stack = static_cast<KVEShipCargoModel*>(cargo->objectAtIndex(i));
        KVEResourcesByResourceModel* resource = getGameDb()->readResourcesByResource(stack->getCargoTypeId());
        // A resource is contraband when its legal value lies below the zone's trade law, so a
        // higher law outlaws more. With law 3, a resource of value 2 is taken and one of value 3
        // is kept.
        if (resource != nullptr && resource->getLegal() < law) illegal.push_back(stack);
    }
    const std::string faction = zoneFactionName();
    // Removes the stack and lowers the ship's unit total by the same count; leaving out either
    // would make the two disagree. The count is read after the sale, here and in the texts below,
    // so the model has to keep its number through sellShipCargo.
    auto take = [this](KVEShipCargoModel* stack) {
        getGameDb()->sellShipCargo(stack);
        getRollerMap()->getShipSprite()->addCargoUnits(-stack->getCargoCount());
    };
    // Takes one random stack out of the list, so a second call cannot pick the same one. The list
    // must not be empty. The flag has to match the format: with the faction it needs a %s in front
    // of the count, without it the count comes first.
    auto takeRandom = [&](const char* format, bool withFaction) {
        const int pick = randomBelow(static_cast<int>(illegal.size()));
        KVEShipCargoModel* stack = illegal[static_cast<size_t>(pick)];
        illegal.erase(illegal.begin() + pick);
        take(stack);
        const int count = stack->getCargoCount();
        const std::string text =
            withFaction
                ? rowFormat(format, faction.c_str(), count, drawUnits(count), resourceName(stack->getCargoTypeId()))
                : rowFormat(format, count, drawUnits(count), resourceName(stack->getCargoTypeId()));
        line(text, kDrawBad.icon, kDrawBad.font);
    };
    if (illegal.empty()) {
        line(
            "Almost lucky that we had no illegal cargo in tow, the security patrol that caught us had nothing to "
            "confiscate.",
            kDrawBad.icon, kDrawBad.font);
        // Codes 22 and 23 go on from here and lose reputation even though nothing was confiscated.
        if (code == 21) return;
    } else if (code == 21 || code == 22) {
        takeRandom(
            "Cornered by a security patrol, we are slapped with a small fine and the %s confiscated %d %s of "
            "%s.",
            true);
        // The second stack is taken only if the first was not the last one.
        if (code == 22 && !illegal.empty()) takeRandom("They also confiscated %d %s of %s.", false);
    } else {
        bool first = true;
        for (KVEShipCargoModel* stack : illegal) {
            take(stack);
            const int count = stack->getCargoCount();
            const char* name = resourceName(stack->getCargoTypeId());
            line(first
                     ? rowFormat("Completely surrounded by security, they took it all. The %s confiscated %d %s of %s.",
                                 faction.c_str(), count, drawUnits(count), name)
                     : rowFormat("They also confiscated %d %s of %s.", count, drawUnits(count), name),
                 kDrawBad.icon, kDrawBad.font);
            first = false;
        }
    }
    // One roll serves both losses: 2 to 6 points when everything is taken, 2 to 4 otherwise.
    const int loss = code == 23 ? randomFrom1(5) + 1 : randomFrom1(3) + 1;
    drawAddRepLoss(card, loss);
    drawAddPersonalRepLoss(card, loss);
}

// The trait is chosen first, then somebody to bear it: a random crew member if that one fits,
// otherwise the first in the crew dictionary who does. If nobody fits, the crew gains experience
// instead.
void KVZoneMarketOps::backroomDeals(KVEExplorerResultModel* card) {
    KVRegionMap* map = getRollerMap();
    KWGGameDb* gameDb = getGameDb();
    const int trait = kDrawBackroomTraits[randomFrom1(7) - 1];
    line("Making Black Market deals can be incredibly dangerous ... ", "icon_prop_battle.png", kKVFontBodyRed);
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* chosen = ship->pickRandomCrew(false);
    auto fits = [gameDb, trait](KVEGameCharacterModel* member, bool exactlyOnce) {
        const int id = member->getGameCharacterId();
        const int held = gameDb->countGameCharacterTraits(id, trait);
        // Nobody with five or more traits qualifies, so the new one is at most the fifth. The flag
        // just changes how the chosen trait is tested: the random pick is refused when it is held
        // exactly once, the search when it is held at all.
        return gameDb->countGameCharacterTraits(id) <= 4 && (exactlyOnce ? held != 1 : held == 0);
    };
    if (chosen != nullptr && !fits(chosen, true)) chosen = nullptr;
    engine::CCDictionary* crew = ship->getCrew();
    if (chosen == nullptr && crew != nullptr) {
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            auto* member = dynamic_cast<KVEGameCharacterModel*>(element->getObject());
            if (member != nullptr && fits(member, false)) {
                chosen = member;
                break;
            }
        }
    }
    if (chosen == nullptr) {
        // Two separate rounds for 5 crew each; the text reports the sum of what the two calls
        // return.
        const int firstXp = halfPlusRandomHalf(24);
        const int first = map->giveXpToRandomCrew(firstXp, 5);
        const int secondXp = halfPlusRandomHalf(24);
        const int second = map->giveXpToRandomCrew(secondXp, 5);
        // Extra time falls on this branch alone. With the base of 3 or 4 turns, the attempt takes
        // 4 to 14.
        drawAddTurns(card, randomFrom1(10));
        line(rowFormat("While no Traits could be added, an unexpected encounter at the Spice Hall taught a valuable "
                       "lesson. %d Experience has been gained among %d crew members.",
                       first + second, 5),
             "icon_prop_xp.png", kKVFontBodyItalics);
        return;
    }
    const int id = chosen->getGameCharacterId();
    // Checked again because the random pick's test refuses a count of one and nothing else; a
    // member who already holds the trait gets no further row.
    if (gameDb->countGameCharacterTraits(id, trait) == 0) {
        KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
        row->setGameCharacterId(id);
        row->setTraitId(trait);
        row->setCharacterKnows(1);
        gameDb->insertGameCharacterTrait(row);
        // The insert changes the database row alone. Reloading the traits, their data and the
        // effects brings the crew member in memory into line, so that the trait counts without
        // loading the game again.
        chosen->setTraits(gameDb->readGameCharacterTraits(id));
        chosen->loadDataModels(*getDataDb());
        engine::CCArray* effects = gameDb->readTraitEffects(id);
        for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
            chosen->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
        }
    }
    line(rowFormat("The crew say very little when they return from spice den. There is suspicious tension and "
                   "secretive whispers, but no one is talking about what happened. %s now bears the %s Trait.",
                   chosen->getDisplayName().c_str(), crewTraitName(trait)),
         "icon_prop_trait.png", kKVFontBodySmallGold);
}

// A crew fight the draw asks for: a pending crew combat that "Start Fight"
// opens, with its enemy party.
void KVZoneMarketOps::requestCrewCombat(int aiType, int enemyKind, int factionId) {
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(2);
    pending->setMissionStepId(0);
    pending->setCombatTurn(1);
    pending->setAiType(aiType);
    pending->setCombatFactionId(factionId);
    // Inserted before the enemy crew is made, since the party carries the id of this row. The id
    // is also kept on the screen for the follow-up.
    setPendingCombatId(static_cast<int>(getGameDb()->insertGameCombatPending(pending)));
    KVOpponentCrew::Party party;
    party.crewType = enemyKind;
    party.factionId = factionId;
    party.challengeLevel = getRollerMap()->getEncounterLevel();
    party.combatPendingId = getPendingCombatId();
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(getDataDb(), getGameDb(), party, leaderName, 0);
    KVEGameScoreModel* score = getGameDb()->readGameScore(kDrawCrewCombatScore);
    // Counts the fight when it is set up, whatever its result. The score is stored before the
    // awards are checked against it.
    score->setScoreValue(score->getScoreValue() + 1);
    getGameDb()->updateGameScore(score);
    getRollerMap()->checkAwards(score);
}

void KVZoneMarketOps::grantAccess(KVEExplorerResultModel*, bool talentEligible) {
    // Covers -1, the value before a card wins access, so cards without access stop here and the
    // sponsor hears nothing.
    if (m_accessLevel < 1) return;
    // The market's own level is a floor under the card's. In a level 3 market a level 1 card gives
    // 3, and the talent can then make it 4.
    m_accessLevel = std::max(m_accessLevel, m_blackMarketLevel);
    KVETalentModel* talent = m_accessTalent;
    // At level 4 the talent could add nothing, so it is neither used nor put on cooldown.
    if (talentEligible && talent != nullptr && talent->getResultType() == 1 && m_accessLevel <= 3) {
        m_accessLevel += 1;
        KVEGameCharacterModel* holder = getRollerMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
        line(rowFormat("%s's %s Talent increased our Access Level to the Black Market by +%d.",
                       holder != nullptr ? holder->getDisplayName().c_str() : "", talent->getTalentName().c_str(), 1),
             drawTalentPicture(talent).c_str(), kKVFontBodySmallGold);
        startCooldown(talent);
    }
    // The sponsor gets the final level, after the floor and the talent. Sent any earlier, it would
    // miss one of them.
    if (m_contactDetails != nullptr) {
        m_contactDetails->onChildAction(KVBlackMarketSponsor::kAccessLevelAction, m_accessLevel);
    }
    static const char* const kHouses[] = {
        "Under the cover of secrecy, we have reached a minor illegal trading house. The goods for sale here are those "
        "covered under a Spice Trader's Permit.",
        "Under the cover of secrecy, we have reached an illegal trading house. The goods for sale here are those "
        "covered under a Free Trader's Permit.",
        "Under the cover of secrecy, we have reached a bustling illegal trading house. The goods for sale here are "
        "those covered under a Full Trader's Permit.",
        "Under the cover of secrecy, we have reached a major illegal trading house. Everything you could ever imagine "
        "is for sale here."};
    // The list has four texts, and the cap keeps a market level above 4 inside it. The early
    // return keeps the index from going below 0.
    line(kHouses[std::min(m_accessLevel, 4) - 1], kDrawGood.icon, kDrawGood.font);
}

// Turns the totals on the card into calls to the sponsor and result lines. The sponsor may be
// null: its calls are then skipped, but the lines are still written. Losses are sent as negative
// numbers.
void KVZoneMarketOps::applyCosts(KVEExplorerResultModel* card) {
    KVExchangeOwner* sponsor = m_contactDetails;
    const int repLoss = drawRepLoss(card);
    // A zone with faction 0 has nobody to lose reputation with, so the loss is dropped and no line
    // mentions it.
    if (repLoss > 0 && m_zoneDelegate->getZone()->getFactionId() != 0) {
        if (sponsor != nullptr) sponsor->onChildAction(KVBlackMarketSponsor::kFactionRepAction, -repLoss);
        line(rowFormat("We have lost %d Rep with the %s.", repLoss, zoneFactionName().c_str()), kDrawBad.icon,
             kDrawBad.font);
    }
    const int influence = drawInfluence(card);
    if (influence != 0 && sponsor != nullptr) {
        sponsor->onChildAction(KVBlackMarketSponsor::kInfluenceAction, influence);
    }
    if (influence < 0) {
        line(rowFormat("Our underworld blunders have cost our sponsoring contact up to %d Influence.", -influence),
             kDrawBad.icon, kDrawBad.font);
    } else if (influence > 0) {
        line(rowFormat("Our underworld networking has gained our sponsoring contact up to +%d Influence.", influence),
             "icon_event_good.png", kKVFontBodySmallBlue);
    }
    const int personal = drawPersonalRepLoss(card);
    if (personal > 0) {
        if (sponsor != nullptr) sponsor->onChildAction(KVBlackMarketSponsor::kPersonalRepAction, -personal);
        line(rowFormat("We have lost %d Personal Rep with our sponsoring Contact.", personal), kDrawBad.icon,
             kDrawBad.font);
    }
}

// ---- The reveal

void KVZoneMarketOps::revealDraw(KVEExplorerResultModel* card) {
    KVRegionMap* map = getRollerMap();
    const bool fast = map->isCardSpeedDouble();
    std::vector<int> others;
    for (int position = 1; position <= 5; ++position) {
        // A position that a talent emptied is left out, as otherwise the fading would pause for a
        // card that is not there.
        if (position != m_drawnPosition && position != m_emptiedPosition) others.push_back(position);
    }
    // Shuffles the order in which the cards fade. Each step swaps the last open place with a
    // random one up to and including itself.
    for (size_t i = others.size(); i > 1; --i) {
        std::swap(others[i - 1], others[static_cast<size_t>(std::rand() % static_cast<int>(i))]);
    }
    for (size_t k = 0; k < others.size(); ++k) {
        auto* face = dynamic_cast<engine::CCMenu*>(getChildByTag(others[k]));
        if (face == nullptr) continue;
        // Lets the fade of the menu reach the card pictures inside it.
        face->setCascadeOpacityEnabled(true);
        face->runAction(engine::CCSequence::createWithTwoActions(
            engine::CCDelayTime::create((k + 1) * (fast ? 0.15f : 0.75f)),
            engine::CCSequence::createWithTwoActions(engine::CCFadeOut::create(fast ? 0.15f : 0.55f),
                                                     engine::CCHide::create())));
    }
    if (engine::CCNode* drawn = getChildByTag(m_drawnPosition)) {
        drawn->runAction(
            engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(fast ? 0.65f : 3.35f),
                                                     engine::CCMoveTo::create(fast ? 0.17f : 0.35f, cardPosition(0))));
    }
    // Grade 0 counts as a bad card here.
    if (!map->isSfxMuted()) playEffect(card->getGradeValue() < 1 ? 75 : 76, false);

    // The result frame over the positions 2 to 5, the lines from its top.
    const CCPoint from = cardPosition(1);
    const CCPoint to = cardPosition(4);
    // From the centre of one card to the centre of another, plus half a card on either side.
    // Centres 300 apart and cards 90 wide give 390.
    const float width = to.x - from.x + getCardSize().width;
    const float height = getCardSize().height;
    auto* frame = engine::extension::CCScale9Sprite::createWithSpriteFrameName("ui_frame_base.png");
    frame->setContentSize(engine::CCSize(width, height));
    frame->setAnchorPoint(CCPoint(0, 0.5f));
    // The anchor is the middle of the left edge, so x moves back by half a card from the first
    // centre.
    frame->setPosition(CCPoint(from.x - getCardSize().width / 2, from.y));
    frame->setOpacity(0);
    frame->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(fast ? 0.6f : 3.6f),
                                                              engine::CCFadeIn::create(fast ? 0.05f : 0.2f)));
    addChildWithZ(frame, kKVRollerFaceZ + 1);
    engine::CCArray* labels = getLogLabels();
    engine::CCArray* icons = getLogIcons();
    float y = height - 24;
    // Lines made for the wider log panel are shrunk to the frame and not enlarged. A frame of 390
    // for a panel of 520 gives 0.75. The inner maximum avoids dividing by a panel width of 0.
    const float scale = std::min(1.0f, width / std::max(getPanelSize().width, 1.0f));
    for (unsigned int k = 0; labels != nullptr && k < labels->count(); ++k) {
        auto* text = static_cast<engine::CCLabelBMFont*>(labels->objectAtIndex(k));
        text->setScale(scale);
        text->setAnchorPoint(CCPoint(0, 1));
        text->setPosition(CCPoint(70 * scale, y));
        text->setOpacity(0);
        // The first line starts with the frame and each further one a quarter second later, so the
        // fourth starts at 4.35 seconds at normal speed.
        const float delay = (fast ? 0.6f : 3.6f) + k * (fast ? 0.1f : 0.25f);
        text->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                                 engine::CCFadeIn::create(0.25f)));
        frame->addChildWithZ(text, 1);
        float rowHeight = text->getContentSize().height * scale;
        if (icons != nullptr && k < icons->count()) {
            auto* icon = static_cast<engine::CCSprite*>(icons->objectAtIndex(k));
            icon->setScale(icon->getScale() * scale);
            icon->setAnchorPoint(CCPoint(0, 1));
            icon->setPosition(CCPoint(14 * scale, y));
            icon->setOpacity(0);
            icon->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(delay),
                                                                     engine::CCFadeIn::create(0.25f)));
            frame->addChildWithZ(icon, 1);
            rowHeight = std::max(rowHeight, icon->getContentSize().height * icon->getScale());
        }
        // Moves down by the taller of text and icon, so that a tall icon beside a short text does
        // not run into the next row.
        y -= rowHeight + 6;
    }
    // Ends shortly after the last line has faded in. With four lines at normal speed that is 4.9
    // seconds, against 4.6 for the end of the last fade; at double speed it is 1.25 against 1.15.
    const float finish = (fast ? 0.85f : 3.9f) + m_resultLines.size() * (fast ? 0.1f : 0.25f);
    runAction(engine::CCSequence::createWithTwoActions(
        engine::CCDelayTime::create(finish),
        engine::CCCallFunc::create(this, callfunc_selector(KVZoneMarketOps::finishDraw))));
}

// Called by the timer at the end of revealDraw. It undoes what drawCard held during the draw: the
// retained access talent is released and input comes back last, once the follow-up button is
// there. The drawn flag stays set, so the same hand cannot be drawn again.
void KVZoneMarketOps::finishDraw() {
    showFollowUpButton();
    if (KVRegionMapHudEverywhere* hud = getHud()) {
        hud->setTitleDirty(true);
        hud->refreshAll();
    }
    if (m_accessTalent != nullptr) {
        m_accessTalent->release();
        // Cleared along with the release so that no later code uses or releases the talent again.
        m_accessTalent = nullptr;
    }
    setInputEnabled(true);
}
