// The collapse of the laboratory: how the fight went (a trap seen in time,
// the wanted man dead or alive, or the crew overpowered by the vat-grown
// creature), explosions tearing the lab apart, and the crew's conclusion by
// the outcome.
#pragma once

#include "game/cinema/KVCinemaLab.h"

class KVRegionMapBase;

class KVCinema5422 : public KVCinemaLab {
public:
    static KVCinema5422* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema5422();
    void playStep(int step) override;

private:
    void queueOutcomeLines();
    void blowUpLab();
    void queueConclusion();
};
