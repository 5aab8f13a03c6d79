/*
 * Offers paid healing for the hurt crew aboard. buildRows picks and prices them, updateTotals
 * turns the checked rows into a cost, a visit length and a yes or no on paying, and heal hands the
 * checked crew to the zone. The selection and the price of each row are kept on the crew member,
 * so those steps share them without passing them along. buildDetailPane sets the discount that
 * updateTotals applies, so a pane rebuild has to be followed by fresh totals before the cost and
 * the pay button are right.
 */
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneCrewResultModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCString;

namespace {

constexpr int kClinicContactKind = 36;
constexpr int kClinicTalentAction = 81;
constexpr int kClinicNoteTag = 10000;
constexpr int kClinicEarliestTurn = 35;

// A zone without a state counts as having no supplies: buildRows then checks nobody and
// updateTotals keeps payment off.
int clinicSupplies(KVZoneDelegate* zone) {
    KVEGameZoneStateModel* state = zone->getZoneState();
    return state != nullptr ? state->getZoneDoctor() : 0;
}

// Members of character type 7 are left out however hurt they are. A member with no type at all is
// still treated when below full health.
bool clinicTreats(const KVEGameCharacterModel* member) {
    const KVECharacterTypeModel* type = member->getCharacterType();
    return member->getHealth() < member->getMaxHealth() && !(type != nullptr && type->getId() == 7);
}

}  // namespace

KVZoneSpiceHallDoctorCrew* KVZoneSpiceHallDoctorCrew::create(KVZoneDelegate* zone, KVRegionMap* regionMap) {
    return started(new KVZoneSpiceHallDoctorCrew(), zone, regionMap);
}

// Gives back the reference taken by setClinicTalent when the screen closes with a talent still on
// offer.
KVZoneSpiceHallDoctorCrew::~KVZoneSpiceHallDoctorCrew() {
    if (clinicTalent != nullptr) clinicTalent->release();
}

bool KVZoneSpiceHallDoctorCrew::init(KVZoneDelegate* zone, KVRegionMap* map) {
    if (!KVLayer::init() || !initSpiceHall(zone, map)) return false;
    // Set before the screen is built, so that any price worked out during the build already uses
    // the doubled base.
    if (zone->zoneRumorType() == 15) rateMultiplier = 2;
    buildCrewScreen("MEDICAL CLINIC", "Cost", menu_selector(KVZoneSpiceHallDoctorCrew::invertSelection));
    return true;
}

// Starts from 5 credits, or 10 with the doubled multiplier, then takes off 1 for a population
// rating above 5 and 1 for faction 1 or 9. The deductions are not doubled, so the result lies
// between 3 and 10: with both deductions it is 5 - 2 = 3 normally and 10 - 2 = 8 when doubled.
int KVZoneSpiceHallDoctorCrew::rate() const {
    const KVEMapZoneModel* zone = zoneDelegate->getZone();
    int perPoint = 5 * rateMultiplier;
    if (zone->getPopulationRating() > 5) perPoint -= 1;
    if (zone->getFactionId() == 1 || zone->getFactionId() == 9) perPoint -= 1;
    return perPoint;
}

// Trait 195 doubles the price. Twelve missing points at a rate of 4 cost 48, or 96 with the trait.
// No discount is applied here; updateTotals takes it off the sum.
int KVZoneSpiceHallDoctorCrew::priceOf(KVEGameCharacterModel* member) const {
    const int deficit = member->getMaxHealth() - member->getHealth();
    return deficit * rate() * (member->hasTrait(195) ? 2 : 1);
}

void KVZoneSpiceHallDoctorCrew::buildRows() {
    std::vector<KVEGameCharacterModel*> injured;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(regionMap->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (clinicTreats(member)) {
            injured.push_back(member);
        } else {
            // The pay and leave screens write these same two fields, so a member who is not listed
            // here must lose any mark or price left from an earlier screen.
            member->setServiceSelected(false);
            member->setServiceCost(0);
        }
    }
    // Lowest current health comes first, by points and not by share of the maximum. The stable
    // sort keeps members of equal health in the order the crew dictionary gave them.
    std::stable_sort(injured.begin(), injured.end(), [](KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
        return a->getHealth() < b->getHealth();
    });
    engine::CCArray* list = engine::CCArray::create();
    const int supplies = clinicSupplies(zoneDelegate);
    int k = 0;
    for (KVEGameCharacterModel* member : injured) {
        member->setServiceCost(priceOf(member));
        member->setServiceSelected(k < supplies);
        // The counter stops at the supply limit. With 3 supplies and 5 injured, the first three
        // rows start checked and the last two start clear, though all five are listed and priced.
        if (k < supplies) ++k;
        list->addObject(member);
    }
    setRows(list);
}

