/*
 * Exercises a dictionary that finds its values by text or by 64-bit integer, keeps its entries in
 * insertion order and retains what it holds. Probes write their names to a log when destroyed,
 * which shows what was released and in what order. After drain() empties the autorelease pool, a
 * probe handed to the dictionary lives only as long as the dictionary holds it. Tests that drain
 * therefore make the dictionary with new and release it themselves; the others leave it to the
 * pool.
 */
#include "engine/CCDictionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "tests/engine/ObjectTestSupport.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;
using engine::CCInteger;
using engine::CCObject;
using engine::CCString;
using enginetest::DestructionLog;
using enginetest::ObjectTest;
using enginetest::Probe;
using enginetest::wasDestroyed;

namespace {

class CCDictionaryTest : public ObjectTest {
protected:
    Probe* probe(const std::string& name) { return Probe::create(log, name); }

    static std::vector<std::string> textKeys(CCDictionary* dict) {
        std::vector<std::string> out;
        CCObject* key = nullptr;
        CCARRAY_FOREACH(dict->allKeys(), key) {
            // The cast is unchecked, so this helper may only be given a text-keyed dictionary;
            // intKeys needs an integer-keyed one in the same way.
            out.push_back(static_cast<CCString*>(key)->getCString());
        }
        return out;
    }

    static std::vector<int> intKeys(CCDictionary* dict) {
        std::vector<int> out;
        CCObject* key = nullptr;
        CCARRAY_FOREACH(dict->allKeys(), key) {
            out.push_back(static_cast<CCInteger*>(key)->getValue());
        }
        return out;
    }

