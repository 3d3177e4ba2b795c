/*
 * Pins the JSON form in which a sync job is stored. A job is written with toJson and compared key
 * by key or read back with syncJobFromJson, which must return nothing at all for a malformed
 * object.
 */
#include "cloud/SyncJob.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Malformed text would become an empty object here, so a literal must be valid JSON to test the
// field it is about.
QJsonObject parsed(const char* json) {
  return QJsonDocument::fromJson(json).object();
}

TEST(SyncJobTest, StoredFormKeysAndValues) {
  SyncJob job;
  job.id = QUuid::fromString(QStringLiteral("0e1a0b8c-1111-4a2b-8c3d-4e5f60718293"));
  job.fileURLPath = QStringLiteral("/m/a.jpg");
  job.eventID = QStringLiteral("E1");
  job.eventName = QStringLiteral("Gala");
  job.retryCount = 2;
  // The whole object is compared, so an extra key fails too: fields still at their defaults, such
  // as sessionID or fileMissing, are left out. The id is written in upper case without braces.
  EXPECT_EQ(toJson(job), parsed(R"({"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/m/a.jpg",)"
                                R"("eventID":"E1","eventName":"Gala","retryCount":2,"status":"pending"})"));
  job.sessionID = QStringLiteral("S");
  job.lastError = QStringLiteral("boom");
  job.status = JobStatus::failed;
  job.refusals = 1;
  EXPECT_EQ(syncJobFromJson(toJson(job)), job);
  job.fileMissing = true;
  EXPECT_EQ(toJson(job).value(QStringLiteral("fileMissing")), QJsonValue(true));
  EXPECT_EQ(syncJobFromJson(toJson(job)), job);
}

TEST(SyncJobTest, UnreadableStoredJobs) {
  // Each entry spoils one field. An optional one such as lastError may be absent, but with the
  // wrong type it voids the whole job.
  const char* const unreadable[] = {
      R"({"fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":0,"status":"pending"})",
      R"({"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":"0","status":"pending"})",
      R"({"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":0,"status":"done"})",
      R"({"id":"not-a-uuid","fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":0,"status":"pending"})",
      R"({"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":0,"status":"pending","lastError":5})",
      R"({"id":"0E1A0B8C-1111-4A2B-8C3D-4E5F60718293","fileURLPath":"/a","eventID":"E","eventName":"G","retryCount":0,"status":"failed","fileMissing":"yes"})",
  };
  for (const char* json : unreadable) EXPECT_EQ(syncJobFromJson(parsed(json)), std::nullopt) << json;
}

}  // namespace
}  // namespace lumora
