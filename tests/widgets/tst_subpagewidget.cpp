#include "CSubpageWidget.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A sub-page as the pages build one: the title row on top of its content.
class Page : public CSubpageWidget
{
public:
    explicit Page(bool inContainer)
    {
        auto *layout = new QVBoxLayout(this);
        if (inContainer) {
            // The row in a container of its own, which the page may delete.
            container = new QWidget(this);
            auto *containerLayout = new QVBoxLayout(container);
            containerLayout->addLayout(m_titleLayout);
            layout->addWidget(container);
        } else {
            layout->addLayout(m_titleLayout);
        }
        layout->addStretch();
        resize(400, 120);
    }

    QPushButton *backButton() const { return m_btnShowCallerWidget; }
    QWidget *container = nullptr;
};

} // namespace

class TestSubpageWidget : public QObject
{
    Q_OBJECT
private slots:
    void newSubpage()
    {
        Page page(false);
        auto *title = page.findChild<QLabel *>(QStringLiteral("m_subpageTitle"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Subpage"));
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("m_btnShowCallerWidget")));
        QCOMPARE(page.getCallerWidgetIndex(), -1);
        QVERIFY(page.windowFlags() == Qt::Widget || page.parentWidget() == nullptr);
        page.show();
        PendrelTest::saveGrab(&page, QStringLiteral("subpage-new"));
        // The title sits left, the back button right.
        QVERIFY(title->geometry().left() >= 20);
        QVERIFY(page.backButton()->geometry().left() > title->geometry().right());

        page.setSubpageTitle(QStringLiteral("Settings"));
        QCOMPARE(page.getSubpageTitle(), QStringLiteral("Settings"));
    }

    void backButtonEmitsTheCallerIndex_data()
    {
        QTest::addColumn<int>("caller");
        QTest::newRow("never set") << -1;
        QTest::newRow("page 3") << 3;
    }

    void backButtonEmitsTheCallerIndex()
    {
        QFETCH(int, caller);
        Page page(false);
        if (caller != -1)
            page.setCallerWidgetIndex(caller);
        page.show();
        QSignalSpy spy(&page, &CSubpageWidget::signalSetCurrentWidget);
        QTest::mouseClick(page.backButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), caller);
        // It keeps its value between visits.
        QTest::mouseClick(page.backButton(), Qt::LeftButton);
        QCOMPARE(spy.at(1).at(0).toInt(), caller);
    }

    void deletingTheContainerDeletesNothingTwice()
    {
        auto *page = new Page(true);
        QPointer<QPushButton> button = page->backButton();
        delete page->container;
        QVERIFY(button.isNull());
        delete page; // must not delete the button or the title again
    }

    void aRowNobodyPlacedIsFreed()
    {
        // Under the leak checker: the unplaced row and its widgets go with the page.
        CSubpageWidget page;
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("m_subpageTitle"))->text(),
                 QStringLiteral("Subpage"));
    }
};

PENDREL_GUI_TEST_MAIN(TestSubpageWidget)
#include "tst_subpagewidget.moc"
