#pragma once

#include <QString>
#include <Qt>

#include <map>
#include <memory>
#include <utility>

class QStandardItem;

// Cells that many rows of a list have alike (a check box, a validity icon, a
// kind's colour or text) made as copies of one prototype item per cell and
// key. A copied QStandardItem shares its prototype's list of roles (an
// implicitly shared list) until one of the two is changed, so ten thousand
// rows with the same icon hold that icon's roles once. The copies answer
// every role exactly as the prototype does; the prototypes themselves are
// deleted with this object, the copies keep what they share.
class CSharedCellItems
{
public:
    CSharedCellItems();
    ~CSharedCellItems();
    CSharedCellItems(const CSharedCellItems &) = delete;
    CSharedCellItems &operator=(const CSharedCellItems &) = delete;

    // A new item alike to the prototype of (cell, key); make() builds the
    // prototype (a new QStandardItem) the first time the pair is asked for.
    template <typename Make> QStandardItem *copy(int cell, const QString &key, Make make)
    {
        std::unique_ptr<QStandardItem> &prototype = m_prototypes[std::make_pair(cell, key)];
        if (!prototype)
            prototype.reset(make());
        return copyOf(*prototype);
    }
    // A new item whose display text is text, shared with every other such
    // item of this cell and text.
    QStandardItem *text(int cell, const QString &text);
    // Sets the item's check state unless it holds that state already:
    // setting the same state again changes nothing a view sees, but would
    // give a copy roles of its own.
    static void setCheckState(QStandardItem *item, Qt::CheckState state);

private:
    static QStandardItem *copyOf(const QStandardItem &prototype);

    std::map<std::pair<int, QString>, std::unique_ptr<QStandardItem>> m_prototypes;
};
