/*
 * Works out which orders we can give when another ship is met before a fight, and writes the
 * effects of the chosen order to the save. A situation is first turned into prices by amounts()
 * and into an attitude by stance(); orderRows() then combines both with the situation into list
 * rows, some of them disabled and there only to explain a refusal. The prices should be read after
 * orderRows(), because building the tribute row can raise them. The methods that take the database
 * change the rows in memory and store them, while leaving() and slippingAway() only translate a
 * disposition into result codes.
 */
#include "game/combat/KVPreambleOrders.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/StandingTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Goes into the item id of each order row, disabled ones included; which order a row stands for
// travels in its type instead.
constexpr int kOrderRowKind = 1;
constexpr int kCoalitionFaction = 12;
// Picks the pronoun in the retreat text: face id 99 gives "his faction", 100 gives "her faction".
constexpr int kFemaleFaceFrom = 100;
constexpr int kHyperwarpComponentType = 9;

const char* const kHolding = "and holding!";
const char* const kClosing = "and closing fast!";
const char* const kAttack = "They are preparing to attack.";

const char* const kRetreatPlain = "We can retreat without hailing, sharing any information or getting any closer.";

// Mind the order of the three flags, which the compiler cannot tell apart. Holding lets
// orderRows() add the retreat row, and the other two are only a starting point there: an earlier
// tribute withdraws both offers, and a lost engine forces the surrender row.
KVPreambleStance makeStance(const char* suffix, const char* intention, bool holding, bool surrender, bool bribe) {
    KVPreambleStance stance;
    stance.suffix = suffix;
    stance.intention = intention;
    stance.holding = holding;
    stance.surrenderOffered = surrender;
    stance.bribeOffered = bribe;
    return stance;
}

// A smuggler that will not fight slips away whatever the hostility.
KVPreambleStance retreatingStance() {
    // Holding is true even at a disposition of -4, so with a working engine we still get a retreat
    // row and, unless a tribute was paid, a bribe row. Other captains that hostile leave us
    // neither.
    return makeStance(kHolding, "They are preparing to retreat!", true, false, true);
}

bool oneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

int truncatedProduct(int value, double factor) {
    return static_cast<int>(static_cast<double>(value) * factor);
}

// The string comes back by value, so callers may take its c_str() only inside the same call
// expression, as the row builders do.
std::string money(int amount) {
    return formatMoney(amount);
}

// Two factions' own warnings that a bribe will cost dearly.
std::string bribePrefix(int faction) {
    // These sentences go with the faction factors in amounts(): 1.5 for factions 1 and 3, 1.25 for
    // 6 and 0.8 for 0. If a factor changes, the wording has to follow. The empty default lets
    // callers put the prefix into a format without testing it.
    switch (faction) {
    case 1:
    case 3:
        return rowFormat("%s captains know what silence is worth -- this will be an expensive bribe! ",
                         factionShortName(faction));
    case 6:
        return "Steel Song are especially formidable and demanding -- this will be an expensive bribe! ";
    case 0:
        return "Luckily, Indies are just trying to survive -- this is a cheap bribe. ";
    default:
        return "";
    }
}

enum class BribeWording { Ingratiate, Smooth, Erase };

// Chooses only the sentence, not the price or the effect. Faction 0 is settled first, whatever the
// disposition; then come the band from -5 to -2, then -1, and other values reach the last line.
// For faction 6 at -1, a captain of type 4 gives Erase and one of type 2 gives Smooth.
BribeWording bribeWording(int faction, int disposition, int type) {
    if (faction == 0) {
        return BribeWording::Ingratiate;
    }
    if (disposition >= -5 && disposition <= -2) {
        return type == KVCaptainTypePirate ? BribeWording::Smooth : BribeWording::Erase;
    }
    if (disposition == -1) {
        return oneOf(type, {1, 4, 7, 8}) ? BribeWording::Erase : BribeWording::Smooth;
    }
    return oneOf(type, {4, 7}) ? BribeWording::Erase : BribeWording::Ingratiate;
}

