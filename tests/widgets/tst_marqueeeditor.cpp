// The scrolling title of the row editor in a list as the console shows it:
// what a step of the scroll costs and what it shows.
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CHtmlDelegate.h"
#include "CMarqueeLabel.h"
#include "CPopupOptionFrame.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "LabelTextPicture.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QStandardItemModel>

#include <memory>
#include <vector>

namespace {

const QString LongTitle = QStringLiteral("A very long composition title that never fits the cell, not at all");

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

QString consoleStyleSheet()
{
    QFile file(QStringLiteral(":/qss/basicwidgetstyle"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One timer tick of the title: it repaints and moves one step.
void tick(CMarqueeLabel *title)
{
    QVERIFY(QMetaObject::invokeMethod(title, "refreshLabel"));
}

// A list of the console, with its style sheet, showing one row whose title
// does not fit; the row made current opens the row editor over it, and the
// option frame stands over the row's right end, as an operator's tap leaves
// them. Every paint the opening asked for is done.
class OpenRow
{
public:
    explicit OpenRow(const QString &titleText)
    {
        // Two lines, as the console's rows: the title line, the metadata.
        auto *item = new QStandardItem(QStringLiteral("<b>short</b><br>size, duration, language"));
        item->setData(titleText, TitleRole);
        item->setData(1, MarqueeEditorRole);
        item->setData(QStringLiteral("<i>meta</i>"), MetaDataRole);
        model.appendRow(item);
        view.setStyleSheet(consoleStyleSheet());
        view.setItemDelegate(&delegate);
        view.setModel(&model, false, false);
        view.resize(400, 200);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return;
        const QModelIndex row = model.index(0, 0);
        view.setCurrentIndex(row);
        view.changeOptionButtonFrame(row);
        editor = view.viewport()->findChild<CDelegateEditorWidget *>();
        if (!editor || !editor->isVisible())
            return;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        title = editor->scrollLabel();
    }

    QStandardItemModel model;
    CHtmlDelegate delegate;
    CCustomView view;
    CDelegateEditorWidget *editor = nullptr;
    CMarqueeLabel *title = nullptr;
};

} // namespace

class TestMarqueeEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(!consoleStyleSheet().isEmpty()); }

    // A step repaints the title's own rectangle: not the editor under it,
    // its metadata line or the rows of the list under the editor.
    void aStepPaintsTheTitleAlone()
    {
        OpenRow open(LongTitle);
        QVERIFY(open.title);
        QVERIFY(QFontMetrics(open.title->font()).horizontalAdvance(LongTitle) > open.title->width());
        PaintCounter list(open.view.viewport());
        PaintCounter editor(open.editor);
        PaintCounter metadata(open.editor->staticLabel());
        PaintCounter title(open.title);
        const int startX = open.title->getTextX();
        for (int step = 0; step < 5; ++step)
            tick(open.title);
        QCOMPARE(title.paints, 5);
        QCOMPARE(open.title->getTextX(), startX - 5);
        QCOMPARE(list.paints, 0);
        QCOMPARE(editor.paints, 0);
        QCOMPARE(metadata.paints, 0);
    }

    // The option frame over the row's right end is see-through between its
    // round buttons, so a step that touched the frame's area would paint
    // the frame and its buttons again, through the whole window. The title
    // line ends left of the frame (the row's text never runs under its
    // buttons): a step leaves the frame and the buttons alone, and the
    // title still moves.
    void aStepLeavesTheOptionFrameAlone()
    {
        OpenRow open(LongTitle);
        QVERIFY(open.title);
        QWidget *frame = open.view.optionFrame();
        QVERIFY(frame->isVisible());
        const QRect frameOnTitle(open.title->mapFrom(&open.view, frame->pos()), frame->size());
        QVERIFY2(frameOnTitle.left() > open.title->rect().right(),
            qPrintable(QStringLiteral("the title line runs to %1, the buttons start at %2")
                           .arg(open.title->rect().right())
                           .arg(frameOnTitle.left())));
        PaintCounter framePaints(frame);
        std::vector<std::unique_ptr<PaintCounter>> buttonPaints;
        for (QWidget *button : frame->findChildren<QWidget *>())
            buttonPaints.push_back(std::make_unique<PaintCounter>(button));
        PaintCounter title(open.title);
        const int startX = open.title->getTextX();
        for (int step = 0; step < 5; ++step)
            tick(open.title);
        QCOMPARE(open.title->getTextX(), startX - 5);
        QCOMPARE(title.paints, 5);
        QCOMPARE(framePaints.paints, 0);
        for (const auto &button : buttonPaints)
            QCOMPARE(button->paints, 0);
    }

    // The title line is laid out and drawn once for its text, not at each
    // step; a new text is laid out once more.
    void theTitleIsLaidOutOncePerText()
    {
        OpenRow open(LongTitle);
        QVERIFY(open.title);
        tick(open.title);
        const int layouts = open.title->textLayouts();
        QVERIFY(layouts >= 1);
        for (int step = 0; step < 20; ++step)
            tick(open.title);
        QCOMPARE(open.title->textLayouts(), layouts);
        open.title->setText(LongTitle + QStringLiteral(", and more"));
        tick(open.title);
        tick(open.title);
        QCOMPARE(open.title->textLayouts(), layouts + 1);
    }

    // The title line shows the title drawn over the editor's background at
    // its place, in every script the console's languages write: the same
    // pixels as the label drawing its text over the editor at each paint.
    // The line ends left of the option frame.
    void theTitleLineIsTheTitleOverTheEditor_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("steps");
        QTest::newRow("latin, at rest") << LongTitle << 0;
        QTest::newRow("latin, moved") << LongTitle << 7;
        QTest::newRow("french") << QStringLiteral("Le gardien du phare : édition restaurée, version française intégrale")
                                << 3;
        QTest::newRow("russian") << QStringLiteral("Смотритель маяка: полная реставрированная версия фильма") << 3;
        QTest::newRow("japanese") << QStringLiteral("灯台守 ディレクターズカット版 完全修復版 日本語字幕付き特別上映版") << 3;
        QTest::newRow("korean") << QStringLiteral("등대지기 감독판 완전 복원판 한국어 자막 상영 버전입니다, 원래 서곡과 해설 포함") << 3;
        QTest::newRow("chinese") << QStringLiteral("灯塔看守人 导演剪辑版 完整修复版 中文字幕放映版本 附原版序曲与评论音轨") << 3;
        QTest::newRow("czech") << QStringLiteral("Strážce majáku: režisérská restaurovaná verze s původní předehrou") << 3;
    }

