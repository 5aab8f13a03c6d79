/*
 * Swaps weapons in the actors' hands: lend notes a member's own weapon and id, and restoreAll,
 * which the destructor also runs, puts them back.
 */
#include "game/cinema/KVCinemaWeaponLoan.h"

#include "engine/ccMacros.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEWeaponModel.h"

KVCinemaWeaponLoan::~KVCinemaWeaponLoan() {
    restoreAll();
}

void KVCinemaWeaponLoan::lend(KVEGameCharacterModel* member, KVEWeaponModel* weapon, int weaponId) {
    if (member == nullptr) return;
    bool known = false;
    for (const Loan& loan : m_loans) known = known || loan.member == member;
    // A second loan to the same member adds no record; otherwise restoreAll would finish by
    // handing back the first loaned weapon as the member's own.
    if (!known) {
        KVEWeaponModel* own = member->getWeapon1();
        CC_SAFE_RETAIN(member);
        CC_SAFE_RETAIN(own);
        m_loans.push_back({member, own, member->getWeapon1Id()});
    }
    member->setWeapon1(weapon != nullptr ? weapon : KVEWeaponModel::create());
    if (weaponId >= 0) member->setWeapon1Id(weaponId);
}

void KVCinemaWeaponLoan::restoreAll() {
    for (const Loan& loan : m_loans) {
        loan.member->setWeapon1(loan.weapon);
        loan.member->setWeapon1Id(loan.weaponId);
        CC_SAFE_RELEASE(loan.weapon);
        loan.member->release();
    }
    m_loans.clear();
}
