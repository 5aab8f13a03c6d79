// How the map-game activity reports what it did: the table row describing a
// learned rumor and the HUD event entries of talents that fired. Rows and
// entries are classes of the layers above the rules, so the app installs
// an implementation at start-up (KVMapGameActivity::setReports); without
// one the game rules still run and nothing is reported.
#pragma once

#include <string>

class KVEGenericTableItem;
class KVEShipsLogModel;
class KVETalentModel;

class KVActivityReports {
public:
    // A rumor just learned; refId is -1 when none was.
    struct Rumor {
        int kind = 0;    // 1 zone, 2 system, 3 quadrant
        int refId = -1;  // the rumor's type
        int turnStarted = 0;
        std::string title;
        std::string text;
        std::string cornerText;
    };

    virtual ~KVActivityReports() = default;

    // The table row of a learned rumor: itemId = kind, refId, disabled =
    // turnStarted, title, text and cornerText.
    virtual KVEGenericTableItem* rumorItem(const Rumor& rumor) = 0;
    // The event entry made from that row, marked with the member holding the
    // talent, showing the talent's icon and the given text.
    virtual KVEShipsLogModel* rumorEntry(int turn, KVEGenericTableItem* item, int characterId,
                                         const std::string& iconPath, const std::string& text) = 0;
    // A talent's event entry (headline, talent, the talent's job name), with
    // a second text line when detail is not empty, marked with the holder.
    virtual KVEShipsLogModel* talentEntry(int turn, const std::string& title, KVETalentModel* talent,
                                          const std::string& jobName, const std::string& detail, int characterId) = 0;
};
