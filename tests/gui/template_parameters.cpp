// The parameters block: six choice boxes, what each handler writes into the
// enemy, and the order in which the display blocks are refreshed.
#include "choice_support.h"

#include "qel/enemy/EtvUtil.h"
#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/model/narrow/Kobold.h"
#include "qel/enemy/model/narrow/Ogre.h"
#include "qel/enemy/model/narrow/Ratman.h"
#include "qel/enemy/model/narrow/Sahagin.h"
#include "qel/enemy/ver01/template/ArrangeSkillControler.h"
#include "qel/enemy/ver01/template/BasicDataController.h"
#include "qel/enemy/ver01/template/DefaultSkillControler.h"
#include "qel/enemy/ver01/template/ParameterController.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

using namespace qel::enemy::model;
using namespace qel::enemy::ver01::template_;

namespace {

// What a display block saw of the enemy when it was told to refresh.
struct Refresh {
    // A one-character code lets blocks() turn a log into a string such as "BDA".
    char block; // B basic data, D automatic skills, A example skills
    // The race, rank and type are the enemy's constant pointers at the moment of the refresh,
    // compared by address.
    const Race* race;
    const EnemyRank* rank;
    const EnemyType* type;
    bool goblin; // the enemy has a goblin small race
};

using Log = std::vector<Refresh>;

// Takes a snapshot at the moment setOverview runs, so each entry shows what that block saw
// mid-sequence, not the final state.
void record(Log& log, char block, const Enemy& enemy)
{
    const TagList tags = enemy.getTags();
    // Goblin is detected by the tag text in the enemy's tag list, not by reading the small race.
    const bool goblin = std::find(tags.begin(), tags.end(), "ゴブリン") != tags.end();
    log.push_back({block, enemy.getRace(), enemy.getRank(), enemy.getType(), goblin});
}

// Concatenates the codes in call order, e.g. entries B, D, A give "BDA".
QString blocks(const Log& log)
{
    QString text;
    for (const Refresh& r : log) text += QLatin1Char(r.block);
    return text;
}

// Records first and then delegates, so log order equals refresh order. It keeps its own reference
// to the enemy for record(). Both the enemy and the log must outlive it.
class RecordingBasic : public BasicDataController {
public:
    RecordingBasic(const Enemy& enemy, Log& log) : BasicDataController(enemy), enemy(enemy), log(log) {}
    void setOverview() override
    {
        record(log, 'B', enemy);
        BasicDataController::setOverview();
    }

private:
    const Enemy& enemy;
    Log& log;
};

class RecordingDefault : public DefaultSkillControler {
public:
    RecordingDefault(const Enemy& enemy, Log& log) : DefaultSkillControler(enemy), log(log) {}
    void setOverview() override
    {
        // The enemy here is the member reached through DefaultSkillControler.
        record(log, 'D', enemy);
        DefaultSkillControler::setOverview();
    }

private:
    // The log is borrowed, not owned.
    Log& log;
};

class RecordingArrange : public ArrangeSkillControler {
public:
    RecordingArrange(const Enemy& enemy, Log& log) : ArrangeSkillControler(enemy), log(log) {}
    void setOverview() override
    {
        record(log, 'A', enemy);
        ArrangeSkillControler::setOverview();
    }

private:
    Log& log;
};

// The template tab's four blocks, wired as the main window wires them.
struct Tab {
    // Declaration order matters: log and enemy are constructed before the controllers that hold
    // references to them, and destroyed after them.
    Log log;
    Enemy enemy;
    ParameterController parameters{enemy};
    RecordingBasic basic{enemy, log};
    RecordingDefault defaults{enemy, log};
    RecordingArrange arranges{enemy, log};

    // Each registration refreshes blocks at once, which leaves B, BD and BDA entries in the log.
    // Clearing the log afterwards lets every test start from an empty log.
    Tab()
    {
        parameters.setBasicController(&basic);
        parameters.setSkillController(&defaults);
        parameters.setSkillController(&arranges);
        log.clear();
    }

    QComboBox* box(const char* name)
    {
        // Looks a box up by object name inside the parameter pane; the result is null if no box
        // has that name.
        return parameters.getPane()->findChild<QComboBox*>(QString::fromLatin1(name));
    }
};

// Reads each item's constant through constantAt, in box order. const void* lets lists of different
// constant types be compared by address.
std::vector<const void*> items(const QComboBox* box)
{
    std::vector<const void*> list;
    for (int i = 0; i < box->count(); ++i) list.push_back(constantAt(box, i));
    return list;
}

// The small races offered for the default demi-human armoror enemy, in box order: five entries,
// with Goblin1 at index 4.
std::vector<const void*> demiHumanArmorors()
{
    using namespace qel::enemy::model::narrow;
    return {&Ratman1::instance(), &Sahagin1::instance(), &Ogre1::instance(), &Kobold1::instance(),
            &Goblin1::instance()};
}

} // namespace

