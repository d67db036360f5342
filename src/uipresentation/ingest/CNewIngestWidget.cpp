/*
 * Lets the operator pick an external storage, lists what it holds, filters and sorts that list,
 * and sends the ticked rows for ingest. A choice in the source box goes through scanSource and
 * startSource to the shared model, whose signals bring back progress and the end of each listing.
 * A scan of all sources is a chain: the end of one storage's listing starts the next, steered by
 * m_scanAllSources and m_scanAllIndex. The count and size of the ticked rows are kept beside the
 * model's own check marks, so code that changes one has to look after the other. Reads of the
 * storage list are counted while they are out, so that a failed read is repeated without piling up
 * requests.
 */
#include "CNewIngestWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CCplInfo.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CExternalStorageInformation.h"
#include "CIngestOptionsSettings.h"
#include "CKdmInfo.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNewIngestHtmlDelegate.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CParsingOptions.h"
#include "CProgressIndicator.h"
#include "CPropertyWidget.h"
#include "CShowInfo.h"
#include "CStorageReadFailureBar.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"
#include "PatternSyntax.h"
#include "ResultCode.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Positions in m_comboBoxFilterPrimary. The slots receive a bare index, so the order here and the
// order of the addItems call in createBottomBar must change together.
enum PrimaryFilter { NoFilter = 0, ShowsFilter, ClipsFilter, KeysFilter, TitleFilter, SoundFilter };
// Positions in m_clipFilterCombo, tied in the same way to the order of its entries. TrailerClips
// covers two content kinds, trailers and teasers.
enum ClipFilter { AllClips = 0, FeatureClips, TrailerClips, AdvertisementClips, OtherClips };
// Positions in m_keyFilterCombo, again in the order of its entries.
enum KeyFilter { AllKeys = 0, ValidKeys, InvalidKeys };

// Divisor between the summed item sizes and the figure that signalSetAfterIngestSize carries: a
// sum of 1572864 is sent as 1.5.
constexpr int MiB = 1048576;

// Builds a regular expression of alternatives: {"Trailer", "Teaser"} becomes "Trailer|Teaser". It
// suits the columns that filter() matches as RegExp, not the title column, which is matched with
// wildcards.
QString joined(std::initializer_list<const char *> parts)
{
    QStringList list;
    for (const char *part : parts)
        list << QLatin1String(part);
    return list.join(QLatin1Char('|'));
}

} // namespace

// The order matters. The widgets must exist before they are connected, and filling the combo boxes
// before makeConnections keeps their first index changes from running the filter and sort slots on
// a half-built page. The model comes from the factory and is not created here.
CNewIngestWidget::CNewIngestWidget(QWidget *parent)
    : QFrame(parent)
{
    m_model = CModelFactory::instance()->getNewIngestModel();
    setUI();
    createContextMenus();
    makeConnections();
    applyRights();
}

// Defined here, where CParsingOptions is a complete type, as deleting the options held by
// m_parsingOptions requires.
CNewIngestWidget::~CNewIngestWidget() = default;

// Builds the page from top to bottom: source row, failure bar, list, bottom bar. The scan button
// and Stop sit side by side in the top row and take turns: where one is shown, the other is
// hidden.
void CNewIngestWidget::setUI()
{
    m_sourceComboBox = new CCustomComboBox(true, this);
    m_sourceComboBox->setObjectName(QStringLiteral("m_sourceComboBox"));
    m_scanExternalStorageButton = new QPushButton(this);
    m_scanExternalStorageButton->setObjectName(QStringLiteral("m_scanExternalStorageButton"));
    // Stays off until a listing has ended; slotManageParsingCompletedState turns it on, so that it
    // offers a new scan of a source already listed.
    m_scanExternalStorageButton->setEnabled(false);
    m_stopScan = new QPushButton(this);
    m_stopScan->setObjectName(QStringLiteral("m_stopScan"));
    m_stopScan->hide();
    m_scanningLabel = new QLabel(this);
    m_scanningLabel->setObjectName(QStringLiteral("m_scanningLabel"));
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("m_scanCountLabel"));
    m_quickScanPushButton = new QPushButton(tr("Quick scan"), this);
    m_quickScanPushButton->setObjectName(QStringLiteral("m_quickScanPushButton"));
    m_quickScanPushButton->setCheckable(true);
    // Quick scan is the starting choice, so getParsingOption uses the stored ingest options unless
    // the operator releases the button.
    m_quickScanPushButton->setChecked(true);
    m_startIngestButton = new QPushButton(tr("Ingest"), this);
    m_startIngestButton->setObjectName(QStringLiteral("m_startIngestButton"));
    m_startIngestButton->setEnabled(false);

    // Kept for the scan's figures; no layout shows them.
    m_scanStatusProgressBar = new QProgressBar(this);
    m_scanStatusProgressBar->setObjectName(QStringLiteral("m_scanStatusProgressBar"));
    m_scanStatusProgressBar->hide();
    m_scanProgressLabel = new QLabel(tr("Scan progress:"), this);
    m_scanProgressLabel->hide();

    m_newIngestView = new CCustomView(false, this, true);
    m_newIngestView->setObjectName(QStringLiteral("m_newIngestView"));
    m_newIngestView->setModel(m_model, false, true);
    m_newIngestView->setItemDelegate(new CNewIngestHtmlDelegate(m_newIngestView));
    // A delegate set for a column takes precedence over the view's general one, so the check
    // column gets its check boxes while the other columns keep the HTML drawing.
    m_newIngestView->setItemDelegateForColumn(CNewIngestRow::CheckColumn, new CCheckBoxDelegate(m_newIngestView));
    // Hidden columns remain in the model and can still serve as keys: the issue date is never
    // shown but is one of the choices in m_sortCombo.
    for (int column : {3, 4, 5, 6, 8, 9, 10, 11, int(CNewIngestRow::IssueDateColumn)})
        m_newIngestView->setColumnHidden(column, true);
    m_newIngestView->setColumnWidth(0, 50);
    m_newIngestView->setColumnWidth(1, 45);
    // The item column holds a composition's whole second line: its size,
    // duration, validity and clip format cells need more than 500 pixels
    // once the format names the sound. The note column takes the rest: at
    // 800 pixels, with the list's scroll bar shown, that is 127 pixels, as
    // wide as the two lines of "already present" may be in any language.
    m_newIngestView->setColumnWidth(2, ItemColumnWidth);
    m_newIngestView->setEmptyTableText(QObject::tr("No jobs to ingest"));

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_sourceComboBox, 7);
    top->addWidget(m_scanExternalStorageButton, 1);
    top->addWidget(m_stopScan, 1);
    top->addStretch();
    top->addWidget(m_scanningLabel);
    top->addWidget(m_countLabel);
    top->addWidget(m_quickScanPushButton);
    top->addWidget(m_startIngestButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    m_readFailureBar = new CStorageReadFailureBar(this);
    layout->addWidget(m_readFailureBar);
    layout->addWidget(m_newIngestView);
    layout->addWidget(createBottomBar());

    // Belongs to no layout; showProgressIndicator places it by hand and raises it, so that it
    // floats above the list.
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
}

