/*
 * Works out the text lines and the price for selling one intel record to a contact. build sets a
 * starting price, the explanation may replace it, touched conflicts and linked contacts add to it,
 * and the talent multiplies the result last. That order matters: an addition made before the
 * explanation would be overwritten, and one made after the talent would miss its percentage. All
 * steps share m_lines and m_offerPrice.
 */
#include "game/contacts/KVIntelOffer.h"

#include <cmath>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/CombatWords.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr int kOfferIntelTalentAction = 82;
constexpr int kOfferScienceTalentAction = 122;

KVIntelOffer::Line offerText(const std::string& text, const char* font, const char* icon = "") {
    KVIntelOffer::Line line;
    line.text = text;
    line.font = font;
    line.icon = icon;
    return line;
}

}  // namespace

// Only stores its arguments; there is no offer until build runs. The intel kind is used just to
// choose the talent action, while whether a record is scientific is decided from the record's
// faction.
KVIntelOffer::KVIntelOffer(KVRegionMap* map, KVEGameContactModel* contact, float priceFactor, int intelKind)
    : m_map(map), m_contact(contact), m_factor(priceFactor), m_intelKind(intelKind) {}

void KVIntelOffer::build(const Record& row) {
    KVEGameRecordModel* record = row.record;
    const bool scientific = isXenoFaction(record->getFactionId());
    // Clears what an earlier build left behind, so one object can price several records in turn
    // without carrying over lines or a talent.
    m_influencePercent = 100;
    m_talent = nullptr;
    m_lines.clear();
    // This average price survives only for scientific intel. Every other path through
    // addExplanation replaces it with a fixed amount times the factor.
    m_offerPrice = static_cast<int>(m_factor * static_cast<float>(intelAveragePrice(scientific)));
    m_lines.push_back(
        offerText(rowFormat("Selling %s Intel", factionShortName(record->getFactionId())), kKVFontModalTitle));
    Line dated;
    dated.keyValue = true;
    dated.text = "Dated:";
    dated.value = formatGameDate(record->getTurnCreated());
    m_lines.push_back(dated);
    // Copied from the date line to keep its key and value layout; only the two texts change.
    Line origin = dated;
    origin.text = "Origin:";
    origin.value = row.planet != nullptr ? row.planet->getName() : "";
    m_lines.push_back(origin);
    addExplanation(row, scientific);
    // A record tied to a conflict has had that conflict covered by the explanation, so the wider
    // search is left to untied records and scientific ones.
    if (record->getConflictId() == 0 || scientific) addTouchedConflicts(row, scientific);
    addLinkedContacts(row);
    addTalent();
}

