/*
 * Drives the save dialog by pressing its own buttons inside a throwaway directory tree, then
 * checks the emitted path, the buttons shown, the folder history and the disk. init() builds a new
 * tree before each run and publishes its path in PENDREL_STORAGE_ROOT, which must happen before a
 * dialog is constructed. A ModalAnswerer is set up ahead of a click that may open a modal box,
 * because the outcome is read as soon as the click returns. Refusals are proved twice, by the text
 * of the notice and by the absence of the signal or the new folder.
 */
#include "CCustomFileDialog.h"
#include "CCustomFileDialogButton.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Both texts are matched as whole entries in the list a notice shows, so a change of wording in
// the dialog has to be repeated here.
const QString RefusedName = QStringLiteral("Enter a name without '/' that is not '.' or '..'.");
const QString GoneFolder = QStringLiteral("This folder is no longer available. Choose another folder.");

// Gives the folders in the combo box's own order, so comparisons check the position of entries as
// well as their presence. The dialog must own a combo box with this object name.
QStringList history(CCustomFileDialog &dialog)
{
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("m_fileDialogComboBox"));
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

// Looks a button up by object name, so renaming the widget breaks the tests at run time, not at
// compile time: a miss gives a null pointer.
QPushButton *named(CCustomFileDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class TestCustomFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so folders made by
    // one row are not there for the next.
    void init()
    {
        // Assigning the new directory destroys the former QTemporaryDir, which removes its tree
        // along with anything a test left in it.
        m_root = std::make_unique<QTemporaryDir>();
        // Paths are compared as plain strings, so the root is normalised once and then extended
        // with "/name".
        m_rootPath = QDir::cleanPath(m_root->path());
        qputenv("PENDREL_STORAGE_ROOT", m_rootPath.toUtf8());
        // Only "usb" lies directly in the root, "reports" being inside it. The folder lists
        // expected by createFolder count on that.
        QVERIFY(QDir(m_rootPath).mkpath(QStringLiteral("usb/reports")));
    }

    void opensOnTheRootAndSavesThereAtOnce()
    {
        CCustomFileDialog dialog(QStringLiteral("Export logs"), nullptr, QStringLiteral("report.xml"));
        dialog.show();
        QVERIFY(named(dialog, "btnSaveLogs")->isVisible());
        QVERIFY(!named(dialog, "btnOpenDir")->isVisible());
        QCOMPARE(dialog.findChild<QLineEdit *>()->text(), QStringLiteral("report.xml"));
        QCOMPARE(history(dialog), QStringList{m_rootPath});
        PendrelTest::saveGrab(&dialog, QStringLiteral("customfiledialog"));
        // The dialog must fit into 800 by 600 pixels; the message gives the actual size when it
        // does not.
        QVERIFY2(dialog.width() <= 800 && dialog.height() <= 600, qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        // An existing file is the caller's to ask about: the dialog never asks.
        QFile existing(m_rootPath + QStringLiteral("/report.xml"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // Stands ready so that a question would be noticed: answered() still being false after the
        // click shows that none came up.
        PendrelTest::ModalAnswerer noQuestion(QStringLiteral("No"));
        QSignalSpy saved(&dialog, &CCustomFileDialog::signalSaveButtonClicked);
        QTest::mouseClick(named(dialog, "btnSaveLogs"), Qt::LeftButton);
        QVERIFY(!noQuestion.answered());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), m_rootPath + QStringLiteral("/report.xml"));
    }

    void aClickedFolderIsOpenedAndRemembered()
    {
        CCustomFileDialog dialog(QStringLiteral("Export show"), nullptr, QStringLiteral("show.xml"));
        dialog.show();
        auto *model = dialog.findChild<QFileSystemModel *>();
        auto *view = dialog.findChild<QListView *>(QStringLiteral("m_fileSystemView"));
        const QString usb = m_rootPath + QStringLiteral("/usb");
        // QFileSystemModel gathers its entries in a separate thread, so the index is waited for
        // instead of being asked for once.
        QTRY_VERIFY(model->index(usb).isValid());
        view->setCurrentIndex(model->index(usb));
        // The item is made current first and the slot called second, as a real click would do,
        // without needing the item's position on screen.
        dialog.slotItemClicked(model->index(usb));
        QVERIFY(!named(dialog, "btnSaveLogs")->isVisible());
        QVERIFY(named(dialog, "btnOpenDir")->isVisible());
        QTest::mouseClick(named(dialog, "btnOpenDir"), Qt::LeftButton);
        QVERIFY(named(dialog, "btnSaveLogs")->isVisible());
        // Opening a folder appends it after the ones already listed, and saving becomes possible
        // again because the opened folder is now the target.
        QCOMPARE(history(dialog), (QStringList{m_rootPath, usb}));

        // Opening it again only selects it.
        dialog.slotChangeRootPath(m_rootPath);
        dialog.slotChangeRootPath(usb);
        QCOMPARE(history(dialog), (QStringList{m_rootPath, usb}));

        // Ten more folders push the root out; its drive button still leads there.
        QStringList ten;
        // The history holds ten entries. Root and usb are there already, so f0 to f7 fill it, and
        // the last two push out the two oldest, leaving f0 to f9.
        for (int i = 0; i < 10; ++i) {
            const QString folder = m_rootPath + QStringLiteral("/f%1").arg(i);
            QVERIFY(QDir().mkdir(folder));
            dialog.slotChangeRootPath(folder);
            ten.append(folder);
        }
        QCOMPARE(history(dialog), ten);
        auto *drive = dialog.findChild<CCustomFileDialogButton *>(QStringLiteral("btnFileDialogDrive"));
        QTest::mouseClick(drive, Qt::LeftButton);
        QSignalSpy saved(&dialog, &CCustomFileDialog::signalSaveButtonClicked);
        QTest::mouseClick(named(dialog, "btnSaveLogs"), Qt::LeftButton);
        // The path shows where the drive button led: had it changed nothing, the file would be in
        // the folder opened last, as in <root>/f9/show.xml.
        QCOMPARE(saved.at(0).at(0).toString(), m_rootPath + QStringLiteral("/show.xml"));
    }

    // Refusals emit nothing, keep the dialog open and tell why.
    void refusesNamesAndFoldersItMustNotWrite_data()
    {
        // The name is handed to the dialog as its proposed file name. The folder is relative to
        // the root, and an empty one means the dialog stays at the root.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << "" << RefusedName;
        QTest::newRow("dot") << "." << "" << RefusedName;
        QTest::newRow("dot dot") << ".." << "" << RefusedName;
        QTest::newRow("slash") << "a/b" << "" << RefusedName;
        QTest::newRow("upwards") << "../x" << "" << RefusedName;
        QTest::newRow("link leading outside") << "x.xml" << "out" << GoneFolder;
        QTest::newRow("folder deleted after opening") << "x.xml" << "gone" << GoneFolder;
    }
    void refusesNamesAndFoldersItMustNotWrite()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, message);
        // Lives until the end of the test, so the link has an existing target and is refused for
        // leading out of the root, not for dangling.
        QTemporaryDir outside;
        QVERIFY(QFile::link(outside.path(), m_rootPath + QStringLiteral("/out")));
        QVERIFY(QDir().mkdir(m_rootPath + QStringLiteral("/gone")));
        CCustomFileDialog dialog(QStringLiteral("Save certificate"), nullptr, name);
        dialog.show();
        if (!folder.isEmpty())
            dialog.slotChangeRootPath(m_rootPath + QLatin1Char('/') + folder);
        // Must come after the dialog has moved there, so that the folder was valid when opened and
        // is missing only at the moment of saving.
        QVERIFY(QDir(m_rootPath + QStringLiteral("/gone")).removeRecursively());
        QSignalSpy saved(&dialog, &CCustomFileDialog::signalSaveButtonClicked);
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        QTest::mouseClick(named(dialog, "btnSaveLogs"), Qt::LeftButton);
        QVERIFY(answerer.answered());
        QCOMPARE(answerer.title(), QStringLiteral("Save certificate"));
        QVERIFY2(answerer.texts().contains(message), qPrintable(answerer.texts().join(" | ")));
        QCOMPARE(saved.count(), 0);
        QVERIFY(dialog.isVisible());
    }

    void createFolder_data()
    {
        // An empty message means no notice may appear. The folders are the names left in the root,
        // in entryList's default order by name, hence "new" before "usb".
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("cancel") << "Cancel" << "new" << QString() << QStringList{"usb"};
        QTest::newRow("empty") << "Ok" << "" << QString() << QStringList{"usb"};
        QTest::newRow("created") << "Ok" << "new" << QString() << QStringList{"new", "usb"};
        QTest::newRow("upwards") << "Ok" << "../new" << RefusedName << QStringList{"usb"};
        QTest::newRow("existing") << "Ok" << "usb" << "The folder 'usb' could not be created." << QStringList{"usb"};
        // Common file systems limit a name to 255 bytes, so 300 characters pass the check for
        // slashes and dots but fail when the folder is created.
        const QString tooLong(300, QLatin1Char('n'));
        QTest::newRow("name the file system refuses")
            << "Ok" << tooLong << QStringLiteral("The folder '%1' could not be created.").arg(tooLong)
            << QStringList{"usb"};
    }
    void createFolder()
    {
        QFETCH(QString, press);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QStringList, folders);
        CCustomFileDialog dialog(QStringLiteral("Export logs"), nullptr, QStringLiteral("r.xml"));
        dialog.show();
        // The notice, if any, opens after the input dialog.
        std::unique_ptr<PendrelTest::ModalAnswerer> notice;
        {
            PendrelTest::ModalAnswerer input(press);
            // Runs while the input dialog is open. The answerer for the notice is created only
            // here, so it is not yet around when the input dialog appears.
            input.setBeforePress([name, &notice](QWidget *box) {
                box->findChild<QLineEdit *>()->setText(name);
                notice = std::make_unique<PendrelTest::ModalAnswerer>(QStringLiteral("Ok"));
            });
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnNewFolder")), Qt::LeftButton);
            QVERIFY(input.answered());
        }
        QTRY_COMPARE(QDir(m_rootPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
        // The callback creates the notice for Cancel as well, so the pointer is set in every row
        // and an unanswered notice means that none was shown.
        QCOMPARE(notice->answered(), !message.isEmpty());
        if (!message.isEmpty())
            QVERIFY2(notice->texts().contains(message), qPrintable(notice->texts().join(" | ")));
    }

    // The folder the new one would go into vanished after it was opened.
    void createFolderInAVanishedFolder()
    {
        // The folder exists while the dialog opens it, so the refusal comes from pressing the
        // button and not from changing the folder.
        const QString gone = m_rootPath + QStringLiteral("/gone");
        QVERIFY(QDir().mkdir(gone));
        CCustomFileDialog dialog(QStringLiteral("Export logs"), nullptr, QStringLiteral("r.xml"));
        dialog.show();
        dialog.slotChangeRootPath(gone);
        QVERIFY(QDir(gone).removeRecursively());
        std::unique_ptr<PendrelTest::ModalAnswerer> notice;
        {
            PendrelTest::ModalAnswerer input(QStringLiteral("Ok"));
            input.setBeforePress([&notice](QWidget *box) {
                box->findChild<QLineEdit *>()->setText(QStringLiteral("new"));
                notice = std::make_unique<PendrelTest::ModalAnswerer>(QStringLiteral("Ok"));
            });
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnNewFolder")), Qt::LeftButton);
            QVERIFY(input.answered());
        }
        QVERIFY(notice->answered());
        QVERIFY2(notice->texts().contains(GoneFolder), qPrintable(notice->texts().join(" | ")));
        // The missing parent must not be created again to hold "new", and the next check shows
        // that "new" did not land in the root instead.
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(QDir(m_rootPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"usb"});
    }

private:
    // Owns the directory on disk, which stays until the next init() or the end of the test object.
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_rootPath;
};

PENDREL_GUI_TEST_MAIN(TestCustomFileDialog)
#include "tst_customfiledialog.moc"
