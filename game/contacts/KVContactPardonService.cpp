/*
 * Prices, shows and sells pardons that clear a captain's negative Rep, either with the contact's
 * own faction or, once per faction, with one of nine. offer() is the single source of price, text
 * and permission: showPanel() and addUniversalRows() display its answer, and buy() asks it again
 * before charging. The sign of the answer's sheet id carries the verdict, which refusal() turns
 * into a spoken line. A purchase then spends the talent, lets absolve() write everything, and
 * commits the game last. The screen holds the ready talent between showing and buying.
 */
#include "game/contacts/KVContactPardonService.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/contacts/KVContactPaneRow.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// Both the search for a talent and the discount check go by this action, so a talent ready for
// another service gives no discount here.
constexpr int kPardonTalentAction = 125;
// Highest discount in percent, however skilled the crew member is.
constexpr int kPardonTalentCap = 30;
// This and the next two are thresholds before the contact scales them; texts and sheets show the
// scaled figures.
constexpr int kPardonInfluence = 25;
constexpr int kUniversalInfluence = 40;
constexpr int kUniversalEffectiveRep = 25;
// The faction id is added to it, so factions 1 to 9 use game states 6091 to 6099. Deals already in
// a save are found by these ids, so a changed base would forget them.
constexpr int kUniversalMarkBase = 6090;
constexpr int kPardonLogType = 12;
constexpr int kPardonHudKind = 8;

const char* const kPardonNoWrongs = "You have no wrongs for which to pay, Captain";
const char* const kPardonTooDear = "You cannot afford that, Captain";
const char* const kPardonNotNow = "I cannot broker that pardon now, Captain";

}  // namespace

bool KVContactPardonService::handles(int service) {
    return service == KVContactServicePardon || service == KVContactServiceUniversalPardon;
}

// Every started 5 points of negative Rep add one step, priced by the Rep
// still left at that point.
int KVContactPardonService::basePrice(int rep, int govRating) {
    // With a rating of 0, Rep -12 runs through n = 12, 7 and 2, three steps of 5000 on top of
    // 1000, giving 16000. Rep -30 pays one step of 10000 at n = 30 and five of 5000 from 25 down
    // to 5, giving 36000. A rating of 50 doubles each step but not the starting 1000.
    int n = -rep;
    int base = 1000;
    for (;;) {
        const int step = n >= 51 ? 15000 : (n >= 26 ? 10000 : 5000);
        base = static_cast<int>(static_cast<float>(base) +
                                (static_cast<float>(govRating) / 50.0f + 1.0f) * static_cast<float>(step));
        // The test follows the charge, so even a Rep of 0 or more yields one step. offer() has to
        // rule that case out itself.
        if (n <= 5) break;
        n -= 5;
    }
    return base;
}

int KVContactPardonService::price(KVECharacterRankModel* row) const {
    KVEMapZoneModel* zone = m_screen.m_zoneDelegate != nullptr ? m_screen.m_zoneDelegate->getZone() : nullptr;
    KVEGameContactModel* contact = m_screen.getContact();
    // Without a zone the rating counts as 0, which leaves the steps at their plain price. The
    // contact's pardon factor is applied before its general price scaling.
    const int base = basePrice(row->getRep(), zone != nullptr ? zone->getGovRating() : 0);
    return contact->scalePrice(static_cast<int>(contact->getPardonPriceFactor() * static_cast<float>(base)));
}

// The percentage is the owner's skill in the talent's skill type, up to the cap: 12 gives 12, 42
// gives 30. No talent, one for another action, or an owner who is not among the crew gives 0.
int KVContactPardonService::talentDiscount(KVETalentModel* talent) const {
    if (talent == nullptr || talent->getId() == -1 || talent->getActionType() != kPardonTalentAction) return 0;
    KVMapShipSprite* ship = m_screen.m_map->getShipSprite();
    KVEGameCharacterModel* member = ship != nullptr ? ship->findCrewMember(talent->getGameCharacterId()) : nullptr;
    return std::min(kPardonTalentCap, member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0);
}

