/*
 * Converts activity results into display models: rumorItem fills a table row, rumorEntry builds a
 * log entry from such a row, and talentEntry builds one from a talent.
 */
#include "ui/lists/KVActivityLogReports.h"

#include "rules/KVEShipsLogModel.h"
#include "ui/lists/KVEGenericTableItem.h"

// Constructed on the first call; later calls return the same object.
KVActivityLogReports& KVActivityLogReports::shared() {
    static KVActivityLogReports reports;
    return reports;
}

KVEGenericTableItem* KVActivityLogReports::rumorItem(const Rumor& rumor) {
    KVEGenericTableItem* item = KVEGenericTableItem::create();
    item->setRefId(rumor.refId);
    // The early return leaves the row as init made it, with empty texts and a disabled flag of 1.
    if (rumor.refId == -1) {
        return item;
    }
    item->setItemId(rumor.kind);
    // Replaces the 1 that init put in the disabled flag.
    item->setDisabled(rumor.turnStarted);
    item->setTitle(rumor.title);
    item->setText(rumor.text);
    item->setCornerText(rumor.cornerText);
    return item;
}

KVEShipsLogModel* KVActivityLogReports::rumorEntry(int turn, KVEGenericTableItem* item, int characterId,
                                                   const std::string& iconPath, const std::string& text) {
    KVEShipsLogModel* entry = KVEShipsLogModel::createFromTableItem(turn, item);
    entry->setCharacterId(characterId);
    entry->setIconName(iconPath);
    entry->setSubtitle(text);
    return entry;
}

KVEShipsLogModel* KVActivityLogReports::talentEntry(int turn, const std::string& title, KVETalentModel* talent,
                                                    const std::string& jobName, const std::string& detail,
                                                    int characterId) {
    KVEShipsLogModel* entry = KVEShipsLogModel::createTalentEntry(turn, title, talent, jobName);
    // An empty detail is not passed on, so the entry keeps the detail createTalentEntry gave it.
    if (!detail.empty()) {
        entry->setDetail(detail);
    }
    entry->setCharacterId(characterId);
    return entry;
}
