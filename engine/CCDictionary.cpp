#include "engine/CCDictionary.h"

#include <cstring>

#include "engine/CCArray.h"
#include "engine/CCDataVisitor.h"
#include "engine/CCFileUtils.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"

namespace engine {

// --- entries -------------------------------------------------------------------

CCDictElement::CCDictElement(const char* key, CCObject* object) : m_iKey(0), m_pObject(object), hh() {
    // A key too long for the field keeps its tail, where keys tend to differ.
    size_t length = std::strlen(key);
    const size_t kept = kMaxKeyLength - 1;
    const char* start = length > kept ? key + (length - kept) : key;
    std::strcpy(m_szKey, start);
}

CCDictElement::CCDictElement(int64_t key, CCObject* object) : m_iKey(key), m_pObject(object), hh() {
    m_szKey[0] = '\0';
}

// --- creation ------------------------------------------------------------------

CCDictionary::CCDictionary() : m_pElements(nullptr), m_eDictType(kCCDictUnknown) {}

CCDictionary::~CCDictionary() {
    removeAllObjects();
}

CCDictionary* CCDictionary::create() {
    CCDictionary* dictionary = new CCDictionary();
    dictionary->autorelease();
    return dictionary;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict) {
    CCObject* copy = srcDict->copy();
    copy->autorelease();
    return static_cast<CCDictionary*>(copy);
}

CCDictionary* CCDictionary::readFromFile(const char* fileName) {
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(fileName);
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* fileName) {
    CCDictionary* dict = readFromFile(fileName);
    if (dict) dict->autorelease();
    return dict;
}

// --- queries -------------------------------------------------------------------

unsigned int CCDictionary::count() const {
    return HASH_COUNT(m_pElements);
}

CCArray* CCDictionary::allKeys() const {
    unsigned int entries = count();
    if (m_eDictType == kCCDictUnknown || entries == 0) {
        return nullptr;
    }
    CCArray* keys = CCArray::createWithCapacity(entries);
    for (CCDictElement* element = m_pElements; element; element = element->nextElement()) {
        if (m_eDictType == kCCDictStr) {
            keys->addObject(CCString::create(element->m_szKey));
        } else {
            keys->addObject(CCInteger::create(static_cast<int>(element->m_iKey)));
        }
    }
    return keys;
}

CCDictElement* CCDictionary::findEntry(const std::string& key) const {
    CCDictElement* element = nullptr;
    if (m_eDictType != kCCDictUnknown) {
        HASH_FIND_STR(m_pElements, key.c_str(), element);
    }
    return element;
}

CCDictElement* CCDictionary::findIntEntry(int64_t key) const {
    CCDictElement* element = nullptr;
    if (m_eDictType != kCCDictUnknown) {
        HASH_FIND(hh, m_pElements, &key, sizeof(key), element);
    }
    return element;
}

CCObject* CCDictionary::objectForKey(const std::string& key) const {
    CCDictElement* element = findEntry(key);
    return element ? element->m_pObject : nullptr;
}

CCObject* CCDictionary::objectForIntKey(int64_t key) const {
    CCDictElement* element = findIntEntry(key);
    return element ? element->m_pObject : nullptr;
}

CCString* CCDictionary::valueForKey(const std::string& key) const {
    CCString* value = dynamic_cast<CCString*>(objectForKey(key));
    return value ? value : CCString::create("");
}

CCObject* CCDictionary::randomObject() const {
    CCArray* keys = allKeys();
    if (!keys) {
        return nullptr;
    }
    CCObject* key = keys->randomObject();
    if (m_eDictType == kCCDictStr) {
        return objectForKey(static_cast<CCString*>(key)->getCString());
    }
    return objectForIntKey(static_cast<CCInteger*>(key)->getValue());
}

// --- changes -------------------------------------------------------------------

void CCDictionary::setObject(CCObject* object, const std::string& key) {
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictStr;
    }
    CCDictElement* element = findEntry(key);
    if (element && element->m_pObject == object) {
        return;
    }
    CCObject* old = takeOutForReplacement(element);
    insertNewEntry(object, key);
    if (old) {
        old->release();
    }
}

void CCDictionary::setObjectForIntKey(CCObject* object, int64_t key) {
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictInt;
    }
    CCDictElement* element = findIntEntry(key);
    if (element && element->m_pObject == object) {
        return;
    }
    CCObject* old = takeOutForReplacement(element);
    insertNewIntEntry(object, key);
    if (old) {
        old->release();
    }
}

// Removes an entry that is about to get a new value, keeping its old value
// alive (it may be what holds the new one) until the caller releases it.
// Null when there was no entry.
CCObject* CCDictionary::takeOutForReplacement(CCDictElement* element) {
    if (!element) {
        return nullptr;
    }
    CCObject* old = element->m_pObject;
    old->retain();
    removeEntry(element);
    return old;
}

void CCDictionary::removeObjectForKey(const std::string& key) {
    CCDictElement* element = findEntry(key);
    if (element) {
        removeEntry(element);
    }
}

void CCDictionary::removeObjectForIntKey(int64_t key) {
    CCDictElement* element = findIntEntry(key);
    if (element) {
        removeEntry(element);
    }
}

void CCDictionary::removeAllObjects() {
    CCDictElement* element = nullptr;
    CCDictElement* next = nullptr;
    HASH_ITER(hh, m_pElements, element, next) {
        HASH_DEL(m_pElements, element);
        element->m_pObject->release();
        delete element;
    }
}

void CCDictionary::insertNewEntry(CCObject* object, const std::string& key) {
    object->retain();
    CCDictElement* element = new CCDictElement(key.c_str(), object);
    HASH_ADD_STR(m_pElements, m_szKey, element);
}

void CCDictionary::insertNewIntEntry(CCObject* object, int64_t key) {
    object->retain();
    CCDictElement* element = new CCDictElement(key, object);
    HASH_ADD(hh, m_pElements, m_iKey, sizeof(element->m_iKey), element);
}

void CCDictionary::removeEntry(CCDictElement* element) {
    HASH_DEL(m_pElements, element);
    element->m_pObject->release();
    delete element;
}

// --- copying and visiting ------------------------------------------------------

CCObject* CCDictionary::copyWithZone(CCZone*) {
    CCDictionary* copy = new CCDictionary();
    for (CCDictElement* element = m_pElements; element; element = element->nextElement()) {
        CCObject* value = element->m_pObject->copy();
        if (m_eDictType == kCCDictStr) {
            copy->setObject(value, element->m_szKey);
        } else {
            copy->setObjectForIntKey(value, element->m_iKey);
        }
        value->release();  // the new dictionary holds the only reference
    }
    return copy;
}

void CCDictionary::acceptVisitor(CCDataVisitor& visitor) {
    visitor.visitDictionary(this);
}

}  // namespace engine
