// The gates of a quadrant as the save's galaxy holds them. Header only.
#pragma once

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "models/KVEMapGateModel.h"

// A direction of an active gate of the quadrant, as seen from it; 0 when
// the quadrant has none.
inline int gateDirectionFrom(KWGGameDb& gameDb, int quadrantId) {
    engine::CCDictionary* gates = gameDb.readMapGatesActive();
    engine::CCDictElement* element = nullptr;
    for (element = gates->firstElement(); element != nullptr; element = element->nextElement()) {
        auto* gate = static_cast<KVEMapGateModel*>(element->getObject());
        if (gate->getQuadrant1_id() == quadrantId) {
            return gate->getQuadrant1_dir();
        }
        if (gate->getQuadrant2_id() == quadrantId) {
            return gate->getQuadrant2_dir();
        }
    }
    return 0;
}
