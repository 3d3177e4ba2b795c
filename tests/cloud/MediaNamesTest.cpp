/*
 * Checks how MediaNames derives a stored file name and a row id from a local media path. A file
 * name that already contains a UUID determines both results by itself, while any other name gets a
 * part that depends on the booth's key. The tests compare instances built with different 32-byte
 * keys to tell the two kinds apart, and repeat calls with equal input to show that the results are
 * stable.
 */
#include "cloud/MediaNames.h"

#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString uuid = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
const QString gala = QStringLiteral("2026-07-14_Gala_3F2504");

TEST(MediaNamesTest, ANameWithoutUuidGetsAKeyedPartThatOnlyTheBoothCanMake) {
  struct Case {
    const char* name;
    QString local;
    QString plain;  // the cleaned local name
    // False means the stored name must equal plain exactly, whatever the key.
    bool keyed;
  };
  const Case cases[] = {
      {"a guest-book message named after its guest", QStringLiteral("/e/4_Videos_Guestbook/guestbook_Ana.mp4"),
       QStringLiteral("guestbook_Ana.mp4"), true},
      {"the guest-book's numbered names", QStringLiteral("guestbook_2.mp4"), QStringLiteral("guestbook_2.mp4"), true},
      {"a GIF named after its time", QStringLiteral("GIF_804000000.123.gif"), QStringLiteral("GIF_804000000.123.gif"),
       true},
      {"accents folded first", QStringLiteral("Photo été 1.jpg"), QStringLiteral("Photo_ete_1.jpg"), true},
      {"no extension", QStringLiteral("clip"), QStringLiteral("clip"), true},
      {"a photo named after its UUID keeps its name", QStringLiteral("Digital_") + uuid + QStringLiteral(".jpg"),
       QStringLiteral("Digital_") + QString(uuid).remove(u'-') + QStringLiteral(".jpg"), false},
      {"a UUID anywhere in the name", QStringLiteral("ig_video_") + uuid.toUpper() + QStringLiteral(".mp4"),
       QStringLiteral("ig_video_") + QString(uuid.toUpper()).remove(u'-') + QStringLiteral(".mp4"), false},
  };
  // The keys have the same length and differ only in content, so a difference between the two
  // booths' names comes from the key alone.
  const MediaNames booth(QByteArray(32, 'a'));
  const MediaNames otherBooth(QByteArray(32, 'b'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString stored = booth.storedFileName(gala, c.local);
    EXPECT_EQ(stored, booth.storedFileName(gala, c.local)) << "the same on every attempt";
    if (!c.keyed) {
      EXPECT_EQ(stored, c.plain);
      EXPECT_EQ(otherBooth.storedFileName(gala, c.local), c.plain);
      continue;
    }
    // The keyed part goes before the last dot only: GIF_804000000.123.gif splits into
    // GIF_804000000.123 and .gif. For clip the search gives -1, so the whole name is the stem and
    // the part ends it.
    const qsizetype dot = c.plain.lastIndexOf(u'.');
    const QString stem = dot < 0 ? c.plain : c.plain.left(dot);
    const QString extension = dot < 0 ? QString() : c.plain.mid(dot);
    // Both pieces are escaped because a bare dot would match any character. guestbook_2.mp4 must
    // become guestbook_2_, sixteen lower-case hex digits, then .mp4.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(stem) +
                                   QStringLiteral("_[0-9a-f]{16}") + QRegularExpression::escape(extension) +
                                   QStringLiteral("$"))
                    .match(stored)
                    .hasMatch())
        << stored.toStdString();
    EXPECT_NE(otherBooth.storedFileName(gala, c.local), stored) << "another key, another name";
    EXPECT_NE(booth.storedFileName(QStringLiteral("2026-07-15_Bal_3F2504"), c.local), stored)
        << "another event, another part";
  }
}

TEST(MediaNamesTest, RowIdsComeFromThePrintedUuidOrFromTheKey) {
  const MediaNames booth(QByteArray(32, 'a'));
  // The storage path is a mere x here, since the UUID in the file name decides the id.
  EXPECT_EQ(booth.photoID(QStringLiteral("/m/Digital_") + uuid + QStringLiteral(".jpg"), QStringLiteral("x")),
            uuid.toUpper())
      << "the printed QR code names it, in the one spelling the backend keeps";
  const QString path = QStringLiteral("u/20260714_Gala_3F2504/guestbook_0123456789abcdef.mp4");
  const QString derived = booth.photoID(QStringLiteral("/m/guestbook.mp4"), path);
  EXPECT_EQ(derived, booth.photoID(QStringLiteral("/other/guestbook.mp4"), path)) << "stable for its storage path";
  EXPECT_NE(derived, booth.photoID(QStringLiteral("/m/guestbook.mp4"), path + u'x'));
  EXPECT_NE(derived, MediaNames(QByteArray(32, 'b')).photoID(QStringLiteral("/m/guestbook.mp4"), path))
      << "nobody without the key can make it";
  EXPECT_EQ(derived, derived.toUpper());
  // QUuid::fromString returns a null UUID for text it can't parse, so this proves that a derived
  // id has the form of a real one.
  EXPECT_FALSE(QUuid::fromString(derived).isNull());
}

}  // namespace
}  // namespace lumora