// Builds the select, sort and filter controls. The four secondary filter controls share one
// stretch of the row and start hidden; slotFilterPrimaryIndexChanged shows the one that fits the
// primary choice, or none for "None" and "Shows".
QWidget *CNewIngestWidget::createBottomBar()
{
    auto *bar = new QWidget(this);
    m_selectAllButton = new QPushButton(bar);
    m_selectAllButton->setObjectName(QStringLiteral("m_selectAllButton"));
    // Being checkable matters beyond the look: slotSelectAll hangs on toggled, so a setChecked
    // call that changes the state ticks or unticks rows as a click does.
    m_selectAllButton->setCheckable(true);
    m_selectAllButton->setEnabled(false);
    m_sortByLabel = new QLabel(tr("Sort by"), bar);
    m_sortByLabel->setObjectName(QStringLiteral("m_sortByLabel"));
    m_sortCombo = new CCustomComboBox(true, bar);
    m_sortCombo->setObjectName(QStringLiteral("m_sortCombo"));
    // Each entry carries its sort column as data, which slotSortItems reads. Entries can therefore
    // be reordered freely, unlike those of the filter boxes.
    m_sortCombo->addItem(tr("Default"), CNewIngestRow::TypeColumn);
    m_sortCombo->addItem(tr("Issue date"), CNewIngestRow::IssueDateColumn);
    m_sortCombo->addItem(tr("Title"), CNewIngestRow::TitleColumn);
    m_sortingOrderButton = new QPushButton(bar);
    m_sortingOrderButton->setObjectName(QStringLiteral("m_sortingOrderButton"));
    m_sortingOrderButton->setIcon(QIcon(QStringLiteral(":images/moveUp")));
    m_sortingOrderButton->setIconSize(QSize(30, 30));

    m_filterByLabel = new QLabel(tr("Filter by"), bar);
    m_filterByLabel->setObjectName(QStringLiteral("m_filterByLabel"));
    m_comboBoxFilterPrimary = new CCustomComboBox(true, bar);
    m_comboBoxFilterPrimary->setObjectName(QStringLiteral("m_comboBoxFilterPrimary"));
    m_comboBoxFilterPrimary->addItems(
        {tr("None"), tr("Shows"), tr("Clips"), tr("Keys"), tr("Title"), tr("Sound")});
    m_clipFilterCombo = new CCustomComboBox(true, bar);
    m_clipFilterCombo->setObjectName(QStringLiteral("m_comboBoxFilterSecondary"));
    // The kinds' own names, as the compositions carry them.
    m_clipFilterCombo->addItems({tr("All"), QStringLiteral("Feature"),
        QStringLiteral("Trailer") + QStringLiteral("+") + QStringLiteral("Teaser"),
        QStringLiteral("Advertisement"), QObject::tr("Other")});
    m_clipFilterCombo->hide();
    m_keyFilterCombo = new CCustomComboBox(true, bar);
    m_keyFilterCombo->setObjectName(QStringLiteral("m_comboBoxFilterSecondary"));
    m_keyFilterCombo->addItems({tr("All"), tr("Valid"), tr("Invalid")});
    m_keyFilterCombo->hide();
    m_filterEdit = new QLineEdit(bar);
    m_filterEdit->setObjectName(QStringLiteral("m_filterEdit"));
    m_filterEdit->hide();
    m_soundCombo = new CCustomComboBox(true, bar);
    m_soundCombo->setObjectName(QStringLiteral("m_validityCombo"));
    // slotFilterByImmersiveSound recognises the choice by its text, so this label must be
    // translated in the same context (QObject) and with the same source text as the comparison
    // there.
    m_soundCombo->addItems({QObject::tr("Immersive"), QObject::tr("Non Immersive")});
    m_soundCombo->setFixedWidth(150);
    m_soundCombo->hide();

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_selectAllButton);
    row->addSpacing(50);
    row->addWidget(m_sortByLabel);
    row->addWidget(m_sortCombo);
    row->addWidget(m_sortingOrderButton);
    row->addSpacing(10);
    row->addWidget(m_filterByLabel);
    row->addWidget(m_comboBoxFilterPrimary);
    row->addWidget(m_clipFilterCombo);
    row->addWidget(m_keyFilterCombo);
    row->addWidget(m_filterEdit);
    row->addWidget(m_soundCombo);
    row->addStretch();
    return bar;
}

// Two menus are kept because "Open in player" applies to compositions alone. Both Properties
// entries lead to the same slot, which looks at the selected row's type itself.
void CNewIngestWidget::createContextMenus()
{
    m_itemContextMenu = new CCustomContextMenu(this);
    m_itemContextMenu->setObjectName(QStringLiteral("m_newIngestItemContextMenu"));
    CCustomContextMenuAction *itemProperties = m_itemContextMenu->addContextMenuAction(tr("Properties"));
    itemProperties->setObjectName(QStringLiteral("contextMenuActionProperties"));
    m_cplContextMenu = new CCustomContextMenu(this);
    m_cplContextMenu->setObjectName(QStringLiteral("m_newIngestCplContextMenu"));
    CCustomContextMenuAction *cplProperties = m_cplContextMenu->addContextMenuAction(tr("Properties"));
    cplProperties->setObjectName(QStringLiteral("contextMenuActionProperties"));
    m_openInPlayerAction = m_cplContextMenu->addContextMenuAction(tr("Open in player"));
    m_openInPlayerAction->setObjectName(QStringLiteral("contextMenuActionOpenInPlayer"));
    connect(itemProperties, &CCustomContextMenuAction::triggered, this, &CNewIngestWidget::slotPropertyActionHandler);
    connect(cplProperties, &CCustomContextMenuAction::triggered, this, &CNewIngestWidget::slotPropertyActionHandler);
    connect(m_openInPlayerAction, &CCustomContextMenuAction::triggered, this,
        &CNewIngestWidget::slotPlayNowActionHandler);
}

