#pragma once

#include <QString>

class QImage;
class QWidget;

namespace PendrelTest {

// Saves a grab of the widget as <name>.png in this test's artifact folder
// (PENDREL_TEST_ARTIFACTS, set by the build for each test: it outlives the
// sandbox, so the pictures can be looked at after the run). Characters of the
// name outside letters, digits, '-', '_' and '.' become '_'. Returns the path
// written, or an empty string (with a warning) when the file cannot be saved.
QString saveGrab(QWidget *widget, const QString &name);
// The same for a picture already taken (a grab whose repaint would change
// what the widget shows).
QString saveImage(const QImage &image, const QString &name);

// The folder saveGrab writes to.
QString artifactDirectory();

} // namespace PendrelTest
