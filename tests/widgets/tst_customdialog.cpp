/*
 * Checks the frameless dialog frame with its own title row and the message box built on it. The
 * frame is driven by synthetic mouse events that drag it. The message box blocks inside
 * showMessageBox(), so a helper object created beforehand presses a button for the test and first
 * runs a callback in which the open box can be examined. What the callback finds is checked there
 * or handed out through captured variables. Child widgets are looked up by object name, so those
 * names are part of what the tests depend on.
 */
#include "CCustomDialog.h"
#include "CCustomMessageBox.h"
#include "CCustomPushButton.h"
#include "CUtil.h"
#include "ModalAnswerer.h"
#include "ModalDialogCloser.h"
#include "MouseEvents.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A dialog frame with some content, as a subclass builds it.
class FramedDialog : public CCustomDialog
{
public:
    // Passes its content through setLayout(), as a real dialog would; the frame has to keep the
    // title row above it.
    explicit FramedDialog(QWidget *parent, bool cross = true) : CCustomDialog(parent, cross)
    {
        setWindowTitle(QStringLiteral("Framed"));
        auto *content = new QVBoxLayout;
        content->addWidget(new QLabel(QStringLiteral("Content")));
        setLayout(content);
    }
};

// Searches by object name through all levels of children, which leaves out the cross and the icon
// button.
QList<CCustomPushButton *> boxButtons(QWidget *box)
{
    return box->findChildren<CCustomPushButton *>(QStringLiteral("CCustomMessageBoxButton"));
}

// The disabled button beside the message that carries the icon.
QPushButton *iconButton(QWidget *box)
{
    // The icon button has no name to search for, so it is recognised as the disabled button that
    // is not the cross. The result is null if there is none.
    const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->isEnabled() && button->objectName() != QLatin1String("m_crossButton"))
            return button;
    }
    return nullptr;
}

} // namespace

class TestCustomDialog : public QObject
{
    Q_OBJECT
private slots:
    // The frame is a window of its own even with a parent, and the title
    // row holds the title and the cross above the content.
    void frameIsAWindowWithItsTitleRow()
    {
        // Declared before the dialogs, so it is destroyed after them and does not delete its
        // children on the stack.
        QWidget page;
        FramedDialog dialog(&page);
        QVERIFY(dialog.isWindow());
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        dialog.show();
        auto *title = dialog.findChild<QLabel *>(QStringLiteral("m_windowTitle"));
        auto *cross = dialog.findChild<QPushButton *>(QStringLiteral("m_crossButton"));
        QVERIFY(title && cross);
        QCOMPARE(title->text(), QStringLiteral("Framed"));
        QVERIFY(cross->isVisible());
        QVERIFY(cross->geometry().left() > title->geometry().left());
        // Takes the last label as the content, which relies on the title label coming earlier
        // among the dialog's children.
        auto *content = dialog.findChildren<QLabel *>().constLast();
        QVERIFY(content->geometry().top() >= title->geometry().bottom());
        QVERIFY(!PendrelTest::saveGrab(&dialog, QStringLiteral("frame")).isEmpty());

        FramedDialog withoutCross(&page, false);
        withoutCross.show();
        // The cross exists here as well and is merely hidden; the lookup is used without a null
        // check.
        QVERIFY(!withoutCross.findChild<QPushButton *>(QStringLiteral("m_crossButton"))->isVisible());
    }

    // A frame that never got its layout is deleted without leaking its
    // title row (the sanitizer's leak check runs at exit).
    void frameWithoutLayout()
    {
        // Created with new so that the deletion, which is what this test is about, happens at a
        // visible point.
        auto *dialog = new CCustomDialog(nullptr, false);
        dialog->setWindowTitle(QStringLiteral("Never laid out"));
        delete dialog;
    }

