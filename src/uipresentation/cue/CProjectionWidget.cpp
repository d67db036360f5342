/*
 * Runs the projection page: direct projector buttons, the macro preset pages, the further control
 * tabs and one lock over them all. A press sends the opposite of the last known state and disables
 * its button; the shown state changes only when mainStatusUpdateNotification reads a new one from
 * the cache. Results of requests arrive in the notify methods, which do nothing but emit signals,
 * and the connected slots then touch the widgets. m_unlocked decides whether buttons may be
 * enabled and whether a press brings up the lock image. The tabs, buttons and presets must exist
 * before the first slotLock, which reaches into each of them.
 */
#include "CProjectionWidget.h"

#include "CApplication.h"
#include "CAutomationWidget.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCueModel.h"
#include "CCustomMessageBox.h"
#include "CLensControlWidget.h"
#include "CLightOutputWidget.h"
#include "CMainStatus.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPresetPage.h"
#include "CPresetWidget.h"
#include "CSmsMediatorManager.h"
#include "IAutomationMediatorInterface.h"
#include "CTestPatternWidget.h"
#include "CZoltWidget.h"
#include "PageIndexes.h"
#include "ResultCode.h"

#include <QApplication>
#include <QBitmap>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplashScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace smsConstants;

namespace {

constexpr int PresetColumns = 2;
constexpr int PresetRows = 4;
// The light tab's position in the constructor's addTab calls, counted from 0: Projection 0, ZOLT
// 1, Automation 2, Pattern 3, Lens 4, Light 5. Adding or moving a tab before it means changing
// this number, or slotProjectorControlsTabChanged reads the light mode for the wrong tab.
constexpr int LightTabIndex = 5;
constexpr int ButtonGap = 20;
constexpr int PresetGap = 15;
constexpr int SleepIconSize = 32;

// The button has no parent yet; the layout it is added to gives it one. The object name is what a
// style sheet can select it by.
QPushButton *makeButton(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

CProjectionWidget::CProjectionWidget(QWidget *parent)
    : QFrame(parent)
    , m_presetWidget(std::make_unique<CPresetWidget>(PresetPageCount))
{
    // Comes first because it creates the lamp, dowser, test pattern and sleep buttons that the
    // filter loop below uses. It needs m_presetWidget, which the initializer list has already
    // made.
    QWidget *projectionFrame = createProjectionFrame();

    m_zoltWidget = new CZoltWidget;
    m_automationWidget = new CAutomationWidget;
    m_testPatternWidget = new CTestPatternWidget;
    m_lensWidget = new CLensControlWidget;
    m_lightOutputWidget = new CLightOutputWidget;
    for (QWidget *watched : {static_cast<QWidget *>(m_automationWidget), static_cast<QWidget *>(m_testPatternWidget),
                             static_cast<QWidget *>(m_lensWidget), static_cast<QWidget *>(m_lightOutputWidget),
                             static_cast<QWidget *>(m_zoltWidget), static_cast<QWidget *>(m_btnLamp),
                             static_cast<QWidget *>(m_btnDowser), static_cast<QWidget *>(m_btnTestPattern),
                             static_cast<QWidget *>(m_btnSleep)})
        watched->installEventFilter(this);
    // A disabled control gets no press, and a group box takes the press for
    // itself: the page hears every press in its window to catch those on
    // its own controls.
    qApp->installEventFilter(this);

    m_mainTabs = new QTabWidget;
    m_mainTabs->setObjectName(QStringLiteral("mainTabWidget"));
    m_mainTabs->addTab(projectionFrame, tr("Projection"));
    m_mainTabs->addTab(m_zoltWidget, QStringLiteral("ZOLT"));
    m_mainTabs->addTab(m_automationWidget, tr("Automation"));
    m_mainTabs->addTab(m_testPatternWidget, tr("Pattern"));
    m_mainTabs->addTab(m_lensWidget, tr("Lens"));
    m_mainTabs->addTab(m_lightOutputWidget, tr("Light"));
    // This call creates m_btnLock and m_btnUnlock, so it must come before the rights check and
    // slotLock further down.
    m_mainTabs->setCornerWidget(createLockButtons(), Qt::TopRightCorner);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_mainTabs);
    connect(m_mainTabs, &QTabWidget::currentChanged, this, &CProjectionWidget::slotProjectorControlsTabChanged);

    const QPixmap lockImage =
        QPixmap(QStringLiteral(":/images/lockLarge"))
            .scaled(LockImageSize, LockImageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_lockSplash = new QSplashScreen(lockImage, Qt::WindowStaysOnTopHint);
    m_lockSplash->setParent(this, m_lockSplash->windowFlags()); // owned by the page, still its own window
    m_lockSplash->setObjectName(QStringLiteral("lockSplash"));
    // The mask cuts the window to the outline of the image; a pixmap that did not load has no
    // outline to give.
    if (!lockImage.isNull())
        m_lockSplash->setMask(lockImage.mask());
    m_lockSplashTimer = new QTimer(this);
    m_lockSplashTimer->setObjectName(QStringLiteral("lockSplashTimer"));
    m_lockSplashTimer->setSingleShot(true);
    m_lockSplashTimer->setInterval(LockImageMs);
    // Closing only hides the splash, as it is not set to delete itself, so showLockImage can show
    // the same window again.
    connect(m_lockSplashTimer, &QTimer::timeout, m_lockSplash, &QWidget::close);

    CCredentialManager *rights = CCredentialManager::getInstance();
    m_btnLock->setEnabled(rights && rights->IsAllowed(QStringLiteral("automation.unlock"), AccessLevel::ReadWrite));

    // The macro list comes from the cue model's signal and not through the projector observer
    // registered below.
    if (CModelFactory *factory = CModelFactory::instance())
        connect(factory->getCueModel(), &CCueModel::signalMacroList, this, &CProjectionWidget::slotMacroList);
    if (IProjectorMediatorInterface *mediator = projectorMediator())
        m_registration = std::make_unique<
            TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>(mediator, this);
    // The page starts locked. This also brings the tabs and the presets to the same state,
    // whatever they were created with.
    slotLock();
    connect(this, &CProjectionWidget::signalNotifyLampStatus, this, &CProjectionWidget::slotNotifyLampStatus);
    connect(this, &CProjectionWidget::signalNotifyDowserStatus, this, &CProjectionWidget::slotNotifyDowserStatus);
    connect(this, &CProjectionWidget::signalNotifyTestPatternStatus, this,
            &CProjectionWidget::slotNotifyTestPatternStatus);
    connect(this, &CProjectionWidget::signalNotifySleepStatus, this, &CProjectionWidget::slotNotifySleepStatus);
    connect(this, &CProjectionWidget::signalProjectorStatus, this, &CProjectionWidget::slotProjectorStatus);

    // Sets the style properties from the initial member values, so the style has a state to select
    // by before the first status update. The buttons stay disabled, as m_unlocked is false by now.
    applyButtonLook(m_btnDowser, "dowserClosed", m_dowserClosed);
    applyButtonLook(m_btnLamp, "lampOn", m_lampOn);
    applyButtonLook(m_btnTestPattern, "testPatternOn", m_testPatternOn);
}

CProjectionWidget::~CProjectionWidget()
{
    // Leaves the mediator while the page is still whole: a notification arriving later in the
    // destruction would emit signals from a half-destroyed object.
    m_registration.reset();
}

IProjectorMediatorInterface *CProjectionWidget::projectorMediator()
{
    // Looked up afresh on each call and null while there is no SMS mediator, so callers must test
    // the result.
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getProjectorMediator() : nullptr;
}

QWidget *CProjectionWidget::createProjectionFrame()
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("projectionFrame"));