    // Turns null into a text, so that a failed lookup shows up as a wrong name in the comparison.
    // Any other object must be a Probe.
    static std::string nameOf(CCObject* object) { return object ? static_cast<Probe*>(object)->name() : "(null)"; }
};

TEST_F(CCDictionaryTest, NewDictionaryIsEmpty) {
    CCDictionary* dict = CCDictionary::create();
    EXPECT_EQ(dict->count(), 0u);
    EXPECT_EQ(dict->objectForKey("a"), nullptr);
    EXPECT_EQ(dict->objectForIntKey(0), nullptr);
    EXPECT_EQ(dict->allKeys(), nullptr);
    EXPECT_EQ(dict->randomObject(), nullptr);
    dict->removeObjectForKey("a");
    dict->removeObjectForIntKey(0);
    EXPECT_EQ(dict->count(), 0u);
}

TEST_F(CCDictionaryTest, TextKeysKeepInsertionOrderAndReplacingMovesToTheEnd) {
    CCDictionary* dict = new CCDictionary();  // outlives the drain
    dict->setObject(probe("b1"), "b");
    dict->setObject(probe("a1"), "a");
    // Replacing takes the old entry out and appends the new one, so the order changes from b, a to
    // a, b.
    dict->setObject(probe("b2"), "b");
    EXPECT_EQ(textKeys(dict), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(dict->count(), 2u);
    EXPECT_EQ(nameOf(dict->objectForKey("b")), "b2");
    // One reference is the dictionary's and the other is the pool's, which the drain below gives
    // up.
    EXPECT_EQ(dict->objectForKey("b")->retainCount(), 2u);
    drain();
    // Only b1 dies: the dictionary let go of it when it was replaced, while a1 and b2 are still
    // held.
    EXPECT_EQ(log, DestructionLog({"b1"}));
    dict->release();
}

TEST_F(CCDictionaryTest, SettingTheSameObjectAgainChangesNothing) {
    CCDictionary* dict = CCDictionary::create();
    Probe* a = probe("a");
    dict->setObject(a, "a");
    dict->setObject(probe("b"), "b");
    // Setting the identical object must not count as a replacement: "a" would then move behind
    // "b".
    dict->setObject(a, "a");
    EXPECT_EQ(textKeys(dict), std::vector<std::string>({"a", "b"}));
    EXPECT_EQ(a->retainCount(), 2u);
}

// Replacing a value with an object that only the old value keeps alive.
TEST_F(CCDictionaryTest, ReplacingKeepsTheOldValueAliveUntilTheNewIsIn) {
    CCDictionary* dict = new CCDictionary();  // outlives the drains
    CCArray* holder = CCArray::create();
    // Made with new so that the pool holds no reference to it; after the release below, holder
    // alone keeps it alive.
    Probe* inner = new Probe(log, "inner");
    holder->addObject(inner);
    inner->release();
    dict->setObject(holder, "k");
    drain();  // the dictionary now holds the only reference to holder
    // Dropping the old value destroys holder, and with it the reference that kept inner alive. The
    // dictionary must retain inner first, or it would store a destroyed object.
    dict->setObject(inner, "k");
    EXPECT_EQ(dict->objectForKey("k"), inner);
    EXPECT_EQ(inner->retainCount(), 1u);
    EXPECT_TRUE(log.empty());
    dict->release();
}

TEST_F(CCDictionaryTest, IntegerKeysKeepInsertionOrder) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObjectForIntKey(probe("seven"), 7);
    dict->setObjectForIntKey(probe("three"), 3);
    EXPECT_EQ(intKeys(dict), std::vector<int>({7, 3}));
    EXPECT_EQ(nameOf(dict->objectForIntKey(3)), "three");
    EXPECT_EQ(dict->objectForIntKey(4), nullptr);
}

TEST_F(CCDictionaryTest, IntegerKeysUseAll64Bits) {
    CCDictionary* dict = CCDictionary::create();
    // The low 32 bits of this key are all zero, so a key cut to 32 bits would collide with the key
    // 0 set below.
    const int64_t big = int64_t{1} << 40;
    dict->setObjectForIntKey(probe("big"), big);
    dict->setObjectForIntKey(probe("zero"), 0);
    dict->setObjectForIntKey(probe("negative"), -1);
    EXPECT_EQ(nameOf(dict->objectForIntKey(big)), "big");
    EXPECT_EQ(nameOf(dict->objectForIntKey(0)), "zero");
    EXPECT_EQ(nameOf(dict->objectForIntKey(-1)), "negative");
    dict->removeObjectForIntKey(big);
    EXPECT_EQ(dict->objectForIntKey(big), nullptr);
    EXPECT_EQ(dict->count(), 2u);
}

TEST_F(CCDictionaryTest, ValueForKeyIsNeverNull) {
    CCDictionary* dict = CCDictionary::create();
    CCString* text = CCString::create("hello");
    dict->setObject(text, "text");
    dict->setObject(CCArray::create(), "array");
    EXPECT_EQ(dict->valueForKey("text"), text);
    // Two ways to have no text: the value under "array" is not a string, and "missing" has no
    // entry. Both give an empty string.
    for (const char* key : {"array", "missing"}) {
        CCString* value = dict->valueForKey(key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_STREQ(value->getCString(), "") << key;
    }
}

TEST_F(CCDictionaryTest, RemovalReleasesTheValue) {
    CCDictionary* dict = new CCDictionary();  // outlives the drains
    dict->setObject(probe("a"), "a");
    dict->setObject(probe("b"), "b");
    drain();
    dict->removeObjectForKey("a");
    // Removing an absent key does nothing, so the log below holds only "a".
    dict->removeObjectForKey("absent");
    EXPECT_EQ(log, DestructionLog({"a"}));
    EXPECT_EQ(textKeys(dict), std::vector<std::string>({"b"}));
    dict->release();
}

TEST_F(CCDictionaryTest, RemoveAllReleasesInEntryOrderAndKeepsTheKeyKind) {
    CCDictionary* dict = new CCDictionary();  // outlives the drains
    dict->setObject(probe("a"), "a");
    dict->setObject(probe("b"), "b");
    drain();
    dict->removeAllObjects();
    EXPECT_EQ(log, DestructionLog({"a", "b"}));
    EXPECT_EQ(dict->count(), 0u);
    EXPECT_EQ(dict->allKeys(), nullptr);
    // Still text-keyed: an integer entry now lists under an empty text key.
    dict->setObjectForIntKey(probe("i"), 5);
    EXPECT_EQ(textKeys(dict), std::vector<std::string>({""}));
    dict->release();
}

TEST_F(CCDictionaryTest, DestroyingTheDictionaryReleasesEveryValue) {
    CCDictionary* dict = new CCDictionary();
    dict->setObject(probe("a"), "a");
    // Text and integer keys may share one dictionary, and its destruction releases the values of
    // both.
    dict->setObjectForIntKey(probe("b"), 2);
    drain();
    EXPECT_TRUE(log.empty());
    dict->release();
    EXPECT_EQ(log, DestructionLog({"a", "b"}));
}

TEST_F(CCDictionaryTest, LongKeysKeepTheirLast255Characters) {
    struct Case {
        size_t length;
        bool foundByFullKey;
    };
    // 255 characters are kept whole; at 256 the first one is dropped and at 300 the first 45.
    // Lookup does not shorten the key it is given, so the full key then finds nothing while its
    // tail does.
    for (const Case& c : {Case{255, true}, Case{256, false}, Case{300, false}}) {
        std::string key;
        for (size_t i = 0; i < c.length; ++i) {
            // Cycling through the alphabet makes the two ends differ: for 256 characters the last
            // 255 begin with "b" and the first 255 with "a", so keeping the wrong end would be
            // noticed.
            key += static_cast<char>('a' + i % 26);
        }
        std::string tail = key.substr(key.size() - 255);
        CCDictionary* dict = CCDictionary::create();
        Probe* value = probe("v");
        dict->setObject(value, key);
        EXPECT_EQ(dict->objectForKey(key) == value, c.foundByFullKey) << c.length;
        EXPECT_EQ(dict->objectForKey(tail), value) << c.length;
        EXPECT_EQ(textKeys(dict), std::vector<std::string>({tail})) << c.length;
    }
}

TEST_F(CCDictionaryTest, WalkerMayRemoveTheCurrentEntry) {
    CCDictionary* dict = CCDictionary::create();
    for (const char* key : {"a", "b", "c", "d"}) {
        dict->setObject(probe(key), key);
    }
    std::vector<std::string> visited;
    CCDictElement* element = nullptr;
    // The body may destroy the entry it stands on, so the walk must not depend on that entry to
    // find the next one.
    CCDICT_FOREACH(dict, element) {
        visited.push_back(element->getStrKey());
        // Removes on the first and third visits, that is "a" and "c", which leaves "b" and "d".
        if (visited.size() % 2 == 1) {
            dict->removeObjectForKey(element->getStrKey());
        }
    }
    EXPECT_EQ(visited, std::vector<std::string>({"a", "b", "c", "d"}));
    EXPECT_EQ(textKeys(dict), std::vector<std::string>({"b", "d"}));

    CCDictionary* none = nullptr;
    CCDICT_FOREACH(none, element) {
        ADD_FAILURE() << "walked a null dictionary";
    }
}

TEST_F(CCDictionaryTest, CopyIsDeepAndKeepsKeysAndOrder) {
    CCDictionary* text = CCDictionary::create();
    text->setObject(probe("b"), "b");
    text->setObject(probe("a"), "a");
    // copy() returns a reference the caller owns, hence the release below; createWithDictionary
    // further down leaves its result to the pool.
    auto* textCopy = static_cast<CCDictionary*>(text->copy());
    EXPECT_EQ(textCopy->autoreleaseCount(), 0u);
    EXPECT_EQ(textKeys(textCopy), std::vector<std::string>({"b", "a"}));
    // A copied probe carries an added ' in its name, which shows that the value itself was copied
    // and not shared.
    EXPECT_EQ(nameOf(textCopy->objectForKey("a")), "a'");
    EXPECT_EQ(textCopy->objectForKey("a")->retainCount(), 1u);
    textCopy->release();
    // Only the copies die here; the originals are still held by their own dictionary.
    EXPECT_EQ(log, DestructionLog({"b'", "a'"}));

    CCDictionary* numbers = CCDictionary::create();
    numbers->setObjectForIntKey(probe("nine"), 9);
    CCDictionary* numbersCopy = CCDictionary::createWithDictionary(numbers);
    EXPECT_EQ(numbersCopy->autoreleaseCount(), 1u);
    EXPECT_EQ(nameOf(numbersCopy->objectForIntKey(9)), "nine'");

    auto* emptyCopy = static_cast<CCDictionary*>(CCDictionary::create()->copy());
    EXPECT_EQ(emptyCopy->count(), 0u);
    EXPECT_EQ(emptyCopy->allKeys(), nullptr);
    emptyCopy->release();
}

TEST_F(CCDictionaryTest, RandomObjectReachesEveryValue) {
    CCDictionary* text = CCDictionary::create();
    CCDictionary* numbers = CCDictionary::create();
    for (int i = 0; i < 4; ++i) {
        text->setObject(probe("t" + std::to_string(i)), "k" + std::to_string(i));
        // The keys 0, 10, 20 and 30 have gaps, so a pick has to go by entry and not by a random
        // key value.
        numbers->setObjectForIntKey(probe("n" + std::to_string(i)), i * 10);
    }
    std::srand(5);
    std::set<std::string> picked;
    // With even picks, the chance that 200 draws miss a given one of four values is (3/4)^200,
    // about 1e-25.
    for (int i = 0; i < 200; ++i) {
        picked.insert(nameOf(text->randomObject()));
        picked.insert(nameOf(numbers->randomObject()));
    }
    EXPECT_EQ(picked, std::set<std::string>({"t0", "t1", "t2", "t3", "n0", "n1", "n2", "n3"}));
}

TEST_F(CCDictionaryTest, RandomObjectOfADictionaryEmptiedByRemovalsIsNull) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(probe("a"), "a");
    // Unlike a new dictionary, this one has already had an entry, so a pick must also cope with a
    // count that has gone back to zero.
    dict->removeObjectForKey("a");
    EXPECT_EQ(dict->randomObject(), nullptr);
}

}  // namespace
