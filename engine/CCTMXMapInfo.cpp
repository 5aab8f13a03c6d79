/*
 * Reads a tile-map XML file into collections of layers, tilesets, object groups and properties
 * while a SAX parser calls back. Each handler appends an entry or fills the newest one, so results
 * depend on the order of elements, and m_eParentElement tells where a property belongs. Layer text
 * is gathered between the start and end of a data element, then decoded, inflated if needed and
 * measured against the layer's size. An external tileset is parsed by a nested run into this same
 * object. Once m_bRefused is set at any depth, the whole load fails.
 */
#include "engine/CCTMXMapInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCSAXParser.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXObjectGroup.h"
#include "engine/CCTMXTilesetInfo.h"
#include "engine/ZipUtils.h"
#include "engine/base64.h"
#include "engine/ccMacros.h"

namespace engine {

// An element's attributes by name; the first occurrence of a name wins and an
// absent one reads as the empty text.
struct CCTMXMapInfo::Attributes {
    explicit Attributes(const char** list) {
        // The list alternates names and values and ends at a null name; a null list simply gives
        // no attributes.
        for (const char** a = list; a != nullptr && a[0] != nullptr && a[1] != nullptr; a += 2) {
            values.emplace(a[0], a[1]);
        }
    }
    const std::string& text(const char* name) const {
        // The result is a reference, so the empty text has to outlive the call; a found value
        // lives as long as this object.
        static const std::string empty;
        auto found = values.find(name);
        return found != values.end() ? found->second : empty;
    }
    // Absent or non-numeric text reads as 0, so callers cannot tell a missing number from a zero.
    int integer(const char* name) const { return atoi(text(name).c_str()); }
    float number(const char* name) const { return static_cast<float>(atof(text(name).c_str())); }

    std::map<std::string, std::string> values;
};

namespace {

// The integer part of a float, held to the range of 32-bit integers so that
// absurd values in a file cannot overflow the arithmetic that follows.
long long integerPart(double value) {
    // The negated test also catches NaN, which fails every comparison: NaN becomes 0, and anything
    // at or below the lower bound becomes that bound.
    if (!(value > -2147483648.0)) return value != value ? 0 : -2147483648LL;
    if (value > 2147483647.0) return 2147483647LL;
    return static_cast<long long>(value);
}

std::string decimal(long long value) {
    return std::to_string(value);
}

void setText(CCDictionary* dictionary, const std::string& key, const std::string& value) {
    CCString* text = new CCString(value);
    dictionary->setObject(text, key);
    // Gives up the creator's reference, leaving the dictionary as the owner.
    text->release();
}

// An external tileset may only name a file in the map's folder or below it.
bool isNameInsideFolder(const std::string& source) {
    // Whole path parts are compared, so "sets/a.tsx" and "..a/b.tsx" pass, while "sets/../a.tsx"
    // is refused even though it would end up in the folder.
    if (source.empty() || source[0] == '/') return false;
    std::stringstream parts(source);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == "..") return false;
    }
    return true;
}

// Resolves links and dot parts so that two spellings of one file compare equal; if that fails, the
// path is compared as given.
std::string canonicalPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

// The bytes a layer of this size must decode to; 0 when no such size exists.
uint64_t expectedTileBytes(const CCSize& layerSize) {
    // Two negative sides would multiply to a plausible positive count, so the signs are tested
    // before the product.
    if (layerSize.width < 0 || layerSize.height < 0) return 0;
    double cells = static_cast<double>(layerSize.width) * static_cast<double>(layerSize.height);
    // Four bytes go to each cell: 10 by 5 gives 200. The first test also turns away NaN, and the
    // upper limit lets the result fit the 32-bit counts it is cast to in endData.
    if (!(cells >= 1.0) || cells * 4.0 > 4294967295.0) return 0;
    return static_cast<uint64_t>(cells) * 4u;
}

}  // namespace

// The collections stay null until internalInit runs; the handlers that append to them rely on that
// having happened before any parsing.
CCTMXMapInfo::CCTMXMapInfo()
    : m_tOrientation(CCTMXOrientationOrtho),
      m_tMapSize(CCSizeZero),
      m_tTileSize(CCSizeZero),
      m_pLayers(nullptr),
      m_pTilesets(nullptr),
      m_pObjectGroups(nullptr),
      m_eParentElement(TMXPropertyNone),
      m_uParentGID(0),
      m_nLayerAttribs(TMXLayerAttribNone),
      m_bStoringCharacters(false),
      m_pProperties(nullptr),
      m_pTileProperties(nullptr),
      m_uCurrentFirstGID(0),
      m_bRefused(false) {}

