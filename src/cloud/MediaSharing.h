#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace lumora {

class CloudSyncManager;

// What the QR code popups can offer for one local file, read from where the
// upload queue really stands with it: its public link, its upload under way,
// its wait for the network, or nothing to come. The photo, GIF, boomerang,
// video and gallery popups all read this one rule, so none of them spins for
// a file the queue has set aside or never held.
class MediaSharing : public QObject {
  Q_OBJECT

 public:
  enum class State {
    link,       // the public link is known
    uploading,  // queued and the network usable: the link is on its way
    offline,    // queued, waiting for the network to come back
    refused,    // the backend refused it, nothing queues it, or no account's session can own it
  };

  // `hasAccount` tells whether the session belongs to an account; a guest's
  // files have nowhere to go.
  MediaSharing(const CloudSyncManager& queue, std::function<bool()> hasAccount, QObject* parent = nullptr);

  // The booth's own session: an account's, not the guest entry's.
  static bool sessionHasAccount();

  // Whether the QR code is offered at all: not to a guest.
  bool isOffered() const { return hasAccount_(); }
  // `localPath` empty: the file is still being made.
  State stateOf(const QString& localPath) const;
  QString linkOf(const QString& localPath) const;
  // The state's name for the screens: "link", "uploading", "offline" or "refused".
  static QString rawValue(State state);

 signals:
  // The queue's jobs, its links or its connectivity moved.
  void changed();

 private:
  const CloudSyncManager& queue_;
  std::function<bool()> hasAccount_;
};

}  // namespace lumora
