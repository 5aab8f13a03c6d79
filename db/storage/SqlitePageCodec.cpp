#include "db/storage/SqlitePageCodec.h"

#include <atomic>
#include <cstring>

#include <botan/cipher_mode.h>
#include <botan/exceptn.h>
#include <botan/mac.h>
#include <botan/pwdhash.h>

#include "DbBuildSettings.h"

namespace {

constexpr size_t kPageBufferBytes = 32768;
constexpr size_t kSaltBytes = 8;
constexpr size_t kDerivationIterations = 128;

std::atomic<uint64_t> g_readKeyStamps{0};

template <size_t N>
std::string unscrambleSetting(const char (&stored)[N]) {
    return SqlitePageCodec::unscramble(stored, N - 1, KELVARI_DB_SCRAMBLE_VALUE);
}

}  // namespace

std::unique_ptr<SqlitePageCodec> SqlitePageCodec::create(sqlite3* db) {
    return std::unique_ptr<SqlitePageCodec>(new SqlitePageCodec(db));
}

std::unique_ptr<SqlitePageCodec> SqlitePageCodec::createCopy(const SqlitePageCodec& other, sqlite3* db) {
    std::unique_ptr<SqlitePageCodec> codec = create(db);
    codec->m_hasReadKey = other.m_hasReadKey;
    codec->m_hasWriteKey = other.m_hasWriteKey;
    codec->m_readKey = other.m_readKey;
    codec->m_writeKey = other.m_writeKey;
    codec->m_readIvKey = other.m_readIvKey;
    codec->m_writeIvKey = other.m_writeIvKey;
    codec->keyReadSide();
    codec->keyWriteSide();
    return codec;
}

SqlitePageCodec::SqlitePageCodec(sqlite3* db) : m_pageBuffer(kPageBufferBytes) {
    initialize(db);
}

SqlitePageCodec::~SqlitePageCodec() = default;

void SqlitePageCodec::initialize(sqlite3* db) {
    m_hasReadKey = false;
    m_hasWriteKey = false;
    m_readKeyStamp = ++g_readKeyStamps;
    m_db = db;
    m_lastError.clear();
    try {
        const std::string cipher = unscrambleSetting(KELVARI_CODEC_CIPHER_STORED);
        const std::string mac = unscrambleSetting(KELVARI_CODEC_MAC_STORED);
        m_encryptWrite = Botan::Cipher_Mode::create_or_throw(cipher, Botan::ENCRYPTION);
        m_encryptRead = Botan::Cipher_Mode::create_or_throw(cipher, Botan::ENCRYPTION);
        m_decryptRead = Botan::Cipher_Mode::create_or_throw(cipher, Botan::DECRYPTION);
        m_macWrite = Botan::MessageAuthenticationCode::create_or_throw(mac);
        m_macRead = Botan::MessageAuthenticationCode::create_or_throw(mac);
        // The page format reserves no bytes: the key, IV and MAC sizes are
        // fixed, and the MAC output is used whole as the IV.
        if (!m_encryptWrite->valid_keylength(kCipherKeyBytes) || !m_encryptWrite->valid_nonce_length(kIvBytes) ||
            !m_macWrite->valid_keylength(kIvKeyBytes) || m_macWrite->output_length() != kIvBytes) {
            throw Botan::Invalid_Argument("page codec algorithms do not fit a 64-byte key and 16-byte IVs");
        }
    } catch (const std::exception& error) {
        recordError(error.what());
        m_encryptWrite.reset();
        m_encryptRead.reset();
        m_decryptRead.reset();
        m_macWrite.reset();
        m_macRead.reset();
    }
}

std::string SqlitePageCodec::unscramble(const char* stored, size_t length, unsigned char value) {
    std::string text(stored, length);
    for (char& byte : text) {
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ value);
    }
    return text;
}

