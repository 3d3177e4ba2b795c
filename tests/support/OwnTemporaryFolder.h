#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace lumora::test {

// Points the user's temporary folder at a folder of the test's own, so the
// intermediate files a component leaves there can be seen.
class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() : previous_(qgetenv("TMPDIR")) { qputenv("TMPDIR", folder_.path().toUtf8()); }
  ~OwnTemporaryFolder() { qputenv("TMPDIR", previous_); }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

  // The files in it, hidden ones left out.
  QStringList files() const { return QDir(folder_.path()).entryList(QDir::Files); }

 private:
  QTemporaryDir folder_;
  QByteArray previous_;
};

}  // namespace lumora::test