    void theTitleLineIsTheTitleOverTheEditor()
    {
        QFETCH(QString, title);
        QFETCH(int, steps);
        OpenRow open(title);
        QVERIFY(open.title);
        CMarqueeLabel *label = open.title;
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(title) > label->width());
        for (int step = 0; step < steps; ++step)
            tick(label);
        // A grab of the editor paints the title once more: one more step.
        const QImage shown = open.editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x = label->getTextX();

        // The same editor with an empty title line, the title drawn over it
        // as a painter on the label draws it, within the label, which ends
        // left of the option frame.
        const QRect frameOnTitle(label->mapFrom(&open.view, open.view.optionFrame()->pos()),
                                 open.view.optionFrame()->size());
        QVERIFY2(frameOnTitle.left() > label->rect().right(),
            qPrintable(QStringLiteral("the title line runs to %1, the buttons start at %2")
                           .arg(label->rect().right())
                           .arg(frameOnTitle.left())));
        label->setText(QString());
        QImage expected = open.editor->grab().toImage().convertToFormat(QImage::Format_RGB32);
        PendrelTest::drawLabelText(expected, label, label->pos(), x,
                                   label->getTextY() + QFontInfo(label->font()).pointSize() / 2, title);
        PendrelTest::saveImage(shown, QStringLiteral("title-line-%1").arg(QTest::currentDataTag()));
        QCOMPARE(shown, expected);
    }
};

PENDREL_GUI_TEST_MAIN(TestMarqueeEditor)
#include "tst_marqueeeditor.moc"
