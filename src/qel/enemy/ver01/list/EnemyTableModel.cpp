/*
 * Presents the records as a read-only table with rank, name and tag columns. The static column
 * list sets the column count, the headers and which columns can sort. Names and tag runs are
 * converted once in the constructor, while ranks are read from the records on each request, as
 * text for display and as an int through SortRole for the sort proxy.
 */
#include "qel/enemy/ver01/list/EnemyTableModel.h"

#include "qel/enemy/ver01/list/JsonEnemy.h"

namespace qel::enemy::ver01::list {

bool EnemyTableModel::isSortable(int column)
{
    // The bounds check comes first, so any column outside the list, such as -1, counts as not
    // sortable and never indexes the array.
    return column >= 0 && column < static_cast<int>(columns.size()) && columns[column].sortable;
}

EnemyTableModel::EnemyTableModel(const std::vector<JsonEnemy>& records, QObject* parent)
    : QAbstractTableModel(parent), records(records)
{
    // The cached vectors line up with the records by row index, and data depends on that match.
    names.reserve(records.size());
    tags.reserve(records.size());
    for (const JsonEnemy& record : records) {
        names.push_back(QString::fromStdString(record.getName()));
        tags.push_back(QString::fromStdString(record.getTags()));
    }
}

int EnemyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(records.size());
}

int EnemyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant EnemyTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes that belong to another model or that have a parent before the row is used to
    // index the vectors.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    if (role == SortRole && index.column() == RankColumn) {
        // An int rather than text, so rank 10 sorts after 9 instead of between 1 and 2.
        if (const auto rank = records[row].getRank()) return static_cast<int>(*rank);
        return {};
    }
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case RankColumn:
            // A string, or the view would write the digits of the locale.
            if (const auto rank = records[row].getRank()) return QString::number(*rank);
            return {};
        case NameColumn: return names[row];
        case TagColumn: return tags[row];
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == RankColumn) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return {};
}

QVariant EnemyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers inside the column list come from the table; anything else
    // gets the base class answer.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < static_cast<int>(columns.size())) {
        return QString::fromUtf8(columns[section].header);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace qel::enemy::ver01::list
