// KWGGameDb: the captain's career record: the awards earned and the score
// counters of career events that the award and unlock checks compare with
// their thresholds.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVECharacterAwardModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/RowReaders.h"

namespace {

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class ScoresStatement { ScoreByType, ScoreInsert, ScoreUpdate, Count };

const char* scoresStatementSql(int which) {
    switch (static_cast<ScoresStatement>(which)) {
    case ScoresStatement::ScoreByType:
        return "SELECT * FROM GameScore WHERE scoreType = ?1 LIMIT 1;";
    case ScoresStatement::ScoreInsert:
        return "INSERT INTO GameScore (scoreType, scoreValue) VALUES (?1, ?2);";
    case ScoresStatement::ScoreUpdate:
        return "UPDATE GameScore SET scoreValue = ?1 WHERE scoreType = ?2;";
    case ScoresStatement::Count:
        break;
    }
    return "";
}

const KWGGameDbStatementFamily& statementFamily(ScoresStatement) {
    return kKWGGameDbScoresStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbScoresStatements = {static_cast<int>(ScoresStatement::Count),
                                                             scoresStatementSql};

// ---- Awards

int64_t KWGGameDb::insertCharacterAward(KVECharacterAwardModel* award) {
    return insertRow("insertCharacterAward", award);
}

engine::CCArray* KWGGameDb::readCharacterAwards() {
    CppSQLite3Query rows = countedQuery("readCharacterAwards", "SELECT * FROM CharacterAward;");
    return readRows<KVECharacterAwardModel>(rows);
}

engine::CCDictionary* KWGGameDb::readCharacterAwardsDict() {
    CppSQLite3Query rows = countedQuery("readCharacterAwardsDict", "SELECT * FROM CharacterAward;");
    return readRowsDict<KVECharacterAwardModel>(rows, &KVECharacterAwardModel::getAward_type_id);
}

// ---- Score counters

KVEGameScoreModel* KWGGameDb::readGameScore(int scoreType) {
    PreparedCall call = prepared(ScoresStatement::ScoreByType);
    call->bindInt(1, scoreType);
    CppSQLite3Query row = call->query();
    KVEGameScoreModel* score = readRow<KVEGameScoreModel>(row);
    if (score->getId() == -1) {
        // The first raise of a counter inserts it under this type.
        score->setScoreType(scoreType);
    }
    return score;
}

// The new id is kept in the model: a counter raised twice through the same
// model would otherwise be inserted twice, and the second row never read.
int64_t KWGGameDb::updateGameScore(KVEGameScoreModel* score) {
    if (score->getId() < 1) {
        PreparedCall call = prepared(ScoresStatement::ScoreInsert);
        call->bindInt(1, score->getScoreType());
        call->bindInt(2, score->getScoreValue());
        const int64_t id = executeInsertStatement(*call);
        score->setId(static_cast<int>(id));
        return id;
    }
    PreparedCall call = prepared(ScoresStatement::ScoreUpdate);
    call->bindInt(1, score->getScoreValue());
    call->bindInt(2, score->getScoreType());
    return call->execute();
}

std::map<int, int> KWGGameDb::readGameScoresMap() {
    std::map<int, int> scores;
    for (CppSQLite3Query rows = countedQuery("readGameScoresMap", "SELECT * FROM GameScore;"); !rows.atEnd();
         rows.next()) {
        scores.emplace(rows.getInt("scoreType", 0), rows.getInt("scoreValue", 0));
    }
    return scores;
}