// Each format takes the same three strings in the same order: prefix, price, faction name.
// addBribeRows() fills whichever it gets with one argument list, so a new wording must keep that
// order.
const char* bribeFormat(BribeWording wording) {
    switch (wording) {
    case BribeWording::Smooth:
        return "%sPaying a bribe of %s will smooth tensions with the %s captain.";
    case BribeWording::Erase:
        return "%sPaying a bribe of %s will convince the captain to erase this encounter from the logs and avoid "
               "tarnishing our reputation with %s.";
    case BribeWording::Ingratiate:
        break;
    }
    return "%sPaying a bribe of %s will ingratiate ourselves with the %s captain.";
}

}  // namespace

// Base prices grow with level, then captain type, mass and faction scale them in turn. Level 10
// starts at a bribe of 750 and a tribute of 400. The floors hold at low levels: level 6 would give
// a bribe of 450 and gets 500, level 7 would give a tribute of 280 and gets 300.
KVPreambleAmounts KVPreambleOrders::amounts(const KVPreambleSituation& situation) {
    int bribeBase = std::max(75 * situation.level, 500);
    int tributeBase = std::max(40 * situation.level, 300);
    switch (situation.captainType) {
    case KVCaptainTypeSmuggler:
        tributeBase = truncatedProduct(tributeBase, 1.5);
        break;
    case KVCaptainTypeMerchant:
    case KVCaptainTypeExplorer:
    case KVCaptainTypeSpy:
        tributeBase = truncatedProduct(tributeBase, 1.25);
        break;
    case KVCaptainTypeZealot:
        tributeBase = truncatedProduct(tributeBase, 0.5);
        bribeBase = truncatedProduct(bribeBase, 1.5);
        break;
    default:
        break;
    }
    // Integer division makes whole bands: a mass of 19999 is band 0, 20000 is band 1 and 40000 is
    // band 2.
    const int massBand = situation.mass / 20000;
    KVPreambleAmounts result;
    // A ship of 40000 or more would be owed money; it pays nothing instead.
    result.tribute = std::max(0, truncatedProduct(tributeBase, 1.25 - std::max<double>(massBand, 0.25)));
    // Mass raises the bribe once and then no more: band 0 keeps 750, while band 1 and all higher
    // bands give 975, as the addition is capped at 0.3.
    result.bribe = truncatedProduct(bribeBase, std::min<double>(massBand, 0.3) + 1);
    // Works on the truncated figures from above. A bribe of 975 becomes 1462 for faction 1, 1218
    // for faction 6 and 780 for faction 0, the one case that also lowers the tribute, from 100 to
    // 80.
    switch (situation.faction) {
    case 1:
    case 3:
        result.bribe = truncatedProduct(result.bribe, 1.5);
        break;
    case 6:
        result.bribe = truncatedProduct(result.bribe, 1.25);
        break;
    case 0:
        result.bribe = truncatedProduct(result.bribe, 0.8);
        result.tribute = truncatedProduct(result.tribute, 0.8);
        break;
    default:
        break;
    }
    return result;
}

