/*
 * Runs the hosted schema's SQL files on a real PostgreSQL 15 server and checks what each kind of
 * caller can read and write there. The suite shares one cluster, prepared once in a fixed order:
 * the platform file, the migration, then the starting rows. Statements go through psql under a
 * caller's role and claims, and tests that change those rows do it in a transaction that is rolled
 * back, so each test finds the same data. The upgrade test starts a second cluster from the
 * earlier schema and compares the two dumps. Where no cluster can run, the tests are skipped.
 */
#include "backend/IsolationCases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace lumora::test {
namespace {

// The server programs, psql and pg_dump all come from this folder, so their versions match;
// pg_dump refuses a server of a newer major version.
const QString binaries = QStringLiteral("/usr/lib/postgresql/15/bin");
const QString migration = QStringLiteral(LUMORA_SOURCE_DIR "/backend/lumora.sql");
const QString platform = QStringLiteral(LUMORA_SOURCE_DIR "/backend/hosted-platform.sql");
// The schema as projects applied it before the guest's page named the photo's owner, and its upgrade.
const QString schemaBefore = QStringLiteral(LUMORA_SOURCE_DIR "/tests/backend/lumora-before-owner-pages.sql");
const QString upgrade = QStringLiteral(LUMORA_SOURCE_DIR "/backend/upgrades/owner-photo-pages.sql");
const QString accountA = QStringLiteral("1a1a1a1a-0000-4000-8000-00000000000a");
const QString accountB = QStringLiteral("2b2b2b2b-0000-4000-8000-00000000000b");

// What one psql run gave. An empty `error` means that psql ended with status 0, not that every
// statement succeeded: `runInTurn` lets refused statements pass.
struct Outcome {
  QString error;  // the SQLSTATE of a failure, else empty
  QString output;
};

// A PostgreSQL 15 cluster of its own in a temporary folder, listening only on
// a Unix socket there. PostgreSQL refuses to run as root: under root the
// server runs as the `postgres` account the Debian package creates.
class ThrowAwayCluster {
 public:
  // Why no cluster can run here, or none.
  static std::optional<QString> unavailable() {
    if (!QFileInfo(binaries + QStringLiteral("/postgres")).isExecutable())
      return QStringLiteral("PostgreSQL 15 is not installed (%1/postgres): scripts/install-deps.sh installs it")
          .arg(binaries);
    if (geteuid() == 0 && !getpwnam("postgres"))
      return QStringLiteral("running as root without the postgres account to run PostgreSQL as");
    return std::nullopt;
  }

