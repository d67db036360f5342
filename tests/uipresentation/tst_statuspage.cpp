// The status page's parts without a server: the error status model's rows
// and summary, its delegate, the storage, RAID and sound texts, the health
// report's file names, and the page's filters, export button, message
// fetches and storage polling against the mediators' recording engine.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomComboBox.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomView.h"
#include "CErrorStatusModel.h"
#include "CErrorStatusViewHtmlDelegate.h"
#include "CHealthReportFile.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CMonitoringTexts.h"
#include "CMonitoringWidget.h"
#include "CRecordingCommandHandler.h"
#include "CSafeTextDocument.h"
#include "CSmsMediatorManager.h"
#include "DelegateCell.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextFragment>
#include <QTimerEvent>

using PendrelTest::CRecordingCommandHandler;

namespace {

// Category and severity are plain ints, so a test can send values such as category 7 or severity
// 9; messages() casts them to the enums without a check.
struct Message
{
    int category;
    int severity;
    QString description;
};

// Builds the server's list in the order given. The codes count up from 20001, since the counter is
// raised before its first use.
CErrorMessageInformation messages(const QList<Message> &list)
{
    CErrorMessageInformation information;
    int code = 20000;
    for (const Message &message : list) {
        CErrorMessageInfo info;
        info.setErrorNumericalValue(++code);
        info.setErrorCategory(static_cast<ErrorCategory>(message.category));
        info.setErrorSeverityLevel(static_cast<StatusMessageSeverityLevel>(message.severity));
        // A message without a description gets a numbered text, "message 20001" for the first, so
        // rows stay distinct where the wording does not matter.
        info.setErrorDescription(message.description.isEmpty() ? QStringLiteral("message %1").arg(code)
                                                               : message.description);
        information.addErrorMessageInfo(info);
    }
    return information;
}

// An answer as the monitoring mediator hands it to its observers.
void answer(CErrorStatusModel *model, int result, const QList<Message> &list)
{
    // The list lives on this function's stack: the pointer handed to the model is good only during
    // the call.
    CErrorMessageInformation information = messages(list);
    model->notifyGetErrorMessages(result, &information);
}

CHDDStatus disk(int port, quint32 error)
{
    CHDDStatus status;
    status.setPortNumber(port);
    status.setError(error);
    return status;
}

// The disks get the ports 1, 2, ... in the order of their errors: {0, 10574} is a RAID whose port
// 1 has no error and whose port 2 reports 10574. No errors given means a RAID without any disk,
// not one with healthy disks.
CRAIDStatus raid(quint32 error, const QList<quint32> &diskErrors = {})
{
    CRAIDStatus status;
    status.setError(error);
    int port = 0;
    for (quint32 diskError : diskErrors) {
        const CHDDStatus one = disk(++port, diskError);
        status.addHDDStatus(&one);
    }
    return status;
}

// The sizes are the same for every state, so the size labels can be checked whatever the storage
// does.
CStorageStatus storage(StorageState state, quint32 progression = 0)
{
    CStorageStatus status;
    status.setStorageState(state);
    status.setRebuildProgression(progression);
    status.setTotalSizeInBytes(8000000000000ull);
    // One byte above 1000 GB: sizes round up to the next hundredth, so the page has to show
    // "1000.01 GB".
    status.setUsedSizeInBytes(1000000000001ull);
    return status;
}

} // namespace

// Lets a QVariant carry the list, as addColumn() and QFETCH() need. The macro specialises a Qt
// template, so it has to stay at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Message>)