void CNewIngestWidget::makeConnections()
{
    // Activated comes from the operator's choice and not from setCurrentIndex, so
    // slotExternalStorageList and leaveNewIngestWidget can move the box without starting a scan.
    // It also comes when the same entry is picked again, which is why the slot compares with
    // m_lastSourceIndex.
    connect(m_sourceComboBox, &QComboBox::activated, this, &CNewIngestWidget::slotSourceComboBoxIndexChange);
    connect(m_scanExternalStorageButton, &QPushButton::clicked, this,
        &CNewIngestWidget::slotScanExternalStorageButtonClicked);
    connect(m_stopScan, &QPushButton::clicked, this, &CNewIngestWidget::slotStopScanAll);
    connect(m_startIngestButton, &QPushButton::clicked, this, &CNewIngestWidget::slotStartIngestButtonClicked);
    // The empty qOverload picks the variant of the signal without arguments, the one that fits the
    // slot.
    connect(m_model, qOverload<>(&CNewIngestModel::signalExternalStorageList), this,
        &CNewIngestWidget::slotExternalStorageList);
    connect(m_model, &CNewIngestModel::signalManageParsingCompletedState, this,
        &CNewIngestWidget::slotManageParsingCompletedState);
    connect(m_model, &CNewIngestModel::signalScanProgress, this, &CNewIngestWidget::slotScanProgress);
    connect(m_model, &CNewIngestModel::signalClearScanStatusWidgets, this,
        &CNewIngestWidget::slotClearScanStatusWidgets);
    connect(m_model, &CNewIngestModel::signalParsingInterrupted, this, &CNewIngestWidget::slotParsingInterrupted);
    connect(m_model, &CNewIngestModel::signalAddIngestJobs, this, &CNewIngestWidget::slotAddIngestJobs);
    connect(m_model, &CNewIngestModel::signalExternalStorageListNotRead, this,
        &CNewIngestWidget::slotExternalStorageListNotRead);
    connect(m_model, &CNewIngestModel::signalListingNotRead, this, &CNewIngestWidget::slotListingNotRead);
    connect(m_readFailureBar, &CReadFailureBar::signalRetry, this, &CNewIngestWidget::slotRetryReads);
    connect(m_newIngestView, &QAbstractItemView::clicked, this,
        &CNewIngestWidget::slotManageItemsSelectedForIngestCount);
    connect(m_newIngestView, &CCustomView::signalShowContextMenu, this,
        &CNewIngestWidget::slotShowNewIngestViewContextMenu);
    // Toggled also fires for changes made in code, so uncheckSelectAll reaches
    // slotSelectAll(false) if the button was pressed.
    connect(m_selectAllButton, &QPushButton::toggled, this, &CNewIngestWidget::slotSelectAll);
    connect(m_comboBoxFilterPrimary, &QComboBox::currentIndexChanged, this,
        &CNewIngestWidget::slotFilterPrimaryIndexChanged);
    connect(m_clipFilterCombo, &QComboBox::currentIndexChanged, this,
        &CNewIngestWidget::slotFilterSecondaryIndexChanged);
    connect(m_keyFilterCombo, &QComboBox::currentIndexChanged, this,
        &CNewIngestWidget::slotFilterSecondaryKDMIndexChanged);
    connect(m_soundCombo, &QComboBox::currentIndexChanged, this, &CNewIngestWidget::slotFilterByImmersiveSound);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CNewIngestWidget::slotTitleBoxTextChanged);
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &CNewIngestWidget::slotSortItems);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CNewIngestWidget::slotToggleSortOrder);
}

// Asks the credential manager on each call and keeps nothing, so a change of rights takes effect
// at the next check.
bool CNewIngestWidget::readWrite(const char *group)
{
    return CCredentialManager::getInstance()->IsAllowed(QLatin1String(group), AccessLevel::ReadWrite);
}

// Without the right to ingest, both buttons go off whatever is ticked. With it, the ingest button
// again follows the number of ticked rows.
void CNewIngestWidget::applyRights()
{
    if (!readWrite("ingest.ingestNewContent")) {
        m_selectAllButton->setEnabled(false);
        m_startIngestButton->setEnabled(false);
    } else {
        updateIngestButton();
    }
}

// Hands out one options object that is created at the first call, reused afterwards and owned by
// this widget; callers must not delete it. Values written for one scan are still there at the
// next, so after a full scan a quick scan that finds no stored group runs with folder depth 10 and
// both flags on.
CParsingOptions *CNewIngestWidget::getParsingOption()
{
    if (!m_parsingOptions)
        m_parsingOptions = std::make_unique<CParsingOptions>();
    if (m_quickScanPushButton->isChecked()) {
        // A missing group leaves the options of the previous scan.
        CIngestOptionsSettings::readIngestOptions(*m_parsingOptions);
    } else {
        m_parsingOptions->setMaximumFolderDepth(10);
        m_parsingOptions->setAreMxfFilesParsed(true);
        m_parsingOptions->setAreAssetmapSubFoldersParsed(true);
    }
    return m_parsingOptions.get();
}

// Tells a real storage from the two fixed entries around them. With three storages the box has
// five entries: 0 is the prompt, 1 to 3 are storages, 4 is "Scan all sources". An empty box or an
// index of -1 gives false.
bool CNewIngestWidget::isSourceIndex(int index) const
{
    return index > 0 && index < m_sourceComboBox->count() - 1;
}

// Meant for storage entries. The prompt carries the number 0 as its data and would yield the text
// "0", so callers keep to indexes from 1 to count - 2.
QString CNewIngestWidget::sourceUrl(int index) const
{
    return m_sourceComboBox->itemData(index, Qt::UserRole).toString();
}

// Raises the count before asking, so that even an answer given during the call finds its read
// counted. Both answers, slotExternalStorageList and slotExternalStorageListNotRead, lower it
// again through storagesAnswered.
void CNewIngestWidget::askStorages()
{
    ++m_storageReadsOut;
    m_model->getExternalStorages();
}

// The floor at 0 is needed because slotShowNewIngestWidget resets the count while old reads may
// still be out: reset to 0, ask again (1), then two answers arrive, and the second would otherwise
// leave -1 and block later retries that wait for 0.
void CNewIngestWidget::storagesAnswered()
{
    m_storageReadsOut = std::max(0, m_storageReadsOut - 1);
}

