// The show editor's dialogs: the placeholder kind dialog, and the
// alternative-content dialog with its checks, what it writes into an input,
// its macro list and the PID detection polled on the simulator.
#include "CAlternativeClipModel.h"
#include "CApplication.h"
#include "CCredentialManager.h"
#include "CCueModel.h"
#include "CCustomAddInputClipDialog.h"
#include "CErrorMessageMapManager.h"
#include "CInputClip.h"
#include "CModelFactory.h"
#include "CPlaceHolderKindDialog.h"
#include "CProgressIndicator.h"
#include "CSimFault.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "ContentRoadFixture.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "TestLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace PendrelTest;

namespace {
// Finds a descendant at any depth by object name and type. findChild gives null if either differs,
// and the callers dereference the result at once, so the names used in these tests have to match
// the object names set in the dialogs.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QLineEdit *line(QWidget *dialog, const char *name)
{
    return child<QLineEdit>(dialog, name);
}

// Reads the widget's own hidden flag. isVisible() would not do here, because it is false for every
// child of a dialog that was never shown, and several tests call the Ok slot without showing the
// dialog.
bool shown(QWidget *dialog, const char *name)
{
    return !child<QWidget>(dialog, name)->isHidden();
}

// Takes the expected text from the same map by code, so the comparisons hold whatever the wording
// of the error is.
QString errorText(int code)
{
    return CErrorMessageMapManager::instance()->getErrorInfo(code).getErrorDescription();
}

// Keeps the row order, so comparing the result checks order and number of entries as well as their
// texts.
QStringList items(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}
} // namespace

// Each test builds its own dialog, while the fixture is one member shared by all of them. It is
// opened before and closed after each test function, and for data-driven tests around each row, so
// the request counts and simulator state a test relies on belong to that opening.
class TestRoadShowEditorDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        // A failure here keeps Qt Test from running the test function, so no dialog is built
        // without an open fixture.
        QVERIFY(m_road.openAsAdministrator());
    }
    void cleanup()
    {
        // Qt Test calls cleanup() even when a QCOMPARE or QVERIFY has left the test function
        // early, so closing belongs here and not at the end of each test.
        m_road.closeAsAdministrator();
    }

    void kindPreselection_data();
    void kindPreselection();
    void kindStatus_data();
    void kindStatus();
    void alternativeValidation_data();
    void alternativeValidation();
    void alternativeReadsBackTrimmedAndLan2();
    void alternativeShowsErrorTextForZero();
    void alternativeMacroListEitherOrder_data();
    void alternativeMacroListEitherOrder();
    void detectionPollsUntilListsArrive();
    void detectionStatusRefused();
    void closingEndsPolling();
    void grabsInOtherLanguages();

private:
    // Has to be called before the dialog under test asks for its macro list.
    void setMacros(const std::vector<std::string> &macros);
    ContentRoadFixture m_road;
};

// "stored" goes into setCurrentText() and "selected" is what getSelectedText() must then return.
// Case does not matter, a part of a name is enough ("ADVERT" gives "Advertisement"), empty text
// gives the first kind, and an unknown kind leaves the selection empty instead of falling back to
// the first.
void TestRoadShowEditorDialogs::kindPreselection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("lower case") << "feature" << "Feature";
    QTest::newRow("empty") << "" << "Feature";
    QTest::newRow("part") << "ADVERT" << "Advertisement";
    QTest::newRow("psa") << "psa" << "PSA";
    QTest::newRow("unknown") << "documentary" << "";
}

void TestRoadShowEditorDialogs::kindPreselection()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    CPlaceHolderKindDialog dialog;
    dialog.setCurrentText(stored);
    QCOMPARE(dialog.getSelectedText(), selected);
    // The order is part of the check: kindStatus() picks its entry by index.
    QCOMPARE(items(child<QComboBox>(&dialog, "m_kindComboBox")),
        (QStringList {"Feature", "Trailer", "Advertisement", "Teaser", "PSA", "Policy", "Rating", "Short", "Test",
            "Break", "Transitional"}));
}

