// The layout check (engine/layoutcheck/LayoutCheck.h) of the crew screens over a
// launched captain's crew at the desktop, phone and tablet design sizes: the
// crew manifest, the trait list, the talent manifest with a section open,
// the craft pilot screen pinned (its craft panel) and unpinned (the
// selected member's talent pane), and the captain's detail with its panels:
// talents (overview and a selected row), jobs, equipment, the armor list,
// the weapon and gear lists (a member's and a dealer's) and the appearance
// studio.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CrewStage.h"
#include "engine/CCAffineTransform.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCSprite.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewGearList.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/map/KVScreenId.h"
#include "game/map/KVScreens.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusJobList.h"
#include "ui/base/CCScrollViewHover.h"
#include "engine/extensions/CCTableViewCell.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "engine/CCLabelBMFont.h"
#include "game/crew/KVStatusTalentList.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/crew/KVStatusCrewBlobList.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVStatusTalentSummary.h"
#include "ui/base/KVLayer.h"
#include "models/KVEGameCharacterModel.h"
#include "engine/layoutcheck/DrawnFrame.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/StageScreenshot.h"

namespace {

struct CrewLayoutScreen {
    const char* name;
    // Builds the screen in its fixed state; answers the node to check.
    std::function<engine::CCNode*(CrewStage&, KVRegionMap*)> build;
    bool screenshot = false;          // keep a picture of it under the build's screenshots
    bool figure = false;              // the member's figure shows on it
    int detailPanel = 0;              // the detail screen's panel opened over it once shown (0 none)
    const char* seenTitle = nullptr;  // a title that must be in sight, not under another picture
};

// The first label under node that reads text; null when none does.
engine::CCLabelBMFont* labelReading(engine::CCNode* node, const std::string& text) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(node);
    if (label != nullptr && text == label->getString()) return label;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCLabelBMFont* found = labelReading(child, text)) return found;
    }
    return nullptr;
}

class CrewLayoutTest : public CrewStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
public:
    // The fixture's helpers, for the table's builders.
    int craft(int type) { return addCraft(type); }
    std::vector<KVEGameCharacterModel*> members() { return crew(); }
    // The captain's detail screen at the size, shown, with the appearance
    // studio opened over it and settled.
    engine::CCNode* studioOverDetail(const layoutcheck::DesignSize& size);
};

engine::CCNode* sectionZero() {
    engine::CCNode* node = engine::CCNode::create();
    node->setUserObject(engine::CCInteger::create(0));
    return node;
}

engine::CCNode* captainDetail(KVRegionMap* map) {
    return KVStatusCrewDetail::create(map->getShipSprite()->getCaptain(), map);
}

// The equipment panel with the primary weapon's or the first gear's list
// opened over it, as the player opens them.
constexpr int kWeaponListOverEquipment = 100;
constexpr int kGearListOverEquipment = 101;

// Opens a panel over a detail screen that is shown, as the player opens it
// (the panel's button on the detail).
void openDetailPanel(engine::CCNode* screen, int panel) {
    auto* detail = dynamic_cast<KVStatusCrewDetail*>(screen);
    if (detail == nullptr || panel == 0) return;
    if (panel == kWeaponListOverEquipment || panel == kGearListOverEquipment) {
        detail->toggleEquipmentPanel(nullptr);
        auto* equipment = findDescendant<KVStatusCrewEquip>(detail);
        ASSERT_NE(equipment, nullptr);
        // The lists as the app makes them for the panel that opens them.
        KVScreens::install(KVScreenId::CrewWeaponList, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* owner = static_cast<KVStatusCrewEquip*>(args.caller);
            return KVStatusCrewWeaponList::create(owner->getCrewMember(), args.mode, 0, args.regionMap);
        });
        KVScreens::install(KVScreenId::CrewGearList, [](const KVScreenArgs& args) -> engine::CCNode* {
            return KVStatusCrewGearList::create(args.id, args.mode, args.regionMap);
        });
        if (panel == kWeaponListOverEquipment) {
            equipment->changePrimaryWeapon(nullptr);
        } else {
            equipment->changeGear1(nullptr);
        }
        KVScreens::uninstall(KVScreenId::CrewWeaponList);
        KVScreens::uninstall(KVScreenId::CrewGearList);
    } else if (panel == kKVCrewDetailEquipment) {
        detail->toggleEquipmentPanel(nullptr);
    } else {
        detail->toggleStudioPanel(nullptr);
    }
}

