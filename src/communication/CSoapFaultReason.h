#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The Code and Reason of a SOAP 1.2 Fault, read from the content of an
// answer of an HTTP error status. gSOAP's Fault holds a single Text: it
// refuses a Reason of one Text for each language (as SOAP 1.2 allows), and
// only the HTTP status was left to tell. The content is kept as it is read,
// up to a bound a Fault never needs.
class CSoapFaultReason
{
public:
    static constexpr qsizetype MaxBytes = 64 * 1024;

    struct Fault
    {
        // The local name of the Code's Value ("Sender", "Receiver", ...).
        QString code;
        // The Text of the language asked for, else the first; empty when the
        // content holds no Fault with a Reason.
        QString text;
    };

    // Forgets the content kept; the next answer's is kept when keep.
    void begin(bool keep);
    void add(const char *data, std::size_t length);

    // The Fault of the content kept, its Text chosen by language (a
    // language code, "de"): the first whose xml:lang has it as its primary
    // subtag, else the first.
    Fault read(const QString &language) const;

private:
    bool m_keep = false;
    QByteArray m_content;
};
