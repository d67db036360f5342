/*
 * Opens the input, rename and stereoscopic mode dialogs modally and checks what they return. The
 * call that opens a dialog blocks, so a ModalAnswerer has to exist beforehand; its callback types,
 * picks and checks inside the open dialog, and then the named button is pressed. Afterwards the
 * test reads the text and the status. The two status values run opposite ways: the rename dialog
 * gives 0 for an accepted change, the stereoscopic one gives true.
 */
#include "CCustomComboBox.h"
#include "CCustomInputDialog.h"
#include "CRenameDialog.h"
#include "CStereoscopicOutputModeDialog.h"
#include "CUtil.h"
#include "ModalAnswerer.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// A page of the console: under the built-in style sheet.
class StyledPage : public QWidget
{
public:
    // A style sheet on a widget also reaches its children, so a dialog must get this page as its
    // parent to be drawn with it.
    StyledPage() { CUtil::setStyle(this, QString::fromLatin1(CUtil::DefaultStyleSheet)); }
};

// Matches the caption exactly, letter case included, and returns null if no button has it; callers
// here use the result directly.
QPushButton *buttonWithCaption(QWidget *dialog, const QString &caption)
{
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// Types into the dialog's line as the operator would: select all and
// replace it, so that the line's textEdited fires.
void typeInto(QWidget *dialog, const QString &text)
{
    auto *line = dialog->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    // keyClicks() with no characters would send no key at all, so clearing the line takes a
    // Backspace on the selection.
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Backspace);
    else
        QTest::keyClicks(line, text);
}

} // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT
private slots:
    void inputDialog_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("typed");
        // A button's caption, or m_crossButton for the cross.
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");

        // Stays null, and isNull() is what decides later: a null entry leaves the line untouched,
        // while an empty one that is not null goes to typeInto() and clears the line.
        const QString none; // nothing typed
        QTest::newRow("Ok, given text") << "Show 1" << none << "Ok" << true << "Show 1";
        QTest::newRow("Ok, typed text") << "" << "New folder" << "Ok" << true << "New folder";
        QTest::newRow("Ok on an empty line") << "" << none << "Ok" << true << "";
        QTest::newRow("Ok on a cleared line") << "Show 1" << "" << "Ok" << true << "";
        // Cancel and the cross give back neither the given text nor the typed one. The rename
        // dialog differs: it still returns what was typed.
        QTest::newRow("Cancel") << "Show 1" << "Other" << "Cancel" << false << "";
        QTest::newRow("cross") << "Show 1" << "Other" << "m_crossButton" << false << "";
    }
    void inputDialog()
    {
        QFETCH(QString, given);
        QFETCH(QString, typed);
        QFETCH(QString, press);
        QFETCH(bool, ok);
        QFETCH(QString, text);

        PendrelTest::ModalAnswerer answerer(press);
        // Runs while getText() below is blocking, so the locals captured by reference are still
        // alive. A failed check in here ends only the callback, not the test function.
        answerer.setBeforePress([&](QWidget *dialog) {
            if (!typed.isNull())
                typeInto(dialog, typed);
            QVERIFY(!PendrelTest::saveGrab(dialog, QStringLiteral("inputdialog")).isEmpty());
        });
        StyledPage page;
        CCustomInputDialog dialog(&page);
        // Starts as the opposite of the expected value, so a getText() that never wrote the flag
        // would fail the comparison.
        bool accepted = !ok;
        QCOMPARE(dialog.getText(QStringLiteral("New folder"), QStringLiteral("Folder name"), given, &accepted), text);
        QCOMPARE(accepted, ok);
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.title(), QStringLiteral("New folder"));
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Folder name")});
        QCOMPARE(answerer.buttons(), (QStringList{QStringLiteral("Ok"), QStringLiteral("Cancel")}));
    }

    // Without a place for the flag the text still comes back.
    void inputDialogWithoutOkFlag()
    {
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        CCustomInputDialog dialog(nullptr);
        // The dialog has to test the pointer before it writes the flag.
        QCOMPARE(dialog.getText(QStringLiteral("Show name"), QStringLiteral("Name"), QStringLiteral("Show 2"), nullptr),
                 QStringLiteral("Show 2"));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("press");
        // 0 only when Ok is pressed on a title that differs from the old one; 1 when it is
        // unchanged or the dialog is refused.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");

        const QString none;
        QTest::newRow("Ok unchanged") << "Black clip" << none << "Ok" << 1 << "Black clip";
        QTest::newRow("Ok, retyped the same") << "Black clip" << "Black clip" << "Ok" << 1 << "Black clip";
        // The comparison with the old title is case sensitive, so changing one letter from B to b
        // counts as a new title.
        QTest::newRow("Ok, letter case only") << "Black clip" << "black clip" << "Ok" << 0 << "black clip";
        QTest::newRow("Ok, new title") << "Black clip" << "Intermission" << "Ok" << 0 << "Intermission";
        QTest::newRow("Ok on an empty title") << "" << none << "Ok" << 1 << "";
        // The text is what the line held at the end, even after Cancel, so a caller has to look at
        // the status before using it.
        QTest::newRow("Cancel after a change") << "Black clip" << "Intermission" << "Cancel" << 1 << "Intermission";
        QTest::newRow("cross after a change") << "Black clip" << "Intermission" << "m_crossButton" << 1
                                              << "Intermission";
    }
    void rename()
    {
        QFETCH(QString, old);
        QFETCH(QString, typed);
        QFETCH(QString, press);
        QFETCH(int, status);
        QFETCH(QString, text);

        PendrelTest::ModalAnswerer answerer(press);
        answerer.setBeforePress([&](QWidget *dialog) {
            auto *line = dialog->findChild<QLineEdit *>();
            // The dialog opens with the whole title selected, so the first key typed replaces it.
            QCOMPARE(line->selectedText(), old);
            if (!typed.isNull())
                typeInto(dialog, typed);
            QVERIFY(!PendrelTest::saveGrab(dialog, QStringLiteral("renamedialog")).isEmpty());
        });
        StyledPage page;
        CRenameDialog dialog(&page);
        // Has to come before exec(): this is the title the line opens with and the one the result
        // is compared to.
        dialog.setText(old);
        dialog.exec();
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Enter new title")});
        QCOMPARE(dialog.getSelectionStatus(), status);
        QCOMPARE(dialog.getText(), text);
    }

    // Clearing the line disables Ok until something is typed again.
    void renameClearedLineDisablesOk()
    {
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        answerer.setBeforePress([](QWidget *dialog) {
            QPushButton *ok = buttonWithCaption(dialog, QStringLiteral("Ok"));
            QVERIFY(ok->isEnabled());
            typeInto(dialog, QString(""));
            QVERIFY(!ok->isEnabled());
            // click() on a disabled button does nothing, so the dialog must still be open on the
            // next line.
            ok->click();
            QVERIFY(dialog->isVisible());
            // One letter into the cleared line brings Ok back, which the answerer needs for its
            // press after this callback.
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("L"));
            QVERIFY(ok->isEnabled());
        });
        CRenameDialog dialog(nullptr);
        dialog.setText(QStringLiteral("Logo"));
        dialog.exec();
        // Clearing the line in between does not matter: the final L is compared with Logo, and
        // they differ.
        QCOMPARE(dialog.getSelectionStatus(), 0);
        QCOMPARE(dialog.getText(), QStringLiteral("L"));
    }

    void stereoscopic_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("okAtOpen");
        // Index to pick in the combo box, 0 for FORCE 2D, 1 for FORCE 3D, 2 for AUTO; -1 picks
        // nothing.
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("text");

        QTest::newRow("Ok, same mode") << "FORCE 2D" << true << -1 << "Ok" << false << "FORCE 2D";
        QTest::newRow("Ok, AUTO kept") << "AUTO" << true << -1 << "Ok" << false << "AUTO";
        QTest::newRow("Ok, other mode") << "FORCE 2D" << true << 2 << "Ok" << true << "AUTO";
        QTest::newRow("Ok, picked the same") << "FORCE 3D" << true << 1 << "Ok" << false << "FORCE 3D";
        // The text follows the pick although the dialog was cancelled; only the status says that
        // the old mode stays.
        QTest::newRow("Cancel after a pick") << "FORCE 3D" << true << 0 << "Cancel" << false << "FORCE 2D";
        QTest::newRow("cross after a pick") << "FORCE 3D" << true << 0 << "m_crossButton" << false << "FORCE 2D";
        QTest::newRow("lower case: no selection") << "auto" << false << -1 << "Cancel" << false << "";
        // Counts as a change because the pick is compared with the text as given, and AUTO is not
        // auto.
        QTest::newRow("lower case, then a pick") << "auto" << false << 2 << "Ok" << true << "AUTO";
        QTest::newRow("empty, then a pick") << "" << false << 0 << "Ok" << true << "FORCE 2D";
    }
    // A mode outside the three leaves no selection and Ok disabled until a
    // mode is picked; the status is true only for Ok with another mode.
    void stereoscopic()
    {
        QFETCH(QString, given);
        QFETCH(bool, okAtOpen);
        QFETCH(int, pick);
        QFETCH(QString, press);
        QFETCH(bool, changed);
        QFETCH(QString, text);

        PendrelTest::ModalAnswerer answerer(press);
        answerer.setBeforePress([&](QWidget *dialog) {
            auto *combo = dialog->findChild<CCustomComboBox *>();
            QPushButton *ok = buttonWithCaption(dialog, QStringLiteral("Ok"));
            QCOMPARE(ok->isEnabled(), okAtOpen);
            // The qualified call passes by any sizeHint() of the derived class, so the bound is
            // the plain combo box's own height. A combo box stretched to more than twice that by
            // the layout would fail.
            QVERIFY(combo->height() <= 2 * combo->QComboBox::sizeHint().height());
            QCOMPARE(combo->currentIndex(), CStereoscopicOutputModeDialog::getIndexFromText(given));
            if (pick >= 0)
                combo->setCurrentIndex(pick);
            // Any pick enables Ok, also one that selects the mode already set; whether it is a
            // change is decided only by the status.
            QCOMPARE(ok->isEnabled(), okAtOpen || pick >= 0);
            QVERIFY(!PendrelTest::saveGrab(dialog, QStringLiteral("stereoscopicdialog")).isEmpty());
        });
        StyledPage page;
        CStereoscopicOutputModeDialog dialog(&page);
        dialog.setText(given);
        dialog.exec();
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Enter new Stereoscopic Output Mode")});
        QCOMPARE(dialog.getSelectionStatus(), changed);
        QCOMPARE(dialog.getText(), text);
    }

    // Ok stays disabled without a selection: pressing it does not close.
    void stereoscopicOkDisabledWithoutSelection()
    {
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        CStereoscopicOutputModeDialog dialog(nullptr);
        dialog.setText(QStringLiteral("FORCE 4D"));
        dialog.exec();
        // Both checks are needed: the answerer did meet the dialog, yet could not press Ok.
        // Without the first, a dialog that never opened would pass too.
        QVERIFY(answerer.answered());
        QVERIFY(!answerer.pressed());
        QCOMPARE(dialog.getSelectionStatus(), false);
    }

    // The match is exact: other letter case or a trailing space gives -1, which is also the combo
    // box's index for no selection. The three valid results have to follow the order of the combo
    // box entries.
    void indexFromText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("index");
        QTest::newRow("FORCE 2D") << "FORCE 2D" << 0;
        QTest::newRow("FORCE 3D") << "FORCE 3D" << 1;
        QTest::newRow("AUTO") << "AUTO" << 2;
        QTest::newRow("auto") << "auto" << -1;
        QTest::newRow("Force 2D") << "Force 2D" << -1;
        QTest::newRow("trailing space") << "AUTO " << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void indexFromText()
    {
        QFETCH(QString, mode);
        QFETCH(int, index);
        QCOMPARE(CStereoscopicOutputModeDialog::getIndexFromText(mode), index);
    }
};

PENDREL_GUI_TEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