// Tests run from friendliest to most hostile and the first match wins, so each step relies on the
// ones above it having returned. The smuggler test, for example, is reached only from -2 downward;
// at -1 a smuggler gets the same stance as others. Moving a test up or down changes who it applies
// to.
KVPreambleStance KVPreambleOrders::stance(const KVPreambleSituation& situation) {
    const int d = situation.disposition;
    const int type = situation.captainType;
    if (d >= 3) {
        return makeStance(kHolding, "They are willing to exchange void and travel conditions.", true, false, false);
    }
    if (d >= 1) {
        return makeStance(kHolding, "They are preparing to depart.", true, false, false);
    }
    if (d >= -1) {
        const char* intention = situation.faction == 0 ? "The indies are preparing to depart."
                                                       : "They are sweeping us with their long ranged scanners.";
        // Around neutral a bribe is on offer for each captain type, but types 2 and 5 bring no
        // surrender row.
        return makeStance(kHolding, intention, true, !oneOf(type, {2, 5}), true);
    }
    if (type == KVCaptainTypeSmuggler) {
        return retreatingStance();
    }
    if (d == -2) {
        // This is the one closing stance with a bribe on offer, and the reason orderRows() has a
        // bribe branch outside its holding case.
        if (oneOf(type, {1, 3, 7, 8})) {
            return makeStance(kClosing,
                              "They are preparing to attack, however, we may be able to pay a bribe to avoid "
                              "conflict.",
                              false, true, true);
        }
        return makeStance(kClosing, kAttack, false, true, false);
    }
    if (d == -3) {
        return makeStance(kClosing, kAttack, false, true, false);
    }
    // Pirates at -4 or below come with empty texts but still take a surrender. For the captains on
    // the next line both offers are off, so a ship with a working engine gets no retreat, bribe or
    // surrender row.
    if (type == KVCaptainTypePirate) {
        return makeStance("", "", false, true, false);
    }
    return makeStance(kClosing, "They are preparing to attack!", false, false, false);
}

// Mission warning and fight go to head, the other orders to tail, in the order acknowledge,
// retreat, bribe, tribute, surrender. Pass amounts fresh from amounts() for each build:
// tributeRow() may double the tribute in place, and a second pass over the same object would
// double it again.
void KVPreambleOrders::orderRows(const KVPreambleSituation& situation, const KVPreambleStance& stance,
                                 KVPreambleAmounts& amounts, engine::CCArray* head, engine::CCArray* tail) {
    // The warning carries the fight order code but is disabled; the row that can be chosen is the
    // fight row after it.
    if (situation.missionBattle) {
        head->addObject(makeRow(kOrderRowKind, KVPreambleFight, "Mission Battle!",
                                "This risky combat is tied into the success or failure of a mission we have "
                                "committed to complete. We must win this combat by any means necessary to complete "
                                "the mission step.",
                                "clist_result_missionwarning.png", false));
    }
    head->addObject(fightRow(situation));

    // Local copies, because earlier results and a lost engine may overrule the stance, which stays
    // as it was given.
    bool surrenderOffered = stance.surrenderOffered;
    bool bribeOffered = stance.bribeOffered;
    // The limit is three tributes: with two taken a third can still be asked for, with three the
    // row is gone.
    bool tributeAllowed = isFriendly(situation.disposition) && situation.tributesTaken < 3;
    // The codes act independently and may both be present: one ends further tributes, the other
    // withdraws surrender and bribe. This has to run before the engine test below, which can
    // switch surrender back on.
    for (int code : situation.resultCodes) {
        if (code == KVPreambleResultDealtWith) {
            tributeAllowed = false;
        } else if (code == KVPreambleResultTributePaid) {
            surrenderOffered = false;
            bribeOffered = false;
        }
    }
    // A ship without an engine comes in here even when the other is closing. It can still
    // acknowledge from disposition 2 up, but gets no retreat, bribe or tribute row.
    if (stance.holding || situation.noEngine) {
        if (situation.disposition >= 2) {
            tail->addObject(makeRow(kOrderRowKind, KVPreambleAcknowledge, "Acknowledge",
                                    "Sending a hailing salute, we will acknowledge the friendly ship and our faction "
                                    "allegiances. We will pause to trade details about travel conditions in the "
                                    "void, other ships spotted in the area, and the latest news. We will gain Rep "
                                    "across Alliances but may lose across other Conflicts.",
                                    "clist_result_success.png", true));
        }
        if (situation.noEngine) {
            // Overrules both the stance and a tribute paid earlier, so a ship that cannot move
            // still has an order besides fighting.
            surrenderOffered = true;
            tributeAllowed = false;
        } else {
            tail->addObject(retreatRow(situation));
            if (bribeOffered) {
                addBribeRows(situation, amounts, tail);
            }
        }
    } else if (bribeOffered) {
        addBribeRows(situation, amounts, tail);
    }
    // A ship too heavy to owe anything is not asked for a tribute of nothing.
    if (tributeAllowed && (situation.captainType == KVCaptainTypePirate || amounts.tribute > 0)) {
        tail->addObject(tributeRow(situation, amounts));
    }
    if (surrenderOffered) {
        tail->addObject(surrenderRow(situation));
    }
}

