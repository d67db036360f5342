/*
 * Builds the bar of small status buttons and text lines, keeps it current and turns clicks on it
 * into requests to open a page. mainStatusUpdateNotification() has the cache fill m_status and
 * then redraws the bar from it; the getter slots answer from the same object, so they are as
 * recent as the last notification. The projector and operation icons take a separate path, driven
 * by the error status model's signal. Lamp and dowser commands go out through the projector
 * mediator, and their results come back as notify calls that are passed on as signals.
 */
#include "CBottomWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CDataUtil.h"
#include "CErrorStatusModel.h"
#include "CIconCache.h"
#include "CModelFactory.h"
#include "CProductInformation.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "PageIndexes.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The bar's own 45-pixel buttons show their icons at 30 x 30. The five
// small buttons inside the status and control frames are 15 x 15 (the style
// sheet's size): their icons are drawn at that size, whole, not a 30-pixel
// picture of which only the middle fits.
const QSize IconSize(30, 30);
const QSize FramedIconSize(15, 15);

// A style sheet rule that selects on a dynamic property is matched when the widget is polished,
// not when the property changes. Call this after setProperty(), or the widget keeps its old look.
void restyle(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QString playerIcon(PlayerState state)
{
    // Switching on the plain number lets a value the enumeration does not name reach the default
    // branch and get the stop icon.
    switch (int(state)) {
    case 0:
    case 12:
        return QStringLiteral(":/images/playerStatusClearSmall");
    case 1:
    case 2:
        return QStringLiteral(":/images/playerStopError");
    case 5:
    case 8:
    case 11:
        return QStringLiteral(":/images/playerStatusPlaySmall");
    case 6:
    case 7:
    case 10:
        return QStringLiteral(":/images/playerStatusPauseSmall");
    default: // 3, 4, 9 and anything the server may add
        return QStringLiteral(":/images/playerStatusStopSmall");
    }
}

} // namespace

// The order matters: the widgets and both signal connections exist before the bar registers as an
// observer, so a notification that arrives right after registration finds its receiver.
CBottomWidget::CBottomWidget(QWidget *parent)
    : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setupUI();
    // The default connection type queues the call when the signal is emitted from another thread,
    // so the slot runs in the thread the bar lives in.
    connect(this, &CBottomWidget::signalSetDowser, this, &CBottomWidget::slotSetDowser);
    connect(this, &CBottomWidget::signalTurnLamp, this, &CBottomWidget::slotTurnLamp);
    if (IProjectorMediatorInterface *mediator = projectorMediator()) {
        m_projectorRegistration = std::make_unique<
            TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>(mediator, this);
    }
}

CBottomWidget::~CBottomWidget() = default;

// Null as long as there is no mediator manager, so callers test the result before they use it.
IProjectorMediatorInterface *CBottomWidget::projectorMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getProjectorMediator() : nullptr;
}

