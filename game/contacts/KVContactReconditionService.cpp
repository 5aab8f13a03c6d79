/*
 * Removes one trait from a crew member in return for money, time and personal reputation. The kind
 * of clinic, derived from the contact, selects both the texts and the query for the treatable
 * traits. showReconditionPanel makes a sheet for each such trait whose bearer is aboard, and the
 * sheet carries the trait's row id. reconditionTrait takes a row id, repeats the checks, then
 * charges, writes the log, deletes the row and refreshes the crew member in memory. Panel and
 * purchase use the same rules for standing, trait list and price, so a change to those rules
 * reaches both.
 */
#include "game/contacts/KVContactReconditionService.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCSprite.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVERegionModel.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameConfigLimits.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

constexpr int kClinicChaesinTypeA = 65;
constexpr int kClinicChaesinTypeB = 19;
constexpr int kClinicInfluence = 50;
constexpr int kClinicInfluenceCap = 100;
constexpr int kClinicRepCost = 3;
constexpr int kClinicEffectiveRep = 40;
constexpr float kClinicBasePrice = 22000;
// A week of conditioning, and the game is at least at turn 35 after it.
constexpr int kClinicTurnFloor = 25;
constexpr int kClinicTurnCost = 10;
constexpr int kClinicLogType = 9;
// Known once the plague and the pox have reached the galaxy.
constexpr int kClinicOutbreakState = KVServiceStoryFlags::kPoxSpreading;
// Face ids below this take the male pronoun in the log entry: 100 gives "his", 101 gives "her".
constexpr int kClinicMaleFaceBelow = 101;

bool clinicIsChaesinContact(const KVEGameContactModel& contact) {
    return contact.getContactId() == kClinicChaesinTypeA || contact.getContactId() == kClinicChaesinTypeB;
}

}  // namespace

// ---- The rules

KVClinicKind KVContactReconditionService::kindOf(const KVEGameContactModel& contact) {
    // The story contact is tested first, so it stays Duduz even if its contact type is one of the
    // two Chaesin ones. A contact matching neither test falls to Gestalt, so there is a kind for
    // any contact.
    if (contact.getStoryContactId() == KVStoryIds::kDadirerOfficerContact) return KVClinicKind::Duduz;
    return clinicIsChaesinContact(contact) ? KVClinicKind::Chaesin : KVClinicKind::Gestalt;
}

// The cap comes after the contact's own scaling: a requirement scaled from 50 to 120 is asked as
// 100, one scaled to 70 stays at 70. The two reputation figures below are scaled but not capped.
int KVContactReconditionService::requiredInfluence(KVEGameContactModel& contact) {
    return std::min(contact.scaleInfluenceRequirement(kClinicInfluence), kClinicInfluenceCap);
}

int KVContactReconditionService::personalRepCost(KVEGameContactModel& contact) {
    return contact.scaleRepRequirement(kClinicRepCost);
}

int KVContactReconditionService::requiredEffectiveRep(KVEGameContactModel& contact) {
    return contact.scaleRepRequirement(kClinicEffectiveRep);
}

// The price runs from the base to twice the base with the member's level as a share of the
// highest: level 10 of 40 gives (0.25 + 1) * 22000 = 27500, and a member at the highest level
// 44000. The contact's own price scaling is applied to that whole number last. Both levels are
// cast to float first, because an integer division would turn any share below one into 0.
int KVContactReconditionService::price(KVEGameContactModel& contact, int memberLevel, long long maxLevel) {
    // Without the highest crew level there is nothing to divide by: the
    // member pays the base price rather than an undefined one.
    const float share = maxLevel >= 1 ? static_cast<float>(memberLevel) / static_cast<float>(maxLevel) : 0.0f;
    return contact.scalePrice(static_cast<int>((share + 1.0f) * kClinicBasePrice));
}

