// The weapons a cinematic puts into its actors' hands for a scene. Staging
// changes the crew members' in-memory weapon model and weapon id (the same
// models the rest of the game reads and saves); the loan remembers what each
// member held before its first change and gives it back when the scene ends,
// however it ends.
#pragma once

#include <vector>

class KVEGameCharacterModel;
class KVEWeaponModel;

class KVCinemaWeaponLoan {
public:
    KVCinemaWeaponLoan() = default;
    ~KVCinemaWeaponLoan();
    KVCinemaWeaponLoan(const KVCinemaWeaponLoan&) = delete;
    KVCinemaWeaponLoan& operator=(const KVCinemaWeaponLoan&) = delete;

    // Hands the member the weapon model (null: an empty one); with a weapon
    // id of 0 or more the member's weapon id becomes it, with -1 it stays.
    void lend(KVEGameCharacterModel* member, KVEWeaponModel* weapon, int weaponId);
    // Gives every member back its own weapon model and id; later calls do nothing.
    void restoreAll();
    bool isEmpty() const { return m_loans.empty(); }

private:
    struct Loan {
        KVEGameCharacterModel* member;  // retained
        KVEWeaponModel* weapon;         // retained; null when the member had none
        int weaponId;
    };
    std::vector<Loan> m_loans;
};