QPushButton *CBottomWidget::makeButton(const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    // A click on the bar must not take the keyboard focus away from the field the operator is
    // typing in.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The icon size follows from the button's parent, so a button has to be created inside its frame
// before it gets an icon. The frames themselves are children of the bar and count as 30-pixel
// buttons.
void CBottomWidget::setButtonIcon(QPushButton *button, const QString &icon)
{
    CIconCache::setButtonIcon(button, icon);
    const bool framed = button->parentWidget() == m_btnStatus || button->parentWidget() == m_btnControlBtm;
    button->setIconSize(framed ? FramedIconSize : IconSize);
}

void CBottomWidget::setupUI()
{
    setMinimumHeight(45);

    // The frame is itself a button with two more inside it. All three are connected to the same
    // slot further down, so a click between the small buttons opens the same page as a click on
    // one of them.
    m_btnStatus = makeButton("m_btnStatus", this);
    m_btnProjectorStatus = makeButton("m_btnProjectorStatus", m_btnStatus);
    m_btnOperationStatus = makeButton("m_btnOperationStatus", m_btnStatus);
    auto *statusLayout = new QHBoxLayout(m_btnStatus);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->setSpacing(0);
    statusLayout->addWidget(m_btnProjectorStatus);
    statusLayout->addWidget(m_btnOperationStatus);
    // Needs both status buttons, so it comes after they are made.
    initializeStatusIcon();

    m_btnControlBtm = makeButton("m_btnControlBtm", this);
    m_btnLampBtm = makeButton("m_btnLampBtm", m_btnControlBtm);
    m_btnDowserBtm = makeButton("m_btnDowserBtm", m_btnControlBtm);
    m_btnTestPatternBtm = makeButton("m_btnTestPatternBtm", m_btnControlBtm);
    auto *controlLayout = new QHBoxLayout(m_btnControlBtm);
    controlLayout->setContentsMargins(0, 0, 0, 0);
    controlLayout->setSpacing(0);
    controlLayout->addWidget(m_btnLampBtm);
    controlLayout->addWidget(m_btnDowserBtm);
    controlLayout->addWidget(m_btnTestPatternBtm);
    // Makes the layout place the two frames by their full widget rectangle instead of the smaller
    // one a platform style may report, so they line up with their neighbours.
    m_btnStatus->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_btnControlBtm->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    m_btnPlayerStateBtm = makeButton("m_btnPlayerStateBtm", this);
    m_hddStatusBtn = makeButton("m_hddStatusBtn", this);
    m_dualProjectorStateBtn = makeButton("m_dualProjectorStateBtn", this);
    m_immersiveAudio = makeButton("m_immersiveAudio", this);

    m_audiNameLabel = new QLabel(this);
    m_audiNameLabel->setObjectName(QStringLiteral("m_audiNameLabel"));
    m_dateTimeLabel = new QLabel(this);
    m_dateTimeLabel->setObjectName(QStringLiteral("m_dateTimeLabel"));
    m_userAccountLabel = new QLabel(this);
    m_userAccountLabel->setObjectName(QStringLiteral("m_userAccountLabel"));
    // Names from the server are shown as they are, never read as markup.
    for (QLabel *label : {m_audiNameLabel, m_dateTimeLabel, m_userAccountLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    auto *labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(0);
    labels->addWidget(m_audiNameLabel);
    labels->addWidget(m_dateTimeLabel);
    labels->addWidget(m_userAccountLabel);
    labels->addStretch();

    auto *bar = new QHBoxLayout(this);
    bar->addWidget(m_btnStatus);
    bar->addWidget(m_btnControlBtm);
    bar->addWidget(m_btnPlayerStateBtm, 0, Qt::AlignJustify);
    bar->addWidget(m_hddStatusBtn);
    bar->addWidget(m_dualProjectorStateBtn);
    bar->addWidget(m_immersiveAudio);
    // Takes up the spare width, which keeps the buttons at the left and the text lines at the
    // right.
    bar->addStretch();
    bar->addLayout(labels);
    bar->addSpacing(10);
    // No margin above and below: three lines of a Japanese font fill the bar.
    bar->setContentsMargins(2, 0, 75, 0);

    // Starting values for the properties the style depends on, valid until the first main status
    // arrives: no disk error, and no immersive audio button.
    m_hddStatusBtn->setProperty("error", false);
    m_immersiveAudio->setProperty("status", QStringLiteral("disconnected"));
    m_immersiveAudio->hide();

    for (QPushButton *button :
         {m_btnStatus, m_btnProjectorStatus, m_btnOperationStatus, m_hddStatusBtn, m_immersiveAudio})
        connect(button, &QPushButton::clicked, this, &CBottomWidget::slotOpenStatusPage);
    for (QPushButton *button : {m_btnControlBtm, m_btnLampBtm, m_btnDowserBtm, m_btnTestPatternBtm})
        connect(button, &QPushButton::clicked, this, &CBottomWidget::slotOpenControlPage);
    for (QPushButton *button : {m_btnPlayerStateBtm, m_dualProjectorStateBtn})
        connect(button, &QPushButton::clicked, this, &CBottomWidget::slotOpenPlayerPage);
}

void CBottomWidget::initializeStatusIcon()
{
    setButtonIcon(m_btnProjectorStatus, QStringLiteral(":/images/projectorOk"));
    setButtonIcon(m_btnOperationStatus, QStringLiteral(":/images/operator"));
    // The icons set above stand until the model first signals. The unique connection keeps a
    // second call of this method from making the slot run twice per signal.
    if (CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel()) {
        connect(model, &CErrorStatusModel::signalStatusMessagesReceived, this,
                &CBottomWidget::slotStatusMessagesReceived, Qt::UniqueConnection);
    }
}

void CBottomWidget::slotStatusMessagesReceived()
{
    // The model is asked for again on each signal rather than kept as a pointer; without one the
    // icons stay as they are.
    CErrorStatusModel *model = CModelFactory::instance()->getErrorStatusModel();
    if (!model)
        return;
    setButtonIcon(m_btnProjectorStatus, model->getHardwareCurrentStatusIcon());
    setButtonIcon(m_btnOperationStatus, model->getOperatorCurrentStatusIcon());
}

// Refreshes the bar in one pass. m_status has to be filled first, because setAuditoriumName() and
// setUserStatus() take no argument and read it directly. Without a cache the previous contents are
// drawn again.
void CBottomWidget::mainStatusUpdateNotification()
{
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(m_status);
    setPlayerStatus(m_status);
    setIngestStatus(m_status);
    setLampStatus(m_status.isProjectorLampOn());
    setDowserStatus(m_status.isProjectorDowserClosed());
    setTestPatternStatus(!m_status.getProjectorActiveTestPattern().isEmpty());
    setAuditoriumName();
    // A server clock outside the dates that can be shown is shown as unknown,
    // not as the nearest date that can.
    const qint64 localTime = m_status.getLocalTimeWithTimeZoneDiff();
    // Both the server's time and the shifted one must be showable. The test sees the 64-bit value,
    // before the cast to 32 bits can wrap it: 4294967301 would come out of the cast as 5, a
    // plausible but false date.
    if (CDataUtil::isShowableInstant(m_status.getLocalTime()) && CDataUtil::isShowableInstant(localTime))
        setDateAndTime(quint32(localTime), m_status.getTimeZone());
    else
        m_dateTimeLabel->clear();
    setUserStatus();
    setStorageStatus(m_status);
    setImmersiveAudioStatus(m_status);
    // The master test comes first and wins if both should hold. A server that is neither has no
    // use for the button, so it is hidden.
    if (m_status.isConfiguredAsAMaster()) {
        m_dualProjectorStateBtn->show();
        setButtonIcon(m_dualProjectorStateBtn, QStringLiteral(":/images/dualStatusMaster"));
    } else if (m_status.isConfiguredAsASlave()) {
        m_dualProjectorStateBtn->show();
        setButtonIcon(m_dualProjectorStateBtn, QStringLiteral(":/images/dualStatusSlave"));
    } else {
        m_dualProjectorStateBtn->hide();
        setButtonIcon(m_dualProjectorStateBtn, QString());
    }
}

void CBottomWidget::setPlayerStatus(CMainStatus &status)
{
    setButtonIcon(m_btnPlayerStateBtm, playerIcon(status.getPlayerState()));
}

void CBottomWidget::setIngestStatus(CMainStatus &status)
{
    // The bar has no ingest indicator; the state is read and not shown.
    const QString state = CUtil::getIngestJobStateStr(status.getCurrentIngestJobState());
    Q_UNUSED(state)
}

void CBottomWidget::setLampStatus(bool on)
{
    setButtonIcon(m_btnLampBtm,
                  on ? QStringLiteral(":/images/lampOnControlPanel") : QStringLiteral(":/images/projectorLampOff"));
}

void CBottomWidget::setDowserStatus(bool closed)
{
    setButtonIcon(m_btnDowserBtm, closed ? QStringLiteral(":/images/projectorDowserClosed")
                                         : QStringLiteral(":/images/dowserOpenControlPanel"));
}

void CBottomWidget::setTestPatternStatus(bool active)
{
    setButtonIcon(m_btnTestPatternBtm, active ? QStringLiteral(":/images/testPatternOnControlPanel")
                                              : QStringLiteral(":/images/testPatternOffControlPanel"));
}

// Shows, for example, "Hall 1 (srv1)", or just "Hall 1" when the host name is empty.
void CBottomWidget::setAuditoriumName()
{
    CProductInformation product;
    if (CApplication::m_cache)
        CApplication::m_cache->getProductInfo(product);
    // The host name in parentheses when there is one; empty parentheses
    // would only say that the product information is missing.
    const QString host = product.getHostname();
    const QString name = CUtil::cutToOneLine(m_status.getAuditoriumName());
    // The two-argument arg() fills both places in one pass. With two chained calls, an auditorium
    // name that contains "%2" would have the host name put into it.
    m_audiNameLabel->setText(
        CUtil::cutToOneLine(host.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, CUtil::cutToOneLine(host))));
}

// The seconds already include the time zone difference, so they are formatted as UTC to keep Qt
// from adding the workstation's own offset on top: 3600 reads as one o'clock on any machine. The
// zone text is joined directly to "UTC", so "+09:00" gives "(UTC+09:00)".
void CBottomWidget::setDateAndTime(unsigned long seconds, QString timeZone)
{
    m_dateTimeLabel->setText(CUtil::secondsToDateTimeFormat(qint64(seconds), Qt::UTC) + QStringLiteral(" (UTC")
                             + timeZone + QStringLiteral(")"));
}

void CBottomWidget::setUserStatus()
{
    const CUserInfo user = m_status.getCurrentUser();
    // tr() runs on each refresh, so after a language change the word is right again with the next
    // main status.
    m_userAccountLabel->setText(CUtil::cutToOneLine(tr("User") + QStringLiteral(" : ")
                                                    + CUtil::cutToOneLine(user.getName()) + QStringLiteral(" (")
                                                    + CUtil::getUserRole(user.getRole()) + QStringLiteral(")")));
}

// Sets the error look when the disk is nearly full or its figures make no sense. The division
// drops the fraction, so the limit is really 91 percent: 909 of 1000 gives 90 and passes, 910
// gives 91 and is an error. The zero test on the total stands before the division and, through
// short-circuit evaluation, protects it.
void CBottomWidget::setStorageStatus(CMainStatus &status)
{
    const quint64 used = status.getLocalStorageUsedSizeInBytes();
    const quint64 total = status.getLocalStorageTotalSizeInBytes();
    // Used space on a disk of no size is as wrong as no used space at all;
    // more used than there is counts as full. Held in 128 bits: a used size
    // times 100 may not fit in 64.
    const bool error = used == 0 || total == 0 || used >= total
        || static_cast<unsigned __int128>(used) * 100 / total > 90;
    m_hddStatusBtn->setProperty("error", error);
    restyle(m_hddStatusBtn);
}

// The button exists only for servers with immersive sound configured. Selected content decides the
// look: it is "ok" when the renderer is connected and its rendering valid, and "error" when either
// fails. With nothing selected the state stays "disconnected".
void CBottomWidget::setImmersiveAudioStatus(CMainStatus &status)
{
    if (!status.getIsImmersiveSoundConfigured()) {
        m_immersiveAudio->hide();
        return;
    }
    m_immersiveAudio->show();
    const bool connected = status.getIsImmersiveSoundRendererConnected();
    const bool selected = status.getIsImmersiveSoundContentSelected();
    QString state = QStringLiteral("disconnected");
    if (selected)
        state = connected && status.getIsImmersiveSoundRendereringValid() ? QStringLiteral("ok")
                                                                          : QStringLiteral("error");
    m_immersiveAudio->setProperty("status", state);
    // Needed because the property alone changes nothing on screen.
    restyle(m_immersiveAudio);
}

// Read access to any one of the groups is enough. The return after the signal keeps it to one
// request when several groups are allowed; with none allowed, or an empty list, the click has no
// effect. The page change itself is left to whoever receives the signal.
void CBottomWidget::openPageIfAllowed(int index, const QStringList &groups)
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    for (const QString &group : groups) {
        if (rights->IsAllowed(group, AccessLevel::Read)) {
            emit signalOpenWidget(index);
            return;
        }
    }
}

void CBottomWidget::slotOpenStatusPage()
{
    // The page is reachable with either right, so a user who may only read the logs gets there
    // too.
    openPageIfAllowed(smsConstants::monitoring_widget_index, {QStringLiteral("monitoring"), QStringLiteral("logging")});
}

void CBottomWidget::slotOpenControlPage()
{
    openPageIfAllowed(smsConstants::projection_widget_index, {QStringLiteral("automation")});
}

void CBottomWidget::slotOpenPlayerPage()
{
    openPageIfAllowed(smsConstants::player_widget_index, {QStringLiteral("player")});
}

QString CBottomWidget::slotGetUserRole() const
{
    return CUtil::getUserRole(m_status.getCurrentUser().getRole());
}

// Unlike the bar's own date line, this takes the time without the zone difference and lets Qt
// convert it to the zone of the machine the console runs on. slotGetTime() does the same.
QString CBottomWidget::slotGetDate() const
{
    return CUtil::secondsToDateCustomFormat(m_status.getLocalTime(), QStringLiteral("MMMM dd, yyyy"), Qt::LocalTime);
}

QString CBottomWidget::slotGetTime() const
{
    return CUtil::secondsToDateCustomFormat(m_status.getLocalTime(), QStringLiteral("hh:mm AP"), Qt::LocalTime);
}

// Only sends the request. The lamp icon is not touched here; setLampStatus() draws it from the
// state the main status reports.
void CBottomWidget::slotTurnLampOn()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->turnLamp(true);
}

void CBottomWidget::slotTurnLampOff()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->turnLamp(false);
}

// The mediator's flag says "closed".
void CBottomWidget::slotOpenDowser()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->setDowser(false);
}

// True means closed, the same sense as the argument of setDowserStatus().
void CBottomWidget::slotCloseDowser()
{
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        mediator->setDowser(true);
}

// Called by the mediator, possibly outside the bar's thread, so it touches no widget and only
// emits. The int and bool arguments are copied into the queued call.
void CBottomWidget::notifySetDowser(int status, bool dowserStatus)
{
    emit signalSetDowser(status, dowserStatus);
}

void CBottomWidget::notifyTurnLamp(int status, bool lampStatus)
{
    emit signalTurnLamp(status, lampStatus);
}