    m_btnLamp = makeButton("m_btnLamp");
    m_btnDowser = makeButton("m_btnDowser");
    m_btnTestPattern = makeButton("m_btnTestPattern");
    m_btnSleep = makeButton("m_btnSleep");
    m_btnSleep->setIcon(QIcon(QStringLiteral(":/images/sleepControlPanel.svg")));
    m_btnSleep->setIconSize(QSize(SleepIconSize, SleepIconSize));
    // Stays hidden until slotProjectorStatus learns that the projector supports sleep mode; being
    // enabled is a separate matter that follows the lock.
    m_btnSleep->setEnabled(false);
    m_btnSleep->hide();
    connect(m_btnLamp, &QPushButton::clicked, this, &CProjectionWidget::slotManageLampState);
    connect(m_btnDowser, &QPushButton::clicked, this, &CProjectionWidget::slotManageDowserState);
    connect(m_btnTestPattern, &QPushButton::clicked, this, &CProjectionWidget::slotManageTestPatternState);
    connect(m_btnSleep, &QPushButton::clicked, this, &CProjectionWidget::slotSleepProjector);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_btnLamp);
    buttonRow->addSpacing(ButtonGap);
    buttonRow->addWidget(m_btnDowser);
    buttonRow->addSpacing(ButtonGap);
    buttonRow->addWidget(m_btnTestPattern);
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnSleep);

    m_presetTabs = new QTabWidget;
    m_presetTabs->setObjectName(QStringLiteral("presetTabWidget"));
    m_presetPages = m_presetWidget->createPresetPages();
    for (int i = 0; i < m_presetPages.size(); ++i) {
        CPresetPage *page = m_presetPages.at(i);
        m_presetTabs->addTab(page, QStringLiteral("%1%2%3").arg(tr("Presets"), QStringLiteral(" ")).arg(i + 1));
        // Goes through this page and not back to the sender alone, because the previously active
        // macro may be checked on another preset page.
        connect(page, &CPresetPage::signalActivatedMacro, this, &CProjectionWidget::slotMarkActivatedMacro);
    }

    auto *layout = new QVBoxLayout(frame);
    layout->addLayout(buttonRow);
    layout->addSpacing(PresetGap);
    layout->addWidget(m_presetTabs);
    return frame;
}

