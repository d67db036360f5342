// Every text the console shows, as the operator sees it at 800 x 600 in
// each of its ten languages: the demo's console logged in as the
// administrator and as the monitoring operator, every page and tab (the
// Controls page locked, as it opens), a selected row of every list, the
// scheduler's selected show, the open list of each combo box, the bubble
// menus of the lists, the top bar's menu, a message box and a
// notification; and each bar and panel that tells of a read of the server
// that failed, over its page, and the wait before a leave. LegibilityProbe
// measures each text in grabs of its window, the marks of radio buttons and
// check boxes, the look of each disabled control against its enabled self
// and the buttons' pictures.
//
// PENDREL_LEGIBILITY_LANGUAGES (codes separated by blanks) narrows the
// tours to some languages: ctest runs each language in an entry of its
// own, side by side.
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCentralWidget.h"
#include "CContentBrowserWidget.h"
#include "CContextMenu.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMessageBox.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CDayViewWidget.h"
#include "CDeleteRun.h"
#include "CHtmlDelegate.h"
#include "CIngestWidget.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestWidget.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CLensControlWidget.h"
#include "CProjectionWidget.h"
#include "CSmsMediatorManager.h"
#include "CTestPatternWidget.h"
#include "IProjectorMediatorInterface.h"
#include "CPlayListEditorWidget.h"
#include "CProgressIndicator.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CShowSchedulerWidget.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSortFilterListWidget.h"
#include "CSpecialClipWidget.h"
#include "CStorageReadFailureBar.h"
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
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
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

// Words of the English texts of the read failures that no translation
// holds: one of them in another language is a text left untranslated.
const char *const EnglishWords[] = {"could not be", "the server", "Retry", "no answer", "refused by", "Please wait"};

// One of the longest reasons the console has words for: the server's
// refusal with a code whose description it knows.
constexpr int LongRefusal = 10540;

// The bars and panels that say a read of the server failed, each met on its
// page as the operator meets it (the simulator refuses the read), looked at
// by the tour with its page, and checked besides for what the tour does not
// see: its text and Retry inside the window and not covered, Retry enabled,
// and no English left in another language.
class FailureLooks
{
public:
    FailureLooks(ConsoleHarness &console, Tour &tour, bool lowRole)
        : m_console(console)
        , m_tour(tour)
        , m_lowRole(lowRole)
    { }

    QStringList faults;
    QStringList looked;

    // The page shown by its top-bar button; false, and for the low role
    // no fault, when its rights show no such button.
    bool enter(const char *button, int index)
    {
        if (m_lowRole && !m_console.button(QLatin1String(button)))
            return false;
        if (!m_tour.openPage(button, index)) {
            faults << QStringLiteral("page %1 did not open").arg(QLatin1String(button));
            return false;
        }
        return true;
    }

    // The failure's text (and Retry, when it has one) under the page, shown
    // once the read failed; the page looked at with a selected row and its
    // popups, and grabbed.
    void look(const QString &name, QWidget *page, QWidget *holder, const char *text, const char *retry)
    {
        auto *label = holder->findChild<QLabel *>(QLatin1String(text));
        if (!label || !QTest::qWaitFor([label] { return label->isVisible(); }, 2 * ConsoleHarness::WaitMs)) {
            faults << name + QStringLiteral(": not told");
            return;
        }
        looked << name;
        m_tour.look(name, page);
        m_tour.lookAtSelections(name, page);
        m_tour.openCombos(name, page);
        m_tour.openBubbleMenus(name, page);
        settle(page);
        wholeInWindow(name, label);
        untranslated(name, label->text());
        if (retry) {
            auto *button = holder->findChild<QPushButton *>(QLatin1String(retry));
            if (!button || !button->isVisible() || !button->isEnabled())
                faults << name + QStringLiteral(": no Retry to press");
            else if (wholeInWindow(name, button))
                untranslated(name, button->text());
        }
        saveGrab(page->window(), m_tour.language() + QLatin1Char('-') + name);
    }

    bool refuse(const char *operation, const CSimFault &fault = CSimFault::result(LongRefusal))
    {
        if (m_console.sim().faults().add(operation, fault, 0))
            return true;
        faults << QStringLiteral("no fault for %1").arg(QLatin1String(operation));
        return false;
    }

