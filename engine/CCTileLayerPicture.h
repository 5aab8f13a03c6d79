// A picture of a whole tile layer: each cell's tile laid out at a tile
// strip's texels a tile (see CCTileStrip), so that one quad over the
// layer's area, sampled nearest, picks what the cells' own tile quads pick.
// A picture wider or higher than a texture may be is cut into pieces of
// whole cells, one texture and one quad each. A changed cell is composed
// again on its own.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/CCGeometry.h"

namespace engine {

class CCImage;
class CCTextureAtlas;

class CCTileLayerPicture {
public:
    // The most texels the pieces of one picture may hold together: a
    // layer's picture stays in memory while the layer draws it. By default
    // two textures of the largest side (32 MB).
    static size_t maxTexels();
    static void setMaxTexels(size_t texels);

    // `cellRects` holds each cell's tile rectangle in the image (pixels),
    // row by row from the top; the cells are `tileWidth` x `tileHeight`
    // points, the first row at the top, and the quads lie at `depth`. Null
    // when the image cannot be read, a tile lies outside it or the pieces
    // would hold more than maxTexels().
    static std::unique_ptr<CCTileLayerPicture> create(const std::string& imagePath,
                                                      const std::vector<CCRect>& cellRects, unsigned int cellsWide,
                                                      unsigned int cellsHigh, unsigned int tileWidth,
                                                      unsigned int tileHeight, float depth);
    ~CCTileLayerPicture();
    CCTileLayerPicture(const CCTileLayerPicture&) = delete;
    CCTileLayerPicture& operator=(const CCTileLayerPicture&) = delete;

    // Composes again the cells whose tile rectangle differs from the one
    // composed. False when the image cannot be read or a tile lies outside it.
    bool recompose(const std::vector<CCRect>& cellRects);
    // One atlas of one quad a piece.
    const std::vector<CCTextureAtlas*>& pieces() const { return m_pieces; }

private:
    CCTileLayerPicture(std::string imagePath, unsigned int cellsWide, unsigned int cellsHigh, unsigned int tileWidth,
                       unsigned int tileHeight);
    // The pieces' sides in texels, each a power of two; false when too many.
    bool planPieces();
    bool composePiece(unsigned int piece, CCImage& image, float depth);
    unsigned int pieceOfCell(unsigned int cell) const;

    std::string m_imagePath;
    unsigned int m_uCellsWide;
    unsigned int m_uCellsHigh;
    unsigned int m_uTileWidth;
    unsigned int m_uTileHeight;
    unsigned int m_uColumnsPerPiece = 0;  // cells across a piece, but the last
    unsigned int m_uRowsPerPiece = 0;     // cells down a piece, but the last
    unsigned int m_uPiecesAcross = 0;
    std::vector<CCRect> m_cellRects;        // what each cell shows now
    std::vector<CCTextureAtlas*> m_pieces;  // owned, left to right, then down
};

}  // namespace engine
