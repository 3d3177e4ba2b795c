#pragma once

#include "core/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace lumora {

// One numeric code pad: the digits typed so far, when and how they are
// checked against the expected code, and what a match does. The four kinds
// differ only in their policy; the code itself never leaves this object.
class PinPadModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString dotColor READ dotColor CONSTANT)
  Q_PROPERTY(QString cancelColor READ cancelColor CONSTANT)
  Q_PROPERTY(int dotCount READ dotCount NOTIFY dotCountChanged)
  Q_PROPERTY(int entryLength READ entryLength NOTIFY entryChanged)
  // The last entry was judged wrong: the pad says so until the next key.
  Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

 public:
  enum class Kind { admin, bypass, recovery, lockscreen };
  Q_ENUM(Kind)

  struct Collaborators {
    Scheduler& scheduler;
    std::function<QString()> expectedCode;  // read at the moment of use
    std::function<void()> dismiss;          // the host's flag back to false
    std::function<void()> onSuccess;
  };

  PinPadModel(Kind kind, Collaborators collaborators, QObject* parent = nullptr);

  Kind kind() const { return kind_; }
  QString title() const;
  QString dotColor() const;
  QString cancelColor() const;
  int dotCount() const { return dotCount_; }
  int entryLength() const { return static_cast<int>(entry_.size()); }
  bool refused() const { return refused_; }

  // A pad coming on screen: entry empty, the lock-screen code's length read.
  Q_INVOKABLE void prepare();
  Q_INVOKABLE void addDigit(const QString& digit);
  Q_INVOKABLE void deleteDigit();
  // Closes the pad and keeps the entry.
  Q_INVOKABLE void cancel();

  static constexpr int defaultLength = 4;
  static constexpr Scheduler::Duration wrongEntryClearedAfter{300};

 signals:
  void dotCountChanged();
  void entryChanged();
  void refusedChanged();

 private:
  int maxDigits() const;
  void setEntry(const QString& entry);
  void setRefused(bool refused);
  void check();
  bool matches(const QString& expected) const;
  bool isWrong(const QString& expected) const;

  Kind kind_;
  Collaborators c_;
  QString entry_;
  int dotCount_ = defaultLength;
  bool refused_ = false;
  // The lock-screen pad checks against the code read when it was shown.
  QString shownCode_;
};

}  // namespace lumora