// The text announces the reputation effect and applies nothing. Branch order matters: faction 0
// and xeno are taken out first, and the quadrant's own faction comes before the smuggler and
// pirate case, so defeating one of its own pirates is described as pure loss, not as a gain and a
// loss with the same faction.
KVEGenericTableItem* KVPreambleOrders::fightRow(const KVPreambleSituation& situation) {
    const char* const opening = "Close to combat range! All crew must report immediately to their stations. ";
    std::string text;
    const int faction = situation.faction;
    if (faction == 0) {
        text = std::string(opening) +
               "Independents are not unified or organized in any way, so joining in battle with one of their ships "
               "will not cause any reputation damage.";
    } else if (isXenoFaction(faction)) {
        text = rowFormat(
            "%sDestroying xeno menace in battle can improve our reputation with %s who control this "
            "quadrant.",
            opening, factionName(situation.quadrantFaction));
    } else if (faction == situation.quadrantFaction ||
               (situation.captainType != KVCaptainTypeSmuggler && situation.captainType != KVCaptainTypePirate)) {
        text = rowFormat("%sGoing to battle will damage our reputation with %s.", opening, factionName(faction));
    } else {
        text = rowFormat(
            "%sDefeating this %s will improve our reputation with %s while damaging our reputation "
            "with %s.",
            opening, characterTypeName(situation.captainType), factionName(situation.quadrantFaction),
            factionName(faction));
    }
    KVEGenericTableItem* row = makeRow(kOrderRowKind, KVPreambleFight, "Fight", text, "clist_result_attack.png", true);
    row->setCornerText("(Check Ship Report for comparison)");
    return row;
}

// The warning about reputation is added only when no earlier case applies. At disposition 0 with
// faction 6, a captain of type 2 keeps the plain sentence and one of type 3 gets the warning; from
// disposition 1 up both keep the plain one.
KVEGenericTableItem* KVPreambleOrders::retreatRow(const KVPreambleSituation& situation) {
    std::string text = kRetreatPlain;
    if (situation.disposition >= 1) {
        // the plain sentence
    } else if (situation.faction == 0) {
        text += " As they are indies, we will suffer no Reputation loss.";
    } else if (situation.disposition >= -2 && oneOf(situation.captainType, {2, 5, 6})) {
        // the plain sentence
    } else {
        text += situation.faceId < kFemaleFaceFrom
                    ? " However, the captain has scanned us and will disparage our reputation with his faction."
                    : " However, the captain has scanned us and will disparage our reputation with her faction.";
    }
    return makeRow(kOrderRowKind, KVPreambleRetreat, "Retreat", text, "clist_result_leave.png", true);
}

