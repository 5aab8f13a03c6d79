// The component hover: a weapon's crippling effects by its attack type on a
// full-size screen, the card alone on a compact one and for other
// components, and a build that happens once.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "rules/EffectDescriptions.h"
#include "ui/hovers/KVHoverLateBindShipComp.h"

namespace uitest {
namespace {

// Shows one component under three combinations of component type and screen size and checks when
// the crippling effects appear beside the card. The list needs both a weapon type and a full-size
// screen; the card under tag 1 is there in every case. It is built at the first show and
// afterwards only takes over the hover's anchor.
class KVHoverShipCompTest : public GameDataUiTest {
protected:
    KVHoverShipCompTest() : GameDataUiTest("comphover") {}

    // The type is set to 4 here, but the test overwrites it while the weapon stays attached. The
    // case with type 2 thus shows that the component type decides, not the presence of a weapon.
    KVEShipDeckCompartmentModel* weaponComponent(int attackType) {
        KVEShipDeckCompartmentModel* made = KVEShipDeckCompartmentModel::create();
        made->setComponentType(4);
        made->setComponentSize(2);
        made->setComponentPng("icon_prop_slots.png");
        made->setComponentName("Lance");
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->setAttackType(attackType);
        weapon->setRange(2);
        made->setWeapon(weapon);
        return made;
    }
    std::string effectName(int id) { return shipEffectOwnerLabel(*dataDb.readShipEffect(id)); }
};

TEST_F(KVHoverShipCompTest, WeaponListsItsCripplingEffectsOnlyOnAFullScreen) {
    const struct {
        int type;
        bool compact;
        bool effects;
    } cases[] = {{4, false, true}, {4, true, false}, {2, false, false}};
    for (const auto& c : cases) {
        KVEShipDeckCompartmentModel* component = weaponComponent(5);
        component->setComponentType(c.type);
        // The hover gets the same database that effectName reads, so the expected labels and the
        // shown ones come from the same rows.
        KVHoverLateBindShipComp* hover = KVHoverLateBindShipComp::create(component, c.compact, 0, &dataDb);
        ASSERT_NE(hover, nullptr);
        show(hover);
        EXPECT_EQ(hover->getChildrenCount(), 0u);
        hover->setVisible(true);
        // The heading stands for the whole effect section. Looking for it gives a yes or no for
        // each case, so its absence is checked as firmly as its presence.
        const bool heading = showsLabelText(
            hover, "  When a Crippling Hit is scored, one of the two base Crippling Effects is applied.");
        EXPECT_EQ(heading, c.effects) << c.type << " compact " << c.compact;
        if (c.effects) {
            // Attack type 5: base effects 23 and 24, prime effect 25.
            for (int id : {23, 24, 25}) {
                EXPECT_TRUE(showsLabelText(hover, effectName(id))) << id;
            }
        }
        engine::CCNode* content = hover->getChildByTag(1);
        ASSERT_NE(content, nullptr);
        hover->setVisible(false);
        hover->setAnchorPoint(engine::CCPoint(1, 1));
        // The anchor was changed while the hover was hidden, and this show has to hand it to the
        // content already built.
        hover->setVisible(true);
        EXPECT_EQ(hover->getChildByTag(1), content) << "built once";
        EXPECT_TRUE(content->getAnchorPoint().equals(engine::CCPoint(1, 1)));
    }
}

}  // namespace
}  // namespace uitest
