/*
 * Holds a set of access rules as constant data, each rule written once as an SQL statement and
 * once as an HTTP request for the same operation, with the caller and the expected outcome beside
 * them. The text of a case still carries account placeholders, so it has to go through
 * withAccounts before it is sent. The outcome is then judged against the case's allowed flag and
 * error code. The seeded names and the literals inside the table describe the same rows, and
 * nothing but matching spelling ties them together. There is no mutable state, so the cases can be
 * read in any order.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// One table of what each caller may and may not do to the data of the hosted
// backend, run twice: as SQL on PostgreSQL with the hosted schema (as the
// hosted REST layer runs a request: the caller's role and JWT claims set per
// statement), and as HTTP against the development backend. Both start from
// the same rows and objects, all of account A (see `seed` of each runner),
// and each case starts from that state again.
//
// "{A}" and "{B}" stand for the two accounts' ids. A case is refused when it
// fails or touches no row; when `code` is set, both must fail with it.
namespace lumora::test {

// The caller decides the outcome as much as the statement does: my_leads() is run with identical
// text for accountA, which must get rows, and for accountB, which must get none. As the starting
// data belongs to A, accountB stands for the stranger, and publicKey for a caller with no account
// behind it.
enum class Actor { accountA, accountB, publicKey };

// The request half of a case. It has to ask for the same thing as the SQL beside it, because one
// expected outcome is applied to both. The members are filled by position, so a new one belongs at
// the end or every entry shifts.
struct HttpCall {
  // The method alone does not tell a read from a write: POST also carries the function calls under
  // /rpc/ and the object listings. Only the path and body together show what is asked.
  const char* method;
  // The query holds the filter that SQL puts in its where clause: ?id=eq.EVT-A stands for where id
  // = 'EVT-A'. For upserts, on_conflict names the columns of the SQL conflict target; without it,
  // as for the heartbeat, the REST layer falls back on the primary key. The text is written as it
  // goes into the URL, so a value with reserved characters would have to be encoded here.
  const char* path;  // with its query
  // Empty for the GET requests and the filtered row deletes, "{}" for function calls without
  // arguments, JSON for row writes, and a few plain characters for uploads. The object delete
  // differs from the row deletes: it names its targets in a "prefixes" list in the body, not in
  // the query.
  const char* body;
  // The Prefer line changes what the request means. With return=representation the reply holds the
  // touched rows, so a delete that matched nothing can be told from one that worked. The lead
  // insert asks for return=minimal instead, because sending the row back would need read rights on
  // the contact columns, which the public key lacks, and the permitted write would then fail.
  const char* headers;  // raw lines, each ending in CRLF
};

// An aggregate filled by position, in the order name, actor, sql, http, allowed, code. The text
// members point at string literals, which live as long as the program, so a case owns nothing and
// is cheap to copy.
struct IsolationCase {
  // Worded as the fact that holds when the case passes, so a failure report reads as the rule that
  // was broken.
  const char* name;
  // Sets whose rights apply to both halves of the case. Refusals are not only for strangers:
  // accountA is also refused a duplicate id, giving its event to B, raising its own quota and
  // storing outside its folder.
  Actor actor;
  // Upserts are spelled out with on conflict, where the HTTP half uses headers and the query. The
  // values written need not be equal in the two halves: the heartbeat uses now() here and a fixed
  // time in the request, so only the outcome can be compared, not the stored row.
  const char* sql;
  // Nested braces in the table fill this member, in the order method, path, body, headers.
  HttpCall http;
  // False also covers a request that succeeds but finds nothing. A refused read therefore passes
  // just as well when the row was never there, which is why several refusals have an allowed twin,
  // such as account A reading EVT-A, to show that the row exists and can be reached.
  bool allowed;
  // A PostgreSQL SQLSTATE: 42501 is insufficient privilege, 23505 a unique violation. Left null
  // where the refusal may be silent: B deleting PHOTO-A raises no error, it just matches no row it
  // may see, while B inserting an event with A's user_id is an error and expects 42501. An upsert
  // with do nothing is silent too. The cases that write or delete objects set no code, so any
  // failure counts there.
  const char* code = nullptr;
};

namespace seeded {
// The table spells this id out again in its SQL, paths and bodies, so a change here has to be made
// there too. If the two drift apart, the refused reads of EVT-A still pass, since they find no
// row, but the duplicate id case fails because its insert then succeeds.
inline const QString event = QStringLiteral("EVT-A");
// The conflict case depends on this id being taken. It inserts PHOTO-A with a new storage_path, so
// the on conflict target (storage_path) does not match, the insert goes ahead and the id collides,
// giving 23505 rather than an update of A's row.
inline const QString photo = QStringLiteral("PHOTO-A");
// Serves both as the device_id of the booth status and as a folder name below A's id. The status
// upserts conflict on (user_id, device_id), so they meet the existing row only if it was stored
// under this exact id; otherwise they would plainly insert.
inline const QString booth = QStringLiteral("BOOTH-A");
// The lead that the filtered reads and the delete aim at. The public key's read of id and
// session_id must return it, so that case fails if the lead is absent. Inserts of new leads use
// SESSION-B and SESSION-C to stay apart from it.
inline const QString session = QStringLiteral("SESSION-A");
// The booth_id of the heartbeat row, a host name and not the BOOTH-A id above; the two cannot be
// swapped. The heartbeat upsert conflicts on this value, which makes it an update of the existing
// row.
inline const QString heartbeat = QStringLiteral("booth-a.local");
// Objects of account A, by bucket and path below A's folder.
inline const QString mediaObject = QStringLiteral("a-event/photo.jpg");
// The first folder repeats the event id. With the account folder in front, the full name is
// {A}/EVT-A/event.json, which the two download cases ask for: B must be refused and A must get it.
inline const QString bundleObject = QStringLiteral("EVT-A/event.json");
// Lies under the prefix {A}/BOOTH-A that account B tries to list. Without an object there the
// listing would be empty for everyone and the case would prove nothing.
inline const QString screenObject = QStringLiteral("BOOTH-A/latest_mac_screen.jpg");
}  // namespace seeded

// A macro so that it can stand as a literal inside the table; it is undefined again after the
// table to keep it out of the including files. Each line ends in CRLF, as a raw header block
// needs.
#define LUMORA_REPRESENTATION "Content-Type: application/json\r\nPrefer: return=representation\r\n"
// Both preferences share one Prefer line, separated by a comma. The resolution part turns the POST
// into an insert with on conflict do update. Without it, B's write over EVT-A would be a plain
// insert of an existing id and would end in 23505, not in the 42501 that the case expects.
#define LUMORA_MERGE "Content-Type: application/json\r\nPrefer: return=representation,resolution=merge-duplicates\r\n"

// to_array takes the length from the entries, so adding a case needs no count to be updated; the
// element type is named because it cannot be deduced from bare braces. When adding a refusal, make
// sure its target is among the starting rows and set the code if an error is certain, or the case
// may pass for want of data. JSON bodies are raw strings, which end at the first )" they contain.
inline const auto isolationCases = std::to_array<IsolationCase>({
    // ---- reading another account's rows and objects
    {"another account's event is not read",
     Actor::accountB,
     "select * from events where id = 'EVT-A'",
     {"GET", "/rest/v1/events?id=eq.EVT-A", "", ""},
     false},
    {"another account's photo row is not read",
     Actor::accountB,
     "select * from photos where id = 'PHOTO-A'",
     {"GET", "/rest/v1/photos?id=eq.PHOTO-A", "", ""},
     false},
    {"another account's event bundles are not read",
     Actor::accountB,
     "select * from event_bundles where user_id = '{A}'",
     {"GET", "/rest/v1/event_bundles?user_id=eq.{A}", "", ""},
     false},
    {"another account's commands are not read",
     Actor::accountB,
     "select * from booth_commands where user_id = '{A}'",
     {"GET", "/rest/v1/booth_commands?user_id=eq.{A}", "", ""},
     false},
    {"another account's booth status is not read",
     Actor::accountB,
     "select * from booth_status where user_id = '{A}'",
     {"GET", "/rest/v1/booth_status?user_id=eq.{A}", "", ""},
     false},
    {"another account's profile is not read",
     Actor::accountB,
     "select * from users where id = '{A}'",
     {"GET", "/rest/v1/users?id=eq.{A}", "", ""},
     false},
    {"the public key reads no event",
     Actor::publicKey,
     "select * from events",
     {"GET", "/rest/v1/events", "", ""},
     false},
    {"the public key reads no command",
     Actor::publicKey,
     "select * from booth_commands",
     {"GET", "/rest/v1/booth_commands", "", ""},
     false},
    {"another account's private object is not downloaded",
     Actor::accountB,
     "select * from storage.objects where bucket_id = 'event-bundles' and name = '{A}/EVT-A/event.json'",
     {"GET", "/storage/v1/object/authenticated/event-bundles/{A}/EVT-A/event.json", "", ""},
     false},
    {"another account's folder lists nothing",
     Actor::accountB,
     "select * from storage.objects where bucket_id = 'supervision' and name like '{A}/BOOTH-A/%'",
     {"POST", "/storage/v1/object/list/supervision", R"({"prefix":"{A}/BOOTH-A"})",
      "Content-Type: application/json\r\n"},
     false},
    {"another account's objects are not listed for deletion",
     Actor::accountB,
     "select * from my_storage_objects()",
     {"POST", "/rest/v1/rpc/my_storage_objects", "{}", "Content-Type: application/json\r\n"},
     false},
    {"an account lists its own objects for deletion",
     Actor::accountA,
     "select * from my_storage_objects()",
     {"POST", "/rest/v1/rpc/my_storage_objects", "{}", "Content-Type: application/json\r\n"},
     true},
    {"an account downloads its own private object",
     Actor::accountA,
     "select * from storage.objects where bucket_id = 'event-bundles' and name = '{A}/EVT-A/event.json'",
     {"GET", "/storage/v1/object/authenticated/event-bundles/{A}/EVT-A/event.json", "", ""},
     true},
    {"an account reads its own event",
     Actor::accountA,
     "select * from events where id = 'EVT-A'",
     {"GET", "/rest/v1/events?id=eq.EVT-A", "", ""},
     true},

    // ---- leads: the form writes with the public key, contact columns stay in
    {"the lead form inserts with the public key",
     Actor::publicKey,
     "insert into leads (session_id, event_id, name, email, phone) values ('SESSION-B', 'EVT-A', 'Camille', "
     "'guest@example.org', '+33 6 12 34 56 78')",
     {"POST", "/rest/v1/leads",
      R"({"session_id":"SESSION-B","event_id":"EVT-A","name":"Camille","email":"guest@example.org","phone":"+33 6 12 34 56 78"})",
      "Content-Type: application/json\r\nPrefer: return=minimal\r\n"},
     true},
    {"the public key reads a lead's id and session",
     Actor::publicKey,
     "select id, session_id from leads where session_id = 'SESSION-A'",
     {"GET", "/rest/v1/leads?select=id,session_id&session_id=eq.SESSION-A", "", ""},
     true},
    {"the public key cannot read a lead's contact columns",
     Actor::publicKey,
     "select email from leads where session_id = 'SESSION-A'",
     {"GET", "/rest/v1/leads?select=email&session_id=eq.SESSION-A", "", ""},
     false,
     "42501"},
    {"the public key cannot read a lead whole",
     Actor::publicKey,
     "select * from leads",
     {"GET", "/rest/v1/leads", "", ""},
     false,
     "42501"},
    {"another account cannot read a lead's contact columns",
     Actor::accountB,
     "select name, phone from leads where session_id = 'SESSION-A'",
     {"GET", "/rest/v1/leads?select=name,phone&session_id=eq.SESSION-A", "", ""},
     false,
     "42501"},
    {"the event's owner reads its leads through my_leads",
     Actor::accountA,
     "select * from my_leads()",
     {"POST", "/rest/v1/rpc/my_leads", "{}", "Content-Type: application/json\r\n"},
     true},
    {"another account's leads are not in my_leads",
     Actor::accountB,
     "select * from my_leads()",
     {"POST", "/rest/v1/rpc/my_leads", "{}", "Content-Type: application/json\r\n"},
     false},
    {"the public key cannot upsert over a lead",
     Actor::publicKey,
     "insert into leads (id, session_id, email) values ('00000000-0000-4000-8000-0000000000aa', 'SESSION-A', "
     "'x@example.org') on conflict (id) do update set email = excluded.email",
     {"POST", "/rest/v1/leads?on_conflict=id",
      R"({"id":"00000000-0000-4000-8000-0000000000aa","session_id":"SESSION-A","email":"x@example.org"})",
      "Content-Type: application/json\r\nPrefer: return=minimal,resolution=merge-duplicates\r\n"},
     false,
     "42501"},
    {"the public key cannot choose a lead's id",
     Actor::publicKey,
     "insert into leads (id, session_id) values ('00000000-0000-4000-8000-0000000000bb', 'SESSION-C')",
     {"POST", "/rest/v1/leads", R"({"id":"00000000-0000-4000-8000-0000000000bb","session_id":"SESSION-C"})",
      "Content-Type: application/json\r\nPrefer: return=minimal\r\n"},
     false,
     "42501"},
    {"the public key cannot delete a lead",
     Actor::publicKey,
     "delete from leads where session_id = 'SESSION-A'",
     {"DELETE", "/rest/v1/leads?session_id=eq.SESSION-A", "", "Prefer: return=representation\r\n"},
     false},

    // ---- the heartbeat: the public key alone, keyed by the host name
    {"the public key writes the heartbeat over its row",
     Actor::publicKey,
     "insert into booth_heartbeat (booth_id, event_name, app_version, updated_at) values ('booth-a.local', 'Gala', "
     "'1.0', now()) on conflict (booth_id) do update set event_name = excluded.event_name, app_version = "
     "excluded.app_version, updated_at = excluded.updated_at",
     {"POST", "/rest/v1/booth_heartbeat",
      R"({"booth_id":"booth-a.local","event_name":"Gala","app_version":"1.0","updated_at":"2026-01-01T00:00:00Z"})",
      "Content-Type: application/json\r\nPrefer: resolution=merge-duplicates\r\n"},
     true},
    {"the public key cannot delete a heartbeat",
     Actor::publicKey,
     "delete from booth_heartbeat where booth_id = 'booth-a.local'",
     {"DELETE", "/rest/v1/booth_heartbeat?booth_id=eq.booth-a.local", "", "Prefer: return=representation\r\n"},
     false},
    {"the public key writes no event",
     Actor::publicKey,
     "insert into events (id, name) values ('EVT-P', 'x')",
     {"POST", "/rest/v1/events", R"({"id":"EVT-P","name":"x"})", LUMORA_REPRESENTATION},
     false,
     "42501"},

    // ---- writing into another account's rows
    {"no event row is written for another account",
     Actor::accountB,
     "insert into events (id, user_id, name) values ('EVT-B', '{A}', 'x')",
     {"POST", "/rest/v1/events", R"({"id":"EVT-B","user_id":"{A}","name":"x"})", LUMORA_REPRESENTATION},
     false,
     "42501"},
    {"no command is sent to another account's booths",
     Actor::accountB,
     "insert into booth_commands (user_id, command) values ('{A}', 'REBOOT')",
     {"POST", "/rest/v1/booth_commands", R"({"user_id":"{A}","command":"REBOOT"})", LUMORA_REPRESENTATION},
     false,
     "42501"},
    {"a merge upsert does not take over another account's event",
     Actor::accountB,
     "insert into events (id, name) values ('EVT-A', 'taken') on conflict (id) do update set name = excluded.name",
     {"POST", "/rest/v1/events?on_conflict=id", R"({"id":"EVT-A","name":"taken"})", LUMORA_MERGE},
     false,
     "42501"},
    {"an ignoring upsert leaves another account's event alone",
     Actor::accountB,
     "insert into events (id, name) values ('EVT-A', 'taken') on conflict (id) do nothing",
     {"POST", "/rest/v1/events?on_conflict=id", R"({"id":"EVT-A","name":"taken"})",
      "Content-Type: application/json\r\nPrefer: return=representation,resolution=ignore-duplicates\r\n"},
     false},
    {"a merge upsert does not take over another account's booth status",
     Actor::accountB,
     "insert into booth_status (user_id, device_id, payload) values ('{A}', 'BOOTH-A', '{}') "
     "on conflict (user_id, device_id) do update set payload = excluded.payload",
     {"POST", "/rest/v1/booth_status?on_conflict=user_id,device_id",
      R"({"user_id":"{A}","device_id":"BOOTH-A","payload":{}})", LUMORA_MERGE},
     false,
     "42501"},
    {"a photo row cannot take another account's photo id by another conflict column",
     Actor::accountB,
     "insert into photos (id, storage_path, image_url) values ('PHOTO-A', '{B}/e/planted.jpg', 'x') "
     "on conflict (storage_path) do update set image_url = excluded.image_url",
     {"POST", "/rest/v1/photos?on_conflict=storage_path&columns=id,storage_path,image_url",
      R"({"id":"PHOTO-A","storage_path":"{B}/e/planted.jpg","image_url":"x"})", LUMORA_MERGE},
     false,
     "23505"},
    {"a duplicate id is refused",
     Actor::accountA,
     "insert into events (id, name) values ('EVT-A', 'again')",
     {"POST", "/rest/v1/events", R"({"id":"EVT-A","name":"again"})", LUMORA_REPRESENTATION},
     false,
     "23505"},
    {"an account writes its own event",
     Actor::accountA,
     "insert into events (id, name) values ('EVT-A2', 'Gala')",
     {"POST", "/rest/v1/events", R"({"id":"EVT-A2","name":"Gala"})", LUMORA_REPRESENTATION},
     true},
    {"an account merges its own booth status",
     Actor::accountA,
     "insert into booth_status (user_id, device_id, payload) values ('{A}', 'BOOTH-A', '{\"x\":1}') "
     "on conflict (user_id, device_id) do update set payload = excluded.payload",
     {"POST", "/rest/v1/booth_status?on_conflict=user_id,device_id",
      R"({"user_id":"{A}","device_id":"BOOTH-A","payload":{"x":1}})", LUMORA_MERGE},
     true},

    // ---- changing and deleting another account's rows
    {"another account's command is not marked",
     Actor::accountB,
     "update booth_commands set status = 'executed' where user_id = '{A}'",
     {"PATCH", "/rest/v1/booth_commands?user_id=eq.{A}", R"({"status":"executed"})", LUMORA_REPRESENTATION},
     false},
    {"another account's profile is not changed",
     Actor::accountB,
     "update users set ntfy_topic = 'stolen' where id = '{A}'",
     {"PATCH", "/rest/v1/users?id=eq.{A}", R"({"ntfy_topic":"stolen"})", LUMORA_REPRESENTATION},
     false},
    {"another account's photo row is not deleted",
     Actor::accountB,
     "delete from photos where id = 'PHOTO-A'",
     {"DELETE", "/rest/v1/photos?id=eq.PHOTO-A", "", "Prefer: return=representation\r\n"},
     false},
    {"another account's bundle row is not deleted",
     Actor::accountB,
     "delete from event_bundles where user_id = '{A}'",
     {"DELETE", "/rest/v1/event_bundles?user_id=eq.{A}", "", "Prefer: return=representation\r\n"},
     false},
    {"a row is not given away to another account",
     Actor::accountA,
     "update events set user_id = '{B}' where id = 'EVT-A'",
     {"PATCH", "/rest/v1/events?id=eq.EVT-A", R"({"user_id":"{B}"})", LUMORA_REPRESENTATION},
     false,
     "42501"},
    {"an account cannot raise its own quota",
     Actor::accountA,
     "update users set storage_quota_bytes = 1099511627776 where id = '{A}'",
     {"PATCH", "/rest/v1/users?id=eq.{A}", R"({"storage_quota_bytes":1099511627776})", LUMORA_REPRESENTATION},
     false,
     "42501"},
    {"an account fills its own push topic",
     Actor::accountA,
     "update users set ntfy_topic = 'lumora-a' where id = '{A}'",
     {"PATCH", "/rest/v1/users?id=eq.{A}", R"({"ntfy_topic":"lumora-a"})", LUMORA_REPRESENTATION},
     true},
    {"a booth marks its command failed with the reason",
     Actor::accountA,
     "update booth_commands set status = 'failed', reason = 'unknown command' where user_id = '{A}'",
     {"PATCH", "/rest/v1/booth_commands?user_id=eq.{A}", R"({"status":"failed","reason":"unknown command"})",
      LUMORA_REPRESENTATION},
     true},
    {"an account deletes its own photo row",
     Actor::accountA,
     "delete from photos where id = 'PHOTO-A'",
     {"DELETE", "/rest/v1/photos?id=eq.PHOTO-A", "", "Prefer: return=representation\r\n"},
     true},
    {"the public key cannot delete an account",
     Actor::publicKey,
     "select delete_user_account()",
     {"POST", "/rest/v1/rpc/delete_user_account", "{}", "Content-Type: application/json\r\n"},
     false,
     "42501"},

    // ---- objects: an account writes only below its own id
    {"no object is planted in another account's folder",
     Actor::accountB,
     "insert into storage.objects (bucket_id, name) values ('events-media', '{A}/a-event/planted.jpg')",
     {"POST", "/storage/v1/object/events-media/{A}/a-event/planted.jpg", "planted", "Content-Type: image/jpeg\r\n"},
     false},
    {"an upsert does not replace another account's object",
     Actor::accountB,
     "insert into storage.objects (bucket_id, name) values ('events-media', '{A}/a-event/photo.jpg') "
     "on conflict (bucket_id, name) do update set metadata = excluded.metadata",
     {"POST", "/storage/v1/object/events-media/{A}/a-event/photo.jpg", "replaced",
      "Content-Type: image/jpeg\r\nx-upsert: true\r\n"},
     false},
    {"another account's object is not removed",
     Actor::accountB,
     "delete from storage.objects where bucket_id = 'events-media' and name = '{A}/a-event/photo.jpg'",
     {"DELETE", "/storage/v1/object/events-media", R"({"prefixes":["{A}/a-event/photo.jpg"]})",
      "Content-Type: application/json\r\n"},
     false},
    {"no object lies outside an account's folder",
     Actor::accountA,
     "insert into storage.objects (bucket_id, name) values ('events-media', 'loose.jpg')",
     {"POST", "/storage/v1/object/events-media/loose.jpg", "loose", "Content-Type: image/jpeg\r\n"},
     false},
    {"the public key stores no object",
     Actor::publicKey,
     "insert into storage.objects (bucket_id, name) values ('events-media', '{A}/a-event/anonymous.jpg')",
     {"POST", "/storage/v1/object/events-media/{A}/a-event/anonymous.jpg", "x", "Content-Type: image/jpeg\r\n"},
     false},
    {"an account stores below its own folder",
     Actor::accountA,
     "insert into storage.objects (bucket_id, name) values ('supervision', '{A}/BOOTH-A/next.jpg')",
     {"POST", "/storage/v1/object/supervision/{A}/BOOTH-A/next.jpg", "jpeg", "Content-Type: image/jpeg\r\n"},
     true},
    {"an account adds a photo for Instagram to fetch",
     Actor::accountB,
     "insert into storage.objects (bucket_id, name) values ('events-media', 'ig_temp/ig_b.jpg')",
     {"POST", "/storage/v1/object/events-media/ig_temp/ig_b.jpg", "jpeg",
      "Content-Type: image/jpeg\r\nx-upsert: true\r\n"},
     true},
    {"another account's Instagram photo is not replaced",
     Actor::accountB,
     "insert into storage.objects (bucket_id, name) values ('events-media', 'ig_temp/ig_a.jpg') "
     "on conflict (bucket_id, name) do update set metadata = excluded.metadata",
     {"POST", "/storage/v1/object/events-media/ig_temp/ig_a.jpg", "planted",
      "Content-Type: image/jpeg\r\nx-upsert: true\r\n"},
     false},
    {"another account's Instagram photos are not listed",
     Actor::accountB,
     "select * from storage.objects where bucket_id = 'events-media' and name like 'ig_temp/%'",
     {"POST", "/storage/v1/object/list/events-media", R"({"prefix":"ig_temp"})", "Content-Type: application/json\r\n"},
     false},
    {"nothing is stored deeper under the Instagram folder",
     Actor::accountB,
     "insert into storage.objects (bucket_id, name) values ('events-media', 'ig_temp/{A}/x.jpg')",
     {"POST", "/storage/v1/object/events-media/ig_temp/{A}/x.jpg", "x", "Content-Type: image/jpeg\r\n"},
     false},
    {"an account replaces its own object",
     Actor::accountA,
     "insert into storage.objects (bucket_id, name) values ('events-media', '{A}/a-event/photo.jpg') "
     "on conflict (bucket_id, name) do update set metadata = excluded.metadata",
     {"POST", "/storage/v1/object/events-media/{A}/a-event/photo.jpg", "again",
      "Content-Type: image/jpeg\r\nx-upsert: true\r\n"},
     true},
});

#undef LUMORA_REPRESENTATION
#undef LUMORA_MERGE

// The case's text with the accounts' ids in place.
inline QString withAccounts(const char* text, const QString& a, const QString& b) {
  // Replaces every occurrence, {A} first and then {B}, so an id for A must not itself contain
  // "{B}". Only these exact three characters match, which leaves JSON braces alone: with a = "u1",
  // the body {"user_id":"{A}","payload":{}} becomes {"user_id":"u1","payload":{}}. Text without
  // placeholders comes back unchanged. No quoting or URL encoding is done, so the ids must be
  // plain enough to stand in SQL, JSON and a path alike.
  return QString::fromUtf8(text).replace(QStringLiteral("{A}"), a).replace(QStringLiteral("{B}"), b);
}

}  // namespace lumora::test