  // The socket lies in this folder, and a Unix socket's path is limited to about a hundred bytes
  // on Linux, which a short folder directly under /tmp respects.
  ThrowAwayCluster() : folder_(QStringLiteral("/tmp/lumora-pg-XXXXXX")) {
    // QTemporaryDir gives access to its creator alone. Under root the folder must therefore change
    // hands before initdb, which runs as `postgres`, writes in it.
    if (const passwd* account = geteuid() == 0 ? getpwnam("postgres") : nullptr) {
      EXPECT_EQ(chown(QFile::encodeName(folder_.path()).constData(), account->pw_uid, account->pw_gid), 0);
    }
    // The server is started only if initdb succeeded. `-w` makes pg_ctl wait until the server is
    // ready, so the first psql can connect. An empty `listen_addresses` opens no TCP port,
    // `wal_level=logical` is the level logical publications need, and `fsync=off` gives up crash
    // safety for data that is thrown away anyway.
    started_ =
        server(QStringLiteral("initdb"),
               {QStringLiteral("-D"), data(), QStringLiteral("-U"), QStringLiteral("postgres"),
                QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8")}) &&
        server(QStringLiteral("pg_ctl"),
               {QStringLiteral("-D"), data(), QStringLiteral("-w"), QStringLiteral("-l"),
                folder_.path() + QStringLiteral("/log"), QStringLiteral("-o"),
                QStringLiteral("-c listen_addresses= -k %1 -c fsync=off -c wal_level=logical").arg(folder_.path()),
                QStringLiteral("start")});
  }
  // The body runs before the members are destroyed, so the server stops before its folder is
  // removed. An immediate stop skips the final checkpoint, which would only save data about to be
  // deleted.
  ~ThrowAwayCluster() {
    if (started_)
      server(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), data(), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
  }

  bool started() const { return started_; }
  // Shown when the server does not start; empty when there is no log to read, as when initdb
  // already failed.
  QString log() const {
    QFile file(folder_.path() + QStringLiteral("/log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Runs `sql` as the superuser, stopping at the first error.
  Outcome run(const QString& sql) const {
    QProcess psql;
    // `-X` ignores the user's psqlrc, and `-q -A -t` print bare rows with `|` between columns, the
    // form the expected texts are written in. `VERBOSITY=sqlstate` reduces an error to its code,
    // so the checks do not depend on message wording or language.
    psql.start(binaries + QStringLiteral("/psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                QStringLiteral("-h"), folder_.path(), QStringLiteral("-U"), QStringLiteral("postgres"),
                QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-v"),
                QStringLiteral("VERBOSITY=sqlstate"), QStringLiteral("-d"), QStringLiteral("postgres")});
    // The SQL goes in by standard input so that psql also obeys the backslash commands in it, such
    // as `\g` and `\set`. Closing the channel is what ends psql.
    psql.write(sql.toUtf8());
    psql.closeWriteChannel();
    EXPECT_TRUE(psql.waitForFinished(60000));
    const QString errors = QString::fromUtf8(psql.readAllStandardError());
    Outcome outcome{{}, QString::fromUtf8(psql.readAllStandardOutput()).trimmed()};
    if (psql.exitCode() != 0) {
      // The text after the six characters of "ERROR:" starts with the SQLSTATE, so "ERROR:  42501"
      // gives "42501". A failure without that word, such as a refused connection, keeps its whole
      // message and still counts as an error.
      const qsizetype at = errors.indexOf(QStringLiteral("ERROR:"));
      outcome.error = at < 0 ? errors.trimmed() : errors.mid(at + 6).trimmed().left(5);
    }
    return outcome;
  }

  // The schema as pg_dump writes it, without the lines that change at every run.
  QString schema() const {
    QProcess dump;
    const QStringList arguments{binaries + QStringLiteral("/pg_dump"), QStringLiteral("-h"), folder_.path(),
                                QStringLiteral("-U"),  QStringLiteral("postgres"),  QStringLiteral("--schema-only"),
                                QStringLiteral("postgres")};
    dump.start(arguments.first(), arguments.mid(1));
    EXPECT_TRUE(dump.waitForFinished(60000));
    QStringList lines = QString::fromUtf8(dump.readAllStandardOutput()).split(u'\n');
    // These lines carry a key drawn at random for each dump; with them, two equal schemas would
    // compare as different.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("\\restrict")) ||
                                                    line.startsWith(QLatin1String("\\unrestrict")); });
    return lines.join(u'\n');
  }

  Outcome runFile(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    // psql commits each statement on its own unless the SQL opens a transaction, so whether a file
    // that fails leaves nothing behind depends on the file itself.
    return run(QString::fromUtf8(file.readAll()));
  }

  // Runs `statement` as the hosted REST layer runs a request of `actor`: its
  // role and JWT claims set for one transaction, rolled back afterwards.
  Outcome runAs(Actor actor, const QString& statement) const {
    // If the statement fails, psql stops before reaching `rollback`, and the server drops the open
    // transaction when the connection closes. A statement may hold several commands, and `reset
    // role` in it returns to the superuser within the same transaction.
    return run(QStringLiteral("begin;\n%1%2;\nrollback;\n").arg(as(actor), statement));
  }

  // Runs each statement as its caller in one transaction, rolled back
  // afterwards; a refused statement leaves the others to run.
  Outcome runInTurn(const QList<std::pair<Actor, QString>>& statements) const {
    // The first line overrides the command line's `ON_ERROR_STOP=1`. `ON_ERROR_ROLLBACK` puts a
    // savepoint before each statement; without it the first refusal would abort the transaction
    // and the statements after it would fail too.
    QString script = QStringLiteral("\\set ON_ERROR_STOP 0\n\\set ON_ERROR_ROLLBACK on\nbegin;\n");
    // The caller is set again before each statement, since a local role lasts until it is
    // replaced. Switching between callers works because PostgreSQL checks SET ROLE against the
    // session's user, here the superuser.
    for (const auto& [actor, statement] : statements) script += as(actor) + statement + QStringLiteral(";\n");
    return run(script + QStringLiteral("rollback;\n"));
  }

  // The lines that make the next statements run as `actor`, as the hosted
  // REST layer runs a request: the caller's role and JWT claims.
  static QString as(Actor actor) {
    // The public key has a role but no `sub`, so it stands for no account; the two accounts share
    // a role and differ by `sub`.
    const QString claims = actor == Actor::publicKey ? QStringLiteral(R"({"role":"anon"})")
                                                     : QStringLiteral(R"({"sub":"%1","role":"authenticated"})")
                                                           .arg(actor == Actor::accountA ? accountA : accountB);
    // The final `true` keeps the claims to the current transaction. `set_config` answers a row,
    // which `\g /dev/null` drops so that it does not end up in the output being compared.
    return QStringLiteral("set local role %1;\nselect set_config('request.jwt.claims', '%2', true) \\g /dev/null\n")
        .arg(actor == Actor::publicKey ? QStringLiteral("anon") : QStringLiteral("authenticated"), claims);
  }

 private:
  QString data() const { return folder_.path() + QStringLiteral("/data"); }

  bool server(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Only the server's own programs change user. psql and pg_dump run as the current user, which
    // trust authentication lets connect as `postgres`.
    if (geteuid() == 0)
      process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                           QStringLiteral("--"), binaries + u'/' + program} +
                                                   arguments);
    else
      process.start(binaries + u'/' + program, arguments);
    const bool finished = process.waitForFinished(120000);
    const QByteArray output = process.readAll();
    // Reports the program's output as a test failure and still returns the result, so that the
    // constructor stops at the first program that failed.
    EXPECT_TRUE(finished && process.exitCode() == 0) << program.toStdString() << ": " << output.toStdString();
    return finished && process.exitCode() == 0;
  }

  QTemporaryDir folder_;
  bool started_ = false;
};

// Every row and object of the table's starting state, all account A's but
// B's profile and event, as the booth, the dashboard and the lead form would
// have written them.
QString seed() {
  // `{A}` and `{B}` give way to the two account ids. These rows are committed and several tests
  // count on them: two events, one photo with its stored object, one heartbeat, and objects of
  // 1000, 200, 30 and 5 bytes. A change here has to be followed in those expectations.
  return withAccounts(R"(
insert into auth.users (id, email) values ('{A}', 'a@lumora.test'), ('{B}', 'b@lumora.test');
insert into events (id, user_id, name) values ('EVT-A', '{A}', 'Gala A'), ('EVT-OF-B', '{B}', 'Gala B');
insert into photos (id, user_id, event_id, storage_path, image_url)
  values ('AAAAAAAA-0000-4000-8000-000000000001', '{A}', 'EVT-A', '{A}/a-event/photo.jpg', 'http://media/photo.jpg');
insert into event_bundles (user_id, event_id, name) values ('{A}', 'EVT-A', 'Gala A');
insert into booth_commands (user_id, command) values ('{A}', 'GO_HOME');
insert into booth_status (user_id, device_id, payload) values ('{A}', 'BOOTH-A', '{}');
select send_heartbeat('booth-a-key-0000-0001', 'booth-a.local', 'Gala A', '1.0');
insert into leads (session_id, event_id, name, email, phone)
  values ('5E551000-0000-4000-8000-00000000000A', 'EVT-A', 'Camille', 'guest@example.org', '+33 6 12 34 56 78');
insert into storage.objects (bucket_id, name, owner, metadata) values
  ('events-media', '{A}/a-event/photo.jpg', '{A}', '{"size": 1000}'),
  ('event-bundles', '{A}/EVT-A/event.json', '{A}', '{"size": 200}'),
  ('supervision', '{A}/BOOTH-A/latest_mac_screen.jpg', '{A}', '{"size": 30}'),
  ('events-media', 'ig_temp/ig_a.jpg', '{A}', '{"size": 5}');
)",
                      accountA, accountB);
}

// A statement whose answer is how many rows it read or wrote.
QString counted(const QString& statement) {
  // Turns a request into a row count. For example, `delete from photos` becomes `with answer as
  // (delete from photos returning 1) select count(*) from answer`. `returning 1` names no column
  // and so needs no right to read, while `returning *` does; that is why a write which already
  // asks for its rows is left as it stands. The test for `select` is case-sensitive, so a read has
  // to begin in lower case.
  if (statement.startsWith(QLatin1String("select")))
    return QStringLiteral("select count(*) from (%1) as answer").arg(statement);
  // A write that answers its rows, as a request asking for them back.
  if (statement.endsWith(QLatin1String(" returning *")))
    return QStringLiteral("with answer as (%1) select count(*) from answer").arg(statement);
  return QStringLiteral("with answer as (%1 returning 1) select count(*) from answer").arg(statement);
}

class HostedSchemaTest : public ::testing::Test {
 protected:
  // Runs once for the whole suite, as initdb and the server's start are slow. The outcomes are
  // kept rather than judged here, and `SetUp` reports them in each test.
  static void SetUpTestSuite() {
    if (ThrowAwayCluster::unavailable()) return;
    cluster_ = std::make_unique<ThrowAwayCluster>();
    if (!cluster_->started()) return;
    platformApplied_ = cluster_->runFile(platform);
    migrationApplied_ = cluster_->runFile(migration);
    seeded_ = cluster_->run(seed());
  }
  static void TearDownTestSuite() { cluster_.reset(); }

