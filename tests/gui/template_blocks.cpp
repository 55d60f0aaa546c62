// The basic-data block and the two skill blocks: what they show of an enemy,
// and that a refresh leaves nothing of the previous one behind.
#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/ver01/template/ArrangeSkillControler.h"
#include "qel/enemy/ver01/template/BasicDataController.h"
#include "qel/enemy/ver01/template/DefaultSkillControler.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace qel::enemy::model;
using namespace qel::enemy::ver01::template_;

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString optional(const OptionalText& s)
{
    // An absent part maps to an empty QString, which is what an empty cell shows.
    return s ? text(*s) : QString();
}

QString labelText(QWidget* pane, const char* name)
{
    auto* label = pane->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives a marker naming it, so the failure says which label was absent.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// Texts of the head cells of a pane, in layout order.
QStringList heads(QWidget* pane)
{
    QStringList texts;
    // Only items of the pane's own grid are walked, in the order they were added. Heads inside
    // nested panes are not collected, and value cells are skipped because they are not named
    // "head".
    auto* layout = static_cast<QGridLayout*>(pane->layout());
    for (int i = 0; i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        if (w && w->objectName() == QStringLiteral("head")) texts << w->findChild<QLabel*>()->text();
    }
    return texts;
}

QList<QWidget*> skillPanes(QWidget* block)
{
    // Searches recursively, so panes placed inside the block's layout cells are found too.
    return block->findChildren<QWidget*>(QStringLiteral("skillPane"));
}

using Setup = std::function<void(Enemy&)>;

void gimicBoss2(Enemy& e)
{
    e.setRace(Race::GIMIC);
    e.setRank(EnemyRank::BOSS2);
}

void goblin2Supporter(Enemy& e)
{
    e.setTemplate(TemplateData::get(EnemyType::SUPPORTER));
    e.setNarrowRace(&qel::enemy::model::narrow::Goblin2::instance());
}

void cr23Boss1Healer(Enemy& e)
{
    e.setCharacterRank(23);
    e.setRank(EnemyRank::BOSS1);
    e.setNotoriety(Notoriety::R7);
    e.setTemplate(TemplateData::get(EnemyType::HEALER));
    e.setRace(Race::UNDEAD);
}

// A block 4 that shows given skills instead of the enemy's.
class FixedArrange : public ArrangeSkillControler {
public:
    // The base constructor already builds panes from the enemy's own skills, as its direct use
    // below shows, and a virtual call made there cannot reach this skills(). Calling setOverview
    // here, after list is set, rebuilds the panes from list.
    FixedArrange(const Enemy& enemy, SkillList list) : ArrangeSkillControler(enemy), list(std::move(list))
    {
        setOverview();
    }

protected:
    SkillList skills() const override { return list; }

private:
    SkillList list;
};

} // namespace

// QTest::addColumn<Setup> needs the std::function type registered with the meta-type system.
Q_DECLARE_METATYPE(Setup)

class BlocksTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test function in this class.
    void initTestCase() { qel::enemy::EtvUtil::loadNarrowRaceClasses(); }

    void basicDataShowsPlaceholdersUntilTheFirstRefresh()
    {
        Enemy enemy;
        BasicDataController basic(enemy);
        // setOverview has not been called, so the pane still shows its built-in placeholder texts.
        QWidget* pane = basic.getPane();
        QCOMPARE(labelText(pane, "titleLabel"), QStringLiteral("エネミータイトル"));
        QCOMPARE(labelText(pane, "tagLabel"), QStringLiteral("ランク：30    タグ：［ボス］［自然］［冷気］"));
        for (const char* name : {"strLabel", "dexLabel", "powLabel", "intLabel", "avoidLabel", "resistLabel",
                                 "physicalDefenseLabel", "magicDefenseLabel", "hitPointLabel", "hateLabel",
                                 "actionLabel", "moveLabel", "fateLabel", "goldLabel"}) {
            QCOMPARE(labelText(pane, name), QStringLiteral("999"));
        }
        // Fourteen labelled heads, then two unnamed fillers that complete the last row.
        QCOMPARE(heads(pane),
                 (QStringList{"STR", "DEX", "POW", "INT", "回避", "抵抗", "物理防御力", "魔法防御力", "最大HP",
                              "ヘイト倍率", "行動力", "移動力", "因果力", "ドロップ期待値", "", ""}));
    }

    void basicDataShowsTheEnemy_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("tagLine");
        // Each row pairs an enemy change with its expected tag line. An empty tag line means that
        // row checks only the line built from the getters.
        QTest::newRow("default") << Setup([](Enemy&) {})
                                 << QStringLiteral("ランク：1    タグ：［人型］   識別難易度：5");
        QTest::newRow("GIMIC BOSS2")
            << Setup(gimicBoss2) << QStringLiteral("ランク：1    タグ：［ボス］［ギミック］［物品］   識別難易度：5");
        QTest::newRow("Goblin2 SUPPORTER")
            << Setup(goblin2Supporter) << QStringLiteral("ランク：1    タグ：［人型］［ゴブリン］   識別難易度：5");
        QTest::newRow("CR 23 BOSS1 HEALER R7") << Setup(cr23Boss1Healer) << QString();
    }

    void basicDataShowsTheEnemy()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, tagLine);
        Enemy enemy;
        BasicDataController basic(enemy);
        // The change comes after the controller is built and before the refresh, so setOverview
        // must read the enemy's current state.
        setup(enemy);
        basic.setOverview();
        QWidget* pane = basic.getPane();

        // The expected line is assembled from the enemy's own getters. For the default enemy it is
        // rank 1, the tag ［人型］ and difficulty 5.
        QString expectedTags = QStringLiteral("ランク：%1    タグ：").arg(enemy.getCharacterRank());
        for (const std::string& tag : enemy.getTags()) expectedTags += "［" + text(tag) + "］";
        expectedTags += "   識別難易度：" + text(enemy.getNotorietyLabel());
        QCOMPARE(labelText(pane, "tagLabel"), expectedTags);
        if (!tagLine.isEmpty()) QCOMPARE(labelText(pane, "tagLabel"), tagLine);

        QCOMPARE(labelText(pane, "titleLabel"), text(std::string(enemy.getType()->label())));
        const struct {
            const char* name;
            QString value;
        } values[] = {
            {"strLabel", QString::number(enemy.getStr())},
            {"dexLabel", QString::number(enemy.getDex())},
            {"powLabel", QString::number(enemy.getPow())},
            {"intLabel", QString::number(enemy.getInt())},
            {"avoidLabel", text(enemy.getAvoidLabel())},
            {"resistLabel", text(enemy.getResistLabel())},
            {"physicalDefenseLabel", QString::number(enemy.getPhysicalDefense())},
            {"magicDefenseLabel", QString::number(enemy.getMagicDefense())},
            {"hitPointLabel", QString::number(enemy.getHitPoint())},
            {"hateLabel", text(enemy.getHateLabel())},
            {"actionLabel", QString::number(enemy.getAction())},
            {"moveLabel", QString::number(enemy.getMove())},
            {"fateLabel", QString::number(enemy.getFate())},
            {"goldLabel", QString::number(enemy.getGold()) + QStringLiteral("G")},
        };
        for (const auto& v : values) QCOMPARE(labelText(pane, v.name), v.value);

        // A second refresh without a change shows the same.
        const QString before = labelText(pane, "tagLabel") + labelText(pane, "goldLabel");
        // A refresh must replace the label texts, not add to them; a repeated tag line or gold
        // value would break the equality.
        basic.setOverview();
        QCOMPARE(labelText(pane, "tagLabel") + labelText(pane, "goldLabel"), before);
        // The fillers of the last row stay empty.
        QCOMPARE(heads(pane).mid(14), (QStringList{"", ""}));
    }

    void basicDataColumnSixFitsTheIntHead()
    {
        Enemy enemy;
        BasicDataController basic(enemy);
        basic.setOverview();
        QWidget* pane = basic.getPane();
        // The pane is shown and exposed so that the grid gives real widths to its cells.
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
        auto* layout = static_cast<QGridLayout*>(pane->layout());
        // In rows 2 to 5, column 6 must be at least 85 wide and column 0 at least 80.
        for (int row = 2; row <= 5; ++row) {
            QVERIFY(layout->itemAtPosition(row, 6)->widget()->width() >= 85);
            QVERIFY(layout->itemAtPosition(row, 0)->widget()->width() >= 80);
        }
    }

    void automaticSkillsBlockIsEmptyWithoutSkills()
    {
        Enemy enemy;
        QVERIFY(enemy.getDefaultSkills().empty());
        DefaultSkillControler block(enemy);
        // With no skills, nothing is built: no layout items and no child widgets, not even the
        // section title.
        QCOMPARE(block.getPane()->layout()->count(), 0);
        QVERIFY(block.getPane()->findChildren<QWidget*>().isEmpty());
    }

    void skillBlocksShowOnePanePerSkill_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("default") << Setup([](Enemy&) {});
        QTest::newRow("GIMIC BOSS2") << Setup(gimicBoss2);
        QTest::newRow("Goblin2 SUPPORTER") << Setup(goblin2Supporter);
        QTest::newRow("CR 23 BOSS1 HEALER") << Setup(cr23Boss1Healer);
    }

    void skillBlocksShowOnePanePerSkill()
    {
        QFETCH(Setup, setup);
        Enemy enemy;
        setup(enemy);
        DefaultSkillControler automatic(enemy);
        ArrangeSkillControler examples(enemy);

        const SkillList defaults = enemy.getDefaultSkills();
        const QList<QWidget*> defaultPanes = skillPanes(automatic.getPane());
        QCOMPARE(defaultPanes.size(), qsizetype(defaults.size()));
        auto* defaultTitle = automatic.getPane()->findChild<QLabel*>(QStringLiteral("sectionTitle"));
        // The title exists exactly when there is at least one automatic skill.
        QCOMPARE(defaultTitle != nullptr, !defaults.empty());
        if (defaultTitle) QCOMPARE(defaultTitle->text(), QStringLiteral("▼自動取得特技"));
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            QWidget* pane = defaultPanes[qsizetype(i)];
            QCOMPARE(labelText(pane, "name"), optional(defaults[i].getName()));
            QCOMPARE(labelText(pane, "timing"), optional(defaults[i].getTiming()));
            QCOMPARE(labelText(pane, "function"), optional(defaults[i].getFunction()));
            QCOMPARE(heads(pane), (QStringList{"名称", "タイミング", "タグ", "効果"}));
        }

        const SkillList arranged = enemy.getArrangeSkills();
        const QList<QWidget*> arrangePanes = skillPanes(examples.getPane());
        // Every setup in the table gives at least one example skill, so the loop below always
        // runs.
        QVERIFY(!arranged.empty());
        QCOMPARE(arrangePanes.size(), qsizetype(arranged.size()));
        QCOMPARE(examples.getPane()->findChild<QLabel*>(QStringLiteral("sectionTitle"))->text(),
                 QStringLiteral("▼特技実装例"));
        auto* layout = static_cast<QGridLayout*>(examples.getPane()->layout());
        for (std::size_t i = 0; i < arranged.size(); ++i) {
            // Panes follow the list, rows 1 to n under the title.
            QWidget* pane = layout->itemAtPosition(int(i) + 1, 0)->widget();
            const EnemySkill& skill = arranged[i];
            QCOMPARE(labelText(pane, "name"), optional(skill.getName()));
            QCOMPARE(labelText(pane, "timing"), optional(skill.getTiming()));
            QCOMPARE(labelText(pane, "role"), optional(skill.getRole()));
            QCOMPARE(labelText(pane, "target"), optional(skill.getTarget()));
            QCOMPARE(labelText(pane, "range"), optional(skill.getRange()));
            QCOMPARE(labelText(pane, "limit"), optional(skill.getLimit()));
            QCOMPARE(labelText(pane, "function"), optional(skill.getFunction()));
            QString tags;
            // getTags is dereferenced here, so these enemies' skills are expected to carry a tag
            // list.
            for (const std::string& tag : *skill.getTags()) tags += "［" + text(tag) + "］";
            QCOMPARE(labelText(pane, "tags"), tags);
        }
    }

    void refreshLeavesNoStalePanes()
    {
        Enemy enemy;
        gimicBoss2(enemy);
        DefaultSkillControler automatic(enemy);
        ArrangeSkillControler examples(enemy);
        // A GIMIC BOSS2 enemy has exactly one automatic skill.
        QCOMPARE(skillPanes(automatic.getPane()).size(), 1);
        // A QPointer becomes null when its widget is deleted, so the checks after the refresh
        // prove the old panes were destroyed, not just hidden.
        QPointer<QWidget> oldDefault = skillPanes(automatic.getPane()).front();
        QPointer<QWidget> oldArrange = skillPanes(examples.getPane()).front();
        const qsizetype arrangeBefore = skillPanes(examples.getPane()).size();

        // After this change the enemy has no automatic skills and fewer example skills than
        // before.
        enemy.setRace(Race::DEMI_HUMAN);
        enemy.setRank(EnemyRank::NORMAL);
        automatic.setOverview();
        examples.setOverview();

        QVERIFY(oldDefault.isNull());
        QVERIFY(oldArrange.isNull());
        QCOMPARE(automatic.getPane()->layout()->count(), 0);
        QCOMPARE(skillPanes(examples.getPane()).size(), qsizetype(enemy.getArrangeSkills().size()));
        QVERIFY(skillPanes(examples.getPane()).size() < arrangeBefore);
        // The refresh must keep exactly one section title, neither dropping it nor adding another.
        QCOMPARE(examples.getPane()->findChildren<QLabel*>(QStringLiteral("sectionTitle")).size(), 1);
    }

    void absentPartsShowEmptyCells()
    {
        Enemy enemy;
        // Only a name and a timing are given; every other part is absent.
        EnemySkill bare(std::string("近衛兵配置"), std::string("常時"));
        EnemySkill tagged(std::string("二重攻撃"));
        tagged.addTag({"白兵攻撃", "魔法攻撃"});
        EnemySkill untagged(std::string("無印"));
        // An explicit null tag list must show the same empty tags cell as a skill that was given
        // no tags.
        untagged.setTags(nullptr);
        FixedArrange block(enemy, {bare, tagged, untagged});

        const QList<QWidget*> panes = skillPanes(block.getPane());
        QCOMPARE(panes.size(), 3);
        for (const char* part : {"role", "target", "range", "limit", "function"}) {
            QCOMPARE(labelText(panes[0], part), QString());
        }
        // The head row stays complete even when most of the values are empty.
        QCOMPARE(heads(panes[0]),
                 (QStringList{"名称", "タグ", "タイミング", "判定", "対象", "射程", "制限", "効果"}));
        QCOMPARE(labelText(panes[1], "tags"), QStringLiteral("［白兵攻撃］［魔法攻撃］"));
        QCOMPARE(labelText(panes[0], "tags"), QString());
        QCOMPARE(labelText(panes[2], "tags"), QString());
    }

    void exampleBlockKeepsItsTitleWhenEmpty()
    {
        Enemy enemy;
        FixedArrange block(enemy, {});
        // With no skills, the only layout item is the section title.
        QCOMPARE(block.getPane()->layout()->count(), 1);
        QCOMPARE(block.getPane()->findChild<QLabel*>(QStringLiteral("sectionTitle"))->text(),
                 QStringLiteral("▼特技実装例"));
    }

    void longEffectsWrapInsideTheirCell_data()
    {
        QTest::addColumn<QString>("effect");
        // Three kinds of long text: Japanese without spaces, a single unbroken run of 300 ASCII
        // letters, and short words separated by spaces.
        QTest::newRow("Japanese") << QString(QStringLiteral("対象に［12+2D］の物理ダメージを与える。")).repeated(6);
        QTest::newRow("ASCII without spaces") << QString(300, QLatin1Char('A'));
        QTest::newRow("ASCII words") << QStringLiteral("word ").repeated(80);
    }

    void longEffectsWrapInsideTheirCell()
    {
        QFETCH(QString, effect);
        Enemy enemy;
        EnemySkill skill(std::string("長文"), std::string("常時"));
        skill.setFunction(effect.toStdString());
        FixedArrange block(enemy, {skill});
        block.getPane()->show();
        QVERIFY(QTest::qWaitForWindowExposed(block.getPane()));

        auto* label = skillPanes(block.getPane()).front()->findChild<QLabel*>(QStringLiteral("function"));
        auto* cell = label->parentWidget();
        // The label's maximum width is the 694 cell width less 14, which keeps the text inside the
        // cell.
        QCOMPARE(label->maximumWidth(), 694 - 14);
        // The tag cell's span above widens the columns a little past 694.
        QVERIFY(cell->width() >= 694);
        // The label must end at least 5 pixels inside the cell's right edge, so no text spills
        // over.
        QVERIFY(label->geometry().right() < cell->width() - 5);
        QVERIFY(cell->height() > 24);
        // At least two lines tall, which shows the text wrapped instead of being cut off.
        QVERIFY(label->height() >= 2 * label->fontMetrics().height());
        QVERIFY(label->height() <= cell->height() - 10);
    }
};

QTEST_MAIN(BlocksTest)
#include "template_blocks.moc"
