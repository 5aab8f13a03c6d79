// The buttons of the screens that offer a captain's acts (playing an
// orbital operation's cards, a surface expedition), each with the guards
// that decide whether its press goes on to the act, in the order the screen
// asks them, and the story flags it needs. The orbit (KVWorldOrbit) and the
// zone hub (KVZone) decide by these rows, over the captain's state
// (KVActOfferState); the orbital operations' crew rule (KVOrbitOpsRules)
// shares their crew figures and words; the story check reads the same rows
// for what each act needs.
#pragma once

#include <vector>

#include "game/story/KVActOfferPort.h"

// A guard on an offer: what must hold, in words, the test of it, and what
// the crew says where it fails ("" where the press does nothing).
struct KVActGuard {
    const char* holds;
    bool (*test)(KVActOfferPort& port);
    const char* refusal;
};

// The buttons that offer an act.
enum class KVActButton {
    OrbitalOperation,  // the orbit's operation buttons, a mission step's, their keys
    OrbitalSalvage,    // the orbit's salvage button, a mission step's
    Expedition,        // the zone hub's surface expedition button, its key
    ExpeditionStep,    // the zone hub's mission step tile that asks for an expedition
};

struct KVActOffer {
    KVActButton id;
    int act;
    // The screen and its button, in words.
    const char* button;
    // The orbital operations the button starts (none for another act).
    std::vector<int> operations;
    // The story flags the offer needs (signed: -F for F absent).
    std::vector<int> needs;
    std::vector<KVActGuard> guards;
};

class KVStoryActOffers {
public:
    static constexpr int kOrbitalCard = 1;
    static constexpr int kExploration = 2;

    // An orbital operation takes this many crew members aboard at least,
    // and starts unless more than the share of them is in low spirit.
    static constexpr int kOperationCrew = 5;
    static constexpr float kMutinousShareToStart = 0.7f;
    static constexpr const char* kTooFewForOperation = "We lack the crew required for an orbital operation (min 5).";
    static constexpr const char* kNearMutinous = "The crew is near mutinous and we cannot continue this orbital op.";

    static const std::vector<KVActOffer>& offers();
    // The offer whose button starts the orbital operation, or null.
    static const KVActOffer* orbitalOperation(int opType);
    static const KVActOffer& offer(KVActButton button);
    // The first guard of the offer that fails for the state (a needed flag
    // that does not hold is a guard that says nothing), or null where the
    // press goes on to the act.
    static const KVActGuard* failing(const KVActOffer& offer, KVActOfferPort& port);
};