class ParametersTest : public QObject {
    Q_OBJECT

private slots:
    // Registers the small-race classes once for the whole run; without this the small-race box
    // would be empty.
    void initTestCase() { qel::enemy::EtvUtil::loadNarrowRaceClasses(); }

    void buildingWritesNothingAndRefreshesNothing()
    {
        Log log;
        Enemy enemy;
        enemy.setCharacterRank(7);
        enemy.setRace(Race::NATURE);
        ParameterController parameters(enemy);
        // Constructing the controller alone changes nothing in the enemy.
        QCOMPARE(enemy.getCharacterRank(), 7);
        QCOMPARE(enemy.getRace(), Race::NATURE);

        RecordingBasic basic(enemy, log);
        QVERIFY(log.empty());
        parameters.setBasicController(&basic);
        QCOMPARE(blocks(log), QStringLiteral("B"));
        // Registering the basic block writes the box's first character rank, so 7 becomes 1.
        QCOMPARE(enemy.getCharacterRank(), 1);
        // The race is written only by its own box's handler.
        QCOMPARE(enemy.getRace(), Race::NATURE);

        RecordingArrange arranges(enemy, log);
        parameters.setSkillController(&arranges);
        // Adding the example-skill block refreshes the basic block and then itself: "B" + "BA".
        QCOMPARE(blocks(log), QStringLiteral("BBA"));
        RecordingDefault defaults(enemy, log);
        parameters.setSkillController(&defaults);
        // With all three registered, a refresh runs basic, automatic, example in that fixed order,
        // even though the example block was added first: "BBA" + "BDA".
        QCOMPARE(blocks(log), QStringLiteral("BBABDA"));
    }

    // The pane belongs to the window once placed and can outlive its
    // controller; a choice made then must not reach the freed controller.
    void paneOutlivingItsControllerRunsNoHandler()
    {
        // enemy and window are declared outside the inner scope so they outlive the controller.
        Enemy enemy;
        QWidget window;
        QComboBox* cr = nullptr;
        QComboBox* type = nullptr;
        {
            ParameterController parameters(enemy);
            // Reparenting hands the pane to the window, so it survives when the controller is
            // destroyed.
            parameters.getPane()->setParent(&window);
            cr = window.findChild<QComboBox*>(QStringLiteral("characterRankChoice"));
            type = window.findChild<QComboBox*>(QStringLiteral("typeChoice"));
            // The list starts at 1, so index 4 is character rank 5, written while the controller
            // is alive.
            cr->setCurrentIndex(4);
            QCOMPARE(enemy.getCharacterRank(), 5);
        }
        cr->setCurrentIndex(9);
        choose(type, EnemyType::HEALER);
        // Index 9 (rank 10) and HEALER were chosen after the controller was gone; the enemy keeps
        // 5 and ARMOROR.
        QCOMPARE(enemy.getCharacterRank(), 5);
        QCOMPARE(enemy.getType(), EnemyType::ARMOROR);
    }

    void initialChoices()
    {
        Tab tab;
        QCOMPARE(tab.box("characterRankChoice")->currentText(), QStringLiteral("1"));
        QCOMPARE(chosen(tab.box("rankChoice")), EnemyRank::NORMAL);
        QCOMPARE(chosen(tab.box("notorietyChoice")), Notoriety::R3);
        QCOMPARE(chosen(tab.box("typeChoice")), EnemyType::ARMOROR);
        QCOMPARE(chosen(tab.box("raceChoice")), Race::DEMI_HUMAN);
        QComboBox* narrow = tab.box("narrowRaceChoice");
        QCOMPARE(narrow->currentIndex(), -1);
        QVERIFY(items(narrow) == demiHumanArmorors());
        // Item text is the converter's string for the constant.
        QCOMPARE(narrow->itemText(0), QString::fromStdString(NarrowRace::converter.toString(
                                          &qel::enemy::model::narrow::Ratman1::instance())));
    }