// Each kind has its own query, and the result limits what is offered as well as what can be
// bought. The names in listLine are written out by hand and do not come from these queries, so a
// change to a set needs the matching change in that text. The default branch gives Gestalt and
// keeps a return for any value.
engine::CCArray* KVContactReconditionService::removableTraits(KWGGameDb* gameDb, KVClinicKind kind, int gameShipId) {
    switch (kind) {
    case KVClinicKind::Duduz:
        return gameDb->readGameCharacterTraitsKnownSetC(gameShipId);
    case KVClinicKind::Chaesin:
        return gameDb->readGameCharacterTraitsKnownSetB(gameShipId);
    default:
        return gameDb->readGameCharacterTraitsKnownSetA(gameShipId);
    }
}

// Must read on after the word "to", since refusal puts it into three different sentences at that
// place.
const char* KVContactReconditionService::verbPhrase(KVClinicKind kind) {
    return kind == KVClinicKind::Duduz ? "teach the coveted Duduz meditating techniques for conditioning"
                                       : "deploy the coveted medical technologies for conditioning";
}

const char* KVContactReconditionService::firstParagraph(KVClinicKind kind) {
    switch (kind) {
    case KVClinicKind::Duduz:
        return "A captain of many storms, our contact has agreed to quietly share the Duduz meditation techniques that "
               "can help someone adjust their outlook or behaviour. For a price, the Dadirer will work personally "
               "with one of our crew to train them in these techniques.";
    case KVClinicKind::Chaesin:
        return "Chaesin Doctors are known throughout the galaxy for their unique techniques, synthesized medicines and "
               "holistic cures. For a price, they are willing to treat any patient and with time and the right "
               "approach, they have been known to heal terrible wounds -- both physical and psychological.";
    default:
        return "Gestalt Technologists are legendary for pushing the boundaries of medical science and specialize in "
               "vat-grown replacement and genetic conditioning. For a price, they welcome patients into their "
               "closed-door labs and employ the unique techniques of their tradition to heal terrible wounds and "
               "remove great traumas.";
    }
}

// Once the outbreak is known, the Chaesin line gains Plague Scarred and Pox Infected and the
// Gestalt line gains Pox Infected. The Duduz line is the same either way, so the flag has no
// effect there. This changes the words only; the traits offered come from removableTraits.
const char* KVContactReconditionService::listLine(KVClinicKind kind, bool outbreakKnown) {
    switch (kind) {
    case KVClinicKind::Duduz:
        return "Duduz Conditioning can remove: Addictive Tic, Combat Nerves, Death Wish, Fatalistic, Flashbacks, "
               "Hypochondriac, Obdurate, Paranoid or Xenophobic.";
    case KVClinicKind::Chaesin:
        return outbreakKnown
                   ? "Chaesin Conditioning can remove: Addictive Tic, Bad Eyes, Crippled, Flashbacks, Frail, "
                     "Hypochondriac, Hyperwarp Sickness, Maimed, Paranoid, Plague Scarred, Pox Infected, Stormshock "
                     "or Weak System."
                   : "Chaesin Conditioning can remove:, Addictive Tic, Bad Eyes, Crippled, Flashbacks, Frail, "
                     "Hypochondriac, Hyperwarp Sickness, Maimed, Paranoid, Stormshock or Weak System.";
    default:
        return outbreakKnown
                   ? "Gestalt Conditioning can remove: Pox Infected, Battle Scarred, Combat Nerves, Crippled, Death "
                     "Wish, Fatalistic, Flashbacks, Hypochondriac, Hyperwarp Sickness, Gravity Sickness, Maimed or "
                     "Weak System."
                   : "Gestalt Conditioning can remove: Battle Scarred, Combat Nerves, Crippled, Death Wish, "
                     "Fatalistic, Flashbacks, Hypochondriac, Hyperwarp Sickness, Gravity Sickness, Maimed or Weak "
                     "System.";
    }
}

