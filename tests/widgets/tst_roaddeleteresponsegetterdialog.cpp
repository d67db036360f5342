// The delete-conflict dialog over the severities the server sends: the
// simulator's error definitions, read through the console's error map.
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CCommandManager.h"
#include "CDataObjectRegistration.h"
#include "CDeleteResponseGetterDialog.h"
#include "CErrorMessageMapManager.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "IMainStatusMediatorInterface.h"
#include "TestLog.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QFile>
#include <QSignalSpy>

#include <memory>

namespace {

// Codes by the severity the simulator gives them.
const quint32 Warning = 10622;     // UsedByShow
const quint32 Error = 10623;       // SelectedInPlayer
const quint32 Critical = 10621;    // InUse
const quint32 Maintenance = 10624; // BeingIngested
const quint32 Unknown = 10510;     // in no map

// "id" or "id:code,code": the item's title is its id.
QVector<CDeleteItem> itemsOf(const QStringList &specs)
{
    // A spec without a colon gives an item with no codes, so one free of conflicts.
    // "x:10622,10623" gives id and title "x" with the two codes in that order. The first colon
    // ends the id, so an id used here can't contain one.
    QVector<CDeleteItem> items;
    for (const QString &spec : specs) {
        CDeleteItem item;
        const QStringList parts = spec.split(QLatin1Char(':'));
        item.id = parts.at(0);
        item.title = parts.at(0);
        if (parts.size() > 1) {
            for (const QString &code : parts.at(1).split(QLatin1Char(',')))
                item.errorCodes.append(code.toUInt());
        }
        items.append(item);
    }
    return items;
}

// Builds the part after the colon in a spec: codes({Warning, Error}) gives "10622,10623", which
// itemsOf() splits again at the comma.
QString codes(std::initializer_list<quint32> list)
{
    QStringList texts;
    for (quint32 code : list)
        texts.append(QString::number(code));
    return texts.join(QLatin1Char(','));
}

// Finds a button by its exact caption, hidden ones included. Callers use the result unchecked, so
// a caption changed in the dialog must be changed in these tests too.
QPushButton *button(QWidget *dialog, const QString &caption)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}

} // namespace