// Turns the model's storage list into the entries of the source box, sorted by name, while
// disturbing a current choice as little as possible.
void CNewIngestWidget::slotExternalStorageList()
{
    storagesAnswered();
    m_readFailureBar->setStoragesResult(ResultCode::Success);
    CExternalStorageInformation *list = m_model->getExternalStorageList();
    // Works on a copy, so reversing and sorting leave the model's list in its own order. A null
    // list counts as no storages, and the box ends up empty.
    QVector<CExternalStorageInfo> storages;
    if (list)
        storages = *list->getExternalStorageInfoList();
    // Equal names: the later storage of the list first.
    std::reverse(storages.begin(), storages.end());
    // Names are compared without regard to case, and the stable sort keeps the reversed order
    // among equals: "usb" (first), "Disk", "USB" (last) come out as "Disk", "USB", "usb".
    std::stable_sort(storages.begin(), storages.end(),
        [](const CExternalStorageInfo &a, const CExternalStorageInfo &b) {
            return a.getName().toUpper() < b.getName().toUpper();
        });
    // Name and URL in the shape that offeredSources returns, so the two lists can be compared
    // directly. A renamed storage, a new URL or a changed order all count as a difference.
    QVector<QPair<QString, QString>> sources;
    for (const CExternalStorageInfo &storage : std::as_const(storages))
        sources.append({storage.getName(), storage.getUrl()});
    // An answer that repeats the sources offered (a main status after a
    // parse asks again) leaves the operator's choice, its listing and a
    // scan of all sources as they are.
    if (!sources.isEmpty() && sources == offeredSources()) {
        // slotShowNewIngestWidget raises the indicator when it asks for the list, so this early
        // way out has to lower it too.
        hideProgressIndicator();
        return;
    }
    // Otherwise the chosen source stays chosen at its new place while the
    // storage is still listed; a source gone leaves "Select a source".
    const int chosen = m_sourceComboBox->currentIndex();
    // Empty for the prompt, for "Scan all sources" and for an empty box. The search below then
    // finds nothing to restore and the prompt stays chosen.
    const QString chosenUrl = isSourceIndex(chosen) ? sourceUrl(chosen) : QString();
    // Remembered because the button goes off for the rebuild and gets its former state back only
    // if the chosen storage is found again.
    const bool scanButtonEnabled = m_scanExternalStorageButton->isEnabled();
    m_scanExternalStorageButton->setEnabled(false);
    m_sourceComboBox->clear();
    if (!sources.isEmpty()) {
        m_sourceComboBox->addItem(tr("Select a source"), 0);
        for (const auto &source : std::as_const(sources))
            m_sourceComboBox->addItem(source.first, source.second);
        m_sourceComboBox->addItem(tr("Scan all sources"));
        m_sourceComboBox->setCurrentIndex(0);
        // Looks through the storage entries alone, leaving out the prompt and the last entry. The
        // storage is recognised by its URL, so it is found even under a new name.
        for (int index = 1; !chosenUrl.isEmpty() && index < m_sourceComboBox->count() - 1; ++index) {
            if (sourceUrl(index) != chosenUrl)
                continue;
            m_sourceComboBox->setCurrentIndex(index);
            // The remembered index moves with its storage. If the storage goes from place 2 to 3,
            // picking 3 must not list it again, while picking 2, now another storage, must.
            if (m_lastSourceIndex == chosen)
                m_lastSourceIndex = index;
            m_scanExternalStorageButton->setEnabled(scanButtonEnabled);
            break;
        }
    }
    hideProgressIndicator();
}

// Reads the box back without its first and last entries. A box with no storages gives an empty
// list, as the loop never starts.
QVector<QPair<QString, QString>> CNewIngestWidget::offeredSources() const
{
    QVector<QPair<QString, QString>> sources;
    for (int index = 1; index < m_sourceComboBox->count() - 1; ++index)
        sources.append({m_sourceComboBox->itemText(index), sourceUrl(index)});
    return sources;
}

// The flag must be set before scanSource, which passes it on to the model through startSource. For
// a single source the totals left by an earlier scan are cleared as well.
void CNewIngestWidget::slotSourceComboBoxIndexChange(int index)
{
    if (index == m_sourceComboBox->count() - 1) {
        m_scanAllSources = true;
    } else {
        m_scanAllSources = false;
        m_scanTotalFilesCount = 0;
        m_scanProcessedFilesCount = 0;
    }
    // Picking the source already listed starts nothing; the scan button and Retry are the ways to
    // read it again.
    if (index != m_lastSourceIndex) {
        scanSource(index);
        m_lastSourceIndex = index;
    }
}

// Leaves the sources offered so far in place. The result stored in the bar makes storagesNotRead
// true, on which both Retry and updateExternalStorageList rely to ask again.
void CNewIngestWidget::slotExternalStorageListNotRead(int result)
{
    storagesAnswered();
    m_readFailureBar->setStoragesResult(result);
    hideProgressIndicator();
}

void CNewIngestWidget::slotListingNotRead(int result)
{
    // Must be read before m_scanAllSources is cleared: in a scan of all sources the box stands on
    // "Scan all sources", and the storage that failed is the one at m_scanAllIndex.
    const int listed = m_scanAllSources ? m_scanAllIndex : m_sourceComboBox->currentIndex();
    m_readFailureBar->setListingResult(m_sourceComboBox->itemText(listed), result);
    // The scan ends here (the end of the listing follows), of all sources
    // too: nothing found so far is offered for ingest.
    m_scanAllSources = false;
    uncheckSelectAll();
    // Needed besides uncheckSelectAll, which does nothing to the rows if the button was not
    // pressed; rows ticked one by one would stay ticked while resetSelection sets their count to
    // 0.
    m_model->uncheckAllRows();
    resetSelection();
}

// The two failures are independent and may both be retried by one click. The storage list is not
// asked for while a read of it is out, since that answer will update the bar anyway.
void CNewIngestWidget::slotRetryReads()
{
    if (m_readFailureBar->storagesNotRead() && m_storageReadsOut == 0)
        askStorages();
    if (m_readFailureBar->listingNotRead())
        relist();
}

// Does what a choice in the box does, but without the comparison with m_lastSourceIndex, which
// would refuse to list the same source again.
void CNewIngestWidget::relist()
{
    const int index = m_sourceComboBox->currentIndex();
    const int last = m_sourceComboBox->count() - 1;
    m_scanAllSources = index == last;
    m_scanTotalFilesCount = 0;
    m_scanProcessedFilesCount = 0;
    scanSource(index);
    m_lastSourceIndex = index;
}

