/*
 * Bakes a grid of tiles from one image into textures no larger than CCTileStrip::kMaxSide a side,
 * each drawn by an atlas of one quad. create checks the sizes, plans how the grid is cut, decodes
 * the image and composes the pieces in order, so a piece's number is also its index in m_pieces.
 * recompose depends on that index: it compares new rectangles with m_cellRects and uploads just
 * the cells that differ. The decoded image is not kept, so recompose reads it again from
 * m_imagePath.
 */
#include "engine/CCTileLayerPicture.h"

#include <algorithm>
#include <utility>

#include "engine/CCTexture2D.h"
#include "engine/CCTextureAtlas.h"
#include "engine/CCTileStrip.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

size_t gMaxTexels = size_t{2} * CCTileStrip::kMaxSide * CCTileStrip::kMaxSide;

}  // namespace

size_t CCTileLayerPicture::maxTexels() {
    return gMaxTexels;
}

// Takes effect at the next create: planPieces is where the limit is tested, and recompose does not
// test it again.
void CCTileLayerPicture::setMaxTexels(size_t texels) {
    gMaxTexels = texels;
}

CCTileLayerPicture::CCTileLayerPicture(std::string imagePath, unsigned int cellsWide, unsigned int cellsHigh,
                                       unsigned int tileWidth, unsigned int tileHeight)
    : m_imagePath(std::move(imagePath)),
      m_uCellsWide(cellsWide),
      m_uCellsHigh(cellsHigh),
      m_uTileWidth(tileWidth),
      m_uTileHeight(tileHeight) {}

CCTileLayerPicture::~CCTileLayerPicture() {
    // Also runs when create gives up halfway, and then releases the pieces composed so far.
    for (CCTextureAtlas* piece : m_pieces) {
        piece->release();
    }
}

std::unique_ptr<CCTileLayerPicture> CCTileLayerPicture::create(const std::string& imagePath,
                                                               const std::vector<CCRect>& cellRects,
                                                               unsigned int cellsWide, unsigned int cellsHigh,
                                                               unsigned int tileWidth, unsigned int tileHeight,
                                                               float depth) {
    // A tile side of 1 would make texelsPerTile 0, and planPieces divides by it. The count must
    // match because composePiece indexes the rectangles by cell number.
    if (tileWidth < 2 || tileHeight < 2 || cellsWide == 0 || cellsHigh == 0 ||
        cellRects.size() != static_cast<size_t>(cellsWide) * cellsHigh) {
        return nullptr;
    }
    std::unique_ptr<CCTileLayerPicture> picture(
        new CCTileLayerPicture(imagePath, cellsWide, cellsHigh, tileWidth, tileHeight));
    // Planned before the image is read, so a layer over the limit costs no decoding.
    if (!picture->planPieces()) {
        return nullptr;
    }
    CCImage image;
    if (!CCTileStrip::readImage(imagePath, &image)) {
        return nullptr;
    }
    // Must be set before the loop, as composePiece takes its tiles from here.
    picture->m_cellRects = cellRects;
    const unsigned int piecesDown = (cellsHigh + picture->m_uRowsPerPiece - 1) / picture->m_uRowsPerPiece;
    for (unsigned int piece = 0; piece < picture->m_uPiecesAcross * piecesDown; ++piece) {
        if (!picture->composePiece(piece, image, depth)) {
            return nullptr;
        }
    }
    return picture;
}

// Fits as many whole cells into a piece as kMaxSide allows, then adds up the padded sides. With
// 32-pixel tiles a cell takes 62 texels, so a piece holds 2048 / 62 = 33 columns; a layer 40 cells
// wide gets pieces of 33 and 7 columns, 2046 and 434 texels, padded to 2048 and 512.
bool CCTileLayerPicture::planPieces() {
    const unsigned int across = CCTileStrip::texelsPerTile(m_uTileWidth);
    const unsigned int down = CCTileStrip::texelsPerTile(m_uTileHeight);
    m_uColumnsPerPiece = std::min(m_uCellsWide, CCTileStrip::kMaxSide / across);
    m_uRowsPerPiece = std::min(m_uCellsHigh, CCTileStrip::kMaxSide / down);
    // Zero when a single tile is already too large: 1026 pixels need 2050 texels.
    if (m_uColumnsPerPiece == 0 || m_uRowsPerPiece == 0) {
        return false;
    }
    m_uPiecesAcross = (m_uCellsWide + m_uColumnsPerPiece - 1) / m_uColumnsPerPiece;
    size_t texelsWide = 0;
    for (unsigned int first = 0; first < m_uCellsWide; first += m_uColumnsPerPiece) {
        texelsWide += nextPowerOfTwo(std::min(m_uColumnsPerPiece, m_uCellsWide - first) * across);
    }
    size_t texelsHigh = 0;
    for (unsigned int first = 0; first < m_uCellsHigh; first += m_uRowsPerPiece) {
        texelsHigh += nextPowerOfTwo(std::min(m_uRowsPerPiece, m_uCellsHigh - first) * down);
    }
    // The pieces form a full grid, so the product of the summed sides equals the sum of their
    // areas.
    return texelsWide * texelsHigh <= gMaxTexels;
}

