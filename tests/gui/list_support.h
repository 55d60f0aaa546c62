#pragma once

// Records and clicks shared by the enemy-list tab's tests.

#include <QAbstractItemView>
#include <QPoint>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qel/enemy/ListTree.h"
#include "qel/enemy/ver01/list/JsonEnemy.h"

namespace list_support {

using qel::enemy::ListList;
using qel::enemy::ListMap;
using qel::enemy::ListValue;
using qel::enemy::ver01::list::JsonEnemy;

inline ListMap skillMap(const char* name, ListValue timing, ListValue role, ListValue target,
                        ListValue range, ListValue limit, const char* function, ListList tags = {})
{
    return {{"name", name},      {"timing", std::move(timing)}, {"role", std::move(role)},
            {"target", std::move(target)}, {"range", std::move(range)}, {"limit", std::move(limit)},
            {"function", function}, {"tags", std::move(tags)}};
}

// A usable enemy of the list file's shape with two skills and two drops;
// `changes` replace or add keys.
inline JsonEnemy enemy(const char* name, int rank,
                       std::initializer_list<std::pair<const char*, ListValue>> changes = {})
{
    ListMap map{
        {"index_type", "エネミー"}, {"name", name}, {"ruby", "よみ"}, {"rank", "ノーマル"},
        {"character_rank", rank}, {"identification", 4}, {"strength", 2}, {"dexterity", 5},
        {"power", 3}, {"intelligence", 1}, {"avoid", 3}, {"avoid_dice", 0}, {"resist", -1},
        {"resist_dice", 2}, {"physical_defense", 14}, {"magic_defense", 12}, {"hit_point", 86},
        {"hate", 2}, {"action", 9}, {"move", 2}, {"fate", 1},
        {"contents", "一行目の解説。\r\n二行目の解説。"},
        {"tags", ListList{"人型", "鬼"}},
        {"skills", ListList{
            skillMap("爪", "メジャー", "命中", "単体", "至近", "シーン1回", "物理ダメージを与える。",
                     ListList{"白兵", "攻撃"}),
            skillMap("硬い皮", "常時", nullptr, nullptr, nullptr, nullptr, "防御+2。"),
        }},
        {"items", ListList{ListMap{{"dice", "固定"}, {"item", "皮（10G）"}},
                           ListMap{{"dice", "１～３"}, {"item", "牙（20G）"}}}},
    };
    for (const auto& [key, value] : changes) map.insert_or_assign(key, value);
    return JsonEnemy(std::make_shared<const ListMap>(std::move(map)));
}

// Records named "e0", "e1", ... with the given ranks, in this order.
inline std::vector<JsonEnemy> enemiesRanked(std::initializer_list<int> ranks)
{
    std::vector<JsonEnemy> records;
    for (int rank : ranks) {
        const std::string name = std::string("e").append(std::to_string(records.size()));
        records.push_back(enemy(name.c_str(), rank));
    }
    return records;
}

inline QPoint cellCentre(QAbstractItemView* view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

// A fresh view takes a lone double-click event as a first press; a real
// double click is a click followed by the double-click event.
inline void doubleClick(QAbstractItemView* view, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view->viewport(), button, {}, at);
    QTest::mouseDClick(view->viewport(), button, {}, at);
}

} // namespace list_support