void KVIntelOffer::addExplanation(const Record& row, bool scientific) {
    KVEGameRecordModel* record = row.record;
    const int contactFaction = m_contact->getFactionId();
    const int faction = record->getFactionId();
    // Holds the string for the whole method, because name points into its buffer and is used in
    // the branches below.
    const std::string nameText = m_contact->getDisplayName();
    const char* name = nameText.c_str();
    KVEGameConflictModel* conflict = row.conflict;
    // A conflict row with id -1 counts as absent, the same as a null pointer.
    const bool present = conflict != nullptr && conflict->getId() != -1;
    if (scientific) {
        m_lines.push_back(offerText(rowFormat("%s is interested in this scientific intelligence we have gathered from "
                                              "our interactions with the %s.",
                                              name, factionName(faction)),
                                    kKVFontBodySmallWhite));
        m_lines.push_back(offerText(rowFormat("This Scientific Intel will impact all active %s Conflicts and may have "
                                              "other negative ripple effects on other Contacts.",
                                              factionShortName(contactFaction)),
                                    kKVFontBodySmallWhite));
        return;
    }
    // The record names a conflict that can no longer be found. This test and the next must stay
    // ahead of the code that reads the conflict, since together they guarantee that it is present
    // there.
    if (record->getConflictId() != 0 && !present) {
        m_lines.push_back(
            offerText("This Intel was once valuable to a Conflict but it has ended.", kKVFontBodySmallBlue));
        m_lines.push_back(
            offerText(rowFormat("However, %s will still pay some credits pay for it.", name), kKVFontBodySmallWhite));
        // The cast drops the fraction: a factor of 1.5 gives 262.5, which becomes 262.
        m_offerPrice = static_cast<int>(m_factor * 175.0f);
        return;
    }
    if (record->getConflictId() == 0) {
        if (faction == contactFaction) {
            m_lines.push_back(offerText(rowFormat("This Intel contains secrets and that will protect %s's position in "
                                                  "ongoing Conflicts if sold back to the faction.",
                                                  factionShortName(faction)),
                                        kKVFontBodySmallBlue));
            m_lines.push_back(
                offerText(rowFormat("%s is interested in purchasing the Intel to remove it from circulation.", name),
                          kKVFontBodySmallWhite));
        } else {
            m_lines.push_back(offerText(rowFormat("This Intel contains secrets and that will weaken %s's position in "
                                                  "ongoing Conflicts.",
                                                  factionShortName(faction)),
                                        kKVFontBodySmallBlue));
            m_lines.push_back(offerText(rowFormat("%s is willing to pay to gain access to this Intel.", name),
                                        kKVFontBodySmallWhite));
        }
        // Both sides of the branch pay the same; only the wording depends on whether the intel
        // concerns the contact's own faction.
        m_offerPrice = static_cast<int>(m_factor * 150.0f);
        return;
    }
    const int type = conflict->getConflictType();
    // Involvement of the contact's faction doubles the price, 600 against 300 before the factor.
    // With a factor of 1.5 that is 900 against 450.
    if (conflict->involvesFaction(contactFaction)) {
        m_lines.push_back(offerText(
            rowFormat("This Intel contains secrets about the ongoing %s between %s and %s.", conflictTypeName(type),
                      factionName(conflict->getFactionId()), factionName(conflict->getFactionId2())),
            kKVFontBodySmallBlue));
        m_lines.push_back(offerText(rowFormat("As this data will directly help %s, %s is keenly interested.",
                                              factionShortName(contactFaction), name),
                                    kKVFontBodySmallWhite));
        m_offerPrice = static_cast<int>(m_factor * 600.0f);
    } else {
        m_lines.push_back(
            offerText(rowFormat("This Intel contains secrets about the ongoing %s between %s and %s and "
                                "may be useful to %s at a later time.",
                                conflictTypeName(type), factionShortName(conflict->getFactionId()),
                                factionShortName(conflict->getFactionId2()), factionShortName(contactFaction)),
                      kKVFontBodySmallBlue));
        m_lines.push_back(offerText(rowFormat("While %s is not directly involved and no Conflict Scores will be "
                                              "changed by this sale, %s is still offering a reasonable price.",
                                              factionShortName(contactFaction), name),
                                    kKVFontBodySmallWhite));
        m_offerPrice = static_cast<int>(m_factor * 300.0f);
    }
    // Carries a conflict instead of text, and is added for both outcomes above.
    Line summary;
    summary.conflict = conflict;
    m_lines.push_back(summary);
}

void KVIntelOffer::addTouchedConflicts(const Record& row, bool scientific) {
    const int contactFaction = m_contact->getFactionId();
    // Scientific intel looks up the conflicts of the contact's faction, other intel those of the
    // faction the record is about.
    const int faction = scientific ? contactFaction : row.record->getFactionId();
    engine::CCArray* conflicts = m_map->getGameDb()->readGameConflictsByFaction(faction);
    if (conflicts == nullptr || conflicts->count() == 0) {
        m_lines.push_back(offerText("No Conflicts will be impacted by this sale.", kKVFontBody));
        return;
    }
    for (unsigned int i = 0; i < conflicts->count(); ++i) {
        auto* conflict = static_cast<KVEGameConflictModel*>(conflicts->objectAtIndex(i));
        // For ordinary intel this keeps just the conflicts that also involve the contact's
        // faction.
        if (!conflict->involvesFaction(contactFaction)) continue;
        Line summary;
        summary.conflict = conflict;
        m_lines.push_back(summary);
        // Each listed conflict raises an ordinary record's price by 50 times the factor. From 225
        // at a factor of 1.5, two conflicts lead to 300 and then 375. Scientific intel lists its
        // conflicts without a raise.
        if (!scientific) m_offerPrice = static_cast<int>(m_factor * 50.0f + static_cast<float>(m_offerPrice));
    }
}

