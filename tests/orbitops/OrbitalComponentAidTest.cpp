// Which component helps with each orbital card and how much a protecting
// one spares the crew: every card code 0 to 250, every kind and every level,
// as the operations screen answered before they were tables.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/orbitops/KVOrbitalComponentAid.h"

namespace {

using Kind = KVOrbitalComponentAid::Kind;

}  // namespace

// The map lists just the codes with a kind of their own; a code outside it must fall back to
// TurnSaving. Code 61, for instance, sits between a SalvageCredits code and a Spacewalk code and
// still expects TurnSaving.
TEST(OrbitalComponentAidTest, EachCardCodeAsksForItsKindOfComponent) {
    const std::map<int, Kind> kinds = {
        {10, Kind::CrewProtection}, {11, Kind::CrewProtection}, {12, Kind::CrewProtection}, {13, Kind::ShipDefense},
        {14, Kind::ShipDefense},    {15, Kind::ShipDefense},    {24, Kind::Intel},          {25, Kind::Intel},
        {26, Kind::Intel},          {56, Kind::Intel},          {57, Kind::Intel},          {94, Kind::Intel},
        {58, Kind::SalvageCredits}, {59, Kind::SalvageCredits}, {60, Kind::SalvageCredits}, {116, Kind::SalvageCredits},
        {62, Kind::Spacewalk},      {63, Kind::Spacewalk},      {64, Kind::Spacewalk},
    };
    for (int code = 0; code <= 250; ++code) {
        const auto held = kinds.find(code);
        EXPECT_EQ(KVOrbitalComponentAid::kindOf(code), held != kinds.end() ? held->second : Kind::TurnSaving)
            << "card code " << code;
    }
    // Spacewalk and TurnSaving share component type 23, so a type cannot be turned back into a
    // single kind.
    const std::map<Kind, int> components = {{Kind::CrewProtection, 20}, {Kind::ShipDefense, 21},
                                            {Kind::Intel, 22},          {Kind::SalvageCredits, 24},
                                            {Kind::Spacewalk, 23},      {Kind::TurnSaving, 23}};
    for (const auto& [kind, componentType] : components) {
        EXPECT_EQ(KVOrbitalComponentAid::componentTypeOf(kind), componentType) << static_cast<int>(kind);
    }
}

TEST(OrbitalComponentAidTest, AProtectingComponentsLevelSparesTheCrew) {
    struct Case {
        int level;
        bool spacewalkModule;
        KVOrbitalComponentAid::CrewFactors factors;
    };
    // Levels 0 and 5 give the neutral factors, and level 4 counts only with the spacewalk module:
    // 0.55, 0.7 and 45 with it, neutral without. The percent does not follow from the damage
    // factor: 0.66 goes with 33, not 34, and the neutral percent is 1, not 0.
    const Case cases[] = {
        {0, false, {1.0, 1.0, 1}},   {0, true, {1.0, 1.0, 1}},    {1, false, {0.8, 1.0, 20}},
        {1, true, {0.8, 1.0, 20}},   {2, false, {0.75, 1.0, 25}}, {2, true, {0.75, 1.0, 25}},
        {3, false, {0.66, 0.8, 33}}, {3, true, {0.66, 0.8, 33}},  {4, false, {1.0, 1.0, 1}},
        {4, true, {0.55, 0.7, 45}},  {5, false, {1.0, 1.0, 1}},   {5, true, {1.0, 1.0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.spacewalkModule ? " spacewalk module" : ""));
        const KVOrbitalComponentAid::CrewFactors f = KVOrbitalComponentAid::crewFactors(c.level, c.spacewalkModule);
        // The comparisons are exact, with no tolerance, so a factor reached by arithmetic instead
        // of the plain constant could fail here by its last bit.
        EXPECT_EQ(f.damage, c.factors.damage);
        EXPECT_EQ(f.hurt, c.factors.hurt);
        EXPECT_EQ(f.percent, c.factors.percent);
    }
}