// A piece's texels are its cells' strip texels from its top left; its quad
// is its cells' rectangle.
bool CCTileLayerPicture::composePiece(unsigned int piece, CCImage& image, float depth) {
    const unsigned int across = CCTileStrip::texelsPerTile(m_uTileWidth);
    const unsigned int down = CCTileStrip::texelsPerTile(m_uTileHeight);
    const unsigned int firstColumn = piece % m_uPiecesAcross * m_uColumnsPerPiece;
    const unsigned int firstRow = piece / m_uPiecesAcross * m_uRowsPerPiece;
    const unsigned int columns = std::min(m_uColumnsPerPiece, m_uCellsWide - firstColumn);
    const unsigned int rows = std::min(m_uRowsPerPiece, m_uCellsHigh - firstRow);
    const auto wide = static_cast<unsigned int>(nextPowerOfTwo(columns * across));
    const auto high = static_cast<unsigned int>(nextPowerOfTwo(rows * down));
    // Texels beyond the cells, up to the power of two, stay transparent.
    std::vector<unsigned char> rgba(static_cast<size_t>(wide) * high * 4, 0);
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned int column = 0; column < columns; ++column) {
            const CCRect& tile = m_cellRects[static_cast<size_t>(firstRow + row) * m_uCellsWide + firstColumn + column];
            if (!CCTileStrip::copyTile(image, tile, m_uTileWidth, m_uTileHeight, rgba.data(), wide, column * across,
                                       row * down)) {
                return false;
            }
        }
    }
    CCTexture2D* texture = CCTileStrip::makeTexture(rgba, wide, high);
    auto* atlas = new CCTextureAtlas();
    if (!atlas->initWithTexture(texture, 1)) {
        atlas->release();
        return false;
    }
    m_pieces.push_back(atlas);
    const auto cellWide = static_cast<float>(m_uTileWidth);
    const auto cellHigh = static_cast<float>(m_uTileHeight);
    const float left = static_cast<float>(firstColumn) * cellWide;
    const float right = static_cast<float>(firstColumn + columns) * cellWide;
    // Rows count down from the top while y grows upwards, so row 0 ends at the layer's full
    // height.
    const float top = static_cast<float>(m_uCellsHigh - firstRow) * cellHigh;
    const float bottom = static_cast<float>(m_uCellsHigh - firstRow - rows) * cellHigh;
    // The quad stops where the cells end, not at the padding: 434 used texels of 512 give u =
    // 0.848.
    const float u = static_cast<float>(columns * across) / static_cast<float>(wide);
    const float v = static_cast<float>(rows * down) / static_cast<float>(high);
    const ccColor4B white = ccc4(255, 255, 255, 255);
    ccV3F_C4B_T2F_Quad quad{};
    quad.tl = {{left, top, depth}, white, {0, 0}};
    quad.bl = {{left, bottom, depth}, white, {0, v}};
    quad.tr = {{right, top, depth}, white, {u, 0}};
    quad.br = {{right, bottom, depth}, white, {u, v}};
    atlas->updateQuad(&quad, 0);
    return true;
}

// Row part plus column part: with 40 cells across, 33 columns and 33 rows a piece, cell 75 is row
// 1, column 35, hence piece 0 * 2 + 1 = 1.
unsigned int CCTileLayerPicture::pieceOfCell(unsigned int cell) const {
    return cell / m_uCellsWide / m_uRowsPerPiece * m_uPiecesAcross + cell % m_uCellsWide / m_uColumnsPerPiece;
}

// Works cell by cell and records each one once its tile is copied. After a failure the earlier
// cells keep their new tiles, and a later call takes up just those that still differ.
bool CCTileLayerPicture::recompose(const std::vector<CCRect>& cellRects) {
    if (cellRects.size() != m_cellRects.size()) {
        return false;
    }
    const unsigned int across = CCTileStrip::texelsPerTile(m_uTileWidth);
    const unsigned int down = CCTileStrip::texelsPerTile(m_uTileHeight);
    CCImage image;
    bool read = false;
    std::vector<unsigned char> rgba(static_cast<size_t>(across) * down * 4);
    for (unsigned int cell = 0; cell < cellRects.size(); ++cell) {
        if (cellRects[cell].equals(m_cellRects[cell])) {
            continue;
        }
        // The image is decoded at the first changed cell, so a call without changes reads no file.
        if (!read && !CCTileStrip::readImage(m_imagePath, &image)) {
            return false;
        }
        read = true;
        if (!CCTileStrip::copyTile(image, cellRects[cell], m_uTileWidth, m_uTileHeight, rgba.data(), across, 0, 0)) {
            return false;
        }
        m_cellRects[cell] = cellRects[cell];
        // The cell's place inside its piece: column 35 of the layer is column 2 of the second
        // piece, at texel 124.
        const unsigned int column = cell % m_uCellsWide % m_uColumnsPerPiece;
        const unsigned int row = cell / m_uCellsWide % m_uRowsPerPiece;
        m_pieces[pieceOfCell(cell)]->getTexture()->updateRect(rgba.data(), column * across, row * down, across, down);
    }
    return true;
}

}  // namespace engine