CCTMXMapInfo::~CCTMXMapInfo() {
    CC_SAFE_RELEASE(m_pTilesets);
    CC_SAFE_RELEASE(m_pLayers);
    CC_SAFE_RELEASE(m_pProperties);
    CC_SAFE_RELEASE(m_pTileProperties);
    CC_SAFE_RELEASE(m_pObjectGroups);
}

CCTMXMapInfo* CCTMXMapInfo::createWithTMXFile(const char* fileName) {
    CCTMXMapInfo* info = new CCTMXMapInfo();
    if (info->initWithTMXFile(fileName)) {
        // The caller gets an autoreleased object and must retain it to keep it; a failed one was
        // never autoreleased and is deleted directly.
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool CCTMXMapInfo::initWithTMXFile(const char* fileName) {
    internalInit(fileName, nullptr);
    return parseXMLFile(m_sTMXFileName.c_str());
}

// Puts the parser state back to its start, including a refusal left by an earlier load. The full
// map path is stored here because pathBesideMap builds the names of tilesets and images from it.
void CCTMXMapInfo::internalInit(const char* fileName, const char* resourcePath) {
    setTilesets(CCArray::create());
    setLayers(CCArray::create());
    if (fileName != nullptr) m_sTMXFileName = CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName);
    if (resourcePath != nullptr) m_sResources = resourcePath;
    setObjectGroups(CCArray::createWithCapacity(4));
    setProperties(CCDictionary::create());
    CC_SAFE_RELEASE(m_pTileProperties);
    // Created with new, so this reference is already owned; the collections above come from create
    // and are retained by their setters.
    m_pTileProperties = new CCDictionary();
    m_sCurrentString.clear();
    m_bStoringCharacters = false;
    m_nLayerAttribs = TMXLayerAttribNone;
    m_eParentElement = TMXPropertyNone;
    m_uCurrentFirstGID = 0;
    m_openFiles.clear();
    m_bRefused = false;
}

bool CCTMXMapInfo::parseXMLFile(const char* fileName) {
    std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(fileName);
    // A file that names itself, directly or through another tileset, would
    // never finish reading.
    std::string canonical = canonicalPath(fullPath);
    // Only files still being read are listed. If a.tsx names a.tsx, the second attempt finds it
    // open and refuses the map, whereas two tilesets in a row may name the same file.
    for (const std::string& open : m_openFiles) {
        if (open == canonical) {
            m_bRefused = true;
            return false;
        }
    }
    // Each file gets its own parser, since a nested file is read while the outer parser is still
    // inside a callback. All of them report to this object.
    CCSAXParser parser;
    if (!parser.init("UTF-8")) return false;
    parser.setDelegator(this);
    m_openFiles.push_back(canonical);
    bool parsed = parser.parse(fullPath.c_str());
    m_openFiles.pop_back();
    // The flag is needed beside the parser's result: a handler can reject the content of a file
    // that is well-formed XML.
    return parsed && !m_bRefused;
}

// Accessors ------------------------------------------------------------------

CCTMXOrientation CCTMXMapInfo::getOrientation() {
    return m_tOrientation;
}
void CCTMXMapInfo::setOrientation(CCTMXOrientation orientation) {
    m_tOrientation = orientation;
}
const CCSize& CCTMXMapInfo::getMapSize() {
    return m_tMapSize;
}
void CCTMXMapInfo::setMapSize(const CCSize& size) {
    m_tMapSize = size;
}
const CCSize& CCTMXMapInfo::getTileSize() {
    return m_tTileSize;
}
void CCTMXMapInfo::setTileSize(const CCSize& size) {
    m_tTileSize = size;
}
CCArray* CCTMXMapInfo::getLayers() {
    return m_pLayers;
}
CCArray* CCTMXMapInfo::getTilesets() {
    return m_pTilesets;
}
CCArray* CCTMXMapInfo::getObjectGroups() {
    return m_pObjectGroups;
}
CCTMXParentElement CCTMXMapInfo::getParentElement() {
    return m_eParentElement;
}
void CCTMXMapInfo::setParentElement(CCTMXParentElement element) {
    m_eParentElement = element;
}
unsigned int CCTMXMapInfo::getParentGID() {
    return m_uParentGID;
}
void CCTMXMapInfo::setParentGID(unsigned int gid) {
    m_uParentGID = gid;
}
int CCTMXMapInfo::getLayerAttribs() {
    return m_nLayerAttribs;
}
void CCTMXMapInfo::setLayerAttribs(int attribs) {
    m_nLayerAttribs = attribs;
}
bool CCTMXMapInfo::getStoringCharacters() {
    return m_bStoringCharacters;
}
void CCTMXMapInfo::setStoringCharacters(bool storing) {
    m_bStoringCharacters = storing;
}
CCDictionary* CCTMXMapInfo::getProperties() {
    return m_pProperties;
}

void CCTMXMapInfo::setLayers(CCArray* layers) {
    // Retaining before releasing keeps the object alive when the one already held is set again;
    // the setters below follow the same order.
    CC_SAFE_RETAIN(layers);
    CC_SAFE_RELEASE(m_pLayers);
    m_pLayers = layers;
}

void CCTMXMapInfo::setTilesets(CCArray* tilesets) {
    CC_SAFE_RETAIN(tilesets);
    CC_SAFE_RELEASE(m_pTilesets);
    m_pTilesets = tilesets;
}

void CCTMXMapInfo::setObjectGroups(CCArray* groups) {
    CC_SAFE_RETAIN(groups);
    CC_SAFE_RELEASE(m_pObjectGroups);
    m_pObjectGroups = groups;
}

void CCTMXMapInfo::setProperties(CCDictionary* properties) {
    CC_SAFE_RETAIN(properties);
    CC_SAFE_RELEASE(m_pProperties);
    m_pProperties = properties;
}

// The newest entry stands for the element being read, or the one last read; null means none has
// appeared yet.
CCTMXTilesetInfo* CCTMXMapInfo::lastTileset() const {
    return m_pTilesets != nullptr && m_pTilesets->count() > 0
               ? static_cast<CCTMXTilesetInfo*>(m_pTilesets->lastObject())
               : nullptr;
}

CCTMXLayerInfo* CCTMXMapInfo::lastLayer() const {
    return m_pLayers != nullptr && m_pLayers->count() > 0 ? static_cast<CCTMXLayerInfo*>(m_pLayers->lastObject())
                                                          : nullptr;
}

CCTMXObjectGroup* CCTMXMapInfo::lastObjectGroup() const {
    return m_pObjectGroups != nullptr && m_pObjectGroups->count() > 0
               ? static_cast<CCTMXObjectGroup*>(m_pObjectGroups->lastObject())
               : nullptr;
}

// Looks only in the newest group: when that group is still empty the result is null, even if
// earlier groups hold objects.
CCDictionary* CCTMXMapInfo::lastObject() const {
    CCTMXObjectGroup* group = lastObjectGroup();
    CCArray* objects = group != nullptr ? group->getObjects() : nullptr;
    return objects != nullptr && objects->count() > 0 ? static_cast<CCDictionary*>(objects->lastObject()) : nullptr;
}

// Without a resource folder the name stays relative, like the map's own name:
// a bare "/" in front would move it to the root of the file system.
std::string CCTMXMapInfo::pathBesideMap(const std::string& name) const {
    size_t slash = m_sTMXFileName.rfind('/');
    // The slash is kept with the folder: "maps/a.tmx" and "t.png" give "maps/t.png". The resource
    // folder counts only when the map's path has no slash.
    if (slash != std::string::npos) return m_sTMXFileName.substr(0, slash + 1) + name;
    if (m_sResources.empty()) return name;
    return m_sResources + "/" + name;
}

// Elements -------------------------------------------------------------------

void CCTMXMapInfo::startElement(void*, const char* name, const char** attributes) {
    if (name == nullptr) return;
    Attributes a(attributes);
    // Names that match no branch are ignored together with their attributes.
    std::string element(name);
    if (element == "map") {
        startMap(a);
    } else if (element == "tileset") {
        // A source attribute means the tileset's definition is in another file; without one, it is
        // given right here.
        if (!a.text("source").empty()) {
            startExternalTileset(a);
        } else {
            startTileset(a);
        }
    } else if (element == "tile") {
        startTile(a);
    } else if (element == "layer") {
        startLayer(a);
    } else if (element == "objectgroup") {
        startObjectGroup(a);
    } else if (element == "image") {
        startImage(a);
    } else if (element == "data") {
        startData(a);
    } else if (element == "object") {
        startObject(a);
    } else if (element == "property") {
        startProperty(a);
    } else if (element == "polygon") {
        startPolygon(a);
    }
}

// An unknown orientation leaves the current value in place. The tile size set here must be known
// before any object group is read, because group offsets are multiplied by it.
void CCTMXMapInfo::startMap(const Attributes& a) {
    const std::string& orientation = a.text("orientation");
    if (orientation == "orthogonal") {
        m_tOrientation = CCTMXOrientationOrtho;
    } else if (orientation == "hexagonal") {
        m_tOrientation = CCTMXOrientationHex;
    } else if (orientation == "isometric") {
        m_tOrientation = CCTMXOrientationIso;
    }
    m_tMapSize = CCSize(a.number("width"), a.number("height"));
    m_tTileSize = CCSize(a.number("tilewidth"), a.number("tileheight"));
    m_eParentElement = TMXPropertyMap;
}

void CCTMXMapInfo::startExternalTileset(const Attributes& a) {
    const std::string& source = a.text("source");
    if (!isNameInsideFolder(source)) {
        m_bRefused = true;
        return;
    }
    // The first GID is given by the map, not by the tileset's own file, so it waits here until the
    // nested parse reaches startTileset.
    m_uCurrentFirstGID = static_cast<unsigned int>(a.integer("firstgid"));
    // The nested parse finishes within this callback, so its tilesets are in the list before the
    // map's next element is handled.
    if (!parseXMLFile(pathBesideMap(source).c_str())) m_bRefused = true;
}

void CCTMXMapInfo::startTileset(const Attributes& a) {
    CCTMXTilesetInfo* tileset = new CCTMXTilesetInfo();
    tileset->m_sName = a.text("name");
    // A waiting GID is used once and then cleared; otherwise the next inline tileset would take it
    // instead of its own. With 101 waiting, this tileset starts at 101 whatever its file says.
    if (m_uCurrentFirstGID != 0) {
        tileset->m_uFirstGid = m_uCurrentFirstGID;
        m_uCurrentFirstGID = 0;
    } else {
        tileset->m_uFirstGid = static_cast<unsigned int>(a.integer("firstgid"));
    }
    tileset->m_uSpacing = static_cast<unsigned int>(a.integer("spacing"));
    tileset->m_uMargin = static_cast<unsigned int>(a.integer("margin"));
    tileset->m_tTileSize = CCSize(a.number("tilewidth"), a.number("tileheight"));
    m_pTilesets->addObject(tileset);
    tileset->release();
}

void CCTMXMapInfo::startTile(const Attributes& a) {
    CCTMXTilesetInfo* tileset = lastTileset();
    if (tileset == nullptr) return;
    // Ids count from the tileset's first GID: with a first GID of 101, id 4 is stored under 105.
    // The properties that follow are looked up by this number.
    m_uParentGID = tileset->m_uFirstGid + static_cast<unsigned int>(a.integer("id"));
    CCDictionary* properties = new CCDictionary();
    m_pTileProperties->setObjectForIntKey(properties, m_uParentGID);
    properties->release();
    m_eParentElement = TMXPropertyTile;
}

void CCTMXMapInfo::startLayer(const Attributes& a) {
    CCTMXLayerInfo* layer = new CCTMXLayerInfo();
    layer->m_sName = a.text("name");
    layer->m_tLayerSize = CCSize(a.number("width"), a.number("height"));
    // An absent attribute reads as empty text and so counts as visible; only an exact "0" hides
    // the layer.
    layer->m_bVisible = a.text("visible") != "0";
    const std::string& opacity = a.text("opacity");
    // The file gives a fraction: "0.5" becomes 127.5 and is cut to 127. Absent opacity is handled
    // apart, as empty text would otherwise read as 0, fully transparent.
    layer->m_cOpacity =
        opacity.empty() ? 255 : static_cast<unsigned char>(integerPart(atof(opacity.c_str()) * 255) & 0xFF);
    layer->m_tOffset = CCPoint(a.number("x"), a.number("y"));
    m_pLayers->addObject(layer);
    layer->release();
    m_eParentElement = TMXPropertyLayer;
}

void CCTMXMapInfo::startObjectGroup(const Attributes& a) {
    CCTMXObjectGroup* group = new CCTMXObjectGroup();
    group->setGroupName(a.text("name"));
    // The offset is turned from tiles into pixels: x of 2 with tiles 32 wide gives 64.
    group->setPositionOffset(CCPoint(a.number("x") * m_tTileSize.width, a.number("y") * m_tTileSize.height));
    m_pObjectGroups->addObject(group);
    group->release();
    m_eParentElement = TMXPropertyObjectGroup;
}

void CCTMXMapInfo::startImage(const Attributes& a) {
    CCTMXTilesetInfo* tileset = lastTileset();
    if (tileset == nullptr) return;
    tileset->m_sSourceImage = pathBesideMap(a.text("source"));
}

void CCTMXMapInfo::startData(const Attributes& a) {
    // Each data element starts afresh: the encoding and text of an earlier
    // layer must not leak into this one.
    m_nLayerAttribs = TMXLayerAttribNone;
    m_sCurrentString.clear();
    // With any other encoding no text is stored and endData is not called, so the layer stays
    // without tiles but the map is not refused.
    if (a.text("encoding") != "base64") return;
    m_nLayerAttribs |= TMXLayerAttribBase64;
    m_bStoringCharacters = true;
    const std::string& compression = a.text("compression");
    if (compression == "gzip") {
        m_nLayerAttribs |= TMXLayerAttribGzip;
    } else if (compression == "zlib") {
        m_nLayerAttribs |= TMXLayerAttribZlib;
    }
}

void CCTMXMapInfo::startObject(const Attributes& a) {
    CCTMXObjectGroup* group = lastObjectGroup();
    if (group == nullptr) return;
    const CCPoint& offset = group->getPositionOffset();
    CCDictionary* object = new CCDictionary();
    // Values are stored as text, and an absent attribute is stored as an empty string rather than
    // left out.
    for (const char* key : {"name", "type", "width", "height", "gid"}) setText(object, key, a.text(key));
    setText(object, "x", decimal(static_cast<long long>(a.integer("x")) + integerPart(offset.x)));
    long long mapHeight = integerPart(static_cast<double>(m_tMapSize.height * m_tTileSize.height));
    long long top = static_cast<long long>(a.integer("y")) + integerPart(offset.y);
    // Flips y from the top of the map to the bottom and from the object's upper edge to its lower
    // one. On a map 320 high, y 64 with height 32 gives 320 - 32 - 64 = 224. The 64-bit sums
    // cannot overflow, as each term is within 32 bits.
    setText(object, "y", decimal(mapHeight - a.integer("height") - top));
    // The object must be in the group before its properties or polygon arrive, since both find it
    // through lastObject.
    group->getObjects()->addObject(object);
    object->release();
    m_eParentElement = TMXPropertyObject;
}

// Sends the property to the element that was last made the parent; when there is none, the
// property is dropped.
void CCTMXMapInfo::startProperty(const Attributes& a) {
    CCDictionary* target = nullptr;
    switch (m_eParentElement) {
    case TMXPropertyMap:
        target = m_pProperties;
        break;
    case TMXPropertyLayer:
        target = lastLayer() != nullptr ? lastLayer()->getProperties() : nullptr;
        break;
    case TMXPropertyObjectGroup:
        target = lastObjectGroup() != nullptr ? lastObjectGroup()->getProperties() : nullptr;
        break;
    case TMXPropertyObject:
        target = lastObject();
        break;
    case TMXPropertyTile:
        // A GID without an entry gives null here, which the check at the end turns into no action.
        target = dynamic_cast<CCDictionary*>(m_pTileProperties->objectForIntKey(m_uParentGID));
        break;
    case TMXPropertyNone:
        break;
    }
    if (target != nullptr) setText(target, a.text("name"), a.text("value"));
}

void CCTMXMapInfo::startPolygon(const Attributes& a) {
    CCDictionary* object = lastObject();
    if (object == nullptr) return;
    // An object was found, so its group exists and needs no check of its own.
    const CCPoint& offset = lastObjectGroup()->getPositionOffset();
    CCArray* points = new CCArray();
    std::stringstream pieces(a.text("points"));
    std::string piece;
    // Points are separated by spaces and their coordinates by a comma: "0,0 32,-16" with a group
    // offset of 64,0 gives 64,0 and 96,-16. Unlike in startObject, y is not flipped. A piece
    // without a comma yields a point with x only.
    while (std::getline(pieces, piece, ' ')) {
        CCDictionary* point = new CCDictionary();
        std::stringstream parts(piece);
        std::string part;
        if (std::getline(parts, part, ',')) {
            setText(point, "x", decimal(static_cast<long long>(atoi(part.c_str())) + integerPart(offset.x)));
        }
        if (std::getline(parts, part, ',')) {
            setText(point, "y", decimal(static_cast<long long>(atoi(part.c_str())) + integerPart(offset.y)));
        }
        points->addObject(point);
        point->release();
    }
    object->setObject(points, "points");
    points->release();
}

void CCTMXMapInfo::textHandler(void*, const char* text, int len) {
    // A SAX parser may deliver one text in several pieces, so they are appended, and the length is
    // used because a piece need not end in a null.
    if (m_bStoringCharacters && text != nullptr && len > 0) m_sCurrentString.append(text, static_cast<size_t>(len));
}

void CCTMXMapInfo::endElement(void*, const char* name) {
    if (name == nullptr) return;
    std::string element(name);
    if (element == "data") {
        // The flag was set by this element's own start, so data in another encoding skips
        // decoding.
        if ((m_nLayerAttribs & TMXLayerAttribBase64) != 0) endData();
    } else if (element == "map" || element == "layer" || element == "objectgroup" || element == "object") {
        // A property that comes after one of these closing tags, before another parent opens, has
        // no target and is dropped.
        m_eParentElement = TMXPropertyNone;
    }
}

void CCTMXMapInfo::endData() {
    // Storing stops before the first early return, so text after this element is not collected
    // whichever way the method ends.
    m_bStoringCharacters = false;
    std::string text;
    // Moves the text out without copying it; the member is left empty and the memory goes when
    // this method returns.
    text.swap(m_sCurrentString);
    CCTMXLayerInfo* layer = lastLayer();
    if (layer == nullptr) return;

    unsigned char* bytes = nullptr;
    int length = base64Decode(reinterpret_cast<const unsigned char*>(text.data()),
                              static_cast<unsigned int>(text.size()), &bytes);
    // Data that decodes to nothing leaves the layer without tiles and does not refuse the map;
    // only a wrong length does.
    if (bytes == nullptr || length <= 0) {
        free(bytes);
        return;
    }
    // An impossible layer size gives 0, which the positive length reached below can never equal,
    // so such a layer refuses the map.
    uint64_t expected = expectedTileBytes(layer->m_tLayerSize);
    if ((m_nLayerAttribs & (TMXLayerAttribGzip | TMXLayerAttribZlib)) != 0) {
        unsigned char* inflated = nullptr;
        // The hint is the exact size wanted, 40000 bytes for a layer of 100 by 100; 1024 is used
        // only when the layer's size is impossible.
        unsigned int hint = expected != 0 ? static_cast<unsigned int>(expected) : 1024u;
        length = ZipUtils::inflateMemoryWithHint(bytes, static_cast<unsigned int>(length), &inflated, hint);
        // The compressed bytes are finished with here; from now on the pointer stands for the
        // inflated buffer, so each later exit frees just one array.
        free(bytes);
        bytes = inflated;
        if (bytes == nullptr || length <= 0) {
            free(bytes);
            return;
        }
    }
    // Tile data that does not fill the layer exactly would have the layer
    // read past its end (or leave cells undefined): the map is refused.
    if (static_cast<uint64_t>(length) != expected) {
        free(bytes);
        m_bRefused = true;
        return;
    }
    // The layer owns the array from here on, so it is not freed in this method. The count is in
    // tiles: 200 bytes are 50 values.
    layer->setTiles(reinterpret_cast<uint32_t*>(bytes), static_cast<unsigned int>(expected / 4));
}

}  // namespace engine