engine::CCNode* CrewLayoutTest::studioOverDetail(const layoutcheck::DesignSize& size) {
    openAt(size.width, size.height);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    engine::CCNode* detail = captainDetail(map.get());
    show(detail);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    openDetailPanel(detail, kKVCrewDetailStudio);
    advance(1.0f);
    return detail;
}

const std::vector<CrewLayoutScreen>& crewLayoutScreens() {
    static const std::vector<CrewLayoutScreen> screens = {
        {"CrewManifest", [](CrewStage&, KVRegionMap* map) { return KVStatusCrewList::create(nullptr, map); }, true},
        {"TraitList", [](CrewStage&, KVRegionMap* map) { return KVStatusCrewBlobList::create(nullptr, map); }},
        {"TalentManifest",
         [](CrewStage&, KVRegionMap* map) {
             KVStatusTalentSummary* summary = KVStatusTalentSummary::create(nullptr, map);
             summary->toggleSection(sectionZero());
             return summary;
         },
         true},
        {"CraftPilots",
         [](CrewStage& stage, KVRegionMap* map) {
             auto& test = static_cast<CrewLayoutTest&>(stage);
             test.members()[1]->setJobType(36);
             KVStatusCraftCrewSelect* screen = KVStatusCraftCrewSelect::create(nullptr, map);
             return screen;
         },
         true},
        {"CraftPilotTalents",
         [](CrewStage& stage, KVRegionMap* map) {
             auto& test = static_cast<CrewLayoutTest&>(stage);
             test.members()[1]->setJobType(36);
             KVStatusCraftCrewSelect* screen = KVStatusCraftCrewSelect::create(nullptr, map);
             // Unpinned, the selected member's talent pane shows a moment later.
             screen->onPinTapped(nullptr);
             return screen;
         },
         true},
        {"CrewDetail", [](CrewStage&, KVRegionMap* map) { return captainDetail(map); }, true, true},
        {"TalentList",
         [](CrewStage&, KVRegionMap* map) {
             return KVStatusTalentList::create(map->getShipSprite()->getCaptain(), map);
         }},
        {"TalentListRow",
         [](CrewStage&, KVRegionMap* map) {
             KVStatusTalentList* list = KVStatusTalentList::create(map->getShipSprite()->getCaptain(), map);
             list->selectRow(list->getRowCount() - 1);
             return list;
         },
         true},
        {"JobList",
         [](CrewStage&, KVRegionMap* map) { return KVStatusJobList::create(map->getShipSprite()->getCaptain(), map); },
         true},
        {"Equipment", [](CrewStage&, KVRegionMap* map) { return captainDetail(map); }, true, false,
         kKVCrewDetailEquipment},
        {"WeaponListOverEquipment", [](CrewStage&, KVRegionMap* map) { return captainDetail(map); }, true, false,
         kWeaponListOverEquipment, "Equip Primary Weapon"},
        {"GearListOverEquipment", [](CrewStage&, KVRegionMap* map) { return captainDetail(map); }, true, false,
         kGearListOverEquipment, "Equip Gear"},
        {"ArmorList",
         [](CrewStage&, KVRegionMap* map) {
             return KVStatusCrewArmorList::create(map->getShipSprite()->getCaptain(), kKVEquipListEquip, 0, map);
         },
         true},
        {"WeaponList",
         [](CrewStage&, KVRegionMap* map) {
             return KVStatusCrewWeaponList::create(map->getShipSprite()->getCaptain(), kKVEquipListEquip, 0, map);
         },
         true},
        {"WeaponDealer",
         [](CrewStage&, KVRegionMap* map) {
             KVStatusCrewWeaponList* list = KVStatusCrewWeaponList::create(nullptr, kKVEquipListBuy, 100, map);
             list->setLevelLimit(2);
             list->loadItems();
             return list;
         },
         true},
        {"GearListEmpty",
         [](CrewStage&, KVRegionMap* map) {
             return KVStatusCrewGearList::create(map->getShipSprite()->getCaptain()->getId(), kKVEquipListEquip, map);
         },
         true},
        {"GearDealer",
         [](CrewStage&, KVRegionMap* map) {
             KVStatusCrewGearList* list = KVStatusCrewGearList::create(100, kKVEquipListBuy, map);
             list->setLevelLimit(1);
             list->loadItems();
             return list;
         },
         true},
        {"Studio", [](CrewStage&, KVRegionMap* map) { return captainDetail(map); }, true, true, kKVCrewDetailStudio},
    };
    return screens;
}

