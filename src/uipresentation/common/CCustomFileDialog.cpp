/*
 * Lets the operator pick a folder and a file name and emits the joined path; it writes no file
 * itself, and the one thing it creates on disk is a new folder. The drive buttons, the combo box
 * and Open all lead to slotChangeRootPath(), which keeps the list, the combo box and
 * m_openedFolder in step. Save and the new folder button work on the list's current entry and
 * check it at the click against the storage root and m_openedFolder, because the storage can
 * change or vanish while the dialog is open.
 */
#include "CCustomFileDialog.h"

#include "CCustomComboBox.h"
#include "CCustomFileDialogButton.h"
#include "CCustomInputDialog.h"
#include "CCustomMessageBox.h"
#include "CUtil.h"
#include "FlickCharm.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int MaximumHistoryEntries = 10;
}

CCustomFileDialog::CCustomFileDialog(const QString &title, QWidget *parent, const QString &defaultFileName)
    : CCustomDialog(parent, true)
    , m_fileSystemView(new QListView)
    , m_fileSystemModel(new QFileSystemModel(this))
    , m_flickCharm(new FlickCharm(this))
    , m_rootPaths{storageRoot()}
    , m_fileNameEdit(new QLineEdit)
    , m_fileDialogComboBox(new CCustomComboBox(true))
    , m_saveButton(new QPushButton(tr("Save")))
    , m_openButton(new QPushButton(tr("Open")))
    , m_defaultFileName(defaultFileName)
    , m_title(title)
{
    setWindowTitle(title);
    // The list shows folders and no files, and without ".." it offers no way up; the combo box and
    // the drive buttons lead back.
    m_fileSystemModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);

    QWidget *top = createTopPart();
    QWidget *central = createCentralPart();
    QWidget *bottom = createBottomPart();
    QWidget *left = createLeftPart();

    auto *right = new QWidget;
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->addWidget(top);
    rightColumn->addWidget(central);
    rightColumn->addWidget(bottom);
    auto *mainRow = new QHBoxLayout;
    mainRow->setContentsMargins(0, 0, 0, 0);
    mainRow->addWidget(left);
    mainRow->addWidget(right);
    setLayout(mainRow);
    // Whole on the console's 800 x 600 screen; the folder list takes the rest.
    m_fileSystemView->setMinimumHeight(100);
    resize(640, 440);

    // Comes last because it needs the model set on the view and the combo box already filled.
    slotChangeRootPath(m_rootPaths.first());
}

CCustomFileDialog::~CCustomFileDialog() = default;

QString CCustomFileDialog::storageRoot()
{
    const QString configured = qEnvironmentVariable("PENDREL_STORAGE_ROOT");
    // An empty variable counts as unset. cleanPath() also drops a trailing slash.
    return configured.isEmpty() ? QStringLiteral("/mnt") : QDir::cleanPath(configured);
}

QWidget *CCustomFileDialog::createTopPart()
{
    auto *top = new QWidget;
    auto *column = new QVBoxLayout(top);
    column->setContentsMargins(11, 0, 11, 0);
    column->setSpacing(0);
    auto *newFolderButton = new QPushButton;
    newFolderButton->setObjectName(QStringLiteral("btnNewFolder"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(newFolderButton);
    column->addLayout(buttonRow);
    m_fileDialogComboBox->setObjectName(QStringLiteral("m_fileDialogComboBox"));
    m_fileDialogComboBox->addItems(m_rootPaths);
    // The eliding combo box proposes its current size: give it one row.
    m_fileDialogComboBox->resize(200, m_fileDialogComboBox->minimumSizeHint().height());
    m_fileDialogComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *comboRow = new QHBoxLayout;
    comboRow->addWidget(m_fileDialogComboBox);
    column->addLayout(comboRow);
    // textActivated comes only from the operator's choice, so the setCurrentIndex() in
    // slotChangeRootPath() does not call that slot again.
    connect(m_fileDialogComboBox, &QComboBox::textActivated, this, &CCustomFileDialog::slotChangeRootPath);
    connect(newFolderButton, &QPushButton::clicked, this, &CCustomFileDialog::slotCreateNewFolder);
    return top;
}

QWidget *CCustomFileDialog::createCentralPart()
{
    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    m_fileSystemView->setObjectName(QStringLiteral("m_fileSystemView"));
    m_fileSystemView->setModel(m_fileSystemModel);
    column->addWidget(m_fileSystemView);
    m_flickCharm->activateOn(m_fileSystemView);
    connect(m_fileSystemView, &QListView::clicked, this, &CCustomFileDialog::slotItemClicked);
    return central;
}

QWidget *CCustomFileDialog::createBottomPart()
{
    auto *bottom = new QWidget;
    auto *column = new QVBoxLayout(bottom);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("File name")));
    m_fileNameEdit->setText(m_defaultFileName);
    nameRow->addWidget(m_fileNameEdit);
    column->addLayout(nameRow);
    auto *buttonRow = new QHBoxLayout;
    m_saveButton->setObjectName(QStringLiteral("btnSaveLogs"));
    m_openButton->setObjectName(QStringLiteral("btnOpenDir"));
    // Save and Open take turns: Open appears once a folder in the list is clicked.
    m_openButton->hide();
    auto *cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("btnCancelLogs"));
    buttonRow->addWidget(m_saveButton);
    buttonRow->addWidget(m_openButton);
    buttonRow->addWidget(cancelButton);
    column->addLayout(buttonRow);
    connect(m_saveButton, &QPushButton::clicked, this, &CCustomFileDialog::slotSaveButtonClicked);
    connect(m_openButton, &QPushButton::clicked, this, &CCustomFileDialog::slotOpenDirButtonClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    return bottom;
}

