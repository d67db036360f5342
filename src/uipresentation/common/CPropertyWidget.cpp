/*
 * Builds and fills one shared page that shows a record as a header line over a two-column table.
 * Each fill runs in the same order: resetPropertyTable() empties the page, setLabelWidget() writes
 * the header, and addProperty() appends rows in the order of the calls, so that order is the order
 * on screen. The status texts, and in most fills the icon too, come from the record's validity at
 * a given time, usually that of the cached main status. The row counter m_rowCount must stay in
 * step with the table, since it supplies the index at which new labels are placed.
 */
#include "CPropertyWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CDataUtil.h"
#include "CHtmlDelegate.h"
#include "CIngestJobInfo.h"
#include "CInputClip.h"
#include "CKdmInfo.h"
#include "CMainStatus.h"
#include "CPropertyReadFailureBar.h"
#include "CSafeRichTextLabel.h"
#include "CSafeTextDocument.h"
#include "CShowInfo.h"
#include "CUtil.h"
#include "FlickCharm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Null while no page exists: instance() sets it and the destructor clears it.
CPropertyWidget *CPropertyWidget::m_propertyWidget = nullptr;

namespace {

// Serves both as the width of the label column and as the width addProperty() measures wrapped
// labels against, so the two cannot drift apart.
const int LabelColumnWidth = 200;
// Must leave room for the 50 pixel high table that setLabelWidget() writes, plus the document's
// margins; the header has no scroll bars to reach cut-off content.
const int HeaderHeight = 64;
const int MinimumRowHeight = 30;
// A free-play starting frame index that means "no free play".
const quint32 NoFreePlayFrame = 0x7fffffff;
// An ingest date at or below this is no date.
const qint64 IngestDatePresentAfter = 100000;

CMainStatus cachedMainStatus()
{
    // Without a cache the default-constructed status is returned, so callers need no null check of
    // their own.
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

QString dateTimeText(qint64 seconds)
{
    // Record dates and time windows are written in UTC; only the start and end of a scheduled show
    // are formatted in local time.
    return CUtil::secondsToDateTimeFormat(seconds, Qt::UTC);
}

QString sizeText(quint64 bytes)
{
    return QString::number(CUtil::byteToGigaByte(bytes), 'f', 2) + QStringLiteral(" GB");
}

QString frameRateText(double rate)
{
    // Whole rates lose their decimals and others keep two: 24.0 gives "24 fps", 23.976 gives
    // "23.98 fps".
    const QString number = rate != std::floor(rate) ? QString::number(rate, 'f', 2) : QString::number(rate, 'f', 0);
    return number + QStringLiteral(" fps");
}

// Decides the status text of a scheduled show alone; the other pages take theirs from the switch
// functions below.
bool isOkToPlay(ItemValidity validity)
{
    return validity == ItemValidity::Valid || validity == ItemValidity::NearExpiration
        || validity == ItemValidity::NotEncrypted;
}

} // namespace

CPropertyWidget *CPropertyWidget::instance(QWidget *parent)
{
    // The parent counts only when the page is made; later calls return the existing page and
    // ignore the argument.
    if (!m_propertyWidget) {
        m_propertyWidget = new CPropertyWidget(parent);
        m_propertyWidget->setObjectName(QStringLiteral("m_propertyWidget"));
    }
    return m_propertyWidget;
}

CPropertyWidget::CPropertyWidget(QWidget *parent)
    : CSubpageWidget(parent)
{
    CPropertyWidget::setupUI();
}

CPropertyWidget::~CPropertyWidget()
{
    // A parent may delete the page. Clearing the pointer then lets the next instance() build a new
    // one instead of returning a dangling address.
    if (m_propertyWidget == this)
        m_propertyWidget = nullptr;
}

// Runs once, from the constructor. It uses m_titleLayout, which is not made here, so the base
// class must have it ready by then.
void CPropertyWidget::setupUI()
{
    m_mainPropertyLabel = new QTextEdit(this);
    m_mainPropertyLabel->setObjectName(QStringLiteral("m_mainPropertyLabel"));
    // Row markup holds server texts: it may load the program's images only.
    auto *headerDocument = new CSafeTextDocument(m_mainPropertyLabel);
    // Has to come before any setHtml(): a document's default style sheet applies only to HTML set
    // after it.
    headerDocument->setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
    m_mainPropertyLabel->setDocument(headerDocument);
    m_mainPropertyLabel->setReadOnly(true);
    m_mainPropertyLabel->setLineWrapMode(QTextEdit::NoWrap);
    // The header is display only: with no text interaction and no focus it can be neither selected
    // nor reached by keyboard.
    m_mainPropertyLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    m_mainPropertyLabel->setFocusPolicy(Qt::NoFocus);
    m_mainPropertyLabel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mainPropertyLabel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mainPropertyLabel->setFixedHeight(HeaderHeight);
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(m_mainPropertyLabel);

    setSubpageTitle(tr("Properties"));

    m_propertyTable = new QTableWidget(this);
    m_propertyTable->setObjectName(QStringLiteral("m_propertyTable"));
    m_propertyTable->setColumnCount(2);
    m_propertyTable->setColumnWidth(0, LabelColumnWidth);
    // The label column stays at its fixed width while the value column takes the rest. The row
    // heights from addProperty() hold only as long as this width does not change.
    m_propertyTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_propertyTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_propertyTable->horizontalHeader()->hide();
    m_propertyTable->verticalHeader()->hide();
    m_propertyTable->setShowGrid(false);
    m_propertyTable->setAlternatingRowColors(true);
    m_propertyTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_propertyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_propertyTable->setDragEnabled(false);
    m_propertyTable->setAcceptDrops(false);
    m_propertyTable->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Rows differ in height, so scrolling by pixel keeps a flick smooth where scrolling by item
    // would jump a whole row at a time.
    m_propertyTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_propertyTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_flickCharm = new FlickCharm(this);
    m_flickCharm->activateOn(m_propertyTable);
    // Set after activateOn(), so this policy has the last word on the vertical bar.
    m_propertyTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_delegate = new CHtmlDelegate(this);
    m_propertyTable->setItemDelegate(m_delegate);
    // The labels are cell widgets: they follow every scroll step, kinetic
    // ones included.
    connect(m_propertyTable->verticalScrollBar(), SIGNAL(valueChanged(int)), m_propertyTable,
            SLOT(updateEditorGeometries()));
    // The string form of connect is needed here: updateEditorGeometries() is a protected slot of
    // the view, which a member pointer could not name from this class.
    connect(m_propertyTable->horizontalScrollBar(), SIGNAL(valueChanged(int)), m_propertyTable,
            SLOT(updateEditorGeometries()));

    m_readFailureBar = new CPropertyReadFailureBar(this);
    connect(m_readFailureBar, &CReadFailureBar::signalRetry, this, [this] {
        // Works on a copy because the call may lead to a new fill, and resetPropertyTable() would
        // then destroy the function held in m_reread while it is still running.
        const std::function<void()> reread = m_reread;
        if (reread)
            reread();
        // The page is left in either case, also when no reread function was given.
        slotShowCallerWidgetButtonClicked();
    });

    // The failure bar sits between title and header. It starts hidden, and a hidden widget takes
    // no room in the layout, so the header moves up while there is no failure.
    auto *column = new QVBoxLayout;
    column->addLayout(m_titleLayout);
    column->addWidget(m_readFailureBar);
    column->addLayout(headerRow);
    column->addSpacing(15);
    column->addWidget(m_propertyTable);
    setLayout(column);
}

// Has to follow the fill and not precede it, because resetPropertyTable() drops the function and
// resets the bar at the start of each fill.
void CPropertyWidget::tellListNotRead(int resultCode, std::function<void()> reread)
{
    m_reread = std::move(reread);
    m_readFailureBar->setListReadResult(resultCode);
}

int CPropertyWidget::slotGetRowCount()
{
    // Counts table rows, not distinct properties: a record with three separate time windows adds
    // three.
    return m_rowCount;
}

// ---------------------------------------------------------------------------
// Header and rows

void CPropertyWidget::setLabelWidget(const QString &icon, const QString &html, const QColor &color)
{
    // Both icon and html go into the markup as they are, so callers must pass finished HTML in
    // which any record text is already escaped.
    QString text = QStringLiteral("<html><body><table height=50 width=100% class=titleStyle cellspacing=0 "
                                  "cellpadding=2 border=0 border-color=black><tr>");
    // Transparent stands for "no colour" and leaves the swatch cell out. Otherwise a 16 pixel cell
    // is filled with the colour as #rrggbb, so pure red gives bgcolor=#ff0000; an alpha value
    // would be lost.
    if (color != QColor(Qt::transparent))
        text += QStringLiteral("<td valign=middle align=center width=16 bgcolor=") + color.name()
            + QStringLiteral("></td>");
    text += QStringLiteral("<td valign=middle align=center width=45") + QStringLiteral("><img src=") + icon
        + QStringLiteral("></td><td>") + html + QStringLiteral("</td></tr></table></body></html>");
    m_mainPropertyLabel->setHtml(text);
}

// Appends one row. The default format is plain text, so a caller passing Qt::RichText must escape
// whatever part of the value is not its own markup.
void CPropertyWidget::addProperty(const QString &label, const QString &value, Qt::TextFormat format)
{
    int row = 0;
    QLabel *propertyLabel = nullptr;
    QLabel *valueLabel = nullptr;
    createPropertyTableRow(row, propertyLabel, valueLabel);
    propertyLabel->setText(label);
    // The cast holds because createPropertyTableRow() always makes the value label a
    // CSafeRichTextLabel; a change of type there has to be matched here.
    static_cast<CSafeRichTextLabel *>(valueLabel)->setContent(value, format);
    setPropertyTableItem(row, 0, propertyLabel);
    setPropertyTableItem(row, 1, valueLabel);
    // A label longer than its column wraps; the row grows to hold it.
    propertyLabel->ensurePolished();
    // Polishing applies the style sheet's font now. The labels may not have been shown yet, and
    // sizes taken before it could be those of the default font.
    valueLabel->ensurePolished();
    // The tallest of the three wins: a value of 18 pixels beside a label that wraps to 42 gives a
    // row of 42, while two short texts give the minimum of 30. heightForWidth() is useful here
    // only because word wrap is on for the label.
    const int height = std::max({MinimumRowHeight, valueLabel->sizeHint().height(),
                                 propertyLabel->heightForWidth(LabelColumnWidth)});
    m_propertyTable->setRowHeight(row, height);
}

// Returns the new row's index and its two labels through the reference arguments. The labels have
// no parent yet, so the caller must put both into the table or they leak.
void CPropertyWidget::createPropertyTableRow(int &row, QLabel *&propertyLabel, QLabel *&valueLabel)
{
    m_propertyTable->insertRow(m_propertyTable->rowCount());
    propertyLabel = new QLabel;
    propertyLabel->setObjectName(QStringLiteral("propertyWidgetPropertyLabel"));
    // Plain text is set outright, since a QLabel otherwise guesses the format and could take a
    // label for markup.
    propertyLabel->setTextFormat(Qt::PlainText);
    propertyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    propertyLabel->setWordWrap(true);
    valueLabel = new CSafeRichTextLabel;
    valueLabel->setObjectName(QStringLiteral("propertyWidgetValueLabel"));
    valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Gives the index of the row just inserted, as long as counter and table agree: with three
    // rows present the new one is row 3 and the counter becomes 4.
    row = m_rowCount++;
}

void CPropertyWidget::setPropertyTableItem(int row, int column, QLabel *label)
{
    // From here the table owns the label and deletes it with the cell.
    m_propertyTable->setCellWidget(row, column, label);
}

// Brings the page back to empty. Each fill calls it first; without it the new rows would be added
// below those of the previous record.
void CPropertyWidget::resetPropertyTable()
{
    // A new record: its list's read is told by its caller.
    m_reread = nullptr;
    m_readFailureBar->setListReadResult(0);
    // Goes from the last row up, so removing a row never shifts the index of one still to be
    // handled.
    for (int row = m_propertyTable->rowCount() - 1; row >= 0; --row) {
        for (int column = 0; column < m_propertyTable->columnCount(); ++column) {
            // The table deletes its cell widgets later: hide them now, so a
            // paint before then never shows the old rows.
            if (QWidget *label = m_propertyTable->cellWidget(row, column))
                label->hide();
            m_propertyTable->removeCellWidget(row, column);
        }
        m_propertyTable->removeRow(row);
    }
    // The header must be emptied too: showIngestJobProperty() writes none for an item type it has
    // no icon for, and the old one would stay.
    m_mainPropertyLabel->clear();
    // Reset together with the table, or the next labels would be placed at rows that do not exist.
    m_rowCount = 0;
}

// ---------------------------------------------------------------------------
// Time windows

QString CPropertyWidget::getTimeWindowPropertyValue(qint64 start, qint64 end) const
{
    return dateTimeText(start) + tr(" -> ") + dateTimeText(end);
}

void CPropertyWidget::populateShowTimeWindowProperty(const QVector<TimeWindow> &windows)
{
    // The result maps each start to its end. Being sorted by key, it lists the windows from the
    // earliest start on.
    const QMultiMap<qint64, qint64> merged =
        CDataUtil::findNonIntersectingTimeWindows(windows, KDMCertType::MediaServer);
    // With no window the row is still added with an empty value, so the property does not vanish
    // from the page.
    if (merged.isEmpty()) {
        addProperty(tr("Time window"), QString());
        return;
    }
    // Only the first row carries the label. Two windows give one row named "Time window" and one
    // below it with a blank label, which reads as a group.
    bool first = true;
    for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
        addProperty(first ? tr("Time window") : QString(), getTimeWindowPropertyValue(it.key(), it.value()));
        first = false;
    }
}

