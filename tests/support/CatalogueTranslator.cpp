/*
 * Answers Qt's translation lookups from a hash, ignoring context and plural count, while the
 * object lives.
 */
#include "support/CatalogueTranslator.h"

#include <QCoreApplication>

namespace lumora::test {

CatalogueTranslator::CatalogueTranslator(QHash<QString, QString> entries) : entries_(std::move(entries)) {
  QCoreApplication::installTranslator(this);
}

CatalogueTranslator::~CatalogueTranslator() {
  QCoreApplication::removeTranslator(this);
}

QString CatalogueTranslator::translate(const char*, const char* sourceText, const char*, int) const {
  // A missing entry gives a null string, which Qt treats as untranslated.
  return entries_.value(QString::fromUtf8(sourceText));
}

}  // namespace lumora::test
