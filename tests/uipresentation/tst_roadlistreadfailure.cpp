// A list whose read failed says so instead of claiming to be empty: the
// rows it had stay, and its empty text comes back only after a successful
// answer. One table over every list a page reads from the server.
#include "CAlternativeClipWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCredentialManager.h"
#include "CCustomView.h"
#include "CKdmWidget.h"
#include "CSimFault.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "CSpecialClipWidget.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "TestLog.h"

#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace PendrelTest;

namespace {

struct ListUnderTest
{
    const char *operation;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> refresh;
};

template <typename Widget> ListUnderTest listOf(const char *operation)
{
    return {operation, [] { return new Widget; },
        [](QWidget *widget) { static_cast<Widget *>(widget)->refreshModel(); }};
}

// What the page does after an answer: the lists that have it sort (and so
// lay out) their rows again.
void arrange(QWidget *widget)
{
    if (widget->metaObject()->indexOfSlot("slotSortItems()") >= 0)
        QMetaObject::invokeMethod(widget, "slotSortItems");
}

const ListUnderTest &listNamed(const QString &name)
{
    static const QMap<QString, ListUnderTest> lists {
        {QStringLiteral("shows"), listOf<CContentBrowserShowWidget>("GetShowList")},
        {QStringLiteral("compositions"), listOf<CContentBrowserCplWidget>("GetCplList")},
        {QStringLiteral("keys"), listOf<CKdmWidget>("GetKdmList")},
        {QStringLiteral("special clips"), listOf<CSpecialClipWidget>("GetSpecialClipList")},
        {QStringLiteral("alternative content"), listOf<CAlternativeClipWidget>("GetInputClipList")},
    };
    return *lists.find(name);
}

} // namespace

class TestRoadListReadFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        QVERIFY(m_road.openAsAdministrator());
        m_road.content([](CSimContentStore &content) {
            content.putComposition(ContentRoadFixture::composition("cpl-a", "Feature", "Feature"));
            content.putShow(ContentRoadFixture::show("show-1", "Evening", {"cpl-a"}));
            content.putKey(ContentRoadFixture::key("kdm-1", "Feature key", "cpl-a", 0, 4102444800));
            CSimSpecialClip black;
            black.title = "Black 10s";
            black.type = ns1__SpecialClipType__Black;
            black.contentKind = "black";
            black.durationInMilliseconds = 10000;
            content.putSpecialClip(black);
        });
        m_road.sim().state().access([](CSimStateData &data) {
            CSimInputClip clip;
            clip.title = "Lobby camera";
            clip.durationMs = 60000;
            clip.contentKind = "advertisement";
            clip.inputType = "HDMI";
            data.inputClips.add(clip);
        });
    }
    void cleanup()
    {
        m_road.closeAsAdministrator();
    }

    void failureIsShownAndRowsStay_data();
    void failureIsShownAndRowsStay();

private:
    ContentRoadFixture m_road;
};

void TestRoadListReadFailure::failureIsShownAndRowsStay_data()
{
    QTest::addColumn<QString>("list");
    for (const char *name : {"shows", "compositions", "keys", "special clips", "alternative content"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestRoadListReadFailure::failureIsShownAndRowsStay()
{
    QFETCH(QString, list);
    const ListUnderTest &under = listNamed(list);
    std::unique_ptr<QWidget> widget(under.make());
    auto *view = widget->findChild<CCustomView *>();
    QVERIFY(view);
    QCOMPARE(view->shownEmptyText(), view->emptyTableText());

    QSignalSpy refreshed(widget.get(), SIGNAL(signalViewRefreshed()));
    QSignalSpy failed(widget.get(), SIGNAL(signalViewRefreshFailed()));
    under.refresh(widget.get());
    QTRY_VERIFY_WITH_TIMEOUT(!refreshed.isEmpty(), 10000);
    arrange(widget.get());
    const int rows = view->model()->rowCount();
    QVERIFY(rows > 0);

    // A failed read: the rows stay and the view says the read failed. Every
    // read fails until the fault is cleared, so a read still on its way (the
    // key list reads once when it is made) cannot answer after the failure.
    QVERIFY(m_road.sim().faults().add(under.operation,
        CSimFault::result(CSimResultCodes::value(SimResult::InUse)), 1000));
    under.refresh(widget.get());
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() && view->listReadFailed(), 10000);
    arrange(widget.get());
    QCOMPARE(view->model()->rowCount(), rows);
    QVERIFY(view->listReadFailed());
    QCOMPARE(view->shownEmptyText(), QStringLiteral("The list could not be read from the server"));

    // The next successful answer brings the empty text back.
    m_road.sim().faults().clear();
    under.refresh(widget.get());
    QTRY_VERIFY_WITH_TIMEOUT(!view->listReadFailed(), 10000);
    QCOMPARE(view->shownEmptyText(), view->emptyTableText());
    QVERIFY(!view->emptyTableText().isEmpty());
}

PENDREL_GUI_TEST_MAIN(TestRoadListReadFailure)
#include "tst_roadlistreadfailure.moc"
