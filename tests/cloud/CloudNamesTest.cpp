#include "cloud/CloudNames.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(CloudNamesTest, EventSlugs) {
  struct Case {
    QString name;
    QString id;
    QString slug;
  };
  const Case cases[] = {
      {QStringLiteral("Fête d'été 2025"), QStringLiteral("3F2504E0-4F89-41D3"), QStringLiteral("fete-dete-2025-3F2504")},
      {QStringLiteral("Bal & Gala"), QStringLiteral("ab-cd-ef12"), QStringLiteral("bal--gala-abcdef")},
      {QStringLiteral("NOËL"), QStringLiteral("12"), QStringLiteral("noel-12")},
      {QStringLiteral("🎉 Party"), QStringLiteral("9A0C0305"), QStringLiteral("-party-9A0C03")},
  };
  for (const Case& c : cases) EXPECT_EQ(CloudNames::eventSlug(c.name, c.id), c.slug) << c.name.toStdString();
}

TEST(CloudNamesTest, StorageFoldersDropTheDashesOfTheFolderSafeName) {
  EXPECT_EQ(CloudNames::storageFolder(QStringLiteral("2025-06-14_Mariage_3F2504")),
            QStringLiteral("20250614_Mariage_3F2504"));
  EXPECT_EQ(CloudNames::storageFileName(QStringLiteral("Photo été 1.jpg")), QStringLiteral("Photo_ete_1.jpg"));
}

TEST(CloudNamesTest, PhotoIdsComeFromTheNameOrElseStablyFromTheStoragePath) {
  const QString uuid = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
  EXPECT_EQ(CloudNames::photoID(QStringLiteral("/m/Digital_") + uuid + QStringLiteral(".jpg"), QStringLiteral("x")), uuid)
      << "as written";
  const QString derived = CloudNames::photoID(QStringLiteral("/m/clip.mov"), QStringLiteral("u/E/clip.mov"));
  EXPECT_EQ(derived, CloudNames::photoID(QStringLiteral("/other/clip.mov"), QStringLiteral("u/E/clip.mov")));
  EXPECT_NE(derived, CloudNames::photoID(QStringLiteral("/m/clip.mov"), QStringLiteral("u/F/clip.mov")));
  EXPECT_EQ(derived, derived.toUpper());
  EXPECT_EQ(derived.size(), 36);
}

}  // namespace
}  // namespace lumora
