#include "platform/games_service_local.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/main_thread.h"
#include "platform/prefs.h"

namespace tp {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS leaderboard (board TEXT NOT NULL, score INTEGER NOT NULL, utc TEXT NOT NULL)";

std::string UtcText(UtcTimePoint moment) { return Clock::UtcText(moment, false); }

// Runs `use` on the store's connection with the table in place; false when there is no store.
bool WithBoard(const std::function<void(sqlite3*)>& use) {
  bool ran = false;
  PrefStore::Current().WithDatabase([&](sqlite3* db) {
    if (db == nullptr || sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return;
    use(db);
    ran = true;
  });
  return ran;
}

std::vector<LeaderboardScore> Query(const char* sql, const std::string* board, int limit) {
  std::vector<LeaderboardScore> scores;
  WithBoard([&](sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return;
    int index = 1;
    if (board) sqlite3_bind_text(statement, index++, board->c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, index, limit);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* utc = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      scores.push_back({sqlite3_column_int64(statement, 0), utc ? utc : ""});
    }
    sqlite3_finalize(statement);
  });
  return scores;
}

void Answer(std::function<void(bool)> done, bool success) {
  MainThread::Post([done = std::move(done), success] {
    if (done) done(success);
  });
}

}  // namespace

void LocalGamesService::Authenticate(std::function<void(bool)> done) {
  if (debugLog_) Log::Info("Games service: the local player is signed in");
  Answer(std::move(done), initialized_ && active_);
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
  bool stored = false;
  WithBoard([&](sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO leaderboard (board, score, utc) VALUES (?, ?, ?)", -1, &statement,
                           nullptr) != SQLITE_OK)
      return;
    const std::string utc = UtcText(Clock::UtcNow());
    sqlite3_bind_text(statement, 1, leaderboardId.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, score);
    sqlite3_bind_text(statement, 3, utc.c_str(), -1, SQLITE_TRANSIENT);
    stored = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
  });
  if (debugLog_) Log::Info("Games service: score " + std::to_string(score) + " to " + leaderboardId);
  Answer(std::move(done), stored);
}

void LocalGamesService::ShowLeaderboardUI() {
  if (showBoard) showBoard();
}

std::vector<LeaderboardScore> LocalGamesService::TopScores(const std::string& leaderboardId, int limit) {
  return Query("SELECT score, utc FROM leaderboard WHERE board = ? ORDER BY score DESC, utc ASC, rowid ASC LIMIT ?",
               &leaderboardId, limit);
}

std::vector<LeaderboardScore> LocalGamesService::AllScores() {
  return Query("SELECT score, utc FROM leaderboard ORDER BY score DESC, utc ASC, rowid ASC LIMIT ?", nullptr, -1);
}

LocalGamesServiceHost::LocalGamesServiceHost() : service_(std::make_shared<LocalGamesService>()) {
  GamesService::SetService(service_.get());
}

LocalGamesServiceHost::LocalGamesServiceHost(const LocalGamesServiceHost& other) : Component(other) {}

LocalGamesServiceHost::~LocalGamesServiceHost() {
  if (service_ && &GamesService::Service() == service_.get()) GamesService::SetService(nullptr);
}

}  // namespace tp