void CPropertyWidget::populateCplTimeWindowProperty(const QVector<TimeWindow> &windows)
{
    // Compositions without a play count list their windows just as shows do.
    populateShowTimeWindowProperty(windows);
}

void CPropertyWidget::populatelTimeWindowPropertyForCkdm(const QVector<TimeWindow> &windows)
{
    // The windows are not merged here, because each has its own play count. Each row repeats the
    // label, and an empty list adds no row.
    for (const TimeWindow &window : windows) {
        // The value is shown as rich text, so the dates and the arrow, which contains a ">", are
        // escaped before the image markup is added.
        QString value = CUtil::escapedForHTML(getTimeWindowPropertyValue(window.notValidBefore, window.notValidAfter));
        // A maximum of 0 means plays are not counted, and the row shows the dates alone. With 2 of
        // 5 plays left it ends in "2/5"; with none left it ends in "0/5", followed by the
        // free-play position if there is one.
        if (window.cKdmMaximumPlaybackCount != 0) {
            value += QStringLiteral(" <img src=:/images/ckdm> ") + QString::number(window.cKdmRemainingPlaybackCount)
                + QLatin1Char('/') + QString::number(window.cKdmMaximumPlaybackCount);
            // Plays used up: from where on the composition may still be played.
            if (window.cKdmRemainingPlaybackCount == 0 && window.cKdmFreePlayStartingFrameIndex != NoFreePlayFrame)
                value += QStringLiteral(", ")
                    + CUtil::millSecondsToTimeFormat(window.cKdmFreePlayStartingPositionInMilliseconds);
        }
        addProperty(tr("Time window"), value, Qt::RichText);
    }
}

