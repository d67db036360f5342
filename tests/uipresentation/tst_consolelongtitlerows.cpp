// A selected row whose title does not fit, in the three lists an operator
// picks titles from (Content's Clips, the show editor's shows and clips,
// the scheduler's shows), in the whole console at 800 x 600 against the
// simulator: the row looks as the same row with a short title does when
// selected (the selection behind it, its second line in the same colour and
// font, the buttons over its right end untouched), and only the title moves,
// once, within its own place on the title's line, left of the buttons.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CClipHtmlDelegate.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CMarqueeLabel.h"
#include "CPopupOptionFrame.h"
#include "CProgressIndicator.h"
#include "CSchedulerShowWidget.h"
#include "CSchedulerWidget.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"
#include "RowDocumentPainting.h"
#include "CSafeTextDocument.h"
#include "CUtil.h"

#include <QFontMetrics>
#include <QImage>
#include <QTabWidget>

#include <memory>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

struct Titles
{
    const char *script;
    QString shortTitle;
    // Starts with the short title, and never fits a row.
    QString longTitle;
};

const Titles Scripts[] = {
    {"latin", QStringLiteral("The lighthouse keeper"),
     QStringLiteral("The lighthouse keeper: the restored director's cut with the original overture, the interval "
                    "and the exit music")},
    {"cjk", QStringLiteral("灯台守"),
     QStringLiteral("灯台守 ディレクターズカット版 完全修復版 日本語字幕付き上映 序曲と休憩と退場音楽つき "
                    "監督による解説音声と未公開場面を収録した特別上映版")},
};

std::string idOf(const char *kind, const Titles &titles, bool isLong)
{
    return std::string(kind) + "-" + titles.script + (isLong ? "-long" : "-short");
}

CSimComposition composition(const std::string &id, const QString &title)
{
    CSimComposition cpl;
    cpl.id = id;
    cpl.title = title.toStdString();
    cpl.contentKind = "feature";
    cpl.durationInMilliseconds = 5400000;
    cpl.totalSizeInBytes = 180000000000ULL;
    cpl.ingestDate = 1718000000;
    cpl.soundLanguage = "en";
    cpl.subtitleLanguage = "fr";
    return cpl;
}

CSimShow show(const std::string &id, const QString &title)
{
    CSimShow show;
    show.summary.id = id;
    show.summary.title = title.toStdString();
    show.summary.clips.push_back({"Black", "", "Black", "", 60000});
    show.playlist = "<ShowPlaylist/>";
    show.ingestDate = 1718000000;
    return show;
}

// The cell of the list (groups walked) whose row has the title and opens
// the row editor; invalid when there is none.
QModelIndex titleCell(const QAbstractItemModel *model, const QString &title, const QModelIndex &parent = {})
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            if (cell.data(MarqueeEditorRole).isValid() && cell.data(TitleRole).toString() == title)
                return cell;
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first)) {
            const QModelIndex found = titleCell(model, title, first);
            if (found.isValid())
                return found;
        }
    }
    return {};
}

CDelegateEditorWidget *openEditor(CCustomView *view)
{
    for (CDelegateEditorWidget *editor : view->viewport()->findChildren<CDelegateEditorWidget *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Whether the colour lies on the way from one colour to the other (the
// edges of a text drawn in one over the other), within a few steps.
bool blendOf(QRgb pixel, QRgb from, QRgb to)
{
    const int span[] = {qRed(to) - qRed(from), qGreen(to) - qGreen(from), qBlue(to) - qBlue(from)};
    const int offset[] = {qRed(pixel) - qRed(from), qGreen(pixel) - qGreen(from), qBlue(pixel) - qBlue(from)};
    int widest = 0;
    for (int i = 1; i < 3; ++i) {
        if (qAbs(span[i]) > qAbs(span[widest]))
            widest = i;
    }
    const double share = span[widest] == 0 ? 0.0 : double(offset[widest]) / span[widest];
    if (share < -0.03 || share > 1.03)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (qAbs(offset[i] - share * span[i]) > 8)
            return false;
    }
    return true;
}

// Whether two colours differ by more than the rounding of a blended edge.
bool apart(QRgb one, QRgb two)
{
    return qAbs(qRed(one) - qRed(two)) > 2 || qAbs(qGreen(one) - qGreen(two)) > 2
        || qAbs(qBlue(one) - qBlue(two)) > 2;
}

// The pixels of a rectangle of the picture that differ from those of the
// other picture's rectangle of the same size at another place.
int differing(const QImage &picture, const QRect &area, const QImage &other, const QPoint &otherAt)
{
    int count = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb one = picture.pixel(area.left() + x, area.top() + y);
            const QRgb two = other.pixel(otherAt.x() + x, otherAt.y() + y);
            if (apart(one, two) && ++count == 1)
                qWarning("first difference at %d, %d of the area: #%06x against #%06x", x, y, one & 0xffffff,
                    two & 0xffffff);
        }
    }
    return count;
}