  void SetUp() override {
    // This check comes first because `cluster_` is null when no cluster can run. The ones after it
    // follow the order of preparation, so the first failure names the step that broke.
    if (const auto why = ThrowAwayCluster::unavailable()) GTEST_SKIP() << "skipped: " << why->toStdString();
    ASSERT_TRUE(cluster_->started()) << cluster_->log().toStdString();
    ASSERT_EQ(platformApplied_.error, QString());
    ASSERT_EQ(migrationApplied_.error, QString()) << "the migration does not apply";
    ASSERT_EQ(seeded_.error, QString()) << "the starting rows cannot be written";
  }

  static inline std::unique_ptr<ThrowAwayCluster> cluster_;
  static inline Outcome platformApplied_, migrationApplied_, seeded_;
};

TEST_F(HostedSchemaTest, EachCallerReadsAndWritesOnlyWhatTheIsolationTableAllows) {
  for (const IsolationCase& c : isolationCases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = cluster_->runAs(c.actor, counted(withAccounts(c.sql, accountA, accountB)));
    // Row-level security hides rows without an error, so an empty error is not enough: the answer
    // must also exceed `ownRows`. With `ownRows` at 1, an answer of 1 counts as refused and 2 as
    // allowed. After an error the output is not a number above zero, and `toInt` gives 0.
    const bool allowed = outcome.error.isEmpty() && outcome.output.toInt() > c.ownRows;
    EXPECT_EQ(allowed, c.allowed) << "error " << outcome.error.toStdString() << ", rows "
                                  << outcome.output.toStdString();
    // Only cases that name an SQLSTATE have it checked; for the others it is enough that the
    // request was refused or found nothing more.
    if (c.code) {
      EXPECT_EQ(outcome.error, QLatin1String(c.code));
    }
  }
}

TEST_F(HostedSchemaTest, AnotherAccountsRowWithThePhotosIdNeverAnswersTheGuestsPage) {
  const auto sql = [](const Step& step) { return withAccounts(step.sql.toUtf8().constData(), accountA, accountB); };
  for (const TakeoverCase& c : takeoverCases) {
    SCOPED_TRACE(c.name);
    const Step squat = squatStep(c), booth = boothStep();
    // Each answer carries a tag, `squat:`, `booth:` or `page:`, because the statements share one
    // output. A refused statement prints no line there, so a missing tag shows the refusal.
    const std::pair<Actor, QString> squatting{
        squat.actor, QStringLiteral("with answer as (%1 returning 1) select 'squat:' || count(*) from answer").arg(sql(squat))};
    const std::pair<Actor, QString> writing{
        booth.actor, QStringLiteral("with answer as (%1) select 'booth:' || id from answer").arg(sql(booth))};
    QList<std::pair<Actor, QString>> statements;
    statements << (c.squatFirst ? squatting : writing) << (c.squatFirst ? writing : squatting);
    // The page is asked for in both spellings of the id, and both must lead to the booth's photo;
    // hence the two equal `page` lines expected below.
    for (const QString& spelling : {takeover::photoID, takeover::photoID.toLower()})
      statements << std::pair{Actor::publicKey,
                              QStringLiteral("select 'page:' || id || '|' || storage_path from (%1) as page")
                                  .arg(sql(pageStep(spelling)))};
    const Outcome outcome = cluster_->runInTurn(statements);
    const QString page = QStringLiteral("page:") + takeover::photoID + u'|' +
                         withAccounts(takeover::boothPath.toUtf8().constData(), accountA, accountB);
    QStringList expected{QStringLiteral("booth:") + takeover::photoID};
    // The squatter's line stands where its statement ran: at 0, before the booth's, when it came
    // first, otherwise at 1. When the write must be refused, no such line is expected.
    if (c.squatStored) expected.insert(c.squatFirst ? 0 : 1, QStringLiteral("squat:1"));
    expected << page << page;
    EXPECT_EQ(outcome.output.split(u'\n'), expected) << outcome.output.toStdString();
  }
}

TEST_F(HostedSchemaTest, TheMigrationAppliesOnceAndRefusesASecondRunWhole) {
  const Outcome again = cluster_->runFile(migration);
  // Any error will do, but the count that follows must still be the two seeded events.
  EXPECT_FALSE(again.error.isEmpty()) << "a second run must fail, not half-apply";
  EXPECT_EQ(cluster_->run(QStringLiteral("select count(*) from events")).output, QStringLiteral("2"))
      << "the failed run changed nothing";
}

TEST_F(HostedSchemaTest, TheBoothsTablesCarryTheColumnsTheBoothWrites) {
  struct Columns {
    const char* table;
    const char* columns;
  };
  // The query sorts the column names, so each list here is in alphabetical order. The comparison
  // is exact: an added column fails it as much as a missing one.
  const Columns expected[] = {
      {"users",
       "company_name,created_at,email,first_name,id,last_name,ntfy_topic,preferred_locale,storage_quota_bytes,"
       "terms_accepted_at"},
      {"booth_commands", "command,created_at,device_id,id,payload,reason,status,updated_at,user_id"},
      {"booth_status", "device_id,device_name,payload,updated_at,user_id"},
      {"booth_heartbeat", "app_version,booth_id,event_name,key_digest,updated_at"},
      {"event_bundles", "asset_count,event_date,event_id,modified_at,name,total_size,user_id"},
      {"photos", "created_at,event_id,id,image_url,session_id,storage_path,user_id"},
  };
  for (const Columns& table : expected) {
    SCOPED_TRACE(table.table);
    EXPECT_EQ(cluster_
                  ->run(QStringLiteral("select string_agg(column_name, ',' order by column_name) from "
                                       "information_schema.columns where table_schema = 'public' and table_name = '%1'")
                            .arg(QLatin1String(table.table)))
                  .output,
              QLatin1String(table.columns));
  }
}

TEST_F(HostedSchemaTest, EveryTableKeepsRowLevelSecurityOnAndRealtimePublishesWhatTheBoothHears) {
  // `string_agg` over no rows gives null, which psql prints as nothing. The empty text thus means
  // that no public table lacks row-level security, and a failure prints the names of those that
  // do.
  EXPECT_EQ(cluster_
                ->run(QStringLiteral("select string_agg(tablename, ',' order by tablename) from pg_tables "
                                     "where schemaname = 'public' and not rowsecurity"))
                .output,
            QString())
      << "a table without row-level security is open to every key";
  EXPECT_EQ(cluster_
                ->run(QStringLiteral("select string_agg(tablename, ',' order by tablename) from "
                                     "pg_publication_tables where pubname = 'supabase_realtime'"))
                .output,
            QStringLiteral("booth_commands,leads"));
}

TEST_F(HostedSchemaTest, TheProceduresAnswerForTheCallersOwnObjectsAndAccount) {
  // The seeded objects add up to 1000 + 200 + 30 + 5 = 1235 bytes, the last 5 being the upload
  // under `ig_temp`, whose path does not name the account. The quota is 1 GiB. Account B has
  // stored nothing and must be answered 0, not an empty value.
  EXPECT_EQ(cluster_->runAs(Actor::accountA, QStringLiteral("select used_bytes, quota_bytes from my_storage_status()"))
                .output,
            QStringLiteral("1235|1073741824"))
      << "its Instagram upload counts too";
  EXPECT_EQ(cluster_->runAs(Actor::accountB, QStringLiteral("select used_bytes from my_storage_status()")).output,
            QStringLiteral("0"));
  EXPECT_EQ(cluster_
                ->runAs(Actor::accountA, QStringLiteral("select string_agg(bucket_id || ':' || name, ' ' order by "
                                                        "bucket_id, name) from my_storage_objects()"))
                .output,
            withAccounts("event-bundles:{A}/EVT-A/event.json events-media:{A}/a-event/photo.jpg "
                         "events-media:ig_temp/ig_a.jpg supervision:{A}/BOOTH-A/latest_mac_screen.jpg",
                         accountA, accountB))
      << "account deletion removes every object the account stored, its Instagram uploads too";
  // 55000 is PostgreSQL's code for an object that is not in the state the operation needs: the
  // seeded objects are still there.
  EXPECT_EQ(cluster_->runAs(Actor::accountA, QStringLiteral("select delete_user_account()")).error,
            QStringLiteral("55000"))
      << "no account is deleted while it leaves an object behind";
  // The order matters: the objects go first, then the account, which is refused while objects
  // remain. The sum is read as account A, and `reset role` then lets the superuser count
  // `removed_photos` past row-level security. That makes two lines of output, each 0.
  const Outcome deleted = cluster_->runAs(
      Actor::accountA,
      QStringLiteral("delete from storage.objects where (bucket_id, name) in (select * from my_storage_objects());\n"
                     "select delete_user_account() \\g /dev/null\nselect (select count(*) from events) + "
                     "(select count(*) from photos) + (select count(*) from booth_commands) + "
                     "(select count(*) from leads) + (select count(*) from storage.objects);\n"
                     "reset role;\nselect count(*) from removed_photos"));
  EXPECT_EQ(deleted.error, QString());
  EXPECT_EQ(deleted.output, QStringLiteral("0\n0"))
      << "the account's rows, its guests' leads, its objects and the ids of its removed photos go with it";
  EXPECT_EQ(cluster_->run(QStringLiteral("select count(*) from auth.users")).output, QStringLiteral("2"))
      << "each case is rolled back";
}

// A project of before, upgraded, has the schema a new project gets; its
// stored photos keep their pages, the codes of before included, except an id
// two accounts held, which leads to neither.
TEST_F(HostedSchemaTest, AProjectOfBeforeUpgradesToTheSchemaOfANewOneKeepingItsPhotosPages) {
  // A cluster of its own, because the earlier schema and its upgrade are committed and would spoil
  // the shared one.
  ThrowAwayCluster before;
  ASSERT_TRUE(before.started()) << before.log().toStdString();
  ASSERT_EQ(before.runFile(platform).error, QString());
  ASSERT_EQ(before.runFile(schemaBefore).error, QString());
  // The five photos cover the spellings an earlier project may hold: an upper-case id, a
  // lower-case one, an id held by both accounts in different case, and one that is no UUID at all.
  // The last must get a new id, as the final count expects five of 36 characters, upper case
  // throughout.
  ASSERT_EQ(before
                .run(withAccounts(R"(
insert into auth.users (id, email) values ('{A}', 'a@lumora.test'), ('{B}', 'b@lumora.test');
insert into photos (id, user_id, storage_path, image_url) values
  ('AAAAAAAA-0000-4000-8000-000000000001', '{A}', '{A}/e/upper.jpg', 'x'),
  ('bbbbbbbb-0000-4000-8000-000000000001', '{A}', '{A}/e/lower.jpg', 'x'),
  ('CCCCCCCC-0000-4000-8000-000000000001', '{A}', '{A}/e/taken.jpg', 'x'),
  ('cccccccc-0000-4000-8000-000000000001', '{B}', '{B}/e/taken.jpg', 'x'),
  ('named', '{A}', '{A}/e/named.jpg', 'x');
)",
                                  accountA, accountB))
                .error,
            QString());
  ASSERT_EQ(before.runFile(upgrade).error, QString());
  EXPECT_EQ(before.schema(), cluster_->schema()) << "the upgraded schema is the new one";
  EXPECT_FALSE(before.runFile(upgrade).error.isEmpty()) << "a second run fails whole";

