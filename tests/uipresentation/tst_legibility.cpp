// Every text the console shows, as the operator sees it at 800 x 600 in
// each of its ten languages: the demo's console logged in as the
// administrator and as the monitoring operator, every page and tab (the
// Controls page locked, as it opens), a selected row of every list, the
// scheduler's selected show, the open list of each combo box, the bubble
// menus of the lists, the top bar's menu, a message box and a
// notification. LegibilityProbe measures each text in grabs of its window,
// the marks of radio buttons and check boxes, the look of each disabled
// control against its enabled self and the buttons' pictures.
//
// PENDREL_LEGIBILITY_LANGUAGES (codes separated by blanks) narrows the
// tours to some languages: ctest runs each language in an entry of its
// own, side by side.
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCentralWidget.h"
#include "CContextMenu.h"
#include "CCustomComboBox.h"
#include "CCustomMessageBox.h"
#include "CDeleteRun.h"
#include "CHtmlDelegate.h"
#include "CIngestWidget.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorWidget.h"
#include "CProgressIndicator.h"
#include "CTopWidget.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "LegibilityProbe.h"
#include "PageIndexes.h"
#include "ResultCode.h"
#include "StorageScan.h"
#include "TextContrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Lets posted layout requests and repaints run, so that what is measured
// is what the operator would see once the page settled.
void settle(QWidget *page)
{
    for (CProgressIndicator *indicator : page->findChildren<CProgressIndicator *>()) {
        QPointer<CProgressIndicator> shown(indicator);
        // A list that never finishes loading is measured as it stands.
        if (!QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }, 10000))
            qWarning().noquote() << "still loading when measured:" << page->objectName();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // An item view lays its rows out on a timer of its own after they came:
    // rows that came in the pass above would be measured in the columns and
    // without the scroll bar they had before. Lay them out now, scroll bar
    // and stretched columns included, however the answer and the pass met.
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible())
            continue;
        view->doItemsLayout();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