// Retains the new talent before releasing the old one, so passing the talent already held cannot
// destroy it. Null just drops the current one.
void KVZoneSpiceHallDoctorCrew::setClinicTalent(KVETalentModel* talent) {
    if (talent != nullptr) talent->retain();
    if (clinicTalent != nullptr) clinicTalent->release();
    clinicTalent = talent;
}

// Recomputes everything from the rows on each call, so it can be run after any change to the
// selection. A row counts only while it is checked and its member is still below full health.
void KVZoneSpiceHallDoctorCrew::updateTotals() {
    int n = 0;
    int sum = 0;
    int turns = 0;
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        if (!member->getServiceSelected() || member->getHealth() >= member->getMaxHealth()) continue;
        ++n;
        sum += member->getServiceCost();
        // The visit lasts as long as its longest single treatment, not the sum of them. Three
        // missing points take one turn, rounded down: members missing 10 and 4 points give 3 and
        // 1, so the visit shows 3. This figure goes only into the note.
        turns = std::max(turns, (member->getMaxHealth() - member->getHealth()) / 3);
    }
    totalCost = sum;
    // The percentage is capped at 100 because an ally and a talent together could pass it and turn
    // the cost negative. The fraction is dropped: 250 credits at 15% off give 212.5, charged as
    // 212.
    if (discountPercent >= 1) {
        const int percent = std::min(discountPercent, 100);
        totalCost = static_cast<int>(static_cast<float>(100 - percent) / 100.0f * static_cast<float>(sum));
    }
    // The total above is kept current even without a pane, but the button and labels below exist
    // only once the pane is built.
    if (!detailPaneBuilt) return;
    // Payment needs at least one checked member, no more of them than there are supplies, and
    // enough credits for the discounted total.
    canHeal = n >= 1 && n <= clinicSupplies(zoneDelegate) && totalCost <= money();
    if (payButton != nullptr) payButton->setEnabled(canHeal);
    if (rowCount >= 1) {
        if (costLabel != nullptr) {
            setCostText(CCString::createWithFormat("%s for %d Crew", formatMoney(totalCost), n)->getCString());
        }
        if (noteLabel != nullptr) {
            noteLabel->setString(CCString::createWithFormat("This visit to the medical clinic will require %s.",
                                                            formatDuration(turns, false))
                                     ->getCString());
        }
    } else if (noteLabel != nullptr) {
        noteLabel->setString("If no one goes to the medical clinic, it will not take any time.");
    }
}

void KVZoneSpiceHallDoctorCrew::buildDetailPane() {
    clearDetailPane();
    // Cleared on every rebuild, since the talent step adds to this value and would otherwise pile
    // up from one pane to the next.
    discountPercent = 0;
    KVELinearLayer* layout = KVELinearLayer::create();
    addPaneTitle(
        layout, CCString::createWithFormat("%d Supplies for Medical Care", clinicSupplies(zoneDelegate))->getCString());
    addPaneNote(layout, "Academy-trained doctors staff the medical clinic within the controlled district.",
                kKWGFontSmallBlue);
    addPaneIconLine(layout,
                    "Hospitals choose to limit how much of their resources they will share with a single Captain.",
                    "icon_prop_health.png", kKWGFontSmallWhite);
    addPaneIconLine(layout,
                    "Living within the field of a void engine has many adverse effects on spacers but also extends "
                    "our lifespan.",
                    "icon_prop_hull.png", kKWGFontSmallWhite);
    // The line is created blank to reserve its place; updateTotals writes the visit's length into
    // it.
    noteLabel = addPaneIconLine(layout, " ", "icon_prop_duration.png", kKWGFontSmallWhite, kClinicNoteTag);
    const int faction = zoneDelegate->getZone()->getFactionId();
    if (faction == 9) {
        addPaneIconLine(layout,
                        "Mingling holistic methods, a wide array of spiced products and medical tech, this Davuvo "
                        "clinic has reduced the price by 20%.",
                        "small_banner_9.png", kKWGFontSmallWhite);
    } else if (faction == 1) {
        addPaneIconLine(layout,
                        "With the latest technical advances widely available to all, this Ve Vuviri clinic has "
                        "reduced the price by 20%.",
                        "small_banner_1.png", kKWGFontSmallWhite);
    }
    const int ally = zoneDelegate->contactDiscountPercent(kClinicContactKind);
    if (ally > 0) {
        discountPercent = ally;
        addPaneIconLine(
            layout,
            CCString::createWithFormat("We are offered a %d%% discount at the medical clinic due to the "
                                       "patronage of our local ally, %s.",
                                       ally, zoneDelegate->contactDiscountSource(kClinicContactKind).c_str())
                ->getCString(),
            "icon_prop_credits.png", kKWGFontSmallBlue);
    }
    // Has to come after the ally step, which assigns the discount, while this one adds to it. In
    // the other order the ally would wipe out the talent's share.
    addTalentLine(layout);
    addPaneSpacer(layout);
    if (rowCount == 0) {
        addPaneNote(layout, "Everyone is healthy by this clinic's standard. Good work, Captain.", kKWGFontSmallBlue);
    }
    payButton = menuItem("btn_pay", this, menu_selector(KVZoneSpiceHallDoctorCrew::heal));
    // Stays off until updateTotals has checked the selection against supplies and credits.
    payButton->setEnabled(false);
    addPurchaseHolder(payButton);
    showDetailPane(layout);
}

