// The main window: its tabs, its first display and the copy button.
#include "choice_support.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/narrow/Gnoll.h"
#include "qel/enemy/ver01/TemplateView.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

using namespace qel::enemy::model;
using qel::enemy::ver01::TemplateView;

namespace {

// Converts the model's std::string with fromStdString (UTF-8), so Japanese model text compares
// equal to Qt strings.
QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString labelText(const QWidget& view, const char* name)
{
    auto* label = view.findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label yields a placeholder naming it, so the compare fails with a readable message
    // instead of dereferencing null.
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

void clickCopy(const QWidget& view)
{
    auto* button = view.findChild<QPushButton*>(QStringLiteral("copyButton"));
    // QVERIFY only returns from this helper; the failure is still recorded and the calling slot
    // goes on.
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("クリップボードにコピー"));
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Each slot builds a fresh TemplateView and starts it. It waits for exposure before reading
// anything, so sizes and layouts are real.
class ViewTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndTabs()
    {
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.windowTitle(), QStringLiteral("QEL エネミー図鑑 ver_0.2"));
        // The window may grow to at most 810×810, while its central widget is 800×600.
        QCOMPARE(view.maximumSize(), QSize(810, 810));
        QCOMPARE(view.centralWidget()->size(), QSize(800, 600));

        auto* tabs = view.findChild<QTabWidget*>(QStringLiteral("tabs"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("テンプレート"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("エネミーデータ"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!tabs->tabsClosable());
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!tabs->tabBar()->tabButton(i, QTabBar::LeftSide));
            QVERIFY(!tabs->tabBar()->tabButton(i, QTabBar::RightSide));
            // Each tab is at least 140 wide and has no buttons on either side.
            QVERIFY(tabs->tabBar()->tabRect(i).width() >= 140);
        }
        // Tab 0 is the scroll area; tab 1 is the widget named anchor.
        QCOMPARE(tabs->widget(0), view.findChild<QScrollArea*>(QStringLiteral("templateScroll")));
        QCOMPARE(tabs->widget(1), view.findChild<QWidget*>(QStringLiteral("anchor")));

        // The scroll pane keeps 20 free above the blocks.
        auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("templateScroll"));
        // The viewport starts 20 below the frame, which is the free space above the blocks.
        QCOMPARE(scroll->viewport()->geometry().top(), scroll->frameWidth() + 20);
    }

    void firstDisplayShowsTheDefaultEnemy()
    {
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QCOMPARE(box(view, "characterRankChoice")->currentText(), QStringLiteral("1"));
        QCOMPARE(chosen(box(view, "rankChoice")), EnemyRank::NORMAL);
        QCOMPARE(chosen(box(view, "notorietyChoice")), Notoriety::R3);
        QCOMPARE(chosen(box(view, "typeChoice")), EnemyType::ARMOROR);
        QCOMPARE(chosen(box(view, "raceChoice")), Race::DEMI_HUMAN);
        QCOMPARE(box(view, "narrowRaceChoice")->currentIndex(), -1);
        // The default demi-human armoror enemy is offered five small races, with none chosen.
        QCOMPARE(box(view, "narrowRaceChoice")->count(), 5);

        // Expected values come from a default-constructed Enemy, so the check follows the model
        // rather than fixed numbers.
        const Enemy expected;
        QCOMPARE(labelText(view, "titleLabel"), text(std::string(EnemyType::ARMOROR->label())));
        QVERIFY(labelText(view, "tagLabel").startsWith(QStringLiteral("ランク：1    タグ：")));
        QCOMPARE(labelText(view, "strLabel"), QString::number(expected.getStr()));
        QCOMPARE(labelText(view, "hitPointLabel"), QString::number(expected.getHitPoint()));
        QCOMPARE(labelText(view, "goldLabel"), QString::number(expected.getGold()) + QStringLiteral("G"));

        const QList<QLabel*> titles = view.findChildren<QLabel*>(QStringLiteral("sectionTitle"));
        // Without automatic skills only the example-skills title exists; either way, the last
        // title is the example-skills one.
        QCOMPARE(titles.size(), expected.getDefaultSkills().empty() ? 1 : 2);
        QCOMPARE(titles.back()->text(), QStringLiteral("▼特技実装例"));
        // One skill pane per automatic skill plus one per example skill; the cast to qsizetype
        // matches the type QList::size returns.
        QCOMPARE(view.findChildren<QWidget*>(QStringLiteral("skillPane")).size(),
                 qsizetype(expected.getDefaultSkills().size() + expected.getArrangeSkills().size()));
    }

