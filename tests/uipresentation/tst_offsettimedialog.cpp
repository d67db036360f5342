// The time dialogs: the spin boxes' bounds from the maximum, the minimum in
// whole seconds, frames to and from milliseconds at a rate, Cancel, and the
// copied time shared by every frames dialog.
#include "CCustomSpinBox.h"
#include "COffsetTimeDialog.h"
#include "COffsetTimeDialogFrame.h"
#include "CTimelineValCopyPasteManager.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using PendrelTest::ModalAnswerer;

namespace {
// Looks a box up by its object name among the dialog's descendants. The result is null when the
// dialog has no such box; shown() relies on that to tell a frames dialog from a plain one, while
// type() and bound() dereference it, so they need a name the dialog really has.
CCustomSpinBox *spin(QWidget *dialog, const char *name)
{
    return dialog->findChild<CCustomSpinBox *>(QLatin1String(name));
}

// The value a spin box keeps when the operator types a number.
void type(QWidget *dialog, const char *name, int value)
{
    // setText() emits textChanged but not textEdited, so the dialog's reaction to typing is
    // reached here through the text change.
    spin(dialog, name)->lineEdit()->setText(QString::number(value));
}

// The largest value a spin box takes.
int bound(QWidget *dialog, const char *name)
{
    CCustomSpinBox *box = spin(dialog, name);
    const int before = box->value();
    // The line edit stays silent during the probe. Otherwise the dialog could take the trial value
    // for typed input and move the bounds of the other boxes, and the measurement would change
    // what it measures.
    box->lineEdit()->blockSignals(true);
    // The box clamps a value above its maximum, so reading it back gives the bound. 100000 lies
    // far above the bounds expected here, which end at 59.
    box->setValue(100000);
    const int top = box->value();
    // The old value goes back before signals are released, so neither change is heard through the
    // line edit.
    box->setValue(before);
    box->lineEdit()->blockSignals(false);
    return top;
}

// Writes the boxes as hh:mm:ss, each padded to two digits, with ".frames" unpadded behind it when
// the dialog has a frame box: 1 s and 25 frames read "00:00:01.25".
QString shown(QWidget *dialog)
{
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(spin(dialog, "m_hourSpinner")->value(), 2, 10, QLatin1Char('0'))
                       .arg(spin(dialog, "m_minuteSpinner")->value(), 2, 10, QLatin1Char('0'))
                       .arg(spin(dialog, "m_secondSpinner")->value(), 2, 10, QLatin1Char('0'));
    if (CCustomSpinBox *frames = spin(dialog, "m_frameSpinner"))
        text += QStringLiteral(".%1").arg(frames->value());
    return text;
}
} // namespace

// Each test sets up the dialog, arms a ModalAnswerer and then calls setOffsetsValue(), which opens
// the dialog. The beforePress callback reads or changes the boxes while the dialog is open; the
// answerer then presses the named button, and the results are checked once the call has returned.
// An answerer armed after the call would come too late.
class TestOffsetTimeDialog : public QObject
{
    Q_OBJECT

private slots:
    void theLayoutAndTitle()
    {
        COffsetTimeDialogFrame dialog(nullptr, 0, 86400000);
        ModalAnswerer answerer(QStringLiteral("Cancel"));
        answerer.setBeforePress([](QWidget *shownDialog) { PendrelTest::saveGrab(shownDialog, "frames-dialog"); });
        dialog.setframesMaxValue(24);
        // 3723500 ms is 1 h 2 min 3 s and a half second, which is 12 frames at 24 per second, so
        // the saved picture has a value in each box.
        dialog.setOffsetsValue(3723500, 86400000);
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.title(), QStringLiteral("Cue offset"));
        QCOMPARE(answerer.texts(), (QStringList{"Hour", "Min", "Sec", "Frames"}));
        QCOMPARE(answerer.buttons(), (QStringList{"Copy", "Paste", "Ok", "Cancel"}));

