#include "engine/CCFrameSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/CCArray.h"
#include "engine/CCNode.h"

namespace engine {

namespace {

constexpr uint64_t kHashBasis = 1469598103934665603ULL;
constexpr uint64_t kHashMultiplier = 0xbf58476d1ce4e5b9ULL;

// One word into the hash. For a given hash so far the step is one to one in
// the word, so two byte strings that differ in a single word never give the
// same hash.
uint64_t mixWord(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * kHashMultiplier;
    return hash ^ (hash >> 31);
}

// Eight bytes at a time; the last few padded with zeros and their count.
uint64_t hashAdd(uint64_t hash, const void* bytes, size_t size) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), data += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, data, sizeof word);
        hash = mixWord(hash, word);
    }
    if (size > 0) {
        uint64_t word = 0;
        std::memcpy(&word, data, size);
        hash = mixWord(hash, word ^ (static_cast<uint64_t>(size) << 56));
    }
    return hash;
}

template <class T>
uint64_t hashAddValue(uint64_t hash, const T& value) {
    return hashAdd(hash, &value, sizeof value);
}

// The smallest rectangle holding both; an empty one holds nothing.
CCRect unionOfRects(const CCRect& a, const CCRect& b) {
    if (a.size.width <= 0 || a.size.height <= 0) {
        return b;
    }
    if (b.size.width <= 0 || b.size.height <= 0) {
        return a;
    }
    const float left = std::min(a.getMinX(), b.getMinX());
    const float bottom = std::min(a.getMinY(), b.getMinY());
    return CCRect(left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left, std::max(a.getMaxY(), b.getMaxY()) - bottom);
}

CCRect overlapOfRects(const CCRect& a, const CCRect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    const float right = std::min(a.getMaxX(), b.getMaxX());
    const float top = std::min(a.getMaxY(), b.getMaxY());
    return right > left && top > bottom ? CCRect(left, bottom, right - left, top - bottom) : CCRect();
}

CCNode* childAtIndex(CCArray* children, unsigned int i) {
    return static_cast<CCNode*>(children->objectAtIndex(i));
}

// A point to spare around a cover: a pixel the part's edge cuts is one the
// cover's edge may leave to its neighbour.
constexpr float kCoverSpare = 1;

// Large enough to hold any window.
const CCRect kUnclipped(-1e9f, -1e9f, 2e9f, 2e9f);

}  // namespace

// The bytes go into the record being built only; a record's hash joins the
// whole frame's when the walk moves on to the next node.
void CCFrameSignature::add(const void* bytes, size_t size) {
    if (m_bInPiece) {
        m_uPieceHash = hashAdd(m_uPieceHash, bytes, size);
        return;
    }
    m_uNodeHash = hashAdd(m_uNodeHash, bytes, size);
}

uint64_t CCFrameSignature::value() const {
    return mixWord(m_uHash, m_uNodeHash);
}

void CCFrameSignature::paints(const CCRect& local) {
    m_bPaints = true;
    m_tPaintRect = unionOfRects(m_tPaintRect, CCRectApplyAffineTransform(local, m_tWorld));
}

void CCFrameSignature::paintsPiece(const CCRect& local) {
    const CCRect world = CCRectApplyAffineTransform(local, m_tWorld);
    m_bPaints = true;
    m_tPaintRect = unionOfRects(m_tPaintRect, world);
    m_pieces.push_back(Piece{world, 0});
}

void CCFrameSignature::startPiece() {
    m_bInPiece = true;
    m_uPieceHash = kHashBasis;
}

void CCFrameSignature::paintsOwnPiece(const CCRect& local) {
    m_bInPiece = false;
    m_uPieceHash = hashAddValue(m_uPieceHash, local);
    const CCRect world = CCRectApplyAffineTransform(local, m_tWorld);
    m_bPaints = true;
    m_bOwnPieces = true;
    m_tPaintRect = unionOfRects(m_tPaintRect, world);
    m_pieces.push_back(Piece{world, m_uPieceHash});
    m_uPiecesHash = mixWord(m_uPiecesHash, m_uPieceHash);
}

void CCFrameSignature::clipsChildren(const CCRect& local) {
    m_bClips = true;
    m_tChildClip = CCRectApplyAffineTransform(local, m_tWorld);
}

void CCFrameSignature::addTree(CCNode* node) {
    CCNode::startPaintedRects();
    walk(node, CCAffineTransformIdentity, kUnclipped);
}

