// The row document loads images and style sheets only from the program's
// resources, and row HTML shows hostile record texts as text.
#include "CSafeTextDocument.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "PendrelTestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace {

// A 200 x 200 image file in the test's own directory.
QString writeLargeImage()
{
    const QString path = QDir(PendrelTest::sandboxDirectory()).filePath(QStringLiteral("x.png"));
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}

qreal laidOutHeight(QTextDocument &document, const QString &html)
{
    document.setHtml(html);
    document.setTextWidth(400);
    return document.size().height();
}

// Reaches the resource loader directly.
class ResourceProbe : public CSafeTextDocument
{
public:
    QVariant load(int type, const QUrl &url) { return loadResource(type, url); }
};

} // namespace

class TestSafeTextDocument : public QObject
{
    Q_OBJECT
private slots:
    void programResource_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("resource") << ":/images/clip" << true;
        QTest::newRow("relative resource") << ":images/black" << true;
        QTest::newRow("qrc") << "qrc:/images/clip" << true;
        QTest::newRow("absolute file") << "/etc/passwd" << false;
        QTest::newRow("relative file") << "x.png" << false;
        QTest::newRow("file url") << "file:///etc/passwd" << false;
        QTest::newRow("data url") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("network") << "http://example.org/x.png" << false;
    }

    void programResource()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(CSafeTextDocument::isProgramResource(QUrl(url)), accepted);
    }

    // A plain document would load the file (the check below would see it);
    // the safe one lays out a placeholder pixel instead.
    void refusesLocalFiles_data()
    {
        QTest::addColumn<QString>("source");
        const QString path = writeLargeImage();
        QTest::newRow("absolute path") << path;
        QTest::newRow("file url") << QUrl::fromLocalFile(path).toString();
        QTest::newRow("relative path") << QStringLiteral("x.png");
    }

    void refusesLocalFiles()
    {
        QFETCH(QString, source);
        const QString html = QStringLiteral("<img src=\"%1\">").arg(source);
        QTextDocument plainDocument;
        QVERIFY(laidOutHeight(plainDocument, html) >= 200);
        CSafeTextDocument document;
        QVERIFY(laidOutHeight(document, html) < 100);
    }

    void loadsProgramImages()
    {
        CSafeTextDocument document;
        QVERIFY(laidOutHeight(document, QStringLiteral("<img src=:/images/lockLarge>")) >= 64);
        const QVariant image = document.resource(QTextDocument::ImageResource, QUrl(QStringLiteral(":/images/clip")));
        QCOMPARE(image.typeId(), QMetaType::QImage);
        QCOMPARE(image.value<QImage>().size(), QSize(24, 24));
    }

    // Every document is handed the same decoded image, under each way of
    // naming it: an icon is parsed once, not once per row and layout.
    void decodesEachProgramImageOnce()
    {
        ResourceProbe first;
        ResourceProbe second;
        const QImage image = first.load(QTextDocument::ImageResource, QUrl(QStringLiteral(":/images/clip"))).value<QImage>();
        QVERIFY(!image.isNull());
        for (const QString &url : {QStringLiteral(":/images/clip"), QStringLiteral("qrc:/images/clip")})
            QCOMPARE(second.load(QTextDocument::ImageResource, QUrl(url)).value<QImage>().cacheKey(), image.cacheKey());
        // A resource that is no image still reads as before.
        QVERIFY(!first.load(QTextDocument::StyleSheetResource, QUrl(QStringLiteral(":/qss/basicwidgetstyle"))).toByteArray().isEmpty());
    }

    // Style sheets and other resources outside the program are not read
    // either.
    void refusesOtherResources()
    {
        const QString css = QDir(PendrelTest::sandboxDirectory()).filePath(QStringLiteral("big.css"));
        QFile file(css);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("p { font-size: 300px; }");
        file.close();
        ResourceProbe document;
        QVERIFY(document.load(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(css)).isNull());
        QVERIFY(document.load(QTextDocument::StyleSheetResource, QUrl(css)).isNull());
        const QVariant image = document.load(QTextDocument::ImageResource, QUrl(writeLargeImage()));
        QCOMPARE(image.value<QImage>().size(), QSize(1, 1));
    }

    // A title from the server that holds markup is shown as text: no image
    // is laid out and the tag reads literally.
    void hostileTitleIsText()
    {
        const QString path = writeLargeImage();
        CShowInfo show;
        show.setTitle(QStringLiteral("<img src=%1>").arg(path));
        CSafeTextDocument document;
        document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
        document.setHtml(CUtil::getHTML(&show, 0, false, true));
        QVERIFY(document.toPlainText().contains(QStringLiteral("<img src=%1>").arg(path)));
        document.setTextWidth(600);
        QVERIFY(document.size().height() < 100);

        QTextDocument plainDocument;
        plainDocument.setHtml(CUtil::getHTML(&show, 0, false, true));
        plainDocument.setTextWidth(600);
        QVERIFY(plainDocument.size().height() < 100);
    }
};

PENDREL_TEST_MAIN(TestSafeTextDocument)
#include "tst_safetextdocument.moc"