// Adds exactly one row, the first that applies: refused on honor, already paid, too expensive, or
// on offer. Only the last is enabled. The order keeps a captain who takes no bribes from being
// shown with a price we cannot pay.
void KVPreambleOrders::addBribeRows(const KVPreambleSituation& situation, const KVPreambleAmounts& amounts,
                                    engine::CCArray* rows) {
    const std::string prefix = bribePrefix(situation.faction);
    if (situation.faction == 6 && situation.captainType == KVCaptainTypeBountyHunter) {
        rows->addObject(makeRow(kOrderRowKind, KVPreambleBribe, "Steel Song Honor",
                                "Steel Song Bounty Hunters are famous for their staunch adherence to a code of honor. "
                                "They never accept bribes.",
                                "clist_result_tribute.png", false));
        return;
    }
    // A bribe paid already is not paid again where another would leave the
    // captain's disposition as it is.
    if (situation.bribesPaid > 0 && situation.dispositionAfterBribe == situation.disposition) {
        rows->addObject(makeRow(kOrderRowKind, KVPreambleBribe, "Bribe Paid",
                                rowFormat("We have paid our bribe. Another would not change the %s captain's mind.",
                                          factionName(situation.faction)),
                                "clist_result_tribute.png", false));
        return;
    }
    // Having exactly the price is enough: with a bribe of 975, 975 credits enable the row and 974
    // do not.
    if (situation.money < amounts.bribe) {
        rows->addObject(makeRow(kOrderRowKind, KVPreambleBribe, "Cannot Afford Bribe",
                                rowFormat("%sIf we could afford a bribe of %s, we could have reduced reduced the "
                                          "tension and hostility.",
                                          prefix.c_str(), money(amounts.bribe).c_str()),
                                "clist_result_tribute.png", false));
        return;
    }
    const BribeWording wording = bribeWording(situation.faction, situation.disposition, situation.captainType);
    rows->addObject(makeRow(
        kOrderRowKind, KVPreambleBribe, "Bribe",
        rowFormat(bribeFormat(wording), prefix.c_str(), money(amounts.bribe).c_str(), factionName(situation.faction)),
        "clist_result_tribute.png", true));
}

// Takes amounts by reference because the trait's doubling must reach the caller as well as the
// text; otherwise the row would promise one sum and the order could pay another.
KVEGenericTableItem* KVPreambleOrders::tributeRow(const KVPreambleSituation& situation, KVPreambleAmounts& amounts) {
    if (situation.captainType == KVCaptainTypePirate) {
        return makeRow(kOrderRowKind, KVPreambleTribute, "Pirate Pride",
                       "Pirates prowl the void looking for weaker ships to extort or merchants to loot. Pirate "
                       "captains never give tribute for fear of looking weak.",
                       "clist_result_bribe.png", false);
    }
    const char* prefix = situation.faction == 0
                             ? "Indigent Indie captains have few credits to rub together -- we will not get much. "
                             : "";
    std::string note;
    if (!situation.uncompromisingCaptain.empty()) {
        note = rowFormat("%s's Uncompromising Trait has doubled the price of the tribute.",
                         situation.uncompromisingCaptain.c_str());
        // Has to come before the row is built, as the sentence below prints the new price: 400 is
        // shown as 800.
        amounts.tribute *= 2;
    }
    return makeRow(kOrderRowKind, KVPreambleTribute, "Demand Tribute",
                   rowFormat("%sOut here in the void, the law is malleable. We will demand the other ship hand over "
                             "%s as a tithe to gain 'our protection'. %s",
                             prefix, money(amounts.tribute).c_str(), note.c_str()),
                   "clist_result_bribe.png", true);
}

// Below -2 the captain is described as hostile. Without an engine the text leaves out the terms
// from surrenderText(), while the title still names them.
KVEGenericTableItem* KVPreambleOrders::surrenderRow(const KVPreambleSituation& situation) {
    std::string text;
    if (situation.disposition < -2) {
        text = situation.noEngine
                   ? "Our engines are offline. With our ship so damaged, we are at the mercy of a hostile Captain."
                   : rowFormat(
                         "We can still our engines and allow the ship to approach. We will be at the mercy of a "
                         "hostile Captain. %s",
                         surrenderText(situation).c_str());
    } else {
        text = situation.noEngine
                   ? "Our engines are destroyed, we cannot stop the ship's approach. They will board and search our "
                     "ship."
                   : rowFormat("We can still our engines and allow the ship to approach. %s",
                               surrenderText(situation).c_str());
    }
    return makeRow(kOrderRowKind, KVPreambleSurrender, surrenderTitle(situation), text, "clist_result_surrender.png",
                   true);
}

