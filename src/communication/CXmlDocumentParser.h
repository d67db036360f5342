#pragma once

#include "CXmlIntake.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

class QDomElement;
class QXmlStreamReader;

// Base of the readers of the XML documents that the server sends inside its
// messages, and of the local diagnostics file.
//
// A document is built as a DOM without namespace processing (a prefixed name
// keeps its prefix) and must have the reader's root element, named exactly.
// It goes through the console's one intake of XML documents (CXmlIntake)
// first: a document beyond the bounds of its kind, not well-formed or that
// declares a document type (the documents carry none, and entity
// declarations would let a small text expand into a huge one) is refused
// before it is built. Only an accepted document reaches the target; a
// refused one leaves it untouched and makes readXmlString return false.
//
// A reader may take the document as a stream of XML tokens instead, without
// any DOM (Taking::Stream): the same checks, the same tokens the DOM is built
// of, the same refusals; what it read is stored only once the whole document
// was found well-formed.
class CXmlDocumentParser
{
public:
    virtual ~CXmlDocumentParser() = default;
    CXmlDocumentParser(const CXmlDocumentParser &) = delete;
    CXmlDocumentParser &operator=(const CXmlDocumentParser &) = delete;

    // Reads the document into the target. False, with a message, when the
    // intake refuses the text (beyond the bounds, not well-formed XML, a
    // document type), or (with or without a message, as the reader
    // chooses) it has another root element.
    bool readXmlString(const QString &text);
    // The same for the text QString::fromUtf8() makes of the bytes; valid
    // UTF-8 reaches a stream reader as it stands, never made a text.
    bool readUtf8Text(const QByteArray &bytes);
    // Reads the whole file as text and reads that; false, with a message,
    // when the file cannot be opened or is no regular file of at most
    // MaxFileSize bytes (a directory, FIFO or device is not opened for
    // reading).
    bool readFile(const QString &path);
    static constexpr qint64 MaxFileSize = CXmlIntake::File.bytes;
    // What the documents read come from ("CWebServiceProxy::getSchedule()"),
    // named in the warning of a refusal; empty (the default): not named.
    void setSource(const QString &source) { m_source = source; }
    // The bounds of the documents read (CXmlIntake::Carried unless set;
    // readFile() reads a file within CXmlIntake::File).
    void setBounds(CXmlIntake::Bounds bounds) { m_bounds = bounds; }
    // Why the last document was refused; empty when it was read.
    QString refusal() const { return m_refusal; }

    // Base-10 numbers, white space around the digits allowed. A text that is
    // not a number of the type's range gives 0.
    static quint32 toUInt32(const QString &text);
    static qint32 toInt32(const QString &text);
    // A signed 32-bit number kept in an unsigned field: "-1" gives 4294967295.
    static quint32 signedToUInt32(const QString &text);

protected:
    // How the reader takes a document: built as a DOM, its root element
    // handed to parseRootElement(); or as a stream, the reader at its root's
    // start element handed to readRootElement(), then storeRead().
    enum class Taking { Dom, Stream };

    // rootName: the root element's exact name. wrongRootMessage: the message
    // for another root; an empty text reports nothing.
    CXmlDocumentParser(QString rootName, QString wrongRootMessage, Taking taking = Taking::Dom);

    // Reads the accepted root element into the target (Taking::Dom).
    virtual void parseRootElement(const QDomElement &) {}
    // Reads the root element, the reader at its start element, as far as
    // it needs (at most to its end element), keeping what it read apart
    // from the target (Taking::Stream).
    virtual void readRootElement(QXmlStreamReader &) {}
    // Stores what readRootElement() read in the target when `accepted` (the
    // whole document was found well-formed), and lets go of it either way.
    virtual void storeRead(bool /*accepted*/) {}
    // Logs the reason a document was refused, with its root's name, as a
    // warning.
    virtual void reportError(const QString &message) const;

private:
    bool readDocument(const QString &text, CXmlIntake::Bounds bounds);
    // A document taken as a stream: `read` has the intake read it with the
    // reader it is handed (readRoot()).
    bool readStream(const std::function<bool(const CXmlIntake::StreamRead &)> &read);
    // Hands the root element, if it is the reader's, to readRootElement();
    // whether it was.
    bool readRoot(QXmlStreamReader &reader);
    // The refusal of a document whose root element is another.
    bool refuseRoot();

    QString m_rootName;
    QString m_source;
    QString m_wrongRootMessage;
    CXmlIntake::Bounds m_bounds = CXmlIntake::Carried;
    Taking m_taking;
    QString m_refusal;
};
