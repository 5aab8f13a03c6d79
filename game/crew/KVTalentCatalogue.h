// The talent manifest's catalogue: fifteen sections of entries, each entry a
// kind of thing the crew's talents do (a skill save, a card of an orbital
// card game, a discount...), and the rule that puts a talent into the
// category an entry counts. The talent manifest screen draws the sections
// and counts the crew's talents per category with it.
#pragma once

#include <string>
#include <vector>

class KVETalentModel;

struct KVTalentCatalogueEntry {
    int number;  // its place in the section; decides its column
    const char* title;
    const char* description;
    const char* icon;  // a sprite frame
    int category;      // the talents it counts (KVTalentCatalogue::categoryOf)
};

struct KVTalentCatalogueSection {
    const char* title;
    std::vector<KVTalentCatalogueEntry> entries;
};

class KVTalentCatalogue {
public:
    // The category of a talent that matches no entry.
    static constexpr int kUnlisted = 0;
    // The sections in display order.
    static const std::vector<KVTalentCatalogueSection>& sections();
    // The category of a talent: by its talent type where one names an entry,
    // else by action type and result type (and skill key), else by action
    // type alone.
    static int categoryOf(const KVETalentModel* talent);
    static int categoryOf(int actionType, int resultType, const std::string& skillType, int talentType);
};
