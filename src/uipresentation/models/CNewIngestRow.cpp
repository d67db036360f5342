/*
 * Turns a show, CPL or key record into the compact fields of one table row and computes a cell's
 * value from them on request. The constructors read the record once, so the row's validity stays
 * as judged at the time passed in. data() then picks the field by column and role, while the check
 * cell's flags and state can change afterwards through the setters. An invalid QVariant means that
 * the cell holds nothing for the role.
 */
#include "CNewIngestRow.h"

#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QBrush>

// The certificate kind keeps its default of 1 and the extra text stays empty, so the certificate
// column reads 1 for a show. Placeholder clips in the show select the template icon.
CNewIngestRow::CNewIngestRow(const CShowInfo &show, qint64 localTime, bool immersiveConfigured)
    : m_id(show.getId())
    , m_title(show.getTitle())
    , m_url(show.getExternalStorageUrl())
    , m_issueDate(show.getIssueDate())
    , m_background(CUtil::getColorForShow(show.getTitle()))
    , m_type(quint8(ItemType::Show))
    , m_icon(show.getHasPlaceholderClips() ? Icon::Template : Icon::Show)
    , m_validity(qint8(show.isShowValid(localTime, immersiveConfigured)))
    , m_immersive(show.getHasImmersiveSoundTrack())
{ }

CNewIngestRow::CNewIngestRow(const CCplInfo &cpl, qint64 localTime, bool immersiveConfigured)
    : m_id(cpl.getId())
    , m_title(cpl.getTitle())
    , m_url(cpl.getExternalStorageUrl())
    , m_extra(cpl.getContentKind())
    , m_issueDate(cpl.getIssueDate())
    , m_background(CUtil::getColorCodeForClipByKind(cpl.getContentKind()))
    , m_type(quint8(ItemType::CPL))
    , m_icon(Icon::Clip)
    , m_validity(qint8(cpl.isClipValid(localTime, immersiveConfigured)))
    , m_immersive(cpl.getHasImmersiveSoundTrack())
{ }

// No background colour is set here, and data() tests isValid() before it answers
// Qt::BackgroundRole, so a key's icon cell gives no brush.
CNewIngestRow::CNewIngestRow(const CKdmInfo &kdm, qint64 localTime)
    : m_id(kdm.getId())
    , m_title(kdm.getTitle())
    , m_url(kdm.getExternalStorageUrl())
    , m_extra(kdm.getCplId())
    , m_issueDate(kdm.getIssueTime())
    , m_type(quint8(ItemType::KDM))
    , m_icon(Icon::Key)
    , m_validity(qint8(kdm.isKdmValid(localTime)))
    , m_certificate(qint8(kdm.getKdmCertKind()))
    , m_immersive(kdm.getKdmCertKind() == KDMCertType::ImmersiveSoundRenderer)
{ }

Qt::ItemFlags CNewIngestRow::checkFlags() const
{
    return m_checkable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

QVariant CNewIngestRow::checkStateData() const
{
    return hasCheckState() ? QVariant::fromValue(Qt::CheckState(m_checkState)) : QVariant();
}

void CNewIngestRow::setCheckStateData(const QVariant &value)
{
    // Qt::Unchecked is 0 and counts as a state, so -1 stands for none: a value of 2 is stored as
    // Qt::Checked, an invalid one as -1, after which checkStateData() answers invalid again.
    m_checkState = value.isValid() ? qint8(value.toInt()) : qint8(-1);
}

QVariant CNewIngestRow::data(int column, int role) const
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    const bool display = role == Qt::DisplayRole;
    const bool key = m_type == quint8(ItemType::KDM);
    switch (column) {
    case CheckColumn:
        return role == Qt::CheckStateRole ? checkStateData() : QVariant();
    case IconColumn:
        if (display) {
            const ItemValidity validity = ItemValidity(m_validity);
            // The switch returns from each Icon value; a new one needs its own case here, or its
            // cell stays empty.
            switch (m_icon) {
            case Icon::Clip:
                return CUtil::getIconForClipByValidityInHtml(validity);
            case Icon::Show:
                return CUtil::getIconForShowByValidityInHtml(validity);
            case Icon::Template:
                return CUtil::getIconForTemplateByValidityInHtml(validity);
            case Icon::Key:
                return CUtil::getIconForKdmByValidityInHtml(validity);
            }
        }
        if (role == Qt::BackgroundRole && m_background.isValid())
            return QBrush(m_background);
        return {};
    case TitleRolesColumn:
        switch (role) {
        case MarqueeEditorRole:
            return 1;
        case TitleRole:
            return m_title;
        case IdRole:
            return m_id;
        case ItemTypeRole:
            return int(m_type);
        default:
            return {};
        }
    case TypeColumn:
        if (display)
            return int(m_type);
        if (role == ContentKindRole && m_type == quint8(ItemType::CPL))
            return m_extra;
        return {};
    case UrlColumn:
        return display ? QVariant(m_url) : QVariant();
    case TitleColumn:
        return display ? QVariant(m_title) : QVariant();
    case IdColumn:
        return display ? QVariant(m_id) : QVariant();
    case PresentColumn:
        if (role == LeftLineRole)
            return 1;
        // Unknown answers nothing, so a reader can tell an item not yet compared from "0", one
        // still to ingest.
        if (role == ContentPresentRole && m_presence != Presence::Unknown)
            return m_presence == Presence::Present ? QStringLiteral("1") : QStringLiteral("0");
        if (display && m_presence == Presence::Present)
            return CUtil::getTextForContentPresent();
        return {};
    case KeyValidityColumn:
        return display && key ? QVariant(int(m_validity)) : QVariant();
    // A key sorts under its CPL's id: a CPL with id A and a key for it both give A, so sorting on
    // this column brings them together.
    case SortIdColumn:
        return display ? QVariant(key ? m_extra : m_id) : QVariant();
    case CertificateColumn:
        return display ? QVariant(int(m_certificate)) : QVariant();
    case ImmersiveColumn:
        return display ? QVariant(m_immersive ? QStringLiteral("1") : QStringLiteral("0")) : QVariant();
    case IssueDateColumn:
        return display ? QVariant(m_issueDate) : QVariant();
    default:
        return {};
    }
}