// All three texts are used as formats by a single call in the panel, which passes the price, the
// trait and the bearer in that order. A new wording must keep three %s in this order, as the
// compiler cannot check a format chosen at run time.
const char* KVContactReconditionService::shortMoneyText(KVClinicKind kind) {
    switch (kind) {
    case KVClinicKind::Duduz:
        return "The Dadirer's time and advanced teachings do not come cheap. The procedures are also more expensive "
               "for more experienced characters. We lack the %s required to purchase this round of Duduz "
               "conditioning to remove the %s Trait from %s.";
    case KVClinicKind::Chaesin:
        return "The Chaesin's advanced techniques do not come cheap. The procedures are also more expensive for more "
               "experienced characters. We lack the %s required to purchase this round of medical conditioning to "
               "remove the %s Trait from %s.";
    default:
        return "Nothing from the Gestalt, and especially conditioning, comes cheap. The procedures are also more "
               "expensive for more experienced characters. We lack the %s required to purchase this round of medical "
               "conditioning to remove the %s Trait from %s.";
    }
}

std::string KVContactReconditionService::logText(const KVEGameContactModel& contact, const std::string& bearer,
                                                 bool male, const std::string& traitName) {
    // Either format takes bearer, pronoun and trait in this order, because one call fills
    // whichever was chosen.
    const char* format = clinicIsChaesinContact(contact)
                             ? "Days in constant care within the Chaesin clinic has allowed %s to overcome %s %s Trait."
                             : "Days in a Gestalt medical ward has allowed %s to overcome %s %s Trait.";
    return rowFormat(format, bearer.c_str(), male ? "his" : "her", traitName.c_str());
}

// Tests influence, then effective reputation, then personal reputation, and returns the text for
// the first that falls short; an empty string means that the contact is willing. Meeting a figure
// exactly is enough: a personal reputation of 3 covers a cost of 3. Money is not tested here,
// because the price depends on the crew member; the callers do that for each trait.
std::string KVContactReconditionService::refusal(KVEGameContactModel& contact, int effectiveRep) {
    const KVClinicKind kind = kindOf(contact);
    // Held in a local string because name points into its buffer and is used until the end of the
    // method.
    const std::string nameText = contact.getDisplayName();
    const char* name = nameText.c_str();
    const int influence = requiredInfluence(contact);
    const int effective = requiredEffectiveRep(contact);
    if (contact.getInfluenceScore() < influence) {
        return rowFormat(
            "%s lacks the required %d Influence to %s. We can help the %s gain Influence through Missions or taking "
            "action in local Conflicts.",
            name, influence, verbPhrase(kind), contact.title().c_str());
    }
    if (effectiveRep < effective) {
        return rowFormat(
            "We lack the required %d Effective Rep with %s to %s. We must further impress either %s or %s to gain "
            "support for such procedures.",
            effective, name, verbPhrase(kind), contact.fullName().c_str(), factionShortName(contact.getFactionId()));
    }
    if (contact.getContactRep() < personalRepCost(contact)) {
        return rowFormat(
            "%s expects reciprocity to %s, which would burn %d Personal Reputation. We can improve our Reputation "
            "through Missions or taking action in Conflicts.",
            name, verbPhrase(kind), personalRepCost(contact));
    }
    return "";
}

// ---- The screen's side

