#include "db/storage/CodecVfs.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <unordered_map>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "db/storage/PageCodecHooks.h"
#include "db/storage/WriteFailureSeam.h"

namespace {

constexpr const char* kVfsName = "kelvari-codec";
constexpr int kPageSize = SqlitePageCodec::kPageSize;
// The page hook's modes: a page read (from the file or its journal), a page
// written to the file, a page written to the journal (under the read keys).
constexpr int kModeRead = 3;
constexpr int kModeWriteDatabase = 6;
constexpr int kModeWriteJournal = 7;

enum class FileKind { MainDb, MainJournal, Other };

// Whether a database file may be written on, as last looked at during the
// current write lock.
enum class FirstPage { Unchecked, Good, Bad };

// The first bytes of every SQLite database's first page.
const char kSqliteHeader[] = "SQLite format 3";

// The pages a keyed database's own file works in: one page for reads
// smaller than a page, and its first page as last decrypted with the bytes
// it was decrypted from. They are kept apart from CodecFile, whose size
// SQLite allocates and zeroes for every pager it opens, the transient ones
// of a query's sorts and automatic indexes included, which open no file.
struct PageBuffers {
    unsigned char scratch[kPageSize];
    unsigned char firstPageStored[kPageSize];
    unsigned char firstPagePlain[kPageSize];
};

// What SQLite allocates for each open file: our state, then the real file.
struct CodecFile {
    sqlite3_file base;             // must stay first: SQLite sees only this
    sqlite3_file* real = nullptr;  // the default VFS's file, right after ours
    FileKind kind = FileKind::Other;
    std::shared_ptr<CodecVfs::Slot> slot;        // codec of the database; null for other files
    const char* registryName = nullptr;          // main database: its registry key; else null
    sqlite3_int64 pageNumberOffset = -1;         // journal: where the last 4-byte word went; -1 none
    uint32_t pageNumber = 0;                     // journal: that word, the number of the next image
    FirstPage firstPage = FirstPage::Unchecked;  // main database: whether it may be written on now
    bool firstPageWritten = false;               // main database: page 1 written during this lock
    bool owesSync = false;                       // a sync was deferred since the file last reached the disk
    // Main database: its pages (null for other files), and the read keys'
    // stamp when its first page was last decrypted (0: none kept).
    std::unique_ptr<PageBuffers> pages;
    uint64_t firstPageKeys = 0;
};

sqlite3_vfs* g_root = nullptr;
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
std::once_flag g_registerOnce;

// Journals find their database's codec by the database's name pointer, which
// SQLite hands to both opens (sqlite3_filename_database of the journal name).
std::mutex g_registryMutex;
std::unordered_map<const char*, std::shared_ptr<CodecVfs::Slot>> g_registry;

thread_local std::unique_ptr<SqlitePageCodec> t_armedCodec;
thread_local bool t_armed = false;

std::atomic<bool> g_syncsDeferred{false};
std::atomic<long> g_syncsDone{0};

constexpr size_t ourSize() {
    return (sizeof(CodecFile) + 15) & ~size_t(15);
}

CodecFile* asCodecFile(sqlite3_file* file) {
    return reinterpret_cast<CodecFile*>(file);
}

SqlitePageCodec* codecOf(CodecFile* file) {
    return file->slot ? file->slot->codec.get() : nullptr;
}

uint32_t readBigEndian32(const unsigned char* bytes) {
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
}

// A journal record is a 4-byte page number, the page image and a checksum;
// records follow sector-aligned headers, so images start 4 bytes past a
// multiple of 8, where no header or header field ever starts with a page's size.
bool isJournalImage(int amount, sqlite3_int64 offset) {
    return amount == kPageSize && offset >= 4 && offset % 8 == 4;
}

int journalPageNumber(CodecFile* file, sqlite3_int64 imageOffset, uint32_t* pageNumber) {
    if (file->pageNumberOffset == imageOffset - 4) {
        *pageNumber = file->pageNumber;
        return SQLITE_OK;
    }
    unsigned char word[4];
    int rc = file->real->pMethods->xRead(file->real, word, 4, imageOffset - 4);
    *pageNumber = readBigEndian32(word);
    return rc;
}

// The first page of a keyed database, decrypted into page. The pager reads
// it at every transaction (the change counter) and the layer before every
// commit (whether the file still holds a database), while it changes only
// with a commit: bytes on the disk equal to those last decrypted under the
// same keys give the page kept, without the cipher. A page that does not
// decrypt is SQLITE_IOERR_READ.
int readFirstPage(CodecFile* file, SqlitePageCodec* codec, unsigned char* page) {
    const int rc = file->real->pMethods->xRead(file->real, page, kPageSize, 0);
    if (rc != SQLITE_OK) {
        return rc;
    }
    if (file->firstPageKeys == codec->readKeyStamp() &&
        std::memcmp(page, file->pages->firstPageStored, kPageSize) == 0) {
        std::memcpy(page, file->pages->firstPagePlain, kPageSize);
        return SQLITE_OK;
    }
    file->firstPageKeys = 0;
    std::memcpy(file->pages->firstPageStored, page, kPageSize);
    if (!codecPage(codec, page, 1, kModeRead)) {
        return SQLITE_IOERR_READ;
    }
    std::memcpy(file->pages->firstPagePlain, page, kPageSize);
    file->firstPageKeys = codec->readKeyStamp();
    return SQLITE_OK;
}

// One whole page of a keyed database, read and decrypted.
int readPage(CodecFile* file, SqlitePageCodec* codec, unsigned char* page, sqlite3_int64 pageStart) {
    if (pageStart == 0) {
        return readFirstPage(file, codec, page);
    }
    const int rc = file->real->pMethods->xRead(file->real, page, kPageSize, pageStart);
    if (rc != SQLITE_OK) {
        return rc;
    }
    const auto pageNumber = static_cast<uint32_t>(pageStart / kPageSize + 1);
    return codecPage(codec, page, pageNumber, kModeRead) ? SQLITE_OK : SQLITE_IOERR_READ;
}

// Every byte the layer writes goes through here, past the tests' switch that
// makes writes fail as on a full or read-only disk.
int writeThrough(CodecFile* file, const void* data, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = file->real;
    if (!WriteFailureSeam::isOn()) {
        return real->pMethods->xWrite(real, data, amount, offset);
    }
    sqlite3_int64 size = 0;
    int rc = real->pMethods->xFileSize(real, &size);
    if (rc != SQLITE_OK) {
        return rc;
    }
    int written = 0;
    const int refused = WriteFailureSeam::allowWrite(size, offset, amount, &written);
    if (written > 0) {
        rc = real->pMethods->xWrite(real, data, written, offset);
    }
    return rc != SQLITE_OK ? rc : refused;
}

// Whether the database file on disk still holds a database: empty (nothing
// written yet), or a first page whose header decrypts and reads as SQLite's.
// A file zeroed, cut short or overwritten under an open connection fails,
// while the connection's cache still holds the pages it had read.
bool holdsGoodFirstPage(CodecFile* file) {
    sqlite3_int64 size = 0;
    if (file->real->pMethods->xFileSize(file->real, &size) != SQLITE_OK) {
        return false;
    }
    if (size == 0) {
        return true;
    }
    unsigned char* page = file->pages->scratch;
    if (size < kPageSize) {
        return false;
    }
    SqlitePageCodec* codec = codecOf(file);
    const int rc = codec && codec->hasReadKey() ? readFirstPage(file, codec, page)
                                                : file->real->pMethods->xRead(file->real, page, kPageSize, 0);
    return rc == SQLITE_OK && std::memcmp(page, kSqliteHeader, sizeof kSqliteHeader) == 0;
}

// Looked at before the first write of a lock and again before the lock
// first writes page 1 (the first page every commit writes, however long the
// transaction stayed open). A file that no longer holds a database refuses
// the rest of the lock, a rollback's writes included, so it stays as it was
// found for the player to decide about.
bool mayWriteDatabase(CodecFile* file, sqlite3_int64 offset) {
    const bool commitsFirstPage = offset == 0 && !file->firstPageWritten && !file->slot->restoring;
    if (file->firstPage == FirstPage::Unchecked || (file->firstPage == FirstPage::Good && commitsFirstPage)) {
        file->firstPage = holdsGoodFirstPage(file) ? FirstPage::Good : FirstPage::Bad;
    }
    if (offset == 0) {
        file->firstPageWritten = true;
    }
    return file->firstPage == FirstPage::Good;
}

// A journal starts a write transaction: the database is looked at before
// the transaction changes anything, since its connection may have read it
// long before.
bool mayStartJournal(CodecFile* journal) {
    sqlite3_file* database = journal->slot->databaseFile;
    if (!database) {
        return true;
    }
    CodecFile* file = asCodecFile(database);
    if (file->firstPage != FirstPage::Bad && holdsGoodFirstPage(file)) {
        return true;
    }
    file->firstPage = FirstPage::Bad;
    return false;
}

// Reads whole pages of a keyed database and decrypts them; a read smaller
// than a page (the header, the change counter) decrypts the page around it.
int readDatabase(CodecFile* file, SqlitePageCodec* codec, unsigned char* out, int amount, sqlite3_int64 offset) {
    int result = SQLITE_OK;
    while (amount > 0) {
        const sqlite3_int64 pageStart = offset - offset % kPageSize;
        const int within = static_cast<int>(offset - pageStart);
        const int take = std::min(amount, kPageSize - within);
        const bool whole = within == 0 && take == kPageSize;
        unsigned char* page = whole ? out : file->pages->scratch;
        const int rc = readPage(file, codec, page, pageStart);
        if (rc == SQLITE_IOERR_SHORT_READ) {
            // Past the end (or a torn last page): SQLite wants zeros.
            std::memset(page, 0, kPageSize);
            result = SQLITE_IOERR_SHORT_READ;
        } else if (rc != SQLITE_OK) {
            return rc;
        }
        if (!whole) {
            std::memcpy(out, page + within, take);
        }
        out += take;
        offset += take;
        amount -= take;
    }
    return result;
}

int writeDatabase(CodecFile* file, SqlitePageCodec* codec, int mode, const unsigned char* data, int amount,
                  sqlite3_int64 offset) {
    // Every database has one page size, and SQLite writes whole pages.
    if (offset % kPageSize != 0 || amount % kPageSize != 0) {
        return SQLITE_IOERR_WRITE;
    }
    for (int done = 0; done < amount; done += kPageSize) {
        const uint32_t pageNumber = static_cast<uint32_t>((offset + done) / kPageSize + 1);
        void* encrypted = codecPage(codec, const_cast<unsigned char*>(data + done), pageNumber, mode);
        if (!encrypted) {
            return SQLITE_IOERR_WRITE;
        }
        int rc = writeThrough(file, encrypted, kPageSize, offset + done);
        if (rc != SQLITE_OK) {
            return rc;
        }
    }
    return SQLITE_OK;
}

// ---- Syncs

int syncToDisk(CodecFile* file, int flags = SQLITE_SYNC_NORMAL) {
    file->owesSync = false;
    ++g_syncsDone;
    return file->real->pMethods->xSync(file->real, flags);
}

std::string folderOf(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? std::string(".") : std::string(path, static_cast<size_t>(slash - path) + 1);
}

// A journal made or deleted reaches the disk with its folder. As SQLite's
// own folder syncs, a folder that cannot be synced is not an error.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ++g_syncsDone;
    ::fsync(fd);
    ::close(fd);
}