QWidget *CProjectionWidget::createLockButtons()
{
    auto *corner = new QWidget;
    auto *layout = new QHBoxLayout(corner);
    layout->setContentsMargins(0, 0, 0, 0);
    m_btnLock = makeButton("m_btnLock");
    m_btnUnlock = makeButton("m_btnUnlock");
    m_btnUnlock->hide();
    layout->addWidget(m_btnLock);
    layout->addWidget(m_btnUnlock);
    // Each button shows the present state, and a click leaves it: m_btnLock is visible while the
    // page is locked and unlocks it, m_btnUnlock is visible while it is unlocked and locks it.
    connect(m_btnLock, &QPushButton::clicked, this, &CProjectionWidget::slotUnlock);
    connect(m_btnUnlock, &QPushButton::clicked, this, &CProjectionWidget::slotLock);
    return corner;
}

// Takes the last three page indexes, oldest first, and asks for fresh data when the projection
// page is entered. The history projection, property, projection asks for nothing, while reaching
// the property page from elsewhere and then coming here does. The calls only start requests.
void CProjectionWidget::slotManageAutomationWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex != projection_widget_index)
        return;
    // Back from the property page opened from here: the page is as it was.
    if (lastIndex == property_widget_index && secondLastIndex == projection_widget_index)
        return;
    if (CApplication::m_smsMediator) {
        if (IAutomationMediatorInterface *automation = CApplication::m_smsMediator->getAutomationMediator()) {
            automation->getCueList();
            automation->getProjectorMacros();
        }
    }
    if (IProjectorMediatorInterface *projector = projectorMediator()) {
        projector->getProjectorStatus();
        m_lensWidget->readInformation();
        projector->getProjectorLightOutputMode();
    }
}

void CProjectionWidget::slotProjectorControlsTabChanged(int index)
{
    if (index != LightTabIndex)
        return;
    // Reads the mode each time the tab is opened, since it may have changed at the projector in
    // the meantime.
    if (IProjectorMediatorInterface *projector = projectorMediator())
        projector->getProjectorLightOutputMode();
}

