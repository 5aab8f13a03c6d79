/*
 * Holds the draw's traits and applied talent alive by reference count, from the moment they are
 * handed in until the destructor gives them up.
 */
#include "game/exploration/KVExplorationDraw.h"

#include "engine/CCArray.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVETalentModel.h"

KVExplorationDraw::KVExplorationDraw() : m_traits(engine::CCArray::create()) {
    m_traits->retain();
}

KVExplorationDraw::~KVExplorationDraw() {
    m_traits->release();
    if (m_appliedTalent != nullptr) m_appliedTalent->release();
}

void KVExplorationDraw::listTrait(KVEGameCharacterTraitModel* trait) {
    if (trait != nullptr) m_traits->addObject(trait);
}

std::vector<KVEGameCharacterTraitModel*> KVExplorationDraw::listedTraits() const {
    std::vector<KVEGameCharacterTraitModel*> traits;
    for (unsigned int i = 0; i < m_traits->count(); ++i) {
        traits.push_back(static_cast<KVEGameCharacterTraitModel*>(m_traits->objectAtIndex(i)));
    }
    return traits;
}

void KVExplorationDraw::setAppliedTalent(KVETalentModel* talent) {
    // The new talent is retained before the old one is released, so setting the same talent again
    // cannot free it in between.
    if (talent != nullptr) talent->retain();
    if (m_appliedTalent != nullptr) m_appliedTalent->release();
    m_appliedTalent = talent;
}
