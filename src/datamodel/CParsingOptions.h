#pragma once

#include "IJsonizable.h"

// Options of a storage scan sent with a parse request: how deep below the
// storage's root the server searches and which kinds of files it reads.
class CParsingOptions : public IJsonizable
{
public:
    CParsingOptions() = default;

    quint32 getMaximumFolderDepth() const { return m_maximumFolderDepth; }
    void setMaximumFolderDepth(quint32 depth) { m_maximumFolderDepth = depth; }
    bool areMxfFilesParsed() const { return m_areMxfFilesParsed; }
    void setAreMxfFilesParsed(bool parsed) { m_areMxfFilesParsed = parsed; }
    bool areAssetmapSubFoldersParsed() const { return m_areAssetmapSubFoldersParsed; }
    void setAreAssetmapSubFoldersParsed(bool parsed) { m_areAssetmapSubFoldersParsed = parsed; }

    QMap<QString, QVariant> toJsonVariantMap() override;
    // Overwrites all three options; a missing key gives 0 or false, not the defaults.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override;

private:
    quint32 m_maximumFolderDepth = 10;
    bool m_areMxfFilesParsed = true;
    bool m_areAssetmapSubFoldersParsed = true;
};