// One tick of the title's step timer.
void step(CMarqueeLabel *title)
{
    QVERIFY(QMetaObject::invokeMethod(title, "refreshLabel"));
}

// A row of a list as an operator's tap leaves it: the row selected, its
// buttons over its right end and, for a long title, its row editor open.
struct SelectedRow
{
    QImage view;      // the list as shown
    QRect row;        // the row's cell, in the list's coordinates
    QRect buttons;    // the option frame, in the list's coordinates
    QRect titleLine;  // the row editor's title, in the list's coordinates (long titles)
    int textX = 0;    // where the moving title starts in it
    QFont titleFont;  // the moving title's
    QColor selection; // the selection's colours
    QColor selectedText;
};

} // namespace

class TestConsoleLongTitleRows : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { m_console.reset(); }

    void aSelectedLongTitleRowLooksLikeAnySelectedRow_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "fr", "ru", "jp"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void aSelectedLongTitleRowLooksLikeAnySelectedRow()
    {
        QFETCH(QString, language);
        QVERIFY2(ConsoleHarness::restartIn(m_console, language), qPrintable(m_console ? m_console->error() : QString()));
        m_console->sim().state().access([](CSimStateData &data) {
            for (const Titles &titles : Scripts) {
                for (bool isLong : {false, true}) {
                    const QString &title = isLong ? titles.longTitle : titles.shortTitle;
                    data.content.putComposition(composition(idOf("cpl", titles, isLong), title));
                    data.content.putShow(show(idOf("show", titles, isLong), title));
                }
            }
        });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));

        // Content's Clips.
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForPage(content_widget_index));
        auto *content = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        content->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QTRY_VERIFY(content->cplList()->view()->model());
        compareRows(content->cplList()->view(), language + QStringLiteral("-content-clips"));
        if (QTest::currentTestFailed())
            return;

        // The show editor's shows and clips.
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
        CShowBrowserWidget *browser = editor->getCShowBrowserWidget();
        browser->setCurrentIndex(CShowBrowserWidget::ShowTab);
        compareRows(browser->getShowListWidget()->view(), language + QStringLiteral("-show-editor-shows"));
        if (QTest::currentTestFailed())
            return;
        browser->setCurrentIndex(CShowBrowserWidget::CplTab);
        compareRows(browser->getCplListWidget()->view(), language + QStringLiteral("-show-editor-clips"));
        if (QTest::currentTestFailed())
            return;

        // The scheduler's shows.
        QVERIFY(m_console->click(QStringLiteral("m_schedulerButton")));
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        auto *scheduler = static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
        compareRows(scheduler->showList()->view(), language + QStringLiteral("-scheduler-shows"));
    }

    // A long title on a row that is not selected, in the Clips lists of
    // Content and of the show editor: drawn cut, ending in "…" inside the
    // cell's right margin (the list's font is not the bold the row draws
    // its title in), and counted as clipped, so that selecting the row
    // opens its moving title.
    void anUnselectedLongTitleEndsInAnEllipsisInItsCell_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"fr", "ru"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void anUnselectedLongTitleEndsInAnEllipsisInItsCell()
    {
        QFETCH(QString, language);
        QVERIFY2(ConsoleHarness::restartIn(m_console, language), qPrintable(m_console ? m_console->error() : QString()));
        // Latin titles that the list's font fits in a Clips row, and a CJK
        // one that fits no row.
        const QStringList titles {QStringLiteral("Les Misérables : version restaurée intégrale, partie 1"),
            QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), Scripts[1].longTitle};
        m_console->sim().state().access([&](CSimStateData &data) {
            for (int i = 0; i < titles.size(); ++i)
                data.content.putComposition(composition("cpl-unselected-" + std::to_string(i), titles.at(i)));
            data.content.putComposition(composition("cpl-unselected-short", Scripts[0].shortTitle));
        });
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));

        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForPage(content_widget_index));
        auto *content = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        content->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QTRY_VERIFY(content->cplList()->view()->model());
        checkCutTitles(content->cplList()->view(), titles, language + QStringLiteral("-content-clips"));
        if (QTest::currentTestFailed())
            return;

        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
        CShowBrowserWidget *browser = editor->getCShowBrowserWidget();
        browser->setCurrentIndex(CShowBrowserWidget::CplTab);
        checkCutTitles(browser->getCplListWidget()->view(), titles, language + QStringLiteral("-show-editor-clips"));
    }