void CPropertyWidget::populatelTimeWindowPropertyForImmersiveAudio(const QVector<TimeWindow> &windows)
{
    for (const TimeWindow &window : windows) {
        // Keeps only windows whose certificate is that of an immersive sound renderer. If none is,
        // no row is added, unlike the ordinary windows, which leave an empty one.
        if (TimeWindow::getCertKind(window.matchingCertificateKind) != KDMCertType::ImmersiveSoundRenderer)
            continue;
        addProperty(tr("Time window"),
                    QStringLiteral(" <img src=:/images/immersiveAudio> ")
                        + CUtil::escapedForHTML(getTimeWindowPropertyValue(window.notValidBefore, window.notValidAfter)),
                    Qt::RichText);
    }
}

void CPropertyWidget::populateKdmTimeWindowProperty(const CKdmInfo *kdm)
{
    // A key has exactly one window, so there is nothing to merge or filter.
    addProperty(tr("Time window"), getTimeWindowPropertyValue(kdm->getNotValidBefore(), kdm->getNotValidAfter()));
}

// ---------------------------------------------------------------------------
// Validity texts

QString CPropertyWidget::getStatusTextOnValidity(ItemValidity validity) const
{
    // Immersive sound problems do not stop the show or clip itself, so those codes still read "Ok
    // to play"; the separate immersive status row tells of them. Codes without a case, such as
    // Invalid and ValidInFuture, end in the plain "Not playable".
    switch (validity) {
    case ItemValidity::Valid:
    case ItemValidity::NearExpiration:
    case ItemValidity::NotEncrypted:
    case ItemValidity::ImmersiveInvalid:
    case ItemValidity::ImmersiveValidInFuture:
    case ItemValidity::ImmersiveAssetMissing:
    case ItemValidity::ImmersiveKeyMissing:
    case ItemValidity::ImmersiveNearExpiration:
    case ItemValidity::ImmersiveCorrupted:
    case ItemValidity::ImmersiveKeyNotMatching:
    case ItemValidity::ImmersiveNotEncrypted:
        return tr("Ok to play");
    case ItemValidity::AssetMissing:
        return tr("Not playable - asset missing");
    case ItemValidity::KeyMissing:
        return tr("Not playable - key missing");
    case ItemValidity::KeyNotMatching:
        return tr("Not playable - key not matching with the local certificate");
    case ItemValidity::Corrupted:
        return tr("Not playable - corrupted, can cause playback issues");
    default:
        return tr("Not playable");
    }
}

