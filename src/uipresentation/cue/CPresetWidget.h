#pragma once

#include <QList>
#include <QStringList>

class CPresetPage;

// Makes the preset pages and spreads the projector's macros over them: the
// first page holds three rows, every other page four; the buttons are
// numbered by the macro's position in the list. Macros beyond the last
// page's cells are not shown.
class CPresetWidget
{
public:
    explicit CPresetWidget(int pageCount);

    // New pages without parent; the caller's tab widget takes them.
    QList<CPresetPage *> createPresetPages();
    // Rebuilds every page; rows is not used (3 on the first page, else 4).
    void updatePresetPages(int rows, int columns, const QStringList &macros);
    void lock();
    void unlock();

private:
    QList<CPresetPage *> m_pages;
    int m_pageCount;
};