// A database file closing with a deferred sync pays it now: nothing else
// will know the file owes one.
int payOwedSyncOnClose(CodecFile* file, const char* name) {
    if (file->kind != FileKind::MainDb || !file->owesSync || !file->real->pMethods) {
        return SQLITE_OK;
    }
    const int rc = syncToDisk(file);
    if (name) {
        syncFolder(folderOf(name));
    }
    return rc;
}

int fileClose(sqlite3_file* base) {
    CodecFile* file = asCodecFile(base);
    const int synced = payOwedSyncOnClose(file, file->registryName);
    int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    if (rc == SQLITE_OK) {
        rc = synced;
    }
    if (file->kind == FileKind::MainDb && file->slot) {
        file->slot->databaseFile = nullptr;
    }
    if (file->kind == FileKind::MainJournal && file->slot && file->slot->journalFile == base) {
        file->slot->journalFile = nullptr;
    }
    if (file->registryName) {
        std::lock_guard<std::mutex> lock(g_registryMutex);
        g_registry.erase(file->registryName);
    }
    if (file->kind == FileKind::MainJournal && file->slot) {
        file->slot->restoring = false;
    }
    file->~CodecFile();
    return rc;
}

int fileRead(sqlite3_file* base, void* out, int amount, sqlite3_int64 offset) {
    CodecFile* file = asCodecFile(base);
    SqlitePageCodec* codec = codecOf(file);
    auto* bytes = static_cast<unsigned char*>(out);
    if (file->kind == FileKind::MainDb && codec && codec->hasReadKey()) {
        return readDatabase(file, codec, bytes, amount, offset);
    }
    if (file->kind == FileKind::MainJournal && codec && isJournalImage(amount, offset)) {
        int rc = file->real->pMethods->xRead(file->real, out, amount, offset);
        if (rc != SQLITE_OK) {
            return rc;
        }
        // Only a rollback reads images back; what it writes to the database
        // next are these pages, which go back under the keys they were
        // journaled with (none, when the file was plain).
        file->slot->restoring = true;
        if (!codec->hasReadKey()) {
            return SQLITE_OK;
        }
        uint32_t pageNumber = 0;
        rc = journalPageNumber(file, offset, &pageNumber);
        if (rc != SQLITE_OK) {
            return rc;
        }
        return codecPage(codec, bytes, pageNumber, kModeRead) ? SQLITE_OK : SQLITE_IOERR_READ;
    }
    return file->real->pMethods->xRead(file->real, out, amount, offset);
}

