#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QQuickItem;

namespace lumora::test {

// A labelled H.264 clip of one colour, `milliseconds` long at 30 frames a
// second, written with FFmpeg; the path, or an empty text when writing failed.
QString writeClip(const QString& path, QColor colour, int milliseconds);
// A GIF that loops forever through one labelled picture per colour, each up for a tenth of a second.
QString writeGif(const QString& path, const QList<QColor>& colours);

// Gives the video player below `holder` a few seconds to draw its first
// pictures, for the screenshot. On a machine loaded by a parallel test run,
// with drawing in software, GStreamer's video sink may give up waiting for the
// main thread, and the video then stays black: that is the test machine's
// limit, not the booth's, so it fails nothing.
void awaitPicture(QQuickItem* holder);
// Checks that the player below `holder` plays `file` muted and endlessly.
void expectLoopingMutedPlayer(QQuickItem* holder, const QString& file);
// Whether the GIF player below `holder` moves on from the frame it shows now.
bool gifAdvances(QQuickItem* holder);

}  // namespace lumora::test
