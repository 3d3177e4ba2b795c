#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

namespace lumora {

enum class JobStatus {
  pending,  // waiting for its next upload attempt, or being uploaded
  failed,   // set aside after its third failed attempt, until it is unblocked
};

// One media file waiting for its upload, or for the removal of its stored
// copy and photos row.
struct SyncJob {
  QUuid id = QUuid::createUuid();
  QString fileURLPath;
  QString eventID;
  QString eventName;  // the event's folder-safe name
  std::optional<QString> sessionID;
  int retryCount = 0;
  std::optional<QString> lastError;
  JobStatus status = JobStatus::pending;
  // Set-asides in a row in which the backend refused the file (an answer 4xx):
  // each doubles the wait before the recovery probe unblocks it again.
  int refusals = 0;
  // Set aside because its local file was gone: only the operator's retry
  // brings it back, never the recovery probe.
  bool fileMissing = false;
  // Removes the file's stored object and photos row instead of uploading it.
  bool removal = false;
  // A removal's account folder: the account that uploaded the file, whose
  // session alone may remove it. Absent when the uploader is unknown: the
  // next signed-in account's.
  std::optional<QString> account;
  // A removal's storage paths below the account folder.
  QStringList storagePaths;

  bool operator==(const SyncJob&) const = default;
};

QString rawValue(JobStatus status);

// The stored form: an object keyed by the field names; `sessionID` and
// `lastError` are left out when absent, `refusals` when 0 and `fileMissing`
// when false; `removal`, `account` and `storagePaths` only for a removal.
QJsonObject toJson(const SyncJob& job);
// None when a required key is missing, a value has the wrong type or the
// status is not one of the two raw values.
std::optional<SyncJob> syncJobFromJson(const QJsonValue& value);

}  // namespace lumora
