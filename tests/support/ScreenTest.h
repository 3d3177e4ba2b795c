#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>

class QQuickItem;
class QQuickView;
class QQuickWindow;

namespace lumora::test {

struct ScreenShot {
  QImage image;
  QStringList warnings;  // every QML warning or error met while loading and drawing
  QString path;          // where the PNG was saved
};

struct ScreenOptions {
  QSize size{1280, 800};
  QVariantMap initialProperties;                 // the root item's required properties
  // The window's own colour under the screen; a layer of the booth's window
  // (the screensaver, the content) is drawn over the booth's black.
  QColor windowColor = Qt::white;
  std::function<void(QQuickView&)> afterLoad;    // feeds the screen before it is captured
  // Checks what the settled screen shows, with the window still open and the
  // screenshot just taken.
  std::function<void(QQuickView&, const QImage&)> inspect;
};

// Loads one file of the Lumora QML module (or a test's own QML file, given by
// its absolute path) in a real window, lets it settle, and saves what it
// draws as "<name>.png" in the screenshot folder.
ScreenShot captureScreen(const QString& modulePath, const QString& name, const ScreenOptions& options = {});

QUrl moduleUrl(const QString& modulePath);

// Waits until the window stops drawing: its entrance animations, cross-fades
// and images loading in the background are done. A screen that never stops
// moving (a live picture, a spinner) is taken as it is after `longest`, not
// counting what a single frame takes beyond a quiet spell to draw.
void settle(QQuickWindow& window, std::chrono::milliseconds longest = std::chrono::milliseconds(800));

// Waits for the window's next frame: what a change shows or hides is laid out
// then, not at once (layouts place their items just before drawing).
bool drawn(QQuickWindow& window);

// What a screen reported, less what this machine's missing sound server, Qt's
// animation timer and GStreamer's video sink say on their own: the test
// machine has no PulseAudio, the timer notes a stop between two windows, and
// under a full parallel test run the sink may give up waiting for the main
// thread, which draws in software here (the video then stays black).
QStringList screenWarnings(const ScreenShot& shot);

// The item named `objectName` anywhere below `root` in the visual tree (items
// made by repeaters are not QObject children, so findChild misses them).
QQuickItem* findItem(QQuickItem* root, const QString& objectName);
// Whether a guest sees the item: visible, of some size, and neither it nor any
// item above it transparent.
bool isShown(const QQuickItem* item);
// The `text` of the item named `objectName`; empty when there is none.
QString textOf(QQuickItem* root, const QString& objectName);
// Whether the screenshot holds a drawing over the item's area (text, a frame),
// rather than one flat colour.
bool drawsOver(const QImage& shot, const QQuickItem* item);
// Taps the centre of the item named `objectName`; false when there is none.
bool tapItem(QQuickView& view, const QString& objectName);

// How a finger reaches the window: as touch points from a touch screen, or as
// the pointer presses an X server makes of a touch screen it drives as a
// mouse (no hover before the press).
enum class Finger { touch, pointer };
// A finger's tap: a press at `point` in window coordinates, lifted `heldMs`
// later (a slow finger rests on the glass for a second or more; a touch held
// for 0 ms lifts before any timer of the window runs).
void fingerTap(QQuickView& view, QPointF point, Finger finger = Finger::touch, int heldMs = 100);
// A finger sliding from `from` to `to` in even steps, then lifted. A busy
// machine hands a fast swipe over in few long steps, down to one.
void fingerDrag(QQuickView& view, QPointF from, QPointF to, Finger finger = Finger::touch, int steps = 8);
// Taps the centre of the item named `objectName`; false when there is none.
bool fingerTapItem(QQuickView& view, const QString& objectName, Finger finger = Finger::touch);
// Whether a popup's dimming shows that still ignores taps, in its first moments.
bool popupSettling(QQuickView& view);
// A quick double tap at `point` on a control that opens a popup: the first
// tap opens it (`popupShown` turns true), the second presses while the popup's
// dimming still ignores taps. A run too slow for the second press to land in
// time closes the popup on its settled dimming and tries again. False when the
// first tap opened nothing or no try landed in time.
bool quickDoubleTap(QQuickView& view, QPointF point, Finger finger, const std::function<bool()>& popupShown);
// Whether a guest can reach the item: shown, wholly inside the window, and at
// least the touch minimum for this window across and down.
bool isTouchable(const QQuickItem* item);

// The centre of `item` in the window.
QPointF sceneCentre(const QQuickItem* item);
// The rectangle `item` covers in the window.
QRectF sceneArea(const QQuickItem* item);
// A pointer gesture with the left button, in window coordinates: press, any
// number of moves with the button held, release. Each step lets the window
// handle the event before it returns.
void pressAt(QQuickView& view, QPointF point);
void moveTo(QQuickView& view, QPointF point);
void releaseAt(QQuickView& view, QPointF point);
// Press at `from`, move there in `steps` even steps, release at `to`.
void dragFromTo(QQuickView& view, QPointF from, QPointF to, int steps = 8);
// Types `text` into the focused item, one key per character, accents too.
void typeText(QQuickView& view, const QString& text);

}  // namespace lumora::test