// Only Ok may report true. Cancel and the cross both count as leaving the dialog without a choice.
void TestRoadShowEditorDialogs::kindStatus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("status");
    QTest::newRow("ok") << "Ok" << true;
    QTest::newRow("cancel") << "Cancel" << false;
    QTest::newRow("cross") << "m_crossButton" << false;
}

// The selection is changed while the dialog is open, then one of three buttons closes it.
// getSelectedText() returns the new kind in all three rows, even after Cancel, so a caller has to
// ask getStatus() before using the text.
void TestRoadShowEditorDialogs::kindStatus()
{
    QFETCH(QString, button);
    QFETCH(bool, status);
    CPlaceHolderKindDialog dialog;
    dialog.setCurrentText(QStringLiteral("trailer"));
    // Must exist before exec(), which blocks in its own event loop until something closes the
    // dialog.
    ModalAnswerer answer(button);
    answer.setBeforePress([&](QWidget *shownDialog) {
        // Index 3 is "Teaser" (Feature 0, Trailer 1, Advertisement 2). It differs from the
        // preselected "Trailer", so the final comparison proves that the change was taken over.
        child<QComboBox>(shownDialog, "m_kindComboBox")->setCurrentIndex(3);
        if (status)
            saveGrab(shownDialog, QStringLiteral("placeholder-kind-dialog"));
    });
    dialog.exec();
    QVERIFY(answer.answered());
    QVERIFY(answer.texts().contains(QStringLiteral("Select new kind")));
    QCOMPARE(dialog.getStatus(), status);
    QCOMPARE(dialog.getSelectedText(), QStringLiteral("Teaser"));
}

// "errors" lists what must be reported, in the order the test collects it: address label, port
// label, then "pids" for the status text. The rows fix the limits: a port from 1 to 65535, an
// address whose first part is not 0 and whose parts stay within 255. A PID may be empty, AUTO or a
// number such as 1 or 65535, but not 0 or 70000. DISABLE passes for text and is refused for audio.
void TestRoadShowEditorDialogs::alternativeValidation_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("audio");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("errors");
    const QString ok = QStringLiteral("10.0.0.1");
    const QString port = QStringLiteral("5000");
    const QStringList none;
    const QStringList ip {"m_ipErrorLabel"};
    const QStringList portError {"m_portErrorLabel"};
    const QStringList pids {"pids"};
    QTest::newRow("all valid") << ok << port << "" << "" << "" << none;
    QTest::newRow("first part 0") << "0.1.2.3" << port << "" << "" << "" << ip;
    QTest::newRow("empty address") << "" << port << "" << "" << "" << ip;
    QTest::newRow("part above 255") << "256.1.1.1" << port << "" << "" << "" << ip;
    QTest::newRow("port 0") << ok << "0" << "" << "" << "" << portError;
    QTest::newRow("empty port") << ok << "" << "" << "" << "" << portError;
    QTest::newRow("port 65535") << ok << "65535" << "" << "" << "" << none;
    QTest::newRow("port 65536") << ok << "65536" << "" << "" << "" << portError;
    QTest::newRow("letters, no lists") << ok << port << "abc" << "" << "" << pids;
    QTest::newRow("letters in text, no lists") << ok << port << "" << "" << "xy" << pids;
    QTest::newRow("audio AUTO") << ok << port << "AUTO" << "AUTO" << "AUTO" << none;
    QTest::newRow("text DISABLE") << ok << port << "" << "" << "DISABLE" << none;
    QTest::newRow("audio DISABLE") << ok << port << "DISABLE" << "" << "" << pids;
    QTest::newRow("numbers") << ok << port << "100" << "1" << "65535" << none;
    QTest::newRow("70000") << ok << port << "" << "70000" << "" << pids;
    // Three faults at once must give three reports, so the checks may not stop at the first
    // failure.
    QTest::newRow("address and pids") << "" << "" << "0" << "" << "" << (QStringList {"m_ipErrorLabel",
        "m_portErrorLabel", "pids"});
}

