#include "models/KVEModelWords.h"

namespace {

// What the models show before the rules kit installs its words.
class BlankModelWords : public KVEModelWords {
public:
    const char* factionShortName(int) const override { return ""; }
    const char* factionMotto(int) const override { return ""; }
    const char* shipWeaponTypeName(int) const override { return ""; }
    float armorReduction(int, int) const override { return 0.0f; }
    float shieldReduction(int, int) const override { return 0.0f; }
};

const KVEModelWords* g_modelWords = nullptr;  // installed words; null = blank ones

}  // namespace

KVEModelWords::~KVEModelWords() = default;

void KVEModelWords::install(const KVEModelWords* words) {
    g_modelWords = words;
}

const KVEModelWords& KVEModelWords::current() {
    static const BlankModelWords blank;
    return g_modelWords != nullptr ? *g_modelWords : blank;
}