int fileWrite(sqlite3_file* base, const void* data, int amount, sqlite3_int64 offset) {
    CodecFile* file = asCodecFile(base);
    SqlitePageCodec* codec = codecOf(file);
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (file->kind == FileKind::MainDb && !mayWriteDatabase(file, offset)) {
        return SQLITE_IOERR_WRITE;
    }
    if (file->kind == FileKind::MainDb && codec) {
        const int mode = file->slot->restoring ? kModeWriteJournal : kModeWriteDatabase;
        const bool encrypts = mode == kModeWriteJournal ? codec->hasReadKey() : codec->hasWriteKey();
        if (encrypts) {
            return writeDatabase(file, codec, mode, bytes, amount, offset);
        }
    }
    if (file->kind == FileKind::MainJournal && file->slot) {
        if (offset == 0) {
            file->slot->restoring = false;  // a new journal: a transaction starts
            if (!mayStartJournal(file)) {
                return SQLITE_IOERR_WRITE;
            }
        }
        if (amount == 4) {
            file->pageNumberOffset = offset;
            file->pageNumber = readBigEndian32(bytes);
        } else if (codec && codec->hasReadKey() && isJournalImage(amount, offset)) {
            uint32_t pageNumber = 0;
            int rc = journalPageNumber(file, offset, &pageNumber);
            if (rc != SQLITE_OK) {
                return rc;
            }
            file->slot->restoring = false;
            void* encrypted = codecPage(codec, const_cast<unsigned char*>(bytes), pageNumber, kModeWriteJournal);
            if (!encrypted) {
                return SQLITE_IOERR_WRITE;
            }
            return writeThrough(file, encrypted, amount, offset);
        }
    }
    return writeThrough(file, data, amount, offset);
}