QString CPropertyWidget::getImmersiveAudioTextOnValidity(ItemValidity validity) const
{
    // Speaks of the immersive sound alone. A code that says nothing about it, such as KeyMissing,
    // gives a dash.
    switch (validity) {
    case ItemValidity::Valid:
    case ItemValidity::NotEncrypted:
    case ItemValidity::ImmersiveNotEncrypted:
        return tr("Ok to play");
    case ItemValidity::ImmersiveInvalid:
        return tr("Not playable");
    case ItemValidity::ImmersiveValidInFuture:
        return tr("Not ok - Future valid");
    case ItemValidity::ImmersiveAssetMissing:
        return tr("Not playable - asset missing");
    case ItemValidity::ImmersiveKeyMissing:
        return tr("Not ok - key missing");
    case ItemValidity::ImmersiveNearExpiration:
        return tr("Ok - Near expiration");
    case ItemValidity::ImmersiveCorrupted:
        return tr("playable - corrupted, can cause playback issues");
    case ItemValidity::ImmersiveKeyNotMatching:
        return tr("Not playable - key not matching with the local certificate");
    default:
        return QStringLiteral("-");
    }
}

QString CPropertyWidget::getKdmStatusTextOnValidity(ItemValidity validity) const
{
    // The default here is "Ok", whereas getStatusTextOnValidity() defaults to "Not playable". A
    // new code that means failure therefore needs a case of its own.
    switch (validity) {
    case ItemValidity::Invalid:
        // Outside its window, or its counted plays are used up.
        return tr("Not ok - expired");
    case ItemValidity::NearExpiration:
        return tr("Ok - Near expiration");
    case ItemValidity::AssetMissing:
        return tr("Not ok - asset missing");
    case ItemValidity::KeyMissing:
        return tr("Not ok - key missing");
    case ItemValidity::KeyNotMatching:
        return tr("Not ok - key not matching with the local certificate");
    case ItemValidity::ValidInFuture:
        return tr("Not ok - Future valid");
    case ItemValidity::Corrupted:
        return tr("Not ok - corrupted");
    default:
        return tr("Ok");
    }
}

