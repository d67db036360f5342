/*
 * Steps the content page through its three lists and prints one line of timings for each.
 * startStep() sets the marks back, restarts the clock and presses; from then on eventFilter()
 * notes the first paint with rows and probe() looks for stalls and decides when the step is over.
 * endStep() prints the figures and queues the next startStep(), or calls m_done after the Keys
 * step or a step that failed. All times are nanoseconds on m_clock, counted from the step's press.
 */
#include "BenchContentWalk.h"

#include "BenchConsoleFigures.h"
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomView.h"
#include "CKdmWidget.h"
#include "CProgressIndicator.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 MsNs = 1000000;

// Hidden or disabled buttons of the same name are passed over, as click() does nothing on a
// disabled one. Null when none qualifies.
QAbstractButton *pageButton(const QString &objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>(objectName)) {
            if (button->isVisible() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

} // namespace

// The first step starts in here, so when the button or the page is not found, done runs before the
// constructor returns.
BenchContentWalk::BenchContentWalk(CCentralWidget *pages, std::function<void()> done)
    : m_pages(pages)
    , m_done(std::move(done))
{
    // Late turns are what is measured, so the timer should add as little lateness of its own as it
    // can.
    m_probe.setTimerType(Qt::PreciseTimer);
    connect(&m_probe, &QTimer::timeout, this, &BenchContentWalk::probe);
    m_clock.start();
    startStep();
}

const char *BenchContentWalk::stepName(Step step)
{
    switch (step) {
    case Step::Content:
        return "content";
    case Step::Clips:
        return "clips";
    case Step::Keys:
        return "keys";
    case Step::Done:
        break;
    }
    return "done";
}

void BenchContentWalk::startStep()
{
    // -1 stands for not painted yet.
    m_firstPaintNs = -1;
    m_paintPending = false;
    m_answered = false;
    m_longestStallNs = 0;
    m_longestStallEndNs = 0;
    m_clock.restart();
    // Turns count from the press, so the press itself is measured: if click() holds the thread for
    // 120 ms, the first probe sees a stall of 115 ms.
    m_lastTurnNs = 0;
    m_lastHoldUpEndNs = 0;
    m_probe.start(ProbeMs);
    if (m_step == Step::Content) {
        QAbstractButton *content = pageButton(QStringLiteral("m_contentBrowserButton"));
        if (!content) {
            std::fprintf(stderr, "bench_consolecontent: no Content button\n");
            endStep(true);
            return;
        }
        content->click();
        m_page = qobject_cast<CContentBrowserWidget *>(m_pages->page(smsConstants::content_widget_index));
        if (!m_page) {
            std::fprintf(stderr, "bench_consolecontent: no content page\n");
            endStep(true);
            return;
        }
        // Installed once for all three lists, for the later steps too; each list must hold a
        // CCustomView by now.
        const QList<QObject *> lists = {m_page->showList(), m_page->cplList(), m_page->kdmList()};
        for (QObject *list : lists)
            list->findChild<CCustomView *>()->viewport()->installEventFilter(this);
        return;
    }
    // The tab's list answering (or failing) after the press counts.
    const auto mark = [this] { m_answered = true; };
    // Connected before the tab changes, so that an answer given during setCurrentIndex() is not
    // missed.
    if (m_step == Step::Clips) {
        m_answers = {connect(m_page->cplList(), &CCplWidget::signalViewRefreshed, this, mark),
                     connect(m_page->cplList(), &CCplWidget::signalViewRefreshFailed, this, mark)};
        m_page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
    } else {
        m_answers = {connect(m_page->kdmList(), &CKdmWidget::signalViewRefreshed, this, mark),
                     connect(m_page->kdmList(), &CKdmWidget::signalViewRefreshFailed, this, mark)};
        m_page->tabs()->setCurrentIndex(CContentBrowserWidget::KdmTab);
    }
}

bool BenchContentWalk::answered() const
{
    if (!m_page)
        return false;
    // No signal is connected in this step; the hidden progress indicator stands for the answer.
    if (m_step == Step::Content)
        return !m_page->progressIndicator()->isVisible();
    return m_answered;
}

// The viewport of the tab now in front, or null while another page shows; paints of the other
// lists are told apart by it.
QWidget *BenchContentWalk::stepViewport() const
{
    if (!m_page || m_pages->currentIndex() != smsConstants::content_widget_index)
        return nullptr;
    QWidget *list = m_page->tabs()->currentWidget();
    CCustomView *view = list ? list->findChild<CCustomView *>() : nullptr;
    return view ? view->viewport() : nullptr;
}

// Keeps the paint of a still empty list from counting as the first one.
bool BenchContentWalk::stepListHasRows() const
{
    QWidget *viewport = stepViewport();
    auto *view = viewport ? qobject_cast<CCustomView *>(viewport->parentWidget()) : nullptr;
    return view && view->model() && view->model()->rowCount() > 0;
}

bool BenchContentWalk::eventFilter(QObject *watched, QEvent *event)
{
    // The end of the paint is the next turn of the event loop.
    if (event->type() == QEvent::Paint && m_firstPaintNs < 0 && !m_paintPending && watched == stepViewport()
        && stepListHasRows()) {
        // One queued call is enough; further paints before it runs are ignored.
        m_paintPending = true;
        QTimer::singleShot(0, this, [this] {
            m_paintPending = false;
            if (m_firstPaintNs < 0)
                m_firstPaintNs = m_clock.nsecsElapsed();
        });
    }
    return QObject::eventFilter(watched, event);
}

void BenchContentWalk::probe()
{
    const qint64 now = m_clock.nsecsElapsed();
    // With the last turn at 100 ms and this one at 165 ms the stall is 60 ms. That is over
    // QuietGapMs, so quiet is counted anew from 165 ms and reached at 1165 ms at the earliest.
    const qint64 stall = now - m_lastTurnNs - ProbeMs * MsNs;
    m_lastTurnNs = now;
    if (stall > m_longestStallNs) {
        m_longestStallNs = stall;
        m_longestStallEndNs = now;
    }
    if (stall >= QuietGapMs * MsNs)
        m_lastHoldUpEndNs = now;
    // A list that never paints a row never gets quiet and runs into the step limit.
    if (m_firstPaintNs >= 0 && answered() && now - std::max(m_lastHoldUpEndNs, m_firstPaintNs) >= QuietForMs * MsNs) {
        endStep(false);
        // Without this return the limit below could end the same step twice.
        return;
    }
    if (now >= StepLimitMs * MsNs)
        endStep(true);
}

void BenchContentWalk::endStep(bool timedOut)
{
    m_probe.stop();
    for (const QMetaObject::Connection &answer : std::as_const(m_answers))
        disconnect(answer);
    m_answers.clear();
    const double quietMs = timedOut ? -1.0 : double(std::max(m_lastHoldUpEndNs, m_firstPaintNs)) / MsNs;
    std::printf("bench-mark step-%s %.1f %.1f %.1f %ld %ld\n", stepName(m_step),
                m_firstPaintNs < 0 ? -1.0 : double(m_firstPaintNs) / MsNs, quietMs,
                double(m_longestStallNs) / MsNs, BenchConsoleFigures::residentKilobytes(),
                BenchConsoleFigures::peakKilobytes());
    // Sends the line out at once even when stdout is a pipe, before m_done runs.
    std::fflush(stdout);
    // For a profiler's record on the same clock (CLOCK_MONOTONIC, to the
    // millisecond): when the longest stall ended, and how long it held.
    if (qEnvironmentVariableIsSet("PENDREL_BENCH_STALL_TIMES"))
        std::fprintf(stderr, "bench-stall %s ends %.3f held %.1f ms\n", stepName(m_step),
                     double(m_clock.msecsSinceReference()) / 1e3 + double(m_longestStallEndNs) / 1e9,
                     double(m_longestStallNs) / MsNs);
    // A failed step ends the whole walk, as the later steps need the page the Content step found.
    if (timedOut || m_step == Step::Keys) {
        m_step = Step::Done;
        m_done();
        return;
    }
    m_step = m_step == Step::Content ? Step::Clips : Step::Keys;
    // The next press comes from the event loop, as an operator's would.
    QTimer::singleShot(0, this, [this] { startStep(); });
}