    void boxesOfferTheirLists()
    {
        Tab tab;
        QStringList crs;
        for (int cr = 1; cr <= 30; ++cr) crs << QString::number(cr);
        QCOMPARE(itemTexts(tab.box("characterRankChoice")), crs);

        QCOMPARE(tab.box("rankChoice")->count(), 4);
        // -1 means RAID is not offered; the four ranks run from MOB at index 0 to BOSS2 at index
        // 3.
        QCOMPARE(indexOf(tab.box("rankChoice"), EnemyRank::RAID), -1);
        QCOMPARE(constantAt(tab.box("rankChoice"), 0), EnemyRank::MOB);
        QCOMPARE(constantAt(tab.box("rankChoice"), 3), EnemyRank::BOSS2);
        QCOMPARE(tab.box("rankChoice")->itemText(2),
                 QString::fromStdString(EnemyRank::converter.toString(EnemyRank::BOSS1)));
        QCOMPARE(tab.box("notorietyChoice")->count(), 7);
        QCOMPARE(tab.box("typeChoice")->count(), 9);
        QCOMPARE(constantAt(tab.box("typeChoice"), 8), EnemyType::BOMMER);
        QCOMPARE(tab.box("raceChoice")->count(), 8);
        QCOMPARE(tab.box("raceChoice")->itemText(7),
                 QString::fromStdString(Race::converter.toString(Race::GIMIC)));
    }

