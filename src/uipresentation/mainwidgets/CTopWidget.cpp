/*
 * Builds the bar's page buttons and menu and turns clicks on them into signals that name a page by
 * its index. The way back is slotUpdateTopWidget(), which only checks the button of the page shown
 * and so does not ask for the page again. setButtonContainerVisible() switches the bar between its
 * logged-out and logged-in states, reading the rights from the credential manager each time it
 * shows the buttons. Login and logout results arrive through the authentication mediator's
 * observer calls and leave as signals.
 */
#include "CTopWidget.h"

#include "CAboutWidget.h"
#include "CApplication.h"
#include "CCredentialManager.h"
#include "CMainWindow.h"
#include "CSettingsWidget.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "IAuthenticationMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

namespace {

QPushButton *pageButton(const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIconSize(QSize(32, 32));
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setCheckable(true);
    return button;
}

bool mayRead(const char *group)
{
    return CCredentialManager::getInstance()->IsAllowed(QLatin1String(group), AccessLevel::Read);
}

} // namespace

CTopWidget::CTopWidget(QWidget *parent)
    : QFrame(parent)
{
    // The widgets come first: the next call uses the logout action and the button container, and
    // the connections below need m_settingsWidget.
    setupUI();
    setButtonContainerVisible(false);
    m_registration = std::make_unique<
        TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>>(
        authenticationMediator(), this);
    connect(this, qOverload<int>(&CTopWidget::signalLogout), this, &CTopWidget::slotLogout);
    connect(m_settingsWidget, &CSettingsWidget::signalApplicationLanguageSettingsChanged, this,
            &CTopWidget::slotApplicationLanguageSettingsChanged);
    // signalLogout has two overloads: without an argument it says that a logout was asked for,
    // with an int it carries the result. The settings page's request is passed on as the first
    // kind.
    connect(m_settingsWidget, &CSettingsWidget::signalLogout, this, qOverload<>(&CTopWidget::signalLogout));
}

CTopWidget::~CTopWidget()
{
    // Ends the observer registration before the rest of the bar is taken apart, so that no login
    // or logout result reaches a half-destroyed object.
    m_registration.reset();
    // The group was made without a parent, so it is deleted by hand. It does not own its buttons;
    // those go with m_buttonContainer.
    delete m_buttonGroup;
}

// Null while there is no mediator manager, so a caller has to check before using it.
IAuthenticationMediatorInterface *CTopWidget::authenticationMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getAuthenticationMediator() : nullptr;
}

void CTopWidget::setupUI()
{
    auto *imageHolder = new QPushButton(this);
    imageHolder->setObjectName(QStringLiteral("imageHolder"));
    imageHolder->setEnabled(false);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addSpacing(0);
    m_layout->addWidget(imageHolder);
    m_layout->addStretch();

    m_menuButton = new QPushButton(this);
    m_menuButton->setObjectName(QStringLiteral("m_optionsButton"));
    m_menuButton->setIconSize(QSize(32, 32));
    m_menuButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    // The order matters here: the menu connects to m_menuButton, and setTopWidgetText() below
    // writes to that button and to the seven page buttons, so they must all exist by then.
    createMenuButtonContextMenu();
    createNavigationButtons();

    setTopWidgetText();
    m_layout->addWidget(m_buttonContainer);
    m_layout->addWidget(m_menuButton);

    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setFixedHeight(60);
    m_buttonContainer->hide();
    // The Player button starts checked; nothing is connected to the bar yet.
    m_playerButton->click();

    // Both pages are shared instances that the bar only points to; its destructor leaves them
    // alone.
    m_aboutWidget = CAboutWidget::instance();
    m_settingsWidget = CSettingsWidget::instance();
}

