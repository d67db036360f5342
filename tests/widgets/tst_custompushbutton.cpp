/*
 * Checks that the button hands on the data it carries when its slots run: its text after a click,
 * and its date and time when the context menu is asked for. Signal spies catch what is emitted.
 */
#include "CCustomPushButton.h"
#include "GuiTestMain.h"

#include <QSignalSpy>

class TestCustomPushButton : public QObject
{
    Q_OBJECT
private slots:
    void reportsItsTextWhenClicked()
    {
        CCustomPushButton button;
        QCOMPARE(button.getTag(), -1);
        button.setText(QStringLiteral("Yes"));
        // The button's own click signal is wired to its slot here, so one mouse click has to
        // produce exactly one text signal.
        connect(&button, &QPushButton::clicked, &button, &CCustomPushButton::slotButtonText);
        QSignalSpy texts(&button, &CCustomPushButton::signalButtonText);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("Yes"));
    }

    void reportsItsDateTime()
    {
        CCustomPushButton button(nullptr, 7);
        QCOMPARE(button.getTag(), 7);
        QVERIFY(button.getDateTime().isNull());
        const QDateTime start(QDate(2026, 12, 24), QTime(20, 15), Qt::UTC);
        button.setDateTime(start);
        QSignalSpy menus(&button, &CCustomPushButton::signalShowContextMenu);
        button.slotShowContextMenu();
        QCOMPARE(menus.count(), 1);
        QCOMPARE(menus.at(0).at(0).toDateTime(), start);
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomPushButton)
#include "tst_custompushbutton.moc"
