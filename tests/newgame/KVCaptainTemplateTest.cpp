// Captain template files: the four built-in templates read into valid
// records on the packaged game data and save back to the very same text,
// broken or hand-edited files are refused with a notice and never half read,
// and saving and deleting keep the Template rows and files in step.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/galaxy/GalaxyFixture.h"
#include "engine/CCArray.h"
#include "game/newgame/KVCaptainTemplate.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "models/KVEContactModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETemplateModel.h"
#include "models/KVEUnlock2Model.h"

namespace {

// The wizard's record holder as the start screen would be, counting nothing.
class Wizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The text with its one occurrence of `from` changed to `to`.
std::string edited(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<int> contactIds(KVEGameNewCharacterModel* record) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < record->getContacts()->count(); ++i) {
        ids.push_back(static_cast<KVEContactModel*>(record->getContacts()->objectAtIndex(i))->getId());
    }
    return ids;
}

}  // namespace

class CaptainTemplateTest : public GalaxyTest {
protected:
    KVETemplateModel* templateRow(int id) {
        engine::CCArray* rows = core.readTemplates();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVETemplateModel*>(rows->objectAtIndex(i));
            if (row->getId() == id) {
                return row;
            }
        }
        return nullptr;
    }

    // A row of that id for a file the test lays itself.
    KVETemplateModel* rowFor(int id) {
        KVETemplateModel* row = KVETemplateModel::create();
        row->setId(id);
        return row;
    }

    void earnUnlock(int lockId) {
        KVEUnlock2Model* unlock = KVEUnlock2Model::create();
        unlock->setLockId(lockId);
        core.insertUnlock2(unlock);
    }

    Wizard wizard;
};

// Loading a built-in template and saving it unchanged writes its text again,
// under a new id whose row carries the same list line and levels; each
// built-in is a captain that can be launched on a fresh install.
TEST_F(CaptainTemplateTest, BuiltInTemplatesLoadValidAndSaveToTheSameText) {
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE("template " + std::to_string(id));
        KVETemplateModel* builtIn = templateRow(id);
        ASSERT_NE(builtIn, nullptr);
        ASSERT_EQ(KVCaptainTemplate::read(builtIn, &data, &wizard), KVCaptainTemplate::Loaded);
        KVEGameNewCharacterModel* record = wizard.getDraft();
        EXPECT_TRUE(record->isValid(&core, &data));

        const int savedId = KVCaptainTemplate::save(record, builtIn->getName(), &core);
        EXPECT_EQ(savedId, id + 4);
        EXPECT_EQ(readFile(KVCaptainTemplate::filePath(savedId)), readFile(KVCaptainTemplate::filePath(id)));
        KVETemplateModel* saved = templateRow(savedId);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->getName(), builtIn->getName());
        EXPECT_EQ(saved->getDesc(), builtIn->getDesc());
        EXPECT_EQ(saved->getPriAttributes(), builtIn->getPriAttributes());
        EXPECT_EQ(saved->getPriSkills(), builtIn->getPriSkills());
        EXPECT_EQ(saved->getPriProfession(), builtIn->getPriProfession());
        EXPECT_EQ(saved->getPriShip(), builtIn->getPriShip());
        EXPECT_EQ(saved->getPriContacts(), builtIn->getPriContacts());
        EXPECT_EQ(saved->getProfessionId(), builtIn->getProfessionId());
    }
}

