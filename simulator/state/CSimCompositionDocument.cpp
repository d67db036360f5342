/*
 * Writes one composition record as an XML CompositionPlaylist into a byte buffer and returns the
 * bytes as a string. Elements are streamed in document order, so each one must be closed before
 * its parent. Picture and sound go through the same helper and so share edit rate, duration and
 * encryption; no state outlives a call.
 */
#include "CSimCompositionDocument.h"

#include <QByteArray>
#include <QDateTime>
#include <QXmlStreamWriter>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The prefix goes on unconditionally, so the ids passed in have to come without it.
QString urn(const std::string &id)
{
    return QStringLiteral("urn:uuid:") + text(id);
}

void writeAsset(QXmlStreamWriter &xml, const QString &element, const CSimComposition &cpl, const QString &assetId)
{
    xml.writeStartElement(element);
    xml.writeTextElement("Id", assetId);
    xml.writeTextElement("EditRate", QStringLiteral("%1 %2").arg(cpl.editRateNumerator).arg(cpl.editRateDenominator));
    xml.writeTextElement("IntrinsicDuration", QString::number(cpl.durationInFrames));
    xml.writeTextElement("Duration", QString::number(cpl.durationInFrames));
    // Both assets of a composition get the same KeyId, as it derives from the composition's id and
    // not from the asset's: "a1" gives urn:uuid:a1-key.
    if (cpl.encrypted)
        xml.writeTextElement("KeyId", urn(cpl.id + "-key"));
    xml.writeEndElement();
}

} // namespace

std::string CSimCompositionDocument::write(const CSimComposition &cpl)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement("CompositionPlaylist");
    // Comes after the root's start element, so that the declaration lands on the root and covers
    // the elements inside it.
    xml.writeDefaultNamespace(text(cpl.nameSpace));
    xml.writeTextElement("Id", urn(cpl.id));
    xml.writeTextElement("AnnotationText", text(cpl.annotationText));
    xml.writeTextElement("IssueDate", QDateTime::fromSecsSinceEpoch(cpl.issueDate, Qt::UTC).toString(Qt::ISODate));
    xml.writeTextElement("Issuer", text(cpl.issuer));
    xml.writeTextElement("Creator", text(cpl.creator));
    xml.writeTextElement("ContentTitleText", text(cpl.title));
    xml.writeTextElement("ContentKind", text(cpl.contentKind));
    xml.writeStartElement("ContentVersion");
    xml.writeTextElement("Id", text(cpl.contentVersionId));
    xml.writeTextElement("LabelText", text(cpl.contentVersionLabelText));
    xml.writeEndElement();
    xml.writeStartElement("ReelList");
    xml.writeStartElement("Reel");
    xml.writeTextElement("Id", urn(cpl.id + "-reel-1"));
    xml.writeStartElement("AssetList");
    writeAsset(xml, "MainPicture", cpl, urn(cpl.id + "-picture"));
    writeAsset(xml, "MainSound", cpl, urn(cpl.id + "-sound"));
    xml.writeEndElement(); // AssetList
    xml.writeEndElement(); // Reel
    xml.writeEndElement(); // ReelList
    xml.writeEndElement(); // CompositionPlaylist
    xml.writeEndDocument();
    return bytes.toStdString();
}