private:
    // The short title's row selected, each long title's row as the list
    // draws it: cut in "…" before the cell's right margin, and clipped.
    void checkCutTitles(CCustomView *view, const QStringList &titles, const QString &name)
    {
        SelectedRow other;
        select(view, Scripts[0].shortTitle, false, name + QStringLiteral("-unselected"), other);
        if (QTest::currentTestFailed())
            return;
        int checked = 0;
        for (const QString &title : titles) {
            const QModelIndex cell = titleCell(view->model(), title);
            QVERIFY(cell.isValid());
            QVERIFY(!view->selectionModel()->isSelected(cell));
            auto *delegate = dynamic_cast<CClipHtmlDelegate *>(view->itemDelegateForIndex(cell));
            QVERIFY(delegate);
            view->scrollTo(cell);
            QCoreApplication::processEvents();
            QStyleOptionViewItem option;
            option.rect = view->visualRect(cell);
            option.font = view->font();
            option.state = QStyle::State_Enabled;
            // Titles the list's font fits need no checking here.
            if (QFontMetrics(rowTitleFont()).horizontalAdvance(title) <= rowTextWidth(option.rect.width()))
                continue;
            ++checked;
            QVERIFY2(delegate->isTextCliped(option, cell), qPrintable(name + QLatin1Char(' ') + title));
            CSafeTextDocument document;
            document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
            // Laid out as a paint does: unbounded, the cell clips it.
            document.setHtml(delegate->rowHtml(option, cell));
            const RowTitleLine line = rowTitleLine(document);
            QVERIFY(line.isValid());
            const QString drawn = document.toPlainText().mid(line.start, line.end - line.start);
            QVERIFY2(drawn.endsWith(QChar(0x2026)), qPrintable(name + QStringLiteral(": ") + drawn));
            QVERIFY2(line.place.right() < option.rect.width() - document.documentMargin(),
                qPrintable(name + QStringLiteral(": the title runs to %1 in a cell %2 wide")
                                      .arg(line.place.right())
                                      .arg(option.rect.width())));
            saveImage(view->grab(view->visualRect(cell).translated(view->viewport()->pos())).toImage(),
                name + QStringLiteral("-row-%1").arg(checked));
        }
        QVERIFY(checked >= 2);
        m_console->grab(name + QStringLiteral("-unselected-long"));
    }

    // The list's row of the title, selected by a tap on it; with a long
    // title, its moving title stepped on a few pixels first.
    void select(CCustomView *view, const QString &title, bool isLong, const QString &grab, SelectedRow &shown)
    {
        QModelIndex cell;
        QTRY_VERIFY_WITH_TIMEOUT((cell = titleCell(view->model(), title)).isValid(), ConsoleHarness::WaitMs);
        for (CProgressIndicator *busy : view->window()->findChildren<CProgressIndicator *>())
            QTRY_VERIFY_WITH_TIMEOUT(!busy->isVisible(), ConsoleHarness::WaitMs);
        view->scrollTo(cell);
        QCoreApplication::processEvents();
        const QRect row = view->visualRect(cell);
        QVERIFY(row.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 20, row.center().y()));
        QCOMPARE(view->currentIndex(), cell);
        QVERIFY(view->selectionModel()->isSelected(cell));
        QWidget *frame = view->optionFrame();
        QTRY_VERIFY(frame->isVisible());
        CDelegateEditorWidget *editor = openEditor(view);
        QCOMPARE(editor != nullptr, isLong);
        QCoreApplication::processEvents();
        shown.row = QRect(view->viewport()->mapTo(view, row.topLeft()), row.size());
        shown.buttons = frame->geometry();
        shown.selection = view->palette().color(QPalette::Highlight);
        shown.selectedText = view->palette().color(QPalette::HighlightedText);
        if (editor) {
            CMarqueeLabel *label = editor->scrollLabel();
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(title) > label->width());
            for (int i = 0; i < 9; ++i)
                step(label);
            shown.titleLine = QRect(label->mapTo(view, QPoint()), label->size());
            shown.titleFont = label->font();
        }
        m_console->grab(grab);
        shown.view = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Where the grab drew the title (each paint moves it a step).
        if (editor)
            shown.textX = editor->scrollLabel()->getTextX();
        saveImage(shown.view.copy(shown.row), grab + QStringLiteral("-row"));
    }

    void compareRows(CCustomView *view, const QString &name)
    {
        for (const Titles &titles : Scripts) {
            const QString place = name + QLatin1Char('-') + QLatin1String(titles.script);
            SelectedRow shortRow;
            select(view, titles.shortTitle, false, place + QStringLiteral("-short"), shortRow);
            if (QTest::currentTestFailed())
                return;
            SelectedRow longRow;
            select(view, titles.longTitle, true, place + QStringLiteral("-long"), longRow);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(longRow.row.size(), shortRow.row.size());
            const QPoint shortAt = shortRow.row.topLeft();
            const auto inShortRow = [&](const QRect &inLongRow) {
                return inLongRow.topLeft() - longRow.row.topLeft() + shortAt;
            };
            const QRect line = longRow.titleLine;
            QVERIFY2(longRow.row.contains(line), qPrintable(place));

            // Both rows on the selection: the long row's lines under its
            // title and the start of its title line (the kind's colour, the
            // icons) as the short row's, pixel for pixel.
            const QRect below(QPoint(longRow.row.left(), line.bottom() + 1), longRow.row.bottomRight());
            QVERIFY2(differing(longRow.view, below, shortRow.view, inShortRow(below)) == 0,
                qPrintable(place + QStringLiteral(": the lines under the title differ from a selected row's")));
            const QRect before(longRow.row.topLeft(), QPoint(line.left() - 1, line.bottom()));
            QVERIFY2(differing(longRow.view, before, shortRow.view, inShortRow(before)) == 0,
                qPrintable(place + QStringLiteral(": the title line left of the title differs")));

            // The buttons over the row's right end stand as over any row.
            QCOMPARE(longRow.buttons.size(), shortRow.buttons.size());
            const QRect buttons = longRow.buttons.intersected(longRow.row);
            QVERIFY(!buttons.isEmpty());
            QVERIFY2(differing(longRow.view, buttons, shortRow.view, inShortRow(buttons)) == 0,
                qPrintable(place + QStringLiteral(": the title shows under the row's buttons")));

            // The title moved some pixels: its start is the short title
            // shifted by as much, in the same font and colour on the same
            // base line, with nothing drawn under it.
            QVERIFY(longRow.textX < -4);
            const int shift = -longRow.textX;
            const int common = QFontMetrics(longRow.titleFont).horizontalAdvance(titles.shortTitle) - shift - 3;
            QVERIFY2(common > 10, qPrintable(place + QStringLiteral(": the short title has no ink to compare")));
            const QRect start(line.topLeft(), QSize(common, line.height()));
            const QRect shortStart = start.translated(shift, 0);
            QVERIFY2(differing(longRow.view, start, shortRow.view, inShortRow(shortStart)) == 0,
                qPrintable(place + QStringLiteral(": the moving title is not the selected title's text")));

            // The rest of the title's line up to the buttons: the title's
            // text on the selection, nothing else.
            const QRect rest(QPoint(line.left(), line.top()),
                QPoint(qMin(line.right(), longRow.buttons.left() - 1), line.bottom()));
            int foreign = 0;
            for (int y = rest.top(); y <= rest.bottom(); ++y) {
                for (int x = rest.left(); x <= rest.right(); ++x)
                    foreign += !blendOf(longRow.view.pixel(x, y), longRow.selection.rgb(), longRow.selectedText.rgb());
            }
            QVERIFY2(foreign == 0, qPrintable(place + QStringLiteral(": %1 pixels of the title line are neither "
                                                                     "the selection nor its text").arg(foreign)));
            int ink = 0;
            for (int x = rest.left(); x <= rest.right(); ++x)
                ink += longRow.view.pixel(x, line.top() + line.height() / 2) != longRow.selection.rgb();
            QVERIFY2(ink > 5, qPrintable(place + QStringLiteral(": no title drawn")));
        }
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleLongTitleRows)
#include "tst_consolelongtitlerows.moc"
