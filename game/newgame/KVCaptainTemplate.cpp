#include "game/newgame/KVCaptainTemplate.h"

#include <cstdio>
#include <memory>

#include <rapidjson/document.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCFileUtils.h"
#include "game/newgame/KVEGameNewCharacterModel.h"
#include "game/newgame/KVNewGameDelegate.h"
#include "models/KVEContactModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETemplateModel.h"

namespace {

using Record = KVEGameNewCharacterModel;

// A whole-number member of the file and the record field it holds, in the
// order the writer emits them; the ship, profession and contacts follow.
struct IntMember {
    const char* key;
    int (Record::*get)() const;
    void (Record::*set)(int);
    int lowest, highest;  // the values the wizard's own editors can give
};

// Priorities are ranks 1 to 5; skills and attributes run as far as their
// sliders go.
const int kTemplateLowestRank = 1, kTemplateHighestRank = 5;
const int kTemplateHighestSkill = 10;
const int kTemplateHighestAttribute = 30;
// The longest contact list any priority allows.
const unsigned kTemplateMostContacts = 8;

const IntMember kIntMembers[] = {
    {"PriorityAttributes", &Record::getPriorityAttributes, &Record::setPriorityAttributes, kTemplateLowestRank,
     kTemplateHighestRank},
    {"PrioritySkills", &Record::getPrioritySkills, &Record::setPrioritySkills, kTemplateLowestRank,
     kTemplateHighestRank},
    {"PriorityContacts", &Record::getPriorityContacts, &Record::setPriorityContacts, kTemplateLowestRank,
     kTemplateHighestRank},
    {"PriorityShip", &Record::getPriorityShip, &Record::setPriorityShip, kTemplateLowestRank, kTemplateHighestRank},
    {"PriorityProfession", &Record::getPriorityProfession, &Record::setPriorityProfession, kTemplateLowestRank,
     kTemplateHighestRank},
    {"SkLightFirearms", &Record::getSkLightFirearms, &Record::setSkLightFirearms, 0, kTemplateHighestSkill},
    {"SkHeavyFirearms", &Record::getSkHeavyFirearms, &Record::setSkHeavyFirearms, 0, kTemplateHighestSkill},
    {"SkMelee", &Record::getSkMelee, &Record::setSkMelee, 0, kTemplateHighestSkill},
    {"SkEvasion", &Record::getSkEvasion, &Record::setSkEvasion, 0, kTemplateHighestSkill},
    {"SkTactics", &Record::getSkTactics, &Record::setSkTactics, 0, kTemplateHighestSkill},
    {"SkStealth", &Record::getSkStealth, &Record::setSkStealth, 0, kTemplateHighestSkill},
    {"SkGunnery", &Record::getSkGunnery, &Record::setSkGunnery, 0, kTemplateHighestSkill},
    {"SkPilot", &Record::getSkPilot, &Record::setSkPilot, 0, kTemplateHighestSkill},
    {"SkShipOps", &Record::getSkShipOps, &Record::setSkShipOps, 0, kTemplateHighestSkill},
    {"SkRepair", &Record::getSkRepair, &Record::setSkRepair, 0, kTemplateHighestSkill},
    {"SkElectronics", &Record::getSkElectronics, &Record::setSkElectronics, 0, kTemplateHighestSkill},
    {"SkNavigation", &Record::getSkNavigation, &Record::setSkNavigation, 0, kTemplateHighestSkill},
    {"SkDoctor", &Record::getSkDoctor, &Record::setSkDoctor, 0, kTemplateHighestSkill},
    {"SkCommand", &Record::getSkCommand, &Record::setSkCommand, 0, kTemplateHighestSkill},
    {"SkNegotiate", &Record::getSkNegotiate, &Record::setSkNegotiate, 0, kTemplateHighestSkill},
    {"SkIntimidate", &Record::getSkIntimidate, &Record::setSkIntimidate, 0, kTemplateHighestSkill},
    {"SkExplorer", &Record::getSkExplorer, &Record::setSkExplorer, 0, kTemplateHighestSkill},
    {"AttQuickness", &Record::getAttQuickness, &Record::setAttQuickness, 0, kTemplateHighestAttribute},
    {"AttStrength", &Record::getAttStrength, &Record::setAttStrength, 0, kTemplateHighestAttribute},
    {"AttFortitude", &Record::getAttFortitude, &Record::setAttFortitude, 0, kTemplateHighestAttribute},
    {"AttWisdom", &Record::getAttWisdom, &Record::setAttWisdom, 0, kTemplateHighestAttribute},
    {"AttCharisma", &Record::getAttCharisma, &Record::setAttCharisma, 0, kTemplateHighestAttribute},
    {"AttResilience", &Record::getAttResilience, &Record::setAttResilience, 0, kTemplateHighestAttribute},
};
const char* const kShipKey = "ShipId";
const char* const kProfessionKey = "ProfessionId";
const char* const kContactsKey = "contactList";
const char* const kContactIdKey = "contactId";

// The priorities a loaded template applies to itself, in the order that
// sets its allowances and career package.
struct CategoryPriority {
    int category;
    int (Record::*priority)() const;
};
const CategoryPriority kApplyOrder[] = {
    {KVNewGameCategoryAttributes, &Record::getPriorityAttributes},
    {KVNewGameCategorySkills, &Record::getPrioritySkills},
    {KVNewGameCategoryContacts, &Record::getPriorityContacts},
    {KVNewGameCategoryShip, &Record::getPriorityShip},
    {KVNewGameCategoryExperience, &Record::getPriorityProfession},
};

// The word of each category in a template's list line.
struct CategoryWord {
    int (Record::*priority)() const;
    const char* word;
};
const CategoryWord kCategoryWords[] = {
    {&Record::getPriorityAttributes, "Attributes"}, {&Record::getPrioritySkills, "Skills"},
    {&Record::getPriorityContacts, "Contacts"},     {&Record::getPriorityShip, "Ship"},
    {&Record::getPriorityProfession, "XP"},
};

// A whole number that fits 32 signed bits; "3.0", "1e2" and 2147483648 do
// not count.
bool hasInt(const rapidjson::Value& object, const char* key) {
    auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsInt();
}

// Every element of the contact list must name its contact, so that a
// hand-edited list is refused as a whole rather than read in part.
bool contactListValid(const rapidjson::Value& list) {
    if (list.Size() > kTemplateMostContacts) {
        return false;
    }
    for (const rapidjson::Value& element : list.GetArray()) {
        if (!element.IsObject() || !hasInt(element, kContactIdKey)) {
            return false;
        }
    }
    return true;
}

// The whole document is checked before the record is touched.
bool contentsValid(const rapidjson::Document& document) {
    if (!document.IsObject()) {
        return false;
    }
    for (const IntMember& member : kIntMembers) {
        if (!hasInt(document, member.key)) {
            return false;
        }
        const int value = document[member.key].GetInt();
        if (value < member.lowest || value > member.highest) {
            return false;
        }
    }
    if (!hasInt(document, kProfessionKey) || !hasInt(document, kShipKey)) {
        return false;
    }
    auto contacts = document.FindMember(kContactsKey);
    return contacts != document.MemberEnd() && contacts->value.IsArray() && contactListValid(contacts->value);
}

// The file's bytes as text (empty when it cannot be read). False for a text
// holding a NUL byte: the parser would take it for the end of its input and
// never see what follows, so such a text is refused here as not being JSON.
bool readText(const std::string& path, std::string& text) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(
        engine::CCFileUtils::sharedFileUtils()->getFileData(path.c_str(), "rb", &size));
    text.assign(reinterpret_cast<const char*>(bytes.get()), bytes ? size : 0);
    return text.find('\0') == std::string::npos;
}