std::string crewLayoutSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(CrewLayoutTest, CrewScreensKeepTheirTextsApartAndOnScreen) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    craft(1);
    craft(6);
    for (const CrewLayoutScreen& entry : crewLayoutScreens()) {
        engine::CCNode* screen = entry.build(*this, map.get());
        ASSERT_NE(screen, nullptr) << entry.name;
        ASSERT_NO_FATAL_FAILURE(show(screen));
        openDetailPanel(screen, entry.detailPanel);
        advance(1.0f);
        EXPECT_FALSE(layoutcheck::placedLabels(screen, windowSize()).empty()) << entry.name << " shows no text";
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(screen, windowSize());
        EXPECT_TRUE(faults.empty()) << size.name << " " << entry.name << ":\n  " << ::testing::PrintToString(faults);
        if (entry.seenTitle != nullptr) {
            EXPECT_TRUE(layoutcheck::showsOnScreen(labelReading(screen, entry.seenTitle), screen, windowSize()))
                << size.name << " " << entry.name << " hides its title " << entry.seenTitle;
        }
        if (entry.figure) {
            engine::CCNode* figure = screen->getChildByTag(kKVCrewDetailFigureTag);
            EXPECT_TRUE(figure != nullptr && layoutcheck::showsOnScreen(figure, screen, windowSize()))
                << size.name << " " << entry.name << " draws no figure";
        }
        if (entry.screenshot) {
            const std::string shot =
                std::string(KELVARI_SCREENSHOT_DIR) + "/crew_" + entry.name + "_" + size.name + ".png";
            EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
                frame();
            })) << shot;
        }
        screen->removeFromParent();
    }
}

// The pointer resting on the button that opened a panel, or a finger held
// on it where no pointer exists, shows the button's popup, and the popup
// covers neither the panel's title nor the other buttons of the bar (it
// opened beside the pointer, over both).
TEST_P(CrewLayoutTest, APointerRestingOnAPanelsButtonShowsItsPopupOverNothing) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    const std::pair<const char*, const char*> buttons[] = {
        {"Equipment", "equipment"}, {"Visual Studio", "studio"}, {"Crew Jobs", "jobs"}, {"Crew Talents", "talents"}};
    const bool pointer = std::string(size.name) == "desktop";
    for (const auto& [caption, name] : buttons) {
        engine::CCNode* detail = captainDetail(map.get());
        ASSERT_NO_FATAL_FAILURE(show(detail));
        engine::CCMenuItem* button = menuItemCaptioned(detail, caption);
        ASSERT_TRUE(button != nullptr && button->showsHover()) << caption;
        const engine::CCPoint at = worldCentre(button);
        tap(at);
        advance(1.0f);
        touchBegin(at.x, at.y, 1, pointer ? kHoverTouch : kPlainTouch);
        advance(0.5f);
        EXPECT_TRUE(button->getHover()->isVisible()) << caption << ": the resting pointer or finger shows no popup";
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/crew_pointer_on_" + name + "_" + size.name + ".png";
        layoutcheck::DrawnFrame drawn;
        EXPECT_TRUE(writeStageScreenshot(
            shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] { frame(); }, drawn))
            << shot;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(detail, windowSize(), &drawn);
        EXPECT_TRUE(faults.empty()) << size.name << " " << caption << ":\n  " << ::testing::PrintToString(faults);
        touchEnd(at.x, at.y, 1, pointer ? kHoverTouch : kPlainTouch);
        detail->removeFromParent();
        advance(0.1f);
    }
}

