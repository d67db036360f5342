#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QByteArray>
#include <QString>

class CSettings;

// The access file "user_accessmanagement.xml" of the application directory:
// per functionality group (an element of the root "UserAccess") the minimum
// role for "Read" and for "ReadWrite" use. A level that the file lacks is
// taken from the built-in defaults and added to the document when first
// asked; saveFile() writes the document back.
//
// A file that exists but cannot be read, does not parse or has another root
// is never overwritten: the built-in levels apply for the run. Nothing is
// read or written while the application directory is unknown.
class CUserAccessSettings : public QObject
{
public:
    explicit CUserAccessSettings(QObject *parent = nullptr);

    int GetFunctionalityGroupReadValue(const QString &group);
    int GetFunctionalityGroupReadWriteValue(const QString &group);
    // The level of the group for the attribute "Read" or "ReadWrite".
    int GetFunctionalityGroupValue(const QString &attribute, const QString &group);

    // The access file existed and was a valid access document when loaded.
    bool IsValid() const;
    // Writes the whole document to the access file, atomically.
    void saveFile();
    // saveFile's first half, for a write off the GUI thread: the access
    // file's path and the bytes to write there (CSettings::WriteFile);
    // false, told, where saveFile would write nothing.
    bool fileToSave(QString &path, QByteArray &bytes);

    // The access file's path; empty while the application directory is unknown.
    static QString accessFilePath();
    // Deletes the access file; false when there was none or it stays.
    static bool ResetAccessMgtFile();
    // True when the file exists and is an XML document with the root "UserAccess".
    static bool CheckAccessMgtFileValid(const QString &filePath);
    // Replaces the access file with a copy of a valid access file.
    static void NewAccessMgtFile(const QString &sourcePath);

private:
    void setUserAccessDefaultValue();
    // The built-in level of a group for the attribute.
    int getUserAccessValue(const QString &group, const QString &attribute);
    void warnOnce(const QString &group, const QString &attribute, const QString &text);

    bool m_valid = false;
    bool m_writable = false;
    QString m_filePath;
    CSettings *m_settings;
    QMap<QString, int> m_readWriteDefaults;
    QMap<QString, int> m_readDefaults;
    QSet<QString> m_warned;
};
