#include "CIconCache.h"
#include "GuiTestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

// The built-in pictures are named with their format as well as without, and
// the style sheets and icons use the names with it: the same picture, read
// without its content being matched against every known type first.
class TestIconCache : public QObject
{
    Q_OBJECT
private slots:
    void pictureNamedWithFormatIsTheSamePicture()
    {
        const QStringList named = QDir(QStringLiteral(":/images")).entryList({QStringLiteral("*.svg")});
        QVERIFY(named.size() > 100);
        for (const QString &name : named) {
            QFile withFormat(QStringLiteral(":/images/") + name);
            QFile without(QStringLiteral(":/images/") + name.chopped(4));
            QVERIFY2(withFormat.open(QIODevice::ReadOnly) && without.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(withFormat.readAll() == without.readAll(), qPrintable(name));
        }
    }

    void withFormat_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("resource") << ":/images/error" << ":/images/error.svg";
        QTest::newRow("resource without slash") << ":images/showTab" << ":images/showTab.svg";
        QTest::newRow("named with format") << ":/images/error.svg" << ":/images/error.svg";
        QTest::newRow("no such picture") << ":/images/noSuchPicture" << ":/images/noSuchPicture";
        QTest::newRow("a file of the device") << "/usr/share/pictures/error" << "/usr/share/pictures/error";
        QTest::newRow("empty") << "" << "";
    }

    void withFormat()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(CIconCache::withFormat(path), expected);
    }

    // The icon a page gets for a picture draws as the picture named without
    // its format did.
    void iconDrawsAsBefore_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("error") << ":/images/error";
        QTest::newRow("tab") << ":images/showTab";
        QTest::newRow("warning") << ":/images/iconWarning";
    }

    void iconDrawsAsBefore()
    {
        QFETCH(QString, path);
        const QIcon icon = CIconCache::icon(path);
        QVERIFY(!icon.isNull());
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage drawn = icon.pixmap(QSize(32, 32), mode).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, QIcon(path).pixmap(QSize(32, 32), mode).toImage());
        }
    }

    // Every picture a built-in style sheet names is built in: a name that
    // is not draws nothing and says nothing.
    void styleSheetPicturesExist_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("window") << ":/qss/basicwidgetstyle";
        QTest::newRow("scheduler option bar") << ":/qss/scheduleroptionbar";
    }

    void styleSheetPicturesExist()
    {
        QFETCH(QString, sheet);
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
        int pictures = 0;
        for (const QRegularExpressionMatch &match : url.globalMatch(text)) {
            const QString path = match.captured(1).trimmed();
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY2(path.endsWith(QLatin1String(".svg")), qPrintable(path));
            ++pictures;
        }
        QVERIFY(pictures > 0);
    }
};

PENDREL_GUI_TEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
