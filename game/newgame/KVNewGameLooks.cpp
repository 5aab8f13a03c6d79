/*
 * Holds the chosen gender, uniform id and face id, and walks two lists of item ids for the arrow
 * buttons. Ids and list positions are separate state: drawRandomLook and switchGender change the
 * ids, while buildLookLists fills the lists for the current gender and looks up the positions. It
 * therefore has to run after either of them, before the arrows are used. The two weapon functions
 * are static and depend on nothing but their arguments.
 */
#include "game/newgame/KVNewGameLooks.h"

#include "engine/CCArray.h"
#include "platform/base/CCUserDefault.h"
#include "models/GameRandom.h"
#include "rules/PortraitParts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Pictures a mod adds follow the gender's own, from this id on.
constexpr int kFirstModId = 2001;
// Female ids count from the base plus one, so the first female uniform or face is 101, while the
// male ones start at 1.
constexpr int kFemaleIdBase = 100;

// A key that was never stored counts as 0, which adds no extra pictures to the list.
int modCount(const char* key) {
    return engine::CCUserDefault::sharedUserDefault()->getIntegerForKey(key, 0);
}

// Takes ownership of the new list before letting go of the old one, so passing in the list already
// held would not free it halfway.
void replace(engine::CCArray*& field, engine::CCArray* list) {
    list->retain();
    if (field != nullptr) {
        field->release();
    }
    field = list;
}

}  // namespace

KVNewGameLooks::KVNewGameLooks() = default;

KVNewGameLooks::~KVNewGameLooks() {
    if (m_faces != nullptr) {
        m_faces->release();
    }
    if (m_uniforms != nullptr) {
        m_uniforms->release();
    }
}

void KVNewGameLooks::drawRandomLook() {
    m_gender = randomCoin() ? 1 : 0;
    m_uniformId = randomOutfitId(0, isMale(), -1);
    m_faceId = randomHeadId(0, isMale(), -1);
}

// Writes index only when currentId is found; otherwise the caller's old position stays, and step
// deals with one that is too large. With first 101, count 3 and extraCount 2 the ids are 101, 102,
// 103, 2001, 2002, so a currentId of 2001 gives index 3.
engine::CCArray* KVNewGameLooks::makeList(int first, int count, int extraCount, int currentId, int& index) {
    engine::CCArray* list = engine::CCArray::create();
    auto add = [&](int id) {
        KVEGenericTableItem* item = KVEGenericTableItem::create();
        item->setItemId(id);
        if (id == currentId) {
            index = static_cast<int>(list->count());
        }
        list->addObject(item);
    };
    for (int i = 0; i < count; ++i) {
        add(first + i);
    }
    for (int i = 0; i < extraCount; ++i) {
        add(kFirstModId + i);
    }
    return list;
}

void KVNewGameLooks::buildLookLists() {
    const int first = isMale() ? 1 : kFemaleIdBase + 1;
    replace(m_uniforms, makeList(first, isMale() ? MaleOutfits : FemaleOutfits, modCount("mod_key_armors"), m_uniformId,
                                 m_uniformIndex));
    replace(m_faces,
            makeList(first, isMale() ? MaleHeads : FemaleHeads, modCount("mod_key_faces"), m_faceId, m_faceIndex));
}

int KVNewGameLooks::step(engine::CCArray* list, int& index, int id, int direction) {
    const int count = list != nullptr ? static_cast<int>(list->count()) : 0;
    // With no pictures at all there is nothing to move to.
    if (count == 0) {
        return id;
    }
    // In a list of 5, stepping back from 0 gives 5 - 1 = 4, and stepping on from 4 gives 0.
    if (direction < 0) {
        index = (index < 1 ? count : index) - 1;
    } else {
        index = index + 1 >= count ? 0 : index + 1;
    }
    // An index left over from a longer list starts again at the front.
    if (index >= count) {
        index = 0;
    }
    return static_cast<KVEGenericTableItem*>(list->objectAtIndex(static_cast<unsigned int>(index)))->getItemId();
}

void KVNewGameLooks::previousFace() {
    m_faceId = step(m_faces, m_faceIndex, m_faceId, -1);
}

void KVNewGameLooks::nextFace() {
    m_faceId = step(m_faces, m_faceIndex, m_faceId, 1);
}

void KVNewGameLooks::previousUniform() {
    m_uniformId = step(m_uniforms, m_uniformIndex, m_uniformId, -1);
}

void KVNewGameLooks::nextUniform() {
    m_uniformId = step(m_uniforms, m_uniformIndex, m_uniformId, 1);
}

void KVNewGameLooks::switchGender() {
    m_gender = isMale() ? 0 : 1;
    // The gender has just been flipped, so isMale() here already answers for the new one. Both
    // lists still hold the former gender's ids until buildLookLists runs.
    m_uniformId = isMale() ? 1 : kFemaleIdBase + 1;
    m_faceId = m_uniformId;
    m_uniformIndex = 0;
    m_faceIndex = 0;
}

std::string KVNewGameLooks::appearanceWithProfessionWeapon(int uniformId, int faceId, int accessoryId, int option7) {
    const KVNewGameWeapon weapon = weaponForProfession(option7);
    return appearanceString(uniformId, faceId, weapon.weaponId, weapon.weaponType, 0, accessoryId, weapon.image, "");
}

// Values without a case of their own, 3 among them, get the sabre.
KVNewGameWeapon KVNewGameLooks::weaponForProfession(int option7) {
    switch (option7) {
    case 1:
        return {"weapon_lmg", 2, 2, "Stand weapon_lmg"};
    case 2:
        return {"weapon_pistol_infantry", 4, 3, "Stand weapon_pistol"};
    case 4:
        return {"weapon_snubber", 2, 5, "Stand weapon_snubber"};
    default:
        return {"weapon_blade_sabre", 1, 1, "Stand weapon_blade_sabre"};
    }
}
