#pragma once

#include <QByteArray>
#include <QDomElement>
#include <QObject>
#include <QString>

class CWriteCallOff;
class QDomDocument;

// An XML document in memory whose values are addressed by section (a
// top-level element), element (a child of the section) and attribute.
// Reading an address that is missing creates its section and element, so
// the next save writes them. Only the first element of a name is used.
class CSettings : public QObject
{
public:
    explicit CSettings(QObject *parent = nullptr);
    ~CSettings() override;

    // The largest file OpenFile reads; a larger one is refused unread.
    static constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

    // Opens and parses the file into the document, through the intake of
    // XML documents within the bounds of a file read on the GUI thread
    // (CXmlIntake::OnGuiThread). False when the file cannot be read or
    // parsed: without error, with a debug message (cannot
    // be read) or a warning (cannot be parsed); with error, the reason is
    // put there for the caller to tell, and logged at debug only. Only a
    // regular file of at most MaxFileSize bytes is read: a directory, FIFO
    // or device is refused without being opened for reading.
    bool OpenFile(const QString &fileName, QString *error = nullptr);
    // Writes the document, indented by one space per level, as UTF-8; an XML
    // declaration that names another encoding (the file was read as UTF-16 or
    // ISO-8859-1) is changed to name UTF-8. A document that would not read
    // back through OpenFile as it is is not written. The file is replaced
    // whole (CFileWriter): a failed write leaves the old file intact. Either
    // failure is logged with its reason.
    bool SaveFile(const QString &fileName);
    // SaveFile in two halves, for a write off the GUI thread: the bytes
    // SaveFile would write, checked here (false, logged, when it would not
    // write them), then their write by any thread, which a call-off may
    // end as CFileWriter's does (logged when not written; why in failure,
    // when given).
    bool BytesToSave(const QString &fileName, QByteArray &bytes);
    static bool WriteFile(const QString &fileName, const QByteArray &bytes, CWriteCallOff *callOff = nullptr,
                          QString *failure = nullptr);

    // The element, created (with its section) when missing.
    QDomElement GetElement(const QString &section, const QString &element);
    // Removes the first such element; false when there is none. Creates nothing.
    bool DelElement(const QString &section, const QString &element);

    // The attribute's text; empty when absent.
    QString GetSetting(const QString &section, const QString &element, const QString &attribute);
    bool GetSettingAvailable(const QString &section, const QString &element, const QString &attribute);
    void SetSetting(
        const QString &section, const QString &element, const QString &attribute, const QString &value);

    // "0" is false; any other text, the empty one included, is true.
    bool GetSettingAsBool(const QString &section, const QString &element, const QString &attribute);
    void SetSetting(const QString &section, const QString &element, const QString &attribute, bool value);

    // Decimal; 0 when the text is not a decimal integer.
    int GetSettingAsInt(const QString &section, const QString &element, const QString &attribute);
    void SetSetting(const QString &section, const QString &element, const QString &attribute, int value);

    // Bytes as upper-case hexadecimal pairs joined by "-" ("0A-FF"). On
    // reading, each field that is a hexadecimal number gives its low eight
    // bits; other fields are skipped.
    QByteArray GetSettingAsByteArray(
        const QString &section, const QString &element, const QString &attribute);
    void SetSetting(
        const QString &section, const QString &element, const QString &attribute, const QByteArray &value);

    // Puts a comment line "<!-- name related -->" above the first element of
    // each functionality area in a serialised access document.
    static void AddFormatting(QString &document);
    // The comment for one name: placed above the first "<name", once.
    static void addComments(QString &document, const QString &name);

    // A string literal would otherwise choose the bool form.
    void SetSetting(const QString &, const QString &, const QString &, const char *) = delete;

    QDomDocument &document();

private:
    // Makes the document's XML declaration, if any, name UTF-8.
    void declareUtf8();

    QDomDocument *m_document;
    QString m_fileName;
};