// After a click on the scan button with all sources chosen, each storage is parsed anew; otherwise
// the model first checks the storage's parsing status. parseExternalStorage takes no scanAll
// argument, so setScanAllOn has to come before it.
void CNewIngestWidget::startSource(int index, bool scanAll)
{
    if (m_parseAllSources) {
        m_model->setScanAllOn(scanAll);
        m_model->parseExternalStorage(sourceUrl(index), getParsingOption());
    } else {
        m_model->checkExternalStorageParsingStatus(sourceUrl(index), getParsingOption(), scanAll);
    }
}

// Starts the listing for an entry of the source box. With two storages (four entries), 1 and 2
// list one storage, 3 starts the chain over all of them and 0 empties the list. During such a
// chain scanAll calls it again with each following storage, which takes the first branch with
// m_scanAllSources still set.
void CNewIngestWidget::scanSource(int index)
{
    const int last = m_sourceComboBox->count() - 1;
    m_readFailureBar->setListingResult(QString(), ResultCode::Success);
    if (isSourceIndex(index)) {
        setParsingState(1);
        slotClearScanStatusWidgets();
        startSource(index, m_scanAllSources);
        showProgressIndicator();
        m_stopScan->show();
        m_scanExternalStorageButton->hide();
    } else if (index == last && last > 1) {
        setParsingState(1);
        slotClearScanStatusWidgets();
        // Set here too, because the scan button comes straight to this method, and the end of an
        // earlier scan has cleared the flag.
        m_scanAllSources = true;
        m_countsBySource.clear();
        m_stopScan->show();
        m_scanExternalStorageButton->hide();
        // The storages begin at 1, after the prompt; the check that last is above 1 guarantees
        // there is one.
        m_scanAllIndex = 1;
        // The first source clears the rows of an earlier scan.
        startSource(m_scanAllIndex, false);
        showProgressIndicator();
    } else {
        uncheckSelectAll();
        slotClearScanStatusWidgets();
        m_model->clearModelRows();
        m_scanExternalStorageButton->setEnabled(false);
    }
    emit signalSetAfterIngestSize(0);
}

// Parses the chosen source afresh even if it has been listed before. The prompt or an empty box
// just clears the list.
void CNewIngestWidget::slotScanExternalStorageButtonClicked()
{
    const int index = m_sourceComboBox->currentIndex();
    if (index <= 0) {
        m_selectAllButton->setEnabled(false);
        uncheckSelectAll();
        m_scanExternalStorageButton->setEnabled(false);
        m_model->clearModelRows();
        return;
    }
    if (readWrite("ingest.ingestNewContent")) {
        m_selectAllButton->setEnabled(true);
        uncheckSelectAll();
    }
    // Goes off before the parse starts, so a second click cannot start another;
    // slotManageParsingCompletedState turns it on again.
    m_scanExternalStorageButton->setEnabled(false);
    m_readFailureBar->setListingResult(QString(), ResultCode::Success);
    resetSelection();
    slotClearScanStatusWidgets();
    setParsingState(1);
    if (index == m_sourceComboBox->count() - 1) {
        // startSource reads this flag, so it must be set before scanSource. It stays set over the
        // whole chain until endScanAll or leaveNewIngestWidget clears it.
        m_parseAllSources = true;
        scanSource(index);
    } else {
        m_model->parseExternalStorage(sourceUrl(index), getParsingOption());
    }
}

// Shows the files found and processed. In a scan of all sources a report replaces the earlier one
// of the same storage: with A at 10 files, 4 done, and B at 6 files, 6 done, the label reads "10 /
// 16"; when A reports 7 done it reads "13 / 16".
void CNewIngestWidget::slotScanProgress(int totalFilesCount, int processedFilesCount, QString url)
{
    if (m_scanAllSources) {
        // Each storage's latest figures, summed over the storages.
        m_countsBySource.insert(url, qMakePair(totalFilesCount, processedFilesCount));
        m_scanTotalFilesCount = 0;
        m_scanProcessedFilesCount = 0;
        for (const QPair<int, int> &counts : std::as_const(m_countsBySource)) {
            m_scanTotalFilesCount += counts.first;
            m_scanProcessedFilesCount += counts.second;
        }
    } else {
        m_scanTotalFilesCount = totalFilesCount;
        m_scanProcessedFilesCount = processedFilesCount;
    }
    showCounts();
    m_lastProgressUrl = url;
    if (m_model->getParsingState() == 3) {
        setParsingState(3);
        // Called directly because the button is already pressed and would send no toggled signal.
        // Rows that arrived since the press are ticked too, and the count and size are built anew.
        if (m_selectAllButton->isChecked())
            slotSelectAll(true);
    }
}

void CNewIngestWidget::showCounts()
{
    m_scanStatusProgressBar->setMinimum(0);
    // With no files the bar is shown full at 10 of 10, because a QProgressBar whose minimum and
    // maximum are both 0 turns into a busy indicator.
    if (m_scanTotalFilesCount < 1) {
        m_scanStatusProgressBar->setMaximum(10);
        m_scanStatusProgressBar->setValue(10);
    } else {
        m_scanStatusProgressBar->setMaximum(m_scanTotalFilesCount);
        m_scanStatusProgressBar->setValue(m_scanProcessedFilesCount);
    }
    m_countLabel->setText(
        QStringLiteral("%1 / %2 ").arg(QString::number(m_scanProcessedFilesCount), QString::number(m_scanTotalFilesCount)));
}

// Runs at the end of each storage's listing. On a transport failure the chain stops at once and
// the rows found so far stay; otherwise scanAll decides whether another storage follows.
void CNewIngestWidget::slotManageParsingCompletedState(int status)
{
    if (status != ResultCode::TransportFailure) {
        // Must come before the check of m_scanAllSources: the flag is still set afterwards if a
        // further storage has been started, and cleared by endScanAll if this was the last.
        scanAll();
        if (m_scanAllSources) {
            // The next storage is being scanned: its indicator and Stop stay.
            resetSelection();
            slotSortItems();
            return;
        }
    } else {
        listingStopped();
    }
    m_scanExternalStorageButton->setEnabled(true);
    resetSelection();
    hideProgressIndicator();
    slotSortItems();
}

