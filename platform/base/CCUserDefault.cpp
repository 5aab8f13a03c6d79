/*
 * Keeps the settings in an ordered map that mirrors a property-list file. The first request for
 * the shared store builds it and loads the file; after that, reads are answered from memory. A
 * setter with a usable key updates the map, marks it dirty and rewrites the whole file, and the
 * mark is dropped only once the write has succeeded. Purging destroys the object, so pointers
 * handed out earlier must not be used afterwards.
 */
#include "platform/base/CCUserDefault.h"

#include "platform/base/CCLog.h"
#include "platform/base/PlatformPaths.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

namespace engine {

namespace {

std::unique_ptr<CCUserDefault> gShared;

// Accepts a whole decimal number that fits an int and leaves out untouched otherwise: "12" gives
// 12, while "12x", "" and "3000000000" are refused. errno is cleared first because strtoll sets it
// on overflow but never resets it.
bool parseInteger(const char* text, int* out) {
    if (!text) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    *out = static_cast<int>(v);
    return true;
}

// Writes the whole text to a new file, synced to disk before it replaces the
// old one: readers see either the old settings or the new, never a mixture.
bool writeFileAtomically(const std::string& path, const std::string& text) {
    // The temporary file sits in the same folder, so the rename stays within one file system and
    // can swap the file in one step.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == text.size() && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write or the sync has
    // already failed.
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

}  // namespace

CCUserDefault* CCUserDefault::sharedUserDefault() {
    if (!gShared) {
        gShared.reset(new CCUserDefault());
        gShared->load();
    }
    return gShared.get();
}

void CCUserDefault::purgeSharedUserDefault() {
    gShared.reset();
}

std::string CCUserDefault::filePath() {
    return platform::PlatformPaths::documentsPath() + "UserDefault.plist";
}

CCUserDefault::CCUserDefault() : path_(filePath()) {}

int CCUserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    if (!key) return defaultValue;
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number;
}

bool CCUserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    if (!key) return defaultValue;
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.number != 0;
}

void CCUserDefault::setIntegerForKey(const char* key, int value) {
    set(key, Value{false, value});
}

void CCUserDefault::setBoolForKey(const char* key, bool value) {
    set(key, Value{true, value ? 1 : 0});
}

void CCUserDefault::set(const char* key, Value value) {
    if (!key || !*key) return;
    values_[key] = value;
    dirty_ = true;
    flush();
}

void CCUserDefault::flush() {
    // After a failed save the mark stays, so the next flush or change tries again with the
    // complete map; with nothing pending this costs no disk access.
    if (dirty_ && save()) dirty_ = false;
}

// A missing file is a first start; an unreadable one is reported and the
// store starts empty rather than failing the game. The file is replaced at
// the next change. A leftover temporary file from an interrupted write is
// never read: the last complete file still holds the settings.
void CCUserDefault::load() {
    values_.clear();
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLError err = doc.LoadFile(path_.c_str());
    if (err == tinyxml2::XML_ERROR_FILE_NOT_FOUND) return;
    const tinyxml2::XMLElement* dict = nullptr;
    if (err == tinyxml2::XML_SUCCESS && doc.RootElement()) {
        dict = doc.RootElement()->FirstChildElement("dict");
    }
    if (!dict) {
        CCLog("settings file %s is unreadable; starting with defaults", path_.c_str());
        return;
    }
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        // In a property list the value is the element right after its key. A key without text or a
        // following element is skipped, and so is a value of another kind; when a key appears
        // twice, the later readable value wins.
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        const char* name = k->GetText();
        if (!v || !name) continue;
        std::string kind = v->Name();
        int number = 0;
        if (kind == "true" || kind == "false") {
            values_[name] = Value{true, kind == "true" ? 1 : 0};
        } else if (kind == "integer" && parseInteger(v->GetText(), &number)) {
            values_[name] = Value{false, number};
        }
    }
}

bool CCUserDefault::save() {
    tinyxml2::XMLPrinter out;
    out.PushDeclaration("xml version=\"1.0\" encoding=\"UTF-8\"");
    out.OpenElement("plist");
    out.PushAttribute("version", "1.0");
    out.OpenElement("dict");
    for (const auto& entry : values_) {
        out.OpenElement("key");
        out.PushText(entry.first.c_str());
        out.CloseElement();
        if (entry.second.isBool) {
            // A boolean is written as an empty element whose name is the value, the form load
            // recognises.
            out.OpenElement(entry.second.number ? "true" : "false");
            out.CloseElement();
        } else {
            out.OpenElement("integer");
            out.PushText(entry.second.number);
            out.CloseElement();
        }
    }
    out.CloseElement();
    out.CloseElement();
    if (!writeFileAtomically(path_, out.CStr())) {
        CCLog("cannot write settings file %s", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
