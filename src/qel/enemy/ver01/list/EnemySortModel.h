#pragma once

#include <QSortFilterProxyModel>

namespace qel::enemy::ver01::list {

// The order in which the catalogue table shows the records. It sorts only
// the columns that EnemyTableModel marks sortable and ignores a request for
// any other; column -1 gives the records' own order back. Its sorts are
// stable, so records of equal rank keep their file order.
class EnemySortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit EnemySortModel(QObject* parent = nullptr);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
};

} // namespace qel::enemy::ver01::list