int fileTruncate(sqlite3_file* base, sqlite3_int64 size) {
    CodecFile* file = asCodecFile(base);
    if (file->kind == FileKind::MainJournal && file->slot) {
        file->slot->restoring = false;
    }
    if (file->kind == FileKind::MainDb && !mayWriteDatabase(file, -1)) {
        return SQLITE_IOERR_TRUNCATE;
    }
    if (WriteFailureSeam::isOn()) {
        const int refused = WriteFailureSeam::allowTruncate();
        if (refused != SQLITE_OK) {
            return refused;
        }
    }
    return file->real->pMethods->xTruncate(file->real, size);
}

int fileSync(sqlite3_file* base, int flags) {
    CodecFile* file = asCodecFile(base);
    if (g_syncsDeferred) {
        file->owesSync = true;
        return SQLITE_OK;
    }
    return syncToDisk(file, flags);
}

int fileSize(sqlite3_file* base, sqlite3_int64* size) {
    sqlite3_file* real = asCodecFile(base)->real;
    return real->pMethods->xFileSize(real, size);
}

int fileLock(sqlite3_file* base, int level) {
    sqlite3_file* real = asCodecFile(base)->real;
    return real->pMethods->xLock(real, level);
}

int fileUnlock(sqlite3_file* base, int level) {
    CodecFile* file = asCodecFile(base);
    if (level <= SQLITE_LOCK_SHARED) {
        file->firstPage = FirstPage::Unchecked;  // the next writer looks again
        file->firstPageWritten = false;
    }
    return file->real->pMethods->xUnlock(file->real, level);
}