// On the craft pilots screen each craft's pilot block (its note or its
// pilot, on a bar) hides none of the craft's card above it: the card's
// last line (the craft's class) stays in sight.
TEST_P(CrewLayoutTest, ThePilotBlocksHideNoneOfTheCraftCards) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    craft(1);
    craft(6);
    auto* screen = KVStatusCraftCrewSelect::create(nullptr, map.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(screen));
    advance(1.0f);
    ASSERT_NE(screen->getCraftPanel(), nullptr);
    engine::CCArray* cells = screen->getCraftPanel()->getNodes();
    ASSERT_GE(cells->count(), 8u) << "a card, a block, a button and a spacer a craft";
    for (unsigned int i = 0; i + 1 < cells->count(); i += 4) {
        auto* card = static_cast<engine::CCNode*>(cells->objectAtIndex(i));
        auto* block = static_cast<engine::CCNode*>(cells->objectAtIndex(i + 1));
        for (engine::CCNode* part : childrenOf<engine::CCNode>(block)) {
            for (const std::string& fault : layoutcheck::labelsCrossedBy(part, card, windowSize())) {
                ADD_FAILURE() << size.name << " craft " << i / 4 << ": " << fault;
            }
        }
    }
}

// The crew cards under node: the nodes holding a name and a star.
void collectCrewCards(engine::CCNode* node, std::vector<engine::CCNode*>& cards) {
    if (node == nullptr || !node->isVisible()) return;
    if (node->getChildByTag(KVCrewCellName) != nullptr && node->getChildByTag(KVCrewCellStarMenu) != nullptr) {
        cards.push_back(node);
        return;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectCrewCards(static_cast<engine::CCNode*>(children->objectAtIndex(i)), cards);
    }
}

// On the crew manifest a long name shrinks before the card's star and
// faction banner: neither crosses any text of its card.
TEST_P(CrewLayoutTest, ManifestNamesKeepOffTheStarAndBanner) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    engine::CCNode* screen = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(screen));
    advance(1.0f);
    std::vector<engine::CCNode*> cards;
    collectCrewCards(screen, cards);
    ASSERT_GE(cards.size(), 2u);
    for (engine::CCNode* card : cards) {
        for (int tag : {static_cast<int>(KVCrewCellStarMenu), static_cast<int>(KVCrewCellBanner)}) {
            engine::CCNode* cover = card->getChildByTag(tag);
            if (cover == nullptr || !cover->isVisible()) continue;
            for (const std::string& fault : layoutcheck::labelsCrossedBy(cover, card, windowSize())) {
                ADD_FAILURE() << size.name << " " << (tag == KVCrewCellBanner ? "banner" : "star") << ": " << fault;
            }
        }
    }
}

// The detail's two panel titles ("Stats" and the member's rank) stand
// inside their title boxes, not on their edges.
TEST_P(CrewLayoutTest, TheDetailsTitlesStandInTheirBoxes) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    engine::CCNode* screen = captainDetail(map.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(screen));
    advance(1.0f);
    const auto worldBox = [](engine::CCNode* node) {
        return engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, node->getContentSize().width, node->getContentSize().height),
            node->nodeToWorldTransform());
    };
    for (int tag : {kKVCrewDetailStatsTitleTag, kKVCrewDetailRankTag}) {
        engine::CCNode* title = nullptr;
        engine::CCRect text;  // its ink
        for (const layoutcheck::PlacedLabel& placed : layoutcheck::placedLabels(screen, windowSize())) {
            if (placed.node->getTag() != tag) continue;
            title = placed.node;
            text = placed.box;
        }
        ASSERT_NE(title, nullptr) << tag;
        engine::CCNode* box = nullptr;
        engine::CCArray* siblings = title->getParent()->getChildren();
        for (unsigned int i = 0; i < siblings->count(); ++i) {
            auto* node = static_cast<engine::CCNode*>(siblings->objectAtIndex(i));
            if (node->getZOrder() == 1 && node->getAnchorPoint().equals(engine::CCPoint(0.5f, 0))) box = node;
        }
        ASSERT_NE(box, nullptr) << tag;
        const engine::CCRect frame = worldBox(box);
        EXPECT_GE(text.getMinY(), frame.getMinY()) << size.name << " " << tag << ": the title leaves its box";
        EXPECT_LE(text.getMaxY(), frame.getMaxY()) << size.name << " " << tag << ": the title leaves its box";
    }
}

