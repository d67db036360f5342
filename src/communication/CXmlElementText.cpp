/*
 * Gathers an element's text by counting nesting depth until its end element is reached.
 */
#include "CXmlElementText.h"

#include <QXmlStreamReader>

QString CXmlElementText::read(QXmlStreamReader &reader)
{
    QString text = QLatin1String("");
    int depth = 1;
    // For <a>x<b>y</b></a> the depth runs 1, 2, 1, 0 and the text is "xy"; a reader error ends the
    // loop early with the text so far.
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA() || !reader.text().trimmed().isEmpty())
                text += reader.text();
            break;
        default:
            break;
        }
    }
    return text;
}