int fileCheckReservedLock(sqlite3_file* base, int* reserved) {
    sqlite3_file* real = asCodecFile(base)->real;
    return real->pMethods->xCheckReservedLock(real, reserved);
}

// This SQLite knows no key pragmas and would ignore them silently, leaving
// the file plain; keys come only through the key functions, never as SQL text.
bool isKeyPragma(const char* name) {
    for (const char* keyPragma : {"key", "hexkey", "textkey", "rekey", "hexrekey", "textrekey"}) {
        if (sqlite3_stricmp(name, keyPragma) == 0) {
            return true;
        }
    }
    return false;
}

int fileControl(sqlite3_file* base, int op, void* arg) {
    if (op == SQLITE_FCNTL_PRAGMA) {
        char** pragma = static_cast<char**>(arg);  // [0] error out, [1] name, [2] value
        if (pragma[1] && isKeyPragma(pragma[1])) {
            pragma[0] = sqlite3_mprintf("keys are set through the key functions, not by PRAGMA %s", pragma[1]);
            return SQLITE_ERROR;
        }
    }
    sqlite3_file* real = asCodecFile(base)->real;
    return real->pMethods->xFileControl(real, op, arg);
}

int fileSectorSize(sqlite3_file* base) {
    // A larger sector would make SQLite choose a larger default page size.
    sqlite3_file* real = asCodecFile(base)->real;
    return std::min(real->pMethods->xSectorSize(real), kPageSize);
}

int fileDeviceCharacteristics(sqlite3_file* base) {
    // Atomic-write claims would let SQLite pick other page sizes or skip the
    // journal; keep only the properties that do not change the file format.
    sqlite3_file* real = asCodecFile(base)->real;
    const int kept = SQLITE_IOCAP_POWERSAFE_OVERWRITE | SQLITE_IOCAP_SEQUENTIAL | SQLITE_IOCAP_UNDELETABLE_WHEN_OPEN |
                     SQLITE_IOCAP_IMMUTABLE;
    return real->pMethods->xDeviceCharacteristics(real) & kept;
}

void attachSlot(CodecFile* file, const char* name, int type) {
    if (type == SQLITE_OPEN_MAIN_DB) {
        file->kind = FileKind::MainDb;
        file->pages = std::make_unique<PageBuffers>();
        file->slot = std::make_shared<CodecVfs::Slot>();
        file->slot->databaseFile = &file->base;
        if (t_armed) {
            file->slot->codec = std::move(t_armedCodec);
            t_armed = false;
        }
        if (name) {
            std::lock_guard<std::mutex> lock(g_registryMutex);
            g_registry[name] = file->slot;
            file->registryName = name;
        }
    } else if (type == SQLITE_OPEN_MAIN_JOURNAL) {
        file->kind = FileKind::MainJournal;
        if (name) {
            std::lock_guard<std::mutex> lock(g_registryMutex);
            auto found = g_registry.find(sqlite3_filename_database(name));
            if (found != g_registry.end()) {
                file->slot = found->second;
                file->slot->journalFile = &file->base;
            }
        }
    }
}