// A template nests three deep (the contact objects in their list). The
// document parser recurses once per level, and so does freeing what it
// built, so a text nested far deeper would run the stack out; such a text is
// stopped here by a reader that keeps its own stack.
const int kMaxNesting = 32;

struct NestingGuard : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NestingGuard> {
    bool StartObject() { return ++depth <= kMaxNesting; }
    bool EndObject(rapidjson::SizeType) { return --depth >= 0; }
    bool StartArray() { return ++depth <= kMaxNesting; }
    bool EndArray(rapidjson::SizeType) { return --depth >= 0; }

    int depth = 0;  // arrays and objects open at the reader's position
};

bool nestingWithinLimit(const std::string& text) {
    rapidjson::StringStream stream(text.c_str());
    rapidjson::Reader reader;
    NestingGuard guard;
    return !reader.Parse<rapidjson::kParseIterativeFlag>(stream, guard).IsError();
}

void fillRecord(Record* record, const rapidjson::Document& document) {
    for (const IntMember& member : kIntMembers) {
        (record->*member.set)(document[member.key].GetInt());
    }
}

// The template's contacts, or null when one of them does not exist.
engine::CCArray* templateContacts(const rapidjson::Value& list, KWGDataDb* dataDb) {
    engine::CCArray* contacts = engine::CCArray::create();
    for (const rapidjson::Value& element : list.GetArray()) {
        KVEContactModel* contact = dataDb->readContact(element[kContactIdKey].GetInt());
        if (contact == nullptr || contact->getId() == -1) {
            return nullptr;
        }
        contacts->addObject(contact);
    }
    return contacts;
}

bool templateProfessionExists(int professionId, KWGDataDb* dataDb) {
    // Professions are the JobConfig rows at profession id + 100; the sum
    // must not overflow for an id near the integer limit.
    if (professionId < 0 || professionId > 1000) {
        return false;
    }
    KVEJobConfigModel* job = dataDb->readJobConfigById(professionId + 100);
    return job != nullptr && job->getId() == professionId + 100;
}

const char* categoryWord(Record* record, int level) {
    for (const CategoryWord& category : kCategoryWords) {
        if ((record->*category.priority)() == level) {
            return category.word;
        }
    }
    return "";
}