void TestRoadShowEditorDialogs::alternativeValidation()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, audio);
    QFETCH(QString, video);
    QFETCH(QString, text);
    QFETCH(QStringList, errors);
    CCustomAddInputClipDialog dialog(nullptr, false, true);
    // Description and duration are made valid first, so that only the address, port and PIDs
    // decide the outcome. The two label checks near the end confirm it.
    line(&dialog, "m_descriptionTextBox")->setText(QStringLiteral("Live"));
    child<QSpinBox>(&dialog, "m_secondSpinner")->setValue(5);
    child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(true);
    line(&dialog, "m_ipAddressTextBox")->setText(address);
    line(&dialog, "m_portTextBox")->setText(port);
    line(&dialog, "m_audioPidTextBox")->setText(audio);
    line(&dialog, "m_videoPidTextBox")->setText(video);
    line(&dialog, "m_textPidTextBox")->setText(text);
    // The slot is called directly, with no exec() or show(). A new dialog's result is Rejected, so
    // Accepted can only come from this call.
    dialog.slotOkButtonPressed();

    QStringList found;
    // The labels are visited in the same order as in the data rows, because the lists are compared
    // element by element.
    for (const char *label : {"m_ipErrorLabel", "m_portErrorLabel"})
        if (shown(&dialog, label))
            found.append(QLatin1String(label));
    // PID errors have no label of their own here and are recognised by the status text. The
    // comparison is with the English wording, so the English language must be loaded.
    if (child<QLabel>(&dialog, "m_statusLabel")->text() == QLatin1String("Enter valid pids"))
        found.append(QStringLiteral("pids"));
    QCOMPARE(found, errors);
    QVERIFY(!shown(&dialog, "m_descriptionErrorLabel"));
    QVERIFY(!shown(&dialog, "m_durationErrorLabel"));
    // Checks both directions: any error keeps the dialog from being accepted, and no error must
    // accept it.
    QCOMPARE(dialog.result() == QDialog::Accepted, errors.isEmpty());
}

