/*
 * Holds the text and layout behind an on-screen keyboard and turns key taps into edits. Taps pass
 * through type() or backspace(), and both end in setText(), the one place that stores the text and
 * signals a change. The key rows are computed from the layout on request, so type() accepts just
 * the letters that the screen was given.
 */
#include "modes/video/VirtualKeyboardModel.h"

#include <QTextBoundaryFinder>

namespace lumora {

namespace {
QStringList letters(QLatin1StringView keys) {
  QStringList row;
  for (const char key : keys) row.append(QString(QLatin1Char(key)));
  return row;
}
}  // namespace

VirtualKeyboardModel::VirtualKeyboardModel(QObject* parent) : QObject(parent) {}

QList<QStringList> VirtualKeyboardModel::keyRows(KeyboardLayout layout) {
  switch (layout) {
    case KeyboardLayout::azertyFR:
      return {letters(QLatin1StringView("AZERTYUIOP")), letters(QLatin1StringView("QSDFGHJKLM")),
              letters(QLatin1StringView("WXCVBN"))};
    case KeyboardLayout::qwertzCH:
      return {letters(QLatin1StringView("QWERTZUIOP")), letters(QLatin1StringView("ASDFGHJKL")),
              letters(QLatin1StringView("YXCVBNM"))};
    // Leaves the switch for the final return, so a value outside the enum also gets the US rows.
    case KeyboardLayout::qwertyUS:
      break;
  }
  return {letters(QLatin1StringView("QWERTYUIOP")), letters(QLatin1StringView("ASDFGHJKL")),
          letters(QLatin1StringView("ZXCVBNM"))};
}

QString VirtualKeyboardModel::withoutLastCharacter(const QString& text) {
  // Cutting at a grapheme boundary keeps a base letter and its combining accent together: "A",
  // "E", U+0301 is three units, the last boundary is 1, and "A" remains. Empty text has no
  // previous boundary and gives -1.
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  graphemes.toEnd();
  const qsizetype start = graphemes.toPreviousBoundary();
  return start < 0 ? QString() : text.left(start);
}

void VirtualKeyboardModel::setText(const QString& text) {
  // Stops a two-way binding from echoing the same text back and forth.
  if (text == text_) return;
  text_ = text;
  emit textChanged();
}

QString VirtualKeyboardModel::layout() const {
  return rawValue(layout_);
}

void VirtualKeyboardModel::setLayout(const QString& raw) {
  const std::optional<KeyboardLayout> layout = enumFromRawValue<KeyboardLayout>(raw);
  // An unknown raw value keeps the current layout and signals nothing.
  if (!layout || *layout == layout_) return;
  layout_ = *layout;
  emit layoutChanged();
}

QVariantList VirtualKeyboardModel::rowsForScreen() const {
  QVariantList rows;
  for (const QStringList& row : keyRows(layout_)) rows.append(row);
  return rows;
}

void VirtualKeyboardModel::type(const QString& letter) {
  for (const QStringList& row : keyRows(layout_)) {
    // The match is exact: a lowercase letter, or one that the current layout lacks, is ignored.
    if (row.contains(letter)) {
      setText(text_ + letter);
      return;
    }
  }
}

void VirtualKeyboardModel::backspace() {
  setText(withoutLastCharacter(text_));
}

void VirtualKeyboardModel::commit() {
  if (canCommit()) emit committed();
}

}  // namespace lumora

#include "moc_VirtualKeyboardModel.cpp"
