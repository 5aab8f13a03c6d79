// The captain's look on the profile screen: gender, uniform and face with
// the two lists the arrow buttons walk through (the gender's own pictures
// plus the extra ones a mod declares in the settings store), and the
// appearance text that the launch stores for the captain's portrait. The
// captain profile screen owns one and redraws the captain after each change.
#pragma once

#include <string>

namespace engine {
class CCArray;
}

// The weapon a profession's captain carries in the preview.
struct KVNewGameWeapon {
    const char* image;  // first weapon image name
    int weaponId;       // first weapon id
    int weaponType;     // weapon type of the skeleton's hand slot
    const char* idle;   // looping idle animation
};

class KVNewGameLooks {
public:
    KVNewGameLooks();
    ~KVNewGameLooks();
    KVNewGameLooks(const KVNewGameLooks&) = delete;
    KVNewGameLooks& operator=(const KVNewGameLooks&) = delete;

    // Queries.
    int getGender() const { return m_gender; }
    bool isMale() const { return m_gender == 1; }
    int getFaceId() const { return m_faceId; }
    int getUniformId() const { return m_uniformId; }
    int getAccessoryId() const { return m_accessoryId; }
    int getFaceIndex() const { return m_faceIndex; }
    int getUniformIndex() const { return m_uniformIndex; }
    // KVEGenericTableItems, one id each; null before buildLookLists.
    engine::CCArray* getFaces() { return m_faces; }
    engine::CCArray* getUniforms() { return m_uniforms; }

    // Changes of the fields themselves (no list is rebuilt).
    void setGender(int gender) { m_gender = gender; }
    void setFaceId(int faceId) { m_faceId = faceId; }
    void setUniformId(int uniformId) { m_uniformId = uniformId; }
    void setFaceIndex(int index) { m_faceIndex = index; }
    void setUniformIndex(int index) { m_uniformIndex = index; }

    // A coin for the gender, then the gender's uniform and face, each drawn
    // from the shared generator in that order.
    void drawRandomLook();
    // New lists for the gender; the current ids give the indexes.
    void buildLookLists();
    // The arrows: move through the list, wrapping at both ends.
    void previousFace();
    void nextFace();
    void previousUniform();
    void nextUniform();
    // The other gender's first uniform and face.
    void switchGender();

    // The weapon shown for a JobConfig option7 value.
    static KVNewGameWeapon weaponForProfession(int option7);
    // The appearance string the launch stores for a captain of this uniform,
    // face and accessory carrying the weapon of a profession (its option7).
    static std::string appearanceWithProfessionWeapon(int uniformId, int faceId, int accessoryId, int option7);

private:
    // Steps index through list (by +1 or -1, wrapping); answers the new id,
    // or id unchanged for an empty list.
    static int step(engine::CCArray* list, int& index, int id, int direction);
    static engine::CCArray* makeList(int first, int count, int extraCount, int currentId, int& index);

    int m_gender = 1;  // 1 male, 0 female
    int m_faceId = 1;
    int m_uniformId = 1;
    int m_accessoryId = 0;                  // never changed here
    int m_faceIndex = 0;                    // position in m_faces
    int m_uniformIndex = 0;                 // position in m_uniforms
    engine::CCArray* m_faces = nullptr;     // retained; null before the first build
    engine::CCArray* m_uniforms = nullptr;  // retained; null before the first build
};