// Takes one dialog through two refused attempts and an accepted one, then reads the input back.
// Reusing the dialog also shows that an earlier error does not stick.
void TestRoadShowEditorDialogs::alternativeReadsBackTrimmedAndLan2()
{
    CCustomAddInputClipDialog dialog(nullptr, false, true);
    dialog.setTitleList({QStringLiteral("Lobby")});

    // The trimmed text is compared with the titles; a zero duration is refused.
    line(&dialog, "m_descriptionTextBox")->setText(QStringLiteral("  Lobby "));
    // "  Lobby " trims to "Lobby", which is already in the title list, and no duration has been
    // set, so both labels must appear after the same press.
    dialog.slotOkButtonPressed();
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(child<QLabel>(&dialog, "m_descriptionErrorLabel")->text(), QStringLiteral("Enter unique description"));
    QVERIFY(shown(&dialog, "m_descriptionErrorLabel"));
    QVERIFY(shown(&dialog, "m_durationErrorLabel"));
    // Blanks only trim to an empty text, which gets a message different from the one for a
    // duplicate title.
    line(&dialog, "m_descriptionTextBox")->setText(QStringLiteral("   "));
    dialog.slotOkButtonPressed();
    QCOMPARE(child<QLabel>(&dialog, "m_descriptionErrorLabel")->text(), QStringLiteral("Enter valid description"));

    line(&dialog, "m_descriptionTextBox")->setText(QStringLiteral("  Lobby 2 "));
    // 3723999 ms is 1 h 2 min 3 s and 999 ms. The dialog keeps whole seconds, so 3723000 is
    // expected back.
    dialog.setDuration(3723999);
    child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(true);
    child<QRadioButton>(&dialog, "m_lan2RadioButton")->setChecked(true);
    line(&dialog, "m_ipAddressTextBox")->setText(QStringLiteral("10.0.0.1"));
    line(&dialog, "m_portTextBox")->setText(QStringLiteral("5000"));
    line(&dialog, "m_audioPidTextBox")->setText(QStringLiteral("AUTO"));
    line(&dialog, "m_textPidTextBox")->setText(QStringLiteral("DISABLE"));
    child<QSpinBox>(&dialog, "m_audioDelaySpinner")->setValue(-2500);
    dialog.slotOkButtonPressed();
    // QCOMPARE needs the same type on both sides, hence the cast of the enum to int.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // This label was shown by the refused attempts, so a valid duration has to hide it again.
    QVERIFY(!shown(&dialog, "m_durationErrorLabel"));

    CInputClip clip;
    dialog.getInputClipInfo(clip);
    QCOMPARE(clip.getTitle(), QStringLiteral("Lobby 2"));
    QCOMPARE(clip.getDurationInMilliseconds(), 3723000ULL);
    QCOMPARE(clip.getNetworkInterface(), QStringLiteral("LAN 2"));
    QCOMPARE(clip.getInputType(), QStringLiteral("LIVE_IP_STREAMING"));
    QCOMPARE(clip.getContentKind(), QStringLiteral("input"));
    QCOMPARE(clip.getSourceIpAddress(), QStringLiteral("10.0.0.1"));
    QCOMPARE(clip.getSourcePort(), 5000);
    QCOMPARE(clip.getAudioPID(), QStringLiteral("AUTO"));
    QCOMPARE(clip.getTextPID(), QStringLiteral("DISABLE"));
    // The spinner was given -2500, so the delay does not pass through unchanged: -2000 is what the
    // input must receive.
    QCOMPARE(clip.getAudioDelayInMilliseconds(), -2000);

    // The input type follows the check box at the time of reading. The same clip is filled again,
    // so LIVE_IP_STREAMING has to be overwritten and not just left alone.
    child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(false);
    dialog.getInputClipInfo(clip);
    QCOMPARE(clip.getInputType(), QStringLiteral("ALT_INPUT"));
}

// Loads an existing input into the dialog and reads it back. The error label carries the text for
// code 0 although nothing has failed.
void TestRoadShowEditorDialogs::alternativeShowsErrorTextForZero()
{
    CInputClip clip;
    clip.setTitle(QStringLiteral("Camera"));
    clip.setInputType(QStringLiteral("LIVE_IP_STREAMING"));
    clip.setNetworkInterface(QStringLiteral("LAN 2"));
    clip.setSourceIpAddress(QStringLiteral("239.1.1.1"));
    clip.setSourcePort(5000);
    clip.setVideoPID(QStringLiteral("256"));
    // This is 138 h 53 min 20 s, more than the hour field can hold. The field is expected to stop
    // at 99.
    clip.setDurationInMilliseconds(500000000ULL);
    CCustomAddInputClipDialog dialog(nullptr, true, true);
    dialog.setInputClipInfo(&clip);
    QCOMPARE(dialog.getNetworkSource(), QStringLiteral("LAN 2"));
    QCOMPARE(child<QLabel>(&dialog, "m_errorLabel")->text(), errorText(0));
    // Nobody ticks the live check box in this test, so the group can only be enabled through the
    // clip's input type.
    QVERIFY(child<QWidget>(&dialog, "m_liveIpGroupBox")->isEnabled());
    QCOMPARE(child<QSpinBox>(&dialog, "m_hourSpinner")->value(), 99);
    // A fresh clip is used, so the values compared below must have come out of the dialog and
    // cannot be left over from the clip loaded into it.
    CInputClip back;
    dialog.getInputClipInfo(back);
    QCOMPARE(back.getVideoPID(), QStringLiteral("256"));
    QCOMPARE(back.getSourceIpAddress(), QStringLiteral("239.1.1.1"));
}