void CTopWidget::createMenuButtonContextMenu()
{
    m_menuButtonContextMenu = new QMenu(this);
    m_menuButtonContextMenu->setObjectName(QStringLiteral("m_menuButtonContextMenu"));
    // Takes the handler as a member function pointer, so an entry is made, named and connected in
    // one line. The action belongs to the menu, and the returned pointer is kept to change its
    // text or enabled state later.
    const auto addAction = [this](const QString &text, const char *objectName, void (CTopWidget::*handler)()) {
        QAction *action = m_menuButtonContextMenu->addAction(text);
        action->setObjectName(QLatin1String(objectName));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_aboutAction = addAction(tr("About"), "contextMenuActionAbout", &CTopWidget::slotAboutActionHandler);
    m_settingsAction =
        addAction(tr("Settings"), "contextMenuActionSettings", &CTopWidget::slotSettingsActionHandler);
    m_logoutAction = addAction(tr("Logout"), "contextMenuActionLogout", &CTopWidget::slotLogoutActionHandler);
    m_closeAction = addAction(tr("Close"), "contextMenuActionClose", &CTopWidget::slotCloseActionHandler);
    setMenuContextMenuText();
    connect(m_menuButton, &QPushButton::clicked, this, &CTopWidget::slotShowMenuButtonContextMenu);
}

void CTopWidget::createNavigationButtons()
{
    m_buttonContainer = new QWidget(this);
    auto *outer = new QHBoxLayout(m_buttonContainer);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *inner = new QHBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    outer->addLayout(inner);
    outer->addStretch();

    m_playerButton = pageButton("m_playerButton", m_buttonContainer);
    m_controlButton = pageButton("m_controlButton", m_buttonContainer);
    m_contentBrowserButton = pageButton("m_contentBrowserButton", m_buttonContainer);
    m_ingestButton = pageButton("m_ingestButton", m_buttonContainer);
    m_showEditorButton = pageButton("m_showEditorButton", m_buttonContainer);
    m_schedulerButton = pageButton("m_schedulerButton", m_buttonContainer);
    m_logsButton = pageButton("m_logsButton", m_buttonContainer);

    m_buttonGroup = new QButtonGroup;
    // Exclusive: checking one page button unchecks the one before, and a click on the checked
    // button leaves it checked.
    m_buttonGroup->setExclusive(true);
    // The order of this table is the order of the buttons from left to right.
    const QList<QPair<QPushButton *, void (CTopWidget::*)()>> buttons = {
        {m_playerButton, &CTopWidget::slotShowPlayer},
        {m_controlButton, &CTopWidget::slotShowAutomation},
        {m_contentBrowserButton, &CTopWidget::slotShowContentBrowser},
        {m_ingestButton, &CTopWidget::slotShowIngest},
        {m_showEditorButton, &CTopWidget::slotShowPlayEditor},
        {m_schedulerButton, &CTopWidget::slotShowScheduler},
        {m_logsButton, &CTopWidget::slotShowMonitoring},
    };
    for (const auto &[button, slot] : buttons) {
        inner->addWidget(button);
        // Connected to clicked, not toggled: the setChecked() in slotUpdateTopWidget() emits
        // toggled only, so following a page change does not request the page a second time.
        connect(button, &QPushButton::clicked, this, slot);
        m_buttonGroup->addButton(button);
    }
}

// Each call evaluates tr() again, so the same method sets the first labels and renews them after a
// language change.
void CTopWidget::setTopWidgetText()
{
    const QList<QPair<QPushButton *, QString>> texts = {
        {m_menuButton, tr("Menu")},
        {m_playerButton, tr("Player")},
        {m_controlButton, tr("Controls")},
        {m_contentBrowserButton, tr("Content")},
        {m_ingestButton, tr("Ingest")},
        {m_logsButton, tr("Status")},
        {m_showEditorButton, tr("Show editor")},
        {m_schedulerButton, tr("Scheduler")},
    };
    for (const auto &[button, text] : texts) {
        button->setText(CUtil::getElidedText(text, button));
    }
}

void CTopWidget::setMenuContextMenuText()
{
    m_aboutAction->setText(tr("About"));
    m_closeAction->setText(tr("Close"));
    m_logoutAction->setText(tr("Logout"));
    m_settingsAction->setText(tr("Settings"));
}

void CTopWidget::setButtonContainerVisible(bool visible)
{
    m_buttonContainerVisible = visible;
    // Logout can be chosen only while the page buttons are shown, that is, for a logged-in user.
    m_logoutAction->setEnabled(visible);
    m_buttonContainer->setVisible(visible);
    setTopWidgetText();
    if (!visible)
        return;
    // Enabled first: a disabled button ignores the click.
    applyUserRights();
    // The Player button may be checked already, as it is from setupUI() on. A click on the checked
    // button of an exclusive group still emits clicked, so page 3 is requested either way. Without
    // the right no page is requested here.
    if (mayRead("player"))
        m_playerButton->click();
}

// Changes only whether the buttons can be pressed. A checked button that loses its right stays
// checked, and the page shown stays open.
void CTopWidget::applyUserRights()
{
    m_playerButton->setEnabled(mayRead("player"));
    m_controlButton->setEnabled(mayRead("automation"));
    m_contentBrowserButton->setEnabled(mayRead("contentBrowser"));
    m_ingestButton->setEnabled(mayRead("ingest"));
    m_showEditorButton->setEnabled(mayRead("showEditor"));
    m_schedulerButton->setEnabled(mayRead("scheduler"));
    // The status page shows monitoring values, the error status and the
    // logs: either right is reason enough to open it.
    m_logsButton->setEnabled(mayRead("monitoring") || mayRead("logging"));
}

bool CTopWidget::slotIsButtonContainerVisible() const
{
    // isVisible() is also false while the bar or its window is hidden, whatever
    // setButtonContainerVisible() was last told.
    return m_buttonContainer->isVisible();
}

void CTopWidget::getProductInformationResponse()
{
    m_aboutWidget->updateAboutDialog();
}

// Index 7 checks the Content button, and the group unchecks the previous one. Index 1, the About
// page, has no button in the bar and takes the default branch, so the button of the page it was
// opened from stays checked.
void CTopWidget::slotUpdateTopWidget(int index)
{
    QPushButton *button = nullptr;
    switch (index) {
    case 3: button = m_playerButton; break;
    case 6: button = m_controlButton; break;
    case 7: button = m_contentBrowserButton; break;
    case 8: button = m_ingestButton; break;
    case 9: button = m_logsButton; break;
    case 11: button = m_showEditorButton; break;
    case 12: button = m_schedulerButton; break;
    default: return;
    }
    button->setChecked(true);
}

void CTopWidget::slotApplicationLanguageSettingsChanged()
{
    setTopWidgetText();
    setMenuContextMenuText();
}

void CTopWidget::notifyLogin(int result)
{
    emit signalLoginStatus(result);
}

void CTopWidget::notifyLogout(int result)
{
    emit signalLogout(result);
}

// The numbers are those of PageIndexes.h and must agree with the cases in slotUpdateTopWidget(),
// or a click would open one page and mark another.
void CTopWidget::slotShowPlayer() { emit signalSetCurrentWidget(3); }
void CTopWidget::slotShowAutomation() { emit signalSetCurrentWidget(6); }
void CTopWidget::slotShowContentBrowser() { emit signalSetCurrentWidget(7); }
void CTopWidget::slotShowIngest() { emit signalSetCurrentWidget(8); }
void CTopWidget::slotShowMonitoring() { emit signalSetCurrentWidget(9); }
void CTopWidget::slotShowPlayEditor() { emit signalSetCurrentWidget(11); }
void CTopWidget::slotShowScheduler() { emit signalSetCurrentWidget(12); }

void CTopWidget::slotShowMenuButtonContextMenu()
{
    // The menu hangs to the left of that point, as the menu button sits at
    // the right end of the bar.
    const QPoint anchor = m_menuButton->mapToGlobal(m_menuButton->rect().bottomRight()) + QPoint(-25, -5);
    // With the button's bottom right corner at (1900, 59) on the screen the anchor is (1875, 54);
    // a menu 150 wide then opens at x = 1725, so that its right edge meets the anchor.
    m_menuButtonContextMenu->popup(QPoint(anchor.x() - m_menuButtonContextMenu->sizeHint().width(), anchor.y()));
}

void CTopWidget::slotAboutActionHandler()
{
    // Without a mediator manager no request goes out, but the page is still refreshed and opened.
    if (CApplication::m_smsMediator)
        CApplication::m_smsMediator->getMainStatusMediator()->getProductInformation();
    getProductInformationResponse();
    emit signalSetCurrentWidget(1);
}

void CTopWidget::slotSettingsActionHandler()
{
    emit signalSetCurrentWidget(2);
}

void CTopWidget::slotLogoutActionHandler()
{
    // The whole logout is one callable, so it can be handed to the main window as the step that
    // follows its question. The mediator is looked up when that step runs, not when it is handed
    // over.
    const auto logout = [this] {
        emit signalLogout();
        if (IAuthenticationMediatorInterface *mediator = authenticationMediator())
            mediator->logout();
    };
    // In the console's window an unsaved show is asked about first.
    if (auto *mainWindow = qobject_cast<CMainWindow *>(window()))
        mainWindow->askBeforeLeaving(logout);
    else
        logout();
}

void CTopWidget::slotCloseActionHandler()
{
    emit signalQuitApplication();
}