    // Pressing on the background or the title and moving drags the dialog
    // so that the grabbed point stays under the pointer; a move without a
    // press, or after the release, does nothing.
    void drag()
    {
        FramedDialog dialog(nullptr);
        dialog.move(100, 100);
        dialog.show();
        // Read back after show() instead of assuming (100, 100), since the platform may place the
        // window differently.
        const QPoint start = dialog.pos();
        auto *title = dialog.findChild<QLabel *>(QStringLiteral("m_windowTitle"));

        // No button has been pressed yet, so there is no grabbed point to follow.
        PendrelTest::send(&dialog, PendrelTest::mouseMove(&dialog, QPoint(40, 30), Qt::NoButton));
        QCOMPARE(dialog.pos(), start);

        PendrelTest::send(title, PendrelTest::mousePress(title, QPoint(5, 5)));
        // The press goes to the title but the moves go to the dialog, so the point is converted to
        // the dialog's coordinates. The offsets below are then pure distances.
        const QPoint grabbed = title->mapTo(&dialog, QPoint(5, 5));
        PendrelTest::send(&dialog, PendrelTest::mouseMove(&dialog, grabbed + QPoint(20, 15)));
        QCOMPARE(dialog.pos(), start + QPoint(20, 15));
        // Positions are relative to the dialog, which has already moved by (20, 15). Adding (-30,
        // 5) gives (-10, 20) from the start.
        PendrelTest::send(&dialog, PendrelTest::mouseMove(&dialog, grabbed + QPoint(-30, 5)));
        QCOMPARE(dialog.pos(), start + QPoint(-10, 20));

        PendrelTest::send(&dialog, PendrelTest::mouseRelease(&dialog, grabbed));
        // The release ended the drag, so even a long move changes nothing.
        PendrelTest::send(&dialog, PendrelTest::mouseMove(&dialog, grabbed + QPoint(50, 50), Qt::NoButton));
        QCOMPARE(dialog.pos(), start + QPoint(-10, 20));

        // The right button drags as well: from x 3 to x 13 is 10 to the right, which takes the
        // offset from (-10, 20) to (0, 20).
        PendrelTest::send(&dialog, PendrelTest::mousePress(&dialog, QPoint(3, 40), Qt::RightButton));
        PendrelTest::send(&dialog, PendrelTest::mouseMove(&dialog, QPoint(13, 40), Qt::RightButton));
        QCOMPARE(dialog.pos(), start + QPoint(0, 20));
    }

    // The test fixture's closer reads a frame's title from its title row.
    void closerReadsTheTitleRow()
    {
        // Has to exist before exec(), which returns only after the dialog has been closed.
        PendrelTest::ModalDialogCloser closer;
        FramedDialog dialog(nullptr);
        dialog.exec();
        QCOMPARE(closer.titles(), QStringList{QStringLiteral("Framed")});
        QCOMPARE(closer.texts(), QStringList{QStringLiteral("Content")});
    }

    void messageBoxResult_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("result");