class TestStatusPage : public QObject
{
    Q_OBJECT
private slots:
    // The mediators are built on the recording handler, so what the page asks of the server ends
    // up in m_handler. CApplication gets a plain pointer; m_mediators stays the owner.
    void initTestCase()
    {
        CApplication::m_cache = new CCacheData;
        m_mediators = std::make_unique<CSmsMediatorManager>(&m_handler);
        CApplication::m_smsMediator = m_mediators.get();
    }
    // Takes things down in the reverse order of their making: the models first, while mediators
    // and cache still exist, then the global pointer, then the mediators it pointed to, and the
    // cache last.
    void cleanupTestCase()
    {
        CModelFactory::destroyInstance();
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    // Runs before every data row too, so operations() starts empty in each of them.
    void init() { m_handler.clear(); }
    // The factory's model is shared by all who ask for it, so it is dropped after each test and
    // data row; otherwise the next one would start with the rows and icons of the last. Pages are
    // locals of their tests and are gone by then. The cached status goes back to a default one.
    void cleanup()
    {
        CModelFactory::destroyInstance();
        CApplication::m_cache->updateMainStatusCache(CMainStatus());
    }

    // Each message reads {category, severity, description}. The counts are those of the messages
    // at the highest severity of their group, not of all its messages.
    void modelSummarisesTheTopSeverityPerCategory_data()
    {
        QTest::addColumn<QList<Message>>("list");
        QTest::addColumn<int>("operatorCount");
        QTest::addColumn<int>("hardwareCount");
        QTest::addColumn<QString>("operatorIcon");
        QTest::addColumn<QString>("hardwareIcon");
        QTest::newRow("empty") << QList<Message>{} << 0 << 0 << ":/images/operator" << ":/images/projectorOk";
        // The highest operational severity is 3 and two messages have it, so the count is 2 and
        // the icon is the error one; the messages at 2 and 1 are not counted.
        QTest::newRow("operational 2 3 3 1") << QList<Message>{{1, 2, {}}, {1, 3, {}}, {1, 3, {}}, {1, 1, {}}} << 2
                                             << 0 << ":/images/operatorError" << ":/images/projectorOk";
        // Severity 0 counts as a top severity like the others: two messages give a count of 2
        // although the icon stays the Ok one.
        QTest::newRow("hardware 0 0") << QList<Message>{{0, 0, {}}, {0, 0, {}}} << 0 << 2 << ":/images/operator"
                                      << ":/images/projectorOk";
        // Only category 1 is operational here; 7 falls to the hardware side as 0 does. Each side
        // then has one message, at severity 2 and 1.
        QTest::newRow("category 7 is hardware") << QList<Message>{{7, 2, {}}, {1, 1, {}}} << 1 << 1
                                                << ":/images/operatorMaintenance" << ":/images/projectorWarning";
        // The two messages at severity 1 are dropped from the count once the 3 arrives: the result
        // is 1, not 2 or 3.
        QTest::newRow("maintenance then error") << QList<Message>{{0, 1, {}}, {0, 1, {}}, {0, 3, {}}} << 0 << 1
                                                << ":/images/operator" << ":/images/projectorError";
    }
    void modelSummarisesTheTopSeverityPerCategory()
    {
        QFETCH(QList<Message>, list);
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        // The spy has to be there before the answer, because the model emits while it handles the
        // call and not on a later turn of the event loop.
        QSignalSpy received(model, &CErrorStatusModel::signalStatusMessagesReceived);
        answer(model, 0, list);
        QCOMPARE(received.count(), 1);
        QCOMPARE(model->rowCount(), list.size());
        QCOMPARE(model->columnCount(), 5);
        // QTEST compares with the named column of the current data row, so these four need no
        // QFETCH.
        QTEST(model->getOperatorTopSeverityLevelErrorCount(), "operatorCount");
        QTEST(model->getHardwareTopSeverityLevelErrorCount(), "hardwareCount");
        QTEST(model->getOperatorCurrentStatusIcon(), "operatorIcon");
        QTEST(model->getHardwareCurrentStatusIcon(), "hardwareIcon");
    }

    void modelRowsCarryIconTitleAndFilterColumns()
    {
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        // One operational message, one of category 7 and one with severity 9. The last one's row
        // has to show the same icon and number as severity 0 would.
        answer(model, 0, {{1, 2, QStringLiteral("Key expires")}, {7, 3, QStringLiteral("Fan")}, {0, 9, {}}});
        // The icon cell has no flag at all, not even enabled, while the title cell beside it is
        // enabled.
        QCOMPARE(model->flags(model->index(0, 0)), Qt::NoItemFlags);
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEnabled);
        // The blank after the path is part of the check: it ends the image's name, so a longer
        // name that starts the same does not pass.
        QVERIFY(model->index(0, 0).data().toString().contains(QLatin1String("src=:/images/operatorWarning ")));
        QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignVCenter));
        QVERIFY(model->index(1, 0).data().toString().contains(QLatin1String("src=:/images/projectorError ")));
        QVERIFY(model->index(2, 0).data().toString().contains(QLatin1String("src=:/images/projectorOk ")));
        QCOMPARE(model->index(0, 1).data(TitleRole).toString(), QStringLiteral("Key expires"));
        QCOMPARE(model->index(0, 1).data(MarqueeEditorRole).toInt(), 1);
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Key expires"));
        QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("1"));
        QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("7"));
        QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("2"));
        QCOMPARE(model->index(2, 4).data().toString(), QStringLiteral("0")); // outside the scale
    }

    void aFailedAnswerKeepsRowsAndIconsAndStillEmits()
    {
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        // Leaves one operational error and one hardware warning behind, which the failed answers
        // below must not disturb.
        answer(model, 0, {{1, 3, {}}, {0, 2, {}}});
        QSignalSpy received(model, &CErrorStatusModel::signalStatusMessagesReceived);
        // Any result other than 0 is a failure, 1 as well as 10502. Both come with an empty list,
        // so a model that took it over would end with no rows and the idle icons.
        answer(model, 10502, {});
        answer(model, 1, {});
        QCOMPARE(received.count(), 2);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->getOperatorCurrentStatusIcon(), QStringLiteral(":/images/operatorError"));
        QCOMPARE(model->getHardwareCurrentStatusIcon(), QStringLiteral(":/images/projectorWarning"));
        QCOMPARE(model->getErrorMessageInformation().getErrorMessageList().size(), 2);
    }

    // A description comes from the server and may contain markup. The delegate puts it into HTML
    // of its own, so it has to be escaped there to appear as typed.
    void delegateShowsServerMarkupLiterallyAndLoadsNoImage()
    {
        const QString markup = QStringLiteral("<b>x</b><img src=\"/x.png\">");
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        answer(model, 0, {{1, 3, markup}});
        const QModelIndex title = model->index(0, ErrorStatusViewColumns::htmlTextColumn);
        const QStyleOptionViewItem option = PendrelTest::cellOption(QRect(0, 0, 400, 40));
        CSafeTextDocument document;
        // Had the markup not been escaped, the document would read the tags as tags and its plain
        // text would be just the "x" and no longer contain them.
        document.setHtml(CErrorStatusViewHtmlDelegate::cellHtml(option, title));
        QVERIFY(document.toPlainText().contains(markup));
        // An image taken from the markup would sit in the document as a fragment with an image
        // format, so each fragment of each block is looked at.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                QVERIFY(!fragment.fragment().charFormat().isImageFormat());
        }
        CErrorStatusViewHtmlDelegate delegate;
        // The title cell and the icon cell both ask for a height of 40, that of the rectangle used
        // here.
        QCOMPARE(delegate.sizeHint(option, title).height(), 40);
        QCOMPARE(delegate.sizeHint(option, model->index(0, 0)).height(), 40);
        const QImage cell = PendrelTest::paintCell(delegate, title, QRect(0, 0, 400, 40));
        QVERIFY(PendrelTest::countPixels(cell, Qt::black) > 0); // the bold text is there
    }

    void clippedTitleIsElidedBeforeItIsEscaped()
    {
        // Each ampersand is one character on the screen but five in HTML, "&amp;". Text shortened
        // after the escaping could be cut inside such a group, leaving a rest like "&am".
        const QString title = QString(40, QLatin1Char('&'));
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        answer(model, 0, {{1, 3, title}});
        CErrorStatusViewHtmlDelegate delegate;
        const QModelIndex index = model->index(0, ErrorStatusViewColumns::htmlTextColumn);
        const QString clipped = delegate.getTextCliped(PendrelTest::cellOption(QRect(0, 0, 60, 40)), index);
        // Asked with the same 60 pixel cell as the shortened text above, since the answer depends
        // on the width.
        QVERIFY(delegate.isTextCliped(PendrelTest::cellOption(QRect(0, 0, 60, 40)), index));
        // Taking out every whole "&amp;" leaves the ellipsis alone; a piece of a cut one would
        // stay behind and fail the comparison.
        QString rest = clipped;
        rest.remove(QStringLiteral("&amp;"));
        QCOMPARE(rest, QString(QChar(0x2026))); // only whole entities, then the ellipsis
    }

    // The text has a state, taken from the storage state and the RAID error together, and an
    // ending that depends on the disks alone.
    void storageStatusRow_data()
    {
        QTest::addColumn<int>("storageState");
        QTest::addColumn<quint32>("raidError");
        QTest::addColumn<QList<quint32>>("diskErrors");
        QTest::addColumn<QString>("text");
        QTest::newRow("before any storage status, error 7") << 1 << 7u << QList<quint32>{} << "Healthy";
        // One disk with 10574 is enough for the ending, whatever the others report; 10575 does the
        // same in the rows below.
        QTest::newRow("before any storage status, 10574") << 1 << 7u << QList<quint32>{0, 10574} << "Healthy - HDD mismatch";
        // Rebuilding goes before degraded: state 3 wins although the RAID reports 10586, which
        // gives "Degraded" with state 1.
        QTest::newRow("rebuilding and degraded") << 3 << 10586u << QList<quint32>{} << "Rebuilding";
        QTest::newRow("rebuilding, mismatch") << 3 << 0u << QList<quint32>{10575} << "Rebuilding - HDD mismatch";
        QTest::newRow("degraded") << 1 << 10586u << QList<quint32>{0, 0} << "Degraded";
        QTest::newRow("degraded, mismatch") << 1 << 10586u << QList<quint32>{10575} << "Degraded - HDD mismatch";
        QTest::newRow("raid 0, disk 10575") << 1 << 0u << QList<quint32>{0, 10575} << "Healthy - HDD mismatch";
        // State 4 gives a warning only together with a RAID error: with 7 it is "Warning", with 0
        // in the next row "Healthy".
        QTest::newRow("raid 7, storage 4") << 4 << 7u << QList<quint32>{} << "Warning";
        QTest::newRow("raid 0, storage 4") << 4 << 0u << QList<quint32>{} << "Healthy";
        // The code 10586 means degraded only as the RAID's own error; on a disk it changes neither
        // the state nor the ending.
        QTest::newRow("other disk error") << 1 << 0u << QList<quint32>{10586} << "Healthy";
    }
    void storageStatusRow()
    {
        QFETCH(int, storageState);
        QFETCH(quint32, raidError);
        QFETCH(QList<quint32>, diskErrors);
        QTEST(CMonitoringTexts::storageStatus(static_cast<StorageState>(storageState), raid(raidError, diskErrors)),
              "text");
    }

    // A gigabyte is 1 000 000 000 bytes here, and sizes are rounded up to hundredths, with no
    // decimals shown for a whole number.
    void sizesInGigabytes_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 GB";
        // 0.999999999 GB rounds up to 1.
        QTest::newRow("999 999 999") << quint64(999999999) << "1 GB";
        // A single byte above 1 GB already makes the next hundredth, 1.01.
        QTest::newRow("1 000 000 001") << quint64(1000000001) << "1.01 GB";
        QTest::newRow("2 000 000 000 000") << quint64(2000000000000) << "2000 GB";
    }
    void sizesInGigabytes()
    {
        QFETCH(quint64, bytes);
        QTEST(CMonitoringTexts::size(bytes), "text");
    }

    // The conditions are asked in the order of the columns, and the first that fails decides the
    // text: with nothing configured, the three others being true changes nothing.
    void immersiveSoundState_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("text");
        QTest::newRow("not configured") << false << true << true << true << "not configured";
        QTest::newRow("not connected") << true << false << true << true << "not connected";
        QTest::newRow("connected") << true << true << false << true << "connected";
        QTest::newRow("active") << true << true << true << true << "active";
        QTest::newRow("in error") << true << true << true << false << "in error";
    }
    void immersiveSoundState()
    {
        QFETCH(bool, configured);
        QFETCH(bool, connected);
        QFETCH(bool, selected);
        QFETCH(bool, valid);
        CMainStatus status;
        status.setIsImmersiveSoundConfigured(configured);
        status.setIsImmersiveSoundRendererConnected(connected);
        status.setIsImmersiveSoundContentSelected(selected);
        status.setIsImmersiveSoundRendereringValid(valid);
        QTEST(CMonitoringTexts::immersiveSound(status), "text");

        // The page's sound tab follows every main status.
        CApplication::m_cache->updateMainStatusCache(status);
        // The notification carries no status, so the new one has to be in the cache before the
        // page is told.
        CMonitoringWidget page;
        page.mainStatusUpdateNotification();
        QTEST(page.findChild<QLabel *>(QStringLiteral("m_immersiveSoundValue"))->text(), "text");
    }

    void healthReportFileNames_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        // Without a serial number its separator goes too, leaving a single underscore before the
        // date.
        QTest::newRow("no serial") << "" << "healthReport_2017-10-23T142530.xml";
        QTest::newRow("serial") << "SIM-1" << "healthReport_SIM-1_2017-10-23T142530.xml";
        // Dots and slashes each become an underscore: "../x/1" turns into "___x_1", which after
        // the separator makes four underscores in a row. The name can then no longer lead to
        // another folder.
        QTest::newRow("serial leaving the folder") << "../x/1" << "healthReport____x_1_2017-10-23T142530.xml";
    }
    void healthReportFileNames()
    {
        QFETCH(QString, serial);
        // A fixed time makes the name predictable. The clock part is written without colons,
        // 14:25:30 as 142530.
        const QDateTime stamp(QDate(2017, 10, 23), QTime(14, 25, 30));
        QTEST(CHealthReportFile::defaultFileName(serial, stamp), "name");
    }

    void healthReportSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no dot") << "/r/a" << "/r/a.xml";
        // The check minds the case: ".XML" does not count as the suffix, so ".xml" is added after
        // it.
        QTest::newRow("capitals") << "/r/a.XML" << "/r/a.XML.xml";
        // A name with ".xml" followed by something more is left as typed.
        QTest::newRow("xml.bak") << "/r/x.xml.bak" << "/r/x.xml.bak";
        QTest::newRow("xml") << "/r/a.xml" << "/r/a.xml";
        // Only the file's own name is looked at; the ".xml" of a folder does not spare the file
        // its suffix.
        QTest::newRow("dot in the folder") << "/r.xml/a" << "/r.xml/a.xml";
    }
    void healthReportSuffix()
    {
        QFETCH(QString, typed);
        QTEST(CHealthReportFile::withXmlSuffix(typed), "written");
    }

    void filtersNarrowTheListAndKeepTheirSelection()
    {
        CMonitoringWidget page;
        auto *view = page.findChild<CCustomView *>(QStringLiteral("m_ErrorStatusView"));
        auto *mainFilter = page.findChild<CCustomComboBox *>(QStringLiteral("m_mainFilterComboBox"));
        auto *severity = page.findChild<CCustomComboBox *>(QStringLiteral("m_severityFilterComboBox"));
        auto *category = page.findChild<CCustomComboBox *>(QStringLiteral("m_userFilterComboBox"));
        auto *description = page.findChild<QLineEdit *>(QStringLiteral("m_descriptionFilter"));
        QVERIFY(view && mainFilter && severity && category && description);
        QCOMPARE(view->emptyTableText(), QStringLiteral("No status messages available"));
        // The hidden columns hold description, category and severity. They stay in the model
        // because the filters and the order of the rows need them.
        QVERIFY(view->isColumnHidden(2) && view->isColumnHidden(3) && view->isColumnHidden(4));

        // One message at severity 1, one at 2 and two at 3, with two messages in each category:
        // the row counts below follow from this.
        answer(CModelFactory::instance()->getErrorStatusModel(), 0,
               {{0, 1, QStringLiteral("Lamp hours")}, {1, 2, QStringLiteral("Key expires")},
                {0, 3, QStringLiteral("Fan stopped")}, {1, 3, QStringLiteral("Show missing")}});
        QCOMPARE(view->getCurrentRowCount(), 4);
        // Operational first.
        QCOMPARE(view->model()->index(0, 3).data().toInt(), 1);
        QCOMPARE(view->model()->index(3, 3).data().toInt(), 0);

        // The main filter picks which of the three controls is shown: 1 the description, 2 the
        // severity, 3 the category, and 0 none of them.
        mainFilter->setCurrentIndex(2);
        QVERIFY(severity->isVisibleTo(&page) && !category->isVisibleTo(&page) && !description->isVisibleTo(&page));
        QCOMPARE(view->getCurrentRowCount(), 1); // Maintenance
        severity->setCurrentIndex(2);
        QCOMPARE(view->getCurrentRowCount(), 2); // Errors
        // The empty text follows the filter being set and not the number of rows: two rows are
        // listed at this moment.
        QCOMPARE(view->emptyTableText(), QStringLiteral("Applied filter did not return any status message"));

        // Description keeps the severity filter until the operator types.
        mainFilter->setCurrentIndex(1);
        QVERIFY(description->isVisibleTo(&page) && !severity->isVisibleTo(&page));
        QCOMPARE(view->getCurrentRowCount(), 2);
        // Matches "Key expires", so case does not count. That message has severity 2, and the
        // errors filter would have hidden it: the one row also shows that typing replaced the
        // severity filter.
        QTest::keyClicks(description, QStringLiteral("KEY"));
        QCOMPARE(view->getCurrentRowCount(), 1);
        // An invalid pattern shows nothing, and the empty text.
        description->clear();
        // A group that is never closed is no valid regular expression.
        QTest::keyClicks(description, QStringLiteral("("));
        QCOMPARE(view->getCurrentRowCount(), 0);
        QCOMPARE(view->emptyTableText(), QStringLiteral("Applied filter did not return any status message"));

        mainFilter->setCurrentIndex(3);
        QCOMPARE(view->getCurrentRowCount(), 2); // Hardware
        // The choice takes effect at once: from the two messages of category 0 to the two of
        // category 1.
        category->setCurrentIndex(1);
        QCOMPARE(view->getCurrentRowCount(), 2); // Operational

        mainFilter->setCurrentIndex(0);
        QCOMPARE(view->getCurrentRowCount(), 4);
        QCOMPARE(view->emptyTableText(), QStringLiteral("No status messages available"));
        QCOMPARE(category->currentIndex(), 1); // kept while hidden
        QCOMPARE(severity->currentIndex(), 2);
    }

    void exportButtonFollowsTheRows()
    {
        CMonitoringWidget page;
        auto *button = page.findChild<QPushButton *>(QStringLiteral("exportLogButton"));
        QVERIFY(button->isEnabled()); // before any answer
        CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
        // The page listens to the factory's shared model, so an answer given to the model reaches
        // the button.
        answer(model, 0, {});
        QVERIFY(!button->isEnabled());
        answer(model, 0, {{1, 1, {}}});
        QVERIFY(button->isEnabled());
        // Drops what the page has asked for so far, so the list after the click holds the export
        // alone.
        m_handler.clear();
        button->click();
        // The button is off while the export runs, which keeps a second click from starting
        // another one.
        QVERIFY(!button->isEnabled());
        QCOMPARE(operations(), QStringList{QStringLiteral("exportHealthReport")});
        QCOMPARE(m_handler.calls().first().arguments.value(0).toString(), QString());
        // A failed export enables it again.
        model->notifyExportHealthReport(10502, QString());
        QVERIFY(button->isEnabled());
    }

    void messagesAreFetchedOnlyWhenTheirChangeTimeMoves()
    {
        CMonitoringWidget page; // never shown: the fetch does not depend on the page
        CMainStatus status;
        // Tells how many fetches one main status causes. The status is kept between calls and only
        // its time moves; the cache is filled before the page is told, as the notification carries
        // nothing.
        const auto fetchesAfter = [&](qint32 time) {
            m_handler.clear();
            status.setMainMessagesLastChangeTime(time);
            CApplication::m_cache->updateMainStatusCache(status);
            page.mainStatusUpdateNotification();
            return operations().count(QStringLiteral("getErrorMessages"));
        };
        // A time of 0 is where the page starts from, so it is no change.
        QCOMPARE(fetchesAfter(0), 0);
        QCOMPARE(fetchesAfter(100), 1);
        // The page was never shown, so isVisible() would be false for everything on it;
        // isVisibleTo() tells whether the indicator would appear with the page.
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("m_progressIndicator"))->isVisibleTo(&page));
        QCOMPARE(fetchesAfter(100), 0);
        QCOMPARE(fetchesAfter(101), 1);
        // An earlier time fetches as well: the page looks for a different time, not a later one,
        // so a server clock set back loses no messages.
        QCOMPARE(fetchesAfter(50), 1);
        QCOMPARE(m_handler.calls().first().arguments.value(0).toString(), QString());
        // Three fetches are out by now, and a single answer takes the indicator away.
        answer(CModelFactory::instance()->getErrorStatusModel(), 0, {});
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("m_progressIndicator"))->isVisibleTo(&page));
    }

    void storagePollSkipsTicksWhileAPairIsOutstanding()
    {
        CMonitoringWidget page;
        // An id of 0 means that no timer runs: building the page does not start the polling.
        QCOMPARE(page.refreshTimerId(), 0);
        // The last index is the page now entered, the one before it the page just left; the calls
        // further down move along in the same way.
        page.slotManageMonitoringWidgetShowHideActions(-1, smsConstants::player_widget_index,
                                                       smsConstants::monitoring_widget_index);
        // The first pair goes out on entering, without waiting for a tick. The handler is not
        // cleared in this test, so the expected pairs add up from here on.
        QCOMPARE(operations(), pairs(1));
        QCOMPARE(page.refreshInterval(), 3000);

        // Nothing answered: three ticks pass, the fourth asks again.
        for (int tick = 1; tick <= CMonitoringWidget::SkippedTicksBeforeResend; ++tick) {
            fire(page);
            QCOMPARE(operations(), pairs(1));
        }
        // With every allowed tick skipped, this one asks again although the first pair is still
        // open, so a lost answer cannot stop the polling for good.
        fire(page);
        QCOMPARE(operations(), pairs(2));

        // Once both pairs are answered, every tick asks.
        for (int i = 0; i < 2; ++i) {
            CStorageStatus storageStatus = storage(StorageState::Healthy);
            page.notifyGetStorageStatus(0, &storageStatus);
            CRAIDStatus raidStatus = raid(0);
            // What counts is that an answer came, not its result; otherwise a server that keeps
            // failing would leave the pairs open.
            page.notifyGetRAIDStatus(1, &raidStatus); // failed answers count as well
        }
        fire(page);
        QCOMPARE(operations(), pairs(3));

        // Leaving stops, returning asks at once and starts again.
        page.slotManageMonitoringWidgetShowHideActions(smsConstants::player_widget_index,
                                                       smsConstants::monitoring_widget_index,
                                                       smsConstants::ingest_widget_index);
        // Both read 0 once the page is left, so no tick is due while another page is in front.
        QCOMPARE(page.refreshTimerId(), 0);
        QCOMPARE(page.refreshInterval(), 0);
        page.slotManageMonitoringWidgetShowHideActions(smsConstants::monitoring_widget_index,
                                                       smsConstants::ingest_widget_index,
                                                       smsConstants::monitoring_widget_index);
        // The fourth pair comes from the return itself, as no tick was fired since.
        QCOMPARE(operations(), pairs(4));
        QCOMPARE(page.refreshInterval(), 3000);
    }

    void storageRowsFollowTheAnswers()
    {
        CMonitoringWidget page;
        auto *statusValue = page.findChild<QLabel *>(QStringLiteral("m_storageStatusValue"));
        auto *errorValue = page.findChild<QLabel *>(QStringLiteral("m_storageErrorValue"));
        auto *used = page.findChild<QLabel *>(QStringLiteral("m_usedSizeValue"));
        auto *total = page.findChild<QLabel *>(QStringLiteral("m_totalSizeValue"));
        auto *bar = page.findChild<QProgressBar *>(QStringLiteral("m_pBarRebuildProgression"));
        QVERIFY(statusValue && errorValue && used && total && bar);
        // Nothing the server did not tell: no rebuild, no state before the
        // storage and the RAID were both read.
        QVERIFY(bar->isHidden());
        // The progress comes in hundredths of a percent: 2500 of 10000 is a quarter.
        QCOMPARE(bar->maximum(), 10000);
        // A RAID answer alone gives no state text, as half of what decides it is still unknown.
        page.slotGetRAIDStatus(0, raid(7));
        QCOMPARE(statusValue->text(), QString());

        CStorageStatus rebuilding = storage(StorageState::Rebuilding, 2500);
        rebuilding.setError(10586);
        page.slotGetStorageStatus(0, rebuilding);
        page.slotGetRAIDStatus(0, raid(10586));
        QCOMPARE(statusValue->text(), QStringLiteral("Rebuilding"));
        QCOMPARE(bar->value(), 2500);
        // isHidden() tells of the bar's own state, while isVisible() would be false in any case on
        // a page never shown.
        QVERIFY(!bar->isHidden());
        QCOMPARE(used->text(), QStringLiteral("1000.01 GB"));
        QCOMPARE(total->text(), QStringLiteral("8000 GB"));
        QVERIFY(!errorValue->text().isEmpty());
        QVERIFY(errorValue->text() != QStringLiteral("No error"));

        // The state read with the RAID read last.
        page.slotGetStorageStatus(0, storage(StorageState::Healthy));
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(errorValue->text(), QStringLiteral("No error"));
        QCOMPARE(statusValue->text(), QStringLiteral("Degraded"));

        // A failed answer changes nothing.
        page.slotGetStorageStatus(10502, storage(StorageState::Rebuilding, 100));
        page.slotGetRAIDStatus(10502, raid(7));
        QVERIFY(bar->isHidden());
        QCOMPARE(statusValue->text(), QStringLiteral("Degraded"));

        // The next good answer is taken again and brings the bar back.
        page.slotGetStorageStatus(0, storage(StorageState::Rebuilding, 4000));
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->value(), 4000);
    }

    // By default a QLabel guesses the format and would render a server text that looks like HTML;
    // plain text shows it as it came.
    void serverTextsInTheStorageRowsArePlain()
    {
        CMonitoringWidget page;
        for (QLabel *label : {page.findChild<QLabel *>(QStringLiteral("m_storageErrorValue")),
                              page.findChild<QLabel *>(QStringLiteral("m_storageStatusValue"))})
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

private:
    // The names of the recorded calls, oldest first, since the handler was last cleared.
    QStringList operations() const
    {
        QStringList list;
        for (const PendrelTest::HandlerCall &call : m_handler.calls())
            list << call.operation;
        return list;
    }
    // What operations() holds after that many polls: the storage is asked before the RAID each
    // time.
    static QStringList pairs(int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("getStorageStatus") << QStringLiteral("getRAIDStatus");
        return list;
    }
    // Hands the page a tick of its own timer at once, so no test waits for the real interval. The
    // timer has to be running, since its id is what the event carries.
    static void fire(CMonitoringWidget &page)
    {
        QTimerEvent tick(page.refreshTimerId());
        QCoreApplication::sendEvent(&page, &tick);
    }

    // Declared before the mediators that point to it: members are destroyed in reverse order, so
    // the handler outlives them.
    CRecordingCommandHandler m_handler;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_GUI_TEST_MAIN(TestStatusPage)
#include "tst_statuspage.moc"