// Takes over the cached status. Each of the three buttons has its own counter of updates since its
// look was last applied. The look is applied again when the state changed or the counter reaches
// RefreshUpdates, and that also enables a button that a press had disabled. So a request that
// never changes the state does not leave its button disabled for good while the page is unlocked.
void CProjectionWidget::mainStatusUpdateNotification()
{
    ++m_lampRefreshCount;
    ++m_dowserRefreshCount;
    ++m_testPatternRefreshCount;
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    // An empty name is ignored there, so the last marked macro stays marked when the status names
    // none.
    slotMarkActivatedMacro(status.getProjectorActiveMacro());
    m_testPatternWidget->setCurrentTestPattern(status.getProjectorActiveTestPattern());
    m_zoltWidget->mainStatusUpdateNotification(&status);

    const bool testPatternOn = !status.getProjectorActiveTestPattern().isEmpty();
    const bool dowserClosed = status.isProjectorDowserClosed();
    const bool lampOn = status.isProjectorLampOn();
    // The test for equality is enough because the counter grows by one per update and is set to 0
    // whenever this branch runs.
    if (lampOn != m_lampOn || m_lampRefreshCount == RefreshUpdates) {
        m_lampOn = lampOn;
        applyButtonLook(m_btnLamp, "lampOn", m_lampOn);
        m_lampRefreshCount = 0;
    }
    if (dowserClosed != m_dowserClosed || m_dowserRefreshCount == RefreshUpdates) {
        m_dowserClosed = dowserClosed;
        applyButtonLook(m_btnDowser, "dowserClosed", m_dowserClosed);
        m_dowserRefreshCount = 0;
    }
    if (testPatternOn != m_testPatternOn || m_testPatternRefreshCount == RefreshUpdates) {
        m_testPatternOn = testPatternOn;
        applyButtonLook(m_btnTestPattern, "testPatternOn", m_testPatternOn);
        m_testPatternRefreshCount = 0;
    }
}

// Stores the state as a dynamic property for the style sheet and sets the enabled state from the
// lock. Callers rely on both effects: this is also how a button disabled by a press becomes usable
// again.
void CProjectionWidget::applyButtonLook(QPushButton *button, const char *property, bool state)
{
    button->setProperty(property, state);
    // Qt does not evaluate property selectors again when a property changes; without unpolish and
    // polish the button would keep its old look.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->setEnabled(m_unlocked);
}

void CProjectionWidget::slotManageLampState()
{
    // m_lampOn is left alone here: it keeps the last reported state until a status update brings
    // another, so the button never shows a lamp state that was merely requested.
    if (IProjectorMediatorInterface *projector = projectorMediator())
        projector->turnLamp(!m_lampOn);
    // Gives the lamp the full count of RefreshUpdates updates before the button is enabled again
    // without a change. The dowser and test pattern counters run on through a press.
    m_lampRefreshCount = 0;
    m_btnLamp->setEnabled(false);
}

void CProjectionWidget::slotManageDowserState()
{
    if (IProjectorMediatorInterface *projector = projectorMediator())
        projector->setDowser(!m_dowserClosed);
    m_btnDowser->setEnabled(false);
}

// Picks the framing pattern by the resolution kind that slotProjectorStatus last stored: 1 gives
// the VX4K name, any other value the VX2K name.
QString CProjectionWidget::framingPatternName() const
{
    return m_resolutionKind == 1 ? QStringLiteral("Framing_uncorrected_VX4K")
                                 : QStringLiteral("Framing_uncorrected_VX2K");
}

void CProjectionWidget::slotManageTestPatternState()
{
    if (IProjectorMediatorInterface *projector = projectorMediator())
        projector->activateProjectorTestPattern(m_testPatternOn ? QString() : framingPatternName());
    m_btnTestPattern->setEnabled(false);
}

void CProjectionWidget::slotSleepProjector()
{
    // The translated text serves both as the button's caption and as the value compared with the
    // answer, so both must come from the same string. Any answer but this one sends nothing.
    const QString yes = tr("Yes");
    const QString no = tr("No");
    CCustomMessageBox box(CMainWindow::existingInstance());
    const QString answer = box.showMessageBox(tr("Projector"), tr("Do you want to put the projector to sleep mode?"),
                                              {yes, no}, CustomMessageBox::Question);
    if (answer != yes)
        return;
    if (IProjectorMediatorInterface *projector = projectorMediator())
        projector->setProjectorInSleepMode();
}

// On success nothing happens here: the button stays disabled until mainStatusUpdateNotification
// applies its look again. On failure the last known state is applied at once, which enables the
// button if the page is unlocked, and the operator is told. The dowser and test pattern slots work
// the same way.
void CProjectionWidget::slotNotifyLampStatus(int result)
{
    if (result != ResultCode::Success) {
        applyButtonLook(m_btnLamp, "lampOn", m_lampOn);
        CNotificationManager::instance()->showRequestFailure(result);
    }
}

