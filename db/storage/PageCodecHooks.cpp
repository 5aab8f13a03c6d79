#include "db/storage/PageCodecHooks.h"

#include <memory>
#include <string>

#include <sqlite3.h>

#include "db/storage/CodecVfs.h"
#include "db/storage/SqlitePageCodec.h"

namespace {

const char* const kRaiseFunction = "kelvari_codec_raise";

void raiseMessage(sqlite3_context* context, int, sqlite3_value** arguments) {
    sqlite3_result_error(context, reinterpret_cast<const char*>(sqlite3_value_text(arguments[0])), -1);
}

// SQLite offers no call that sets a connection's error text, so the layer
// runs a tiny statement (it touches no table, so it reads no page) whose
// function fails with the text; the connection keeps it as its last error.
void setConnectionError(sqlite3* db, const std::string& message) {
    sqlite3_create_function(db, kRaiseFunction, 1, SQLITE_UTF8, nullptr, raiseMessage, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "select kelvari_codec_raise(?1);", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, message.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }
    sqlite3_create_function(db, kRaiseFunction, 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
}

bool isEmpty(const void* passphrase, int length) {
    return !passphrase || length <= 0;
}

// A codec for a database of db: keyed for reading and writing by the
// passphrase, or a copy of the main database's codec (none when main has none).
std::unique_ptr<SqlitePageCodec> makeCodec(sqlite3* db, const void* passphrase, int length) {
    if (isEmpty(passphrase, length)) {
        CodecVfs::Slot* main = CodecVfs::slotOf(db, "main");
        if (!main || !main->codec) {
            return nullptr;
        }
        return SqlitePageCodec::createCopy(*main->codec, db);
    }
    std::unique_ptr<SqlitePageCodec> codec = SqlitePageCodec::create(db);
    codec->deriveWriteKey(passphrase, length);
    codec->commitWriteKey();
    return codec;
}

int misuse(sqlite3* db) {
    setConnectionError(db, "database was not opened through the encrypting layer");
    return SQLITE_MISUSE;
}

// Copies the whole main database of one connection over that of another
// (SQLite's backup); returns SQLITE_OK or the failing result.
int copyDatabase(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (!backup) {
        return sqlite3_errcode(to);
    }
    const int rc = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    return finish;
}

// Rewrites every page of the main database through its pager, so that each
// is written under the codec's write keys and journaled under its read keys:
// the database is copied to memory (read under the read keys) and copied back
// whole, in one transaction that a failure rolls back.
int rewriteAllPages(sqlite3* db) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(":memory:", &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr);
    if (rc == SQLITE_OK) {
        rc = copyDatabase(copy, db);
    }
    if (rc != SQLITE_OK) {
        sqlite3_close(copy);
        setConnectionError(db,
                           "Error beginning rekey transaction. Make sure that the current encryption key is correct.");
        return rc;
    }
    rc = copyDatabase(db, copy);
    sqlite3_close(copy);
    if (rc != SQLITE_OK) {
        setConnectionError(db, "Error while rekeying database page. Transaction Canceled.");
    }
    return rc;
}

}  // namespace

int codecAttach(sqlite3* db, int dbIndex, const void* passphrase, int length) {
    const char* schema = sqlite3_db_name(db, dbIndex);
    CodecVfs::Slot* slot = schema ? CodecVfs::slotOf(db, schema) : nullptr;
    if (!slot) {
        misuse(db);
        return 1;
    }
    slot->codec = makeCodec(db, passphrase, length);
    return codecReportError(slot->codec.get());
}

int codecArmAttach(sqlite3* db, const void* passphrase, int length) {
    std::unique_ptr<SqlitePageCodec> codec = makeCodec(db, passphrase, length);
    if (codecReportError(codec.get())) {
        return SQLITE_ERROR;
    }
    CodecVfs::armNextOpen(std::move(codec));
    return SQLITE_OK;
}

void codecDisarmAttach() {
    CodecVfs::disarmNextOpen();
}

void* codecPage(void* codecPointer, void* data, uint32_t pageNumber, int mode) {
    auto* codec = static_cast<SqlitePageCodec*>(codecPointer);
    if (!codec) {
        return data;
    }
    auto* page = static_cast<unsigned char*>(data);
    switch (mode) {
    case 0:
    case 2:
    case 3:
        return codec->hasReadKey() ? codec->decryptPage(pageNumber, page) : data;
    case 6:
        return codec->hasWriteKey() ? codec->encryptPage(pageNumber, page, true) : data;
    case 7:
        return codec->hasReadKey() ? codec->encryptPage(pageNumber, page, false) : data;
    default:
        return data;
    }
}

int codecReportError(void* codecPointer) {
    auto* codec = static_cast<SqlitePageCodec*>(codecPointer);
    if (!codec) {
        return 0;
    }
    std::string error = codec->takeError();
    if (error.empty()) {
        return 0;
    }
    setConnectionError(codec->database(), "Botan Error: " + error);
    return 1;
}

extern "C" int sqlite3_key(sqlite3* db, const void* passphrase, int length) {
    return codecAttach(db, 0, passphrase, length);
}

extern "C" int sqlite3_rekey(sqlite3* db, const void* passphrase, int length) {
    CodecVfs::Slot* slot = CodecVfs::slotOf(db, "main");
    if (!slot) {
        return misuse(db);
    }
    const bool empty = isEmpty(passphrase, length);
    if (empty && !slot->codec) {
        return SQLITE_OK;
    }
    if (!slot->codec) {
        slot->codec = SqlitePageCodec::create(db);
    }
    SqlitePageCodec* codec = slot->codec.get();
    if (empty) {
        codec->dropWriteKey();
    } else {
        codec->deriveWriteKey(passphrase, length);
        if (codecReportError(codec)) {
            codec->revertWriteKey();
            if (!codec->hasReadKey()) {
                slot->codec.reset();
            }
            return SQLITE_ERROR;
        }
    }
    const int rc = rewriteAllPages(db);
    if (rc == SQLITE_OK && codec->hasWriteKey()) {
        codec->commitWriteKey();
    } else if (rc != SQLITE_OK && codec->hasReadKey()) {
        codec->revertWriteKey();
    } else {
        slot->codec.reset();  // now plain: decrypted, or never encrypted
    }
    return rc;
}
