/*
 * Creates hull rows, holds the linked component summary for as long as the row lives, and derives
 * both picture paths from the skin name.
 */
#include "models/KVEShipTypeModel.h"

#include "models/KVEShipComponentModel.h"
#include "models/RowLink.h"
#include "models/RowText.h"

KVEShipTypeModel* KVEShipTypeModel::create() {
    return createRow<KVEShipTypeModel>();
}

KVEShipTypeModel::~KVEShipTypeModel() {
    dropRowLink(m_componentSummary);
}

void KVEShipTypeModel::setComponentSummary(KVEShipComponentModel* summary) {
    // Replaces any earlier summary; the destructor drops whichever one is held last.
    replaceRowLink(m_componentSummary, summary);
}

std::string KVEShipTypeModel::imagePath() const {
    // The skin name goes in unchanged, so it must match the picture's file name without the
    // extension.
    return rowFormat("ships/%s.png", getSkinName().c_str());
}

std::string KVEShipTypeModel::topImagePath() const {
    return rowFormat("ships/%s_top.png", getSkinName().c_str());
}