QString builtInStyleSheet()
{
    QFile sheet(QStringLiteral(":/qss/basicwidgetstyle"));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

// The style sheet the console runs with.
QString consoleStyleSheet()
{
    const QString running = qApp->styleSheet();
    return running.isEmpty() ? builtInStyleSheet() : running;
}

// The first row an operator could select in the view, top down: enabled,
// selectable and no group or category header.
QModelIndex firstPlainRow(QAbstractItemView *view)
{
    QWidget *viewport = view->viewport();
    const int x = qMin(60, viewport->width() / 2);
    for (int y = 2; y < viewport->height(); y += 4) {
        const QModelIndex index = view->indexAt(QPoint(x, y));
        if (!index.isValid() || !(index.flags() & Qt::ItemIsSelectable) || !(index.flags() & Qt::ItemIsEnabled))
            continue;
        bool header = false;
        for (int column = 0; column < qMin(6, index.model()->columnCount(index.parent())); ++column) {
            const QModelIndex cell = index.siblingAtColumn(column);
            header = header || cell.data(GroupHeaderRole).toBool() || cell.data(CategoryRowRole).isValid();
        }
        if (!header)
            return index;
    }
    return QModelIndex();
}

// The ten languages, or those PENDREL_LEGIBILITY_LANGUAGES names.
QStringList toured()
{
    const QStringList all {"en", "de", "fr", "es", "pt", "ru", "cz", "jp", "kr", "cn"};
    const QString asked = qEnvironmentVariable("PENDREL_LEGIBILITY_LANGUAGES").simplified();
    if (asked.isEmpty())
        return all;
    QStringList languages;
    for (const QString &language : asked.split(QLatin1Char(' ')))
        if (all.contains(language))
            languages.append(language);
    return languages;
}

// A page as the console builds one, with a sort combo box on the dark window.
class ComboPage : public QWidget
{
public:
    explicit ComboPage(const QString &extraRules)
    {
        setObjectName(QStringLiteral("pendrel"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(builtInStyleSheet() + extraRules);
        auto *layout = new QVBoxLayout(this);
        combo = new CCustomComboBox(true, this);
        combo->setObjectName(QStringLiteral("m_sortCombo"));
        combo->addItems({QStringLiteral("Title"), QStringLiteral("Kind"), QStringLiteral("Duration")});
        layout->addWidget(combo);
        layout->addStretch();
        resize(300, 200);
    }
    CCustomComboBox *combo;
};

// The pages the top bar opens, in the order the tour visits them.
struct PageButton
{
    const char *name;
    const char *button;
    int index;
};
const PageButton Pages[] = {
    {"player", "m_playerButton", player_widget_index},
    {"playlist", "m_playListButton", player_playList_widget_index},
    {"player", "m_playerButton", player_widget_index},
    {"clip selection", "m_selectButton", player_ClipSelection_widget_index},
    {"controls", "m_controlButton", projection_widget_index},
    {"content", "m_contentBrowserButton", content_widget_index},
    {"ingest", "m_ingestButton", ingest_widget_index},
    {"status", "m_logsButton", monitoring_widget_index},
    {"show editor", "m_showEditorButton", show_editor_widget_index},
    {"scheduler", "m_schedulerButton", scheduler_widget_index},
};

// The console in a language, from the time the language is loaded until
// the console is gone and English is back. The language is the stored one
// too, as in a console started in it: the roads that make the pages anew
// (a re-connect, a logout) load the stored language again.
class LanguageLoaded
{
public:
    explicit LanguageLoaded(const QString &language)
    {
        CUtil::saveSettingOption(QLatin1String(CUtil::LanguageKey), language);
        CApplication::loadLanguageSettings(language);
    }
    ~LanguageLoaded()
    {
        CUtil::saveSettingOption(QLatin1String(CUtil::LanguageKey), QStringLiteral("en"));
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
    LanguageLoaded(const LanguageLoaded &) = delete;
    LanguageLoaded &operator=(const LanguageLoaded &) = delete;
};

// The demo's console at 800 x 600 in a language.
class DemoConsole : private LanguageLoaded
{
public:
    explicit DemoConsole(const QString &language)
        : LanguageLoaded(language)
    {
        if (harness.started())
            harness.window()->resize(800, 600);
    }
    ConsoleHarness harness {ConsoleHarness::demoSeed()};
};

class Tour
{
public:
    Tour(ConsoleHarness &console, const QString &language)
        : m_console(console)
        , m_language(language)
    { }

    LegibilityProbe probe;

    void look(const QString &name, QWidget *root)
    {
        settle(root);
        probe.setPlace(m_language + QLatin1Char(' ') + name);
        probe.checkTexts(root);
        probe.checkCuts(root);
        probe.checkDisabledLooks(root);
        probe.checkDisabledControls(root);
        probe.checkIndicators(root);
        probe.checkPictures(root, m_styleSheet);
        probe.checkScenes(root);
    }

    // A selected row of each list of the page, as an operator's click
    // leaves it, and a selected show of each calendar.
    void lookAtSelections(const QString &name, QWidget *page)
    {
        for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
            if (!view->isVisible() || !view->model() || !view->selectionModel()
                || view->selectionMode() == QAbstractItemView::NoSelection || m_selected.contains(view))
                continue;
            const QModelIndex row = firstPlainRow(view);
            if (!row.isValid())
                continue;
            m_selected.insert(view);
            view->selectionModel()->setCurrentIndex(
                row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            settle(page);
            const QString place = name + QStringLiteral(" selected row of ") + view->objectName();
            probe.setPlace(m_language + QLatin1Char(' ') + place);
            probe.checkRows(view);
            saveWindow(page, place);
        }
        for (QGraphicsView *view : page->findChildren<QGraphicsView *>()) {
            if (!view->isVisible() || !view->scene() || m_selected.contains(view))
                continue;
            const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
            for (QGraphicsItem *item : view->scene()->items(shown)) {
                if (!item->isVisible() || !(item->flags() & QGraphicsItem::ItemIsSelectable)
                    || item->childItems().isEmpty())
                    continue;
                m_selected.insert(view);
                view->scene()->clearSelection();
                item->setSelected(true);
                settle(page);
                const QString place = name + QStringLiteral(" selected show");
                probe.setPlace(m_language + QLatin1Char(' ') + place);
                probe.checkScenes(page);
                saveWindow(page, place);
                item->setSelected(false);
                break;
            }
        }
    }

    // The page and each tab of its tab widgets, with the lists of its combo
    // boxes and its bubble menus.
    void lookAtPage(const QString &name, QWidget *page)
    {
        settle(page);
        look(name, page);
        lookAtSelections(name, page);
        openCombos(name, page);
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            // The tab shown last stays: going back would load its lists again.
            const int current = tabs->currentIndex();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab == current || !tabs->isTabEnabled(tab))
                    continue;
                tabs->setCurrentIndex(tab);
                const QString tabName = name + QLatin1Char('/') + tabs->tabText(tab);
                look(tabName, page);
                saveWindow(page, tabName);
                lookAtSelections(tabName, page);
                openCombos(tabName, page);
            }
        }
        openBubbleMenus(name, page);
    }

    // The top and bottom bars, and the top bar's menu opened; false when
    // the menu is missing or does not open.
    bool lookAtBars(QWidget *window)
    {
        look(QStringLiteral("top bar"), window->findChild<CTopWidget *>());
        look(QStringLiteral("bottom bar"), window->findChild<CBottomWidget *>());
        auto *menu = window->findChild<QMenu *>(QStringLiteral("m_menuButtonContextMenu"));
        if (!menu)
            return false;
        menu->popup(window->mapToGlobal(QPoint(600, 60)));
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            return false;
        probe.setPlace(m_language + QStringLiteral(" top bar menu"));
        probe.checkMenu(menu);
        saveGrab(menu, m_language + QStringLiteral("-top-bar-menu"));
        menu->hide();
        return true;
    }

    void openCombos(const QString &name, QWidget *page)
    {
        for (QComboBox *combo : page->findChildren<QComboBox *>()) {
            if (!combo->isVisible() || !combo->isEnabled() || combo->count() == 0 || m_combos.contains(combo))
                continue;
            m_combos.insert(combo);
            combo->showPopup();
            QAbstractItemView *list = combo->view();
            if (!QTest::qWaitFor([list] { return list->isVisible(); }, 5000))
                continue;
            settle(list->window());
            const QString place = name + QStringLiteral(" list of ") + combo->objectName();
            probe.setPlace(m_language + QLatin1Char(' ') + place);
            probe.checkRows(list);
            saveGrab(list->window(), m_language + QLatin1Char('-') + place);
            combo->hidePopup();
        }
    }

    void openBubbleMenus(const QString &name, QWidget *page)
    {
        for (CContextMenu *menu : page->findChildren<CContextMenu *>()) {
            if (m_menus.contains(menu))
                continue;
            m_menus.insert(menu);
            menu->slotShowContextMenu(page->mapToGlobal(page->rect().center()));
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
                continue;
            const QString place = name + QStringLiteral(" menu ") + menu->objectName();
            look(place, menu);
            saveGrab(menu, m_language + QLatin1Char('-') + place);
            menu->hide();
        }
    }

    // Pictures of whole pages cost time: only when PENDREL_LEGIBILITY_PAGES
    // asks for them (the popups are always saved).
    void saveWindow(QWidget *widget, const QString &name)
    {
        if (qEnvironmentVariableIsSet("PENDREL_LEGIBILITY_PAGES"))
            saveGrab(widget->window(), m_language + QLatin1Char('-') + name);
    }

    const QString &language() const { return m_language; }

    bool openPage(const char *button, int index)
    {
        const QString name = QLatin1String(button);
        return QTest::qWaitFor([this, &name] { return m_console.button(name) != nullptr; }, 10000)
            && m_console.click(name) && m_console.waitForPage(index);
    }

private:
    ConsoleHarness &m_console;
    QString m_language;
    QString m_styleSheet = consoleStyleSheet();
    QSet<QObject *> m_selected;
    QSet<QComboBox *> m_combos;
    QSet<CContextMenu *> m_menus;
};

} // namespace

