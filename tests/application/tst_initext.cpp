// The settings file is written by the console's own writer in Qt's INI
// form: for the same values, the bytes Qt writes, so that files written
// before and after read alike, whoever wrote them.
#include "CIniText.h"
#include "PendrelTestMain.h"

#include <QDateTime>
#include <QFile>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

using Values = QMap<QString, QVariant>;

namespace {

// What Qt's own store writes for the values, in a file of a folder of the
// test's own.
QByteArray writtenByQt(const Values &values)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        // QSettings writes its changes when destroyed, so the block has to end before the file is
        // read below.
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }
    QFile file(path);
    // Without values Qt creates no file, so the open fails and the empty result is what the row
    // "none" compares with.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// What Qt's reader reads from the bytes.
Values readByQt(const QByteArray &bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {{QStringLiteral("unwritten"), true}};
    // Closing flushes the buffered bytes, so that the QSettings opened next finds the whole file.
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    Values values;
    // allKeys() gives full names with their group, such as "Host-Info/0", the same form of key
    // that the writer takes.
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class TestIniText : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatQtWrites_data()
    {
        QTest::addColumn<Values>("values");
        QTest::newRow("none") << Values();
        QTest::newRow("the console's settings")
            << Values {{"Host-Default/Host", "media:43758"}, {"Host-Info/0", "media:43758"},
                   {"Host-Info/1", "[fe80::2]:5000"}, {"Language-Info/Language", "de"},
                   {"Last-Successful-User/UserName", "operator"}, {"MainWindow-Geometry/X", "10"},
                   {"MainWindow-Geometry/W", "1280"}, {"MainWindow-State/States", "2"},
                   {"Scheduler-Preferences/AutoSaveTimeInterval", "300"},
                   {"Ingest-ParsingOption/AreMxfFilesParsed", "True"}};
        // Qt keeps the section [General] for keys without a group, here "top". A group really
        // called general, in any case, is written as [%General] to stay apart, while "General2"
        // needs no such care.
        QTest::newRow("keys without a group, and a group called general")
            << Values {{"top", "1"}, {"Zed/a", "2"}, {"general/x", "3"}, {"General2/y", "4"}, {"alpha/b", "5"}};
        // Only the first slash parts group from key, so "a/b/c/d" is key b/c/d in group a. The
        // last name lies above U+FFFF and takes two QChars, which are escaped one by one.
        QTest::newRow("names to escape")
            << Values {{"key with space/and%", "1"}, {QString::fromUtf8("Gr\u00f6\u00dfe/\u20ac"), "2"},
                   {"a/b/c/d", "3"}, {"semi;colon/eq=uals", "4"}, {QString::fromUtf8("\U0001F3AC/x"), "5"}};
        // The literal is split after \x01 so that C++ does not take "1a" into the escape. The INI
        // form has the same trap: a hex digit after a hex escape must be escaped too, or the
        // reader would join them. A leading @ is doubled, since a single one marks Qt's typed
        // values.
        QTest::newRow("texts to escape")
            << Values {{"s/quotes", "say \"hi\" \\ there"}, {"s/controls", QString("tab\there\nnew\r\x01" "1a\x1f")},
                   {"s/separators", "a;b,c=d"}, {"s/lead", " lead"}, {"s/trail", "trail "},
                   {"s/letters", QString::fromUtf8("caf\u00e9 \u20ac \u007f\u0080 \U0001F3AC")},
                   {"s/at", "@at"}, {"s/atat", "@@"}, {"s/empty", ""}, {"s/nul", QString(QChar(0)) + "7e"},
                   {"s/nulletters", QString(QChar(0)) + QString::fromUtf8("\u00e9")}};
        // Some kinds do not survive the file: a list of one text is written like the text alone,
        // an empty list as @Invalid(), and 42 comes back as the text "42".
        QTest::newRow("values of other kinds")
            << Values {{"v/list", QStringList {"a", "b c", "@d", "e,f"}}, {"v/one", QStringList {"one"}},
                   {"v/nolist", QStringList {}}, {"v/bytes", QByteArray("\x01\xff(x)")}, {"v/rect", QRect(1, 2, 3, 4)},
                   {"v/size", QSize(5, 6)}, {"v/point", QPoint(-7, 8)}, {"v/int", 42}, {"v/bool", true},
                   {"v/double", 2.5}, {"v/invalid", QVariant()},
                   {"v/time", QDateTime(QDate(2026, 12, 16), QTime(23, 0), Qt::UTC)},
                   {"v/time2", QDateTime(QDate(1999, 1, 31), QTime(13, 59, 59, 999), Qt::UTC)},
                   {"v/variants", QVariantList {1, "two"}}};
    }
    void writesWhatQtWrites()
    {
        QFETCH(Values, values);
        const QByteArray written = CIniText::write(values);
        // Bytes are compared, not parsed values, so the order of groups and keys and the line ends
        // count as well.
        QCOMPARE(written, writtenByQt(values));
        // What Qt's reader reads back is written as Qt would write it.
        const Values read = readByQt(written);
        // The values read back may differ in kind from those given, so they are not compared with
        // the originals but put through both writers again.
        QCOMPARE(CIniText::write(read), writtenByQt(read));
    }
};

PENDREL_TEST_MAIN(TestIniText)
#include "tst_initext.moc"
