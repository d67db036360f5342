/*
 * Tests a spin box built from a line edit, two buttons and a repeat timer, mostly by calling its
 * slots directly and reading those parts back. After a step or a set value, the shown text,
 * value() and the enabled state of the buttons have to agree. Typed digits may lie outside the
 * range until Return ends the edit and clamps them. The timeout slot is called by hand, so no test
 * waits for the timer.
 */
#include "CCustomSpinBox.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestCustomSpinBox : public QObject
{
    Q_OBJECT
private slots:
    // Buttons and the shown text after one step from a set value.
    void stepAtBounds_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("wrapping");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("up");
        // From this column on the data are expected results, read by QTEST; the columns before it
        // set up the box and choose the step.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("upEnabled");
        QTest::addColumn<bool>("downEnabled");

        QTest::newRow("at maximum: up disabled, no step") << 0 << 59 << false << 59 << true << "59" << false << true;
        QTest::newRow("wrapping: up from 59 gives 00") << 0 << 59 << true << 59 << true << "00" << true << true;
        QTest::newRow("wrapping: down from 0 gives 59") << 0 << 59 << true << 0 << false << "59" << true << true;
        QTest::newRow("step onto minimum disables down") << 0 << 59 << false << 1 << false << "00" << true << false;
        QTest::newRow("step onto maximum disables up") << 0 << 23 << false << 22 << true << "23" << false << true;
        // Two digits are the least that is shown, not the most: 0 becomes 00, while 122 + 1 stays
        // 123.
        QTest::newRow("three digits are never cut") << 0 << 999 << false << 122 << true << "123" << true << true;
    }
    void stepAtBounds()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, wrapping);
        QFETCH(int, start);
        QFETCH(bool, up);
        CCustomSpinBox box;
        box.setWrapping(wrapping);
        box.setRange(minimum, maximum);
        box.setValue(start);
        if (up)
            box.slotUpclicked();
        else
            box.slotDownclicked();
        QTEST(box.lineEdit()->text(), "shown");
        QTEST(box.upButton()->isEnabled(), "upEnabled");
        QTEST(box.downButton()->isEnabled(), "downEnabled");
        // Leading zeros don't matter to toInt(), so 00 has to match the value 0.
        QCOMPARE(box.value(), box.lineEdit()->text().toInt());
    }

    void setValueShowsTwoDigitsAndDisablesTheButtonAtItsBound()
    {
        CCustomSpinBox box;
        box.setRange(0, 59);
        box.setValue(5);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("05"));
        QVERIFY(box.upButton()->isEnabled());
        QVERIFY(box.downButton()->isEnabled());
        box.setValue(59);
        QVERIFY(!box.upButton()->isEnabled());
        // A value below the range is clamped to the minimum, and leaving the maximum has to enable
        // the up button again.
        box.setValue(-3);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("00"));
        QVERIFY(!box.downButton()->isEnabled());
        QVERIFY(box.upButton()->isEnabled());
    }

    void holdingDownRepeatsUntilTheMinimum()
    {
        CCustomSpinBox box;
        box.setRange(0, 59);
        box.setValue(3);
        QSignalSpy changed(&box, &CCustomSpinBox::valueChanged);

        box.slotDownPressed();
        QVERIFY(box.repeatTimer()->isActive());
        QCOMPARE(box.repeatTimer()->interval(), 500);
        // Stands for the first expiry of the timer. It makes one step, from 3 to 2, and shortens
        // the interval from the 500 ms delay to 100 ms for the steps that follow.
        box.slotTimeOut();
        QCOMPARE(box.value(), 2);
        QCOMPARE(box.repeatTimer()->interval(), 100);
        QVERIFY(box.repeatTimer()->isActive());
        box.slotTimeOut();
        QCOMPARE(box.value(), 1);
        box.slotTimeOut();
        QCOMPARE(box.value(), 0);
        QVERIFY(!box.downButton()->isEnabled());
        // The step that reaches the minimum also stops the timer, although the button has not been
        // released.
        QVERIFY(!box.repeatTimer()->isActive());
        QCOMPARE(changed.last().first().toInt(), 0);

        // Pressing again after the release restarts with the long delay.
        box.slotDownReleased();
        box.slotUpPressed();
        QCOMPARE(box.repeatTimer()->interval(), 500);
        box.slotUpReleased();
        QVERIFY(!box.repeatTimer()->isActive());
    }

    void oneButtonStepEmitsTheValueTwice()
    {
        CCustomSpinBox box;
        box.setRange(0, 59);
        box.setValue(10);
        QSignalSpy changed(&box, &CCustomSpinBox::valueChanged);
        box.slotUpclicked();
        // Listeners get the same new value two times for one step, so they have to cope with a
        // repeat.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).first().toInt(), 11);
        QCOMPARE(changed.at(1).first().toInt(), 11);
    }

    void lineEditIsEnabledOnlyForARealRange()
    {
        CCustomSpinBox box;
        // With minimum and maximum equal there is nothing to type. Either bound can open or close
        // the range: 5 to 6 enables the edit, 6 to 6 disables it again.
        box.setRange(5, 5);
        QVERIFY(!box.lineEdit()->isEnabled());
        box.setMaximum(6);
        QVERIFY(box.lineEdit()->isEnabled());
        box.setMinimum(6);
        QVERIFY(!box.lineEdit()->isEnabled());
    }

    // Too many digits are refused; a number above the maximum with as
    // many digits is kept while typing and clamped when the edit ends.
    void numberAboveTheMaximum()
    {
        CCustomSpinBox box;
        box.setRange(0, 23);
        box.setValue(0);
        box.lineEdit()->clear();
        // The 2 and the 9 are taken, though 29 is above 23; the 1 would be a third digit where the
        // maximum has two, so it is dropped.
        QTest::keyClicks(box.lineEdit(), "291");
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("29"));
        QVERIFY(!box.upButton()->isEnabled());
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("23"));
        QCOMPARE(box.value(), 23);
    }

    // A number under the minimum is kept while typing; once the edit ends
    // the box shows the clamped value that value() returns.
    void finishedEditShowsTheClampedValue()
    {
        CCustomSpinBox box;
        box.setRange(1, 59);
        box.setValue(5);
        box.lineEdit()->clear();
        QTest::keyClicks(box.lineEdit(), "0");
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("0"));
        // The buttons follow the typed number before it is clamped: 0 is under the minimum of 1,
        // so no step down is offered.
        QVERIFY(!box.downButton()->isEnabled());
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("01"));
        QCOMPARE(box.value(), 1);
        QVERIFY(!box.downButton()->isEnabled());
    }

    void grab()
    {
        CCustomSpinBox box;
        box.setRange(0, 59);
        box.setValue(7);
        CUtil::setStyle(&box, QStringLiteral(":/qss/basicwidgetstyle"));
        box.resize(50, 110);
        box.show();
        QVERIFY(!PendrelTest::saveGrab(&box, QStringLiteral("customspinbox")).isEmpty());
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomSpinBox)
#include "tst_customspinbox.moc"
