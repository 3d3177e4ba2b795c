/*
 * Pins the exact strings CloudNames builds for event slugs, storage folders and stored file names
 * against literals.
 */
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
      {QStringLiteral("Fête d'été 2025"), QStringLiteral("3F2504E0-4F89-41D3"),
       QStringLiteral("fete-dete-2025-3F2504")},
      {QStringLiteral("Bal & Gala"), QStringLiteral("ab-cd-ef12"), QStringLiteral("bal--gala-abcdef")},
      {QStringLiteral("NOËL"), QStringLiteral("12"), QStringLiteral("noel-12")},
      {QStringLiteral("🎉 Party"), QStringLiteral("9A0C0305"), QStringLiteral("-party-9A0C03")},
  };
  // A slug ends with the first six characters of the id once its dashes are gone: ab-cd-ef12 gives
  // abcdef, and a shorter id such as 12 is kept whole.
  for (const Case& c : cases) EXPECT_EQ(CloudNames::eventSlug(c.name, c.id), c.slug) << c.name.toStdString();
}

TEST(CloudNamesTest, StorageFoldersDropTheDashesOfTheFolderSafeName) {
  EXPECT_EQ(CloudNames::storageFolder(QStringLiteral("2025-06-14_Mariage_3F2504")),
            QStringLiteral("20250614_Mariage_3F2504"));
  EXPECT_EQ(CloudNames::storageFileName(QStringLiteral("Photo été 1.jpg")), QStringLiteral("Photo_ete_1.jpg"));
}

}  // namespace
}  // namespace lumora