// Replaces the simulator's whole macro list, going through access() to reach its state.
void TestRoadShowEditorDialogs::setMacros(const std::vector<std::string> &macros)
{
    m_road.sim().state().access([&](CSimStateData &data) { data.projector.allMacros = macros; });
}

// The macro list reaches the dialog asynchronously, so an input may be set before or after it.
// Both orders must end with the same list and the same selection.
void TestRoadShowEditorDialogs::alternativeMacroListEitherOrder_data()
{
    QTest::addColumn<bool>("listFirst");
    QTest::newRow("list first") << true;
    QTest::newRow("input first") << false;
}

void TestRoadShowEditorDialogs::alternativeMacroListEitherOrder()
{
    QFETCH(bool, listFirst);
    // Four names are stored but three are expected in the box: the empty one is dropped. "scope 2"
    // is close to "Scope" and must not be selected in its place.
    setMacros({"Flat", "", "Scope", "scope 2"});
    CCustomAddInputClipDialog dialog(nullptr, true, false);
    CInputClip clip;
    clip.setTitle(QStringLiteral("Camera"));
    clip.setProjectorMacro(QStringLiteral("Scope"));
    auto *macros = child<QComboBox>(&dialog, "m_macroComboBox");
    // QTRY_COMPARE runs the event loop while it waits, which lets the list arrive before the input
    // is set.
    if (listFirst)
        QTRY_COMPARE(macros->count(), 3);
    dialog.setInputClipInfo(&clip);
    // Proves that the "input first" row really has this order: no event loop has run since the
    // dialog was built, so the box must still be empty. Without this check the row could silently
    // repeat the other one.
    QVERIFY(listFirst || macros->count() == 0);
    QTRY_COMPARE(items(macros), (QStringList {"Flat", "Scope", "scope 2"}));
    // In the "input first" row the macro was set while the box was empty, so the dialog has to
    // remember it until the list arrives.
    QCOMPARE(macros->currentText(), QStringLiteral("Scope"));
}

