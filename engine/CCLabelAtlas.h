// A one-line text of single-byte characters drawn from a character-map image
// in which every character fills a cell of the same size, in code order from
// a start character. The director's frame-rate and statistics display is
// built from three of them.
#pragma once

#include <string>

#include "engine/CCAtlasNode.h"
#include "engine/CCLabelProtocol.h"

namespace engine {

class CCTexture2D;

class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
    // Creation: cells of itemWidth x itemHeight points; startCharMap is the
    // character of the map's first cell. Null when the atlas node cannot be
    // initialised.
    CCLabelAtlas();
    static CCLabelAtlas* create(const char* text, CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                                unsigned int startCharMap);
    bool initWithString(const char* text, CCTexture2D* texture, unsigned int itemWidth, unsigned int itemHeight,
                        unsigned int startCharMap);

    // Fills one quad per character.
    void updateAtlasValues() override;

    // Text: a longer one grows the atlas; a shorter one draws only itself.
    void setString(const char* text) override;
    const char* getString() override;

private:
    std::string m_sString;          // the text, bytes
    unsigned char m_cMapStartChar;  // character code of the map's first cell
};

}  // namespace engine
