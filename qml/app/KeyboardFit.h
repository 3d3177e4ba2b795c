#pragma once

#include "admin/KeyboardLayouts.h"
#include "admin/KeyboardReveal.h"

#include <QtQml/qqml.h>
#include <QObject>

#include <algorithm>

namespace lumora {

// The on-screen keyboard's measures, for the window's keyboard to bind to.
class KeyboardFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE double revealShift(double fieldTop, double fieldBottom, double viewTop, double keyboardTop) const {
    return keyboardRevealShift({fieldTop, fieldBottom, viewTop, keyboardTop});
  }
  // `tops` and `bottoms` of the items around the field, from the field outwards;
  // `kept`, the top and bottom of the item its form keeps at hand, or empty.
  Q_INVOKABLE double liftWith(double fieldTop, double fieldBottom, const QList<qreal>& tops,
                              const QList<qreal>& bottoms, const QList<qreal>& kept, double keyboardTop) const {
    QList<KeyboardEnclosure> enclosures;
    for (qsizetype i = 0; i < std::min(tops.size(), bottoms.size()); ++i) enclosures.append({tops[i], bottoms[i]});
    std::optional<KeyboardEnclosure> keptItem;
    if (kept.size() == 2) keptItem = KeyboardEnclosure{kept[0], kept[1]};
    return keyboardLift(fieldTop, fieldBottom, enclosures, keyboardTop, keptItem);
  }
  // The layout of the interface's language, as the default locale speaks it.
  Q_INVOKABLE QString layout() const { return keyboardLayoutFor(QLocale()); }
  Q_INVOKABLE QStringList lettersAbove(const QString& layout) const { return lettersAboveKeys(layout); }
  Q_INVOKABLE double width(double windowWidth, double windowHeight) const {
    return keyboardWidth(windowWidth, windowHeight);
  }
};

}  // namespace lumora