    // Block 3 that loses every skill keeps only its padding: no gap where
    // its title and panes were.
    void emptiedAutomaticSkillsLeaveNoGap_data()
    {
        QTest::addColumn<const void*>("change");
        QTest::newRow("type change") << static_cast<const void*>(EnemyType::FENCER);
        QTest::newRow("race change") << static_cast<const void*>(Race::NATURE);
    }

    void emptiedAutomaticSkillsLeaveNoGap()
    {
        QFETCH(const void*, change);
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // SPEAR, index 16 (character rank 17), BOSS1 and Gnoll1 give block 3, at grid row 2,
        // column 0, some automatic skills, so it is taller than its margins.
        choose(box(view, "typeChoice"), EnemyType::SPEAR);
        box(view, "characterRankChoice")->setCurrentIndex(16);
        choose(box(view, "rankChoice"), EnemyRank::BOSS1);
        choose(box(view, "narrowRaceChoice"), &qel::enemy::model::narrow::Gnoll1::instance());
        auto* blocks = qobject_cast<QGridLayout*>(view.findChild<QWidget*>(QStringLiteral("templateGrid"))->layout());
        QWidget* automatic = blocks->itemAtPosition(2, 0)->widget();
        // Lets posted layout requests run before heights are read.
        QCoreApplication::processEvents();
        QVERIFY(automatic->height() > 20);

        if (change == EnemyType::FENCER) choose(box(view, "typeChoice"), change);
        else choose(box(view, "raceChoice"), change);
        // Either change clears the small-race choice.
        QCOMPARE(box(view, "narrowRaceChoice")->currentIndex(), -1);
        QCOMPARE(automatic->layout()->count(), 0);
        QCoreApplication::processEvents();
        // Its margins, 10 above and 10 below.
        QCOMPARE(automatic->minimumSizeHint().height(), 20);
        // The block's height is exactly its 20 of margins, with nothing left over.
        QCOMPARE(automatic->height(), 20);
    }

    void copyReplacesTheClipboardWithPlainText()
    {
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QClipboard* clipboard = QGuiApplication::clipboard();
        // The clipboard takes ownership of this data. Seeding it with HTML, an image and a custom
        // format shows whether a copy leaves any old format behind.
        auto* before = new QMimeData;
        before->setHtml(QStringLiteral("<b>old</b>"));
        before->setImageData(QImage(4, 4, QImage::Format_RGB32));
        before->setData(QStringLiteral("application/x-enemybook-test"), "old");
        clipboard->setMimeData(before);

        clickCopy(view);
        Enemy expected;
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        const QString first = clipboard->text();
        // The copied text equals the default enemy's clipboard data.
        QCOMPARE(first, text(expected.createClipboardData()));

        clickCopy(view);
        // A second copy with no change gives the same text.
        QCOMPARE(clipboard->text(), first);

        // Index 11 is character rank 12, mirrored on the expected enemy.
        box(view, "characterRankChoice")->setCurrentIndex(11);
        clickCopy(view);
        expected.setCharacterRank(12);
        QCOMPARE(clipboard->text(), text(expected.createClipboardData()));
        QVERIFY(clipboard->text() != first);
        QCOMPARE(clipboard->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
    }
};

// QTEST_MAIN creates the application and runs the slots.
QTEST_MAIN(ViewTest)
#include "template_view.moc"