// The appearance screen's rename button stands beside the character's
// name, not under it, before and after a rename to a long name.
TEST_P(CrewLayoutTest, TheStudiosRenameButtonKeepsOffTheName) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    KVStatusCrewStudio* studio = KVStatusCrewStudio::create(map->getShipSprite()->getCaptain(), map.get());
    ASSERT_NE(studio, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(studio));
    advance(1.0f);
    for (const char* name : {"", "Ilse Varro-Castellane"}) {
        if (*name != '\0') {
            studio->onTextEntered(name);
            advance(0.1f);
        }
        engine::CCNode* rename = studio->getChildByTag(kKVStudioRenameMenuTag);
        ASSERT_NE(rename, nullptr);
        for (const std::string& fault : layoutcheck::labelsCrossedBy(rename, studio, windowSize())) {
            ADD_FAILURE() << size.name << " " << name << ": the rename button " << fault;
        }
    }
}

// The visible buttons (menu items) under node.
void collectShownButtons(engine::CCNode* node, std::vector<engine::CCNode*>& buttons) {
    if (node == nullptr || !node->isVisible()) return;
    if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr) buttons.push_back(node);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectShownButtons(static_cast<engine::CCNode*>(children->objectAtIndex(i)), buttons);
    }
}

// The world box of a node's content.
engine::CCRect crewWorldBox(engine::CCNode* node) {
    const engine::CCSize content = node->getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, content.width, content.height),
                                              node->nodeToWorldTransform());
}

// Every button of the appearance studio, opened over the detail screen,
// lies wholly inside the window: none hangs off its bottom edge.
TEST_P(CrewLayoutTest, TheStudiosButtonsStayInsideTheWindow) {
    const layoutcheck::DesignSize size = GetParam();
    engine::CCNode* detail = nullptr;
    ASSERT_NO_FATAL_FAILURE(detail = studioOverDetail(size));
    KVStatusCrewStudio* studio = nullptr;
    for (unsigned int i = 0; detail->getChildren() != nullptr && i < detail->getChildren()->count(); ++i) {
        studio =
            studio != nullptr ? studio : dynamic_cast<KVStatusCrewStudio*>(detail->getChildren()->objectAtIndex(i));
    }
    ASSERT_NE(studio, nullptr);
    std::vector<engine::CCNode*> buttons;
    collectShownButtons(studio, buttons);
    EXPECT_GE(buttons.size(), 10u);
    const engine::CCRect window(-1, -1, size.width + 2, size.height + 2);
    for (engine::CCNode* button : buttons) {
        const engine::CCRect box = crewWorldBox(button);
        EXPECT_TRUE(window.containsPoint(box.origin) &&
                    window.containsPoint(engine::CCPoint(box.getMaxX(), box.getMaxY())))
            << size.name << ": a button at [" << box.origin.x << "," << box.origin.y << " " << box.size.width << "x"
            << box.size.height << "] leaves the window";
    }
}

// The visible pictures and buttons under node (a button's images are its own).
void collectShownControls(engine::CCNode* node, std::vector<engine::CCNode*>& controls) {
    if (node == nullptr || !node->isVisible()) return;
    const bool button = dynamic_cast<engine::CCMenuItem*>(node) != nullptr;
    if (button || dynamic_cast<engine::CCSprite*>(node) != nullptr) {
        controls.push_back(node);
        if (button) return;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectShownControls(static_cast<engine::CCNode*>(children->objectAtIndex(i)), controls);
    }
}

