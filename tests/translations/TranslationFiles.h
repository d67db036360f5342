#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace PendrelTest {

// The nine interface languages that carry a translation file.
const QStringList &translationCodes();

// One message of a Qt Linguist file.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;      // disambiguation, empty for most texts
    QString type;         // "", "unfinished", "vanished" or "obsolete"
    bool numerus = false;
    QStringList forms;    // the translation, or its numerus forms

    bool finished() const { return type.isEmpty(); }
    // True when the translation or one of its forms is empty.
    bool hasEmptyForm() const;
    // "context" / "source" (/ "comment"), with line breaks shown as \n.
    QString describe() const;
};

// A Qt Linguist file as read; error is empty when it was read completely.
struct TsFile
{
    QString language;
    QString sourceLanguage;
    QList<TsMessage> messages;
    QString error;

    const TsMessage *find(const QString &context, const QString &source,
                          const QString &comment = QString()) const;
};

TsFile readTsFile(const QString &path);

// A text shown on one line: line breaks as \n, in double quotes.
QString quoted(const QString &text);

} // namespace PendrelTest

namespace PendrelTest {

// The rows of the first Markdown table under the heading (a line "## ..."
// equal to it), or of the file's first table when heading is empty; header
// and separator rows left out. A cell in backticks is taken literally (for
// white space); elsewhere "\|" stands for "|". Empty when there is none.
QList<QStringList> readMarkdownTable(const QString &path, const QString &heading = QString());

} // namespace PendrelTest