    bool failing(bool done, const QString &what)
    {
        if (!done)
            faults << what + QStringLiteral(": the read did not fail as asked");
        return done;
    }

private:
    // Shown whole where the operator sees it: inside its window, clipped by
    // nothing and covered by nothing at its middle.
    bool wholeInWindow(const QString &name, QWidget *widget)
    {
        QWidget *top = widget->window();
        const QRect inWindow(widget->mapTo(top, QPoint()), widget->size());
        QWidget *atMiddle = top->childAt(inWindow.center());
        QString fault;
        if (!top->rect().contains(inWindow))
            fault = QStringLiteral("out of its %1x%2 window at %3,%4 %5x%6")
                        .arg(top->width())
                        .arg(top->height())
                        .arg(inWindow.x())
                        .arg(inWindow.y())
                        .arg(inWindow.width())
                        .arg(inWindow.height());
        else if (widget->visibleRegion().boundingRect() != widget->rect())
            fault = QStringLiteral("clipped by its parents");
        else if (atMiddle != widget && !widget->isAncestorOf(atMiddle))
            fault = QStringLiteral("covered by %1").arg(atMiddle ? QLatin1String(atMiddle->metaObject()->className())
                                                                 : QLatin1String("nothing"));
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: %2 %3").arg(name, widget->objectName(), fault);
        return fault.isEmpty();
    }

    void untranslated(const QString &name, const QString &text)
    {
        if (m_tour.language().startsWith(QLatin1String("en")))
            return;
        for (const char *word : EnglishWords) {
            if (text.contains(QLatin1String(word)))
                faults << QStringLiteral("%1: English left in \"%2\"").arg(name, text);
        }
    }

    ConsoleHarness &m_console;
    Tour &m_tour;
    bool m_lowRole;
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

