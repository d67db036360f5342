/*
 * Fixes the style and font of a GUI test run before any widget is measured, and ends the process
 * when either is unavailable.
 */
#include "GuiTestMain.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyleFactory>

namespace PendrelTest {

const char *const kGuiTestFontFamily = "DejaVu Sans";

namespace {
const char *const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const int kFontPointSize = 10;
} // namespace

void prepareGuiApplication(QApplication &app)
{
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!fusion)
        qFatal("the Fusion style is not available");
    QApplication::setStyle(fusion);

    const QString family = QString::fromLatin1(kGuiTestFontFamily);
    // The result of loading is not looked at here; the check below covers both ways of getting the
    // font.
    if (!QFontDatabase::families().contains(family))
        QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    QFont font(family, kFontPointSize);
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    // QFont silently falls back to another family, so the family actually matched is compared.
    if (QFontInfo(font).family() != family)
        qFatal("the test font %s is not installed (package fonts-dejavu-core)", kGuiTestFontFamily);
    app.setFont(font);
}

} // namespace PendrelTest