  // `owner` is pasted in as SQL, so it is either `null` or a quoted id. The third part of the path
  // is the file name: `{A}/e/upper.jpg` gives `upper.jpg`. An empty result means that no photo was
  // found.
  const auto page = [&](const char* id, const char* owner) {
    return before
        .runAs(Actor::publicKey, withAccounts(QByteArray("select split_part(storage_path, '/', 3) from public_photo('") +
                                                  id + "', " + owner + ")",
                                              accountA, accountB))
        .output;
  };
  EXPECT_EQ(page("AAAAAAAA-0000-4000-8000-000000000001", "null"), QStringLiteral("upper.jpg"));
  EXPECT_EQ(page("bbbbbbbb-0000-4000-8000-000000000001", "null"), QStringLiteral("lower.jpg"))
      << "a code of before in lower case";
  // Stored in lower case before the upgrade and now found in upper case once the owner is named.
  EXPECT_EQ(page("BBBBBBBB-0000-4000-8000-000000000001", "'{A}'"), QStringLiteral("lower.jpg"));
  EXPECT_EQ(page("CCCCCCCC-0000-4000-8000-000000000001", "null"), QString()) << "two accounts held it";
  // The owner settles what the id alone could not: the same id that leads nowhere without one
  // finds account A's photo.
  EXPECT_EQ(page("CCCCCCCC-0000-4000-8000-000000000001", "'{A}'"), QStringLiteral("taken.jpg"));
  EXPECT_EQ(before.run(QStringLiteral("select count(*) from photos where id ~ '^[0-9A-F-]{36}$'")).output,
            QStringLiteral("5"))
      << "every photo stays, under an id of the one spelling";
}

