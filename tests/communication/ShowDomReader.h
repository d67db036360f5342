#pragma once

#include "CCueItem.h"
#include "CXmlDocumentParser.h"

#include <QVector>

class CShowDetailedInformation;

// The show reader as it read shows over a DOM, kept as the reference the
// stream reader (CShowParser) must match on every document: the same
// return, refusal and record.
class ShowDomReader : public CXmlDocumentParser
{
public:
    explicit ShowDomReader(CShowDetailedInformation *show);

protected:
    void parseRootElement(const QDomElement &root) override;

private:
    void parseClipListElement(const QDomElement &clipList);
    void parseClipElement(const QDomElement &clipElement, unsigned int row);
    void parseCueListElement(const QDomElement &cueList);
    void parseCueElement(const QDomElement &cueElement);

    CShowDetailedInformation *m_show;
    QVector<CCueItem> m_cues;
};
