// The faction hover where no game is running (the star-atlas preview of the
// new-game wizard): the faction's name with the player's reputation, its
// motto and the rank, permit and edict of a standing row the caller already
// holds. It lists no conflicts. Built on its first show and never refreshed.
// Screens get it from their hover layer (KVXHoverLayer::makeFactionHoverByModel).
#pragma once

#include "ui/hovers/KVHoverLateBind.h"

class KVECharacterRankModel;

class KVHoverLateBindFactionByModel : public KVHoverLateBind {
public:
    // Creation: hidden, unbuilt, anchored at its upper left, for the row's
    // faction; null on failure.
    static KVHoverLateBindFactionByModel* create(KVECharacterRankModel* rank);
    ~KVHoverLateBindFactionByModel() override;

    // The standing shown (retained).
    virtual KVECharacterRankModel* getRank();
    virtual void setRank(KVECharacterRankModel* rank);
    // The faction shown, taken from the row at creation.
    virtual int getFactionId();
    virtual void setFactionId(int factionId);
    // The content width; 450 once built.
    virtual int getWidth();
    virtual void setWidth(int width);

    // Showing builds the content the first time.
    void setVisible(bool visible) override;

protected:
    KVHoverLateBindFactionByModel() = default;

private:
    KVECharacterRankModel* m_rank = nullptr;  // retained; null = none
    int m_factionId = 0;                      // 0 = the independents
    int m_width = 0;                          // 0 until built
};