// Follows a detection from the click to the filled lists: one start request, two status answers
// that say it is still running, and a third that brings the PIDs. The test drives both the poll
// timer and the simulator's clock, so it does not wait real seconds between polls.
void TestRoadShowEditorDialogs::detectionPollsUntilListsArrive()
{
    CAlternativeClipModel *model = CModelFactory::instance()->getAlternativeClipModel();
    // The spies are attached before the dialog can send anything. They count only from here on,
    // which is why the expected sizes start at 1.
    QSignalSpy started(model, &CAlternativeClipModel::signalStartLiveIpStreamingDetection);
    QSignalSpy polled(model, &CAlternativeClipModel::signalGetLiveIpStreamingDetectionStatus);
    CCustomAddInputClipDialog dialog(nullptr, false, false);
    // The indicator is checked with isVisible(), which is true only when the dialog itself is
    // shown.
    dialog.show();
    child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(true);
    line(&dialog, "m_ipAddressTextBox")->setText(QStringLiteral("239.1.1.1"));
    line(&dialog, "m_portTextBox")->setText(QStringLiteral("5000"));
    auto *fromList = child<QRadioButton>(&dialog, "m_selectFromListRadioButton");
    auto *status = child<QLabel>(&dialog, "m_statusLabel");
    auto *indicator = child<CProgressIndicator>(&dialog, "m_progressIndicator");
    // click() also emits clicked(), which setChecked() would not.
    fromList->click();
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 1, 10000);
    QCOMPARE(m_road.requests("StartLiveIpStreamingDetection"), std::size_t(1));
    QTRY_COMPARE(status->text(), QStringLiteral("Updating PID Lists"));
    QVERIFY(indicator->isVisible() && indicator->isAnimated());
    QCOMPARE(child<QStackedWidget>(&dialog, "m_pidStack")->currentIndex(), 1);
    QVERIFY(child<QRadioButton>(&dialog, "m_lan1RadioButton")->isChecked());
    QVERIFY(fromList->isChecked());

    // Two answers while the detection runs, each followed by the next
    // request a second later; then the lists.
    for (int answer = 1; answer <= 2; ++answer) {
        // Each status answer adds one entry to the spy, so its size tells which round the
        // detection is in.
        QTRY_COMPARE_WITH_TIMEOUT(polled.size(), answer, 10000);
        // The test fires the timer itself: stopped as soon as it runs.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.pollTimer()->isActive(), 10000);
        dialog.pollTimer()->stop();
        // Argument 1 of the signal is the detection status; argument 0 is the result code, which
        // detectionStatusRefused() reads.
        QVERIFY(polled.last().at(1).value<CLiveIpStreamingDetectionStatus>().getIsRunning());
        QCOMPARE(dialog.pollTimer()->interval(), 1000);
        QVERIFY(dialog.pollTimer()->isSingleShot());
        // The simulator's clock moves by the same 1000 ms as the stopped timer's interval, then
        // the slot sends the request the timer would have sent. After two rounds the clock has
        // advanced 2000 ms and the next answer ends the detection.
        m_road.sim().clock().advance(1000);
        dialog.slotStartPoll();
    }
    QTRY_COMPARE_WITH_TIMEOUT(polled.size(), 3, 10000);
    QTRY_COMPARE(status->text(), QStringLiteral("PID lists updated"));
    // Once the lists are in, nothing may start the timer again. The request count below confirms
    // that there was exactly one request per answer.
    QVERIFY(!dialog.pollTimer()->isActive());
    QCOMPARE(m_road.requests("GetLiveIpStreamingDetectionStatus"), std::size_t(3));
    QVERIFY(items(child<QComboBox>(&dialog, "m_audioPidComboBox")).size() > 0);
    QVERIFY(items(child<QComboBox>(&dialog, "m_videoPidComboBox")).size() > 0);
    QVERIFY(items(child<QComboBox>(&dialog, "m_textPidComboBox")).size() > 0);
    QCOMPARE(status->text(), QStringLiteral("PID lists updated"));
    QVERIFY(status->styleSheet().contains(QLatin1String("green")));
    QVERIFY(!indicator->isVisible());
    saveGrab(&dialog, QStringLiteral("alternative-content-detected-pids"));

    // A PID typed as a detected one of its kind passes.
    const QString audio = child<QComboBox>(&dialog, "m_audioPidComboBox")->currentText();
    child<QRadioButton>(&dialog, "m_manualRadioButton")->click();
    // Switching to manual entry carries the PID chosen in the list over into the text field, and
    // the status text from the detection is cleared.
    QCOMPARE(line(&dialog, "m_audioPidTextBox")->text(), audio);
    QVERIFY(status->text().isEmpty());

    // The same source again: no new detection. A status request sent after
    // it is answered after anything sent before it.
    fromList->click();
    dialog.slotStartPoll();
    QTRY_COMPARE_WITH_TIMEOUT(polled.size(), 4, 10000);
    QCOMPARE(m_road.requests("StartLiveIpStreamingDetection"), std::size_t(1));
    dialog.close();
}

