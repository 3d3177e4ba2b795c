#pragma once

#include "support/ScreenTest.h"

#include <QQuickItem>

#include <algorithm>

namespace lumora::test {

// The titles of the keys of one row of the on-screen keyboard, left to right.
inline QString keyRowTitles(QQuickItem* root, int row) {
  QQuickItem* keys = findItem(root, QStringLiteral("keyRow%1").arg(row));
  if (!keys) return {};
  QList<QQuickItem*> buttons;
  for (QQuickItem* child : keys->childItems())
    if (child->objectName().startsWith(QStringLiteral("key"))) buttons.append(child);
  std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
  QString titles;
  for (QQuickItem* button : buttons) titles += button->property("title").toString();
  return titles;
}

}  // namespace lumora::test