    // Each bar and panel that says a read of the server failed, over its
    // page at 800 x 600, with a row selected and the page's popups opened,
    // and the words of the wait before a leave: for the administrator and
    // for the monitoring operator, on the pages its rights open.
    void everyReadFailure_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("lowRole");
        for (const QString &language : toured()) {
            QTest::newRow(qPrintable(language)) << language << false;
            QTest::newRow(qPrintable(language + QStringLiteral(" monitoring"))) << language << true;
        }
    }
    void everyReadFailure()
    {
        QFETCH(QString, language);
        QFETCH(bool, lowRole);
        DemoConsole demo(language);
        ConsoleHarness &console = demo.harness;
        QVERIFY2(console.started(), qPrintable(console.error()));
        Tour tour(console, language + (lowRole ? QStringLiteral(" monitoring") : QString()));
        FailureLooks failures(console, tour, lowRole);
        if (lowRole)
            QVERIFY(console.login(QStringLiteral("Monitor"), QString::fromLatin1(ConsoleHarness::MonitorPassword)));
        else
            QVERIFY(console.login(QStringLiteral("admin"), QStringLiteral("demo-admin")));
        QVERIFY(console.waitForStatusAnswered());

        lookAtContentLists(console, failures);
        if (!lowRole)
            lookAtStorages(console, failures);
        lookAtShowEditor(console, failures);
        lookAtPlayer(console, failures);
        lookAtSchedule(console, failures);
        lookAtStatusPage(console, failures);
        lookAtProjection(console, failures);
        lookAtLeaveWait(console, failures);

        qInfo().noquote() << "looked at:" << failures.looked.join(QStringLiteral(", "));
        for (const QString &fault : std::as_const(failures.faults))
            qWarning().noquote() << fault;
        QVERIFY2(failures.faults.isEmpty(), qPrintable(failures.faults.join(QLatin1Char('\n'))));
        QVERIFY2(tour.probe.faults().isEmpty(), qPrintable(faultReport(tour.probe)));
        QVERIFY(failures.looked.size() >= (lowRole ? 4 : 10));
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

    // The three lists of the content page, each read and then refused; the
    // properties of a row of the show list not read.
    static void lookAtContentLists(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.enter("m_contentBrowserButton", content_widget_index))
            return;
        auto *page = static_cast<CContentBrowserWidget *>(console.pages()->page(content_widget_index));
        const struct
        {
            int tab;
            const char *read;
            const char *name;
        } lists[] = {{CContentBrowserWidget::ShowTab, "GetShowList", "content/shows"},
            {CContentBrowserWidget::CplTab, "GetCplList", "content/compositions"},
            {CContentBrowserWidget::KdmTab, "GetKdmList", "content/keys"}};
        for (const auto &list : lists) {
            auto *widget = static_cast<CSortFilterListWidget *>(page->list(list.tab));
            {
                // The list read as its tab shows it, before the read refused.
                QSignalSpy read(widget, SIGNAL(signalViewRefreshed()));
                page->tabs()->setCurrentIndex(list.tab);
                if (!failures.failing(read.count() > 0 || read.wait(ConsoleHarness::WaitMs),
                        QLatin1String(list.name) + QStringLiteral(" read")))
                    return;
            }
            settle(page);
            if (!failures.refuse(list.read))
                return;
            QSignalSpy failed(widget, SIGNAL(signalViewRefreshFailed()));
            page->slotRefresh();
            if (!failures.failing(failed.wait(2 * ConsoleHarness::WaitMs), QLatin1String(list.name)))
                return;
            failures.look(QLatin1String(list.name) + QStringLiteral(" not read"), page, widget,
                "m_listReadFailureText", "m_listReadFailureRetry");
            if (list.tab == CContentBrowserWidget::ShowTab) {
                const QModelIndex row = firstPlainRow(widget->view());
                CCustomContextMenuAction *properties
                    = widget->menuEntry(QStringLiteral("contextMenuActionProperties"));
                if (row.isValid() && properties && properties->isEnabled()) {
                    widget->view()->setCurrentIndex(row);
                    properties->click();
                    if (console.waitForPage(property_widget_index)) {
                        QWidget *propertyPage = console.pages()->page(property_widget_index);
                        failures.look(QStringLiteral("properties of a show not read"), propertyPage, propertyPage,
                            "m_propertyReadFailureText", "m_propertyReadFailureRetry");
                    }
                    console.click(QStringLiteral("m_btnShowCallerWidget"));
                    console.waitForPage(content_widget_index);
                }
            }
            console.sim().faults().clear();
        }
    }

    // The storage tab: a storage's listing refused half way through its
    // scan, then the storage list refused once another storage came.
    static void lookAtStorages(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.enter("m_ingestButton", ingest_widget_index))
            return;
        auto *page = static_cast<CIngestWidget *>(console.pages()->page(ingest_widget_index));
        CNewIngestWidget *tab = page->storageTab();
        page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        const bool listed = QTest::qWaitFor([tab] { return tab->sourceCombo()->count() >= 3; }, ConsoleHarness::WaitMs);
        if (!failures.failing(listed, QStringLiteral("storages listed")))
            return;
        tab->sourceCombo()->setCurrentIndex(1);
        tab->slotScanExternalStorageButtonClicked();
        const bool scanning = console.waitForRequest("ParseExternalStorage")
            && QTest::qWaitFor([model] { return fireTimer(model); }, ConsoleHarness::WaitMs)
            && QTest::qWaitFor([model] { return model->getParsingState() == 1; }, ConsoleHarness::WaitMs);
        if (!failures.failing(scanning, QStringLiteral("storage scanned")))
            return;
        console.advanceClock(CSimExternalStorage::ScanDurationMs / 2);
        fireTimer(model);
        if (!failures.failing(QTest::qWaitFor([tab] { return tab->view()->model()->rowCount() > 0; },
                                  ConsoleHarness::WaitMs),
                QStringLiteral("storage listed")))
            return;
        if (!failures.refuse("GetExternalStorageParsingStatus") || !failures.refuse("GetExternalStorageList"))
            return;
        QSignalSpy ended(model, &CNewIngestModel::signalManageParsingCompletedState);
        const bool asked = QTest::qWaitFor([model] { return fireTimer(model); }, ConsoleHarness::WaitMs);
        if (!failures.failing(asked && ended.wait(2 * ConsoleHarness::WaitMs), QStringLiteral("storage listing")))
            return;
        console.sim().state().access([&console](CSimStateData &data) {
            CSimExternalStorage second;
            second.url = "nfs://second/dcp";
            second.name = "Second disk";
            second.totalSizeInBytes = 1000000000000;
            data.addExternalStorage(second, std::int64_t(console.sim().clock().nowMs() / 1000) + 1);
        });
        const std::size_t reads = console.requestCount("GetExternalStorageList");
        console.pollTick();
        console.waitForStatusAnswered();
        // The bar tells the listing's failure already; the storages' is
        // told once the console took the refusal, some turns after the
        // server had the request. Looked at before, the bar grows under
        // the probe: the list, laid out again lower, shows its buttons
        // over the selected row while its cells are measured.
        CStorageReadFailureBar *bar = tab->readFailureBar();
        const bool told = console.waitForRequest("GetExternalStorageList", reads + 1)
            && QTest::qWaitFor([bar] { return bar->storagesNotRead(); }, 2 * ConsoleHarness::WaitMs);
        if (!failures.failing(told, QStringLiteral("storage list")))
            return;
        failures.look(QStringLiteral("ingest/storages and listing not read"), page, tab, "m_storageReadFailureText",
            "m_storageReadFailureRetry");
        console.sim().faults().clear();
    }

    // The status page's storage rows, their read refused as the page is
    // entered.
    static void lookAtStatusPage(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.refuse("GetStorageStatus"))
            return;
        if (!failures.enter("m_logsButton", monitoring_widget_index)) {
            console.sim().faults().clear();
            return;
        }
        QWidget *page = console.pages()->page(monitoring_widget_index);
        auto *rows = page->findChild<QWidget *>(QStringLiteral("m_storageStatusWidget"));
        for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
            if (rows && tabs->indexOf(rows) >= 0)
                tabs->setCurrentWidget(rows);
        }
        auto *bar = page->findChild<QWidget *>(QStringLiteral("m_storageStatusReadFailureBar"));
        if (failures.failing(bar && QTest::qWaitFor([bar] { return !bar->isHidden(); }, 2 * ConsoleHarness::WaitMs),
                QStringLiteral("storage status")))
            failures.look(QStringLiteral("status/storage status not read"), page, bar,
                "m_storageStatusReadFailureText", "m_storageStatusReadFailureRetry");
        console.sim().faults().clear();
    }

    // The lens information and the test pattern list of the projection
    // page, their reads refused: the lens read as the page is entered, the
    // list (read as the page was made) read again.
    static void lookAtProjection(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.refuse("GetProjectorLensInformation") || !failures.refuse("GetProjectorTestPatterns"))
            return;
        if (!failures.enter("m_controlButton", projection_widget_index)) {
            console.sim().faults().clear();
            return;
        }
        auto *page = static_cast<CProjectionWidget *>(console.pages()->page(projection_widget_index));
        CApplication::m_smsMediator->getProjectorMediator()->getProjectorTestPatterns();
        const struct
        {
            CControlTab *tab;
            const char *name;
            const char *text;
            const char *retry;
        } tabs[] = {{page->lensWidget(), "projection/lens information not read", "m_lensReadFailureText",
                        "m_lensReadFailureRetry"},
            {page->testPatternWidget(), "projection/test patterns not read", "m_listReadFailureText",
                "m_listReadFailureRetry"}};
        for (const auto &shown : tabs) {
            // A tab the role may not use stands disabled, Retry with it.
            if (!shown.tab->isAllowed())
                continue;
            page->mainTabs()->setCurrentWidget(shown.tab);
            failures.look(QLatin1String(shown.name), page, shown.tab, shown.text, shown.retry);
        }
        console.sim().faults().clear();
    }

    // The special clips refused, then a show asked to edit refused.
    static void lookAtShowEditor(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.enter("m_showEditorButton", show_editor_widget_index))
            return;
        auto *page = static_cast<CShowEditorWidget *>(console.pages()->page(show_editor_widget_index));
        CShowBrowserWidget *browser = page->getCShowBrowserWidget();
        CSpecialClipWidget *special = browser->getSpecialClipListWidget();
        browser->setCurrentIndex(CShowBrowserWidget::SpecialTab);
        if (!failures.failing(QTest::qWaitFor([special] { return special->view()->model()->rowCount() > 0; },
                                  ConsoleHarness::WaitMs),
                QStringLiteral("special clips read")))
            return;
        settle(page);
        if (!failures.refuse("GetSpecialClipList"))
            return;
        {
            QSignalSpy failed(special, &CSpecialClipWidget::signalViewRefreshFailed);
            special->refreshModel();
            if (failures.failing(failed.wait(2 * ConsoleHarness::WaitMs), QStringLiteral("special clips")))
                failures.look(QStringLiteral("show editor/special clips not read"), page, special,
                    "m_listReadFailureText", "m_listReadFailureRetry");
        }
        console.sim().faults().clear();

        browser->setCurrentIndex(CShowBrowserWidget::ShowTab);
        CCustomView *shows = browser->getShowListWidget()->view();
        const QModelIndexList matinee = shows->model()->match(shows->model()->index(0, CCustomShowItemModel::IdColumn),
            Qt::DisplayRole, QStringLiteral("3766c37a-b84f-5561-ba17-9c2f544d0ebc"), 1,
            Qt::MatchExactly | Qt::MatchRecursive);
        auto *edit = browser->getShowListWidget()->findChild<CCustomContextMenuAction *>(
            QStringLiteral("contextMenuActionEdit"));
        // The monitoring operator edits no show.
        if (matinee.isEmpty() || !edit || !edit->isEnabled() || !failures.refuse("GetShow"))
            return;
        shows->setCurrentIndex(matinee.first());
        edit->click();
        failures.look(QStringLiteral("show editor/show not opened"), page, page->getCPlayListEditorWidget(),
            "m_showOpenFailureText", "m_showOpenRetryButton");
        console.sim().faults().clear();
    }

    // Another show selected on the server whose read gets no answer (the
    // connection dropped). The page has room for two lines of its error at
    // 800 x 600; the longest refusals take three in German.
    static void lookAtPlayer(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.enter("m_playerButton", player_widget_index)
            || !failures.refuse("GetSelectedShow", CSimFault::closeBeforeAnswer()))
            return;
        bool selected = false;
        console.sim().state().access([&selected](CSimStateData &data) {
            selected = data.player.seedSelection("3766c37a-b84f-5561-ba17-9c2f544d0ebc", false);
        });
        if (!failures.failing(selected, QStringLiteral("player selection")))
            return;
        console.pollTick();
        console.waitForStatusAnswered();
        QWidget *page = console.pages()->page(player_widget_index);
        failures.look(QStringLiteral("player/selected show not read"), page, page, "m_lblPlayerError", nullptr);
        console.sim().faults().clear();
    }

    // The shown days read again and refused.
    static void lookAtSchedule(ConsoleHarness &console, FailureLooks &failures)
    {
        if (!failures.enter("m_schedulerButton", scheduler_widget_index))
            return;
        auto *page = static_cast<CSchedulerWidget *>(console.pages()->page(scheduler_widget_index));
        settle(page);
        if (!failures.refuse("GetSchedule"))
            return;
        page->calendarPart()->dayView()->scene()->showScheduleContainer();
        failures.look(QStringLiteral("scheduler/days not read"), page, page, "m_readFailureText", "m_readFailureRetry");
        console.sim().faults().clear();
    }

    // The words over the window while a leave waits for the schedule.
    static void lookAtLeaveWait(ConsoleHarness &console, FailureLooks &failures)
    {
        CMainWindow *window = console.window();
        CLogoutIndicator *indicator = window->getLogoutIndicator();
        window->slotWaitingForScheduleBeforeLeave(true);
        failures.look(QStringLiteral("wait before a leave"), indicator, indicator, "m_logoutMessage", nullptr);
        indicator->setClosing(true);
        failures.look(QStringLiteral("wait before closing"), indicator, indicator, "m_logoutMessage", nullptr);
        // Shown again with its words, as the quit does.
        indicator->setWritingFiles();
        window->slotShowLogoutIndicator();
        failures.look(QStringLiteral("closing, its files"), indicator, indicator, "m_logoutMessage", nullptr);
        window->slotWaitingForScheduleBeforeLeave(false);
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
