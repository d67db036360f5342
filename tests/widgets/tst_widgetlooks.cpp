/*
 * Checks the look that the application style sheet gives a sub-page and the custom widgets in it.
 * The sheet is loaded once from the resources and set on qApp, so it must be in place before a
 * Page is built and shown. The test then saves a grab and measures the laid-out widgets.
 */
#include "CCustomComboBox.h"
#include "CCustomProgressBar.h"
#include "CSubpageWidget.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A sub-page as the pages build one: the title row on top.
class Page : public CSubpageWidget
{
public:
    Page()
    {
        // The type selector keeps this background off the child widgets; a bare declaration would
        // cascade to them.
        setStyleSheet(QStringLiteral("CSubpageWidget { background: #e8e8e8; }"));
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(m_titleLayout);
        combo = new CCustomComboBox(true, this);
        combo->addItem(QStringLiteral("Feature_Trailer_Compositions_2026_Long_Name"));
        layout->addWidget(combo);
        bar = new CCustomProgressBar(this);
        bar->setObjectName(QStringLiteral("m_diskSpaceProgressBar"));
        bar->setRange(0, 1000);
        bar->setValue(600);
        // Both values fit the range: 600 is 60% of 1000, 950 is 95%.
        bar->setAfterIngestSize(950);
        layout->addWidget(bar);
        layout->addStretch();
    }
    CCustomComboBox *combo;
    CCustomProgressBar *bar;
};

} // namespace

class TestWidgetLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QFile sheet(QStringLiteral(":/qss/basicwidgetstyle"));
        // A failure here makes QtTest skip the test functions, which would otherwise measure
        // unstyled widgets.
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }

    void subpageWithTheBuiltInStyleSheet()
    {
        Page page;
        page.resize(400, 160);
        page.show();
        // Styles and layout are settled only once shown, so sizes are read after this.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        PendrelTest::saveGrab(&page, QStringLiteral("subpage-styled"));

        auto *title = page.findChild<QLabel *>(QStringLiteral("m_subpageTitle"));
        QCOMPARE(title->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // QFontInfo reports the font in use; QFont::pixelSize() is -1 for a size set in points.
        QCOMPARE(QFontInfo(title->font()).pixelSize(), 15);
        QVERIFY(title->font().bold());
        auto *back = page.findChild<QPushButton *>(QStringLiteral("m_btnShowCallerWidget"));
        QCOMPARE(back->size(), QSize(32, 32));

        QVERIFY(page.combo->height() >= 32);
        QCOMPARE(page.bar->height(), 16);
        // At a page width of 400, margins may take up to 110.
        QVERIFY(page.bar->width() >= 290);
    }
};

PENDREL_GUI_TEST_MAIN(TestWidgetLooks)
#include "tst_widgetlooks.moc"