// Uses the same arguments to surrenderTerms() as surrenderText(), so that title and text describe
// the same outcome. A new terms code needs a case in both; otherwise it shows as "Unknown" with no
// explanation.
std::string KVPreambleOrders::surrenderTitle(const KVPreambleSituation& situation) {
    switch (surrenderTerms(situation.captainType, situation.rep, 0)) {
    case 4:
        return "Surrender to Execution";
    case 3:
        return "Surrender to Imprisonment";
    case 6:
        return "Surrender in Disgrace";
    case 2:
        return "Submit to Inspection";
    case 8:
        return "Surrender and be Reported";
    case 1:
        // Permit rank 2 is the threshold here and in surrenderText(); the two tests must stay
        // equal, or the title could promise protection while the text announces a looting.
        return situation.permit >= 2 ? "Protected by Trade Permit" : "Surrender to Looting";
    case 5:
        return "Surrender to Certain Death";
    default:
        return "Unknown";
    }
}

std::string KVPreambleOrders::surrenderText(const KVPreambleSituation& situation) {
    switch (surrenderTerms(situation.captainType, situation.rep, 0)) {
    case 4:
        return "The executioner will make a deal -- you will be summarily executed but your crew and officers will "
               "be spared.";
    case 3:
        return "For your crimes, you will be sentenced and imprisoned. At the end of your term, you will be released "
               "again to your ship.";
    case 6:
        return "We will suffer major Reputation loss and possible injuries to crew and officers.";
    case 2:
        // The Coalition's own navy is told by the standing's faction.
        return situation.rankFaction == kCoalitionFaction
                   ? "The Coalition naval forces will search our cargo hold and confiscate any goods for which we "
                     "lack at least one faction Trade Permit allowing it. Our Mission Cargo will be inspected and "
                     "may be confiscated."
                   : "Our cargo hold will be searched for goods requiring Permits that we do not hold. Our Mission "
                     "Cargo will be inspected and may be confiscated.";
    case 8:
        return situation.faction == 0 ? "Our Mission Cargo will be inspected and may be confiscated. However, as "
                                        "these are indies, we will suffer no Reputation loss."
                                      : "Our Mission Cargo will be inspected and may be confiscated. We will suffer "
                                        "minor Reputation loss.";
    case 1:
        return situation.permit >= 2
                   ? rowFormat(
                         "Once they see our %s Permit (rank %d), it will be enough to prevent any looting of "
                         "our cargo or mission items.",
                         permitName(situation.permit), situation.permit)
                   : "Any cargo we are carrying will be stolen.";
    case 5:
        return "Our ship will be destroyed, the crew devoured. Xeno take no prisoners.";
    default:
        return "";
    }
}

// Turns captain type and reputation into the terms code that the title and text switch on. A type
// that matches no group gives back current, which both callers here pass as 0.
int KVPreambleOrders::surrenderTerms(int captainType, int rep, int current) {
    if (oneOf(captainType, {1, 4, 7, 8})) {
        // The tests run from the worst reputation upward and the limits are strict: -46 gives 4,
        // -45 gives 3, -35 gives 6 and -20 gives 2.
        if (rep < -45) return 4;
        if (rep < -35) return 3;
        if (rep < -20) return 6;
        return 2;
    }
    if (oneOf(captainType, {2, 5, 6})) {
        // Here -20 still counts as the milder case: it gives 8, and -21 gives 6.
        return rep >= -20 ? 8 : 6;
    }
    if (captainType == KVCaptainTypePirate) {
        return 1;
    }
    if (captainType == KVCaptainTypeXeno || captainType == KVCaptainTypeXenoOther) {
        return 5;
    }
    return current;
}