// A loaded template is a fresh record filled from the file, with all five
// priorities applied afterwards: allowances and career package follow them,
// the attributes and skills stay as read.
TEST_F(CaptainTemplateTest, ReadingFillsAFreshRecordAndAppliesItsPriorities) {
    // Held so that the fresh record cannot take the old one's address.
    KVEGameNewCharacterModel* before = wizard.getDraft();
    before->retain();
    ASSERT_EQ(KVCaptainTemplate::read(templateRow(2), &data, &wizard), KVCaptainTemplate::Loaded);
    KVEGameNewCharacterModel* record = wizard.getDraft();
    EXPECT_NE(record, before);
    before->release();
    EXPECT_EQ(record->getPriorityAttributes(), 4);
    EXPECT_EQ(record->getPrioritySkills(), 1);
    EXPECT_EQ(record->getPriorityContacts(), 2);
    EXPECT_EQ(record->getPriorityShip(), 3);
    EXPECT_EQ(record->getPriorityProfession(), 5);
    EXPECT_EQ(record->getAttributePoints(), 28);
    EXPECT_EQ(record->getSkillPoints(), 23);
    EXPECT_EQ(record->getContactAllowance(), 6);
    EXPECT_EQ(record->getShipBudget(), 260000);
    EXPECT_EQ(record->getCaptainLevel(), 1);
    EXPECT_EQ(record->getAttFortitude(), 16);
    EXPECT_EQ(record->getSkExplorer(), 10);
    ASSERT_NE(record->getShip(), nullptr);
    EXPECT_EQ(record->getShip()->getId(), 7);
    EXPECT_EQ(record->getProfessionId(), 6);
    EXPECT_EQ(contactIds(record), (std::vector<int>{10, 11, 8, 7, 4, 1}));
    EXPECT_EQ(KVCaptainTemplate::description(record), "Prioritizes Skills and Contacts");
}

