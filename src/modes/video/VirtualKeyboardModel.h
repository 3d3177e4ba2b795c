#pragma once

#include "settings/KeyboardLayout.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace lumora {

// The keys of the on-screen letter keyboard and what each does to the text it
// edits: capital letters appended, backspace taking off one whole character,
// and "VALIDER" handing over a text that is not empty. The text belongs to the
// screen that shows the keyboard, which binds it both ways.
class VirtualKeyboardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  // The raw value of the event's keyboard layout, as stored.
  Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged)
  // Three rows of one-letter key titles, left to right.
  Q_PROPERTY(QVariantList rows READ rowsForScreen NOTIFY layoutChanged)
  Q_PROPERTY(bool canCommit READ canCommit NOTIFY textChanged)

 public:
  explicit VirtualKeyboardModel(QObject* parent = nullptr);

  static QList<QStringList> keyRows(KeyboardLayout layout);
  // `text` less its last character as a reader sees it (a letter with its
  // accents, a whole emoji); empty text stays empty.
  static QString withoutLastCharacter(const QString& text);

  QString text() const { return text_; }
  void setText(const QString& text);
  QString layout() const;
  void setLayout(const QString& rawValue);
  QVariantList rowsForScreen() const;
  bool canCommit() const { return !text_.isEmpty(); }

  // Each edit applies at once, so quick taps land in the order they were made.
  Q_INVOKABLE void type(const QString& letter);
  Q_INVOKABLE void backspace();
  Q_INVOKABLE void commit();

 signals:
  void textChanged();
  void layoutChanged();
  void committed();

 private:
  QString text_;
  KeyboardLayout layout_ = KeyboardLayout::qwertzCH;
};

}  // namespace lumora
