#pragma once

#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

// A finger on the booth's on-screen keyboard, as the window draws it over
// every screen and sheet (outside the screens' own trees).
namespace lumora::test {

inline QQuickItem* keyboardPanel(QQuickView& view) {
  return findItem(view.contentItem(), QStringLiteral("boothKeyboardPanel"));
}

// The booth's own pad of digits, drawn instead of the keyboard's keys for a whole number.
inline QQuickItem* digitPad(QQuickView& view) {
  return findItem(view.contentItem(), QStringLiteral("digitPad"));
}

inline bool keyboardShows(QQuickView& view) {
  QQuickItem* panel = keyboardPanel(view);
  return panel && panel->property("active").toBool() && (isShown(panel) || isShown(digitPad(view)));
}

// The keys shown; `flat` ones too (as wide as nothing) when asked.
inline void collectKeys(QQuickItem* item, QList<QQuickItem*>& keys, bool flat = false) {
  if (!item->isVisible()) return;
  if (item->metaObject()->indexOfProperty("key") >= 0 && item->metaObject()->indexOfProperty("text") >= 0 &&
      (flat || item->width() > 0))
    keys << item;
  for (QQuickItem* child : item->childItems()) collectKeys(child, keys, flat);
}

// What is wrong with the keys as drawn: a key outside the keyboard, or two keys
// on top of each other (a key a finger taps then types another); empty when
// every key stands in its own place.
inline QStringList misplacedKeys(QQuickView& view) {
  QList<QQuickItem*> keys;
  QQuickItem* panel = keyboardPanel(view);
  if (panel) collectKeys(panel, keys, true);
  QStringList faults;
  const QRectF bounds = sceneArea(panel).adjusted(-0.5, -0.5, 0.5, 0.5);
  const auto name = [](const QQuickItem* key) {
    const QString text = key->property("text").toString();
    return text.trimmed().isEmpty() ? QString::fromLatin1(key->metaObject()->className()).section(u'_', 0, 0) : text;
  };
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QRectF area = sceneArea(keys[i]);
    if (area.width() < 1) faults << name(keys[i]) + QStringLiteral(" flat");
    if (!bounds.contains(area)) faults << name(keys[i]) + QStringLiteral(" outside the keyboard");
    for (qsizetype j = i + 1; j < keys.size(); ++j)
      if (area.intersected(sceneArea(keys[j])).width() > 1 && area.intersected(sceneArea(keys[j])).height() > 1)
        faults << name(keys[i]) + QStringLiteral(" over ") + name(keys[j]);
  }
  return faults;
}

// The key the keyboard shows for `text` (letters in lower case), or null; the
// address or accent keys above the letters count too.
inline QQuickItem* keyFor(QQuickView& view, const QString& text) {
  for (const QString& row : {QStringLiteral("emailKey:"), QStringLiteral("accentKey:"), QStringLiteral("digitKey:")})
    if (QQuickItem* extra = findItem(view.contentItem(), row + text); isShown(extra)) return extra;
  QList<QQuickItem*> keys;
  if (QQuickItem* panel = keyboardPanel(view)) collectKeys(panel, keys);
  for (QQuickItem* key : keys)
    if (key->property("text").toString() == text) return key;
  return nullptr;
}

// The keyboard's own key of that kind ("HideKeyboardKey", "BackspaceKey",
// "EnterKey", "SpaceKey"), or null.
inline QQuickItem* functionKey(QQuickView& view, const char* kind) {
  if (isShown(digitPad(view))) {
    // The pad's ⌫ and Enter; it has no other.
    const QString name = QString::fromLatin1(kind).chopped(3);
    QQuickItem* key = findItem(view.contentItem(), QStringLiteral("digitKey:") + name);
    return isShown(key) ? key : nullptr;
  }
  QList<QQuickItem*> keys;
  if (QQuickItem* panel = keyboardPanel(view)) collectKeys(panel, keys);
  for (QQuickItem* key : keys)
    if (QString::fromLatin1(key->metaObject()->className()).startsWith(QString::fromLatin1(kind))) return key;
  return nullptr;
}

// A quick tap on a key: the finger lifts before the window gets to run its
// timers, so a slow run never holds the key long enough to open its
// accented letters.
inline void tapKeyAt(QQuickView& view, QPointF point) {
  fingerTap(view, point, Finger::touch, 0);
  QTest::qWait(50);
}

inline void tapFunctionKey(QQuickView& view, const char* kind) {
  QQuickItem* key = functionKey(view, kind);
  ASSERT_TRUE(key) << "no " << kind;
  tapKeyAt(view, sceneCentre(key));
}

// Empties the focused field with the keyboard's backspace key.
inline void tapBackspaceUntilEmpty(QQuickView& view, const QQuickItem* field) {
  QQuickItem* backspace = functionKey(view, "BackspaceKey");
  ASSERT_TRUE(backspace);
  for (int taps = 0; taps < 10 && !field->property("text").toString().isEmpty(); ++taps) {
    tapKeyAt(view, sceneCentre(backspace));
  }
  EXPECT_EQ(field->property("text").toString(), QString());
}

// Types `text` by tapping the keyboard's keys one by one, as a finger does; a
// space is the space bar.
inline void tapKeys(QQuickView& view, const QString& text) {
  for (const QChar c : text) {
    if (c == u' ') {
      tapFunctionKey(view, "SpaceKey");
      continue;
    }
    QQuickItem* key = keyFor(view, QString(c));
    ASSERT_TRUE(key) << "no key for " << QString(c).toStdString();
    tapKeyAt(view, sceneCentre(key));
  }
}

// Whether the whole field stands in sight above the keyboard.
inline bool clearOfKeyboard(QQuickView& view, const QQuickItem* field) {
  const QRectF area = sceneArea(field);
  QQuickItem* layer = findItem(view.contentItem(), QStringLiteral("emailKeys"));
  if (!isShown(layer)) layer = findItem(view.contentItem(), QStringLiteral("accentKeys"));
  if (!isShown(layer)) layer = digitPad(view);
  const qreal keyboardTop = isShown(layer) ? sceneArea(layer).top() : sceneArea(keyboardPanel(view)).top();
  return area.top() >= 0 && area.bottom() <= keyboardTop;
}

// Taps the item named `name` (a field) and waits for the keyboard and the field moving clear.
inline QQuickItem* tapField(QQuickView& view, const QString& name) {
  QQuickItem* field = findItem(view.contentItem(), name);
  if (!field) return nullptr;
  fingerTap(view, sceneCentre(field));
  if (!QTest::qWaitFor([&] { return keyboardShows(view); }, 3000)) return nullptr;
  settle(view, std::chrono::milliseconds(1500));
  return field;
}

}  // namespace lumora::test
