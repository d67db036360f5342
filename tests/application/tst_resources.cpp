// Every image the program names exists among its resources and can be
// decoded: Qt shows a missing or unreadable image as nothing, silently.
#include "CUtil.h"
#include "PendrelTestMain.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

namespace {

// The icon tags of the automation cues that the server may send.
const QStringList AutomationTags = {
    "3D", "ads", "key", "file", "break", "pulse", "sound", "curtainsClose", "arrowDownBlack", "arrowDownWhite",
    "arrowUpWhite", "projectorDowserOpen", "arrowUpBlack", "circleBlack", "btnPlayBack", "circleWhite",
    "forceFormat2-39", "forceFormat1-66", "forceFormat1-77", "forceFormat1-85", "forceFormat1-90",
    "forceFormat1-33", "library", "projectorLampOff", "arrDownBlack", "btnRewind", "btnSelect", "forceFormatMxf",
    "forceFormatRgb", "syncTimer", "network", "Connection-Yes", "curtainsOpen", "projectorDowserClose", "lockOpen",
    "projector", "Automation", "doorOpen", "doorClose", "btnPosition", "Type-35mm", "soundOff", "folder",
    "images/automation/plusBlack.png", "player", "server", "sound2", "tickUp", "btnPrevious", "squareWhite",
    "squareBlack", "raidDevice", "forceFormat", "catcher", "btnNext", "btnPlay", "btnStop", "lockClose", "scissors",
    "crossBlack", "crossWhite", "btnFastForward", "projectorLampOn", "btnPause", "podiumLights050",
    "podiumLights075", "podiumLights000", "podiumLights025", "podiumLights100", "Type-4K", "Type-3D", "suitcase",
    "forceFormatHd", "forceFormatP3", "forceFormatP7", "sound2Off", "unknown", "minusBlack", "minusWhite",
    "plusWhite", "curtains", "emergencyStop", "arrowRightWhite", "arrowRightBlack", "closedCaption", "lightning",
    "Connection-No", "arrowLeftBlack", "arrowLeftWhite", "mediablock", "raidCtrlr", "tickLeft", "light100",
    "light025", "light000", "light050", "light075"};

// Image paths written literally in the sources, in strings or in HTML
// ("src=:/images/clip"), including the relative form ":images/...".
QSet<QString> pathsInSources()
{
    static const QRegularExpression path(QStringLiteral(":/?(?:images|automation)/[A-Za-z0-9_.\\-/]*[A-Za-z0-9_]"));
    QSet<QString> paths;
    QDirIterator it(QStringLiteral(PENDREL_SOURCE_DIR), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = path.globalMatch(source); match.hasNext();)
            paths.insert(match.next().captured());
    }
    return paths;
}

// Paths that the icon helpers build at run time.
QSet<QString> computedPaths()
{
    QSet<QString> paths;
    for (int value = -1; value <= 17; ++value) {
        const auto validity = static_cast<ItemValidity>(value);
        for (bool isSmall : {false, true}) {
            paths << CUtil::getIconForTemplateByValidity(validity, isSmall)
                  << CUtil::getIconForShowByValidity(validity, isSmall)
                  << CUtil::getIconForClipByValidity(validity, isSmall)
                  << CUtil::getIconForKdmByValidity(validity, isSmall);
            for (quint32 code : {CUtil::ProjectorMacroErrorCode, CUtil::LiveStreamErrorCode})
                paths << CUtil::getIconForShowByValidity(validity, isSmall, code);
        }
    }
    for (bool isSmall : {false, true}) {
        for (int type = 0; type <= 4; ++type)
            paths << CUtil::getImageForSplClip(static_cast<ClipType>(type), isSmall);
        for (int code : {0, 10544, 10736, 1})
            paths << CUtil::getImageForInputClip(isSmall, code);
    }
    paths << CUtil::getIconForClip() << CUtil::getIconForKey() << CUtil::getIconForShow();
    return paths;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT
private slots:
    // A scan that finds (almost) nothing would let the table below pass for
    // the wrong reason.
    void sourcesAreScanned()
    {
        const QSet<QString> literal = pathsInSources();
        QVERIFY2(literal.size() >= 25, qPrintable(QString::number(literal.size())));
        QVERIFY(literal.contains(QStringLiteral(":/images/timeWindowArrowRight")));
    }

    void imageExists_data()
    {
        QTest::addColumn<QString>("path");
        QSet<QString> all = pathsInSources() + computedPaths();
        for (const QString &tag : AutomationTags)
            all << CUtil::getIconForCue(tag);
        QStringList sorted = all.values();
        sorted.sort();
        for (const QString &path : sorted)
            QTest::newRow(qPrintable(path)) << path;
    }

    void imageExists()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), "no such resource");
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    }

    // Every tag the server may name is taken as it is, not replaced by the
    // neutral icon.
    void automationTagsAreAccepted()
    {
        for (const QString &tag : AutomationTags)
            QCOMPARE(CUtil::getIconForCue(tag), QStringLiteral(":/automation/") + tag);
    }
};

PENDREL_TEST_MAIN(TestResources)
#include "tst_resources.moc"