void CCFrameSignature::coversOpaquely(const CCRect& local) {
    paints(local);
    // Turned or skewed, the rectangle is no longer one of the window's.
    if (m_tWorld.b != 0 || m_tWorld.c != 0) {
        return;
    }
    m_bCovers = true;
    m_tCoverRect = CCRectApplyAffineTransform(local, m_tWorld);
}

size_t CCFrameSignature::coverOf(const CCRect& part) const {
    for (auto cover = m_covers.rbegin(); cover != m_covers.rend(); ++cover) {
        const CCRect& rect = cover->rect;
        if (rect.getMinX() + kCoverSpare <= part.getMinX() && rect.getMinY() + kCoverSpare <= part.getMinY() &&
            rect.getMaxX() - kCoverSpare >= part.getMaxX() && rect.getMaxY() - kCoverSpare >= part.getMaxY()) {
            return cover->order;
        }
    }
    return 0;
}

CCRect CCFrameSignature::coveredCoreOf(const CCRect& part) const {
    CCRect best;
    float bestArea = 0;
    for (const Cover& cover : m_covers) {
        // The cover less its spare point, shrunk to whole points.
        const float left = std::ceil(cover.rect.getMinX() + kCoverSpare);
        const float bottom = std::ceil(cover.rect.getMinY() + kCoverSpare);
        const float right = std::floor(cover.rect.getMaxX() - kCoverSpare);
        const float top = std::floor(cover.rect.getMaxY() - kCoverSpare);
        if (right <= left || top <= bottom) {
            continue;
        }
        const CCRect core = overlapOfRects(part, CCRect(left, bottom, right - left, top - bottom));
        const float area = core.size.width * core.size.height;
        if (area > bestArea) {
            best = core;
            bestArea = area;
        }
    }
    return best;
}

void CCFrameSignature::walk(CCNode* node, const CCAffineTransform& parentWorld, const CCRect& clip) {
    if (node == nullptr || !node->isVisible()) {
        addValue(false);
        return;
    }
    m_tWorld = CCAffineTransformConcat(node->nodeToParentTransform(), parentWorld);
    const CCAffineTransform world = m_tWorld;
    m_uHash = mixWord(m_uHash, m_uNodeHash);
    m_uNodeHash = kHashBasis;
    m_bPaints = false;
    m_tPaintRect = CCRect();
    m_bCovers = false;
    m_bClips = false;
    m_bPaintsAsDescendants = false;
    m_uFirstPiece = m_pieces.size();
    m_bInPiece = false;
    m_bOwnPieces = false;
    m_uPiecesHash = kHashBasis;
    addValue(true);
    addValue(world);
    addValue(node->getVertexZ());
    addValue(node->getZOrder());
    addValue(clip);
    node->addToFrameSignature(this);
    const bool covers = m_bPaints && m_bCovers;
    const CCRect cover = covers ? overlapOfRects(m_tCoverRect, clip) : CCRect();
    if (m_bPaints) {
        // Its place in the drawing order is not part of its picture: a node
        // coming or going before it moves that place and no pixel of it.
        // Nodes that change places among themselves are found by
        // damageSince.
        const uint64_t ownHash = m_uNodeHash;
        if (m_bOwnPieces) {
            m_uNodeHash = mixWord(m_uNodeHash, m_uPiecesHash);
        }
        for (size_t i = m_uFirstPiece; i < m_pieces.size(); ++i) {
            m_pieces[i].rect = overlapOfRects(m_pieces[i].rect, clip);
        }
        m_records.push_back(Record{node, m_uNodeHash, ownHash, m_bOwnPieces, overlapOfRects(m_tPaintRect, clip),
                                   m_uFirstPiece, m_pieces.size() - m_uFirstPiece, 0});
    }
    const bool plain = m_uFirstPiece == m_pieces.size();
    const bool paints = m_bPaints;
    const size_t record = paints ? m_records.size() - 1 : 0;
    const bool paintsAsDescendants = m_bPaintsAsDescendants;
    const size_t firstDescendant = m_records.size();
    const CCRect childClip = m_bClips ? overlapOfRects(m_tChildClip, clip) : clip;
    CCArray* children = node->getChildren();
    const unsigned int count = children != nullptr ? children->count() : 0;
    addValue(count);
    if (count > 0) {
        node->sortAllChildren();  // as visit will before drawing them
    }
    // The node draws after its children behind it (negative z), as visit
    // does: its place in the drawing order is taken after theirs.
    unsigned int i = 0;
    for (; i < count && childAtIndex(children, i)->getZOrder() < 0; ++i) {
        walk(childAtIndex(children, i), world, childClip);
    }
    const size_t order = ++m_uDrawOrder;
    if (paints) {
        m_records[record].order = order;
    }
    if (covers && cover.size.width > 0 && cover.size.height > 0) {
        m_covers.push_back(Cover{order, cover, plain});
    }
    node->setPaintedRect(paints ? &m_records[record].rect : nullptr, order);
    for (; i < count; ++i) {
        walk(childAtIndex(children, i), world, childClip);
    }
    if (paintsAsDescendants) {
        CCRect descendants;
        for (size_t j = firstDescendant; j < m_records.size(); ++j) {
            descendants = unionOfRects(descendants, m_records[j].rect);
        }
        node->setPaintedRect(&descendants, order);
    }
}

