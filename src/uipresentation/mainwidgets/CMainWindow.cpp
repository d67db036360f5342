#include "CMainWindow.h"

#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CUtil.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

QRect availableDesktopArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
}

QRect desktopGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, kWidth, kHeight);
}
} // namespace

CMainWindow *CMainWindow::m_instance = nullptr;

CMainWindow *CMainWindow::getInstance()
{
    if (!m_instance)
        m_instance = new CMainWindow;
    return m_instance;
}

void CMainWindow::destroyInstance()
{
    delete m_instance;
    m_instance = nullptr;
}

CMainWindow::CMainWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    QRect centred(QPoint(0, 0), QSize(kWidth, kHeight));
    centred.moveCenter(availableDesktopArea().center());
    setGeometry(centred);
    placeAtSavedGeometry();
}

CMainWindow::~CMainWindow()
{
    stopPollingMainStatus();
}

void CMainWindow::placeAtSavedGeometry()
{
    const QRect saved = CApplication::getApplicationGeometry();
    if (!saved.isValid() || saved.isNull() || !saved.intersects(desktopGeometry()))
        return;
    setGeometry(saved);
    setWindowState(Qt::WindowStates(CApplication::getApplicationWindowStates()));
}

void CMainWindow::setupUI(const QString &styleSheetPath)
{
    CUtil::setStyle(this, styleSheetPath);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bottomWidget = new CBottomWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    layout->addStretch();
    layout->addWidget(m_bottomWidget);
    m_bottomWidget->hide();
    connect(this, &CMainWindow::signalMainStatus, this, &CMainWindow::slotMainStatus);
    connect(this, &CMainWindow::signalProductInfo, this, &CMainWindow::slotProductInfo);
}

void CMainWindow::setMainWindowResolution(const QString &resolution)
{
    const QStringList parts = resolution.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2)
        return;
    const int width = parts.at(0).toInt();
    const int height = parts.at(1).toInt();
    const QRect available = availableDesktopArea();
    setGeometry(qMax(0, (available.width() - width) / 2), qMax(0, (available.height() - height) / 2), width,
                height);
}

QSize CMainWindow::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

void CMainWindow::slotQuitApplication()
{
    CCredentialManager::getInstance()->saveFile();
    // No poll may reach the command engine once it is shut down.
    stopPollingMainStatus();
    hide();
    CApplication::cleanUp();
    QCoreApplication::quit();
}

void CMainWindow::slotMainStatus(int result, CMainStatus status)
{
    if (result == 0 && CApplication::m_cache)
        CApplication::m_cache->updateMainStatusCache(status);
}

void CMainWindow::slotProductInfo(int result, CProductInformation info)
{
    if (result == 0 && CApplication::m_cache)
        CApplication::m_cache->updateProductInfo(info);
}

void CMainWindow::slotHideNavigationMenu()
{
    stopPollingMainStatus();
    CApplication::initializeProductInfo();
}

void CMainWindow::slotConnectionStatus(int status)
{
    if (status != 0)
        CApplication::initializeProductInfo();
}

void CMainWindow::closeEvent(QCloseEvent *event)
{
    slotQuitApplication();
    event->accept();
}

void CMainWindow::stopPollingMainStatus()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}