    void choiceHandlersWriteTheirChoices_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("index");
        // Index 11 is character rank 12.
        QTest::newRow("CR") << "characterRankChoice" << 11;
        QTest::newRow("rank") << "rankChoice" << 3;
        QTest::newRow("notoriety") << "notorietyChoice" << 6;
        // The box still holds the armoror list, since setting the template runs no handler, so
        // index 4 is Goblin1; this is the only row where the goblin tag is expected.
        QTest::newRow("small race") << "narrowRaceChoice" << 4;
    }

    void choiceHandlersWriteTheirChoices()
    {
        QFETCH(QString, boxName);
        QFETCH(int, index);
        Tab tab;
        // Neither the type nor the race is written by these handlers.
        tab.enemy.setRace(Race::NATURE);
        // Race and type are set straight on the enemy, bypassing the boxes. A handler that rewrote
        // them from the boxes would bring back DEMI_HUMAN or ARMOROR.
        tab.enemy.setTemplate(TemplateData::get(EnemyType::HEALER));
        // Taken before the change: none of these handlers may rebuild the small-race list.
        const auto smallRaces = items(tab.box("narrowRaceChoice"));

        tab.box(boxName.toLatin1().constData())->setCurrentIndex(index);

        // One change gives exactly one refresh pass, in the order B, D, A.
        QCOMPARE(blocks(tab.log), QStringLiteral("BDA"));
        QCOMPARE(tab.enemy.getCharacterRank(), tab.box("characterRankChoice")->currentText().toInt());
        QCOMPARE(tab.enemy.getRank(), chosen(tab.box("rankChoice")));
        QCOMPARE(tab.enemy.getRace(), Race::NATURE);
        QCOMPARE(tab.enemy.getType(), EnemyType::HEALER);
        QCOMPARE(tab.log.front().goblin, boxName == QStringLiteral("narrowRaceChoice"));
        QVERIFY(items(tab.box("narrowRaceChoice")) == smallRaces);
        if (boxName == QStringLiteral("notorietyChoice")) {
            Enemy r7;
            r7.setNotoriety(Notoriety::R7);
            // Index 6 is R7; labels are compared with those of an enemy built with R7.
            QCOMPARE(tab.enemy.getNotorietyLabel(), r7.getNotorietyLabel());
        }
    }

    void noChangeRunsNothing()
    {
        Tab tab;
        for (const char* name : {"characterRankChoice", "rankChoice", "notorietyChoice", "typeChoice",
                                 "raceChoice", "narrowRaceChoice"}) {
            QComboBox* box = tab.box(name);
            // Setting the current index again is no change, so no handler runs; the small-race box
            // stays at -1.
            box->setCurrentIndex(box->currentIndex());
        }
        QVERIFY(tab.log.empty());
    }

    void typeChangeTakesTheSmallRaceAway()
    {
        using qel::enemy::model::narrow::Goblin1;
        Tab tab;
        QComboBox* narrow = tab.box("narrowRaceChoice");
        choose(narrow, &Goblin1::instance());
        QVERIFY(tab.log.back().goblin);
        tab.log.clear();

        // ARMOROR to GRAPPLER, with Goblin1 chosen.
        choose(tab.box("typeChoice"), EnemyType::GRAPPLER);

        // Emptying the box ran its own handler first, inside the type handler.
        QCOMPARE(blocks(tab.log), QStringLiteral("BDABDA"));
        // Every refresh, including the nested one, already sees GRAPPLER and no goblin tag. So the
        // type is written before the small-race box is emptied.
        for (const Refresh& r : tab.log) {
            QCOMPARE(r.type, EnemyType::GRAPPLER);
            QVERIFY(!r.goblin);
        }
        QCOMPARE(narrow->currentIndex(), -1);
        QVERIFY(indexOf(narrow, &Goblin1::instance()) >= 0);
        std::vector<const void*> expected;
        for (const NarrowRace* n : NarrowRace::getList(tab.enemy)) expected.push_back(n);
        // The list is rebuilt from NarrowRace::getList for the new enemy and left unselected;
        // Goblin1 is still offered.
        QVERIFY(items(narrow) == expected);

        // Goblin1 must be chosen anew.
        tab.log.clear();
        choose(narrow, &Goblin1::instance());
        QVERIFY(tab.log.back().goblin);
    }

    void typeChangeWithoutSmallRaceRefreshesOnce()
    {
        Tab tab;
        choose(tab.box("typeChoice"), EnemyType::SUPPORTER);
        // With no small race chosen, the box stays at -1, so only the type handler's own pass
        // runs.
        QCOMPARE(blocks(tab.log), QStringLiteral("BDA"));
        QCOMPARE(tab.box("narrowRaceChoice")->currentIndex(), -1);
        QVERIFY(tab.box("narrowRaceChoice")->count() > 0);
    }

    void otherRacesOfferNoSmallRace()
    {
        Tab tab;
        // DEMI_HUMAN is skipped because it is already chosen and choosing it would run no handler.
        for (const Race* race : Race::values()) {
            if (race == Race::DEMI_HUMAN) continue;
            choose(tab.box("raceChoice"), race);
            QCOMPARE(tab.box("narrowRaceChoice")->count(), 0);
            QCOMPARE(tab.enemy.getRace(), race);
        }
        choose(tab.box("raceChoice"), Race::DEMI_HUMAN);
        // Going back to demi-human restores the five-entry list, with nothing chosen.
        QVERIFY(items(tab.box("narrowRaceChoice")) == demiHumanArmorors());
        QCOMPARE(tab.box("narrowRaceChoice")->currentIndex(), -1);
    }

    void gimicSetsTheRankToNormal()
    {
        using qel::enemy::model::narrow::Goblin1;
        Tab tab;
        // BOSS1 and Goblin1 are chosen first, so picking GIMIC changes both the rank box and the
        // small-race box.
        choose(tab.box("rankChoice"), EnemyRank::BOSS1);
        choose(tab.box("narrowRaceChoice"), &Goblin1::instance());
        tab.log.clear();

        choose(tab.box("raceChoice"), Race::GIMIC);

        // The rank box's handler with the previous race, then the small-race
        // box's as it is emptied, then the race handler's own refresh.
        QCOMPARE(blocks(tab.log), QStringLiteral("BDABDABDA"));
        // Entry 0 is the rank handler: the race is still DEMI_HUMAN and the goblin tag is still
        // there, yet the rank is already NORMAL. Entry 3 is the small-race handler, with GIMIC set
        // and the tag gone; entry 6 is the race handler's own pass.
        QCOMPARE(tab.log[0].race, Race::DEMI_HUMAN);
        QCOMPARE(tab.log[0].rank, EnemyRank::NORMAL);
        QVERIFY(tab.log[0].goblin);
        QCOMPARE(tab.log[3].race, Race::GIMIC);
        QVERIFY(!tab.log[3].goblin);
        QCOMPARE(tab.log[6].race, Race::GIMIC);
        QCOMPARE(chosen(tab.box("rankChoice")), EnemyRank::NORMAL);
        QCOMPARE(tab.enemy.getRank(), EnemyRank::NORMAL);

        // The rank may be raised again; the race stays.
        tab.log.clear();
        // GIMIC forces NORMAL only when it is chosen; it does not lock the rank.
        choose(tab.box("rankChoice"), EnemyRank::BOSS1);
        QCOMPARE(blocks(tab.log), QStringLiteral("BDA"));
        QCOMPARE(tab.enemy.getRank(), EnemyRank::BOSS1);
        QCOMPARE(tab.enemy.getRace(), Race::GIMIC);
        QCOMPARE(chosen(tab.box("raceChoice")), Race::GIMIC);
    }

    void gimicWithNormalRunsNoRankHandler()
    {
        Tab tab;
        // The rank is already NORMAL and no small race is chosen, so the race handler's single
        // pass is all that runs, and it already sees GIMIC.
        choose(tab.box("raceChoice"), Race::GIMIC);
        QCOMPARE(blocks(tab.log), QStringLiteral("BDA"));
        QCOMPARE(tab.log[0].race, Race::GIMIC);
    }
};

// QTEST_MAIN creates the application and runs the slots.
QTEST_MAIN(ParametersTest)
#include "template_parameters.moc"