CCRect CCFrameSignature::damageSince(const CCFrameSignature& earlier) const {
    std::vector<CCRect> rects;
    damageSince(earlier, &rects);
    CCRect damage;
    for (const CCRect& rect : rects) {
        damage = unionOfRects(damage, rect);
    }
    return damage;
}

void CCFrameSignature::addDamageOf(const Record& record, std::vector<CCRect>* rects) const {
    if (record.pieceCount == 0) {
        addUnlessHidden(record.rect, record, rects);
        return;
    }
    for (size_t i = record.firstPiece; i < record.firstPiece + record.pieceCount; ++i) {
        addUnlessHidden(m_pieces[i].rect, record, rects);
    }
}

// A pixel of the rectangle shows the cover (and what is drawn over it) in
// this frame. In the other frame it showed the same unless the cover
// changed, went or came, and then the cover's own damage (all of its
// rectangle, old and new, as it paints no pieces) takes the pixel in.
void CCFrameSignature::addUnlessHidden(const CCRect& rect, const Record& record, std::vector<CCRect>* rects) const {
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    for (const Cover& cover : m_covers) {
        if (cover.plain && cover.order > record.order && cover.rect.getMinX() + kCoverSpare <= rect.getMinX() &&
            cover.rect.getMinY() + kCoverSpare <= rect.getMinY() &&
            cover.rect.getMaxX() - kCoverSpare >= rect.getMaxX() &&
            cover.rect.getMaxY() - kCoverSpare >= rect.getMaxY()) {
            return;
        }
    }
    rects->push_back(rect);
}

// Pieces of the same place in order are the same part of the node (a
// skeleton's slot in its drawing order): outside the rectangles of those
// that changed, every piece over a pixel is the one drawn there before, in
// the same order, so the pixel stays.
bool CCFrameSignature::addChangedPieces(const Record& record, const CCFrameSignature& earlier, const Record& before,
                                        std::vector<CCRect>* rects) const {
    if (!record.ownPieces || !before.ownPieces || record.ownHash != before.ownHash ||
        record.pieceCount != before.pieceCount) {
        return false;
    }
    for (size_t i = 0; i < record.pieceCount; ++i) {
        const Piece& now = m_pieces[record.firstPiece + i];
        const Piece& then = earlier.m_pieces[before.firstPiece + i];
        if (now.hash != then.hash) {
            addUnlessHidden(now.rect, record, rects);
            earlier.addUnlessHidden(then.rect, before, rects);
        }
    }
    return true;
}

void CCFrameSignature::reset() {
    std::vector<Record> records;
    std::vector<Piece> pieces;
    std::vector<Cover> covers;
    std::vector<std::pair<const CCNode*, size_t>> earlierByNode;
    std::vector<unsigned char> matched;
    std::vector<size_t> earlierIndex;
    std::vector<size_t> runEnds;
    std::vector<size_t> runPrevious;
    earlierIndex.swap(m_earlierIndex);
    runEnds.swap(m_runEnds);
    runPrevious.swap(m_runPrevious);
    records.swap(m_records);
    pieces.swap(m_pieces);
    covers.swap(m_covers);
    earlierByNode.swap(m_earlierByNode);
    matched.swap(m_matched);
    *this = CCFrameSignature();
    records.clear();
    pieces.clear();
    covers.clear();
    m_records.swap(records);
    m_pieces.swap(pieces);
    m_covers.swap(covers);
    m_earlierByNode.swap(earlierByNode);
    m_matched.swap(matched);
    m_earlierIndex.swap(earlierIndex);
    m_runEnds.swap(runEnds);
    m_runPrevious.swap(runPrevious);
}

