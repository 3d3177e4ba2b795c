#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QUrl>

#include <optional>

namespace lumora {

// The outside services the booth reaches beside its backend, read like the
// backend's host (the environment, then the backend settings file). None is
// part of the program but the operator's site, which defaults to
// "lumora.app"; a missing one leaves its feature idle, with one log line.
//   SITE_HOST        the operator's site: media pages, lead forms, terms, welcome notice
//   PROBE_HOST       the connectivity probe, asked at its root
//   IP_ECHO_HOST_1-3 the public-address echoes, asked at the root, at /ip and at the root
//   PUSH_SERVER_URL  the default push (ntfy) server
// A host on this machine is reached over http, every other over https.
struct CloudAddresses {
  static inline const QString defaultSiteHost = QStringLiteral("lumora.app");

  QUrl site;
  std::optional<QUrl> probe;
  QList<QUrl> ipEchoServices;  // those named, in the order they are tried
  std::optional<QUrl> pushServer;

  // A push server carries the topic in its path: https, or http on this machine only.
  static std::optional<QUrl> pushServerAddress(const QString& text);

  // The guest's page of a photo on the operator's site: "/p/<account
  // folder>/<photo id>". It names the photo's owner, so that no other
  // account's row with the same id answers it.
  static QString photoPage(const QUrl& site, const QString& accountFolder, const QString& photoID);

  static CloudAddresses load(const QProcessEnvironment& environment, const QString& settingsFile);
  // Loaded once, at first use, from the process environment and the backend settings file.
  static const CloudAddresses& shared();
};

}  // namespace lumora
