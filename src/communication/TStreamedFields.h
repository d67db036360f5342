#pragma once

#include "CXmlElementText.h"
#include "TElementFieldReader.h"

#include <QString>
#include <QVector>
#include <QXmlStreamReader>

// The fields of one record read from a stream of XML tokens, in the
// elements a TElementFieldReader table names, and kept apart from the
// record until the whole document was accepted; then stored as
// TElementFieldReader::read() stores those of a DOM element (in document
// order, the last of a repeated field winning, a text that is too long
// logged and left out).
template <typename Record>
class TStreamedFields
{
public:
    using Fields = TElementFieldReader<Record>;

    // Reads the element whose start element the reader stands at, to its
    // end element, when the table names it (exactly): its text
    // (CXmlElementText) is kept. False, nothing read, when it names none.
    bool read(QXmlStreamReader &reader, const typename Fields::Table &table)
    {
        const QStringView name = reader.qualifiedName();
        // Looked up without a copy of the name; the table's key is kept.
        const auto field = table.constFind(QString::fromRawData(name.data(), name.size()));
        if (field == table.constEnd())
            return false;
        m_texts.append({field.value(), field.key(), CXmlElementText::read(reader)});
        return true;
    }

    void store(Record &record) const
    {
        for (const Text &text : m_texts)
            Fields::storeText(text.store, text.name, text.text, record);
    }

private:
    struct Text
    {
        typename Fields::Reader store;
        QString name;
        QString text;
    };
    QVector<Text> m_texts;
};
