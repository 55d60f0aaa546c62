#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

namespace qel::enemy::ver01::list {

class JsonEnemy;

// The catalogue's rows: one per record, in the records' own (file) order.
// The records are only read; the model never reorders or changes them.
class EnemyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ColumnIndex { RankColumn = 0, NameColumn = 1, TagColumn = 2 };

    struct Column {
        const char* header;
        int width;
        // Only the rank orders the catalogue in a way a game master needs:
        // sorting by a name with its reading, or by a run of bracketed tags,
        // gives no order worth having, so those headers do not sort.
        bool sortable;
    };
    static constexpr std::array<Column, 3> columns{{
        // The rank column widens to fit its header when the table shows.
        {"ランク", 30, true},
        {"名称", 400, false},
        {"タグ", 300, false},
    }};
    static bool isSortable(int column);

    // `records` must outlive the model and never change.
    explicit EnemyTableModel(const std::vector<JsonEnemy>& records, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The role by which the rows sort: the rank as an int, so that it sorts
    // numerically.
    static constexpr int SortRole = Qt::UserRole;

    // The rank is shown in ASCII digits whatever the locale, like every
    // number in the texts, and is centred; a record without a rank shows an
    // empty cell.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const std::vector<JsonEnemy>& records;
    // Converted once: the view asks for these texts on every paint.
    std::vector<QString> names;
    std::vector<QString> tags;
};

} // namespace qel::enemy::ver01::list