// Works out the price first and then tests the conditions in order, so the text names the first
// one that fails: influence, trust, an earlier deal and Rep for a universal pardon, Rep and
// influence for a plain one, and money last for both. Writes nothing, so it can be called for
// display as often as needed.
KVContactPardonOffer KVContactPardonService::offer(int service, int factionId, KVETalentModel* talent) const {
    KVEGameContactModel* contact = m_screen.getContact();
    const bool universal = service == KVContactServiceUniversalPardon;
    KVContactPardonOffer offer;
    // A plain pardon is about the contact's own faction, whatever factionId was passed.
    offer.factionId = universal ? factionId : contact->getFactionId();
    KVECharacterRankModel* row = universal ? m_screen.m_map->getCharacterRank(factionId) : m_screen.getFactionRank();
    const std::string name = contact->getDisplayName();
    const std::string title = contact->title();
    const char* shortName = factionShortName(offer.factionId);
    offer.discount = talentDiscount(talent);
    offer.price = KVContactServiceLevels::discounted(price(row), offer.discount);
    // Starts out negative, meaning refused; only the money test at the end turns it positive.
    // Every early return therefore leaves an offer that refusal() turns down.
    offer.sheetId = universal ? -KVContactServiceUniversalPardon : -KVContactServicePardon;
    const int influence = contact->getInfluenceScore();
    if (!universal) {
        const int needed = contact->scaleInfluenceRequirement(kPardonInfluence);
        if (row->getRep() >= 0) {
            offer.price = 0;
            offer.text =
                rowFormat("Our Reputation with %s is untarnished. As we are in good standing, we do not need a pardon.",
                          shortName);
            return offer;
        }
        // The price stays in the offer here, unlike in the universal refusals for influence and
        // trust, which set it to 0.
        if (influence < needed) {
            offer.text = rowFormat(
                "%s lacks the required %d Influence to grant a pardon to a Kelvari. We can help the %s gain "
                "Influence through Missions or taking action in local Conflicts.",
                name.c_str(), needed, title.c_str());
            return offer;
        }
    } else {
        const int needed = contact->scaleInfluenceRequirement(kUniversalInfluence);
        const int trust = contact->scaleRepRequirement(kUniversalEffectiveRep);
        if (influence < needed) {
            offer.price = 0;
            // The plain pardon's id tells showPanel() that the contact itself falls short,
            // whichever faction is asked about, so one sheet takes the place of the nine rows.
            offer.sheetId = -KVContactServicePardon;
            offer.text = rowFormat(
                "%s lacks the required %d Influence to broker a pardon deal with another faction. We can help the %s "
                "gain Influence through Missions or taking action in local Conflicts.",
                name.c_str(), needed, title.c_str());
            return offer;
        }
        if (contact->getEffectiveRep() < trust) {
            offer.price = 0;
            offer.sheetId = -KVContactServicePardon;
            offer.text = rowFormat(
                "We lack the required %d Effective Rep with %s to broker a pardon deal with another faction. We must "
                "further impress either %s or the United Coalition to gain support for such pardons.",
                trust, name.c_str(), contact->fullName().c_str());
            return offer;
        }
        // The range is tested first, so the probe with faction 0 from showPanel() ends here
        // without looking up a mark. The mark is the one absolve() inserts. Sheet id 0 means there
        // is nothing to sell, and the row becomes plain text.
        if (factionId < 1 || factionId > 9 ||
            m_screen.getGameDb()->readGameState(kUniversalMarkBase + factionId)->getId() != -1) {
            offer.sheetId = 0;
            offer.text =
                rowFormat("We have already made a universal pardon deal with %s. Another deal cannot be reached.",
                          factionName(factionId));
            return offer;
        }
        if (row->getRep() >= 0) {
            offer.sheetId = 0;
            offer.text =
                rowFormat("Our Reputation with %s is untarnished. As we are in good standing, we do not need a pardon.",
                          factionName(factionId));
            return offer;
        }
    }
    const std::string money = formatMoney(offer.price);
    // A captain with exactly the price can pay it.
    if (m_screen.getGameData()->getMoney() >= offer.price) {
        // Turns the refused id into the positive one that refusal() lets through.
        offer.sheetId = -offer.sheetId;
        offer.text = rowFormat("Our payment of %s will restore %d Reputation with %s.", money.c_str(), -row->getRep(),
                               shortName);
    } else {
        offer.text = rowFormat(
            "Pardons do not come cheap. We lack the %s required to purchase this a pardon for our transgressions "
            "against %s.",
            money.c_str(), shortName);
    }
    return offer;
}