void CProjectionWidget::slotNotifyDowserStatus(int result)
{
    if (result != ResultCode::Success) {
        applyButtonLook(m_btnDowser, "dowserClosed", m_dowserClosed);
        CNotificationManager::instance()->showRequestFailure(result);
    }
}

void CProjectionWidget::slotNotifyTestPatternStatus(int result)
{
    if (result != ResultCode::Success) {
        applyButtonLook(m_btnTestPattern, "testPatternOn", m_testPatternOn);
        CNotificationManager::instance()->showRequestFailure(result);
    }
}

void CProjectionWidget::slotNotifySleepStatus(int result)
{
    // Otherwise a refused sleep request would look accepted.
    if (result != ResultCode::Success)
        CNotificationManager::instance()->showRequestFailure(result);
}

void CProjectionWidget::slotProjectorStatus(int result, const CProjectorStatus &status)
{
    // A failed answer leaves the resolution kind and the sleep button as the last good status set
    // them.
    if (result != ResultCode::Success)
        return;
    // Both sides must match exactly: 4096 x 2160 gives kind 1, while 4096 x 1716 or 2048 x 1080
    // gives 0. framingPatternName reads the result at the next press.
    m_resolutionKind = status.getMaximumResolutionWidthInPixel() == 4096
            && status.getMaximumResolutionHeightInPixel() == 2160
        ? 1
        : 0;
    m_btnSleep->setVisible(status.getIsSleepModeSupported());
}

void CProjectionWidget::slotMacroList(int status, CProjectorMacroInformation macros)
{
    // A failed answer carries no macros: the pages of the last list stay.
    if (status != ResultCode::Success)
        return;
    m_presetWidget->updatePresetPages(PresetRows, PresetColumns, macros.getProjectorMacros());
    // The rebuild has deleted the old buttons and their check marks with them, so the remembered
    // macro is marked again on the new ones.
    slotMarkActivatedMacro(m_activeMacro);
}

// Moves the check mark to the named macro. The buttons are in no exclusive group across pages, so
// every page is unchecked first. The first page that has the name then gets the mark, and the same
// name on a later page stays unchecked.
void CProjectionWidget::slotMarkActivatedMacro(const QString &macroName)
{
    if (macroName.isEmpty())
        return;
    // Remembered even if no page has the macro, so that slotMacroList can mark it once a list
    // containing it arrives.
    m_activeMacro = macroName;
    for (CPresetPage *page : std::as_const(m_presetPages))
        page->uncheckMacros();
    for (CPresetPage *page : std::as_const(m_presetPages))
        if (page->markActivatedMacro(macroName))
            break;
}

void CProjectionWidget::lockPage()
{
    m_unlocked = false;
    for (QPushButton *button : {m_btnDowser, m_btnLamp, m_btnSleep, m_btnTestPattern})
        button->setEnabled(false);
    m_btnUnlock->hide();
    m_btnLock->show();
}

void CProjectionWidget::unlockPage()
{
    // Must be set before the calls below, because applyButtonLook enables the buttons from this
    // flag.
    m_unlocked = true;
    applyButtonLook(m_btnDowser, "dowserClosed", m_dowserClosed);
    applyButtonLook(m_btnLamp, "lampOn", m_lampOn);
    applyButtonLook(m_btnTestPattern, "testPatternOn", m_testPatternOn);
    // Set directly, as the sleep button has no state property; on a projector without sleep mode
    // it is enabled but still hidden.
    m_btnSleep->setEnabled(true);
    m_btnUnlock->show();
    m_btnLock->hide();
}

// The tabs follow the lock in a fixed order: page, automation, presets,
// pattern, lens, light, media server.
void CProjectionWidget::slotLock()
{
    lockPage();
    m_automationWidget->lock();
    // The pages remember the lock, so buttons that a later macro list creates come up disabled
    // too.
    m_presetWidget->lock();
    m_testPatternWidget->lock();
    m_lensWidget->lock();
    m_lightOutputWidget->lock();
    m_zoltWidget->lock();
}