QString CPropertyWidget::getStatuslabelTextForShow(const CShowInfo *show) const
{
    // Reads the cached status afresh, so the text reflects the time and the immersive setting held
    // there at the moment of the call.
    const CMainStatus status = cachedMainStatus();
    return getStatusTextOnValidity(show->isShowValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured()));
}

QString CPropertyWidget::getStatuslabelTextForCPL(const CCplInfo *cpl) const
{
    const CMainStatus status = cachedMainStatus();
    return getStatusTextOnValidity(cpl->isClipValid(status.getLocalTime(), status.getIsImmersiveSoundConfigured()));
}

QString CPropertyWidget::getStatuslabelTextForKDM(const CKdmInfo *kdm) const
{
    // Takes its time from the cached status, while the icon in showKdmProperty() uses the time
    // handed in by the caller.
    return getKdmStatusTextOnValidity(kdm->isKdmValid(cachedMainStatus().getLocalTime()));
}

QString CPropertyWidget::getImmersiveAudioStatuslabelTextForShow(const CShowInfo *show) const
{
    // Does not look at whether immersive sound is configured; callers check that before they add
    // the row.
    return getImmersiveAudioTextOnValidity(show->checkImmersiveSoundValidity(cachedMainStatus().getLocalTime()));
}

QString CPropertyWidget::getImmersiveAudioStatuslabelTextForCPL(const CCplInfo *cpl) const
{
    return getImmersiveAudioTextOnValidity(cpl->checkImmersiveSoundValidity(cachedMainStatus().getLocalTime()));
}