// Picks the talent before any offer is priced, then builds either the universal pane or the single
// sheet, depending on the contact's pardon level. The universal pane puts its talent line and
// faction rows in only once the contact's own influence and trust suffice.
KVELinearLayer* KVContactPardonService::showPanel() {
    KVZoneContactDetails& s = m_screen;
    KVEGameContactModel* contact = s.getContact();
    const float w = static_cast<float>(s.m_panelWidth);
    KVELinearLayer* panel = KVELinearLayer::create();
    KVEGameShipModel* ship = s.m_map->getShipSprite() != nullptr ? s.m_map->getShipSprite()->getShip() : nullptr;
    KVETalentModel* talent = s.getGameDb()->readTalentUsableRandom(s.getGameData()->getTurn(), kPardonTalentAction,
                                                                   ship != nullptr ? ship->getId() : -1);
    const bool found = talent != nullptr && talent->getId() != -1;
    // The pick is random, so it is kept on the screen: addUniversalRows() and buy() then price
    // with this same talent, where a second search could find another and change the price between
    // sheet and purchase.
    if (found) s.setReadyTalent(talent);
    engine::CCNode* talentRow = nullptr;
    if (found) {
        KVEGameCharacterModel* member = s.m_map->getShipSprite()->findCrewMember(talent->getGameCharacterId());
        talentRow = s.textArea(rowFormat("%s's %s Talent has reduced the offer price for this Pardon by %d%%.",
                                         member != nullptr ? member->getDisplayName().c_str() : "",
                                         talent->getTalentName().c_str(), talentDiscount(talent)),
                               -1, kKVFontBodySmallWhite, 3, talent->iconPath().c_str(), w);
    }
    if (contact->getOfferPardon() > 1) {
        s.setPaneTitle("Broker Pardon Deal");
        const char* paragraph =
            contact->getStoryContactId() == KVStoryIds::kDadirerOfficerContact
                ? "The now legendary Dadirer Captain holds great sway over the mighty and powerful within the "
                  "factions. Most Princes will listen to Old Sarev on our behalf, and a suitable quantity of credits "
                  "could broker forgiveness with any faction, if only one time."
                : "The United Coalition holds great power within systems of faction justice and punishment. A willing "
                  "Coalitionist supporter and a suitable quantity of credits could broker forgiveness with any "
                  "faction, if only one time.";
        panel->addNode(KVContactPaneRow::make(s, paragraph, kKVFontBody, "", w));
        panel->addNode(KVContactPaneRow::make(
            s,
            "We can invoke the universal pardon one time with each faction. Once we have taken a universal pardon, we "
            "will not be able to broker a second pardon with the same faction.",
            kKVFontBodySmallGold, "", w));
        // Faction 0 asks only about the contact, since influence and trust are tested before
        // anything that depends on the faction. If both suffice, the answer has sheet id 0 and the
        // rows are built.
        const KVContactPardonOffer gate = offer(KVContactServiceUniversalPardon, 0, nullptr);
        if (gate.sheetId == -KVContactServicePardon) {
            panel->addNode(s.showOfferSheet(
                -KVContactServicePardon, 0, 0, contact->scaleRepRequirement(kUniversalEffectiveRep),
                contact->scaleInfluenceRequirement(kUniversalInfluence), "Universal Pardon?", gate.text, 0, 0));
            return panel;
        }
        if (talentRow != nullptr) panel->addNode(talentRow);
        addUniversalRows(panel, w);
        return panel;
    }
    s.setPaneTitle("Purchase Pardon");
    panel->addNode(KVContactPaneRow::make(s,
                                          "Within the systems of faction justice and punishment, a well-placed "
                                          "advocate and a suitable quantity of credits can right many wrongs.",
                                          kKVFontBody, "", w));
    const KVContactPardonOffer shown = offer(KVContactServicePardon, 0, found ? talent : nullptr);
    // The talent line appears only when Rep and influence allow a pardon, as the discount means
    // nothing otherwise. It still appears when money is the only thing lacking.
    const bool influential = s.getFactionRank()->getRep() < 0 &&
                             contact->getInfluenceScore() >= contact->scaleInfluenceRequirement(kPardonInfluence);
    if (influential && talentRow != nullptr) panel->addNode(talentRow);
    panel->addNode(s.showOfferSheet(shown.sheetId, shown.price, 0, 0,
                                    contact->scaleInfluenceRequirement(kPardonInfluence), "Pardon?", shown.text, 0, 0));
    return panel;
}

