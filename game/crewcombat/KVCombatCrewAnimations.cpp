// The fighters' animations at the first turn effects: the people's
// skeletons fade between their stands, attacks, buffs, hits and misses over
// 0.1 s, on mix data shared by every fighter of one skeleton family, and
// every figure holds still for 1 to 4 seconds before its stand, so that the
// figures do not breathe in step.
#include <string>
#include <utility>
#include <vector>

#include "engine/CCArray.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/KVEGameCharacterModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimationStateData.h"

namespace {

constexpr float kStanceMix = 0.1f;  // seconds
const char* const kEmptyAnimation = "Empty Animation";

// Creatures and machines keep their own animations, with no fades.
bool kindHasOwnAnimations(int kind) {
    return kind == 3 || kind == 4 || kind == 5 || kind == 6;
}

using Mix = std::pair<std::string, std::string>;

void bothWays(std::vector<Mix>& mixes, const std::string& a, const std::string& b) {
    mixes.emplace_back(a, b);
    mixes.emplace_back(b, a);
}

// Every fade the people's families play, from the first animation to the
// second.
std::vector<Mix> stanceMixes() {
    const std::vector<std::string> oneHanded = {"Stand weapon_blade_sabre", "Stand weapon_pistol"};
    const std::vector<std::string> twoHanded = {"Stand weapon_lmg", "Stand weapon_snubber", "Stand weapon_sniper"};
    std::vector<Mix> mixes;
    for (const auto* stands : {&oneHanded, &twoHanded}) {
        for (const std::string& stand : *stands) {
            mixes.emplace_back(kEmptyAnimation, stand);
        }
    }
    for (const char* reaction : {"Hit Generic 1H", "Hit Generic 2H", "Miss Generic 1H", "Miss Generic 2H"}) {
        mixes.emplace_back(kEmptyAnimation, reaction);
    }
    for (const auto& [stands, hands] : {std::make_pair(&oneHanded, "1H"), std::make_pair(&twoHanded, "2H")}) {
        for (const std::string& stand : *stands) {
            for (const char* move : {"Buff Generic ", "Hit Generic ", "Miss Generic "}) {
                bothWays(mixes, stand, move + std::string(hands));
            }
        }
    }
    for (const std::string& stand : oneHanded) {
        mixes.emplace_back("Attack Grenade weapon_pistol", stand);
    }
    for (const std::string& stand : twoHanded) {
        mixes.emplace_back("Attack Grenade weapon_lmg", stand);
    }
    bothWays(mixes, "Stand weapon_blade_sabre", "Attack Blade 1");
    bothWays(mixes, "Stand weapon_lmg", "Attack MG");
    bothWays(mixes, "Stand weapon_snubber", "Attack Snubber");
    bothWays(mixes, "Stand weapon_sniper", "Attack Sniper");
    bothWays(mixes, "Stand weapon_pistol", "Attack Pistol");
    return mixes;
}

}  // namespace

// Names the skeleton files lack are left without a fade.
void KVCombatCrew::setupAnimationMixes(KVCombatCharacterSprite* fighter) {
    spine::SkeletonAnimation* skeleton = fighter->getFigure();
    if (skeleton == nullptr) {
        return;
    }
    spine::spAnimationStateData*& shared = animationData[fighter->getMember()->isMale() ? 0 : 1];
    if (shared == nullptr) {
        shared = new spine::spAnimationStateData(*skeleton->getSkeletonData());
        for (const Mix& mix : stanceMixes()) {
            shared->setMix(mix.first, mix.second, kStanceMix);
        }
    }
    // Shared data names the animations of its own skeleton: a figure drawn
    // from other files keeps its own data, given the same fades.
    if (&shared->getSkeletonData() != skeleton->getSkeletonData()) {
        for (const Mix& mix : stanceMixes()) {
            skeleton->setMix(mix.first.c_str(), mix.second.c_str(), kStanceMix);
        }
        return;
    }
    skeleton->setAnimationStateData(shared);
}

void KVCombatCrew::fightersStand(const std::vector<int>& waits) {
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
        KVEGameCharacterModel* member = figure->getMember();
        if (!kindHasOwnAnimations(member->getCharacterId())) {
            setupAnimationMixes(figure);
        }
        const int stillSeconds = waits[i];
        spine::SkeletonAnimation* skeleton = figure->getFigure();
        if (skeleton == nullptr) {
            continue;
        }
        skeleton->setAnimation(0, kEmptyAnimation, false);
        skeleton->addAnimation(0, member->standAnimationName().c_str(), true, static_cast<float>(stillSeconds));
        figure->replayEffectLoops();
    }
}