KVELinearLayer* KVZoneContactDetails::showReconditionPanel() {
    using Clinic = KVContactReconditionService;
    const float w = static_cast<float>(m_panelWidth);
    const int service = KVContactServiceTraitConditioning;
    const KVClinicKind kind = Clinic::kindOf(*m_contact);
    const int influence = Clinic::requiredInfluence(*m_contact);
    const int repCost = Clinic::personalRepCost(*m_contact);
    const int effective = Clinic::requiredEffectiveRep(*m_contact);
    setPaneTitle("Recondition Negative Traits");
    KVELinearLayer* panel = KVELinearLayer::create();
    panel->addNode(bodyRow(Clinic::firstParagraph(kind), w));
    panel->addNode(
        textArea("Removing a Trait will free up a slot for a new Trait mutation based on our choices and "
                 "actions. Removing a Trait does not guarantee that Trait may not return in a subsequent "
                 "mutation.",
                 -1, kKVFontBodySmallGold, 3, "", w));
    // An id of -1 stands for a state that has not been recorded, so any other id means that the
    // outbreak is known.
    const bool outbreak = getGameDb()->readGameState(kClinicOutbreakState)->getId() != -1;
    panel->addNode(textArea(Clinic::listLine(kind, outbreak), -1, kKVFontBodySmallWhite, 3, "", w));
    const std::string refused = Clinic::refusal(*m_contact, m_effectiveRep);
    // A contact that is unwilling refuses every trait alike, so one sheet with the reason replaces
    // the list. It has price 0 and trait id 0 because no member has been chosen yet, and the
    // crew's traits are not read at all.
    if (!refused.empty()) {
        panel->addNode(
            showOfferSheet(-service, 0, repCost, effective, influence, "Trait Reconditioning?", refused, 0, 0));
        return panel;
    }
    KVMapShipSprite* ship = m_map->getShipSprite();
    // The list is read for the ship, so it can be null or empty; the loop treats both as no
    // traits.
    engine::CCArray* traits = Clinic::removableTraits(getGameDb(), kind, ship->getShip()->getId());
    bool listed = false;
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        KVEGameCharacterModel* bearer = ship->findCrewMember(trait->getGameCharacterId());
        if (bearer == nullptr) continue;  // not aboard: nobody to treat
        listed = true;
        // Worked out per bearer, so two members with the same trait can be quoted different
        // prices. reconditionTrait repeats the call with the same arguments instead of taking a
        // price from the sheet; both calls must change together, or the quote and the charge drift
        // apart.
        const int price = Clinic::price(*m_contact, bearer->getLevel(), maxCrewLevel);
        const std::string traitName = trait->getTraitName();
        const std::string bearerName = bearer->getDisplayName();
        const std::string money = formatMoney(price);
        const std::string button = rowFormat("Recondition %s?", traitName.c_str());
        // Having exactly the price is enough. Where the money falls short the sheet is still
        // shown, with the negative service number and the reason, and the loop goes on, since a
        // member of lower level may have a trait that can be paid for.
        if (getGameData()->getMoney() < price) {
            const std::string text =
                rowFormat(Clinic::shortMoneyText(kind), money.c_str(), traitName.c_str(), bearerName.c_str());
            panel->addNode(
                showOfferSheet(-service, price, repCost, effective, influence, button, text, trait->getId(), 0));
            continue;
        }
        const std::string text = rowFormat(
            "Our payment of %s will remove the %s Trait from %s with 1 week of "
            "conditioning.",
            money.c_str(), traitName.c_str(), bearerName.c_str());
        // The trait's row id goes with the sheet because one service number covers all the sheets
        // in this panel; the id tells which trait is meant.
        panel->addNode(showOfferSheet(service, price, repCost, effective, influence, button, text, trait->getId(), 0));
    }
    // This tests for sheets shown, not for rows read. If the bearers of all the traits found are
    // off the ship, the list was not empty but the captain still gets this line.
    if (!listed) {
        panel->addNode(textArea("No members of our crew have Traits that can be reconditioned.", -1,
                                kKVFontBodySmallBlue, 3, "", w));
    }
    return panel;
}

