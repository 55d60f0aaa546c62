/*
 * Lets a sort through only for columns that EnemyTableModel marks sortable, and compares rows by
 * its SortRole.
 */
#include "qel/enemy/ver01/list/EnemySortModel.h"

#include "qel/enemy/ver01/list/EnemyTableModel.h"

namespace qel::enemy::ver01::list {

EnemySortModel::EnemySortModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(EnemyTableModel::SortRole);
}

void EnemySortModel::sort(int column, Qt::SortOrder order)
{
    // Column -1 still passes, which restores the source order.
    if (column >= 0 && !EnemyTableModel::isSortable(column)) return;
    QSortFilterProxyModel::sort(column, order);
}

} // namespace qel::enemy::ver01::list