void KVIntelOffer::addLinkedContacts(const Record& row) {
    // The bounds take in negative and positive link scores alike; the sign is sorted out per
    // contact below.
    engine::CCArray* linked = m_map->getGameDb()->readGameContactsByLinkScore(m_contact->getId(), -100, 100);
    if (linked == nullptr || linked->count() == 0) {
        m_lines.push_back(offerText("No other Contacts will be impacted by this sale.", kKVFontBody));
        return;
    }
    const int units = row.record->getRecordCount();
    for (unsigned int i = 0; i < linked->count(); ++i) {
        auto* other = static_cast<KVEGameContactModel*>(linked->objectAtIndex(i));
        // Only linked contacts of the faction the record is about are affected by the sale.
        if (other->getFactionId() != row.record->getFactionId()) continue;
        const int score = other->getLinkScore();
        const float share = static_cast<float>(std::abs(score)) / 100.0f * 2.0f * static_cast<float>(units);
        // Influence grows with the strength of the link and the number of records: a score of -50
        // with 3 records gives 0.5 * 2 * 3 = 3. A score of 10 with 1 record gives 0.2, which
        // truncates to 0 and is raised to 1, so no line shows a change of zero.
        const int n = std::max(1, static_cast<int>(share));
        const std::string title = other->title();
        if (score < 0) {
            m_lines.push_back(offerText(
                rowFormat("This intel will harm %s %s %s (-%d Influence max)", factionName(other->getFactionId()),
                          title.c_str(), other->getDisplayName().c_str(), n),
                kKVFontBodySmallWhite, "icon_prop_influence_bad.png"));
            // A flat addition, 30 for a harmed contact and 20 for a helped one, not scaled by the
            // price factor. A score of 0 falls on the helped side.
            m_offerPrice += 30;
        } else {
            m_lines.push_back(offerText(
                rowFormat("This intel will benefit %s %s %s (+%d Influence max)", factionName(other->getFactionId()),
                          title.c_str(), other->getDisplayName().c_str(), n),
                kKVFontBodySmallWhite, "icon_prop_influence.png"));
            m_offerPrice += 20;
        }
    }
}

void KVIntelOffer::addTalent() {
    KVMapShipSprite* ship = m_map->getShipSprite();
    // The ship sprite itself must exist; only its ship row may be missing, in which case -1 is
    // passed as the ship id.
    const int shipId = ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
    const int action = m_intelKind == 1 ? kOfferIntelTalentAction : kOfferScienceTalentAction;
    KVETalentModel* talent =
        m_map->getGameDb()->readTalentUsableRandom(m_map->getGameData()->getTurn(), action, shipId);
    // This return and the ones below leave the price, the 100 percent influence and the null
    // talent as they were.
    if (talent == nullptr || talent->getId() < 1) return;
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    if (owner == nullptr) return;
    const int skill = owner->getSkillByKey(talent->getSkillType());
    int bonus = 0;
    int attribute = 0;
    const char* format = nullptr;
    // The result type selects the base bonus and the attribute behind the influence gain. Each
    // format must take two strings and then two integers, in the order of the single rowFormat
    // call after the switch; a new case with other placeholders would break it.
    switch (talent->getResultType()) {
    case 41:
        bonus = skill + 30;
        attribute = owner->getAttribute(4);
        format =
            "%s's %s Talent will increase our price of the Scientific Intel Records by %d%% as well as increase "
            "Influence changes by %d%% (Wisdom).";
        break;
    case 8:
        bonus = skill + 10;
        attribute = owner->getAttribute(4);
        format =
            "%s's %s Talent will increase our price of the Intel Records by %d%% as well as increase Influence "
            "changes by %d%% (Wisdom).";
        break;
    case 1:
        bonus = skill + 10;
        attribute = owner->getAttribute(5);
        format =
            "%s's %s Talent will increase our price of the Intel Records by %d%% as well as increase Influence "
            "changes by %d%% (Charisma).";
        break;
    default:
        return;
    }
    m_lines.push_back(
        offerText(rowFormat(format, owner->getDisplayName().c_str(), talent->getTalentName().c_str(), bonus, attribute),
                  kKVFontBodySmallBlue, talent->iconPath().c_str()));
    // Applied to the full price, including the additions for conflicts and contacts. Skill 15 in
    // the cases with a base of 10 gives a bonus of 25, so 900 becomes 1125. The attribute does not
    // touch the price: a value of 40 sets influence to 140 percent.
    m_offerPrice = static_cast<int>((static_cast<float>(bonus) / 100.0f + 1.0f) * static_cast<float>(m_offerPrice));
    m_influencePercent = 100 + attribute;
    m_talent = talent;
}