// ---------------------------------------------------------------------------
// Fill operations

void CPropertyWidget::addCommonShowProperties(const CShowInfo *show)
{
    // These rows close both the plain and the scheduled show page, so a row added here appears on
    // both.
    addProperty(tr("Duration"), show->getDurationInTimeFormat());
    addProperty(tr("Creation date"), dateTimeText(show->getIssueDate()));
    const QVector<TimeWindow> windows = show->getTimeWindows();
    populateShowTimeWindowProperty(windows);
    // Comes after the ordinary windows, so the renderer's own windows stand below them, told apart
    // by their image.
    populatelTimeWindowPropertyForImmersiveAudio(windows);
}

void CPropertyWidget::showShowProperty(CShowInfo *show)
{
    resetPropertyTable();
    const CMainStatus status = cachedMainStatus();
    const qint64 serverTime = status.getLocalTime();
    const bool immersiveConfigured = status.getIsImmersiveSoundConfigured();
    const ItemValidity validity = show->isShowValid(serverTime, immersiveConfigured);
    // A show with placeholder clips gets a template icon. Only the ordinary show icon also depends
    // on the show's error.
    const QString icon = show->getHasPlaceholderClips()
        ? CUtil::getIconForTemplateByValidity(validity, false)
        : CUtil::getIconForShowByValidity(validity, false, show->getError());
    setLabelWidget(icon, CUtil::getHTML(show, long(serverTime), true, true), Qt::transparent);

    addProperty(tr("Title"), show->getTitle());
    addProperty(tr("Show status"), getStatuslabelTextForShow(show));
    // The status row needs both the track and a configured system, the information row only the
    // track. A show with immersive sound on a system without it thus gets "Immersive sound" but no
    // status.
    if (show->getHasImmersiveSoundTrack() && immersiveConfigured)
        addProperty(tr("Immersive sound status"), getImmersiveAudioStatuslabelTextForShow(show));
    if (show->getHasImmersiveSoundTrack())
        addProperty(tr("Immersive sound"), show->getImmersiveSoundInfo());
    addCommonShowProperties(show);
}

void CPropertyWidget::showScheduledShowProperty(CShowInfo *show, long startTime, long endTime)
{
    resetPropertyTable();
    const CMainStatus status = cachedMainStatus();
    // Judged at the scheduled start, not at the present time: what counts is whether the show is
    // valid when it is due to begin. The header below uses the same time.
    const ItemValidity validity = show->isShowValid(startTime, status.getIsImmersiveSoundConfigured());
    const bool placeholders = show->getHasPlaceholderClips();
    const QString icon = placeholders ? CUtil::getIconForTemplateByValidity(validity, false)
                                      : CUtil::getIconForShowByValidity(validity, false, show->getError());
    // The second argument picks the small form of the icon, which goes into the status row; the
    // large one goes into the header.
    const QString smallIcon = placeholders ? CUtil::getIconForTemplateByValidity(validity, true)
                                           : CUtil::getIconForShowByValidity(validity, true, show->getError());
    setLabelWidget(icon, CUtil::getHTML(show, startTime, true, true), Qt::transparent);

    addProperty(tr("Title"), show->getTitle());
    // The caller's times are formatted as local time, unlike the creation date and time windows
    // further down, which are in UTC.
    addProperty(tr("Show start time"), CUtil::secondsToDateTimeFormat(startTime, Qt::LocalTime));
    addProperty(tr("Show end time"), CUtil::secondsToDateTimeFormat(endTime, Qt::LocalTime));
    const QString statusText = isOkToPlay(validity) ? tr("Ok to play") : tr("Not playable");
    // Only the text is escaped. The image tag is appended afterwards, or it would show up as
    // literal characters.
    addProperty(tr("Status"), CUtil::escapedForHTML(statusText) + QStringLiteral(" <img src=") + smallIcon
                    + QStringLiteral(">"),
                Qt::RichText);
    addCommonShowProperties(show);
}

