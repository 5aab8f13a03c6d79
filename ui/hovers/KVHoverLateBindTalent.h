// The hover of a talent button in ship combat: the talent's icon, its name
// and what it does in a ship battle. Stores only the talent and builds its
// content on the first show; later shows only re-anchor it.
#pragma once

#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBind.h"

class KVETalentModel;
class KWGDataDb;

class KVHoverLateBindTalent : public KVHoverLateBind, public KWGInterfaceBuilder {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    static KVHoverLateBindTalent* create(KVETalentModel* talent, int groupId, KWGDataDb* dataDb);
    virtual bool init(KVETalentModel* talent);

    // The talent explained and the game data its ship effects are read
    // from (neither retained).
    virtual KVETalentModel* getTalent();
    virtual void setTalent(KVETalentModel* talent);
    virtual KWGDataDb* getDataDb();
    virtual void setDataDb(KWGDataDb* dataDb);

    // Showing builds the content the first time.
    void setVisible(bool visible) override;

protected:
    KVHoverLateBindTalent() = default;

private:
    void buildContent();

    KVETalentModel* m_talent = nullptr;  // not retained; null = none
    KWGDataDb* m_dataDb = nullptr;       // not retained; null = none
};