        COffsetTimeDialog plain(nullptr, 0, 86400000, false);
        ModalAnswerer plainAnswerer(QStringLiteral("Cancel"));
        // The caller's title has to survive the opening, in place of the frames dialog's "Cue
        // offset".
        plain.setWindowTitle(QStringLiteral("Set position"));
        plain.setOffsetsValue(0, 1000);
        QCOMPARE(plainAnswerer.title(), QStringLiteral("Set position"));
        QCOMPARE(plainAnswerer.buttons(), (QStringList{"Ok", "Cancel"}));
    }

    // The bounds as the operator changes hours and minutes.
    void boundsFollowTheMaximum_data()
    {
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QString>("atStart"); // hour/minute/second bounds
        // In the hour and minute columns -1 leaves that box as it opened.
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("after");
        // Hour 24 uses up the whole maximum, so minutes and seconds may only be 0; at hour 23 a
        // full 59/59 still fits.
        QTest::newRow("24 hours") << qint64(86400000) << "24/59/59" << 24 << -1 << "24/0/0";
        QTest::newRow("24 hours, back to 23") << qint64(86400000) << "24/59/59" << 23 << -1 << "24/59/59";
        // 90 s is 1:30. At minute 0 the seconds may run to 59, at minute 1 they stop at 30.
        QTest::newRow("90 s") << qint64(90000) << "0/1/59" << -1 << 1 << "0/1/30";
        QTest::newRow("90 s, minute 0") << qint64(90000) << "0/1/59" << -1 << 0 << "0/1/59";
        QTest::newRow("20 s") << qint64(20000) << "0/0/20" << -1 << -1 << "0/0/20";
        // 5415000 ms is 1:30:15. Hour 1 lowers the minute bound to 30, and minute 30 then lowers
        // the second bound to 15.
        QTest::newRow("1:30:15, hour 1") << qint64(5415000) << "1/59/59" << 1 << 30 << "1/30/15";
    }
    void boundsFollowTheMaximum()
    {
        QFETCH(qint64, maximum);
        QFETCH(QString, atStart);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, after);
        COffsetTimeDialog dialog(nullptr, 0, 0, false);
        ModalAnswerer answerer(QStringLiteral("Cancel"));
        QString start;
        QString end;
        answerer.setBeforePress([&](QWidget *d) {
            const auto bounds = [d] {
                return QStringLiteral("%1/%2/%3")
                    .arg(bound(d, "m_hourSpinner"))
                    .arg(bound(d, "m_minuteSpinner"))
                    .arg(bound(d, "m_secondSpinner"));
            };
            // Taken before anything is typed, with all boxes at the zero offset the dialog opens
            // with.
            start = bounds();
            // Hours come before minutes, so the minute is typed under the bound that the hour has
            // set.
            if (hour >= 0)
                type(d, "m_hourSpinner", hour);
            if (minute >= 0)
                type(d, "m_minuteSpinner", minute);
            end = bounds();
        });
        dialog.setOffsetsValue(0, maximum);
        QCOMPARE(start, atStart);
        QCOMPARE(end, after);
    }

    // The same dialog opens twice, first with a maximum of 10 minutes and then of 2 hours. 4800000
    // ms is 1:20:00, which bounds left over from the first opening would cut, since they allow no
    // hours.
    void anOffsetShowsWithinThisUsesMaximum()
    {
        COffsetTimeDialog dialog(nullptr, 0, 0, false);
        QString first;
        QString second;
        {
            ModalAnswerer answerer(QStringLiteral("Cancel"));
            answerer.setBeforePress([&](QWidget *d) { first = shown(d); });
            dialog.setOffsetsValue(300000, 600000);
        }
        ModalAnswerer answerer(QStringLiteral("Cancel"));
        answerer.setBeforePress([&](QWidget *d) { second = shown(d); });
        dialog.setOffsetsValue(4800000, 7200000);
        QCOMPARE(first, QStringLiteral("00:05:00"));
        QCOMPARE(second, QStringLiteral("01:20:00"));
    }

    // Ok compares the minimum in whole seconds; Cancel reports what was shown.
    void okAndCancel_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("offsetSignal"); // "ms accepted" or ""
        QTest::addColumn<int>("notSet");
        // The minimum of 1500 ms counts as 1 s, so 1 s passes although it is 500 ms short.
        QTest::newRow("1500 ms, 1 s") << qint64(1500) << 1 << "Ok" << "1000 true" << 0;
        QTest::newRow("2000 ms, 1 s") << qint64(2000) << 1 << "Ok" << "" << 1;
        QTest::newRow("2000 ms, 2 s") << qint64(2000) << 2 << "Ok" << "2000 true" << 0;
        // Cancel reports the 5000 ms the dialog opened with, not the 7 s typed, and marks it as
        // not accepted.
        QTest::newRow("cancel after a change") << qint64(0) << 7 << "Cancel" << "5000 false" << 0;
        // The minimum is not applied on Cancel: 5000 ms is reported although it lies below 9000,
        // and no signalValueNotSet follows.
        QTest::newRow("cancel below the minimum") << qint64(9000) << 1 << "Cancel" << "5000 false" << 0;
    }
    void okAndCancel()
    {
        QFETCH(qint64, minimum);
        QFETCH(int, seconds);
        QFETCH(QString, press);
        QFETCH(QString, offsetSignal);
        QFETCH(int, notSet);
        COffsetTimeDialog dialog(nullptr, 0, 0, false);
        dialog.setSpinnerMinValues(minimum);
        QStringList offsets;
        // Signals are gathered as text and joined with commas, so one comparison covers their
        // number, time and flag; a second signal would show as an extra entry.
        connect(&dialog, &COffsetTimeDialog::signalOffsetChanged, this, [&](ulong ms, bool accepted) {
            offsets << QStringLiteral("%1 %2").arg(ms).arg(accepted ? "true" : "false");
        });
        QSignalSpy notSetSpy(&dialog, &COffsetTimeDialog::signalValueNotSet);
        ModalAnswerer answerer(press);
        answerer.setBeforePress([&](QWidget *d) { type(d, "m_secondSpinner", seconds); });
        dialog.setOffsetsValue(5000, 60000);
        QVERIFY(answerer.pressed());
        QCOMPARE(offsets.join(QLatin1Char(',')), offsetSignal);
        QCOMPARE(notSetSpy.count(), notSet);
        // Holds for a refused value too: Ok below the minimum still closes the dialog.
        QVERIFY(!dialog.isVisible());
    }

    // Frames from the offset's milliseconds and back at Ok; rates below one
    // frame per second offer no frames and add none.
    void framesAtARate_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<int>("frameBound");
        QTest::addColumn<qint64>("okMs");
        // The 980 ms past the second give 980 * 26 / 1000 = 25.48, cut to frame 25. Back again, 25
        // * 1000 / 26 = 961.5 is rounded up to 962, so Ok yields 1962 and not the original 1980.
        QTest::newRow("26 fps") << 26.0 << qint64(1980) << "00:00:01.25" << 25 << qint64(1962);
        // Frame 23 starts at 958.33 ms. Rounded up to 959 it reads as frame 23 again; 958 would
        // fall back to frame 22.
        QTest::newRow("24 fps") << 24.0 << qint64(959) << "00:00:00.23" << 23 << qint64(959);
        QTest::newRow("24 fps, whole second") << 24.0 << qint64(61000) << "00:01:01.0" << 23 << qint64(61000);
        // Without frames the 980 ms are dropped, and Ok reports the whole second.
        QTest::newRow("rate 0") << 0.0 << qint64(1980) << "00:00:01.0" << 0 << qint64(1000);
        QTest::newRow("rate 0.5") << 0.5 << qint64(1980) << "00:00:01.0" << 0 << qint64(1000);
    }
    void framesAtARate()
    {
        QFETCH(double, rate);
        QFETCH(qint64, offset);
        QFETCH(QString, shownText);
        QFETCH(int, frameBound);
        QFETCH(qint64, okMs);
        COffsetTimeDialogFrame dialog(nullptr, 0, 0);
        QSignalSpy offsets(&dialog, &COffsetTimeDialog::signalOffsetChanged);
        // The rate is set before opening, because the offset's milliseconds are turned into frames
        // with it.
        dialog.setframesMaxValue(rate);
        ModalAnswerer answerer(QStringLiteral("Ok"));
        QString text;
        // Starts at -1 so that a callback that never ran cannot pass for the bound 0 of the low
        // rates.
        int top = -1;
        answerer.setBeforePress([&](QWidget *d) {
            text = shown(d);
            top = bound(d, "m_frameSpinner");
        });
        dialog.setOffsetsValue(offset, 3600000);
        QCOMPARE(text, shownText);
        QCOMPARE(top, frameBound);
        // The count is checked first, since at(0) below needs a recorded signal.
        QCOMPARE(offsets.count(), 1);
        QCOMPARE(offsets.at(0).at(0).toULongLong(), quint64(okMs));
        QCOMPARE(offsets.at(0).at(1).toBool(), true);
    }

    // The frames dialog also refuses a time below the minimum.
    void framesBelowTheMinimumAreNotSet()
    {
        COffsetTimeDialogFrame dialog(nullptr, 0, 0);
        dialog.setframesMaxValue(24);
        dialog.setSpinnerMinValues(30000);
        QSignalSpy offsets(&dialog, &COffsetTimeDialog::signalOffsetChanged);
        QSignalSpy notSet(&dialog, &COffsetTimeDialog::signalValueNotSet);
        ModalAnswerer answerer(QStringLiteral("Ok"));
        // 29500 ms is 29 s and 12 frames, one whole second under the minimum of 30 s.
        dialog.setOffsetsValue(29500, 90000);
        QCOMPARE(offsets.count(), 0);
        QCOMPARE(notSet.count(), 1);
    }

    // One copied time for every frames dialog; copying zeros changes nothing
    // that Paste could use.
    void copyAndPasteAcrossDialogs()
    {
        COffsetTimeDialogFrame first(nullptr, 0, 0);
        COffsetTimeDialogFrame second(nullptr, 0, 0);
        first.setframesMaxValue(24);
        second.setframesMaxValue(24);
        // Starts as true, so the check below passes only if the callback really found Paste
        // disabled.
        bool pasteBefore = true;
        {
            ModalAnswerer answerer(QStringLiteral("Cancel"));
            answerer.setBeforePress([&](QWidget *d) {
                pasteBefore = d->findChild<QPushButton *>(QStringLiteral("m_pasteBtn"))->isEnabled();
                d->findChild<QPushButton *>(QStringLiteral("m_copyBtn"))->click();
                // A failing QVERIFY returns from the lambda alone; the failure is recorded, but
                // the test function goes on.
                QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("m_pasteBtn"))->isEnabled());
            });
            first.setOffsetsValue(0, 3600000);
        }
        QVERIFY(!pasteBefore);
        QVERIFY(!CTimelineValCopyPasteManager::isTimeLineValCopied());
        {
            ModalAnswerer answerer(QStringLiteral("Cancel"));
            answerer.setBeforePress([&](QWidget *d) {
                d->findChild<QPushButton *>(QStringLiteral("m_copyBtn"))->click();
                QVERIFY(d->findChild<QPushButton *>(QStringLiteral("m_pasteBtn"))->isEnabled());
            });
            // 754500 ms is 12 min 34 s and 500 ms, which is 12 frames at 24 per second.
            first.setOffsetsValue(754500, 3600000);
        }
        QVERIFY(CTimelineValCopyPasteManager::isTimeLineValCopied());
        QSignalSpy offsets(&second, &COffsetTimeDialog::signalOffsetChanged);
        // The second dialog was made before anything was copied, and click() does nothing on a
        // disabled button, so Paste is enabled from the shared state before opening.
        second.setPasteBtnEnable(CTimelineValCopyPasteManager::isTimeLineValCopied());
        ModalAnswerer answerer(QStringLiteral("Ok"));
        QString pasted;
        answerer.setBeforePress([&](QWidget *d) {
            d->findChild<QPushButton *>(QStringLiteral("m_pasteBtn"))->click();
            pasted = shown(d);
        });
        second.setOffsetsValue(0, 3600000);
        QCOMPARE(pasted, QStringLiteral("00:12:34.12"));
        // At 24 per second 12 frames are exactly 500 ms, so the pasted time comes back without
        // rounding.
        QCOMPARE(offsets.at(0).at(0).toULongLong(), 754500ull);
        // The copied time belongs to the class and outlives both dialogs, so it is put back to
        // zeros for whatever runs next in this process.
        CTimelineValCopyPasteManager::setValue(0, 0, 0, 0);
    }
};

PENDREL_GUI_TEST_MAIN(TestOffsetTimeDialog)
#include "tst_offsettimedialog.moc"
