// What the map-game activity reports, as the screens show it: a learned
// rumor becomes a row of the generic table item kind, and a talent that fired
// becomes a ship's-log entry for the HUD event list. The application installs
// the one instance at launch (KVMapGameActivity::setReports).
#pragma once

#include "rules/activity/KVActivityReports.h"

class KVActivityLogReports : public KVActivityReports {
public:
    static KVActivityLogReports& shared();

    // An autoreleased row; when nothing was learned only its refId (-1) is
    // set, the rest stays as a new row has it.
    KVEGenericTableItem* rumorItem(const Rumor& rumor) override;
    // The news entry of the row, with the talent holder, the talent's icon
    // and the talent line as its subheading.
    KVEShipsLogModel* rumorEntry(int turn, KVEGenericTableItem* item, int characterId, const std::string& iconPath,
                                 const std::string& text) override;
    // The talent's entry, with detail as its further line when not empty.
    KVEShipsLogModel* talentEntry(int turn, const std::string& title, KVETalentModel* talent,
                                  const std::string& jobName, const std::string& detail, int characterId) override;
};
