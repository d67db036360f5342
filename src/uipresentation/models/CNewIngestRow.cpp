#include "CNewIngestRow.h"

#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QBrush>
#include <QStandardItem>

namespace {

QStandardItem *displayed(const QVariant &value)
{
    auto *item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    return item;
}

// The cells every kind of row has; the caller fills what differs.
QList<QStandardItem *> commonCells(ItemType type, const QString &id, const QString &title, const QString &url,
    bool immersive, qint64 issueDate)
{
    QList<QStandardItem *> row;
    row.reserve(CNewIngestRow::ColumnCount);
    auto *check = new QStandardItem;
    check->setFlags(Qt::NoItemFlags);
    row << check;
    row << new QStandardItem;
    auto *roles = new QStandardItem;
    roles->setData(1, MarqueeEditorRole);
    roles->setData(title, TitleRole);
    roles->setData(id, IdRole);
    roles->setData(int(type), ItemTypeRole);
    row << roles;
    row << displayed(int(type));
    row << displayed(url);
    row << displayed(title);
    row << displayed(id);
    auto *present = new QStandardItem;
    present->setData(1, LeftLineRole);
    row << present;
    row << new QStandardItem;
    row << displayed(id);
    row << displayed(1);
    row << displayed(immersive ? QStringLiteral("1") : QStringLiteral("0"));
    row << displayed(issueDate);
    return row;
}

} // namespace

QList<QStandardItem *> CNewIngestRow::cells(const CShowInfo &show, qint64 localTime, bool immersiveConfigured)
{
    QList<QStandardItem *> row = commonCells(ItemType::Show, show.getId(), show.getTitle(),
        show.getExternalStorageUrl(), show.getHasImmersiveSoundTrack(), show.getIssueDate());
    const ItemValidity validity = show.isShowValid(localTime, immersiveConfigured);
    row[IconColumn]->setData(show.getHasPlaceholderClips()
            ? CUtil::getIconForTemplateByValidityInHtml(validity)
            : CUtil::getIconForShowByValidityInHtml(validity),
        Qt::DisplayRole);
    row[IconColumn]->setData(QBrush(CUtil::getColorForShow(show.getTitle())), Qt::BackgroundRole);
    return row;
}

QList<QStandardItem *> CNewIngestRow::cells(const CCplInfo &cpl, qint64 localTime, bool immersiveConfigured)
{
    QList<QStandardItem *> row = commonCells(ItemType::CPL, cpl.getId(), cpl.getTitle(),
        cpl.getExternalStorageUrl(), cpl.getHasImmersiveSoundTrack(), cpl.getIssueDate());
    row[IconColumn]->setData(
        CUtil::getIconForClipByValidityInHtml(cpl.isClipValid(localTime, immersiveConfigured)),
        Qt::DisplayRole);
    row[IconColumn]->setData(
        QBrush(CUtil::getColorCodeForClipByKind(cpl.getContentKind())), Qt::BackgroundRole);
    row[TypeColumn]->setData(cpl.getContentKind(), ContentKindRole);
    return row;
}

QList<QStandardItem *> CNewIngestRow::cells(const CKdmInfo &kdm, qint64 localTime)
{
    const bool immersiveRenderer = kdm.getKdmCertKind() == KDMCertType::ImmersiveSoundRenderer;
    QList<QStandardItem *> row = commonCells(
        ItemType::KDM, kdm.getId(), kdm.getTitle(), kdm.getExternalStorageUrl(), immersiveRenderer,
        kdm.getIssueTime());
    const ItemValidity validity = kdm.isKdmValid(localTime);
    row[IconColumn]->setData(CUtil::getIconForKdmByValidityInHtml(validity), Qt::DisplayRole);
    row[KeyValidityColumn]->setData(int(validity), Qt::DisplayRole);
    row[SortIdColumn]->setData(kdm.getCplId(), Qt::DisplayRole);
    row[CertificateColumn]->setData(int(kdm.getKdmCertKind()), Qt::DisplayRole);
    return row;
}
