/*
 * Runs the guest web site against the development backend, first over plain requests and then in a
 * headless browser, and compares what is served, shown and stored. A rig joins the site to the
 * backend's store, so a photo or lead written on one side is seen on the other. The media tests
 * put objects and rows in place, open the guest's page and read the medium or the message from its
 * DOM. The lead tests fill in the form by script, then look at the page, at the stored rows and,
 * for a known event, at the booth's gate. Some failures are staged just before the page makes the
 * request they answer.
 */
#include "cloud/LeadSessionManager.h"
#include "devbackend/DevSiteService.h"
#include "support/HeadlessBrowser.h"
#include "support/RealtimeRig.h"
#include "support/SequentialUuidSource.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// Has no slash at the end: the code below adds one before a name, and counts on one being left
// when this prefix is cut off.
const QString siteFolder = QStringLiteral(LUMORA_SITE_DIR);

// Saves what a guest's phone shows, under the build's screenshots.
void shot(HeadlessBrowser& browser, const QString& name) {
  QDir().mkpath(QStringLiteral(LUMORA_SITE_SCREENSHOTS));
  browser.screenshot(QStringLiteral(LUMORA_SITE_SCREENSHOTS "/") + name + QStringLiteral(".png"));
}

// Reads the expected bytes from the disk. A file that cannot be opened fails the test but does not
// stop it, as a fatal assertion cannot be used in a function that returns a value; the result is
// then empty.
QByteArray published(const QString& name) {
  QFile file(siteFolder + u'/' + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// The development backend with the site beside its services, as
// lumora-dev-backend serves it, and a signed-in booth's realtime client.
struct SiteRig : RealtimeRig {
  // The body runs once the members are built, so the site exists before the server can hand it a
  // request. The event row is needed by the tests: photos and leads name EVT-1, and a lead for an
  // unknown event is refused.
  SiteRig() {
    server.serveOutside([this](const dev::DevRequest& request) { return site.handle(request); });
    server.rest().insertRowAs(userID, QStringLiteral("events"), {{QStringLiteral("id"), QStringLiteral("EVT-1")}});
  }
  // The guest's page of a photo of this account, as the booth's code names it.
  QUrl page(const QString& photoID) const { return address(QStringLiteral("/p/") + userID + u'/' + photoID); }
  // Takes the query along with the path, so "/lead/<id>?event=EVT-1" can be passed whole.
  QUrl address(const QString& pathAndQuery) const { return QUrl(server.baseUrl().toString() + pathAndQuery); }
  // A medium as the booth's upload leaves it: the object in the public bucket and its photos row.
  void uploaded(const QString& id, const QString& file, const QString& imageUrl) {
    // The path starts with the account's identifier, then the event's folder. Tests that remove an
    // object build the same folder again and must stay in step with it.
    const QString path = userID + QStringLiteral("/20250614_Gala_3F2504/") + file;
    // Every medium is this 8 by 8 JPEG, whatever its extension, and is stored as image/jpeg. A
    // ".mp4" therefore checks which element the page picks and not that a film plays. The width of
    // 8 is looked for later to prove that the picture really loaded.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    picture.save(&jpeg, "JPEG");
    store.putObject({.bucket = QStringLiteral("events-media"),
                     .name = path,
                     .id = id,
                     .owner = userID,
                     .data = jpeg.data(),
                     .contentType = QStringLiteral("image/jpeg"),
                     .cacheControl = QStringLiteral("3600")});
    // A null address, passed as {}, stands for the usual case: the object's public address with a
    // "?t=" suffix. Any other text is stored as it is, which lets a test put an unusual address in
    // the row.
    server.rest().insertRowAs(
        userID, QStringLiteral("photos"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("event_id"), QStringLiteral("EVT-1")},
         {QStringLiteral("storage_path"), path},
         {QStringLiteral("image_url"),
          imageUrl.isNull() ? publicAddress(path) + QStringLiteral("?t=1750000000.5") : imageUrl}});
  }
  QString publicAddress(const QString& path) const {
    return server.baseUrl().toString() + QStringLiteral("/storage/v1/object/public/events-media/") + path;
  }

  // Declared before the site, whose callback appends to it, so that it is built first and
  // destroyed last.
  QStringList printed;
  // Works on the same store, tables and accounts as the server, so what a test uploads is what the
  // page finds.
  dev::DevSiteService site{store, server.rest(), server.auth(), server.settings().anonKey,
                           [this](const QString& line) { printed.append(line); }};
};

TEST(GuestSiteTest, TheDevelopmentBackendServesThePublishedFiles) {
  SiteRig rig;
  const QString id = QStringLiteral("7d0c5b2e-0000-4000-8000-00000000000d");
  struct Case {
    QString path;
    QString file;
    int status;
    QByteArray type;
  };
  // 404.html is also the page of a photo or a lead: the same bytes go out with status 200 for a
  // well-formed address and 404 for another. One or two identifiers are accepted, in either case
  // of letters. An encoded slash in the identifier gives the 404 too, and a folder answers with or
  // without its final slash.
  const Case cases[] = {
      {QStringLiteral("/p/") + id, QStringLiteral("404.html"), 200, "text/html; charset=utf-8"},
      {QStringLiteral("/p/") + id + u'/' + id.toUpper(), QStringLiteral("404.html"), 200, "text/html; charset=utf-8"},
      {QStringLiteral("/p/") + id + QStringLiteral("/x"), QStringLiteral("404.html"), 404, "text/html; charset=utf-8"},
      {QStringLiteral("/lead/") + id + QStringLiteral("?event=EVT-1"), QStringLiteral("404.html"), 200,
       "text/html; charset=utf-8"},
      {QStringLiteral("/p/..%2Fstore.sqlite"), QStringLiteral("404.html"), 404, "text/html; charset=utf-8"},
      {QStringLiteral("/cgu"), QStringLiteral("cgu/index.html"), 200, "text/html; charset=utf-8"},
      {QStringLiteral("/cgu/"), QStringLiteral("cgu/index.html"), 200, "text/html; charset=utf-8"},
      {QStringLiteral("/confidentialite"), QStringLiteral("confidentialite/index.html"), 200,
       "text/html; charset=utf-8"},
      {QStringLiteral("/site.js"), QStringLiteral("site.js"), 200, "text/javascript; charset=utf-8"},
      {QStringLiteral("/site.css"), QStringLiteral("site.css"), 200, "text/css; charset=utf-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const auto answer = rig.raw("GET", c.path);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.headers.value("content-type"), c.type);
    // Compared byte for byte with the disk, so the backend may not rewrite a page on its way out.
    EXPECT_EQ(answer.body, published(c.file));
    // The hosting lines of the published _headers, as a host that reads it sends them.
    EXPECT_EQ(answer.headers.value("x-content-type-options"), "nosniff");
    EXPECT_TRUE(answer.headers.value("content-security-policy").startsWith("default-src 'none'; script-src 'self';"))
        << answer.headers.value("content-security-policy").toStdString();
  }
  // Every published page and asset is served, the host's own settings aside.
  QDirIterator files(siteFolder, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    // Leaves a path such as "/cgu/index.html", its slash kept for the request; mid(1) takes that
    // slash off again to read the file.
    const QString name = files.next().mid(siteFolder.size());
    const auto answer = rig.raw("GET", name);
    // These two must differ from the disk. The backend answers config.js with one of its own,
    // checked below, and does not hand out _redirects.
    if (name == QLatin1String("/config.js") || name == QLatin1String("/_redirects")) {
      EXPECT_NE(answer.body, published(name.mid(1))) << name.toStdString() << " is the published host's";
    } else {
      EXPECT_EQ(answer.body, published(name.mid(1))) << name.toStdString();
    }
  }
  const auto configuration = rig.raw("GET", QStringLiteral("/config.js"));
  EXPECT_EQ(configuration.status, 200);
  // The key must be the one of this rig, or the pages would call the backend with a key it does
  // not know.
  EXPECT_TRUE(configuration.body.contains(R"({"backend":"","publicKey":")" + rig.anonKey() + "\"}"))
      << configuration.body.toStdString();
  EXPECT_EQ(rig.raw("POST", QStringLiteral("/lead/") + id).status, 404) << "the form writes to the backend itself";
}

TEST(GuestSiteTest, TheLegalPagesAndAnUnknownAddressReadAsPagesOnAPhone) {
  // A missing browser fails the test at once rather than skipping it, so the site cannot go
  // unchecked unnoticed.
  ASSERT_FALSE(HeadlessBrowser::program().isEmpty()) << "chromium is missing: bash scripts/install-deps.sh --test";
  SiteRig rig;
  struct Case {
    QString path;
    QString title;
    QString screenshot;
  };
  // The last two addresses have the right shape but no valid identifier, and must show the same
  // title. An empty screenshot name means that no picture is saved.
  const Case cases[] = {
      {QStringLiteral("/cgu"), QStringLiteral("Conditions générales d'utilisation"), QStringLiteral("cgu")},
      {QStringLiteral("/confidentialite"), QStringLiteral("Politique de confidentialité"),
       QStringLiteral("confidentialite")},
      {QStringLiteral("/p/not-a-photo"), QStringLiteral("Page introuvable"), QStringLiteral("not-found")},
      {QStringLiteral("/lead/not-a-session?event=EVT-1"), QStringLiteral("Page introuvable"), {}},
  };
  HeadlessBrowser browser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ASSERT_TRUE(browser.open(rig.address(c.path)));
    EXPECT_TRUE(browser.waitFor(QStringLiteral("document.querySelector('h1') !== null")));
    EXPECT_EQ(browser.text(QStringLiteral("document.querySelector('h1').textContent")), c.title);
    // "radial-gradient" is 15 characters long, so the cut keeps the kind of background and drops
    // its colours. Without the style sheet the computed value would be "none".
    EXPECT_EQ(browser.text(QStringLiteral("getComputedStyle(document.body).backgroundImage")).left(15),
              QStringLiteral("radial-gradient"))
        << "the site's style sheet is applied";
    if (!c.screenshot.isEmpty()) shot(browser, c.screenshot);
  }
}

