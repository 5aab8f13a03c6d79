/*
 * Answers an approach builder's questions from the state of the mission run at the moment of each
 * call, keeping nothing itself but a reference to that run. Names, fees and standing therefore
 * follow a change of zone, segment or money between two calls. The local contact is stored, but on
 * the run: findLocalContact has to come first, and localName, localTitle and addInfluenceRow then
 * read what it left there.
 */
#include "game/missionrun/KVMissionApproachTerms.h"

#include "db/KWGGameDb.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

// The thresholds are inclusive: Rep 26 is well known and 25 is not, and a government rating of 4
// means a palace while 3 means none.
constexpr int kTermsWellKnownRep = 26;
constexpr int kTermsSpiceHall = 3;
constexpr int kTermsPalace = 4;
constexpr int kTermsExchange = 4;

}  // namespace

KVMissionApproachTerms::KVMissionApproachTerms(KVZoneMissionRun& run) : run(run) {}

int KVMissionApproachTerms::rep() const {
    return run.getZoneFactionRank()->getRep();
}

bool KVMissionApproachTerms::wellKnown() const {
    return rep() >= kTermsWellKnownRep;
}

bool KVMissionApproachTerms::spiceHall() const {
    return run.getZone()->getSpiceRating() >= kTermsSpiceHall;
}

bool KVMissionApproachTerms::palace() const {
    return run.getZone()->getGovRating() >= kTermsPalace;
}

bool KVMissionApproachTerms::exchange() const {
    return run.getZone()->getEconRating() >= kTermsExchange;
}

const char* KVMissionApproachTerms::zoneFaction() const {
    return factionName(run.getZone()->getFactionId());
}

std::string KVMissionApproachTerms::segmentDesc() const {
    return run.getMissionSegment()->getSegmentDesc();
}

std::string KVMissionApproachTerms::itemName() const {
    return run.getGameDb()->readGameMissionItem(run.getMission()->getId())->getItemName();
}

std::string KVMissionApproachTerms::contactName() const {
    return run.getContact()->fullName();
}

std::string KVMissionApproachTerms::contactTitle() const {
    return run.getContact()->title();
}

// The product is cut to whole money, not rounded: a share of 0.05 of 1250 due is 62.5, and the row
// quotes 62.
std::string KVMissionApproachTerms::fee(float share) const {
    const float due = static_cast<float>(run.computePaymentDue());
    return formatMoney(static_cast<int>(share * due));
}

// Our money must be strictly above the uncut product: with 1000 due and a share of 0.1, holding
// 100 is refused and 101 is enough.
bool KVMissionApproachTerms::canPay(float share) const {
    const float due = static_cast<float>(run.computePaymentDue());
    return static_cast<float>(run.getGameData()->getMoney()) > share * due;
}

// The result goes onto the run even when nobody was found; an id of -1 marks that case.
bool KVMissionApproachTerms::findLocalContact() {
    run.setLocalContact(run.findLocalContact());
    return run.getLocalContact()->getId() != -1;
}

std::string KVMissionApproachTerms::localName() const {
    return run.getLocalContact()->getDisplayName();
}

std::string KVMissionApproachTerms::localTitle() const {
    return run.getLocalContact()->title();
}

void KVMissionApproachTerms::addInfluenceRow(const char* title, const std::string& text, int optionId) {
    KVEGameContactModel* local = run.getLocalContact();
    run.addOptionRow(title, text,
                     rowFormat("%s's Influence (%d) + Captain's Charisma", local->getDisplayName().c_str(),
                               local->getInfluenceScore()),
                     optionId, "clist_result_passenger.png");
}

void KVMissionApproachTerms::addPalaceHandoverRow(const char* insultTitle, int insultOption,
                                                  const std::string& insultText, const char* knownTitle,
                                                  const std::string& knownText) {
    if (!palace()) {
        return;
    }
    // With a palace exactly one row is added: Rep 26 offers option 59, Rep 25 offers insultOption.
    if (wellKnown()) {
        run.addOptionRow(knownTitle, knownText, "", 59, KVApproachIcon::RepMixed);
    } else {
        run.addOptionRow(insultTitle, insultText, "", insultOption, KVApproachIcon::RepLoss);
    }
}