// The id is that of the trait's row, not of the crew member or of the kind of trait. An unknown
// row, a bearer who is not aboard and a trait outside the clinic's list end the call silently;
// lacking standing or money gets a message. All of these tests come before the first change, so a
// refused call alters nothing.
void KVZoneContactDetails::reconditionTrait(int traitRowId) {
    using Clinic = KVContactReconditionService;
    KWGGameDb* db = getGameDb();
    KVEGameCharacterTraitModel* trait = db->readGameCharacterTrait(traitRowId);
    if (trait == nullptr || trait->getId() == -1) return;
    KVMapShipSprite* ship = m_map->getShipSprite();
    KVEGameCharacterModel* bearer = ship->findCrewMember(trait->getGameCharacterId());
    if (bearer == nullptr) return;
    // The clinic's standing and its list are checked again: the panel's
    // disabled button is not the only way in.
    const std::string refused = Clinic::refusal(*m_contact, m_effectiveRep);
    if (!refused.empty()) {
        playSfx24();
        showToast(refused);
        return;
    }
    // Good standing alone does not show that this clinic treats this trait. The id must also be in
    // the same list from which the panel makes its offers, so a row that belongs to another kind
    // of clinic is turned away.
    engine::CCArray* removable = Clinic::removableTraits(db, Clinic::kindOf(*m_contact), ship->getShip()->getId());
    bool treatable = false;
    for (unsigned int i = 0; removable != nullptr && i < removable->count(); ++i) {
        treatable =
            treatable || static_cast<KVEGameCharacterTraitModel*>(removable->objectAtIndex(i))->getId() == traitRowId;
    }
    if (!treatable) return;
    const int price = Clinic::price(*m_contact, bearer->getLevel(), maxCrewLevel);
    KVXGameDataModel* game = getGameData();
    if (game->getMoney() < price) {
        contactSays("You cannot afford that, Captain");
        return;
    }
    // The floor comes first, then the ten turns: turn 12 becomes max(12, 25) + 10 = 35, turn 200
    // becomes 210. This has to stand before the log entry, which takes its turn from the game and
    // so is dated at the end of the treatment.
    game->setTurn(std::max(game->getTurn(), kClinicTurnFloor) + kClinicTurnCost);
    game->setMoney(game->getMoney() - price);
    db->updateGameDataPosition(game);
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    // Outside any region the entry is stored with region 0.
    log->setRegionId(m_map->getCurrentRegion() != nullptr ? m_map->getCurrentRegion()->getId() : 0);
    log->setEntryTypeId(kClinicLogType);
    log->setGameTurn(game->getTurn());
    log->setLogEntry(Clinic::logText(*m_contact, bearer->getDisplayName(), bearer->getFaceId() < kClinicMaleFaceBelow,
                                     trait->getTraitName()));
    db->insertCaptainsLog(log);
    // The result cannot fall below zero by this step, because refusal has already made sure that
    // the contact's reputation covers the same cost.
    m_contact->setContactRep(m_contact->getContactRep() - Clinic::personalRepCost(*m_contact));
    db->updateGameContact(m_contact);
    // The row must be gone before the bearer's traits are read again below, or the removed trait
    // would come straight back. The trait object read earlier still holds its values, so the
    // bearer's id can be taken from it afterwards.
    db->deleteGameCharacterTrait(traitRowId);
    const int bearerId = trait->getGameCharacterId();
    // The crew member found on the ship is an object in memory that the deletion in the database
    // does not touch. Its trait list is replaced first, then its data models are loaded, and the
    // effects read for the remaining traits are added last.
    bearer->setTraits(db->readGameCharacterTraits(bearerId));
    bearer->loadDataModels(*getDataDb());
    engine::CCArray* effects = db->readTraitEffects(bearerId);
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        bearer->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
    // Commits once the payment, the log entry, the contact and the traits have all been written.
    // The service list is built again after that, so it reflects the reputation just spent.
    m_map->commitGame();
    buildServiceList();
    closeServicePanel();
}

// The bearer of the trait a sheet offers to remove, beside its explanation.
void KVZoneContactDetails::addBearerPortrait(engine::CCNode* sheet, int traitRowId) {
    KVEGameCharacterTraitModel* trait = getGameDb()->readGameCharacterTrait(traitRowId);
    // A missing row, a bearer who is not aboard or a portrait that cannot be built simply leaves
    // the sheet without a picture; the offer itself does not depend on it.
    if (trait == nullptr || trait->getId() == -1) return;
    KVEGameCharacterModel* bearer = m_map->getShipSprite()->findCrewMember(trait->getGameCharacterId());
    engine::CCSprite* portrait = bearer != nullptr ? bearer->buildPortrait(2, nullptr) : nullptr;
    if (portrait == nullptr) return;
    // With the anchor at the lower left corner, the position is that corner and the scaling to
    // 0.44 shrinks the picture towards it. A change of scale therefore leaves the left and lower
    // edges where they are.
    portrait->setAnchorPoint(engine::CCPoint(0, 0));
    portrait->setPosition(engine::CCPoint(14, 42));
    portrait->setScale(0.44f);
    sheet->addChildWithZ(portrait, 2);
}
