/*
 * Shows a faction box made from a standing row that the caller passes in, so no running game is
 * needed. Creation stores the row and its faction id, the first show hands both to the static
 * builder in KVHoverLateBindFaction, and once that has succeeded later shows only switch
 * visibility.
 */
#include "ui/hovers/KVHoverLateBindFactionByModel.h"

#include <vector>

#include "models/KVECharacterRankModel.h"
#include "ui/hovers/KVHoverLateBindFaction.h"

using engine::CCPoint;

KVHoverLateBindFactionByModel* KVHoverLateBindFactionByModel::create(KVECharacterRankModel* rank) {
    auto* hover = started(new KVHoverLateBindFactionByModel());
    if (hover == nullptr) {
        return nullptr;
    }
    hover->setFactionId(rank != nullptr ? rank->getFactionId() : 0);
    hover->setRank(rank);
    return hover;
}

KVHoverLateBindFactionByModel::~KVHoverLateBindFactionByModel() {
    if (m_rank != nullptr) {
        m_rank->release();
    }
}

KVECharacterRankModel* KVHoverLateBindFactionByModel::getRank() {
    return m_rank;
}
void KVHoverLateBindFactionByModel::setRank(KVECharacterRankModel* rank) {
    if (rank == m_rank) {
        return;
    }
    // The new row is retained before the old one is released. A box that is already built keeps
    // its content.
    if (rank != nullptr) rank->retain();
    if (m_rank != nullptr) m_rank->release();
    m_rank = rank;
}
int KVHoverLateBindFactionByModel::getFactionId() {
    return m_factionId;
}
void KVHoverLateBindFactionByModel::setFactionId(int factionId) {
    m_factionId = factionId;
}
int KVHoverLateBindFactionByModel::getWidth() {
    return m_width;
}
void KVHoverLateBindFactionByModel::setWidth(int width) {
    m_width = width;
}

void KVHoverLateBindFactionByModel::setVisible(bool visible) {
    CCNode::setVisible(visible);
    if (!visible || isBuilt()) {
        return;
    }
    // The empty panel list leaves out conflicts. On failure the hover stays unbuilt with its width
    // unchanged, so the next show tries again.
    if (KVHoverLateBindFaction::buildStandingBox(this, m_factionId, m_rank, {})) {
        m_width = 450;
    }
}
