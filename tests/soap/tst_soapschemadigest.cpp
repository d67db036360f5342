/*
 * Reduces the two schema files to text lines, sorts them together and compares them with a stored
 * list. digestOf walks the top-level declarations of one file, goldenDigest loads the stored
 * lines, and the test joins, sorts and compares. Only the generated side is sorted, so the stored
 * file has to be kept in that same order.
 */
#include "PendrelTestMain.h"

#include <QDomDocument>
#include <QFile>

// The generated schema, reduced to sorted lines, against the reviewed digest
// schema_digest.txt. Lines:
//   ns1:Type 07 Element type [min..max] nillable   one per child, in order
//   ns1:Enum = Name0 Name1 ...                     names in code order
//   ns1 element Name : type                        top-level elements
// On a difference the generated digest is written beside the test executable
// (schema_digest.actual.txt) to review and copy.

namespace {
const QString Xsd = "http://www.w3.org/2001/XMLSchema";

// A file that cannot be opened or parsed yields one line naming it, so the failure shows up as a
// difference with its cause instead of as an empty digest.
QStringList digestOf(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    // The second argument turns on namespace processing, on which localName() and the searches by
    // namespace below depend.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file, true))
        return {"unreadable " + path};
    const QDomElement schema = document.documentElement();
    const QString prefix = schema.attribute("targetNamespace").endsWith("/wsdl/types/") ? "ns2" : "ns1";
    QStringList lines;
    // Top-level nodes of another kind, such as an import, match no branch and leave no line.
    for (QDomElement type = schema.firstChildElement(); !type.isNull(); type = type.nextSiblingElement()) {
        const QString name = prefix + ":" + type.attribute("name");
        if (type.localName() == "element") {
            lines << prefix + " element " + type.attribute("name") + " : " + type.attribute("type");
        } else if (type.localName() == "simpleType") {
            QStringList values;
            // Searches at any depth, because the enumerations sit inside a restriction and are not
            // direct children of the type. The values keep their order in the file, so a reordered
            // enumeration shows as a difference.
            const QDomNodeList enumerations = type.elementsByTagNameNS(Xsd, "enumeration");
            for (int i = 0; i < enumerations.size(); ++i)
                values << enumerations.at(i).toElement().attribute("value");
            lines << (QStringList{name, "="} + values).join(QChar(' '));
        } else if (type.localName() == "complexType") {
            const QDomNodeList elements = type.elementsByTagNameNS(Xsd, "element");
            // Without this line a type that has no children would vanish from the digest.
            if (elements.isEmpty())
                lines << name + " (empty)";
            for (int i = 0; i < elements.size(); ++i) {
                const QDomElement e = elements.at(i).toElement();
                // The position is padded to two digits so that sorting as text keeps the children
                // in schema order: "02" comes before "10", where "2" would come after it. Absent
                // minOccurs and maxOccurs count as 1, the default of XML Schema, so a third child
                // with only minOccurs="0" ends in "[0..1]".
                QString line = QString("%1 %2 %3 %4 [%5..%6]")
                                   .arg(name)
                                   .arg(i + 1, 2, 10, QChar('0'))
                                   .arg(e.attribute("name"), e.attribute("type"), e.attribute("minOccurs", "1"),
                                        e.attribute("maxOccurs", "1"));
                if (e.attribute("nillable") == "true")
                    line += " nillable";
                lines << line;
            }
        }
    }
    return lines;
}

QStringList goldenDigest()
{
    QFile file(PENDREL_SOAP_TEST_DATA "/schema_digest.txt");
    // An unreadable file gives an empty list, which then differs from the first generated line.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // Comment lines are dropped before comparing, so the line numbers in the failure message do
    // not count them.
    lines.removeIf([](const QString &line) { return line.startsWith('#'); });
    return lines;
}
} // namespace

class TestSoapSchemaDigest : public QObject
{
    Q_OBJECT
private slots:
    void schemaMatchesReviewedDigest()
    {
        QStringList actual = digestOf(PENDREL_SOAP_XSD_DIR "/ns1.xsd") + digestOf(PENDREL_SOAP_XSD_DIR "/ns2.xsd");
        actual.sort();
        const QStringList golden = goldenDigest();
        if (actual != golden) {
            QFile out(QCoreApplication::applicationDirPath() + "/schema_digest.actual.txt");
            if (out.open(QIODevice::WriteOnly | QIODevice::Text))
                out.write((actual.join('\n') + '\n').toUtf8());
            // Runs to the longer length so that extra lines at the end of either list are found
            // too. Past the end value(i) returns an empty string: with 10 generated and 9 stored
            // lines, index 9 compares the tenth line with "".
            for (int i = 0; i < std::max(actual.size(), golden.size()); ++i) {
                const QString a = actual.value(i), g = golden.value(i);
                // QFAIL leaves the test function, so only the first difference is reported; the
                // written file holds the full digest.
                if (a != g)
                    QFAIL(qPrintable(QString("first difference at line %1:\n generated: %2\n reviewed:  %3\n(see %4)")
                                         .arg(i + 1).arg(a, g, out.fileName())));
            }
        }
    }
};

PENDREL_TEST_MAIN(TestSoapSchemaDigest)
#include "tst_soapschemadigest.moc"
