/*
 * Compares the whole clipboard text of a default enemy, ARMOROR CR 1 NORMAL DEMI_HUMAN, with the
 * expected sheet character for character, down to the closing blank line.
 */
#include "qel/enemy/model/Enemy.h"

#include <gtest/gtest.h>

#include <string>

namespace qel::enemy::model {
namespace {

TEST(EnemyText, DefaultEnemyMatchesTheSheetByteForByte)
{
    // No automatic-skill section appears, since that list is empty here.
    const std::string expected =
        "Type-1 アーマラー\n"
        "［人型］\n"
        "【ランク】CR1\n"
        "【識別難易度】5\n"
        "【STR】2\n"
        "【DEX】1\n"
        "【POW】1\n"
        "【INT】1\n"
        "【回避】1+2D\n"
        "【抵抗】1+2D\n"
        "【物理防御力】10\n"
        "【魔法防御力】3\n"
        "【最大HP】56\n"
        "【ヘイト倍率】×1\n"
        "【行動力】1\n"
        "【移動力】2\n"
        "【因果力】0\n"
        "ドロップ期待値：23G\n"
        "▼特技実装例\n"
        "基本攻撃手段＿［白兵攻撃］＿メジャー＿対決 (4+2D / 回避)＿単体＿至近＿対象に［12+2D］の物理ダメージを与える。\n"
        "\n";
    EXPECT_EQ(Enemy().createClipboardData(), expected);
}

} // namespace
} // namespace qel::enemy::model
