// A small craft type plus the weapon row the craft shop links to it, and the
// paths of its pictures.
#pragma once

#include <string>

#include "models/KVESmallCraftModelBase.h"

class KVEShipWeaponModel;

class KVESmallCraftModel : public KVESmallCraftModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVESmallCraftModel* create();
    ~KVESmallCraftModel() override;

    // The linked weapon; null when not linked.
    KVEShipWeaponModel* getWeapon() const { return m_weapon; }
    void setWeapon(KVEShipWeaponModel* weapon);

    // Queries: "ships/<pngPath>.png" and "<pngPath>_top.png".
    std::string imagePath() const;
    std::string topImagePath() const;

private:
    KVEShipWeaponModel* m_weapon = nullptr;  // retained; null = none
};
