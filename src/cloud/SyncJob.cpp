/*
 * Converts a job to its JSON form and back. Writing leaves out optional keys that hold their
 * default, and reading gives those defaults back, so a job survives the round trip. Reading is
 * strict: one bad value refuses the whole job instead of repairing it, which leaves the caller to
 * decide what becomes of the record.
 */
#include "cloud/SyncJob.h"

#include "core/UuidSource.h"

#include <QJsonArray>

#include <cmath>

namespace lumora {

QString rawValue(JobStatus status) {
  return status == JobStatus::failed ? QStringLiteral("failed") : QStringLiteral("pending");
}

QJsonObject toJson(const SyncJob& job) {
  QJsonObject object{{QStringLiteral("id"), uuidText(job.id)},       {QStringLiteral("fileURLPath"), job.fileURLPath},
                     {QStringLiteral("eventID"), job.eventID},       {QStringLiteral("eventName"), job.eventName},
                     {QStringLiteral("retryCount"), job.retryCount}, {QStringLiteral("status"), rawValue(job.status)}};
  if (job.sessionID) object.insert(QStringLiteral("sessionID"), *job.sessionID);
  if (job.lastError) object.insert(QStringLiteral("lastError"), *job.lastError);
  if (job.refusals > 0) object.insert(QStringLiteral("refusals"), job.refusals);
  if (job.fileMissing) object.insert(QStringLiteral("fileMissing"), true);
  // An upload ends here, so the keys below appear on removals only; removalFromJson() reads them
  // back under the same condition.
  if (!job.removal) return object;
  object.insert(QStringLiteral("removal"), true);
  if (job.account) object.insert(QStringLiteral("account"), *job.account);
  object.insert(QStringLiteral("storagePaths"), QJsonArray::fromStringList(job.storagePaths));
  return object;
}

namespace {

// Accepts a JSON number only when it is whole and from 0 to 1e9, so the cast to int cannot
// overflow: 3 passes, while 2.5, -1 and a missing key give none.
std::optional<int> wholeNumber(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (number != std::floor(number) || number < 0 || number > 1e9) return std::nullopt;
  return static_cast<int>(number);
}

// Absent is fine; present must be text.
bool optionalText(const QJsonObject& object, const char* key, std::optional<QString>& into) {
  const QJsonValue value = object.value(QLatin1String(key));
  // A JSON null counts as absent, and `into` keeps what it held.
  if (value.isUndefined() || value.isNull()) return true;
  if (!value.isString()) return false;
  into = value.toString();
  return true;
}

// A removal's own keys; none of them on an upload.
bool removalFromJson(const QJsonObject& object, SyncJob& job) {
  const QJsonValue removal = object.value(QLatin1String("removal"));
  if (removal.isUndefined()) return true;
  if (!removal.isBool()) return false;
  job.removal = removal.toBool();
  if (!optionalText(object, "account", job.account)) return false;
  const QJsonValue paths = object.value(QLatin1String("storagePaths"));
  // Once the removal key is present the list is required, though it may be empty; toJson() writes
  // it for every removal.
  if (!paths.isArray()) return false;
  for (const QJsonValue& path : paths.toArray()) {
    if (!path.isString()) return false;
    job.storagePaths.append(path.toString());
  }
  return true;
}

}  // namespace

std::optional<SyncJob> syncJobFromJson(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  const auto text = [&](const char* key) { return object.value(QLatin1String(key)); };
  for (const char* key : {"id", "fileURLPath", "eventID", "eventName", "status"})
    if (!text(key).isString()) return std::nullopt;

  SyncJob job;
  // Text that is no UUID parses to the null id, which the next line refuses along with a null id
  // that was really stored.
  job.id = QUuid::fromString(text("id").toString());
  if (job.id.isNull()) return std::nullopt;
  job.fileURLPath = text("fileURLPath").toString();
  job.eventID = text("eventID").toString();
  job.eventName = text("eventName").toString();
  const auto retries = wholeNumber(text("retryCount"));
  if (!retries) return std::nullopt;
  job.retryCount = *retries;
  const QString status = text("status").toString();
  // Compared with the same two words rawValue() writes; a new status must be added in both places
  // or its jobs will not be read back.
  if (status == QLatin1String("pending"))
    job.status = JobStatus::pending;
  else if (status == QLatin1String("failed"))
    job.status = JobStatus::failed;
  else
    return std::nullopt;
  if (!optionalText(object, "sessionID", job.sessionID) || !optionalText(object, "lastError", job.lastError))
    return std::nullopt;
  // Presence is tested first because wholeNumber() gives none both for a missing key, which is
  // fine here, and for a wrong value, which is not.
  if (object.contains(QLatin1String("refusals"))) {
    const auto refusals = wholeNumber(text("refusals"));
    if (!refusals) return std::nullopt;
    job.refusals = *refusals;
  }
  const QJsonValue missing = object.value(QLatin1String("fileMissing"));
  if (!missing.isUndefined() && !missing.isBool()) return std::nullopt;
  // An undefined value converts to false, so an absent key means the file was not found missing.
  job.fileMissing = missing.toBool();
  // Comes last and fills the job in place; a failure midway discards the partly filled job.
  return removalFromJson(object, job) ? std::optional(job) : std::nullopt;
}

}  // namespace lumora
