/*
 * Ties each kind of amount to one numbered spare value of the card, through two switches that have
 * to agree. If get and set named different values for a kind, add would read one amount and
 * overwrite another.
 */
#include "game/orbitops/KVOrbitalCardAmounts.h"

#include "models/KVEExplorerResultModel.h"

int KVOrbitalCardAmounts::get(const KVEExplorerResultModel* card, Kind kind) {
    switch (kind) {
    case TurnsSpent:
        // Turns sit in value 11, apart from the rest, which follow the enum's order from value 1
        // to 8.
        return card->getExtraValue11();
    case FuelSpent:
        return card->getExtraValue1();
    case CreditReward:
        return card->getExtraValue2();
    case CrewDamage:
        return card->getExtraValue3();
    case CrewHurtCount:
        return card->getExtraValue4();
    case ComponentDamage:
        return card->getExtraValue5();
    case ComponentCount:
        return card->getExtraValue6();
    case IntelRecords:
        return card->getExtraValue7();
    // CargoCount has no case of its own and lands here, so a new kind without a case would share
    // its value.
    default:
        return card->getExtraValue8();
    }
}

void KVOrbitalCardAmounts::set(KVEExplorerResultModel* card, Kind kind, int value) {
    switch (kind) {
    case TurnsSpent:
        card->setExtraValue11(value);
        break;
    case FuelSpent:
        card->setExtraValue1(value);
        break;
    case CreditReward:
        card->setExtraValue2(value);
        break;
    case CrewDamage:
        card->setExtraValue3(value);
        break;
    case CrewHurtCount:
        card->setExtraValue4(value);
        break;
    case ComponentDamage:
        card->setExtraValue5(value);
        break;
    case ComponentCount:
        card->setExtraValue6(value);
        break;
    case IntelRecords:
        card->setExtraValue7(value);
        break;
    default:
        card->setExtraValue8(value);
        break;
    }
}

void KVOrbitalCardAmounts::add(KVEExplorerResultModel* card, Kind kind, int delta) {
    set(card, kind, get(card, kind) + delta);
}
