#pragma once

#include "soapH.h"

#include <QByteArray>

#include <sstream>

// A gSOAP context in UTF-8 string mode that writes one element of the binding
// into a string and reads one back from a string, without envelope or
// transport. The first element written declares every namespace of the
// table. Everything read belongs to the context and lives as long as it.
class SoapStringContext
{
public:
    SoapStringContext()
        : m_soap(soap_new1(SOAP_C_UTFSTRING))
    { }
    ~SoapStringContext()
    {
        soap_destroy(m_soap);
        soap_end(m_soap);
        soap_free(m_soap);
    }
    SoapStringContext(const SoapStringContext &) = delete;
    SoapStringContext &operator=(const SoapStringContext &) = delete;

    struct soap *context() const { return m_soap; }

    // The element written under tag (null: the type's own element name).
    template <typename T> QByteArray write(const T &object, const char *tag = nullptr)
    {
        std::ostringstream out;
        m_soap->os = &out;
        object.soap_serialize(m_soap);
        if (soap_begin_send(m_soap) == SOAP_OK && object.soap_put(m_soap, tag, nullptr) == SOAP_OK)
            soap_end_send(m_soap);
        m_soap->os = nullptr;
        return QByteArray::fromStdString(out.str());
    }

    // Reads the element named tag (null: the type's own name) into object;
    // returns the context's error code, SOAP_OK on success.
    template <typename T> int read(const QByteArray &text, T &object, const char *tag = nullptr)
    {
        std::istringstream in(text.toStdString());
        m_soap->is = &in;
        object.soap_default(m_soap);
        if (soap_begin_recv(m_soap) == SOAP_OK && object.soap_get(m_soap, tag, nullptr))
            soap_end_recv(m_soap);
        m_soap->is = nullptr;
        return m_soap->error;
    }

    // An element of the service's namespace as a server writes it, declaring
    // the prefixes ns1 and xsi.
    static QByteArray element(const QByteArray &name, const QByteArray &children)
    {
        return "<ns1:" + name
            + " xmlns:ns1=\"" PENDREL_SOAP_NAMESPACE "\""
              " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            + children + "</ns1:" + name + ">";
    }

    // The children of the one element of a written text (after the XML
    // declaration that the context writes first).
    static QByteArray children(const QByteArray &text)
    {
        const int start = text.indexOf('>', text.indexOf("<ns1:")) + 1;
        if (start <= 0 || text.at(start - 2) == '/')
            return QByteArray();
        return text.mid(start, text.lastIndexOf("</") - start);
    }

private:
    struct soap *m_soap;
};
