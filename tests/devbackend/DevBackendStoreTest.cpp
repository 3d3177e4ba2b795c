/*
 * Runs one typed suite against two implementations of the store interface, one in memory and one
 * on SQLite, so that both must give the same answers. A test starts from a fresh, empty fixture,
 * fills the store through a DevBackendStore reference and reads it back. Ids and times are
 * literals chosen by the test, so no result hangs on a clock or on generated names, apart from the
 * row ids that insertRow hands out.
 */
#include "devbackend/InMemoryDevBackendStore.h"
#include "devbackend/SqliteDevBackendStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::dev {
namespace {

// Every store keeps and finds alike; the server's rules rest on that.
template <class Store>
class DevBackendStoreTest : public ::testing::Test {
 protected:
  // Built without arguments, so a type in the list below needs a default constructor; the SQLite
  // store takes a path and is wrapped for that reason.
  Store store;
};

// A base class rather than a member of the wrapper below, because bases are built before members
// and the store's constructor already needs the path.
struct TemporaryFolder {
  QTemporaryDir folder;
};

// An SQLite store in a folder of its own, gone with the test.
struct SqliteStoreInTemporaryFolder : TemporaryFolder, SqliteDevBackendStore {
  // The order of the bases matters: the folder comes first, so its path exists when the store's
  // constructor gets it, and it is destroyed last, once the store has gone.
  SqliteStoreInTemporaryFolder() : SqliteDevBackendStore(folder.path()) {}
};

using Stores = ::testing::Types<InMemoryDevBackendStore, SqliteStoreInTemporaryFolder>;
// Instantiates every TYPED_TEST below once per listed type; a further store is covered by adding
// it to the list.
TYPED_TEST_SUITE(DevBackendStoreTest, Stores);

TYPED_TEST(DevBackendStoreTest, AnAddressHasOneAccountWhateverItsCase) {
  // The fixture is a dependent base here, hence this->. Going through the interface keeps the test
  // to what both stores offer.
  DevBackendStore& store = this->store;
  const DevBackendStore::User ana{QStringLiteral("u-1"),
                                  QStringLiteral("Ana@Booth.test"),
                                  QStringLiteral("h"),
                                  {{QStringLiteral("first_name"), QStringLiteral("Ana")}},
                                  true,
                                  10};
  EXPECT_TRUE(store.addUser(ana));
  // Differs from the first address in case alone, so the insert is turned down and reported by
  // false.
  EXPECT_FALSE(store.addUser({QStringLiteral("u-2"), QStringLiteral("ana@booth.TEST"), {}, {}, true, 11}));
  EXPECT_EQ(store.user(QStringLiteral("u-1")), ana);
  // Found under a third spelling, yet the whole record must equal ana, so the address is kept as
  // first written and not folded to one case.
  EXPECT_EQ(store.userByEmail(QStringLiteral("ANA@booth.test")), ana);
  // The refused account must leave nothing behind under its own id either.
  EXPECT_EQ(store.user(QStringLiteral("u-2")), std::nullopt);
}

TYPED_TEST(DevBackendStoreTest, SessionsKeepTheirRefreshTokensUntilTheyEnd) {
  DevBackendStore& store = this->store;
  store.addSession({QStringLiteral("s-1"), QStringLiteral("u-1")});
  store.addSession({QStringLiteral("s-2"), QStringLiteral("u-1")});
  store.addSession({QStringLiteral("s-3"), QStringLiteral("u-2")});
  store.addRefreshToken({QStringLiteral("r-1"), QStringLiteral("s-1"), std::nullopt});
  store.revokeRefreshToken(QStringLiteral("r-1"), 100);
  // The second revocation must not move the time: 100 stays and 200 is dropped.
  store.revokeRefreshToken(QStringLiteral("r-1"), 200);
  store.addRefreshToken({QStringLiteral("r-2"), QStringLiteral("s-1"), std::nullopt});
  store.addRefreshToken({QStringLiteral("r-3"), QStringLiteral("s-2"), std::nullopt});

  EXPECT_EQ(store.refreshToken(QStringLiteral("r-1"))->revokedAt, 100) << "revoked once, at the first time";
  // The session now has r-1, revoked, and r-2, not revoked; the lookup has to pass over the first.
  EXPECT_EQ(store.activeRefreshToken(QStringLiteral("s-1"))->token, QStringLiteral("r-2"));
  EXPECT_EQ(store.sessionsOf(QStringLiteral("u-1")).size(), 2);

  // Takes both of the session's tokens along, the revoked r-1 as well as the active r-2, while s-2
  // of the same user stays.
  store.removeSession(QStringLiteral("s-1"));
  EXPECT_EQ(store.session(QStringLiteral("s-1")), std::nullopt);
  EXPECT_EQ(store.refreshToken(QStringLiteral("r-1")), std::nullopt);
  EXPECT_EQ(store.refreshToken(QStringLiteral("r-2")), std::nullopt);
  EXPECT_EQ(store.activeRefreshToken(QStringLiteral("s-1")), std::nullopt);
  EXPECT_TRUE(store.refreshToken(QStringLiteral("r-3")).has_value()) << "another session keeps its tokens";
  EXPECT_EQ(store.sessionsOf(QStringLiteral("u-1")),
            (QList<DevBackendStore::Session>{{QStringLiteral("s-2"), QStringLiteral("u-1")}}));
}

TYPED_TEST(DevBackendStoreTest, ARemovedAccountTakesItsSessionsAndTokensAlong) {
  DevBackendStore& store = this->store;
  store.addUser({QStringLiteral("u-1"), QStringLiteral("ana@booth.test"), QStringLiteral("h"), {}, true, 10});
  store.addUser({QStringLiteral("u-2"), QStringLiteral("leo@booth.test"), QStringLiteral("h"), {}, true, 11});
  store.addSession({QStringLiteral("s-1"), QStringLiteral("u-1")});
  store.addSession({QStringLiteral("s-2"), QStringLiteral("u-2")});
  store.addRefreshToken({QStringLiteral("r-1"), QStringLiteral("s-1"), std::nullopt});
  store.addRefreshToken({QStringLiteral("r-2"), QStringLiteral("s-2"), std::nullopt});

  // The removal has to reach two levels down: from u-1 to its session s-1, and from there to r-1,
  // which names the session and not the user.
  store.removeUser(QStringLiteral("u-1"));
  EXPECT_EQ(store.user(QStringLiteral("u-1")), std::nullopt);
  EXPECT_EQ(store.userByEmail(QStringLiteral("ana@booth.test")), std::nullopt);
  EXPECT_EQ(store.session(QStringLiteral("s-1")), std::nullopt);
  EXPECT_EQ(store.refreshToken(QStringLiteral("r-1")), std::nullopt);
  // The second account, with a session and token of its own, shows that the removal is limited to
  // one user.
  EXPECT_TRUE(store.user(QStringLiteral("u-2")).has_value());
  EXPECT_TRUE(store.refreshToken(QStringLiteral("r-2")).has_value());
  EXPECT_TRUE(store.addUser({QStringLiteral("u-3"), QStringLiteral("ana@booth.test"), {}, {}, true, 12}))
      << "the address is free again";
}

TYPED_TEST(DevBackendStoreTest, RowsKeepTheirOrderOwnerAndTable) {
  DevBackendStore& store = this->store;
  const QJsonObject gala{{QStringLiteral("id"), QStringLiteral("E-1")},
                         {QStringLiteral("name"), QStringLiteral("Gala")}};
  // The returned number, together with the table name, is how a row is addressed later for update
  // and removal.
  const qint64 first = store.insertRow(QStringLiteral("events"), QStringLiteral("u-1"), gala);
  // A row without an owner. QString compares null and empty as equal, so the check below accepts
  // either form from a store.
  const qint64 second =
      store.insertRow(QStringLiteral("events"), QString(), {{QStringLiteral("id"), QStringLiteral("E-2")}});
  store.insertRow(QStringLiteral("photos"), QStringLiteral("u-1"), {{QStringLiteral("id"), QStringLiteral("P-1")}});
  EXPECT_NE(first, second);

  QJsonObject renamed = gala;
  renamed.insert(QStringLiteral("name"), QStringLiteral("Bal"));
  // Replaces the content alone: the row must keep its owner and its place ahead of the second one,
  // which the list comparison below checks in order.
  store.updateRow(QStringLiteral("events"), first, renamed);
  EXPECT_EQ(store.rows(QStringLiteral("events")),
            (QList<DevBackendStore::Row>{{first, QStringLiteral("u-1"), renamed},
                                         {second, QString(), {{QStringLiteral("id"), QStringLiteral("E-2")}}}}));
  store.removeRow(QStringLiteral("events"), first);
  EXPECT_EQ(store.rows(QStringLiteral("events")).size(), 1);
  EXPECT_EQ(store.rows(QStringLiteral("photos")).size(), 1);
  // A table that was never written to reads as empty instead of failing.
  EXPECT_TRUE(store.rows(QStringLiteral("leads")).isEmpty());
}

TYPED_TEST(DevBackendStoreTest, ObjectsAreReplacedByPathAndListedByBucket) {
  DevBackendStore& store = this->store;
  store.addBucket({QStringLiteral("events-media"), true});
  store.addBucket({QStringLiteral("event-bundles"), false});
  EXPECT_EQ(store.bucket(QStringLiteral("events-media")),
            (DevBackendStore::Bucket{QStringLiteral("events-media"), true}));
  EXPECT_EQ(store.bucket(QStringLiteral("nope")), std::nullopt);

  // No size is given here; the store has to work it out from the bytes.
  DevBackendStore::StoredObject photo{QStringLiteral("events-media"),
                                      QStringLiteral("u/a b.jpg"),
                                      QStringLiteral("o-1"),
                                      QStringLiteral("u-1"),
                                      "one",
                                      QStringLiteral("image/jpeg"),
                                      QStringLiteral("max-age=3600"),
                                      1,
                                      1};
  store.putObject(photo);
  photo.data = "two";
  photo.updatedAt = 2;
  // Same bucket and same name, so this replaces the first object; the listing below must hold one
  // entry, not two.
  store.putObject(photo);
  // The same name in another bucket is a separate object and must survive both the replacement and
  // the removal.
  store.putObject({QStringLiteral("event-bundles"),
                   QStringLiteral("u/a b.jpg"),
                   QStringLiteral("o-2"),
                   QStringLiteral("u-1"),
                   "bundle",
                   {},
                   {},
                   3,
                   3});
  // Set after the last put, for the comparison: "two" has three bytes, and the stored object must
  // report that number by itself.
  photo.size = 3;
  EXPECT_EQ(store.object(QStringLiteral("events-media"), QStringLiteral("u/a b.jpg")), photo);
  // A store may leave the bytes out of a listing, so name and size are compared here, not the
  // whole object.
  const QList<DevBackendStore::StoredObject> listed = store.objects(QStringLiteral("events-media"));
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed.first().name, photo.name);
  EXPECT_EQ(listed.first().size, 3) << "a listing knows each size, with or without the bytes";
  EXPECT_TRUE(store.removeObject(QStringLiteral("events-media"), QStringLiteral("u/a b.jpg")));
  // The return value tells whether there was something to remove, so the second call gives false.
  EXPECT_FALSE(store.removeObject(QStringLiteral("events-media"), QStringLiteral("u/a b.jpg")));
  EXPECT_EQ(store.objects(QStringLiteral("event-bundles")).size(), 1);
}

}  // namespace
}  // namespace lumora::dev