// The studio's labels and buttons keep off the buttons of the detail screen
// under it (its top bar of panel buttons among them).
TEST_P(CrewLayoutTest, TheStudiosControlsKeepOffTheDetailsButtons) {
    const layoutcheck::DesignSize size = GetParam();
    engine::CCNode* detail = nullptr;
    ASSERT_NO_FATAL_FAILURE(detail = studioOverDetail(size));
    std::vector<engine::CCNode*> studioControls;
    std::vector<engine::CCNode*> detailButtons;
    for (unsigned int i = 0; detail->getChildren() != nullptr && i < detail->getChildren()->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(detail->getChildren()->objectAtIndex(i));
        if (dynamic_cast<KVStatusCrewStudio*>(child) != nullptr) {
            collectShownControls(child, studioControls);
        } else {
            collectShownButtons(child, detailButtons);
        }
    }
    ASSERT_GE(studioControls.size(), 10u);
    ASSERT_GE(detailButtons.size(), 8u);
    for (engine::CCNode* control : studioControls) {
        const engine::CCRect box = crewWorldBox(control);
        for (engine::CCNode* button : detailButtons) {
            const engine::CCRect other = crewWorldBox(button);
            const float across = std::min(box.getMaxX(), other.getMaxX()) - std::max(box.getMinX(), other.getMinX());
            const float down = std::min(box.getMaxY(), other.getMaxY()) - std::max(box.getMinY(), other.getMinY());
            EXPECT_FALSE(across > 1.5f && down > 1.5f)
                << size.name << ": a studio control at [" << box.origin.x << "," << box.origin.y << " "
                << box.size.width << "x" << box.size.height << "] lies on a detail button at [" << other.origin.x << ","
                << other.origin.y << "]";
        }
    }
}

// The icons (small pictures) under node that sit beside texts of their own
// parent, each with that parent.
void collectIconsBesideTexts(engine::CCNode* node, std::vector<std::pair<engine::CCNode*, engine::CCNode*>>& icons) {
    engine::CCArray* children = node->getChildren();
    if (children == nullptr || !node->isVisible()) return;
    bool texts = false;
    for (unsigned int i = 0; i < children->count(); ++i) {
        texts = texts || dynamic_cast<engine::CCLabelBMFont*>(children->objectAtIndex(i)) != nullptr;
    }
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        const engine::CCSize size = child->getContentSize();
        if (texts && dynamic_cast<engine::CCSprite*>(child) != nullptr && child->isVisible() && size.width > 0 &&
            size.width <= 80 && size.height <= 80) {
            icons.push_back({child, node});
        }
        collectIconsBesideTexts(child, icons);
    }
}

// The stat icons of the equipment cards (the armor and weapon lists' and
// the equipment panel's over the detail screen) and the detail's row icons
// (training, piloting, jobs) stand beside their texts, not over them: no
// description line runs down into them, no title runs under them.
TEST_P(CrewLayoutTest, CardStatIconsKeepOffTheirTexts) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    const struct {
        const char* name;
        std::function<engine::CCNode*(KVRegionMap*)> build;
        int detailPanel;
        size_t leastIcons;
    } screens[] = {
        {"ArmorList",
         [](KVRegionMap* map) {
             return KVStatusCrewArmorList::create(map->getShipSprite()->getCaptain(), kKVEquipListEquip, 0, map);
         },
         0, 4},
        {"WeaponList",
         [](KVRegionMap* map) {
             return KVStatusCrewWeaponList::create(map->getShipSprite()->getCaptain(), kKVEquipListEquip, 0, map);
         },
         0, 4},
        {"Equipment", captainDetail, kKVCrewDetailEquipment, 4},
        {"Detail", captainDetail, 0, 2},
    };
    for (const auto& entry : screens) {
        engine::CCNode* screen = entry.build(map.get());
        ASSERT_NE(screen, nullptr) << entry.name;
        ASSERT_NO_FATAL_FAILURE(show(screen));
        openDetailPanel(screen, entry.detailPanel);
        advance(1.0f);
        std::vector<std::pair<engine::CCNode*, engine::CCNode*>> icons;
        collectIconsBesideTexts(screen, icons);
        EXPECT_GE(icons.size(), entry.leastIcons) << entry.name;
        for (const auto& [icon, card] : icons) {
            for (const std::string& fault : layoutcheck::labelsCrossedBy(icon, card, windowSize())) {
                ADD_FAILURE() << size.name << " " << entry.name << ": " << fault;
            }
        }
        screen->removeFromParent();
    }
}

