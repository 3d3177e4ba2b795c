#pragma once

#include "QmlInstances.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/FilePickerModel.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/backend/BackendClient.h"
#include "editor/TemplateEditorScreenModel.h"
#include "support/AdminRig.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora::test {

inline const QList<QSize> adminWindowSizes{QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)};

inline QString sizeSuffix(QSize size) {
  return QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
}

inline bool shownItem(QQuickItem* root, const char* name) {
  return isShown(findItem(root, QString::fromLatin1(name)));
}

// Scrolls the admin panel's section so the named control sits near the top of
// the panel, as a finger would; null when there is no such control. What an
// earlier tap showed is laid out first, so the control is where it will stay.
inline QQuickItem* scrollAdminSectionTo(QQuickView& view, const char* name) {
  drawn(view);
  QQuickItem* detail = findItem(view.rootObject(), QStringLiteral("adminDetail"));
  QQuickItem* item = findItem(view.rootObject(), QString::fromLatin1(name));
  if (!detail || !item) return nullptr;
  const qreal top = item->mapToItem(detail, QPointF()).y() + detail->property("contentY").toReal();
  const qreal most = std::max<qreal>(0, detail->property("contentHeight").toReal() - detail->height());
  detail->setProperty("contentY", std::clamp<qreal>(top - 120, 0, most));
  drawn(view);
  return item;
}

// One tab of the admin panel over a real router and store, opened as the
// operator left it, with a finger that scrolls the section to reach a control.
class AdminSectionScreen : public ::testing::Test, protected AdminRig {
 protected:
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::adminPanel = &panel;
    QmlInstances::templateEditor = &editor;
    QmlInstances::recovery = &recovery.manager;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::filePicker = &filePicker;
    router.setIsAdmin(true);
  }

  // Opens the tab titled `tabTitle` at `size`, lets `act` work on it, then `inspect` what shows.
  void show(const QString& tabTitle, QSize size, const QString& name, const std::function<void(QQuickView&)>& act,
            const std::function<void(QQuickItem*)>& inspect) {
    defaults.setValue(QStringLiteral("lastAdminTab"), tabTitle);
    router.navigate(AppMode::home);
    router.navigate(AppMode::admin);
    ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      settle(view, std::chrono::milliseconds(1500));  // the sidebar's width
      if (act) act(view);
    };
    options.inspect = [&](QQuickView& view, const QImage&) { inspect(view.rootObject()); };
    const ScreenShot shot = captureScreen(screenFile, name + sizeSuffix(size), options);
    EXPECT_EQ(screenWarnings(shot), QStringList{});
  }

  static QQuickItem* bringIntoView(QQuickView& view, const char* name) { return scrollAdminSectionTo(view, name); }

  static bool tap(QQuickView& view, const char* name) {
    return bringIntoView(view, name) && fingerTapItem(view, QString::fromLatin1(name));
  }

  // What the window shows: the panel, or a test's own page holding it.
  QString screenFile = QStringLiteral("admin/AdminView.qml");

  // The panel's other pieces, idle.
  TemplateEditorScreenModel editor{settings, defaults};
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  RecordingRecovery recovery{scheduler, notifications, [this] { return settings.activeEvent(); }};
  AdminLanguageCardModel languageCard{[] { return AppLanguage::system; }, [](AppLanguage) {}};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
  // The test's own Pictures and home folders, and a removable-media folder with no stick in it.
  FilePickerModel filePicker{
      {dir.filePath(QStringLiteral("Pictures")), dir.path(), {dir.filePath(QStringLiteral("media"))}}};
};

}  // namespace lumora::test
