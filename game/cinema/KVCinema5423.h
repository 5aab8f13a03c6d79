// Inside the laboratory's core: a containment vat with rising bubbles holds
// the wanted man, badly wounded; the room shakes and a vat-grown creature
// shows itself.
#pragma once

#include "game/cinema/KVCinemaLab.h"

class KVRegionMapBase;

class KVCinema5423 : public KVCinemaLab {
public:
    static KVCinema5423* create(int blockId, KVRegionMapBase* regionMap);

    void buildScript() override;
    std::string titleText() override;

protected:
    KVCinema5423();
    void playStep(int step) override;

private:
    void addVat();
    void addBubbles();
    void showCreature();
};