TEST(GuestSiteTest, TheMediaPageShowsThePhotoGifOrVideoOfItsId) {
  ASSERT_FALSE(HeadlessBrowser::program().isEmpty()) << "chromium is missing: bash scripts/install-deps.sh --test";
  SiteRig rig;
  // Stored in upper case, while the first case opens the page in lower case: the lookup must not
  // depend on the case of the letters.
  const QString photo = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A1");
  const QString gif = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A2");
  const QString video = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A3");
  const QString notAddress = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A4");
  const QString hostile = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A5");
  const QString elsewhere = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A6");
  const QString missing = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A7");
  const QString removed = QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A8");
  rig.uploaded(photo, QStringLiteral("Digital_") + photo + QStringLiteral(".jpg"), {});
  rig.uploaded(gif, QStringLiteral("GIF_1.gif"), {});
  rig.uploaded(video, QStringLiteral("Video_1.mp4"), {});
  // This row and the next two hold an address the page must not use: one with no web scheme, one
  // with markup in its query and one on another host. For each the table expects the address built
  // from the storage path instead.
  rig.uploaded(notAddress, QStringLiteral("Digital_2.jpg"), QStringLiteral("javascript:alert(1)"));
  const QString hostileUrl = rig.publicAddress(rig.userID + QStringLiteral("/x/a.jpg")) +
                             QStringLiteral("?t=1&x=\"><script>alert(1)</script>");
  rig.uploaded(hostile, QStringLiteral("Digital_3.jpg"), hostileUrl);
  rig.uploaded(elsewhere, QStringLiteral("Digital_4.jpg"), QStringLiteral("https://elsewhere.example/other.jpg"));
  const QString folder = rig.userID + QStringLiteral("/20250614_Gala_3F2504/");
  rig.uploaded(missing, QStringLiteral("Digital_5.jpg"), {});
  // Takes the object away and leaves the row, so the page still finds the photo's record but
  // nothing behind it.
  rig.store.removeObject(QStringLiteral("events-media"), folder + QStringLiteral("Digital_5.jpg"));
  rig.uploaded(removed, QStringLiteral("Digital_6.jpg"), {});
  rig.store.removeObject(QStringLiteral("events-media"), folder + QStringLiteral("Digital_6.jpg"));
  // Goes through the REST interface with the booth's own token, as a direct change of the store
  // would not exercise the removal by its owner. This photo then has neither object nor row, just
  // like one not uploaded yet, and the page must still tell the two apart.
  ASSERT_EQ(rig.raw("DELETE", QStringLiteral("/rest/v1/photos?id=eq.") + removed,
                    {{"apikey", rig.anonKey()},
                     {"Authorization", "Bearer " + rig.backend->session()->accessToken.toUtf8()}})
                .status,
            204)
      << "the booth's removal of the photo";
  const QString goneText =
      QStringLiteral("Ce souvenir n'est plus en ligne : il a été retiré. Demandez à l'organisateur s'il le garde ailleurs.");

  struct Case {
    const char* what;
    QString id;
    QString shows;  // tag and address of the medium, or the page's text
  };
  // The expected addresses carry no "?t=" suffix although the rows do, so the page shows the plain
  // public address of the object. The last identifier was never uploaded and gets the text that
  // asks the guest to wait.
  const Case cases[] = {
      {"a photo, its id typed in lower case", photo.toLower(),
       QStringLiteral("IMG ") + rig.publicAddress(folder + QStringLiteral("Digital_") + photo + QStringLiteral(".jpg"))},
      {"a GIF", gif, QStringLiteral("IMG ") + rig.publicAddress(folder + QStringLiteral("GIF_1.gif"))},
      {"a video", video, QStringLiteral("VIDEO ") + rig.publicAddress(folder + QStringLiteral("Video_1.mp4"))},
      {"an address that is no web address: the object's own", notAddress,
       QStringLiteral("IMG ") + rig.publicAddress(folder + QStringLiteral("Digital_2.jpg"))},
      {"markup in the row's address: the object's own", hostile,
       QStringLiteral("IMG ") + rig.publicAddress(folder + QStringLiteral("Digital_3.jpg"))},
      {"another site's address in the row: the object's own", elsewhere,
       QStringLiteral("IMG ") + rig.publicAddress(folder + QStringLiteral("Digital_4.jpg"))},
      {"a photo whose object is gone", missing, goneText},
      {"a photo its owner removed", removed, goneText},
      {"a medium not uploaded yet", QStringLiteral("6f1c0d2e-0000-4000-8000-0000000000ff"),
       QStringLiteral("Ce souvenir n'est pas encore en ligne : la borne l'envoie dès qu'elle a du réseau. Réessayez "
                      "dans quelques minutes.")},
  };
  HeadlessBrowser browser;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(browser.open(rig.page(c.id)));
    // The page fills itself in after loading, so the test waits for one of its final states: a
    // medium, or either of the two messages, which both match the pattern. Reading earlier could
    // find neither.
    ASSERT_TRUE(
        browser.waitFor(QStringLiteral("!!document.getElementById('media') || "
                                       "/(pas encore|plus) en ligne/.test(document.body.innerText)")));
    // Gives one string to compare in both situations: "IMG" or "VIDEO" and the address when there
    // is a medium, otherwise the first paragraph of the page.
    EXPECT_EQ(
        browser.text(QStringLiteral("(m => m ? m.tagName + ' ' + m.src : document.querySelector('#page p').textContent)"
                                    "(document.getElementById('media'))")),
        c.shows);
    // Markup taken from a row and read as HTML would add a script element and raise this count.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.scripts.length")).toInt(), 2) << "no script but the site's";
    // Compares addresses to find the last case, which works because the loop variable is a
    // reference into the array and not a copy.
    if (&c == &cases[std::size(cases) - 1]) shot(browser, QStringLiteral("media-pending"));
    if (c.id == removed) shot(browser, QStringLiteral("media-removed"));
  }
  // The object removed after the page read its row: no broken picture, no dead link.
  rig.uploaded(QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A9"), QStringLiteral("Digital_9.jpg"), {});
  // Row and object are both in place, so the page takes the photo as present; only the next read
  // from the public bucket is answered with 404. It has to be set up before the page opens.
  rig.server.failNext({"GET", QStringLiteral("/storage/v1/object/public/events-media/"), {}}, 404,
                      R"({"statusCode":"404","error":"not_found","message":"Object not found"})");
  ASSERT_TRUE(browser.open(rig.page(QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000A9"))));
  // Both conditions are needed: the message must appear and the download link must go, or the
  // guest would be left with a link to nothing.
  EXPECT_TRUE(browser.waitFor(QStringLiteral("!!document.getElementById('gone') && !document.getElementById('download')")));
  ASSERT_TRUE(browser.open(rig.page(photo)));
  // "complete" is also true for a picture that failed to load, so the width is checked as well: 8
  // is the width of the uploaded one.
  EXPECT_TRUE(
      browser.waitFor(QStringLiteral("(m => !!m && m.complete && m.naturalWidth === 8)"
                                     "(document.getElementById('media'))")))
      << "the phone loads the photo from the public bucket";
  shot(browser, QStringLiteral("media-photo"));
  // The guest must download the very picture on the screen.
  EXPECT_EQ(browser.text(QStringLiteral("document.getElementById('download').href")),
            browser.text(QStringLiteral("document.getElementById('media').src")));
}

TEST(GuestSiteTest, TheLeadFormOpensTheBoothsGateAndSaysWhenTheBackendRefusesIt) {
  ASSERT_FALSE(HeadlessBrowser::program().isEmpty()) << "chromium is missing: bash scripts/install-deps.sh --test";
  SiteRig rig;
  SequentialUuidSource uuids;
  // Plays the booth's side, on the rig's scheduler and realtime client. Nothing it has scheduled
  // runs until the test advances that scheduler.
  LeadSessionManager leads{rig.scheduler, uuids, &rig.realtime};
  leads.resetSession(true);
  // A step of zero runs what is already due without moving the time on.
  rig.scheduler.advance(Scheduler::Duration(0));
  const QString session = leads.currentSessionID();
  // The booth hears of the lead through this topic, so it must have joined before the guest sends
  // the form; otherwise the gate might stay shut for a reason unrelated to the form.
  ASSERT_TRUE(rig.settle(
      [&] { return rig.service().joinedTopics().contains(QStringLiteral("realtime:leads_channel_") + session); }));

  HeadlessBrowser browser;
  ASSERT_TRUE(browser.open(rig.address(QStringLiteral("/lead/") + session + QStringLiteral("?event=EVT-1"))));
  ASSERT_TRUE(browser.waitFor(QStringLiteral("!!document.getElementById('lead-form')")));
  shot(browser, QStringLiteral("lead-form"));
  // Fills in the form by script and clicks, so the page's own handler does the sending. The name
  // is encoded as a JSON array of one and its brackets are cut off: ["Camille"] becomes "Camille",
  // quoted and escaped, ready to stand in the script. The phone is left empty on purpose, and its
  // stored value is checked below.
  const auto submit = [&](const QString& name, bool consent = true) {
    browser.evaluate(
        QStringLiteral("(() => {"
                       "  const set = (id, value) => { document.getElementById(id).value = value; };"
                       "  set('name', %1); set('email', 'camille@example.org'); set('phone', '');"
                       "  document.getElementById('consent').checked = %2;"
                       "  document.getElementById('submit').click();"
                       "})()")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)).mid(1).chopped(1),
                 consent ? QStringLiteral("true") : QStringLiteral("false")));
  };

  // Each refusal is said, with the backend's words below it, and the form stays filled in.
  struct Refusal {
    const char* what;
    QString name;
    QString says;
    // Also decides which failure is staged in the loop, so changing this text can change the case
    // itself.
    QString detail;
    QString screenshot;
  };
  // The first refusal is the backend's own, caused by a name of 201 characters. The other two use
  // an ordinary name and a staged answer, which keeps the page's handling of 400 and 401 apart
  // from the checks on the data.
  const Refusal refusals[] = {
      {"a name longer than the backend takes", QString(201, u'x'),
       QStringLiteral("Vos coordonnées n'ont pas été acceptées. Vérifiez-les et réessayez."),
       QStringLiteral("code 400 : new row for relation \"leads\" violates check constraint \"leads_name_check\""),
       QStringLiteral("lead-refused")},
      {"a project that refuses the site's key",
       QStringLiteral("Camille Invitée"),
       QStringLiteral("Vos coordonnées n'ont pas pu être enregistrées. Réessayez dans un instant ou prévenez "
                      "l'organisateur."),
       QStringLiteral("code 401 : Invalid API key"),
       {}},
      {"a refusal whose words hold markup: they stay words",
       QStringLiteral("Camille Invitée"),
       QStringLiteral("Vos coordonnées n'ont pas été acceptées. Vérifiez-les et réessayez."),
       QStringLiteral("code 400 : <img src=x onerror=\"document.title='pris'\"><b>gras</b>"),
       {}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    if (refusal.detail.startsWith(QLatin1String("code 401")))
      rig.server.failNext({"POST", QStringLiteral("/rest/v1/leads"), {}}, 401, R"({"message":"Invalid API key"})");
    // The page puts "code 400 : " before the backend's words. Those 11 characters are cut off, so
    // the staged message starts at "<img" and the page has to add the prefix itself.
    if (refusal.detail.contains(QLatin1String("<b>")))
      rig.server.failNext({"POST", QStringLiteral("/rest/v1/leads"), {}}, 400,
                          QJsonDocument(QJsonObject{{QStringLiteral("message"), refusal.detail.mid(11)}}).toJson());
    submit(refusal.name);
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.getElementById('message').className === 'message error'")));
    EXPECT_EQ(browser.text(QStringLiteral("document.getElementById('message').firstChild.textContent")), refusal.says);
    EXPECT_EQ(browser.text(QStringLiteral("document.getElementById('detail').textContent")), refusal.detail);
    // The one element allowed is the detail line. Had the words been read as markup, the image and
    // the bold text would make it three.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.getElementById('message').querySelectorAll('*').length")).toInt(),
              1)
        << "the backend's words are text, never markup";
    // The button must be usable again and the address still there, so the guest can correct one
    // field and send the form again.
    EXPECT_FALSE(browser.evaluate(QStringLiteral("document.getElementById('submit').disabled")).toBool());
    EXPECT_EQ(browser.text(QStringLiteral("document.getElementById('email').value")),
              QStringLiteral("camille@example.org"));
    if (!refusal.screenshot.isEmpty()) shot(browser, refusal.screenshot);
  }
  // Lets anything sent to the booth arrive and be handled first. Without these two steps the gate
  // could look shut only because nothing had been processed yet.
  rig.sync();
  rig.scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(leads.isUnlocked());

  submit(QStringLiteral("Camille Invitée"));
  ASSERT_TRUE(browser.waitFor(QStringLiteral("document.body.innerText.includes(\"C'est validé\")")));
  shot(browser, QStringLiteral("lead-accepted"));
  // The page's confirmation can come before the booth has heard of the lead, hence the wait rather
  // than a plain check.
  EXPECT_TRUE(rig.settle([&] { return leads.isUnlocked(); })) << "the booth's gate opens";
  QList<QJsonObject> written;
  // The refused attempts used this same session, so a single row proves that none of them was
  // stored.
  for (const auto& row : rig.store.rows(QStringLiteral("leads")))
    if (row.values.value(QLatin1String("session_id")).toString() == session) written.append(row.values);
  ASSERT_EQ(written.size(), 1) << "the refused leads left nothing";
  const QJsonObject& lead = written.first();
  EXPECT_EQ(lead.value(QLatin1String("event_id")).toString(), QStringLiteral("EVT-1"));
  EXPECT_EQ(lead.value(QLatin1String("name")).toString(), QStringLiteral("Camille Invitée"));
  EXPECT_EQ(lead.value(QLatin1String("email")).toString(), QStringLiteral("camille@example.org"));
  // An empty field is stored as null and not as an empty text.
  EXPECT_TRUE(lead.value(QLatin1String("phone")).isNull());
  EXPECT_EQ(lead.value(QLatin1String("consent")), QJsonValue(true));

  // A guest who leaves the box unticked does not agree to be contacted.
  ASSERT_TRUE(browser.open(rig.address(QStringLiteral("/lead/") + session + QStringLiteral("?event=EVT-1"))));
  ASSERT_TRUE(browser.waitFor(QStringLiteral("!!document.getElementById('lead-form')")));
  submit(QStringLiteral("Dominique Invitée"), false);
  ASSERT_TRUE(browser.waitFor(QStringLiteral("document.body.innerText.includes(\"C'est validé\")")));
  // Keeps the list in a variable because its last row is read twice. The newest lead is expected
  // at the end.
  const auto rows = rig.store.rows(QStringLiteral("leads"));
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows.last().values.value(QLatin1String("name")).toString(), QStringLiteral("Dominique Invitée"));
  EXPECT_EQ(rows.last().values.value(QLatin1String("consent")), QJsonValue(false));
}