const CCFrameSignature::Record* CCFrameSignature::earlierRecordOf(const CCFrameSignature& earlier, size_t index) const {
    const CCNode* node = m_records[index].node;
    if (index < earlier.m_records.size() && earlier.m_records[index].node == node && !m_matched[index]) {
        m_matched[index] = 1;
        return &earlier.m_records[index];
    }
    if (m_earlierByNode.empty()) {
        for (size_t i = 0; i < earlier.m_records.size(); ++i) {
            m_earlierByNode.emplace_back(earlier.m_records[i].node, i);
        }
        std::sort(m_earlierByNode.begin(), m_earlierByNode.end());
    }
    auto found = std::lower_bound(m_earlierByNode.begin(), m_earlierByNode.end(), std::make_pair(node, size_t{0}));
    for (; found != m_earlierByNode.end() && found->first == node; ++found) {
        if (!m_matched[found->second]) {
            m_matched[found->second] = 1;
            return &earlier.m_records[found->second];
        }
    }
    return nullptr;
}

// The nodes kept in the longest run whose earlier places rise in this
// frame's order drew in the same order among themselves; every other node
// kept changed places with one of them at least, and its own rectangle
// holds every pixel where that shows. Those are added (old and new
// rectangles), unless already damaged.
void CCFrameSignature::addDamageOfReordered(const CCFrameSignature& earlier, std::vector<CCRect>* rects) const {
    // m_runEnds[k]: the record ending the best rising run of k + 1 found so
    // far (the smallest earlier place); m_runPrevious: each record's place
    // before it in its run.
    m_runEnds.clear();
    m_runPrevious.assign(m_records.size(), kNoRecord);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const size_t place = m_earlierIndex[i];
        if (place == kNoRecord || place == kDamaged) {
            continue;
        }
        auto end = std::lower_bound(m_runEnds.begin(), m_runEnds.end(), place,
                                    [this](size_t record, size_t value) { return m_earlierIndex[record] < value; });
        m_runPrevious[i] = end == m_runEnds.begin() ? kNoRecord : *(end - 1);
        if (end == m_runEnds.end()) {
            m_runEnds.push_back(i);
        } else {
            *end = i;
        }
    }
    // The run's records are marked kept; the others kept are damage.
    for (size_t i = m_runEnds.empty() ? kNoRecord : m_runEnds.back(); i != kNoRecord; i = m_runPrevious[i]) {
        m_earlierIndex[i] = kDamaged;
    }
    for (size_t i = 0; i < m_records.size(); ++i) {
        const size_t place = m_earlierIndex[i];
        if (place != kNoRecord && place != kDamaged) {
            addDamageOf(m_records[i], rects);
            earlier.addDamageOf(earlier.m_records[place], rects);
        }
    }
}

// Each node's record is matched with the earlier frame's record of the same
// node (a node that draws twice is matched in drawing order); a new, changed
// or gone record adds its damage.
void CCFrameSignature::damageSince(const CCFrameSignature& earlier, std::vector<CCRect>* rects) const {
    m_earlierByNode.clear();
    m_matched.assign(earlier.m_records.size(), 0);
    m_earlierIndex.assign(m_records.size(), kNoRecord);
    for (size_t i = 0; i < m_records.size(); ++i) {
        const Record& record = m_records[i];
        const Record* before = earlierRecordOf(earlier, i);
        if (before == nullptr) {
            addDamageOf(record, rects);
            continue;
        }
        m_earlierIndex[i] = static_cast<size_t>(before - earlier.m_records.data());
        if (before->hash != record.hash && !addChangedPieces(record, earlier, *before, rects)) {
            addDamageOf(record, rects);
            earlier.addDamageOf(*before, rects);
            m_earlierIndex[i] = kDamaged;
        }
    }
    addDamageOfReordered(earlier, rects);
    for (size_t i = 0; i < earlier.m_records.size(); ++i) {
        if (!m_matched[i]) {
            earlier.addDamageOf(earlier.m_records[i], rects);
        }
    }
}

}  // namespace engine
