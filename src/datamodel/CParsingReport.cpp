/*
 * Copies scan options into a parse report and writes that report as a variant map, where the
 * options form a nested map under "parsingOptions" beside the counts.
 */
#include "CParsingReport.h"

void CParsingReport::setParsingOption(const CParsingOptions *options)
{
    if (options)
        m_parsingOption = *options;
}

QMap<QString, QVariant> CParsingReport::toJsonVariantMap()
{
    return {{"parsingState", toInt(m_parsingStatus)},
            {"totalFilesCount", m_totalFilesCount},
            {"processedFileCount", m_processedFilesCount},
            {"error", m_error},
            {"cplCount", m_cplCount},
            {"kdmCount", m_kdmCount},
            {"showCount", m_showCount},
            {"parsingOptions", m_parsingOption.toJsonVariantMap()}};
}
