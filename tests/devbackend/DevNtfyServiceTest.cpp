/*
 * Feeds header values to the service's static decoder and compares the text it returns, for plain
 * UTF-8, encoded words and a malformed word.
 */
#include "devbackend/DevNtfyService.h"

#include <gtest/gtest.h>

namespace lumora::dev {
namespace {

TEST(DevNtfyServiceTest, TitlesAreReadRawOrAsEncodedWords) {
  struct Case {
    const char* name;
    QByteArray header;
    QString text;
  };
  // In the quoted-printable form "_" stands for a space and "=C3=A9" for the two UTF-8 bytes of
  // one "é", so bytes must be gathered before they are decoded as text.
  const Case cases[] = {
      {"raw UTF-8", "📸 Photo prête", QStringLiteral("📸 Photo prête")},
      {"base64 word", "=?UTF-8?B?8J+TuCBQaG90byBwcsOqdGU=?=", QStringLiteral("📸 Photo prête")},
      {"quoted-printable word", "=?utf-8?Q?Alerte_cam=C3=A9ra?=", QStringLiteral("Alerte caméra")},
      {"adjacent words join without their space", "=?UTF-8?Q?a?= =?UTF-8?Q?b?=", QStringLiteral("ab")},
      {"text around a word", "Lumora : =?UTF-8?Q?=C3=A9t=C3=A9?= fini", QStringLiteral("Lumora : été fini")},
      {"a broken word stays as written", "=?UTF-8?B?***?=", QStringLiteral("=?UTF-8?B?***?=")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DevNtfyService::headerText(c.header), c.text);
  }
}

}  // namespace
}  // namespace lumora::dev
