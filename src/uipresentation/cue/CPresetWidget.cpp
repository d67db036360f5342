/*
 * Holds the pages that createPresetPages makes, deals the macro names out to them in list order
 * and passes the lock state on to each page.
 */
#include "CPresetWidget.h"

#include "CPresetPage.h"

namespace {
constexpr int FirstPageRows = 3;
constexpr int OtherPageRows = 4;
} // namespace

CPresetWidget::CPresetWidget(int pageCount)
    : m_pageCount(pageCount)
{
}

QList<CPresetPage *> CPresetWidget::createPresetPages()
{
    for (int page = 0; page < m_pageCount; ++page)
        m_pages.append(new CPresetPage(nullptr));
    return m_pages;
}

void CPresetWidget::updatePresetPages(int, int columns, const QStringList &macros)
{
    int number = 1;
    int next = 0;
    for (int page = 0; page < m_pages.size(); ++page) {
        const int rows = page == 0 ? FirstPageRows : OtherPageRows;
        // With 2 columns and 10 macros, the first page takes numbers 1 to 6 and the second 7 to
        // 10; pages after that get an empty list, which clears their old buttons.
        const QStringList taken = next < macros.size() ? macros.mid(next, rows * columns) : QStringList();
        m_pages.at(page)->updatePresetPage(rows, columns, taken, number, nullptr);
        number += int(taken.size());
        next += int(taken.size());
    }
}

void CPresetWidget::lock()
{
    for (CPresetPage *page : std::as_const(m_pages))
        page->lock();
}

void CPresetWidget::unlock()
{
    for (CPresetPage *page : std::as_const(m_pages))
        page->unlock();
}
