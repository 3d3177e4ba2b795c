/*
 * Pairs an operator's paper size in millimetres with a generated text id, and lists its members
 * once for the generic JSON coding.
 */
#pragma once

#include "core/JsonCoding.h"
#include "core/UuidSource.h"

namespace lumora {

// A paper size defined by the operator.
struct CustomPaperFormat {
  QString id;
  QString name;
  double widthMM = 0;
  double heightMM = 0;

  static CustomPaperFormat create(const QString& name, double widthMM, double heightMM,
                                  UuidSource& uuids = UuidSource::random()) {
    return {uuidText(uuids.next()), name, widthMM, heightMM};
  }

  // The id takes part, so two formats made separately with the same name and size still differ.
  bool operator==(const CustomPaperFormat&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"id", &CustomPaperFormat::id},
        JsonField{"name", &CustomPaperFormat::name},
        JsonField{"widthMM", &CustomPaperFormat::widthMM},
        JsonField{"heightMM", &CustomPaperFormat::heightMM},
    };
  }
};

}  // namespace lumora