// A caller naming another booth's host name writes a row of its own: the
// booth's row is found by its key, which only that booth holds.
TEST_F(HostedSchemaTest, AHeartbeatNamingAnotherBoothsHostLeavesThatBoothsRowAlone) {
  // The answer of `send_heartbeat` is dropped, and `reset role` reads the table as the superuser.
  // Both rows carry the same `booth_id`, so two event names prove that the seeded row was neither
  // overwritten nor replaced.
  const Outcome sent = cluster_->runAs(
      Actor::publicKey,
      QStringLiteral("select send_heartbeat('intruder-key-0000-0002', 'booth-a.local', 'taken', '9') \\g /dev/null\n"
                     "reset role;\nselect string_agg(event_name, ',' order by event_name) from booth_heartbeat "
                     "where booth_id = 'booth-a.local'"));
  EXPECT_EQ(sent.error, QString());
  EXPECT_EQ(sent.output, QStringLiteral("Gala A,taken"));
}

// A page tells a photo gone from storage, or removed by its owner, from one
// not uploaded yet.
TEST_F(HostedSchemaTest, TheGuestsPageSaysWhetherItsPhotoIsStillOnline) {
  // `coalesce` matters because joining a null with `||` makes the whole line null, and a missing
  // path would then hide the id too. Joined this way, the boolean reads `true` or `false` instead
  // of psql's `t` or `f`.
  const QString page = withAccounts("select id || '|' || coalesce(storage_path, '-') || '|' || online from "
                                    "public_photo('AAAAAAAA-0000-4000-8000-000000000001', '{A}')",
                                    accountA, accountB);
  EXPECT_EQ(cluster_->runAs(Actor::publicKey, page).output,
            withAccounts("AAAAAAAA-0000-4000-8000-000000000001|{A}/a-event/photo.jpg|true", accountA, accountB));
  // Here the superuser removes the stored object and leaves the photo's row, so the path is still
  // answered, with `false` beside it.
  const Outcome missing = cluster_->run(
      QStringLiteral("begin;\ndelete from storage.objects where name like '%a-event/photo.jpg';\n%1%2;\nrollback;")
          .arg(ThrowAwayCluster::as(Actor::publicKey), page));
  EXPECT_EQ(missing.output,
            withAccounts("AAAAAAAA-0000-4000-8000-000000000001|{A}/a-event/photo.jpg|false", accountA, accountB));
  // Now the owner deletes the row itself, and the page still answers the id, without a path. The
  // guest's read has to be in the same transaction to see a deletion that is rolled back
  // afterwards.
  const Outcome removed = cluster_->run(
      QStringLiteral("begin;\n%1delete from photos;\n%2%3;\nrollback;")
          .arg(ThrowAwayCluster::as(Actor::accountA), ThrowAwayCluster::as(Actor::publicKey), page));
  EXPECT_EQ(removed.output, QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001|-|false"));
}

TEST_F(HostedSchemaTest, AnInstagramUploadBelongsToItsUploaderOnly) {
  // Account B tries to store an object first in A's name and then in nobody's. Both must fail with
  // 42501, PostgreSQL's code for insufficient privilege.
  for (const char* owner : {"'{A}'", "null"}) {
    SCOPED_TRACE(owner);
    EXPECT_EQ(cluster_
                  ->runAs(Actor::accountB,
                          withAccounts(QByteArray("insert into storage.objects (bucket_id, name, owner) values "
                                                  "('events-media', 'ig_temp/planted.jpg', ") +
                                           owner + ')',
                                       accountA, accountB))
                  .error,
              QStringLiteral("42501"))
        << "no object is planted in another account's quota, nor in nobody's";
  }
}

// Anyone with the public key adds a row per new booth key: rows that stopped
// a week ago go at the next heartbeat.
TEST_F(HostedSchemaTest, AHeartbeatRowAWeekOldIsRemoved) {
  // The superuser ages the seeded row to 8 days, past the week, before the role changes to the
  // public key. One heartbeat from another booth must then leave its own row alone in the table.
  const Outcome sent = cluster_->run(
      QStringLiteral("begin;\nupdate booth_heartbeat set updated_at = now() - interval '8 days';\n%1"
                     "select send_heartbeat('another-key-0000-0003', 'booth-b.local', 'Gala', '1.0') \\g /dev/null\n"
                     "reset role;\nselect string_agg(booth_id, ',') from booth_heartbeat;\nrollback;")
          .arg(ThrowAwayCluster::as(Actor::publicKey)));
  EXPECT_EQ(sent.error, QString());
  EXPECT_EQ(sent.output, QStringLiteral("booth-b.local"));
}

TEST_F(HostedSchemaTest, ALeadBelongsToItsEventsOwnerWhateverTheFormSends) {
  // The form sends an event and no owner, yet the stored row must carry account A, who owns that
  // event. The row is read back after `reset role`, so the check does not depend on what the
  // public key may read.
  const Outcome owner = cluster_->runAs(
      Actor::publicKey,
      withAccounts("insert into leads (session_id, event_id) values ('5E551000-0000-4000-8000-00000000000E', 'EVT-A');\nreset role;\n"
                   "select user_id from leads where session_id = '5E551000-0000-4000-8000-00000000000E'",
                   accountA, accountB));
  EXPECT_EQ(owner.output, accountA);
  EXPECT_EQ(cluster_
                ->runAs(Actor::publicKey,
                        QStringLiteral("insert into leads (session_id, user_id) values ('5E551000-0000-4000-8000-00000000000F', '%1')").arg(accountB))
                .error,
            QStringLiteral("42501"))
      << "the form names no owner";
}

}  // namespace
}  // namespace lumora::test