// Looks for a talent the ship can use this turn for clinic care. It counts only if it has a real
// id, its result type is 1 and its owner is among the crew aboard; otherwise the discount stays as
// the ally left it. The talent is worth the owner's skill plus 10, so skill 6 on top of an ally's
// 10% gives 26%. It is retained so that heal can pass it on.
void KVZoneSpiceHallDoctorCrew::addTalentLine(KVELinearLayer* layout) {
    KVMapShipSprite* ship = regionMap->getShipSprite();
    KVETalentModel* talent =
        getGameDb()->readTalentUsableRandom(getGameData()->getTurn(), kClinicTalentAction, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) return;
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    if (owner == nullptr) return;
    discountPercent += owner->getSkillByKey(talent->getSkillType()) + 10;
    setClinicTalent(talent);
    addPaneIconLine(
        layout,
        CCString::createWithFormat("%s's %s Talent grants us a %d%% discount for our crew's medical care.",
                                   owner->getDisplayName().c_str(), talent->getTalentName().c_str(), discountPercent)
            ->getCString(),
        talent->iconPath().c_str(), kKWGFontSmallWhite);
}

void KVZoneSpiceHallDoctorCrew::heal(engine::CCObject*) {
    if (!canHeal) {
        refuse("Too many crew are selected for the available supplies.");
        return;
    }
    // canHeal dates from the last updateTotals, so the credits are compared again at the moment of
    // paying.
    if (totalCost > money()) {
        refuse("Cannot afford to pay the medical bills.");
        return;
    }
    if (rowCount == 0) {
        refuse("No crew need healing.");
        return;
    }
    // Touches are off while the service runs, which keeps a second tap from starting another
    // payment. Each way out below this point must switch them on again.
    dispatchTouches(false);
    playSfx11();
    KVEZoneCrewResultModel* record = KVEZoneCrewResultModel::create();
    record->setCost(totalCost);
    addCheckedCrew(record);
    if (record->getItems()->count() == 0) {
        refuse("No crew selected for heal.");
        dispatchTouches(true);
        return;
    }
    record->setTalent(clinicTalent);
    zoneDelegate->performMedic(record);
    // Dropped only after performMedic returns, so the talent in the record stays alive during the
    // call. The next pane looks for a new one.
    setClinicTalent(nullptr);
    // The record's enabled flag decides whether the visit is completed; when it is off,
    // finishCrewService is skipped and only the touches come back.
    if (record->isEnabled()) finishCrewService(record, kClinicEarliestTurn, true);
    dispatchTouches(true);
}

void KVZoneSpiceHallDoctorCrew::invertSelection(engine::CCObject*) {
    invertCrewRows();
}

engine::extension::CCTableViewCell* KVZoneSpiceHallDoctorCrew::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                                unsigned int index) {
    // The table index is used directly as the position in rows. The price shown is the member's
    // own, before any ally or talent discount.
    auto* member = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(index));
    return crewCell(table, member,
                    CCString::createWithFormat("%d / %d HP", member->getHealth(), member->getMaxHealth())->getCString(),
                    "", CCString::createWithFormat("$%d", member->getServiceCost())->getCString());
}

void KVZoneSpiceHallDoctorCrew::tableCellTouched(engine::extension::CCTableView*,
                                                 engine::extension::CCTableViewCell* cell) {
    toggleCrewRow(cell);
}