void CPropertyWidget::showCplProperty(CCplInfo *cpl)
{
    resetPropertyTable();
    const CMainStatus status = cachedMainStatus();
    const qint64 serverTime = status.getLocalTime();
    const bool immersiveConfigured = status.getIsImmersiveSoundConfigured();
    // Exactly 100000 still counts as no date; 100001 is the first that does. The result steers
    // both the header and the "Ingest date" row, so they agree.
    const bool ingestDatePresent = cpl->getIngestDate() > IngestDatePresentAfter;
    const ItemValidity validity = cpl->isClipValid(serverTime, immersiveConfigured);
    // Compositions and input clips are the two kinds of record that pass a real colour here,
    // chosen by content kind, and so get the swatch.
    setLabelWidget(CUtil::getIconForClipByValidity(validity, false),
                   CUtil::getHTML(cpl, long(serverTime), ingestDatePresent, true),
                   CUtil::getColorCodeForClipByKind(cpl->getContentKind()));

    addProperty(tr("Title"), cpl->getTitle());
    addProperty(tr("Annotation text"), cpl->getAnnotationText());
    addProperty(tr("Content version"), cpl->getContentVersionId());
    addProperty(tr("Kind"), CUtil::getKindWithColorInHtml(cpl->getContentKind()), Qt::RichText);
    addProperty(tr("Clip status"), getStatuslabelTextForCPL(cpl));
    if (cpl->getHasImmersiveSoundTrack() && immersiveConfigured)
        addProperty(tr("Immersive sound status"), getImmersiveAudioStatuslabelTextForCPL(cpl));
    if (cpl->getHasImmersiveSoundTrack())
        addProperty(tr("Immersive sound"), cpl->getImmersiveSoundInfo());
    addProperty(tr("3D"), cpl->is3D() ? tr("Yes") : tr("No"));
    addProperty(tr("Resolution"), cpl->getResolution());
    addProperty(tr("Frame rate"), frameRateText(cpl->getFrameRate()));
    addProperty(tr("Duration"), cpl->getDurationInTimeFormat());
    if (ingestDatePresent)
        addProperty(tr("Ingest date"), dateTimeText(cpl->getIngestDate()));
    addProperty(tr("Audio language"), cpl->getMainSoundLanguage());
    // An empty list joins to an empty string, so the row stays with a blank value.
    addProperty(tr("Subtitle language"), cpl->getClosedSubtitleLanguages().join(QStringLiteral(", ")));
    addProperty(tr("Caption language"), cpl->getClosedCaptionLanguages().join(QStringLiteral(", ")));
    // The text of a rating is fetched by its index, hence the counted loop. Two ratings "12" and
    // "PG" show as "12/PG".
    QStringList ratings;
    for (int i = 0; i < cpl->getMaturityRating().size(); ++i)
        ratings.append(cpl->getMaturityRatingAsString(i));
    addProperty(tr("Ratings"), ratings.join(QLatin1Char('/')));
    const QVector<TimeWindow> windows = cpl->getTimeWindows();
    // A composition with a play count lists each window with its own counts; any other has its
    // windows merged. The same test adds the overall counts at the end of the page.
    if (cpl->getCKdmMaximumPlaybackCount() != 0)
        populatelTimeWindowPropertyForCkdm(windows);
    else
        populateCplTimeWindowProperty(windows);
    populatelTimeWindowPropertyForImmersiveAudio(windows);
    addProperty(tr("Encoding"), cpl->getPictureEncodingTypeInString());
    addProperty(tr("Sound format"), cpl->getMainSoundConfiguration());
    addProperty(tr("Aspect ratio"), cpl->getScreenAspectRatio());
    addProperty(tr("Id"), cpl->getId());
    addProperty(tr("Issuer"), cpl->getIssuer());
    addProperty(tr("Issue date"), dateTimeText(cpl->getIssueDate()));
    addProperty(tr("Creator software"), cpl->getCreator());
    addProperty(tr("Total size"), sizeText(cpl->getTotalSizeInBytes()));
    if (cpl->getCKdmMaximumPlaybackCount() != 0) {
        addProperty(tr("Maximum playback count "), QString::number(cpl->getCKdmMaximumPlaybackCount()));
        addProperty(tr("Remaining playback count "), QString::number(cpl->getCKdmRemainingPlaybackCount()));
    }
}