// A refused status request must end the polling: the error text is shown, the indicator and status
// text go away, and no second request follows.
void TestRoadShowEditorDialogs::detectionStatusRefused()
{
    const unsigned int code = CSimResultCodes::value(SimResult::InUse);
    // Set before the click, so that the very first status request meets the fault.
    QVERIFY(m_road.sim().faults().add("GetLiveIpStreamingDetectionStatus", CSimFault::result(code), 1));
    CAlternativeClipModel *model = CModelFactory::instance()->getAlternativeClipModel();
    QSignalSpy polled(model, &CAlternativeClipModel::signalGetLiveIpStreamingDetectionStatus);
    CCustomAddInputClipDialog dialog(nullptr, false, false);
    dialog.show();
    child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(true);
    line(&dialog, "m_ipAddressTextBox")->setText(QStringLiteral("239.1.1.2"));
    line(&dialog, "m_portTextBox")->setText(QStringLiteral("5000"));
    child<QRadioButton>(&dialog, "m_selectFromListRadioButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(polled.size(), 1, 10000);
    QCOMPARE(polled.first().first().toInt(), int(code));
    QTRY_COMPARE(child<QLabel>(&dialog, "m_errorLabel")->text(), errorText(int(code)));
    QVERIFY(!dialog.pollTimer()->isActive());
    // The dialog is shown, so a false isVisible() means that the indicator itself was hidden.
    QVERIFY(!child<CProgressIndicator>(&dialog, "m_progressIndicator")->isVisible());
    QVERIFY(child<QLabel>(&dialog, "m_statusLabel")->text().isEmpty());
    QCOMPARE(m_road.requests("GetLiveIpStreamingDetectionStatus"), std::size_t(1));
}

// Cancels the dialog at the moment when a poll is pending: one answer has arrived and the timer is
// running towards the next request. After closing, the timer must be stopped and the request count
// still 1.
void TestRoadShowEditorDialogs::closingEndsPolling()
{
    CAlternativeClipModel *model = CModelFactory::instance()->getAlternativeClipModel();
    QSignalSpy polled(model, &CAlternativeClipModel::signalGetLiveIpStreamingDetectionStatus);
    CCustomAddInputClipDialog dialog(nullptr, false, false);
    ModalAnswerer answer(QStringLiteral("Cancel"));
    bool polling = false;
    // Runs inside exec(), before the button is pressed. The captured locals stay valid because
    // exec() returns before they go out of scope.
    answer.setBeforePress([&](QWidget *shownDialog) {
        child<QCheckBox>(shownDialog, "m_liveIpCheckBox")->setChecked(true);
        line(shownDialog, "m_ipAddressTextBox")->setText(QStringLiteral("239.1.1.1"));
        line(shownDialog, "m_portTextBox")->setText(QStringLiteral("5000"));
        child<QRadioButton>(shownDialog, "m_selectFromListRadioButton")->click();
        // The waits run nested event loops, so answers still arrive here. A failing QVERIFY would
        // only leave the lambda, so the outcome is kept in a flag and checked after exec(). The
        // second wait starts only if the first succeeded.
        polling = QTest::qWaitFor([&] { return polled.size() == 1; }, 10000) && QTest::qWaitFor([&] { return dialog.pollTimer()->isActive(); });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(polling);
    // Only the timer asks again, and it is stopped.
    QVERIFY(!dialog.pollTimer()->isActive());
    QCOMPARE(m_road.requests("GetLiveIpStreamingDetectionStatus"), std::size_t(1));
}

// Saves pictures of both dialogs in each language and compares nothing itself.
void TestRoadShowEditorDialogs::grabsInOtherLanguages()
{
    for (const char *language : {"de", "jp"}) {
        // The language is loaded before the dialogs are built, and the inner block destroys them
        // before it changes again.
        CApplication::loadLanguageSettings(QLatin1String(language));
        {
            CCustomAddInputClipDialog dialog(nullptr, true, true);
            dialog.show();
            child<QCheckBox>(&dialog, "m_liveIpCheckBox")->setChecked(true);
            // No address or port has been entered, so Ok is refused and the picture includes the
            // error labels, whose translated texts need room too.
            dialog.slotOkButtonPressed();
            // The layouts take the shown error labels in.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            saveGrab(&dialog, QStringLiteral("alternative-content-%1").arg(QLatin1String(language)));
            CPlaceHolderKindDialog kind;
            kind.show();
            saveGrab(&kind, QStringLiteral("placeholder-kind-%1").arg(QLatin1String(language)));
        }
        // The language applies to the whole application. Other tests compare with English texts
        // such as "Enter valid pids", so it has to be put back.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
}

// The class uses Q_OBJECT inside a .cpp file, so moc's output is included below, where the class
// definition is already known.
PENDREL_GUI_TEST_MAIN(TestRoadShowEditorDialogs)
#include "tst_roadshoweditordialogs.moc"
