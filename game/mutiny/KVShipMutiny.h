// The mutiny on board. When the crew's morale collapses on a voyage the
// region map records a mutiny row and the combat router opens this screen:
// the crew at 25 morale or less (the captain excepted) band together as
// mutineers and demand reparations. The captain ends it with one order
// (fight them with the loyal crew, pay the demand, raise everybody's pay a
// little or a lot) or with a crew talent that calms the crew or makes an
// example of one member. Every outcome is reported as a result row; then
// only "Mutiny Over" is left, which deletes the row and closes the screen.
// Two more tabs list the mutineers and the loyal crew.
#pragma once

#include <string>

#include "ui/base/KVLayerCommandList.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEGenericTableItem;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;

// The orders' command codes.
enum KVMutinyOrder {
    KVMutinyEnd = 1,
    KVMutinyFight = 2,
    KVMutinyPayReparations = 3,
    KVMutinyRaisePaySmall = 4,
    KVMutinyRaisePayLarge = 5,
};

// The tabs' modes.
enum KVMutinyTab {
    KVMutinyTabOrders = 1,
    KVMutinyTabLoyal = 2,
    KVMutinyTabMutineers = 3,
};

class KVShipMutiny : public KVLayerCommandList {
public:
    // ---- Creation
    static KVShipMutiny* create(KVCombatDelegate* combatDelegate, KVRegionMap* regionMap);
    virtual bool init(KVCombatDelegate* combatDelegate, KVRegionMap* regionMap);
    ~KVShipMutiny() override;

    // ---- Fields (the array setters retain the new array and release the old)
    virtual int getDemand();
    virtual bool isMutinyOpen();
    virtual engine::CCArray* getMutineers();
    virtual void setMutineers(engine::CCArray* mutineers);
    virtual engine::CCArray* getResultRows();
    virtual void setResultRows(engine::CCArray* rows);
    virtual KVCombatDelegate* getCombatDelegate();
    virtual void setCombatDelegate(KVCombatDelegate* delegate);

    // ---- The command list's hooks
    // Tab 1 the orders, 3 the mutineers, 2 the loyal crew.
    void buildTabPane(int tabId) override;
    // The situation text, the orders (or "Mutiny Over") and the talents,
    // then the result rows.
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

    // ---- The orders
    void endMutiny();
    void fightMutineers();
    void payReparations();
    // raise: credits added to every member's pay; spirit: morale each gains.
    void raisePay(int raise, int spirit);

    // The member a "make an example" talent would take: not the captain,
    // the lowest spirit below 200, the first in crew order on ties; null
    // when there is none.
    KVEGameCharacterModel* exampleVictim();

protected:
    KVShipMutiny() = default;

private:
    // Steps of init.
    void addTabs();
    // Counts the demand and the mutineers once (trait changes on the
    // members in memory only).
    void assessMutiny();
    // Steps of buildCommands.
    void addOrderRows(int mutineerCount, int loyal);
    void addTalentRows();
    void showSituation(const std::string& text);
    // The crew lists of tabs 2 and 3.
    void showCrewPane(bool mutineersShown);
    engine::CCNode* crewRow(KVEGameCharacterModel* member, bool mutineersShown, float width);
    // Outcomes of the talents.
    void calmMutiny(KVETalentModel* talent, const std::string& icon);
    void makeExample(KVETalentModel* talent, const std::string& icon);
    void punishVictim(KVEGameCharacterModel* victim, bool executed);
    // Every crew member gains spirit.
    void raiseEveryone(int amount);
    // Ends the mutiny: the row goes to state 2 and is written.
    void closeMutiny();
    void addResult(int kind, const std::string& title, const std::string& text, const std::string& icon);

    KVEGameCombatPendingModel* pending();
    KVMapShipSprite* ourShip();

    KVRegionMap* regionMap = nullptr;            // not retained; the running game
    int demand = 0;                              // credits the crew demands
    bool mutinyOpen = true;                      // false once an order or talent has ended it
    engine::CCArray* mutineers = nullptr;        // retained; KVEGameCharacterModel; empty until assessed
    engine::CCArray* resultRows = nullptr;       // retained; KVEGenericTableItem result rows
    KVCombatDelegate* combatDelegate = nullptr;  // not retained; the router's
};