// Each test makes its own dialog and reads it back through its child widgets, while the simulator,
// engine and mediators are shared. The dialog's lines and icons depend on the error map that
// initTestCase() has loaded, so that must be filled before any test runs.
class TestRoadDeleteResponseGetterDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CDataObjectRegistration::registerDataObjects();
        AdapterTestServer::writeMonitorPasswordFile();
        // Built from the bottom up, as each step takes something from the one before: the adapter
        // comes from the environment, the engine is initialised with the adapter, and the
        // mediators get the engine's command handler.
        m_env = std::make_unique<AdapterTestServer>();
        QVERIFY2(m_env->server.started(), m_env->server.error().c_str());
        m_adapter = m_env->adapter();
        m_engine = std::make_unique<CCommandManager>();
        m_engine->init(m_adapter.get());
        m_mediators = std::make_unique<CSmsMediatorManager>(m_engine->getCommandHandler());
        CApplication::m_smsMediator = m_mediators.get();
        CErrorMessageMapManager *manager = CErrorMessageMapManager::instance();
        CApplication::m_smsMediator->getMainStatusMediator()->getErrorMessageMap();
        // The definitions arrive after the request has returned, so this runs the event loop until
        // a known short name can be read. Without the wait, the first rows could meet an unfilled
        // map, where codes have no text of their own.
        QTRY_COMPARE(manager->getErrorInfo(int(Warning)).getErrorShortName(), QStringLiteral("UsedByShow"));
    }
    void cleanupTestCase()
    {
        // The engine is shut down while the mediators, adapter and server still exist, and the
        // global pointer is cleared before its object is destroyed. The rest goes in the reverse
        // order of creation.
        m_engine->shutDown();
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        m_engine.reset();
        m_adapter.reset();
        m_env.reset();
    }

    // An expected question reads "title|delete or blocked|check box text or -|lines", the form
    // currentQuestion() produces. The ids are those without conflicts in the order received,
    // followed by the confirmed ones in the order they were answered.
    void asksAndReportsOnce_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("kind");
        // Per question: "D" Delete, "C" Cancel, a "*" ticks the check box first.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("ids");

        // The first character stands for the icon of the line: "!" is the error icon, "?" another
        // icon and "." none.
        const QString used = QStringLiteral("?delete - content used by a show - cannot delete content");
        const QString selected = QStringLiteral("!delete - content selected in player - cannot delete content");
        QTest::newRow("no conflicts, no dialog")
            << QStringList{"a", "b", "c"} << "CPL" << QStringList{} << QStringList{} << QStringList{"a", "b", "c"};
        QTest::newRow("nothing to delete") << QStringList{} << "SHOW" << QStringList{} << QStringList{} << QStringList{};
        // "e" comes first in the list, yet "w" is asked first: items that can be deleted go before
        // blocked ones. Neither question offers the check box, because no further deletable
        // conflict is left.
        QTest::newRow("warning first, then the blocked one")
            << QStringList{"e:" + codes({Error}), "w:" + codes({Warning})} << "CPL" << QStringList{"D", "C"}
            << QStringList{"w|delete|-|" + used, "e|blocked|-|" + selected} << QStringList{"w"};
        // "b" is asked with one deletable conflict still behind it, hence "next 1". The tick
        // applies the answer to "a" without a second question, so the ids are "b", then "a".
        QTest::newRow("last received asked first, ticked Delete takes the rest")
            << QStringList{"a:" + codes({Warning}), "b:" + codes({Warning})} << "CPL" << QStringList{"*D"}
            << QStringList{"b|delete|Do this for the next 1 clip conflicts.|" + used} << QStringList{"b", "a"};
        // Two items remain behind "b", but the box says 1 because the blocked "e" is not counted.
        // After the tick "e" is neither asked about nor reported.
        QTest::newRow("ticked Delete never deletes a blocked item")
            << QStringList{"a:" + codes({Warning}), "b:" + codes({Warning}), "e:" + codes({Error})} << "KDM"
            << QStringList{"*D"} << QStringList{"b|delete|Do this for the next 1 key conflicts.|" + used}
            << QStringList{"b", "a"};
        // A ticked Cancel ends the questions for "a" and the blocked "e" alike. "n" had no
        // conflict, so it is still reported.
        QTest::newRow("ticked Cancel skips the rest")
            << QStringList{"n", "a:" + codes({Warning}), "b:" + codes({Warning}), "e:" + codes({Error})} << "SHOW"
            << QStringList{"*C"} << QStringList{"b|delete|Do this for the next 1 show conflicts.|" + used}
            << QStringList{"n"};
        // One error among the codes is enough to block the item. The codes go in as warning,
        // error, but the lines come out as "selected" before "used", so the order is that of the
        // text.
        QTest::newRow("warning and error: blocked, lines sorted by text")
            << QStringList{"x:" + codes({Warning, Error})} << "CPL" << QStringList{"C"}
            << QStringList{"x|blocked|-|" + selected + ";" + used} << QStringList{};
        QTest::newRow("critical and maintenance stay deletable, without icon")
            << QStringList{"c:" + codes({Critical}), "m:" + codes({Maintenance})} << "CPL" << QStringList{"D", "D"}
            << QStringList{"m|delete|Do this for the next 1 clip conflicts.|.delete - content being ingested - cannot "
                           "delete content",
                           "c|delete|-|.delete - content in use - cannot delete content"}
            << QStringList{"m", "c"};
        // The lookup of such a code gives an empty description, so the line is only the error
        // icon: "!" with nothing after it.
        QTest::newRow("a code no map knows blocks with an empty line")
            << QStringList{"u:" + codes({Unknown})} << "CPL" << QStringList{"C"} << QStringList{"u|blocked|-|!"}
            << QStringList{};
        // The gap of two spaces in "next 1  conflicts" is where "clip", "key" or "show" would
        // stand. The row also shows an unticked Cancel dropping only its own item: "b" goes, "a"
        // is still asked about.
        QTest::newRow("another kind has no kind word")
            << QStringList{"a:" + codes({Warning}), "b:" + codes({Warning})} << "XYZ" << QStringList{"C", "D"}
            << QStringList{"b|delete|Do this for the next 1  conflicts.|" + used, "a|delete|-|" + used}
            << QStringList{"a"};
    }
    void asksAndReportsOnce()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, kind);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, ids);

        CDeleteResponseGetterDialog dialog;
        // The spy has to be connected before the list is handed over: with no conflicts the report
        // is sent inside recordUserResponse(), and no event loop runs before the count is checked.
        QSignalSpy reported(&dialog, &CDeleteResponseGetterDialog::signalIdsToBeDeleted);
        dialog.recordUserResponse(itemsOf(items), kind);
        QStringList asked;
        // The number of answers is checked too: one too many finds the dialog already hidden here,
        // one too few leaves it visible after the loop.
        for (const QString &answer : answers) {
            QVERIFY(dialog.isVisible());
            QCOMPARE(reported.count(), 0);
            // Read before the click, since the click moves the dialog on to the next question or
            // closes it.
            asked.append(currentQuestion(dialog));
            if (answer.startsWith(QLatin1Char('*')))
                dialog.findChild<QCheckBox *>()->setChecked(true);
            QTest::mouseClick(button(&dialog, answer.endsWith(QLatin1Char('D')) ? QStringLiteral("Delete")
                                                                                  : QStringLiteral("Cancel")),
                              Qt::LeftButton);
        }
        QCOMPARE(asked, questions);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toStringList(), ids);
        QCOMPARE(reported.at(0).at(1).toString(), kind);
    }

    void theDialogLooksRight()
    {
        // Dressed as on the console, where the sheet is in place before any dialog.
        QFile sheet(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        CDeleteResponseGetterDialog dialog;
        // "y" is last in the list and so is asked first. The title with markup only shows after
        // the first Cancel.
        dialog.recordUserResponse(itemsOf({"Feature <b>X</b>:" + codes({Warning}), "y:" + codes({Warning})}),
                                  QStringLiteral("CPL"));
        QCOMPARE(dialog.size(), QSize(500, 250));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_crossButton"))
                || !dialog.findChild<QPushButton *>(QStringLiteral("m_crossButton"))->isVisible());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("m_windowTitle")));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_windowTitle"))->text(),
                 QStringLiteral("Delete confirmation"));
        QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        // The second item's title is server text: shown as it is.
        QCOMPARE(titleLabel(dialog)->text(), QStringLiteral("Feature <b>X</b>"));
        QCOMPARE(titleLabel(dialog)->textFormat(), Qt::PlainText);
        PendrelTest::saveGrab(&dialog, QStringLiteral("deleteresponsegetterdialog_warning"));
        // The style sheet belongs to the application, not to this dialog, so it is taken off again
        // for the tests that follow.
        qApp->setStyleSheet(QString());
        QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    }

    // A second list while the operator answers waits: the answers given so
    // far count, and each list is reported once, in turn.
    void aListWhileAskingWaitsAndTheDialogIsReusable()
    {
        CDeleteResponseGetterDialog dialog;
        QSignalSpy reported(&dialog, &CDeleteResponseGetterDialog::signalIdsToBeDeleted);
        // "n1" has no conflict and "b" is asked first. Delete confirms "b", leaving "a" open when
        // the second list arrives.
        dialog.recordUserResponse(itemsOf({"n1", "a:" + codes({Warning}), "b:" + codes({Warning})}),
                                  QStringLiteral("CPL"));
        QTest::mouseClick(button(&dialog, QStringLiteral("Delete")), Qt::LeftButton);
        dialog.recordUserResponse(itemsOf({"n2", "k:" + codes({Warning})}), QStringLiteral("KDM"));
        QCOMPARE(reported.count(), 0);
        QCOMPARE(titleLabel(dialog)->text(), QStringLiteral("a"));
        QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QCOMPARE(reported.count(), 1);
        // Cancel drops "a", and the first list is reported without anything from the second. The
        // dialog then stays open and goes straight on to "k".
        QCOMPARE(reported.at(0).at(0).toStringList(), (QStringList{"n1", "b"}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(titleLabel(dialog)->text(), QStringLiteral("k"));
        auto *box = dialog.findChild<QCheckBox *>();
        QVERIFY(!box->isChecked());
        QTest::mouseClick(button(&dialog, QStringLiteral("Delete")), Qt::LeftButton);
        QCOMPARE(reported.count(), 2);
        QCOMPARE(reported.at(1).at(0).toStringList(), (QStringList{"n2", "k"}));
        QCOMPARE(reported.at(1).at(1).toString(), QStringLiteral("KDM"));

        // After a finished decision, a new one starts clean.
        dialog.recordUserResponse(itemsOf({"p:" + codes({Warning}), "q:" + codes({Warning})}), QStringLiteral("SHOW"));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Do this for the next 1 show conflicts."));
        QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QTest::mouseClick(button(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QCOMPARE(reported.count(), 3);
        // Cancelling everything still sends a report, with an empty list, so the receiver hears of
        // the end of each decision.
        QCOMPARE(reported.at(2).at(0).toStringList(), QStringList{});
    }

private:
    // Tells the item's title from the other labels by its plain text format, as a QLabel is
    // Qt::AutoText unless set otherwise. Another plain text label in the dialog could be taken for
    // it.
    static QLabel *titleLabel(CDeleteResponseGetterDialog &dialog)
    {
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->objectName() != QLatin1String("m_windowTitle") && label->textFormat() == Qt::PlainText)
                return label;
        }
        return nullptr;
    }
    static QString currentQuestion(CDeleteResponseGetterDialog &dialog)
    {
        auto *box = dialog.findChild<QCheckBox *>();
        auto *list = dialog.findChild<QListWidget *>();
        // QIcon has no comparison operator, so icons are compared by their 16 pixel images.
        const QImage errorIcon = QIcon(QStringLiteral(":/images/error")).pixmap(16).toImage();
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *line = list->item(row);
            QString marker = QStringLiteral(".");
            if (!line->icon().isNull())
                marker = line->icon().pixmap(16).toImage() == errorIcon ? QStringLiteral("!") : QStringLiteral("?");
            // The lines are meant to be neither selectable nor enabled. A line with flags gets a
            // marker that no expected text contains, so the comparison fails.
            if (line->flags() != Qt::NoItemFlags)
                marker += QStringLiteral("<flags>");
            lines.append(marker + line->text());
        }
        // All four texts go into one arg() call, which replaces them in a single pass, so a "%1"
        // inside a title would stay as it is. isVisible() is false for children of a hidden
        // dialog, so this is called while a question is showing.
        return QStringLiteral("%1|%2|%3|%4")
            .arg(titleLabel(dialog)->text(),
                 button(&dialog, QStringLiteral("Delete"))->isEnabled() ? QStringLiteral("delete")
                                                                         : QStringLiteral("blocked"),
                 box->isVisible() ? box->text() : QStringLiteral("-"), lines.join(QLatin1Char(';')));
    }

    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    std::unique_ptr<CCommandManager> m_engine;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_GUI_TEST_MAIN(TestRoadDeleteResponseGetterDialog)
#include "tst_roaddeleteresponsegetterdialog.moc"