void CPropertyWidget::showInputClipProperty(CInputClip *clip)
{
    resetPropertyTable();
    // An input clip is not checked for validity: its icon depends on its error alone, and no time
    // or cached status is needed.
    setLabelWidget(CUtil::getImageForInputClip(false, clip->getError()), CUtil::getHTML(clip),
                   CUtil::getColorCodeForClipByKind(clip->getContentKind()));
    addProperty(tr("Title"), clip->getTitle());
    addProperty(tr("Duration"), clip->getDurationInTimeFormat());
    addProperty(tr("Macro"), clip->getProjectorMacro());
}

void CPropertyWidget::showKdmProperty(CKdmInfo *kdm, long long serverTime)
{
    // The time comes from the caller and serves the icon; the cached status is read only for the
    // "Key status" text.
    resetPropertyTable();
    const bool ingestDatePresent = kdm->getIngestDate() > IngestDatePresentAfter;
    setLabelWidget(CUtil::getIconForKdmByValidity(kdm->isKdmValid(serverTime), false),
                   CUtil::getHTML(kdm, ingestDatePresent, true), Qt::transparent);

    addProperty(tr("Title"), kdm->getTitle());
    addProperty(tr("Id"), kdm->getId());
    addProperty(tr("Cpl Id"), kdm->getCplId());
    addProperty(tr("Annotation text"), kdm->getAnnotationText());
    addProperty(tr("Issue date"), dateTimeText(kdm->getIssueTime()));
    if (ingestDatePresent)
        addProperty(tr("Ingest date"), dateTimeText(kdm->getIngestDate()));
    populateKdmTimeWindowProperty(kdm);
    addProperty(tr("Namespace"), kdm->getNamespace());
    addProperty(tr("Key status"), getStatuslabelTextForKDM(kdm));
    // The two count rows appear only for keys that limit the number of plays; a maximum of 0 means
    // no limit is counted.
    if (kdm->getCKdmMaximumPlaybackCount() != 0) {
        addProperty(tr("Maximum playback count "), QString::number(kdm->getCKdmMaximumPlaybackCount()));
        addProperty(tr("Remaining playback count "), QString::number(kdm->getCKdmRemainingPlaybackCount()));
    }
}

void CPropertyWidget::showIngestJobProperty(const CIngestJobInfo *job)
{
    resetPropertyTable();
    // Stays empty for item types other than the three below, and the header is then left blank.
    QString icon;
    switch (job->getItemType()) {
    case ItemType::CPL:
        icon = QStringLiteral(":/images/clip");
        break;
    case ItemType::KDM:
        icon = QStringLiteral(":/images/key");
        break;
    case ItemType::Show:
        icon = QStringLiteral(":/images/show");
        break;
    default:
        break;
    }
    if (!icon.isEmpty())
        setLabelWidget(icon, CUtil::getHTML(job, true), Qt::transparent);

    addProperty(tr("Title"), job->getTitle());
    addProperty(tr("Id"), job->getId());
    addProperty(tr("External storage url"), job->getExternalStorageUrl());
    addProperty(tr("Ingest job state"), CUtil::getIngestJobStateStr(job->getState()));
    addProperty(tr("Total size"), sizeText(job->getIngestTotalSizeInBytes()));
    // The remaining size is shown in every state but Completed, where it would have nothing to
    // tell.
    if (job->getState() != IngestJobState::Completed)
        addProperty(tr("Remaining ingest size"), sizeText(job->getIngestRemainingSizeInBytes()));
    addProperty(tr("Issuer"), job->getIssuer());
}
