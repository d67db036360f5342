#pragma once

#include "CCustomDialog.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>

class CCustomComboBox;
class FlickCharm;
class QFileSystemModel;
class QLineEdit;
class QListView;
class QPushButton;

// The save dialog of the exports: the operator walks the folders below the
// storage root (PENDREL_STORAGE_ROOT, else "/mnt"), may create a folder,
// types a file name and presses Save; the dialog hands the full path to its
// caller, which asks before replacing a file (CExportFile) and writes it.
// Only folders are listed. A name that could leave the folder, or a folder
// that is gone or lies outside the root, is refused with a message.
class CCustomFileDialog : public CCustomDialog
{
    Q_OBJECT

public:
    CCustomFileDialog(const QString &title, QWidget *parent, const QString &defaultFileName);
    ~CCustomFileDialog() override;

    void setDefaultFilename(const QString &fileName);
    void reinitializeWidgets();

    // The folder the dialog starts in and keeps to.
    static QString storageRoot();

signals:
    void signalSaveButtonClicked(const QString &path);

public slots:
    void slotChangeRootPath(const QString &path);
    void slotCreateNewFolder();
    void slotSaveButtonClicked();
    void slotItemClicked(const QModelIndex &selectedIndex);
    void slotOpenDirButtonClicked();

private:
    QWidget *createTopPart();
    QWidget *createCentralPart();
    QWidget *createBottomPart();
    QWidget *createLeftPart();
    // The folder below the root that `path` names, canonical; empty when it
    // is gone or lies outside the root.
    QString folderUnderRoot(const QString &path) const;
    // Whether path is the folder last opened or a folder listed in it, and
    // that folder still exists.
    bool isInOpenedFolder(const QString &path) const;
    static bool isPlainName(const QString &name);
    void tell(const QString &message);

    QListView *m_fileSystemView;
    QFileSystemModel *m_fileSystemModel;
    FlickCharm *m_flickCharm;
    QStringList m_rootPaths;
    QLineEdit *m_fileNameEdit;
    CCustomComboBox *m_fileDialogComboBox;
    QPushButton *m_saveButton;
    QPushButton *m_openButton;
    QString m_defaultFileName;
    QString m_title;
    // The folder last opened (the list's root).
    QString m_openedFolder;
};