        const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
        QTest::newRow("Yes") << yesNo << "Yes" << "Yes";
        QTest::newRow("No") << yesNo << "No" << "No";
        // The cross gives an empty string, which a caller can tell apart from any of the captions
        // in these rows.
        QTest::newRow("cross with buttons") << yesNo << "m_crossButton" << "";
        QTest::newRow("no buttons: the cross only") << QStringList() << "m_crossButton" << "";
        // Two buttons with the same caption must both be shown, and either one gives the same
        // result.
        QTest::newRow("equal captions") << QStringList{"Ok", "Ok"} << "Ok" << "Ok";
    }
    // The pressed caption comes back, "" for the cross; the buttons show in
    // list order.
    void messageBoxResult()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, press);
        QFETCH(QString, result);

        PendrelTest::ModalAnswerer answerer(press);
        // Stays at -1 if the callback never runs, which the comparison at the end would report. 0
        // would not do, because it is the right count in the row without buttons.
        int shownButtons = -1;
        // The buttons are counted while the box is open, just before the press closes it.
        answerer.setBeforePress([&](QWidget *box) { shownButtons = int(boxButtons(box).size()); });
        CCustomMessageBox box(nullptr);
        QCOMPARE(box.showMessageBox(QStringLiteral("Delete confirmation"),
                                    QStringLiteral("Do you want to proceed ahead with delete?"), buttons,
                                    CustomMessageBox::Question),
                 result);
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.title(), QStringLiteral("Delete confirmation"));
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Do you want to proceed ahead with delete?")});
        // The captions seen by the answerer must equal the list passed in, in the same order.
        QCOMPARE(answerer.buttons(), buttons);
        QCOMPARE(shownButtons, int(buttons.size()));
    }

    // Buttons sit at the right of their row, in list order, below the
    // message; the cross is at the right of the title row.
    void messageBoxLayout()
    {
        // As on a page of the console: under the built-in style sheet.
        QWidget page;
        CUtil::setStyle(&page, QString::fromLatin1(CUtil::DefaultStyleSheet));
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Cancel"));
        // A failing check inside the callback leaves just the callback. The failure is still
        // recorded and the box is still answered, so the test does not hang.
        answerer.setBeforePress([](QWidget *box) {
            const QList<CCustomPushButton *> buttons = boxButtons(box);
            QCOMPARE(buttons.size(), 3);
            auto *message = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
            QVERIFY(message);
            // Starts left of any possible position; each caption must then lie further right than
            // the one before.
            int left = -1;
            for (const QString &caption : {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")}) {
                // Looked up by caption, so the check does not depend on the order in which
                // findChildren() lists the buttons.
                auto it = std::find_if(buttons.begin(), buttons.end(),
                                       [&](const CCustomPushButton *button) { return button->text() == caption; });
                QVERIFY(it != buttons.end());
                const QRect geometry = (*it)->geometry();
                QVERIFY(geometry.left() > left);
                QVERIFY(geometry.top() >= message->geometry().bottom());
                left = geometry.left();
            }
            const QRect last = buttons.constLast()->geometry();
            QVERIFY(last.right() >= message->geometry().right());
            auto *cross = box->findChild<QPushButton *>(QStringLiteral("m_crossButton"));
            QVERIFY(cross->isVisible());
            // Two pixels of difference are allowed between the right edges of the cross and of the
            // last button.
            QVERIFY(qAbs(cross->geometry().right() - last.right()) <= 2);
            QVERIFY(box->width() <= 800 && box->height() <= 600);
            QVERIFY(!PendrelTest::saveGrab(box, QStringLiteral("messagebox-question")).isEmpty());
        });
        CCustomMessageBox box(&page);
        QCOMPARE(box.showMessageBox(QStringLiteral("Delete confirmation"),
                                    QStringLiteral("Do you want to proceed ahead with delete?"),
                                    {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")},
                                    CustomMessageBox::Question),
                 QStringLiteral("Cancel"));
    }

    void messageBoxIcon_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("icon");
        // The types are plain numbers so that 0 and 5, on either side of the four types with an
        // icon, can be passed through a cast.
        QTest::newRow("0 none") << 0 << false;
        QTest::newRow("1 question") << 1 << true;
        QTest::newRow("2 information") << 2 << true;
        QTest::newRow("3 warning") << 3 << true;
        QTest::newRow("4 error") << 4 << true;
        QTest::newRow("5 none") << 5 << false;
    }
    // Every type has the disabled icon button; only the four types carry an
    // icon. A message of the program's own with "<br>" breaks its line.
    void messageBoxIcon()
    {
        QFETCH(int, type);
        QFETCH(bool, icon);
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        answerer.setBeforePress([&](QWidget *box) {
            QPushButton *button = iconButton(box);
            QVERIFY(button);
            // Must be visible even without an icon, so the button takes up its place for the types
            // 0 and 5 too.
            QVERIFY(button->isVisible());
            QCOMPARE(!button->icon().isNull(), icon);
            auto *message = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
            // Two text lines of height show that "<br>" was treated as a line break and not
            // printed.
            QVERIFY(message->height() >= 2 * message->fontMetrics().height());
            QVERIFY(!PendrelTest::saveGrab(box, QStringLiteral("messagebox-type%1").arg(type)).isEmpty());
        });
        CCustomMessageBox box(nullptr);
        QCOMPARE(box.showMessageBox(QStringLiteral("Ingest"), QStringLiteral("The content is<br>already present."),
                                    {QStringLiteral("Ok")}, CustomMessageBox::MessageType(type)),
                 QStringLiteral("Ok"));
    }

    void messageTakesTheRoomOfItsLines_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("maxLines");
        // The limits are line counts: the long sentence may take three lines, and the text with
        // one forced break exactly the two it needs.
        QTest::newRow("German sentence")
            << QStringLiteral("Die Verbindung zum Server wurde unterbrochen. Bitte prüfen Sie das Netzwerk und "
                              "melden Sie sich erneut an.")
            << 3;
        QTest::newRow("two short lines") << QStringLiteral("Die Datei ist<br>bereits vorhanden.") << 2;
    }
    // A translated message wraps at a comfortable width, not word by word.
    void messageTakesTheRoomOfItsLines()
    {
        QFETCH(QString, message);
        QFETCH(int, maxLines);
        QWidget page;
        CUtil::setStyle(&page, QString::fromLatin1(CUtil::DefaultStyleSheet));
        PendrelTest::ModalAnswerer answerer(QStringLiteral("OK"));
        answerer.setBeforePress([&](QWidget *box) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("lblMessage"));
            QVERIFY(label);
            // The lines the text takes at the label's width.
            const QString text = QTextDocumentFragment::fromHtml(message).toPlainText();
            const QFontMetrics metrics(label->font());
            // The rectangle has the label's inner width and a height of 10000, large enough not to
            // limit the text, so the result is the height the wrapped text needs.
            const int textHeight =
                metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000), Qt::TextWordWrap, text)
                    .height();
            // Height divided by line spacing gives the number of lines: 48 pixels at a spacing of
            // 16 are 3. Rounding absorbs the small difference that the leading of the last line
            // makes.
            QVERIFY2(qRound(double(textHeight) / metrics.lineSpacing()) <= maxLines,
                     qPrintable(QStringLiteral("%1 px of text, %2 px wide").arg(textHeight).arg(label->width())));
            QVERIFY(box->width() <= 800);
            QVERIFY(!PendrelTest::saveGrab(box, QStringLiteral("messagebox-translated-%1").arg(maxLines)).isEmpty());
        });
        CCustomMessageBox box(&page);
        box.showMessageBox(QStringLiteral("Verbindungsfehler"), message, {QStringLiteral("OK")},
                           CustomMessageBox::Warning);
        // Without a press the callback would not have run either, and its checks would have been
        // skipped unnoticed.
        QVERIFY(answerer.pressed());
    }

    // A long message wraps within an 800 x 600 screen.
    void longMessageFitsTheScreen()
    {
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        answerer.setBeforePress([](QWidget *box) {
            QVERIFY(box->width() <= 800);
            QVERIFY(!PendrelTest::saveGrab(box, QStringLiteral("messagebox-long")).isEmpty());
        });
        CCustomMessageBox box(nullptr);
        // The sentence has 52 characters and is repeated six times, 312 in all, far too many for
        // one line on a screen 800 pixels wide.
        box.showMessageBox(QStringLiteral("Ingest error"),
                           QString(QStringLiteral("The ingest of the composition could not be started. ")).repeated(6),
                           {QStringLiteral("Ok")}, CustomMessageBox::Error);
        QVERIFY(answerer.pressed());
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomDialog)
#include "tst_customdialog.moc"
