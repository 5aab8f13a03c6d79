// The page codec of one database file: turns a passphrase into a cipher key
// and an IV key, and encrypts or decrypts whole pages with a length-preserving
// cipher mode whose IV is the MAC of the page number. Every page, the first
// included, is transformed whole. CodecVfs calls it for every page that goes
// to or comes from a keyed database file or its journal.
//
// Two key sets: the read keys are those of the file as it is on disk (pages
// read, and pages copied to the journal), the write keys those pages get when
// written back. They differ only while a database is being re-keyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <botan/secmem.h>

struct sqlite3;
namespace Botan {
class Cipher_Mode;
class MessageAuthenticationCode;
}  // namespace Botan

class SqlitePageCodec {
public:
    // Every database of the game uses this page size, so the first page can
    // be decrypted before its header (which holds the page size) is read.
    static constexpr int kPageSize = 4096;
    static constexpr size_t kCipherKeyBytes = 64;
    static constexpr size_t kIvKeyBytes = 16;
    static constexpr size_t kIvBytes = 16;

    // Creation: without keys, or with the keys of another codec.
    static std::unique_ptr<SqlitePageCodec> create(sqlite3* db);
    static std::unique_ptr<SqlitePageCodec> createCopy(const SqlitePageCodec& other, sqlite3* db);
    ~SqlitePageCodec();
    SqlitePageCodec(const SqlitePageCodec&) = delete;
    SqlitePageCodec& operator=(const SqlitePageCodec&) = delete;

    // Reverses the byte scrambling of the stored algorithm names and salt.
    static std::string unscramble(const char* stored, size_t length, unsigned char value);

    // Keys. deriveWriteKey replaces the write keys; commit makes them the
    // read keys too, revert puts the read keys back, drop writes plain pages.
    void deriveWriteKey(const void* passphrase, int length);
    void commitWriteKey();
    void revertWriteKey();
    void dropWriteKey();

    // Pages. encryptPage leaves data as it is and returns the codec's page
    // buffer; decryptPage works in place. Both return null (and record the
    // error) when the cryptography fails.
    unsigned char* encryptPage(uint32_t pageNumber, const unsigned char* data, bool useWriteKeys);
    unsigned char* decryptPage(uint32_t pageNumber, unsigned char* data);
    // The IV of a page: the MAC of its number (4 bytes, little-endian).
    bool pageIv(uint32_t pageNumber, bool useWriteKeys, uint8_t iv[kIvBytes]);

    // Queries.
    void setPageSize(int pageSize) { m_pageSize = pageSize; }
    int pageSize() const { return m_pageSize; }
    bool hasReadKey() const { return m_hasReadKey; }
    // Changes whenever the read keys do, and differs between codecs: a page
    // decrypted under one stamp reads the same while the stamp stays.
    uint64_t readKeyStamp() const { return m_readKeyStamp; }
    bool hasWriteKey() const { return m_hasWriteKey; }
    sqlite3* database() const { return m_db; }
    // The last cryptography error, cleared by the call; empty when none.
    std::string takeError();

private:
    explicit SqlitePageCodec(sqlite3* db);
    void initialize(sqlite3* db);
    void keyWriteSide();
    void keyReadSide();
    void recordError(const char* what);

    bool m_hasReadKey = false;                   // pages on disk are encrypted
    bool m_hasWriteKey = false;                  // pages written get encrypted
    Botan::secure_vector<uint8_t> m_readKey;     // cipher key of the file on disk; empty when none
    Botan::secure_vector<uint8_t> m_writeKey;    // cipher key for pages written; empty when none
    Botan::secure_vector<uint8_t> m_readIvKey;   // MAC key of the read IVs; empty when none
    Botan::secure_vector<uint8_t> m_writeIvKey;  // MAC key of the write IVs; empty when none
    // Cipher and MAC objects keyed once per key change rather than per page;
    // null when the configured algorithms are unusable.
    std::unique_ptr<Botan::Cipher_Mode> m_encryptWrite;
    std::unique_ptr<Botan::Cipher_Mode> m_encryptRead;
    std::unique_ptr<Botan::Cipher_Mode> m_decryptRead;
    std::unique_ptr<Botan::MessageAuthenticationCode> m_macWrite;
    std::unique_ptr<Botan::MessageAuthenticationCode> m_macRead;
    uint64_t m_readKeyStamp = 0;                 // see readKeyStamp
    int m_pageSize = kPageSize;                  // bytes per page
    Botan::secure_vector<uint8_t> m_pageBuffer;  // where encrypted pages are produced
    sqlite3* m_db = nullptr;                     // connection it belongs to; not owned
    std::string m_lastError;                     // last cryptography error; empty when none
};