void SqlitePageCodec::deriveWriteKey(const void* passphrase, int length) {
    try {
        const std::string kdfName = unscrambleSetting(KELVARI_CODEC_KDF_STORED);
        const std::string salt = unscrambleSetting(KELVARI_CODEC_SALT_STORED);
        std::unique_ptr<Botan::PasswordHash> kdf =
            Botan::PasswordHashFamily::create_or_throw(kdfName)->from_iterations(kDerivationIterations);
        Botan::secure_vector<uint8_t> derived(kCipherKeyBytes + kIvKeyBytes);
        kdf->derive_key(derived.data(), derived.size(), static_cast<const char*>(passphrase),
                        length > 0 ? static_cast<size_t>(length) : 0, reinterpret_cast<const uint8_t*>(salt.data()),
                        kSaltBytes);
        m_writeKey.assign(derived.begin(), derived.begin() + kCipherKeyBytes);
        m_writeIvKey.assign(derived.begin() + kCipherKeyBytes, derived.end());
        m_hasWriteKey = true;
        keyWriteSide();
    } catch (const std::exception& error) {
        recordError(error.what());
    }
}

void SqlitePageCodec::commitWriteKey() {
    m_readKey = m_writeKey;
    m_readIvKey = m_writeIvKey;
    m_hasReadKey = m_hasWriteKey;
    keyReadSide();
}

void SqlitePageCodec::revertWriteKey() {
    m_writeKey = m_readKey;
    m_writeIvKey = m_readIvKey;
    m_hasWriteKey = m_hasReadKey;
    keyWriteSide();
}

void SqlitePageCodec::dropWriteKey() {
    m_hasWriteKey = false;
}

void SqlitePageCodec::keyWriteSide() {
    if (!m_encryptWrite || !m_hasWriteKey) {
        return;
    }
    try {
        m_encryptWrite->set_key(m_writeKey);
        m_macWrite->set_key(m_writeIvKey);
    } catch (const std::exception& error) {
        recordError(error.what());
    }
}

void SqlitePageCodec::keyReadSide() {
    m_readKeyStamp = ++g_readKeyStamps;
    if (!m_encryptRead || !m_hasReadKey) {
        return;
    }
    try {
        m_encryptRead->set_key(m_readKey);
        m_decryptRead->set_key(m_readKey);
        m_macRead->set_key(m_readIvKey);
    } catch (const std::exception& error) {
        recordError(error.what());
    }
}

bool SqlitePageCodec::pageIv(uint32_t pageNumber, bool useWriteKeys, uint8_t iv[kIvBytes]) {
    Botan::MessageAuthenticationCode* mac = useWriteKeys ? m_macWrite.get() : m_macRead.get();
    if (!mac) {
        recordError("page codec has no usable MAC");
        return false;
    }
    const uint8_t number[4] = {
        static_cast<uint8_t>(pageNumber),
        static_cast<uint8_t>(pageNumber >> 8),
        static_cast<uint8_t>(pageNumber >> 16),
        static_cast<uint8_t>(pageNumber >> 24),
    };
    try {
        mac->update(number, sizeof(number));
        mac->final(iv);
        return true;
    } catch (const std::exception& error) {
        recordError(error.what());
        return false;
    }
}

unsigned char* SqlitePageCodec::encryptPage(uint32_t pageNumber, const unsigned char* data, bool useWriteKeys) {
    Botan::Cipher_Mode* mode = useWriteKeys ? m_encryptWrite.get() : m_encryptRead.get();
    uint8_t iv[kIvBytes];
    if (!mode || m_pageSize > static_cast<int>(m_pageBuffer.size()) || !pageIv(pageNumber, useWriteKeys, iv)) {
        return nullptr;
    }
    std::memcpy(m_pageBuffer.data(), data, m_pageSize);
    try {
        mode->start(iv, sizeof(iv));
        mode->process(m_pageBuffer.data(), m_pageSize);
        return m_pageBuffer.data();
    } catch (const std::exception& error) {
        recordError(error.what());
        return nullptr;
    }
}

unsigned char* SqlitePageCodec::decryptPage(uint32_t pageNumber, unsigned char* data) {
    uint8_t iv[kIvBytes];
    if (!m_decryptRead || !pageIv(pageNumber, false, iv)) {
        return nullptr;
    }
    try {
        m_decryptRead->start(iv, sizeof(iv));
        m_decryptRead->process(data, m_pageSize);
        return data;
    } catch (const std::exception& error) {
        recordError(error.what());
        return nullptr;
    }
}

std::string SqlitePageCodec::takeError() {
    std::string error;
    error.swap(m_lastError);
    return error;
}

void SqlitePageCodec::recordError(const char* what) {
    m_lastError = what ? what : "unknown error";
}
