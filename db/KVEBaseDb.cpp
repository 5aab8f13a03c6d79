#include "db/KVEBaseDb.h"

#include "db/CppSQLite3DB.h"

KVEBaseDb::KVEBaseDb()
    : m_db(new CppSQLite3DB())
{
}

// The connection's own destructor closes it, swallowing any error.
KVEBaseDb::~KVEBaseDb() = default;

void KVEBaseDb::close()
{
    m_db->close();
}

int KVEBaseDb::readUserVersion()
{
    return m_db->queryInt("pragma user_version;", 0);
}

int KVEBaseDb::beginTransaction()
{
    if (!m_db->isAutocommit()) {
        return 0;
    }
    return m_db->execute("begin transaction");
}

int KVEBaseDb::commitTransaction()
{
    if (m_db->isAutocommit()) {
        return 1;
    }
    return m_db->execute("commit transaction");
}

std::string KVEBaseDb::xorString(const std::string& stored, unsigned char value)
{
    std::string text(stored);
    for (char& byte : text) {
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ value);
    }
    return text;
}