// Goes on to the next storage or closes the scan. With three storages the box has five entries, so
// 1 and 2 lead on to 2 and 3, and at 3, which is count - 2, the scan ends. The end of a single
// source's listing comes here too and goes straight to the closing part.
void CNewIngestWidget::scanAll()
{
    if (m_scanAllSources && m_scanAllIndex < m_sourceComboBox->count() - 2) {
        ++m_scanAllIndex;
        scanSource(m_scanAllIndex);
        const QString name = m_sourceComboBox->itemText(m_scanAllIndex);
        // The name is cut to 150 pixels so that a long one does not crowd the buttons in the same
        // row.
        m_scanningLabel->setText(
            tr("Scanning: %1").arg(QFontMetrics(m_scanningLabel->font()).elidedText(name, Qt::ElideRight, 150)));
        return;
    }
    m_scanningLabel->clear();
    endScanAll();
}

// Brings widget and model out of a scan of all sources, and serves the end of a single listing as
// well. Rows, their ticks and the scanning label are left to the callers.
void CNewIngestWidget::endScanAll()
{
    m_scanAllSources = false;
    m_parseAllSources = false;
    m_model->setScanAllOn(false);
    m_scanTotalFilesCount = 0;
    m_scanProcessedFilesCount = 0;
    m_stopScan->hide();
    m_scanExternalStorageButton->show();
}

// Ends the scan even if further storages were waiting, but keeps the rows, as the notification
// tells the operator.
void CNewIngestWidget::listingStopped()
{
    endScanAll();
    m_scanningLabel->setText(tr("Listing stopped"));
    CNotificationManager::instance()->showNotification(tr("Storage listing stopped"),
        tr("The server's answer could not be read: the list holds what was found before it stopped."), false,
        ErrorSeverityLevel::Error);
}

// During a scan of all sources the label naming the current storage is kept. Releasing the
// select-all button at the end also unticks the rows if it was pressed, so jobs must be added
// before this is called.
void CNewIngestWidget::slotClearScanStatusWidgets()
{
    if (!m_scanAllSources)
        m_scanningLabel->clear();
    m_countLabel->clear();
    m_scanStatusProgressBar->reset();
    uncheckSelectAll();
}

void CNewIngestWidget::slotParsingInterrupted(int error)
{
    CNotificationManager::instance()->showNotificationForErrorCode(error);
}

// Ticks the rows the view shows, or unticks all rows, then counts from zero over the model instead
// of adding to the old figures. Repeated calls, as from slotScanProgress, therefore count no row
// twice.
void CNewIngestWidget::slotSelectAll(bool on)
{
    if (on)
        m_newIngestView->selectAllSortAndFilterItems(CNewIngestRow::CheckColumn);
    else
        m_model->uncheckAllRows();
    m_selectedItemCount = 0;
    m_selectedItemsSize = 0;
    // Rows ticked earlier and hidden by a filter are counted too.
    for (int row = 0; on && row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, CNewIngestRow::CheckColumn);
        // Rows that cannot be ticked are left out of the figures, whatever their check state says.
        if ((cell.flags() & Qt::ItemIsUserCheckable) && cell.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            ++m_selectedItemCount;
            m_selectedItemsSize += m_model->getIngestItemSize(row);
        }
    }
    emit signalSetAfterIngestSize(double(m_selectedItemsSize) / MiB);
    updateIngestButton();
}

// Adjusts the figures by one row after a click on its check box, reading the state the click has
// left. Clicks in other columns change no figures.
void CNewIngestWidget::slotManageItemsSelectedForIngestCount(QModelIndex index)
{
    if (index.column() == CNewIngestRow::CheckColumn && (index.flags() & Qt::ItemIsEnabled)) {
        // The clicked index belongs to the sorted and filtered view, whereas getIngestItemSize
        // expects a row of the model; without the mapping another item's size would be counted.
        const QModelIndex source = m_newIngestView->getSourceIndex(index);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            ++m_selectedItemCount;
            m_selectedItemsSize += m_model->getIngestItemSize(source.row());
        } else {
            m_selectedItemCount = std::max(0, m_selectedItemCount - 1);
            {
                // Without the blocker, releasing the button would run slotSelectAll(false) and
                // untick all rows when the operator has unticked just one.
                const QSignalBlocker blocker(m_selectAllButton);
                m_selectAllButton->setChecked(false);
            }
            if (m_selectedItemsSize != 0) {
                const unsigned long long size = m_model->getIngestItemSize(source.row());
                // The subtraction is unsigned: taking 7 from 5 would wrap to a huge number, so a
                // larger size gives 0.
                m_selectedItemsSize = size > m_selectedItemsSize ? 0 : m_selectedItemsSize - size;
            }
        }
    }
    updateIngestButton();
    emit signalSetAfterIngestSize(double(m_selectedItemsSize) / MiB);
}

// The button does not watch the count, so this must be called after each change of
// m_selectedItemCount.
void CNewIngestWidget::updateIngestButton()
{
    m_startIngestButton->setEnabled(m_selectedItemCount > 0 && readWrite("ingest.ingestNewContent"));
}

// Clears the figures only. The ticks in the model stay and no after-ingest size is sent; callers
// that need either do it themselves.
void CNewIngestWidget::resetSelection()
{
    m_selectedItemCount = 0;
    m_selectedItemsSize = 0;
    updateIngestButton();
}

// Drops the fraction, unlike the signal: a sum of 1572864 gives 1 here and 1.5 there.
unsigned int CNewIngestWidget::getSelectedItemsSize() const
{
    return static_cast<unsigned int>(m_selectedItemsSize / MiB);
}

// addIngestJob is given no list, so it must run while the model still has its ticked rows:
// slotClearScanStatusWidgets may untick them and leaveNewIngestWidget drops the listing.
void CNewIngestWidget::slotStartIngestButtonClicked()
{
    m_model->stopExternalStorageParsing();
    m_model->addIngestJob();
    slotClearScanStatusWidgets();
    leaveNewIngestWidget();
    m_selectedItemsSize = 0;
    resetSelection();
    emit signalShowIngestWidget(0);
}

void CNewIngestWidget::slotAddIngestJobs(bool failed)
{
    Q_UNUSED(failed)
    // The model has shown a refusal; the job list tells the rest.
}

// The flag is cleared first, so that when the stopped listing reports its end, scanAll closes the
// scan instead of starting the next storage. The rows found so far stay.
void CNewIngestWidget::slotStopScanAll()
{
    m_scanAllSources = false;
    m_stopScan->hide();
    m_scanExternalStorageButton->show();
    m_model->stopExternalStorageParsing();
}