// Under the tests' read-only switch, a missing file cannot be made and an
// existing one opens read-only, as on a read-only file system.
bool seamAllowsOpen(const char* name, int* flags) {
    int exists = 0;
    if (name && g_root->xAccess(g_root, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) {
        exists = 0;
    }
    return WriteFailureSeam::allowOpen(exists != 0, flags);
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    if (WriteFailureSeam::isOn()) {
        const int refused = WriteFailureSeam::allowDelete();
        if (refused != SQLITE_OK) {
            return refused;
        }
    }
    // Deferred, the folder reaches the disk at the next durable point.
    if (syncDirectory && g_syncsDeferred) {
        syncDirectory = 0;
    }
    if (syncDirectory) {
        ++g_syncsDone;
    }
    return g_root->xDelete(g_root, name, syncDirectory);
}

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* base, int flags, int* outFlags) {
    const int type =
        flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_MAIN_JOURNAL |
                 SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL);
    // Only the database, its rollback journal and the super-journal (which
    // holds file names) may reach the disk: temporary data stays in memory
    // (temp_store=MEMORY) and databases never run in WAL mode.
    if (type != SQLITE_OPEN_MAIN_DB && type != SQLITE_OPEN_MAIN_JOURNAL && type != SQLITE_OPEN_SUPER_JOURNAL) {
        base->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    if (WriteFailureSeam::isOn() && !seamAllowsOpen(name, &flags)) {
        base->pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    CodecFile* file = new (base) CodecFile();
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(base) + ourSize());
    file->real->pMethods = nullptr;
    int rc = g_root->xOpen(g_root, name, file->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (file->real->pMethods) {
            file->real->pMethods->xClose(file->real);
        }
        file->~CodecFile();
        base->pMethods = nullptr;
        return rc;
    }
    attachSlot(file, name, type);
    file->base.pMethods = &g_methods;
    return SQLITE_OK;
}

void registerVfs() {
    g_root = sqlite3_vfs_find(nullptr);
    g_vfs = *g_root;
    g_vfs.iVersion = std::min(g_root->iVersion, 3);
    g_vfs.szOsFile = static_cast<int>(ourSize()) + g_root->szOsFile;
    g_vfs.pNext = nullptr;
    g_vfs.zName = kVfsName;
    g_vfs.pAppData = nullptr;
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;

    // Version 1 methods: no shared memory (so no WAL) and no memory-mapped
    // reads, which would bypass decryption.
    g_methods = sqlite3_io_methods();
    g_methods.iVersion = 1;
    g_methods.xClose = fileClose;
    g_methods.xRead = fileRead;
    g_methods.xWrite = fileWrite;
    g_methods.xTruncate = fileTruncate;
    g_methods.xSync = fileSync;
    g_methods.xFileSize = fileSize;
    g_methods.xLock = fileLock;
    g_methods.xUnlock = fileUnlock;
    g_methods.xCheckReservedLock = fileCheckReservedLock;
    g_methods.xFileControl = fileControl;
    g_methods.xSectorSize = fileSectorSize;
    g_methods.xDeviceCharacteristics = fileDeviceCharacteristics;
    sqlite3_vfs_register(&g_vfs, 0);
}

}  // namespace

const char* CodecVfs::name() {
    std::call_once(g_registerOnce, registerVfs);
    return kVfsName;
}

CodecVfs::Slot* CodecVfs::slotOf(sqlite3* db, const char* schemaName) {
    sqlite3_file* base = nullptr;
    if (sqlite3_file_control(db, schemaName, SQLITE_FCNTL_FILE_POINTER, &base) != SQLITE_OK || !base ||
        base->pMethods != &g_methods) {
        return nullptr;
    }
    CodecFile* file = asCodecFile(base);
    return file->kind == FileKind::MainDb ? file->slot.get() : nullptr;
}

void CodecVfs::armNextOpen(std::unique_ptr<SqlitePageCodec> codec) {
    t_armedCodec = std::move(codec);
    t_armed = true;
}

void CodecVfs::disarmNextOpen() {
    t_armedCodec.reset();
    t_armed = false;
}

void CodecVfs::setSyncsDeferred(bool deferred) {
    g_syncsDeferred = deferred;
}

// The journals go first: a page a rollback needs is on the disk before the
// page that overwrote it is.
int CodecVfs::syncDeferred() {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    int result = SQLITE_OK;
    auto keepFirstError = [&result](int rc) {
        if (result == SQLITE_OK) {
            result = rc;
        }
    };
    for (const auto& [name, slot] : g_registry) {
        if (slot->journalFile && asCodecFile(slot->journalFile)->owesSync) {
            keepFirstError(syncToDisk(asCodecFile(slot->journalFile)));
        }
    }
    std::set<std::string> folders;
    for (const auto& [name, slot] : g_registry) {
        if (slot->databaseFile && asCodecFile(slot->databaseFile)->owesSync) {
            keepFirstError(syncToDisk(asCodecFile(slot->databaseFile)));
            folders.insert(folderOf(name));
        }
    }
    for (const std::string& folder : folders) {
        syncFolder(folder);
    }
    return result;
}

long CodecVfs::syncsDone() {
    return g_syncsDone;
}
