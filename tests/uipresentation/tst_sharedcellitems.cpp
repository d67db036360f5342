/*
 * Exercises CSharedCellItems by handing copy() a cell number, a key and a factory, then comparing
 * the items that come back with a freshly built one, with each other, or through a
 * QStandardItemModel. Items a test keeps are owned by unique_ptr, while appended ones belong to
 * the model. Where a model is filled, the CSharedCellItems lives in an inner scope that ends
 * before the checks, so the copies have to outlive it. The signal spies start after the rows are
 * in place and count only the later changes.
 */
#include "CSharedCellItems.h"
#include "ItemDataRoles.h"
#include "PendrelTestMain.h"

#include <QBrush>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <memory>

// Cells copied from a shared prototype: every role and flag as the
// prototype's, one prototype per cell and key, and a change to one copy
// reaching neither the other copies nor those made later.

namespace {

using MakeCell = std::function<QStandardItem *()>;

// The roles a list cell of the console may carry, the flags' own included.
const QList<int> &cellRoles()
{
    static const QList<int> roles = [] {
        // QStandardItem stores its flags as data under Qt::UserRole - 1, so comparing that role
        // also tells flags set explicitly from the defaults it reports when none are stored.
        QList<int> all {Qt::DisplayRole, Qt::EditRole, Qt::DecorationRole, Qt::ToolTipRole,
            Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole, Qt::CheckStateRole,
            Qt::UserRole - 1, Qt::UserRole + 1};
        // Relies on the roles from GroupHeaderRole to ClipErrorRole being numbered without gaps; a
        // role added outside that range is not compared.
        for (int role = GroupHeaderRole; role <= ClipErrorRole; ++role)
            all.append(role);
        return all;
    }();
    return roles;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the factory. The macro specialises a Qt template, so it
// has to stand at global scope.
Q_DECLARE_METATYPE(MakeCell)

class TestSharedCellItems : public QObject
{
    Q_OBJECT
private slots:
    void copiesAnswerAsThePrototype_data();
    void copiesAnswerAsThePrototype();
    void onePrototypePerCellAndKey();
    void aChangedCopyLeavesTheOthers();
    void checkStateSetOnlyWhenItDiffers_data();
    void checkStateSetOnlyWhenItDiffers();
};

void TestSharedCellItems::copiesAnswerAsThePrototype_data()
{
    QTest::addColumn<MakeCell>("make");
    QTest::newRow("check box") << MakeCell([] {
        auto *item = new QStandardItem;
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setData(Qt::Unchecked, Qt::CheckStateRole);
        return item;
    });
    QTest::newRow("icon without flags") << MakeCell([] {
        auto *item = new QStandardItem(
            QStringLiteral("<table><tr><td><img src=:/images/cplValid></td></tr></table>"));
        item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
        item->setData(true, BeingCheckedRole);
        // NoItemFlags is a stored zero, not a missing value: a copy that dropped it would fall
        // back to the default flags and become enabled and selectable.
        item->setFlags(Qt::NoItemFlags);
        return item;
    });
    QTest::newRow("colour") << MakeCell([] {
        auto *item = new QStandardItem;
        item->setData(QBrush(QColor(0x12, 0x34, 0x56), Qt::SolidPattern), Qt::BackgroundRole);
        return item;
    });
    // The display value must stay an int and not turn into the text "2".
    QTest::newRow("number") << MakeCell([] {
        auto *item = new QStandardItem;
        item->setData(2, Qt::DisplayRole);
        return item;
    });
    QTest::newRow("empty") << MakeCell([] { return new QStandardItem; });
}

void TestSharedCellItems::copiesAnswerAsThePrototype()
{
    QFETCH(MakeCell, make);
    // Built by calling the factory directly, so the reference never passes through
    // CSharedCellItems.
    const std::unique_ptr<QStandardItem> expected(make());
    CSharedCellItems shared;
    const std::unique_ptr<QStandardItem> first(shared.copy(1, QStringLiteral("key"), make));
    const std::unique_ptr<QStandardItem> second(shared.copy(1, QStringLiteral("key"), make));
    for (QStandardItem *copy : {first.get(), second.get()}) {
        QCOMPARE(copy->flags(), expected->flags());
        for (int role : cellRoles()) {
            // The type is compared first because QVariant calls numbers of different types equal,
            // such as an int 2 and a double 2.0.
            QCOMPARE(copy->data(role).metaType(), expected->data(role).metaType());
            QCOMPARE(copy->data(role), expected->data(role));
        }
        // A copy comes without children or a model, free for the caller to insert.
        QCOMPARE(copy->rowCount(), 0);
        QVERIFY(!copy->model());
    }
}

void TestSharedCellItems::onePrototypePerCellAndKey()
{
    CSharedCellItems shared;
    int made = 0;
    // The text carries the number of the call that made it, so it shows which prototype a copy
    // came from.
    auto make = [&made] {
        ++made;
        return new QStandardItem(QStringLiteral("text %1").arg(made));
    };
    const std::unique_ptr<QStandardItem> a(shared.copy(6, QStringLiteral("1"), make));
    const std::unique_ptr<QStandardItem> b(shared.copy(6, QStringLiteral("1"), make));
    QCOMPARE(made, 1);
    // The text itself is held once.
    QCOMPARE(b->text(), a->text());
    // Equal addresses prove more than equal characters: QString copies share one buffer until one
    // is written to, and constData() does not detach.
    QCOMPARE(b->text().constData(), a->text().constData());
    // Each request differs from the first in one half only, the key or the cell number, and each
    // must run the factory again: calls 2 and 3.
    const std::unique_ptr<QStandardItem> otherKey(shared.copy(6, QStringLiteral("2"), make));
    const std::unique_ptr<QStandardItem> otherCell(shared.copy(7, QStringLiteral("1"), make));
    QCOMPARE(made, 3);
    QCOMPARE(otherKey->text(), QStringLiteral("text 2"));
    QCOMPARE(otherCell->text(), QStringLiteral("text 3"));

    // Text cells: the text is the key and the display text.
    const std::unique_ptr<QStandardItem> kind(shared.text(7, QStringLiteral("feature")));
    const std::unique_ptr<QStandardItem> sameKind(shared.text(7, QStringLiteral("feature")));
    QCOMPARE(kind->text(), QStringLiteral("feature"));
    QCOMPARE(sameKind->text().constData(), kind->text().constData());
    const std::unique_ptr<QStandardItem> empty(shared.text(7, QString()));
    QCOMPARE(empty->text(), QString());
}

void TestSharedCellItems::aChangedCopyLeavesTheOthers()
{
    QStandardItemModel model;
    {
        CSharedCellItems shared;
        auto check = [&shared] {
            return shared.copy(0, QString(), [] {
                auto *item = new QStandardItem;
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setData(Qt::Unchecked, Qt::CheckStateRole);
                return item;
            });
        };
        // Row 0 stays untouched as the control; below, row 1 has its check state changed and row 2
        // its text.
        for (int row = 0; row < 3; ++row)
            model.appendRow({check(), shared.text(1, QStringLiteral("same"))});
    }
    // The prototypes are gone with their maker; the copies keep their roles.
    QCOMPARE(model.item(2, 1)->text(), QStringLiteral("same"));

    QSignalSpy changed(&model, &QStandardItemModel::dataChanged);
    model.item(1, 0)->setCheckState(Qt::Checked);
    model.item(2, 1)->setText(QStringLiteral("changed"));
    // Exactly one signal per edit, in the order of the edits; a third would mean that a change had
    // reached another cell.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model.index(2, 1));
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(model.item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(model.item(2, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(model.item(0, 1)->text(), QStringLiteral("same"));
    QCOMPARE(model.item(1, 1)->text(), QStringLiteral("same"));
    QCOMPARE(model.item(2, 1)->text(), QStringLiteral("changed"));
    QCOMPARE(model.item(1, 0)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);

    // Removing a row leaves the copies of the others whole.
    model.removeRow(0);
    // The former rows 1 and 2 have moved up to 0 and 1, so the checked box is now in row 0.
    QCOMPARE(model.item(0, 0)->checkState(), Qt::Checked);
    QCOMPARE(model.item(1, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(model.item(0, 1)->text(), QStringLiteral("same"));
}

// An invalid "held" stands for a cell with no check state stored; "changes" is the number of
// dataChanged signals expected.
void TestSharedCellItems::checkStateSetOnlyWhenItDiffers_data()
{
    QTest::addColumn<QVariant>("held");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("changes");
    QTest::newRow("unchecked, unchecked") << QVariant(int(Qt::Unchecked)) << int(Qt::Unchecked) << 0;
    QTest::newRow("unchecked, checked") << QVariant(int(Qt::Unchecked)) << int(Qt::Checked) << 1;
    QTest::newRow("checked, checked") << QVariant(int(Qt::Checked)) << int(Qt::Checked) << 0;
    QTest::newRow("checked, unchecked") << QVariant(int(Qt::Checked)) << int(Qt::Unchecked) << 1;
    // Guards against comparing the states as mere true or false: partly checked is not zero, yet
    // it differs from checked.
    QTest::newRow("partly, checked") << QVariant(int(Qt::PartiallyChecked)) << int(Qt::Checked) << 1;
    // A cell without a check state gets one, as with QStandardItem's own.
    QTest::newRow("none, unchecked") << QVariant() << int(Qt::Unchecked) << 1;
}

void TestSharedCellItems::checkStateSetOnlyWhenItDiffers()
{
    QFETCH(QVariant, held);
    QFETCH(int, state);
    QFETCH(int, changes);
    QStandardItemModel model;
    {
        CSharedCellItems shared;
        for (int row = 0; row < 2; ++row) {
            // Both rows use the same cell and key, so they share a prototype; only row 0 is
            // changed later.
            model.appendRow(shared.copy(0, QString(), [&held] {
                auto *item = new QStandardItem;
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                if (held.isValid())
                    item->setData(held, Qt::CheckStateRole);
                return item;
            }));
        }
    }
    QSignalSpy changed(&model, &QStandardItemModel::dataChanged);
    CSharedCellItems::setCheckState(model.item(0), Qt::CheckState(state));
    QCOMPARE(changed.count(), changes);
    // A missing state also reads as 0, the value of Qt::Unchecked, so for "none, unchecked" it is
    // the signal count above that shows a state was stored.
    QCOMPARE(model.item(0)->data(Qt::CheckStateRole).toInt(), state);
    // Row 1 must still hold the starting value, including none at all.
    QCOMPARE(model.item(1)->data(Qt::CheckStateRole), held);
}

PENDREL_TEST_MAIN(TestSharedCellItems)
#include "tst_sharedcellitems.moc"