// Zero counts as a peaceful departure. At -1 the result is type 3 with both ships withdrawn, and
// at -2 it is type 3 with our escape. Whether we acknowledged matters only from 0 up.
KVPreambleDeparture KVPreambleOrders::leaving(int disposition, bool acknowledge) {
    KVPreambleDeparture departure;
    if (disposition < 0) {
        departure.resTypeId = 3;
        departure.resAltTypeId = disposition < -1 ? KVShipCombatEndWeEscaped : KVShipCombatEndBothWithdrew;
    } else {
        departure.resTypeId = 1;
        departure.resAltTypeId = acknowledge ? KVShipCombatEndParted : KVShipCombatEndBothWithdrew;
    }
    return departure;
}

// The line is drawn one step higher than in leaving(): a stored disposition of 0 already counts as
// an escape, and only 1 or more as both withdrawing.
KVPreambleDeparture KVPreambleOrders::slippingAway(int storedDisposition) {
    KVPreambleDeparture departure;
    if (storedDisposition < 1) {
        departure.resTypeId = 3;
        departure.resAltTypeId = KVShipCombatEndWeEscaped;
    } else {
        departure.resTypeId = 1;
        departure.resAltTypeId = KVShipCombatEndBothWithdrew;
    }
    return departure;
}

// The row stores the opposite of enabled, as 1 for disabled.
KVEGenericTableItem* KVPreambleOrders::makeRow(int kind, int order, const std::string& title, const std::string& text,
                                               const std::string& icon, bool enabled) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setItemId(kind);
    row->setType(order);
    row->setRefId(-1);
    row->setTitle(title);
    row->setText(text);
    row->setImageName(icon);
    row->setDisabled(enabled ? 0 : 1);
    return row;
}

// ---- What the orders write to the save

void KVPreambleOrders::storeRow(KWGGameDb* gameDb, KVEGameCombatPendingModel* row) {
    gameDb->updateGameCombatPending(row);
}

// Does not check whether we can pay; addBribeRows() disables the order when we cannot. The floor
// keeps money from going negative: 300 less a bribe of 500 leaves 0. The encounter and the game
// position are separate rows, so both are stored.
void KVPreambleOrders::payBribe(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, KVXGameDataModel* game, int bribe) {
    row->changeHostility(1);
    game->setMoney(std::max(0, game->getMoney() - bribe));
    gameDb->updateGameCombatPending(row);
    gameDb->updateGameDataPosition(game);
}

// The mirror of payBribe(): money goes up and the index moves by 1 the other way. Pass the amount
// as it stands after orderRows(), so that a doubled tribute is paid as it was shown.
void KVPreambleOrders::takeTribute(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, KVXGameDataModel* game,
                                   int amount) {
    row->changeHostility(-1);
    game->setMoney(std::max(0, game->getMoney() + amount));
    gameDb->updateGameCombatPending(row);
    gameDb->updateGameDataPosition(game);
}

// Writes to the database only; the talent object in memory is not told about the turn.
void KVPreambleOrders::startCooldown(KWGGameDb* gameDb, KVXGameDataModel* game, KVETalentModel* talent) {
    gameDb->updateTalentUsedTurn(game->getTurn(), talent->getGameTalentId());
}

// Damages the drive, burns fuel, stores both and returns 3 or 4. Compartments may be null, in
// which case only the fuel is charged.
int KVPreambleOrders::hyperwarpIn(KWGGameDb* gameDb, engine::CCArray* compartments, KVEGameShipModel* ship,
                                  int jumpCost, bool outpaced) {
    const int damage = randomFrom1(10);
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentType() == kHyperwarpComponentType) {
            compartment->addDamage(damage + 5);
            gameDb->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
            // Stops at the first matching compartment, so a second drive stays unharmed.
            break;
        }
    }
    // A quarter of the jump cost, rounded down and limited to the fuel we have: a cost of 10 takes
    // 2, a cost of 3 takes nothing, and with 1 unit left the 10 takes just that 1.
    const int cost = std::min(static_cast<int>(jumpCost * 0.25), ship->getFuel());
    ship->setFuel(std::max(0, ship->getFuel() - cost));
    gameDb->updateGameShipCombat(ship);
    if (!outpaced) {
        return 4;
    }
    // Only an outpaced ship draws: 7 or more gives the same 4 as a ship that was not outpaced, 6
    // or less gives 3.
    const int drawn = randomFrom1(10);
    return drawn > 6 ? 4 : 3;
}