// Every row of the job list holds its job's icon (our icons are drawn
// taller than a row) and its rank on one line ("Currently Level 2"), both
// inside the row.
TEST_P(CrewLayoutTest, JobRowsHoldTheirIconAndRank) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    engine::CCNode* screen = KVStatusJobList::create(map->getShipSprite()->getCaptain(), map.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(screen));
    advance(1.0f);
    const std::vector<engine::extension::CCTableViewCell*> cells =
        descendantsOf<engine::extension::CCTableViewCell>(screen);
    ASSERT_GE(cells.size(), 2u);
    for (engine::extension::CCTableViewCell* cell : cells) {
        engine::CCNode* background = cell->getChildByTag(kKWGTagRowBackground);
        ASSERT_NE(background, nullptr);
        const engine::CCRect row = layoutcheck::worldBox(background);
        engine::CCNode* icon = cell->getChildByTag(124);
        auto* rank = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(202));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(rank, nullptr);
        const engine::CCRect iconBox = layoutcheck::worldBox(icon);
        EXPECT_TRUE(iconBox.getMinY() >= row.getMinY() && iconBox.getMaxY() <= row.getMaxY())
            << size.name << ": the icon stands out of its row";
        const engine::CCRect rankBox = layoutcheck::worldBox(rank);
        EXPECT_LE(rankBox.getMaxX(), row.getMaxX()) << size.name << ": " << rank->getString();
        EXPECT_EQ(std::string(rank->getString()).find('\n'), std::string::npos);
        // One line of the small font is under 30 points; a wrapped rank is two.
        EXPECT_LT(rankBox.size.height, 30) << size.name << ": " << rank->getString() << " wraps";
    }
}

// A talent row's description ends short of the job icon at its right: on a
// phone it once ran on under the icon and its rank.
TEST_P(CrewLayoutTest, TalentRowsKeepTheirDescriptionOffTheJobIcon) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    KVStatusTalentList* screen = KVStatusTalentList::create(map->getShipSprite()->getCaptain(), map.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(show(screen));
    advance(1.0f);
    const std::vector<engine::extension::CCTableViewCell*> cells =
        descendantsOf<engine::extension::CCTableViewCell>(screen);
    ASSERT_FALSE(cells.empty());
    for (engine::extension::CCTableViewCell* cell : cells) {
        auto* description = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVTalentListDescriptionTag));
        engine::CCNode* icon = cell->getChildByTag(kKVTalentListJobIconTag);
        ASSERT_NE(description, nullptr);
        ASSERT_NE(icon, nullptr);
        const engine::CCRect text = layoutcheck::worldBox(description);
        const engine::CCRect iconBox = layoutcheck::worldBox(icon);
        const bool besideIcon = text.getMinY() < iconBox.getMaxY() && text.getMaxY() > iconBox.getMinY();
        EXPECT_FALSE(besideIcon && text.getMaxX() > iconBox.getMinX())
            << size.name << ": \"" << description->getString() << "\" runs under the job icon";
    }
}

// The manifests' tabs along the foot of the screen end clear of the
// navigation box at its right (on a tablet they once ran under it).
TEST_P(CrewLayoutTest, TheTabsEndLeftOfTheNavigationBox) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    for (int which = 0; which < 2; ++which) {
        engine::CCNode* screen = which == 0
                                     ? static_cast<engine::CCNode*>(KVStatusCrewList::create(nullptr, map.get()))
                                     : static_cast<engine::CCNode*>(KVStatusTalentSummary::create(nullptr, map.get()));
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(show(screen));
        advance(1.0f);
        engine::CCNode* box = screen->getChildByTag(kKVNavBackgroundTag);
        engine::CCMenuItem* last = menuItemCaptioned(screen, "Talent Manifest");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_LE(layoutcheck::worldBox(last).getMaxX(), layoutcheck::worldBox(box).getMinX()) << size.name;
        screen->removeFromParentAndCleanup(true);
    }
}