class TestLegibility : public QObject
{
    Q_OBJECT

private slots:
    void contrastOfKnownColours_data()
    {
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << 21.0;
        QTest::newRow("white on black") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << 21.0;
        QTest::newRow("same colour") << qRgb(120, 30, 200) << qRgb(120, 30, 200) << 1.0;
        QTest::newRow("light grey on white") << qRgb(0xe6, 0xe6, 0xe6) << qRgb(255, 255, 255) << 1.25;
        QTest::newRow("mid grey on white") << qRgb(0x76, 0x76, 0x76) << qRgb(255, 255, 255) << 4.54;
    }
    void contrastOfKnownColours()
    {
        QFETCH(QRgb, text);
        QFETCH(QRgb, background);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(contrastRatio(text, background) - ratio) < 0.01,
            qPrintable(QString::number(contrastRatio(text, background))));
    }

    // The probe itself: the open list of a combo box on the dark window
    // reads dark on light with the built-in style sheet, and fails when its
    // entries take the window's light grey text.
    void aLightGreyComboListFails_data()
    {
        QTest::addColumn<QString>("extraRules");
        QTest::addColumn<bool>("legible");
        QTest::newRow("built-in") << QString() << true;
        QTest::newRow("light grey entries")
            << QStringLiteral("QComboBox QAbstractItemView { color: #e6e6e6; }") << false;
    }
    void aLightGreyComboListFails()
    {
        QFETCH(QString, extraRules);
        QFETCH(bool, legible);
        ComboPage page(extraRules);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.combo->showPopup();
        QAbstractItemView *list = page.combo->view();
        QTRY_VERIFY(list->isVisible());
        saveGrab(
            list->window(), QStringLiteral("fixture-list-") + QString::fromLatin1(QTest::currentDataTag()));
        LegibilityProbe probe;
        probe.setPlace(QStringLiteral("fixture"));
        probe.checkRows(list);
        QCOMPARE(probe.measured(), 3);
        QVERIFY2(probe.faults().isEmpty() == legible, qPrintable(probe.faults().join(QLatin1Char('\n'))));
        if (!legible)
            QVERIFY(probe.faults().join(QLatin1Char('\n')).contains(QStringLiteral("\"Kind\"")));
        page.combo->hidePopup();
    }

    // A list row drawn by the HTML delegate, selected: its grey second
    // line takes the selection's text colour; a colour the delegate does
    // not know stays, and the probe, measuring each line on its own,
    // finds it on the selection's blue.
    void aFadedLineOnTheSelectionFails_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("legible");
        QTest::newRow("grey") << QStringLiteral("grey") << true;
        QTest::newRow("fixed light grey") << QStringLiteral("#9aa5ab") << false;
    }
    void aFadedLineOnTheSelectionFails()
    {
        QFETCH(QString, colour);
        QFETCH(bool, legible);
        QWidget page;
        page.setObjectName(QStringLiteral("pendrel"));
        page.setAttribute(Qt::WA_StyledBackground);
        page.setStyleSheet(builtInStyleSheet());
        auto *layout = new QVBoxLayout(&page);
        auto *view = new QListView(&page);
        view->setObjectName(QStringLiteral("fixtureList"));
        view->setStyleSheet(QStringLiteral("QListView { background-color: #ffffff; }"));
        layout->addWidget(view);
        QStandardItemModel model;
        for (const char *title : {"Evening feature", "Matinee", "Late show"}) {
            auto *item = new QStandardItem;
            item->setData(QString::fromLatin1(title), TitleRole);
            item->setData(QStringLiteral("<table class='tableStyle'><tr><td><font color=%1>01:42:10 "
                                         "Not encrypted</font></td></tr></table>")
                              .arg(colour),
                MetaDataRole);
            model.appendRow(item);
        }
        CHtmlDelegate delegate;
        view->setModel(&model);
        view->setItemDelegate(&delegate);
        page.resize(320, 240);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        view->selectionModel()->setCurrentIndex(model.index(1, 0), QItemSelectionModel::ClearAndSelect);
        settle(&page);
        saveGrab(&page, QStringLiteral("fixture-selected-row-") + QString::fromLatin1(QTest::currentDataTag()));
        LegibilityProbe probe;
        probe.setPlace(QStringLiteral("fixture"));
        probe.checkRows(view);
        QCOMPARE(probe.measured(), 3);
        const QString faults = probe.faults().join(QLatin1Char('\n'));
        QVERIFY2(probe.faults().isEmpty() == legible, qPrintable(faults));
        if (!legible)
            QVERIFY2(faults.contains(QStringLiteral("\"Matinee [selected]\"")), qPrintable(faults));
    }

    // A badge drawn beside a row's text is a picture, not a text: the
    // black clip's square on the selection beside the kind's colour bar,
    // the round check mark between the two lines of a note. Each stands
    // in a line taller than itself; a text in the badge's colour still
    // fails.
    void aBadgeBesideTextIsNoText_data()
    {
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("badge");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<bool>("note");
        QTest::addColumn<bool>("legible");
        const QRgb selection = qRgb(0x33, 0x66, 0x99);
        const QRgb green = qRgb(0x2e, 0x9d, 0x57);
        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        QTest::newRow("square on the selection") << selection << black << white << false << true;
        QTest::newRow("text of the square's colour") << selection << black << black << false << false;
        QTest::newRow("check mark beside a note") << white << green << black << true << true;
        QTest::newRow("note of the mark's colour") << white << green << green << true << false;
    }
    void aBadgeBesideTextIsNoText()
    {
        QFETCH(QRgb, background);
        QFETCH(QRgb, badge);
        QFETCH(QRgb, text);
        QFETCH(bool, note);
        QFETCH(bool, legible);
        QImage image(240, 48, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = painter.font();
        font.setPixelSize(13);
        painter.setFont(font);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(badge));
        if (note) {
            painter.drawEllipse(QRect(16, 16, 13, 13));
            painter.setPen(QPen(QColor(background), 2));
            painter.drawPolyline(QPolygon({QPoint(19, 22), QPoint(22, 25), QPoint(26, 19)}));
            painter.setPen(QColor(text));
            painter.drawText(QPoint(36, 20), QStringLiteral("The content is"));
            painter.drawText(QPoint(36, 36), QStringLiteral("already present."));
        } else {
            painter.fillRect(QRect(4, 6, 6, 28), QColor(0x80, 0x80, 0x80));
            painter.drawRoundedRect(QRect(16, 15, 11, 10), 2, 2);
            painter.setPen(QColor(text));
            painter.drawText(QPoint(36, 26), QStringLiteral("Black"));
        }
        painter.end();
        QDir().mkpath(artifactDirectory());
        image.save(artifactDirectory() + QStringLiteral("/fixture-badge-")
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
            + QStringLiteral(".png"));
        QRect weakest;
        const double ratio = weakestTextContrast(image, image.rect(), &weakest);
        QVERIFY2(ratio > 0, "no text found");
        QVERIFY2((ratio >= LegibilityProbe::EnabledRatio) == legible,
            qPrintable(QStringLiteral("%1:1 at %2,%3 %4x%5")
                           .arg(ratio)
                           .arg(weakest.x())
                           .arg(weakest.y())
                           .arg(weakest.width())
                           .arg(weakest.height())));
    }

    // A calendar's line under a day header's date is hidden by the header
    // and crosses nothing the operator sees; drawn over it, it does.
    void aLineOverASceneTextFails_data()
    {
        QTest::addColumn<qreal>("lineZ");
        QTest::addColumn<bool>("crossed");
        QTest::newRow("behind the header") << -1.0 << false;
        QTest::newRow("over the header") << 1.0 << true;
    }
    void aLineOverASceneTextFails()
    {
        QFETCH(qreal, lineZ);
        QFETCH(bool, crossed);
        QGraphicsScene scene(0, 0, 200, 100);
        QGraphicsRectItem *header
            = scene.addRect(QRectF(0, 0, 200, 50), QPen(Qt::black), QBrush(QColor(0xdd, 0xdd, 0xdd)));
        auto *date = new QGraphicsTextItem(QStringLiteral("01/01"), header);
        date->setDefaultTextColor(Qt::black);
        date->setPos(80, 14);
        const qreal middle = date->mapToScene(date->boundingRect().center()).y();
        QGraphicsLineItem *line = scene.addLine(QLineF(0, middle, 200, middle), QPen(Qt::gray));
        line->setZValue(lineZ);
        QGraphicsView view(&scene);
        view.setObjectName(QStringLiteral("fixtureCalendar"));
        view.resize(240, 140);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        saveGrab(&view, QStringLiteral("fixture-scene-line-") + QString::fromLatin1(QTest::currentDataTag()));
        LegibilityProbe probe;
        probe.setPlace(QStringLiteral("fixture"));
        probe.checkScenes(&view);
        QVERIFY(probe.measured() > 0);
        const QString faults = probe.faults().join(QLatin1Char('\n'));
        QVERIFY2(faults.contains(QStringLiteral("\"01/01\": crossed by a line of the scene")) == crossed,
            qPrintable(faults));
    }

    void everyTextOfTheConsole_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : toured())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextOfTheConsole()
    {
        QFETCH(QString, language);
        DemoConsole demo(language);
        ConsoleHarness &console = demo.harness;
        QVERIFY2(console.started(), qPrintable(console.error()));
        Tour tour(console, language);

        QVERIFY(console.waitForLoginPage());
        tour.lookAtPage(QStringLiteral("login"), console.pages()->page(login_widget_index));
        tour.saveWindow(console.window(), QStringLiteral("login"));
        QVERIFY(console.login(QStringLiteral("admin"), QStringLiteral("demo-admin")));
        QVERIFY(console.waitForStatusAnswered());

        QVERIFY(tour.lookAtBars(console.window()));

        for (const PageButton &page : Pages) {
            QVERIFY2(tour.openPage(page.button, page.index), page.name);
            // A selected row of the playlist: its time text on the selection.
            if (page.index == player_playList_widget_index) {
                auto *view = console.pages()
                                 ->page(page.index)
                                 ->findChild<QAbstractItemView *>(QStringLiteral("m_playListView"));
                QVERIFY(view);
                QTRY_VERIFY(view->model()->rowCount() > 2);
                view->setCurrentIndex(view->model()->index(1, 0));
            }
            tour.lookAtPage(QLatin1String(page.name), console.pages()->page(page.index));
            tour.saveWindow(console.window(), QLatin1String(page.name));
            // The items found on the storages, a list the page shows only
            // after a scan.
            if (page.index == ingest_widget_index) {
                auto *ingest = static_cast<CIngestWidget *>(console.pages()->page(page.index));
                ingest->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
                QVERIFY(scanAllSources(console, ingest->storageTab()));
                tour.look(QStringLiteral("ingest/scanned storages"), ingest);
                saveGrab(console.window(), language + QStringLiteral("-ingest-scanned-storages"));
            }
            // The property page, a sub-page the lists open.
            if (page.index == content_widget_index) {
                console.pages()->slotShowCurrentWidget(property_widget_index);
                QVERIFY(console.waitForPage(property_widget_index));
                tour.lookAtPage(QStringLiteral("properties"), console.pages()->page(property_widget_index));
                tour.saveWindow(console.window(), QStringLiteral("properties"));
            }
        }
        QVERIFY(console.triggerMenuEntry(QStringLiteral("contextMenuActionAbout")));
        QVERIFY(console.waitForPage(about_widget_index));
        tour.lookAtPage(QStringLiteral("about"), console.pages()->page(about_widget_index));
        QVERIFY(console.triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
        QVERIFY(console.waitForPage(settings_widget_index));
        tour.lookAtPage(QStringLiteral("settings"), console.pages()->page(settings_widget_index));
        tour.saveWindow(console.window(), QStringLiteral("settings"));

        // A question as the scheduler asks it.
        ModalAnswerer answer(QCoreApplication::translate("CSchedulerScene", "No"));
        answer.setBeforePress([&tour, &language](QWidget *box) {
            tour.look(QStringLiteral("message box"), box);
            saveGrab(box, language + QStringLiteral("-message-box"));
        });
        CCustomMessageBox box(console.window());
        box.showMessageBox(QCoreApplication::translate("CSchedulerScene", "Remove show"),
            QCoreApplication::translate(
                "CSchedulerScene", "Do you want to remove this show from the schedule?"),
            {QCoreApplication::translate("CSchedulerScene", "Yes"),
                QCoreApplication::translate("CSchedulerScene", "No")},
            CustomMessageBox::Question);
        QVERIFY(answer.answered());

        // The notification of a lost connection, with its Re-connect button,
        // over the player page.
        QVERIFY(tour.openPage("m_playerButton", player_widget_index));
        CNotificationManager::instance()->showNotification(QObject::tr("Connection failure"),
            QCoreApplication::translate("CMainWindow", "Server has been disconnected."), true,
            ErrorSeverityLevel::Error);
        CNotificationWidget *notification = CNotificationManager::instance()->currentNotification();
        QVERIFY(notification);
        QTRY_VERIFY(notification->isVisible());
        tour.look(QStringLiteral("notification"), notification);
        saveGrab(notification, language + QStringLiteral("-notification"));
        notification->slotClose();

        // The notices of a kept show that cannot be opened and of a delete
        // of several items that ended in several ways.
        CPlayListEditorWidget::tellKeptShowRefused(
            QStringLiteral("/root/.config/Pendrel/kept-show.xml"), QStringLiteral("it holds no show document"));
        QVERIFY(lookAtNotice(tour, QStringLiteral("notice kept show refused")));
        CDeleteRun deleteRun;
        deleteRun.start({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
            [](const QString &id) { return QStringLiteral("Show ") + id.toUpper(); });
        deleteRun.answer({QStringLiteral("a")}, ResultCode::Success);
        deleteRun.answer({QStringLiteral("b")}, ResultCode::ContentNotFound);
        // Content in use.
        deleteRun.answer({QStringLiteral("c")}, 10621);
        QVERIFY(lookAtNotice(tour, QStringLiteral("notice delete")));

        QVERIFY(tour.probe.measured() > 300);
        QVERIFY2(tour.probe.faults().isEmpty(), qPrintable(faultReport(tour.probe)));
    }

    // The monitoring operator may open pages but change little: most
    // controls are disabled, and read as disabled controls.
    void everyTextOfALowRole_data() { everyTextOfTheConsole_data(); }
    void everyTextOfALowRole()
    {
        QFETCH(QString, language);
        DemoConsole demo(language);
        ConsoleHarness &console = demo.harness;
        QVERIFY2(console.started(), qPrintable(console.error()));
        Tour tour(console, language + QStringLiteral(" monitoring"));
        QVERIFY(console.login(QStringLiteral("Monitor"), QString::fromLatin1(ConsoleHarness::MonitorPassword)));
        QVERIFY(console.waitForStatusAnswered());

        QVERIFY(tour.lookAtBars(console.window()));

        int visited = 0;
        for (const PageButton &page : Pages) {
            // The top bar shows the role the pages its rights open.
            if (!console.button(QLatin1String(page.button)))
                continue;
            QVERIFY2(tour.openPage(page.button, page.index), page.name);
            tour.lookAtPage(QLatin1String(page.name), console.pages()->page(page.index));
            tour.saveWindow(console.window(), QLatin1String(page.name));
            ++visited;
        }
        QVERIFY(visited > 3);
        QVERIFY2(tour.probe.faults().isEmpty(), qPrintable(faultReport(tour.probe)));
    }

private:
    // The notice without a button shown last, looked at and hidden.
    static bool lookAtNotice(Tour &tour, const QString &name)
    {
        QPointer<CNotificationWidget> notice = CNotificationManager::instance()->persistentNotification();
        if (!notice || !QTest::qWaitFor([&notice] { return notice && notice->isVisible(); })) {
            qWarning("no notice shown for %s", qPrintable(name));
            return false;
        }
        tour.look(name, notice);
        saveGrab(notice, tour.language() + QLatin1Char('-') + QString(name).replace(QLatin1Char(' '), QLatin1Char('-')));
        CNotificationManager::instance()->slotHide();
        return true;
    }

    // Every fault on its own line in the log (the failure message is cut),
    // and the count with the first for the failure.
    static QString faultReport(const LegibilityProbe &probe)
    {
        for (const QString &fault : probe.faults())
            qWarning().noquote() << fault;
        return QStringLiteral("%1 faults, the first: ").arg(probe.faults().size()) + probe.faults().value(0);
    }
};

PENDREL_GUI_TEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
