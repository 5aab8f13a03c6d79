/*
 * Holds the state of one draw and settles which flags its closing reads. Each closing variant
 * overwrites all the flags, so the last one called wins.
 */
#include "game/orbitops/KVOrbitalDraw.h"

#include "game/orbitops/KVRetainedSlot.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVETalentModel.h"

// A blank talent with id -1 fills the slot, so readers find an object before any talent is used.
KVOrbitalDraw::KVOrbitalDraw() {
    KVETalentModel* blank = KVETalentModel::create();
    blank->setId(-1);
    setUsedTalent(blank);
}

KVOrbitalDraw::~KVOrbitalDraw() {
    KVRetainedSlot::assign(m_drawnCard, static_cast<KVEExplorerResultModel*>(nullptr));
    KVRetainedSlot::assign(m_usedTalent, static_cast<KVETalentModel*>(nullptr));
    for (KVEGameCharacterTraitModel* trait : m_firedTraits) {
        trait->release();
    }
}

void KVOrbitalDraw::setDrawnCard(KVEExplorerResultModel* card) {
    KVRetainedSlot::assign(m_drawnCard, card);
}

void KVOrbitalDraw::setUsedTalent(KVETalentModel* talent) {
    KVRetainedSlot::assign(m_usedTalent, talent);
}

void KVOrbitalDraw::addFiredTrait(KVEGameCharacterTraitModel* trait) {
    if (trait == nullptr) {
        return;
    }
    trait->retain();
    m_firedTraits.push_back(trait);
}

// Also written into the closing flags, so the roll counts even before a variant is called.
void KVOrbitalDraw::setRolledCrewXp(bool award) {
    m_rolledCrewXp = award;
    m_closing.crewXpAward = award;
}

KVOrbitalClosingFlags KVOrbitalDraw::flagsAsRolled() const {
    KVOrbitalClosingFlags flags;
    flags.crewXpAward = m_rolledCrewXp;
    return flags;
}

void KVOrbitalDraw::closeStandard() {
    m_closing = KVOrbitalClosingFlags();
    m_closing.crewXpAward = m_rolledCrewXp;
    m_talentReportForced = false;
}

// The order matters: closeStandard resets the flags to the rolled award, which is then overruled.
void KVOrbitalDraw::closeWithCrewXp() {
    closeStandard();
    m_closing.crewXpAward = true;
}

// Replaces the whole set, so callers wanting the rolled award start from flagsAsRolled.
void KVOrbitalDraw::closeWithTalentReport(const KVOrbitalClosingFlags& flags) {
    m_closing = flags;
    m_talentReportForced = true;
}