// Broken JSON and wrong types, each laid as the file of template 1. Only a
// file that reads completely replaces the wizard's record, except an unknown
// ship, found after the record has been put in place; every failure has a
// notice for the player.
TEST_F(CaptainTemplateTest, MalformedFilesAreRefusedWithANotice) {
    const std::string good = readFile(KVCaptainTemplate::filePath(1));
    ASSERT_FALSE(good.empty());
    using O = KVCaptainTemplate::Outcome;
    struct Case {
        const char* name;
        std::string text;
        O outcome;
    };
    const Case cases[] = {
        {"empty file", "", O::Malformed},
        {"white space only", " \n\t", O::Malformed},
        {"cut off", good.substr(0, good.size() / 2), O::Malformed},
        {"text after the object", good + " x", O::Malformed},
        {"second object", good + "{}", O::Malformed},
        {"NUL then junk", good + std::string("\0junk", 5), O::Malformed},
        {"NUL inside", edited(good, "\"SkMelee\":0", std::string("\"SkMelee\":0\0", 12)), O::Malformed},
        {"single quotes", edited(good, "\"SkMelee\"", "'SkMelee'"), O::Malformed},
        {"trailing comma", edited(good, "]}", "],}"), O::Malformed},
        {"root an array", "[" + good + "]", O::WrongContents},
        {"root a number", "42", O::WrongContents},
        {"fraction", edited(good, "\"AttStrength\":8", "\"AttStrength\":3.0"), O::WrongContents},
        {"exponent", edited(good, "\"AttWisdom\":14", "\"AttWisdom\":1e1"), O::WrongContents},
        {"above 32 bits", edited(good, "\"SkTactics\":5", "\"SkTactics\":2147483648"), O::WrongContents},
        {"below 32 bits", edited(good, "\"SkTactics\":5", "\"SkTactics\":-2147483649"), O::WrongContents},
        {"string", edited(good, "\"ShipId\":3", "\"ShipId\":\"3\""), O::WrongContents},
        {"boolean", edited(good, "\"PriorityShip\":2", "\"PriorityShip\":true"), O::WrongContents},
        {"null", edited(good, "\"ProfessionId\":3", "\"ProfessionId\":null"), O::WrongContents},
        {"key missing", edited(good, "\"SkDoctor\":0,", ""), O::WrongContents},
        {"key misspelt", edited(good, "\"SkDoctor\"", "\"skDoctor\""), O::WrongContents},
        {"contact list an object", edited(good, "[{\"contactId\":1}]", "{\"contactId\":1}"), O::WrongContents},
        {"contact list missing", edited(good, ",\"contactList\":[{\"contactId\":1}]", ""), O::WrongContents},
        {"contact id a string", edited(good, "{\"contactId\":1}", "{\"contactId\":\"1\"}"), O::WrongContents},
        {"contact id missing", edited(good, "{\"contactId\":1}", "{\"id\":1}"), O::WrongContents},
        {"contact a number", edited(good, "{\"contactId\":1}", "1"), O::WrongContents},
        {"nested far too deep", std::string(200000, '[') + std::string(200000, ']'), O::Malformed},
        {"deeply nested extra member",
         edited(good, "{", "{\"Extra\":" + std::string(200000, '[') + std::string(200000, ']') + ","), O::Malformed},
        {"unknown ship", edited(good, "\"ShipId\":3", "\"ShipId\":999"), O::UnknownShip},
        {"negative skill", edited(good, "\"SkTactics\":5", "\"SkTactics\":-5"), O::WrongContents},
        {"skill above its slider", edited(good, "\"SkTactics\":5", "\"SkTactics\":11"), O::WrongContents},
        {"priority out of range", edited(good, "\"PriorityContacts\":5", "\"PriorityContacts\":9"), O::WrongContents},
        {"attributes at the integer limit",
         edited(edited(good, "\"AttStrength\":8", "\"AttStrength\":2147483647"), "\"AttWisdom\":14",
                "\"AttWisdom\":2147483647"),
         O::WrongContents},
        {"more contacts than any priority allows",
         edited(good, "{\"contactId\":1}",
                "{\"contactId\":1},{\"contactId\":1},{\"contactId\":1},{\"contactId\":1},{\"contactId\":1},"
                "{\"contactId\":1},{\"contactId\":1},{\"contactId\":1},{\"contactId\":1}"),
         O::WrongContents},
        {"unknown profession", edited(good, "\"ProfessionId\":3", "\"ProfessionId\":99"), O::UnknownProfession},
        {"profession at the integer limit", edited(good, "\"ProfessionId\":3", "\"ProfessionId\":2147483647"),
         O::UnknownProfession},
        {"unknown contact", edited(good, "{\"contactId\":1}", "{\"contactId\":9999}"), O::UnknownContact},
        {"white space around", "\n " + good + " \n", O::Loaded},
        {"extra member", edited(good, "{", "{\"Name\":\"Nemo\","), O::Loaded},
        {"nested extra member", edited(good, "{", "{\"Log\":[[{\"a\":[1]}],{}],"), O::Loaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good template first: a bad one must not leave its record behind.
        writeFile(KVCaptainTemplate::filePath(1), good);
        ASSERT_EQ(KVCaptainTemplate::read(rowFor(1), &data, &wizard), O::Loaded);
        KVEGameNewCharacterModel* before = wizard.getDraft();
        before->retain();
        writeFile(KVCaptainTemplate::filePath(1), c.text);
        const O outcome = KVCaptainTemplate::read(rowFor(1), &data, &wizard);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_NE(wizard.getDraft(), before);
        before->release();
        if (c.outcome != O::Loaded) {
            EXPECT_EQ(wizard.getDraft()->getShip(), nullptr);
            EXPECT_FALSE(wizard.getDraft()->isValid(&core, &data));
        }
        const std::string notice = KVCaptainTemplate::notice(outcome);
        if (c.outcome == O::Loaded) {
            EXPECT_EQ(notice, "");
        } else if (c.outcome != O::Malformed) {
            EXPECT_EQ(notice, KVCaptainTemplate::notice(O::Malformed));
        }
    }
    EXPECT_EQ(std::string(KVCaptainTemplate::notice(KVCaptainTemplate::Malformed)),
              "Error: Malformed Template Contents");
}

TEST_F(CaptainTemplateTest, MissingRowOrFileIsReported) {
    KVEGameNewCharacterModel* before = wizard.getDraft();
    const KVCaptainTemplate::Outcome noRow = KVCaptainTemplate::read(nullptr, &data, &wizard);
    EXPECT_EQ(noRow, KVCaptainTemplate::ObjectInvalid);
    EXPECT_EQ(std::string(KVCaptainTemplate::notice(noRow)), "Error: Object Invalid");

    EXPECT_EQ(wizard.getDraft(), before);

    // A template whose file is gone is no launch of the one read before.
    ASSERT_EQ(KVCaptainTemplate::read(templateRow(1), &data, &wizard), KVCaptainTemplate::Loaded);
    std::filesystem::remove(KVCaptainTemplate::filePath(3));
    const KVCaptainTemplate::Outcome noFile = KVCaptainTemplate::read(templateRow(3), &data, &wizard);
    EXPECT_EQ(noFile, KVCaptainTemplate::FileNotFound);
    EXPECT_EQ(std::string(KVCaptainTemplate::notice(noFile)), "Error: File Not Found");
    EXPECT_EQ(wizard.getDraft()->getShip(), nullptr);
}

// Choices the editors can make but a start cannot take (a ship or contact
// not offered at the start, a contact list of the wrong length, a ship,
// contact or profession the player has not unlocked) load, and the record
// then cannot be launched.
TEST_F(CaptainTemplateTest, HandEditedChoicesLoadButCannotLaunch) {
    const std::string good = readFile(KVCaptainTemplate::filePath(1));
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string lockedContact = edited(good, "{\"contactId\":1}", "{\"contactId\":47}");
    const std::string lockedProfession = edited(good, "\"ProfessionId\":3", "\"ProfessionId\":6");
    const Case cases[] = {
        {"ship not offered at start", edited(good, "\"ShipId\":3", "\"ShipId\":1")},
        {"contact never offered at start", edited(good, "{\"contactId\":1}", "{\"contactId\":3}")},
        {"contact not unlocked", lockedContact},
        {"contact twice over", edited(good, "{\"contactId\":1}", "{\"contactId\":1},{\"contactId\":1}")},
        {"no contacts", edited(good, "{\"contactId\":1}", "")},
        {"profession not unlocked", lockedProfession},
    };
    data.readJobConfig(106)->setOption5(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(KVCaptainTemplate::filePath(1), c.text);
        ASSERT_EQ(KVCaptainTemplate::read(rowFor(1), &data, &wizard), KVCaptainTemplate::Loaded);
        EXPECT_FALSE(wizard.getDraft()->isValid(&core, &data));
    }

    // Once the unlocks are earned the same files launch.
    earnUnlock(30);
    earnUnlock(2);
    for (const std::string& text : {lockedContact, lockedProfession}) {
        writeFile(KVCaptainTemplate::filePath(1), text);
        ASSERT_EQ(KVCaptainTemplate::read(rowFor(1), &data, &wizard), KVCaptainTemplate::Loaded);
        EXPECT_TRUE(wizard.getDraft()->isValid(&core, &data)) << text;
    }
}

// Ids are never reused, and a deleted template's row and file are gone.
TEST_F(CaptainTemplateTest, DeletingAndSavingKeepRowsAndFilesInStep) {
    ASSERT_TRUE(KVCaptainTemplate::remove(4, &core));
    EXPECT_EQ(templateRow(4), nullptr);
    EXPECT_FALSE(std::filesystem::exists(KVCaptainTemplate::filePath(4)));
    EXPECT_FALSE(KVCaptainTemplate::remove(4, &core));
    EXPECT_FALSE(KVCaptainTemplate::remove(-1, &core));

    ASSERT_EQ(KVCaptainTemplate::read(templateRow(1), &data, &wizard), KVCaptainTemplate::Loaded);
    for (int expected : {5, 6, 7}) {
        EXPECT_EQ(KVCaptainTemplate::save(wizard.getDraft(), "Mine", &core), expected);
        EXPECT_TRUE(std::filesystem::exists(KVCaptainTemplate::filePath(expected)));
    }
    EXPECT_EQ(core.countTemplates(), 6);

    // A file that is already gone does not stop the row's deletion.
    std::filesystem::remove(KVCaptainTemplate::filePath(6));
    EXPECT_TRUE(KVCaptainTemplate::remove(6, &core));
    EXPECT_EQ(templateRow(6), nullptr);
}

// A file that cannot be written is reported; its row stays, listed but
// without a file, as the start screen expects of a lost file.
TEST_F(CaptainTemplateTest, UnwritableFileIsReportedNotSaved) {
    std::filesystem::create_directory(KVCaptainTemplate::filePath(5));
    EXPECT_EQ(KVCaptainTemplate::save(wizard.getDraft(), "Blocked", &core), -1);
    ASSERT_NE(templateRow(5), nullptr);
    EXPECT_EQ(templateRow(5)->getName(), "Blocked");
}

TEST_F(CaptainTemplateTest, DescriptionNamesTheTopTwoCategories) {
    KVEGameNewCharacterModel* record = wizard.getDraft();  // Experience 1, Ship 2
    EXPECT_EQ(KVCaptainTemplate::description(record), "Prioritizes XP and Ship");
    record->setPriorityShip(7);
    EXPECT_EQ(KVCaptainTemplate::description(record), "Prioritizes XP and ");
}