void CNewIngestWidget::slotShowNewIngestWidget()
{
    // Reads of an earlier visit whose answers never came (a session
    // ended) hold nothing back from here on.
    m_storageReadsOut = 0;
    askStorages();
    // The list asked for now is at least as new as the last main status
    // tells: the next status with the same change time asks for it no more.
    if (CApplication::m_cache) {
        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        m_externalStorageListChangeTime = status.getExternalStorageListLastChangeTime();
    }
    // Stays up until the storage list is answered; both answer slots take it down.
    showProgressIndicator();
    slotClearScanStatusWidgets();
    emit signalSetAfterIngestSize(0);
}

void CNewIngestWidget::leaveNewIngestWidget()
{
    // The listing is thrown away at once, whatever it holds: a scan still
    // running is asked to stop, not waited for, and nothing of it comes
    // back (neither its rows nor its end, which would go on with the next
    // source of a scan of all sources). Neither marking the rows nor
    // sorting them is worth it any more.
    m_scanAllSources = false;
    m_parseAllSources = false;
    m_model->dropListing();
    m_readFailureBar->setListingResult(QString(), ResultCode::Success);
    // This starts no scan, since the box reacts to activated only, so the state that goes with the
    // choice is reset by hand in the following lines.
    m_sourceComboBox->setCurrentIndex(0);
    m_scanExternalStorageButton->setEnabled(false);
    uncheckSelectAll();
    resetSelection();
    // Matches no entry of the box, so the next choice is listed even if it is the same storage as
    // before.
    m_lastSourceIndex = -1;
    m_scanTotalFilesCount = 0;
    m_scanProcessedFilesCount = 0;
    m_countsBySource.clear();
    m_scanningLabel->clear();
    m_stopScan->hide();
    m_scanExternalStorageButton->show();
    hideProgressIndicator();
}

// Called with a main status. For example, with a stored change time of 100, a status with 101 asks
// even while a read is out; a further 100 asks only if the last read failed and none is out.
void CNewIngestWidget::updateExternalStorageList(const CMainStatus &status)
{
    const int changeTime = status.getExternalStorageListLastChangeTime();
    // A list whose last read failed is read again at every status, unless
    // a read of it is out; a list changed since is read anyway.
    if (changeTime != m_externalStorageListChangeTime
        || (m_readFailureBar->storagesNotRead() && m_storageReadsOut == 0))
        askStorages();
    // Stored whether or not the read succeeds; a failure is remembered by the bar, not by this
    // time.
    m_externalStorageListChangeTime = changeTime;
}

QWidget *CNewIngestWidget::progressIndicator() const
{
    return m_progressIndicator;
}