// The sign of delta is passed on as it is: a positive value moves the index the way a bribe does,
// a negative one the way a tribute does.
void KVPreambleOrders::lowerHostility(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, int delta) {
    row->changeHostility(delta);
    gameDb->updateGameCombatPending(row);
}

// Sours the encounter, then moves the other ship's cargo to ours, stack by stack in the order
// read, until our hold is full. The result tells the room found at the start, the units taken and
// a readable list.
KVPreambleExtortion KVPreambleOrders::extortCargo(KWGGameDb* gameDb, KVEGameCombatPendingModel* row, int enemyShipId,
                                                  int ourShipId, int holdSize) {
    engine::CCArray* theirs = gameDb->readShipCargos(enemyShipId);
    const int stored = row->getHostilityIndex();
    if (stored >= 0) {
        // An index of 3 is changed by -3 and an index of 0 by -1. One that is negative already is
        // left alone and not stored again.
        row->changeHostility(stored >= 1 ? -stored : -1);
        gameDb->updateGameCombatPending(row);
    }
    KVPreambleExtortion extortion;
    extortion.room = holdSize - gameDb->sumShipCargo(ourShipId);
    // Counts down while extortion.room keeps the starting figure. With room for 10 and stacks of 6
    // and 8, the loop moves 6 and then 4. An overfull hold gives a negative room and the loop does
    // not run.
    int free = extortion.room;
    for (unsigned int i = 0; i < theirs->count() && free > 0; ++i) {
        auto* cargo = static_cast<KVEShipCargoModel*>(theirs->objectAtIndex(i));
        const int moved = std::min(free, cargo->getCargoCount());
        // A new row carries the moved part, so the rows read from the other ship keep their own
        // counts.
        KVEShipCargoModel* given = KVEShipCargoModel::create();
        given->setGameShipId(enemyShipId);
        given->setCargoTypeId(cargo->getCargoTypeId());
        given->setCargoFactionId(cargo->getCargoFactionId());
        given->setCargoCount(moved);
        given->setCargoCost(cargo->getCargoCost());
        gameDb->sellShipCargo(given);
        // The same row serves both sides, so the ship id may change only after the sale has been
        // booked against the other ship.
        given->setGameShipId(ourShipId);
        gameDb->addShipCargo(given);
        extortion.taken += moved;
        free -= moved;
        extortion.list += rowFormat("%d units of %s, ", moved, resourceName(cargo->getCargoTypeId()));
    }
    // Cuts the ", " left after the last entry. The size test protects the empty list, where
    // subtracting 2 would wrap around to a huge length.
    if (extortion.list.size() > 1) {
        extortion.list.resize(extortion.list.size() - 2);
    }
    return extortion;
}

void KVPreambleOrders::chargePiracy(KWGGameDb* gameDb, KVECharacterRankModel* rank, int loss) {
    // The loss is applied to the row first because the update is handed that same row to store.
    rank->applyReputationLoss(loss);
    gameDb->updateCharacterRank(rank);
}

// Deletes one whole stack from the database by its id and returns its row, or null when there is
// nothing to dump. The row is not taken out of ourCargo here, so a caller that goes on using the
// array still finds it there.
KVEShipCargoModel* KVPreambleOrders::dumpRandomCargo(KWGGameDb* gameDb, engine::CCArray* ourCargo) {
    if (ourCargo == nullptr || ourCargo->count() == 0) {
        return nullptr;
    }
    auto* dumped = static_cast<KVEShipCargoModel*>(ourCargo->randomObject());
    gameDb->deleteShipCargo(dumped->getId());
    return dumped;
}