// A form whose event no booth runs, or with no event at all, stores nothing
// and says so: nobody would read that lead, and no booth opens for it.
TEST(GuestSiteTest, ALeadForAnUnknownEventIsRefusedAndTheGuestToldSo) {
  ASSERT_FALSE(HeadlessBrowser::program().isEmpty()) << "chromium is missing: bash scripts/install-deps.sh --test";
  SiteRig rig;
  HeadlessBrowser browser;
  // The empty query stands for a link with no event at all; both must end in the same message.
  for (const QString& query : {QStringLiteral("?event=EVT-NONE"), QString()}) {
    SCOPED_TRACE(query.toStdString());
    ASSERT_TRUE(browser.open(rig.address(QStringLiteral("/lead/7d0c5b2e-0000-4000-8000-00000000000d") + query)));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("!!document.getElementById('lead-form')")));
    // Leaves the consent box as the page sets it, since the refusal must come from the event
    // alone.
    browser.evaluate(QStringLiteral("(() => { document.getElementById('name').value = 'Camille';"
                                    "  document.getElementById('email').value = 'camille@example.org';"
                                    "  document.getElementById('submit').click(); })()"));
    ASSERT_TRUE(browser.waitFor(QStringLiteral("document.getElementById('message').className === 'message error'")));
    EXPECT_EQ(browser.text(QStringLiteral("document.getElementById('message').firstChild.textContent")),
              QStringLiteral("Ce code ne correspond à aucune borne en service : vos coordonnées n'ont pas été "
                             "enregistrées. Scannez le code affiché sur la borne ou prévenez l'organisateur."));
    // The wait above sees only the error's class, so this makes sure that no thanks stand beside
    // it.
    EXPECT_FALSE(browser.text(QStringLiteral("document.body.innerText")).contains(QStringLiteral("Merci")));
  }
  // Taken after the loop, so it shows the form opened without an event.
  shot(browser, QStringLiteral("lead-unknown-event"));
  // Covers both attempts at once, as the store is shared by the two rounds.
  EXPECT_TRUE(rig.store.rows(QStringLiteral("leads")).isEmpty());
}

}  // namespace
}  // namespace lumora::test