void KVContactPardonService::addUniversalRows(KVELinearLayer* panel, float w) {
    KVZoneContactDetails& s = m_screen;
    KVEGameContactModel* contact = s.getContact();
    for (int faction = 1; faction <= 9; ++faction) {
        const KVContactPardonOffer shown = offer(KVContactServiceUniversalPardon, faction, s.getReadyTalent());
        if (shown.sheetId == 0) {
            // offer() answers sheet id 0 both for a deal already made and for an untarnished Rep,
            // so the mark is read again to choose the font.
            const bool dealt = s.getGameDb()->readGameState(kUniversalMarkBase + faction)->getId() != -1;
            panel->addNode(s.textArea(shown.text, -1, dealt ? kKVFontBodySmallWhite : kKVFontBodySmallBlue, 3,
                                      factionSmallBannerImage(faction), w));
            continue;
        }
        // The faction goes along with the sheet, because all nine rows share the same service id
        // and differ only by it.
        panel->addNode(s.showOfferSheet(shown.sheetId, shown.price, 0,
                                        contact->scaleRepRequirement(kUniversalEffectiveRep),
                                        contact->scaleInfluenceRequirement(kUniversalInfluence),
                                        rowFormat("%s Pardon?", factionShortName(faction)), shown.text, faction, 0));
    }
}

// Answers null when the purchase may go ahead, otherwise the contact's line.
const char* KVContactPardonService::refusal(const KVContactPardonOffer& offer, KVECharacterRankModel* row) const {
    if (offer.sheetId > 0) return nullptr;
    // Comes before the look at the sheet id, since a clean Rep can arrive with id 0 or with a
    // negative one.
    if (row->getRep() >= 0) return kPardonNoWrongs;
    if (offer.sheetId == -KVContactServicePardon || offer.sheetId == -KVContactServiceUniversalPardon) {
        // A universal offer refused for influence or trust has price 0, so a captain with no debt
        // is told it cannot be done now rather than that it is too dear.
        return m_screen.getGameData()->getMoney() < offer.price ? kPardonTooDear : kPardonNotNow;
    }
    return kPardonNotNow;
}

// Order matters here: the refusal leaves before anything is written, the talent is spent while the
// turn is still the one of the purchase, and the commit follows all the writes. The service list
// is rebuilt afterwards, so it is built from the new Rep, money and turn.
void KVContactPardonService::buy(int service, int factionId) {
    KVZoneContactDetails& s = m_screen;
    const bool universal = service == KVContactServiceUniversalPardon;
    KVECharacterRankModel* row = universal ? s.m_map->getCharacterRank(factionId) : s.getFactionRank();
    KVETalentModel* talent = s.getReadyTalent();
    // Priced afresh from the current money, Rep and marks instead of relying on what the sheet
    // showed. The same answer supplies the discount to log and the price to charge.
    const KVContactPardonOffer now = offer(service, factionId, talent);
    if (const char* line = refusal(now, row)) {
        // The talent is kept for a purchase that goes ahead.
        s.contactSays(line);
        return;
    }
    // The ready talent may belong to another service; it gave no discount then and must not be
    // used up.
    if (talent != nullptr && talent->getId() != -1 && talent->getActionType() == kPardonTalentAction) {
        useTalent(talent, now.discount);
    }
    absolve(service, row, now.price);
    s.m_map->commitGame();
    s.buildServiceList();
    s.closeServicePanel();
}