// Centres a 100 by 100 square using the size of the parent, or of this widget if it has none: a
// width of 800 gives x = 350. The place is worked out at each call and does not follow a later
// resize.
void CNewIngestWidget::showProgressIndicator()
{
    const QWidget *area = parentWidget() ? parentWidget() : this;
    m_progressIndicator->setGeometry((area->width() - 100) / 2, (area->height() - 100) / 2, 100, 100);
    m_progressIndicator->raise();
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CNewIngestWidget::hideProgressIndicator()
{
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

// Works through the toggled signal: if the button was pressed, slotSelectAll(false) unticks all
// rows, clears the figures and sends an after-ingest size of 0. If it was not pressed nothing
// happens, and rows ticked singly stay ticked.
void CNewIngestWidget::uncheckSelectAll()
{
    m_selectAllButton->setChecked(false);
}

// False also when a parent of the list is hidden, so filter changes made while the page is not
// shown are not applied to the view.
bool CNewIngestWidget::listShown() const
{
    return m_newIngestView->isVisible();
}

// Applies one filter together with a sort direction. Passing ascending as true forces rising order
// whatever the sort button says, as the key validity filters do. Titles are matched with
// wildcards, the other columns with regular expressions, so "1|2" means either value there.
void CNewIngestWidget::filter(int column, const QString &pattern, int role, bool ascending)
{
    const Qt::SortOrder order = ascending || m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_newIngestView->slotFilterTable(column, pattern, order,
        column == CNewIngestRow::TitleColumn ? PatternSyntax::Wildcard : PatternSyntax::RegExp, role);
}

void CNewIngestWidget::slotFilterPrimaryIndexChanged(int index)
{
    m_newIngestView->setEmptyTableText(QObject::tr("Applied filter did not return any content"));
    // The secondary controls are switched before filtering, because the secondary slots called
    // below return without filtering while their own control is hidden.
    m_clipFilterCombo->setVisible(index == ClipsFilter);
    m_keyFilterCombo->setVisible(index == KeysFilter);
    m_filterEdit->setVisible(index == TitleFilter);
    m_soundCombo->setVisible(index == SoundFilter);
    m_filterByLabel->setEnabled(index == NoFilter);
    if (listShown()) {
        switch (index) {
        case NoFilter:
            m_newIngestView->setEmptyTableText(QObject::tr("No jobs to ingest"));
            filter(CNewIngestRow::TypeColumn, QString(), Qt::DisplayRole);
            break;
        case ShowsFilter:
            filter(CNewIngestRow::TypeColumn, QStringLiteral("1"), Qt::DisplayRole);
            break;
        case ClipsFilter:
            // The secondary box keeps its earlier choice while hidden, so going back to "Clips"
            // applies, say, the trailer filter again.
            slotFilterSecondaryIndexChanged(m_clipFilterCombo->currentIndex());
            break;
        case KeysFilter:
            slotFilterSecondaryKDMIndexChanged(m_keyFilterCombo->currentIndex());
            break;
        case TitleFilter:
            // Everything until the title is typed.
            filter(CNewIngestRow::TypeColumn, QString(), Qt::DisplayRole);
            break;
        case SoundFilter:
            slotFilterByImmersiveSound();
            break;
        default:
            break;
        }
    }
    // The set of rows shown has changed, so "all" no longer fits. If the button was pressed, the
    // ticks go as well.
    uncheckSelectAll();
}

// Filters clips by content kind. The kinds are read from the type column under ContentKindRole,
// while "All" matches the column's displayed number, 2 for clips, beside 1 for shows and 3 for
// keys.
void CNewIngestWidget::slotFilterSecondaryIndexChanged(int index)
{
    if (listShown() && !m_clipFilterCombo->isHidden()) {
        switch (index) {
        case FeatureClips:
            filter(CNewIngestRow::TypeColumn, QStringLiteral("Feature"), ContentKindRole);
            break;
        case TrailerClips:
            filter(CNewIngestRow::TypeColumn, joined({"Trailer", "Teaser"}), ContentKindRole);
            break;
        case AdvertisementClips:
            filter(CNewIngestRow::TypeColumn, QStringLiteral("Advertisement"), ContentKindRole);
            break;
        case OtherClips:
            // "Other" is a fixed list of kinds, not whatever is left over. A clip whose kind
            // matches none of the patterns here or above appears only under "All", so a new kind
            // must be added by hand.
            filter(CNewIngestRow::TypeColumn,
                joined({"Break", "Test", "Short", "Rating", "Policy", "PSA", "Transitional"}), ContentKindRole);
            break;
        default:
            filter(CNewIngestRow::TypeColumn, QStringLiteral("2"), Qt::DisplayRole);
            break;
        }
    }
    uncheckSelectAll();
}

// "All" filters on the type column, the other two on the validity code: 1 and 2 are listed as
// valid, 0, 3, 6 and 7 as invalid. A code in neither set, such as 4, is seen only under "All".
void CNewIngestWidget::slotFilterSecondaryKDMIndexChanged(int index)
{
    if (!listShown() || m_keyFilterCombo->isHidden())
        return;
    switch (index) {
    case ValidKeys:
        filter(CNewIngestRow::KeyValidityColumn, joined({"1", "2"}), Qt::DisplayRole, true);
        break;
    case InvalidKeys:
        filter(CNewIngestRow::KeyValidityColumn, joined({"0", "3", "6", "7"}), Qt::DisplayRole, true);
        break;
    default:
        filter(CNewIngestRow::TypeColumn, QStringLiteral("3"), Qt::DisplayRole);
        break;
    }
}

void CNewIngestWidget::slotTitleBoxTextChanged(QString text)
{
    if (listShown() && !m_filterEdit->isHidden())
        filter(CNewIngestRow::TitleColumn, text, Qt::DisplayRole);
}

void CNewIngestWidget::slotFilterByImmersiveSound()
{
    if (!listShown() || m_soundCombo->isHidden())
        return;
    const bool immersive = m_soundCombo->currentText() == QObject::tr("Immersive");
    filter(CNewIngestRow::ImmersiveColumn, immersive ? QStringLiteral("1") : QStringLiteral("0"), Qt::DisplayRole);
}

// Sorts by the chosen column in the direction held in m_sortOrder, 0 for ascending and 1 for
// descending. Being called at the end of each listing, it also puts newly arrived rows in place.
void CNewIngestWidget::slotSortItems()
{
    const Qt::SortOrder order = m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    const int column = m_sortCombo->currentData(Qt::UserRole).toInt();
    // The direction applies to the kind only: descending gives keys (3), clips (2), shows (1),
    // while ids and certificates within a kind still rise.
    if (column == CNewIngestRow::TypeColumn) {
        // By kind, then id (a key's composition), then certificate, in one
        // pass and one change of the rows' layout.
        m_newIngestView->sortTableBy({{CNewIngestRow::TypeColumn, order},
            {CNewIngestRow::SortIdColumn, Qt::AscendingOrder}, {CNewIngestRow::CertificateColumn, Qt::AscendingOrder}});
    } else {
        m_newIngestView->slotSortTable(column, order);
    }
    uncheckSelectAll();
}

// Changes the direction and sorts again at once. The icon is set from the new value, so arrow and
// order stay in step.
void CNewIngestWidget::slotToggleSortOrder()
{
    m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortingOrderButton->setIcon(
        QIcon(m_sortOrder == 0 ? QStringLiteral(":images/moveUp") : QStringLiteral(":images/moveDown")));
    slotSortItems();
}

QModelIndex CNewIngestWidget::selectedSourceIndex() const
{
    return m_newIngestView->getSelectedIndex();
}

// The clicked index only has to be valid; which menu opens depends on the selected row, the same
// one the menu's actions work on later.
void CNewIngestWidget::slotShowNewIngestViewContextMenu(QPoint pos, QModelIndex index)
{
    const QModelIndex selected = selectedSourceIndex();
    if (!index.isValid() || !selected.isValid())
        return;
    if (m_model->getFileType(selected) == int(ItemType::CPL)) {
        CCplInfo cpl;
        // getCplInfo fills cpl, so it has to stand before the size check. A composition with
        // nothing left to ingest (remaining size 0) cannot be opened from here, nor can one whose
        // data could not be read.
        const bool onStorage = m_model->getCplInfo(selected, cpl) && cpl.getIngestRemainingSizeInBytes() > 0;
        m_openInPlayerAction->setEnabled(onStorage && readWrite("ingest.playNow"));
        m_cplContextMenu->slotShowContextMenu(pos);
    } else {
        m_itemContextMenu->slotShowContextMenu(pos);
    }
}

// Reads the selected row's details afresh and shows the property page for its type. The details
// are locals of each case, so the pointers passed to CPropertyWidget hold only for the length of
// the call.
void CNewIngestWidget::slotPropertyActionHandler()
{
    const QModelIndex selected = selectedSourceIndex();
    if (!selected.isValid())
        return;
    switch (m_model->getFileType(selected)) {
    case int(ItemType::KDM): {
        CKdmInfo kdm;
        if (m_model->getKdmInfo(selected, kdm)) {
            // The key's page is given the server's local time from the last cached main status,
            // not this machine's clock. Without a cache the time is that of a newly built
            // CMainStatus.
            CMainStatus status;
            if (CApplication::m_cache)
                CApplication::m_cache->getMainStatus(status);
            CPropertyWidget::instance()->showKdmProperty(&kdm, status.getLocalTime());
        }
        break;
    }
    case int(ItemType::CPL): {
        CCplInfo cpl;
        if (m_model->getCplInfo(selected, cpl))
            CPropertyWidget::instance()->showCplProperty(&cpl);
        break;
    }
    case int(ItemType::Show): {
        CShowInfo show;
        if (m_model->getShowInfo(selected, show))
            CPropertyWidget::instance()->showShowProperty(&show);
        break;
    }
    default:
        break;
    }
    emit signalSetCurrentWidget(smsConstants::property_widget_index);
}

// The composition is named by its id and its storage's URL, both taken from the row's CCplInfo,
// and is selected before the player page is asked for.
void CNewIngestWidget::slotPlayNowActionHandler()
{
    const QModelIndex selected = selectedSourceIndex();
    CCplInfo cpl;
    if (selected.isValid() && m_model->getCplInfo(selected, cpl))
        m_model->selectFromURL(ItemType::CPL, cpl.getId(), cpl.getExternalStorageUrl(), QString());
    emit signalSetCurrentWidget(smsConstants::player_widget_index);
}
