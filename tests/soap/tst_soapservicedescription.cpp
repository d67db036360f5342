/*
 * Parses the WSDL once in initTestCase and checks its port type and its binding against the names
 * in operations.txt, then checks the compiled namespace table and a new proxy without using the
 * WSDL. The helpers look up direct children by namespace and follow an operation to its message
 * and on to the element of that message. Both operation tests compare full name lists, so a
 * missing, extra or moved operation fails them.
 */
#include "PendrelTestMain.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QDomDocument>
#include <QFile>

// The generated service description against the expected port type: every
// operation in order, its messages and its SOAPAction; and the namespace table.

namespace {
const QString Wsdl = "http://schemas.xmlsoap.org/wsdl/";
const QString Soap12Binding = "http://schemas.xmlsoap.org/wsdl/soap12/";
const QString ServiceNamespace = PENDREL_SOAP_NAMESPACE;

// The operations of operations.txt that are declared (lines without "#").
QStringList expectedOperations()
{
    // An unreadable file gives an empty list, which initTestCase refuses.
    QFile file(PENDREL_SOAP_TEST_DATA "/operations.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList operations;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Trimming comes first, so blank lines and an indented "#" are recognised as well.
        const QString name = QString::fromUtf8(line).trimmed();
        if (!name.isEmpty() && !name.startsWith('#'))
            operations << name;
    }
    return operations;
}

// Looks at direct children only and compares the namespace as well as the name. That keeps a WSDL
// "operation" apart from the SOAP 1.2 "operation" nested in it, whatever prefixes the file uses.
QList<QDomElement> childElements(const QDomElement &parent, const QString &ns, const QString &name)
{
    QList<QDomElement> found;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.namespaceURI() == ns && e.localName() == name)
            found << e;
    }
    return found;
}

// The element of the single part of the named message.
QString messageElement(const QDomElement &definitions, QString messageName)
{
    // Drops the prefix, since the message attribute is a qualified name while the name attribute
    // is not: "tns:A" becomes "A", and a name without a colon stays whole.
    messageName = messageName.section(':', -1);
    for (const QDomElement &message : childElements(definitions, Wsdl, "message")) {
        if (message.attribute("name") == messageName) {
            const QList<QDomElement> parts = childElements(message, Wsdl, "part");
            // A message with no part or with several gives an empty string, as an unknown message
            // does, and so fails the comparison in the caller.
            return parts.size() == 1 ? parts.first().attribute("element") : QString();
        }
    }
    return QString();
}
} // namespace

class TestSoapServiceDescription : public QObject
{
    Q_OBJECT
private:
    // Root element of m_document, set once in initTestCase and only read by the tests.
    QDomElement m_definitions;
    QDomDocument m_document;

private slots:
    // Qt Test runs this before the other slots and skips them if it fails, so they can rely on a
    // parsed document.
    void initTestCase()
    {
        QFile file(PENDREL_SOAP_WSDL);
        QVERIFY2(file.open(QIODevice::ReadOnly), PENDREL_SOAP_WSDL);
        // Namespace processing has to be on, or childElements would find nothing.
        QVERIFY(m_document.setContent(&file, true));
        m_definitions = m_document.documentElement();
        // An empty list would equal the empty name list of a binding without operations, and that
        // test would pass without checking anything.
        QVERIFY(!expectedOperations().isEmpty());
    }

    void portTypeListsOperationsInOrder()
    {
        const QList<QDomElement> portTypes = childElements(m_definitions, Wsdl, "portType");
        // A failed QCOMPARE returns from the test, so first() below is not reached with an empty
        // list.
        QCOMPARE(portTypes.size(), 1);
        QStringList names;
        for (const QDomElement &operation : childElements(portTypes.first(), Wsdl, "operation")) {
            const QString name = operation.attribute("name");
            names << name;
            const QDomElement input = operation.firstChildElement("input");
            const QDomElement output = operation.firstChildElement("output");
            // An operation named Login must take the element ns1:Login and answer with
            // ns1:LoginResponse.
            QCOMPARE(messageElement(m_definitions, input.attribute("message")), "ns1:" + name);
            QCOMPARE(messageElement(m_definitions, output.attribute("message")), "ns1:" + name + "Response");
        }
        QCOMPARE(names, expectedOperations());
        // The fixed count catches an operation that disappears from the description and from
        // operations.txt at the same time, which the comparison above would accept.
        QCOMPARE(names.size(), 142); // the whole port type
    }

    void bindingIsSoap12DocumentWithActions()
    {
        const QList<QDomElement> bindings = childElements(m_definitions, Wsdl, "binding");
        QCOMPARE(bindings.size(), 1);
        // The extension element shares the local name "binding" with its parent and is told apart
        // only by the SOAP 1.2 namespace.
        const QList<QDomElement> soapBinding = childElements(bindings.first(), Soap12Binding, "binding");
        QCOMPARE(soapBinding.size(), 1);
        QCOMPARE(soapBinding.first().attribute("style"), "document");
        QStringList names;
        for (const QDomElement &operation : childElements(bindings.first(), Wsdl, "operation")) {
            const QString name = operation.attribute("name");
            names << name;
            const QList<QDomElement> soapOperation = childElements(operation, Soap12Binding, "operation");
            QCOMPARE(soapOperation.size(), 1);
            // The action is the service namespace, a slash and the operation name, the same form
            // that the request header carries.
            QCOMPARE(soapOperation.first().attribute("soapAction"), ServiceNamespace + "/" + name);
            // Takes the first child of the input element, whatever its name, as the body
            // description.
            const QDomElement body = operation.firstChildElement("input").firstChildElement();
            QCOMPARE(body.attribute("use"), "literal");
        }
        QCOMPARE(names, expectedOperations());
    }

    void namespaceTableInEnvelopeOrder()
    {
        // The other checks take the configured namespace as given; this one pins how it ends.
        QVERIFY(ServiceNamespace.endsWith("/sms/sms_1"));
        QStringList prefixes;
        // The table has no length; an entry with a null id ends it.
        for (const Namespace *entry = namespaces; entry->id; ++entry)
            prefixes << entry->id;
        // The order is part of the contract: the envelope declares the prefixes in this order, and
        // the checks by index below rely on ns1 being entry 5.
        QCOMPARE(prefixes, QStringList({"SOAP-ENV", "SOAP-ENC", "xsi", "xsd", "ns2", "ns1"}));
        QCOMPARE(QString(namespaces[0].ns), "http://www.w3.org/2003/05/soap-envelope");
        QCOMPARE(QString(namespaces[5].ns), ServiceNamespace);
        // No alternative pattern is set for incoming messages, so a reply has to use exactly this
        // namespace.
        QCOMPARE(namespaces[5].in, nullptr);
    }

    void proxyDefaults()
    {
        sms_USCORE1Soap12 proxy;
        QCOMPARE(QString(proxy.soap_endpoint_url), "https://localhost:43758");
        // A new proxy must bring the service's table with it, without the caller setting one.
        QCOMPARE(proxy.soap->namespaces[5].ns, namespaces[5].ns);
    }
};

PENDREL_TEST_MAIN(TestSoapServiceDescription)
#include "tst_soapservicedescription.moc"
