// The common base of the concrete walking figures (the map ship, crew and
// creatures in ground combat): a walking sprite that names its class. The
// figures supply the walking hooks.
#pragma once

#include <string>

#include "ui/widgets/KVEBaseSprite.h"

class KVECharacterSprite : public KVEBaseSprite {
public:
    bool init() override;
    std::string className() override;

protected:
    KVECharacterSprite() = default;
};