void CProjectionWidget::slotUnlock()
{
    // The button is disabled without the right; a queued click is refused too.
    CCredentialManager *rights = CCredentialManager::getInstance();
    if (!rights || !rights->IsAllowed(QStringLiteral("automation.unlock"), AccessLevel::ReadWrite))
        return;
    unlockPage();
    m_automationWidget->unlock();
    m_presetWidget->unlock();
    m_testPatternWidget->unlock();
    m_lensWidget->unlock();
    m_lightOutputWidget->unlock();
    m_zoltWidget->unlock();
}

// Follows a change of the user's rights. Losing the unlock right while the page is unlocked locks
// it at once; gaining the right only enables the lock button, and the operator still has to click
// it.
void CProjectionWidget::slotUserRightsChanged()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    const bool mayUnlock = rights && rights->IsAllowed(QStringLiteral("automation.unlock"), AccessLevel::ReadWrite);
    m_btnLock->setEnabled(mayUnlock);
    if (!mayUnlock && m_unlocked)
        slotLock();
    // Told after the page has settled its own lock, so the tabs work out their rights against the
    // final state.
    m_automationWidget->slotUserRightsChanged();
    m_testPatternWidget->slotUserRightsChanged();
    m_lensWidget->slotUserRightsChanged();
    m_lightOutputWidget->slotUserRightsChanged();
    m_zoltWidget->slotUserRightsChanged();
}

// Sees presses from the whole application and again from the widgets filtered one by one. A press
// seen twice does no harm, as showing the image again only restarts its timer. The base class
// result is returned, so the press still goes on to its target.
bool CProjectionWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && isPressOnAControl(watched))
        showLockImage();
    return QFrame::eventFilter(watched, event);
}

// Any widget of the page but the ones that lock, unlock or change the tab.
bool CProjectionWidget::isPressOnAControl(QObject *watched) const
{
    // The application filter also receives events for objects that are not widgets, such as
    // QWindow, and the cast below would be wrong for those.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // isAncestorOf stops at window borders, so a press on the lock image, a child of the page but
    // a window of its own, does not count.
    if (widget != this && !isAncestorOf(widget))
        return false;
    // Only an enabled lock button is exempt: a press on it while it is disabled for lack of the
    // right shows the lock image.
    if ((widget == m_btnLock || widget == m_btnUnlock) && widget->isEnabled())
        return false;
    // Covers the main tabs and the preset tabs alike, so an operator can look through a locked
    // page without the image appearing.
    return !qobject_cast<QTabBar *>(widget);
}

void CProjectionWidget::mousePressEvent(QMouseEvent *event)
{
    showLockImage();
    QFrame::mousePressEvent(event);
}

void CProjectionWidget::showLockImage()
{
    if (m_unlocked)
        return;
    const QRect area = CMainWindow::existingInstance() ? CMainWindow::existingInstance()->geometry() : window()->geometry();
    // Centres the image by taking half its size from the middle of the area. The splash is its own
    // window, so these are screen coordinates and not the page's.
    m_lockSplash->setGeometry(area.x() + area.width() / 2 - LockImageSize / 2,
                              area.y() + area.height() / 2 - LockImageSize / 2, LockImageSize, LockImageSize);
    m_lockSplash->show();
    // Starting a running timer begins its interval anew, so repeated presses keep the image up
    // until LockImageMs after the last one.
    m_lockSplashTimer->start();
}

void CProjectionWidget::notifySetDowser(int result, bool)
{
    // Only emits, here and in the notify methods below. With Qt's automatic connections, a call
    // from another thread is queued and the slot runs in the page's own thread, where widgets may
    // be touched.
    emit signalNotifyDowserStatus(result);
}

void CProjectionWidget::notifyTurnLamp(int result, bool)
{
    emit signalNotifyLampStatus(result);
}

void CProjectionWidget::notifyGetProjectorTestPatterns(int result, QStringList patterns)
{
    emit signalGetProjectorTestPatterns(result, patterns);
}

void CProjectionWidget::notifyActivateProjectorTestPattern(int result)
{
    emit signalNotifyTestPatternStatus(result);
}

void CProjectionWidget::notifyProjectorStatus(int result, CProjectorStatus &status)
{
    // A queued delivery carries a copy of the status, so the slot does not depend on the caller's
    // object still existing.
    emit signalProjectorStatus(result, status);
}

void CProjectionWidget::notifySetProjectorInSleepMode(int result)
{
    emit signalNotifySleepStatus(result);
}