QWidget *CCustomFileDialog::createLeftPart()
{
    auto *left = new QWidget;
    left->setObjectName(QStringLiteral("leftWidget"));
    auto *column = new QVBoxLayout(left);
    for (const QString &root : qAsConst(m_rootPaths)) {
        auto *drive = new CCustomFileDialogButton;
        drive->setObjectName(QStringLiteral("btnFileDialogDrive"));
        drive->setText(root);
        drive->setPath(root);
        connect(drive, &QPushButton::clicked, drive, &CCustomFileDialogButton::slotCustomButtonClicked);
        connect(drive, &CCustomFileDialogButton::signalCustomButtonText, this, &CCustomFileDialog::slotChangeRootPath);
        column->addWidget(drive);
    }
    column->addStretch();
    return left;
}

void CCustomFileDialog::setDefaultFilename(const QString &fileName)
{
    m_fileNameEdit->setText(fileName);
}

void CCustomFileDialog::reinitializeWidgets()
{
    // Save is refused until a new name is entered, as isPlainName() rejects an empty one.
    m_fileNameEdit->clear();
}

void CCustomFileDialog::slotChangeRootPath(const QString &path)
{
    // Kept in cleaned form because isInOpenedFolder() compares it as text with cleaned paths.
    m_openedFolder = QDir::cleanPath(path);
    const QModelIndex root = m_fileSystemModel->setRootPath(path);
    m_fileSystemView->setRootIndex(root);
    // Makes the opened folder itself the current entry, so Save without a click in the list goes
    // into that folder.
    m_fileSystemView->setCurrentIndex(root);
    if (m_fileDialogComboBox->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        // With ten entries held, an eleventh path pushes out the one at the top. That can be the
        // storage root, which stays reachable by its drive button. A path already in the box keeps
        // its place.
        if (m_fileDialogComboBox->count() > MaximumHistoryEntries - 1)
            m_fileDialogComboBox->removeItem(0);
        m_fileDialogComboBox->addItem(path);
    }
    m_fileDialogComboBox->setCurrentIndex(m_fileDialogComboBox->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_saveButton->show();
    m_openButton->hide();
}

void CCustomFileDialog::slotItemClicked(const QModelIndex &selectedIndex)
{
    // Reached by clicks only: moving the current entry with the keys leaves the buttons as they
    // are, so Save can also act on a direct subfolder of the opened folder.
    const bool folder = m_fileSystemModel->isDir(selectedIndex);
    m_saveButton->setVisible(!folder);
    m_openButton->setVisible(folder);
}

void CCustomFileDialog::slotOpenDirButtonClicked()
{
    slotChangeRootPath(m_fileSystemModel->filePath(m_fileSystemView->currentIndex()));
}

void CCustomFileDialog::slotCreateNewFolder()
{
    CCustomInputDialog input(this);
    bool ok = false;
    const QString name = input.getText(tr("Create folder"), tr("Enter folder name:"), QString(), &ok);
    if (!ok || name.isEmpty())
        return;
    // Checked before the name meets the path: with a '/' or as '..' it could lead out of the
    // chosen folder.
    if (!isPlainName(name)) {
        tell(tr("Enter a name without '/' that is not '.' or '..'."));
        return;
    }
    const QModelIndex current = m_fileSystemView->currentIndex();
    QString parentPath = m_fileSystemModel->filePath(current);
    // For an entry that is not a folder, its parent is taken: "/mnt/usb/a.txt" gives "/mnt/usb".
    if (!m_fileSystemModel->isDir(current))
        parentPath = parentPath.left(parentPath.lastIndexOf(QLatin1Char('/')));
    // The canonical path serves only for this check; the folder is made through parentPath, the
    // path the model lists it under.
    const QString parentFolder = folderUnderRoot(parentPath);
    if (parentFolder.isEmpty() || !isInOpenedFolder(parentPath)) {
        tell(tr("This folder is no longer available. Choose another folder."));
        return;
    }
    // mkdir() gives an invalid index on failure, also when a folder of that name exists already.
    if (!m_fileSystemModel->mkdir(m_fileSystemModel->index(parentPath), name).isValid())
        tell(tr("The folder '%1' could not be created.").arg(CUtil::escapedForHTML(name)));
}

void CCustomFileDialog::slotSaveButtonClicked()
{
    const QString name = m_fileNameEdit->text();
    if (!isPlainName(name)) {
        tell(tr("Enter a name without '/' that is not '.' or '..'."));
        return;
    }
    const QString folder = m_fileSystemModel->filePath(m_fileSystemView->currentIndex());
    if (folderUnderRoot(folder).isEmpty() || !isInOpenedFolder(folder)) {
        tell(tr("This folder is no longer available. Choose another folder."));
        return;
    }
    // Emitted before the dialog closes, so a directly connected slot runs while it is still open.
    // done(0) gives the same result as Cancel: a caller learns of the save from this signal, not
    // from the value of exec().
    emit signalSaveButtonClicked(folder + QLatin1Char('/') + name);
    done(0);
}

// Returns the canonical path of an existing folder that is the storage root or lies below it,
// otherwise an empty string. Canonical paths have their links resolved, so a link below the root
// that points elsewhere is refused.
QString CCustomFileDialog::folderUnderRoot(const QString &path) const
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir())
        return QString();
    const QString canonicalRoot = QFileInfo(m_rootPaths.first()).canonicalFilePath();
    const QString canonicalFolder = folder.canonicalFilePath();
    // A path that no longer exists has an empty canonical form; without this test a missing root
    // would turn into "/", which every absolute path starts with.
    if (canonicalRoot.isEmpty() || canonicalFolder.isEmpty())
        return QString();
    // The closing slash keeps siblings out: "/mnt2/logs" starts with "/mnt" but not with "/mnt/".
    // A root of "/" already has it.
    const QString rootWithSlash = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot
                                                                            : canonicalRoot + QLatin1Char('/');
    if (canonicalFolder != canonicalRoot && !canonicalFolder.startsWith(rootWithSlash))
        return QString();
    return canonicalFolder;
}

bool CCustomFileDialog::isInOpenedFolder(const QString &path) const
{
    // When the opened folder vanishes, the list moves its current entry to
    // a neighbour: never write there instead.
    const QString cleaned = QDir::cleanPath(path);
    // With "/mnt/usb" opened, it accepts "/mnt/usb" and "/mnt/usb/logs", but neither
    // "/mnt/usb/logs/old" nor "/mnt/other". The opened folder must also still exist.
    return !path.isEmpty() && (cleaned == m_openedFolder || QFileInfo(cleaned).path() == m_openedFolder)
        && QFileInfo(m_openedFolder).isDir();
}

bool CCustomFileDialog::isPlainName(const QString &name)
{
    // Only the exact names "." and ".." are refused, so ".x" and "a..b" pass. A null character
    // would end the path early in the system's file calls.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The callers return after the message and leave the dialog open, so the operator can correct the
// name or choose another folder.
void CCustomFileDialog::tell(const QString &message)
{
    CCustomMessageBox box(this);
    box.showMessageBox(m_title, message, {tr("Ok")}, CustomMessageBox::Warning);
}