// The detail's stats taller than their panes say so under each pane while
// more lies below, clear of the rows, and no longer once scrolled to the
// end; stats that fit say nothing.
TEST_P(CrewLayoutTest, TheStatsSayWhenMoreLiesBelow) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    auto* detail = static_cast<KVStatusCrewDetail*>(captainDetail(map.get()));
    ASSERT_NO_FATAL_FAILURE(show(detail));
    advance(1.0f);
    CCScrollViewHover* view = detail->getScrollView();
    ASSERT_NE(view, nullptr);
    const bool more = view->getContainer()->getContentSize().height > view->getViewSize().height + 0.5f;
    if (std::string(size.name) == "phone") {
        ASSERT_TRUE(more) << "the phone's panes hold less than the stats";
    }
    std::vector<engine::CCLabelBMFont*> signs;
    for (engine::CCLabelBMFont* text : shownDescendantsOf<engine::CCLabelBMFont>(detail)) {
        if (std::string(text->getString()).rfind("More below", 0) == 0) signs.push_back(text);
    }
    if (!more) {
        EXPECT_TRUE(signs.empty()) << size.name << ": a sign over stats that fit";
        return;
    }
    ASSERT_EQ(signs.size(), 2u) << size.name << ": a sign under each pane";
    const engine::CCRect rows = layoutcheck::worldBox(view);
    for (engine::CCLabelBMFont* sign : signs) {
        EXPECT_TRUE(layoutcheck::showsOnScreen(sign, detail, windowSize())) << size.name << " hides its sign";
        EXPECT_LE(layoutcheck::worldBox(sign).getMaxY(), rows.getMinY() + 1) << size.name << ": a sign over the rows";
    }
    view->setContentOffset(engine::CCPoint(0, 0), false);
    for (engine::CCLabelBMFont* sign : signs) {
        EXPECT_FALSE(sign->isVisible()) << size.name << ": the sign stays at the end";
    }
}

// Each member's figure on the detail screen, as it stands, keeps between
// the two tables: a hand held out (a pistol's) crossed the right table's
// frame on a tablet.
TEST_P(CrewLayoutTest, EachFigureKeepsBetweenTheTwoTables) {
    const layoutcheck::DesignSize size = GetParam();
    ASSERT_NO_FATAL_FAILURE(openAt(size.width, size.height));
    for (KVEGameCharacterModel* member : members()) {
        SCOPED_TRACE(member->getId());
        auto* detail = KVStatusCrewDetail::create(member, map.get());
        ASSERT_NE(detail, nullptr);
        ASSERT_NO_FATAL_FAILURE(show(detail));
        advance(2.5f);
        engine::CCNode* figure = detail->getChildByTag(kKVCrewDetailFigureTag);
        engine::CCNode* stats = descendantWithTag(detail, kKVCrewDetailStatsTitleTag);
        engine::CCNode* rank = descendantWithTag(detail, kKVCrewDetailRankTag);
        ASSERT_TRUE(figure != nullptr && stats != nullptr && rank != nullptr);
        // The tables stand two columns apart: the left one's right edge is
        // one column from its left edge.
        const float leftTable = stats->getParent()->convertToWorldSpace(engine::CCPoint(0, 0)).x;
        const float rightTable = rank->getParent()->convertToWorldSpace(engine::CCPoint(0, 0)).x;
        const float leftEdge = leftTable + (rightTable - leftTable) / 2;
        const engine::CCRect box = figure->boundingBox();
        EXPECT_GT(box.size.width, 0.0f);
        EXPECT_GE(box.getMinX(), leftEdge) << size.name << ": over the left table";
        EXPECT_LE(box.getMaxX(), rightTable)
            << size.name << ": over the right table's frame, " << box.getMinX() << " to " << box.getMaxX()
            << " between " << leftEdge << " and " << rightTable;
        detail->removeFromParentAndCleanup(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrewLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), crewLayoutSizeName);