// Logs the discount and marks the talent as used on this turn. Without a zone delegate only the
// HUD entry is dropped; the use is still recorded.
void KVContactPardonService::useTalent(KVETalentModel* talent, int discount) {
    KVZoneContactDetails& s = m_screen;
    const int turn = s.getGameData()->getTurn();
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createTalentEntry(turn, rowFormat("Gained a %d%% discount on Pardon.", discount), talent,
                                            s.getDataDb()->readJobConfigName(talent->getJobType(), false));
    if (entry != nullptr && s.m_zoneDelegate != nullptr) s.m_zoneDelegate->addHudEvent(entry);
    s.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    // Cleared so that a later offer on this screen cannot take the discount from a spent talent.
    s.setReadyTalent(nullptr);
}

// Charges the pardon, clears the Rep and writes the game, the row, the HUD
// entry, the universal mark and the captain's log.
void KVContactPardonService::absolve(int service, KVECharacterRankModel* row, int price) {
    KVZoneContactDetails& s = m_screen;
    const bool universal = service == KVContactServiceUniversalPardon;
    KVXGameDataModel* data = s.getGameData();
    KWGGameDb* gameDb = s.getGameDb();
    if (universal) {
        // Turn 10 becomes 35 and turn 50 becomes 52. This is done before the entries below are
        // created, so that they carry the new turn.
        data->setTurn(std::max(data->getTurn(), 33) + 2);
        gameDb->updateGameDataPosition(data);
    }
    // Taken before addReputation() changes the row, because the HUD entry and the log still need
    // the amount: Rep -12 gives 12, shown as -12.
    const int absolved = -row->getRep();
    const int left = data->getMoney() - price;
    // buy() lets only a covered price through; the floor at 0 keeps money from going negative if
    // another caller does not.
    data->setMoney(left > 0 ? left : 0);
    row->addReputation(absolved);
    // Written for both kinds of pardon, since the earlier write of a universal one holds the new
    // turn but not yet the lower money.
    gameDb->updateGameDataPosition(data);
    gameDb->updateCharacterRank(row);
    const std::string money = formatMoney(price);
    const std::string name = s.getContact()->getDisplayName();
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(
        data->getTurn(),
        rowFormat(universal ? "Purchased a universal pardon for %s from %s" : "Purchased a pardon for %s from %s",
                  money.c_str(), name.c_str()),
        kPardonHudKind, rowFormat("Absolved -%d Rep", absolved));
    if (entry != nullptr && s.m_zoneDelegate != nullptr) s.m_zoneDelegate->addHudEvent(entry);
    if (universal) {
        // Deleting first leaves a single mark however often this runs. From here on offer() finds
        // the mark and refuses this faction: 6093 for faction 3, for instance.
        gameDb->deleteGameState(kUniversalMarkBase + row->getFactionId());
        gameDb->insertGameState(kUniversalMarkBase + row->getFactionId(), 1);
    }
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    // Region 0 stands in when the map has no current region, so the entry is still written.
    log->setRegionId(s.m_map->getCurrentRegion() != nullptr ? s.m_map->getCurrentRegion()->getId() : 0);
    log->setEntryTypeId(kPardonLogType);
    log->setGameTurn(data->getTurn());
    // Only the universal text names the faction, as it need not be the contact's own.
    log->setLogEntry(universal ? rowFormat("Purchased a universal pardon for %s from %s, absolving -%d %s Reputation.",
                                           money.c_str(), name.c_str(), absolved, factionShortName(row->getFactionId()))
                               : rowFormat("Purchased a pardon for %s from %s, absolving -%d Reputation.",
                                           money.c_str(), name.c_str(), absolved));
    gameDb->insertCaptainsLog(log);
}
