// The talent manifest's catalogue: which entry counts a talent, and the
// counting of ready and cooling talents per entry.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/crew/KVStatusTalentSummary.h"
#include "game/crew/KVTalentCatalogue.h"
#include "models/KVETalentModel.h"

namespace {

// The entry of a section by title, or null.
const KVTalentCatalogueEntry* catalogueEntry(const char* section, const char* title) {
    for (const KVTalentCatalogueSection& s : KVTalentCatalogue::sections()) {
        // Titles are compared as std::string so that the characters decide; comparing the two
        // const char pointers would only ask whether they share an address.
        if (std::string(s.title) != section) continue;
        for (const KVTalentCatalogueEntry& e : s.entries) {
            // The pointer leads into what sections() hands out and is read after the loop has
            // ended, so that storage has to outlive the call.
            if (std::string(e.title) == title) return &e;
        }
    }
    return nullptr;
}

TEST(TalentCatalogueTest, FifteenSectionsInDisplayOrder) {
    const auto& sections = KVTalentCatalogue::sections();
    // This stops the test on a wrong count, since front() and back() below are undefined on an
    // empty list.
    ASSERT_EQ(sections.size(), 15u);
    EXPECT_STREQ(sections.front().title, "SKILL SAVING");
    EXPECT_EQ(sections.front().entries.size(), 12u);
    EXPECT_EQ(sections.front().entries.front().number, 1);
    EXPECT_STREQ(sections.back().title, "BLACK MARKET");
}

TEST(TalentCatalogueTest, TalentsLandInTheEntryTheirAttributesName) {
    struct Case {
        int actionType;
        int resultType;
        const char* skill;
        int talentType;
        const char* section;
        const char* entry;
    };
    // Each row names its entry by section and title instead of by category number, so the
    // categories can be renumbered without touching the table. Talent types differ from row to
    // row, and only the first row uses a type that decides on its own.
    const Case cases[] = {
        // A named talent type wins over its action type.
        {51, 11, "", 114, "AFTER LANDING", "Unseen Traces"},
        {51, 23, "SKILLS_EXPLORER", 400, "EXPLORING", "Swap Rare Trade Goods"},
        {51, 23, "SKILLS_EXPLORER", 401, "EXPLORING", "Swap Artifact or Xeno Reward"},
        {51, 23, "SKILLS_INTIMIDATE", 402, "EXPLORING", "Swap Artifact or Xeno Reward"},
        {51, 23, "SKILLS_DOCTOR", 403, "EXPLORING", "Swap Healing"},
        {51, 23, "SKILLS_PILOT", 404, "EXPLORING", "Swap Ship Repairs"},
        {79, 8, "", 500, "BLACK MARKET", "Swap Market Access"},
        {79, 13, "", 501, "BLACK MARKET", "Swap Market Access"},
        {79, 23, "", 502, "BLACK MARKET", "Swap Market Access"},
        {10, 26, "", 503, "MISSIONS", "Bonus Xeno Mission Payment"},
        {11, 31, "", 504, "MISSIONS", "Bonus Xeno Mission Payment"},
        {11, 0, "SKILLS_NEGOTIATE", 505, "MISSIONS", "Reduce Negotiate Rep Loss"},
        {101, 23, "SKILLS_REPAIR", 506, "ORBITAL SALVAGE", "Swap Ship Repairs"},
        {101, 23, "SKILLS_PILOT", 507, "ORBITAL SALVAGE", "Swap Salvage"},
        {93, 4, "", 508, "MISSIONS", "Reduce Rep Loss with Edict"},
        {114, 0, "", 509, "BLOCKADING", "Looter's Instinct"},
        {24, 0, "", 510, "SKILL SAVING", "Negotiate Skill Save"},
        {57, 29, "", 511, "BLOCKADING", "Reroll Entire Hand"},
    };
    for (const Case& c : cases) {
        const KVTalentCatalogueEntry* entry = catalogueEntry(c.section, c.entry);
        // A misspelt or renamed title gives null here, and the entry is dereferenced on the next
        // line, so the test ends at that row.
        ASSERT_NE(entry, nullptr) << c.entry;
        EXPECT_EQ(KVTalentCatalogue::categoryOf(c.actionType, c.resultType, c.skill, c.talentType), entry->category)
            << c.section << " / " << c.entry;
    }
    // Nothing any entry shows.
    std::set<int> shown;
    // Gathers the category of every entry in every section, so a count of 0 below means that no
    // entry would show the talent.
    for (const auto& s : KVTalentCatalogue::sections())
        for (const auto& e : s.entries) shown.insert(e.category);
    // Action type 57 is counted under Reroll Entire Hand with result type 29; with 99 it must fall
    // outside the catalogue, so the action type alone does not settle the entry.
    EXPECT_EQ(shown.count(KVTalentCatalogue::categoryOf(57, 99, "", 600)), 0u);
    EXPECT_EQ(shown.count(KVTalentCatalogue::categoryOf(-2, 0, "", 601)), 0u);
}

TEST(TalentCatalogueTest, TheRepairEntriesOfTwoSectionsCountTheSameTalents) {
    // The same title stands in both sections, which is why the lookup takes the section as well as
    // the title.
    for (const char* title : {"Repair on Urban Landing", "Repair on Wilderness Landing"}) {
        const KVTalentCatalogueEntry* landing = catalogueEntry("AFTER LANDING", title);
        const KVTalentCatalogueEntry* starport = catalogueEntry("STARPORT AND REPAIR", title);
        ASSERT_NE(landing, nullptr);
        ASSERT_NE(starport, nullptr);
        EXPECT_EQ(landing->category, starport->category);
    }
    // Ties the shared category to an actual talent; without this the two entries could agree on a
    // category that no talent is given.
    EXPECT_EQ(KVTalentCatalogue::categoryOf(43, 0, "", 150),
              catalogueEntry("AFTER LANDING", "Repair on Urban Landing")->category);
}

TEST(TalentCatalogueTest, CountsReadyOverTotalPerEntry) {
    engine::CCArray* talents = engine::CCArray::create();
    auto add = [&](int actionType, int usedTurn, int cooldown) {
        KVETalentModel* talent = KVETalentModel::create();
        talent->setActionType(actionType);
        // The count is read before the talent is added, so the types run 900, 901, 902, 903 and no
        // two talents share one.
        talent->setTalentType(900 + static_cast<int>(talents->count()));
        talent->setTalentUsedTurn(usedTurn);
        talent->setCooldown(cooldown);
        talents->addObject(talent);
    };
    // Two pilot saves, one used two turns ago with a cooldown of 5.
    add(2, 98, 5);
    // Used at turn -1000, which at turn 100 is 1100 turns ago, far beyond the cooldown of 5, so
    // this one counts as ready.
    add(2, -1000, 5);
    // A navigation save whose cooldown has just run out, one still cooling.
    add(4, 95, 5);
    add(4, 99, 5);
    std::map<int, int> totals;
    std::map<int, int> cooling;
    // At turn 100 the save used at 95 is ready, because 95 + 5 = 100 has been reached, while the
    // one used at 99 cools until 104. The pilot save used at 98 cools until 103.
    KVStatusTalentSummary::countTalents(talents, 100, totals, cooling);
    const int pilot = catalogueEntry("SKILL SAVING", "Pilot Skill Save")->category;
    const int navigation = catalogueEntry("SKILL SAVING", "Navigation Skill Save")->category;
    // The text is total minus cooling over total: 2 and 1 give 1/2, 3 and 3 give 0/3, and a total
    // of 0 gives a dash.
    EXPECT_EQ(KVStatusTalentSummary::counterText(totals[pilot], cooling[pilot]), "1/2");
    EXPECT_EQ(KVStatusTalentSummary::counterText(totals[navigation], cooling[navigation]), "1/2");
    EXPECT_EQ(KVStatusTalentSummary::counterText(0, 0), "-");
    EXPECT_EQ(KVStatusTalentSummary::counterText(3, 3), "0/3");
    // Releases the autoreleased array and talents made above, so neither may be used after this
    // line.
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
