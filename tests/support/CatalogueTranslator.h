#pragma once

#include <QHash>
#include <QTranslator>

namespace lumora::test {

// A translation catalogue held in memory and installed for its lifetime, so
// tests see interface texts in another language through Qt's real lookup.
class CatalogueTranslator final : public QTranslator {
 public:
  explicit CatalogueTranslator(QHash<QString, QString> entries);
  ~CatalogueTranslator() override;

  bool isEmpty() const override { return entries_.isEmpty(); }
  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;

 private:
  QHash<QString, QString> entries_;
};

}  // namespace lumora::test
