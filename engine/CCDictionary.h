// Maps keys to retained objects; the first insertion fixes whether keys are
// texts or integers. Property lists arrive as dictionaries; sprite sheets,
// particle files, tile-map properties, the engine configuration and the
// control-event table are held in them. Entries keep their insertion order.
#pragma once

#include <cstdint>
#include <string>

#include <uthash.h>

#include "engine/CCObject.h"

namespace engine {

class CCArray;
class CCString;

// One entry: the key (text or integer), the retained value and its table links.
class CCDictElement {
public:
    // The text key; empty for an integer-keyed entry.
    const char* getStrKey() const { return m_szKey; }
    // The integer key; 0 for a text-keyed entry.
    int64_t getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }
    // The entry inserted after this one; null at the end.
    CCDictElement* nextElement() const { return static_cast<CCDictElement*>(hh.next); }

    static constexpr int kMaxKeyLength = 256;  // key field size, terminator included

private:
    friend class CCDictionary;
    CCDictElement(const char* key, CCObject* object);
    CCDictElement(int64_t key, CCObject* object);

    char m_szKey[kMaxKeyLength];  // text key, cut to its last 255 characters; "" = integer key
    int64_t m_iKey;               // integer key; 0 = text key
    CCObject* m_pObject;          // the value, holding one reference

public:
    UT_hash_handle hh;  // bucket chain and insertion-order links
};

class CCDictionary : public CCObject {
public:
    CCDictionary();
    ~CCDictionary() override;

    // Creation; results are autoreleased. createWithDictionary deep-copies.
    static CCDictionary* create();
    static CCDictionary* createWithDictionary(CCDictionary* srcDict);
    // A property-list file found through the file utilities; null when it
    // cannot be read. readFromFile's result is owned by the caller.
    static CCDictionary* readFromFile(const char* fileName);
    static CCDictionary* createWithContentsOfFile(const char* fileName);

    // Queries. allKeys is null for an empty dictionary; lookups are null when
    // absent. valueForKey is never null: a missing or non-string value reads
    // as a new empty string.
    unsigned int count() const;
    CCArray* allKeys() const;
    CCObject* objectForKey(const std::string& key) const;
    CCObject* objectForIntKey(int64_t key) const;
    CCString* valueForKey(const std::string& key) const;
    // A uniform pick through CCArray::randomObject; null when empty.
    CCObject* randomObject() const;
    // First entry in insertion order, for CCDICT_FOREACH.
    CCDictElement* firstElement() const { return m_pElements; }

    // Changes. Replacing a key's value moves the key to the end of the order.
    void setObject(CCObject* object, const std::string& key);
    void setObjectForIntKey(CCObject* object, int64_t key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForIntKey(int64_t key);
    // Empties the dictionary; the key kind stays.
    void removeAllObjects();

    // A new dictionary of copies of every value; the caller owns it.
    CCObject* copyWithZone(CCZone* zone) override;
    void acceptVisitor(CCDataVisitor& visitor) override;

private:
    enum CCDictType { kCCDictUnknown = 0, kCCDictStr, kCCDictInt };

    CCDictElement* findEntry(const std::string& key) const;
    CCDictElement* findIntEntry(int64_t key) const;
    void insertNewEntry(CCObject* object, const std::string& key);
    void insertNewIntEntry(CCObject* object, int64_t key);
    CCObject* takeOutForReplacement(CCDictElement* element);
    void removeEntry(CCDictElement* element);

    CCDictElement* m_pElements;  // hash table head, first in insertion order; null = empty
    CCDictType m_eDictType;      // key kind; unknown until the first insertion
};

}  // namespace engine

// Walks the entries of a dictionary (which may be null) in insertion order;
// the body may remove the current entry.
#define CCDICT_FOREACH(__dict__, __el__)                                                                         \
    for (::engine::CCDictElement* __next__ =                                                                     \
             ((__el__) = (__dict__) ? (__dict__)->firstElement() : nullptr) ? (__el__)->nextElement() : nullptr; \
         (__el__) != nullptr; (__el__) = __next__, __next__ = __next__ ? __next__->nextElement() : nullptr)