bool writeFile(const std::string& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    written = std::fclose(out) == 0 && written;
    if (!written) {
        // A cut-off file would only read back as malformed; without it the
        // row reads as one whose file is missing.
        std::remove(path.c_str());
    }
    return written;
}

}  // namespace

KVCaptainTemplate::Outcome KVCaptainTemplate::read(KVETemplateModel* row, KWGDataDb* dataDb,
                                                   KVNewGameDelegate* wizard) {
    if (row == nullptr) {
        return ObjectInvalid;
    }
    // Whatever the file holds, the previous template's record is not kept:
    // the wizard holds this template's record, filled only once every check
    // has passed, so a template that fails leaves it empty.
    Record* record = Record::create();
    wizard->setDraft(record);
    const std::string path = filePath(row->getId());
    if (!engine::CCFileUtils::sharedFileUtils()->isFileExist(path)) {
        return FileNotFound;
    }
    std::string text;
    if (!readText(path, text)) {
        return Malformed;
    }
    rapidjson::Document document;
    const Outcome checked = checkText(text, document);
    if (checked != Loaded) {
        return checked;
    }

    KVEShipTypeModel* ship = dataDb->readShipType(document[kShipKey].GetInt());
    if (ship == nullptr || ship->getId() == -1) {
        return UnknownShip;
    }
    const int professionId = document[kProfessionKey].GetInt();
    if (!templateProfessionExists(professionId, dataDb)) {
        return UnknownProfession;
    }
    engine::CCArray* contacts = templateContacts(document[kContactsKey], dataDb);
    if (contacts == nullptr) {
        return UnknownContact;
    }
    fillRecord(record, document);
    record->setShip(ship);
    record->setProfessionId(professionId);
    record->setContacts(contacts);
    for (const CategoryPriority& apply : kApplyOrder) {
        record->setPriority(apply.category, (record->*apply.priority)());
    }
    return Loaded;
}

KVCaptainTemplate::Outcome KVCaptainTemplate::checkText(const std::string& text) {
    rapidjson::Document document;
    return checkText(text, document);
}

KVCaptainTemplate::Outcome KVCaptainTemplate::checkText(const std::string& text, rapidjson::Document& document) {
    if (text.find('\0') != std::string::npos || !nestingWithinLimit(text)) {
        return Malformed;
    }
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        return Malformed;
    }
    return contentsValid(document) ? Loaded : WrongContents;
}

const char* KVCaptainTemplate::notice(Outcome outcome) {
    switch (outcome) {
    case Loaded:
        return "";
    case ObjectInvalid:
        return "Error: Object Invalid";
    case FileNotFound:
        return "Error: File Not Found";
    case Malformed:
    case WrongContents:
    case UnknownShip:
    case UnknownProfession:
    case UnknownContact:
        break;
    }
    return "Error: Malformed Template Contents";
}

std::string KVCaptainTemplate::filePath(int templateId) {
    char name[32];
    std::snprintf(name, sizeof name, "template_%d.json", templateId);
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath() + name;
}

std::string KVCaptainTemplate::toJson(KVEGameNewCharacterModel* record) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const IntMember& member : kIntMembers) {
        writer.Key(member.key);
        writer.Int((record->*member.get)());
    }
    writer.Key(kShipKey);
    writer.Int(record->getShip() != nullptr ? record->getShip()->getId() : -1);
    writer.Key(kProfessionKey);
    writer.Int(record->getProfessionId());
    writer.Key(kContactsKey);
    writer.StartArray();
    engine::CCArray* contacts = record->getContacts();
    const unsigned int count = contacts != nullptr ? contacts->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* contact = dynamic_cast<KVEContactModel*>(contacts->objectAtIndex(i));
        if (contact == nullptr) {
            continue;
        }
        writer.StartObject();
        writer.Key(kContactIdKey);
        writer.Int(contact->getId());
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

std::string KVCaptainTemplate::description(KVEGameNewCharacterModel* record) {
    return std::string("Prioritizes ") + categoryWord(record, 1) + " and " + categoryWord(record, 2);
}

int KVCaptainTemplate::save(KVEGameNewCharacterModel* record, const std::string& name, KVXCoreDb* coreDb) {
    const std::string text = toJson(record);
    KVETemplateModel* row = KVETemplateModel::create();
    row->setName(name);
    row->setDesc(description(record));
    row->setPriAttributes(record->getPriorityAttributes());
    row->setPriSkills(record->getPrioritySkills());
    row->setPriProfession(record->getPriorityProfession());
    row->setPriShip(record->getPriorityShip());
    row->setPriContacts(record->getPriorityContacts());
    row->setProfessionId(record->getProfessionId());
    const int templateId = static_cast<int>(coreDb->insertTemplate(row));
    return writeFile(filePath(templateId), text) ? templateId : -1;
}

bool KVCaptainTemplate::remove(int templateId, KVXCoreDb* coreDb) {
    if (templateId == -1 || coreDb->deleteTemplate(templateId) < 1) {
        return false;
    }
    std::remove(filePath(templateId).c_str());
    return true;
}
