// Every wrapping label on screen is tall enough for its text wrapped at the
// width it is drawn in: in the template tab's states with the longest skill
// texts, and in the catalogue's detail windows, scrolled or not.
#include "choice_support.h"
#include "list_support.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/model/narrow/Gnoll.h"
#include "qel/enemy/model/narrow/Goblin.h"
#include "qel/enemy/model/narrow/Kobold.h"
#include "qel/enemy/model/narrow/Sahagin.h"
#include "qel/enemy/ver01/Controls.h"
#include "qel/enemy/ver01/TemplateView.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

using namespace qel::enemy::model;
using qel::enemy::ver01::Controls;
using qel::enemy::ver01::TemplateView;

namespace {

// The height `text` takes in `font`, broken at word boundaries where it can
// and anywhere where it must, `width` wide: what a wrapping label promises.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += line.height() + leading;
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(y));
}

// Every visible wrapping label under `root` that is shorter than its text
// needs at its own width, or that sticks out of the tile holding it.
QStringList cutLabels(QWidget* root)
{
    QStringList faults;
    const auto labels = root->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!label->isVisibleTo(root) || !label->wordWrap() || label->text().isEmpty()) continue;
        const QRect area = label->contentsRect();
        const int needed = wrappedHeight(label->text(), label->font(), area.width());
        const QString where = QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text().left(24));
        if (area.height() < needed) {
            faults << QStringLiteral("%1: %2 high at width %3, needs %4")
                          .arg(where)
                          .arg(area.height())
                          .arg(area.width())
                          .arg(needed);
        }
        if (!label->parentWidget()->contentsRect().contains(label->geometry())) {
            faults << QStringLiteral("%1: drawn outside its cell").arg(where);
        }
    }
    return faults;
}

void settle()
{
    // Layouts finish on posted events.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

using Setup = void (*)(TemplateView&);

void chooseCr(TemplateView& view, int cr)
{
    QComboBox* crBox = box(view, "characterRankChoice");
    crBox->setCurrentIndex(crBox->findData(cr));
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class WrappedLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program sets it.
        QFont font = QApplication::font();
        font.setFamilies(Controls::baseFont().families());
        QApplication::setFont(font);
    }

    // A label limited to a maximum width wraps there, however much wider a
    // layout offers it; its answer must not depend on the wider width.
    void limitedLabelAnswersForItsOwnWidth()
    {
        QLabel* label = Controls::createLabel(QString(40, QChar(0x3042)));
        std::unique_ptr<QFrame> cell(Controls::createCell(label, 200, 24));
        const int own = label->heightForWidth(label->maximumWidth());
        QVERIFY(own > label->fontMetrics().height());
        for (int wider : {label->maximumWidth() + 1, label->maximumWidth() + 14, 694, 2000}) {
            QCOMPARE(label->heightForWidth(wider), own);
        }
        // A narrower width still wraps narrower.
        QVERIFY(label->heightForWidth(label->maximumWidth() / 2) > own);
    }

    void templateTab_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("Type-2 CR 25 solo boss") << Setup([](TemplateView& v) {
            choose(box(v, "typeChoice"), EnemyType::FENCER);
            chooseCr(v, 25);
            choose(box(v, "rankChoice"), EnemyRank::BOSS1);
        });
        QTest::newRow("Type-2 CR 25 swarm boss") << Setup([](TemplateView& v) {
            choose(box(v, "typeChoice"), EnemyType::FENCER);
            chooseCr(v, 25);
            choose(box(v, "rankChoice"), EnemyRank::BOSS2);
        });
        QTest::newRow("Type-6 CR 17 solo boss gnoll") << Setup([](TemplateView& v) {
            choose(box(v, "typeChoice"), EnemyType::SPEAR);
            chooseCr(v, 17);
            choose(box(v, "rankChoice"), EnemyRank::BOSS1);
            choose(box(v, "narrowRaceChoice"), &narrow::Gnoll1::instance());
        });
        QTest::newRow("gimmick swarm boss") << Setup([](TemplateView& v) {
            choose(box(v, "raceChoice"), Race::GIMIC);
            chooseCr(v, 30);
            choose(box(v, "rankChoice"), EnemyRank::BOSS2);
        });
        QTest::newRow("Type-1 kobold mob") << Setup([](TemplateView& v) {
            choose(box(v, "narrowRaceChoice"), &narrow::Kobold1::instance());
            choose(box(v, "rankChoice"), EnemyRank::MOB);
        });
        QTest::newRow("healer sahagin CR 18 solo boss") << Setup([](TemplateView& v) {
            choose(box(v, "typeChoice"), EnemyType::HEALER);
            chooseCr(v, 18);
            choose(box(v, "rankChoice"), EnemyRank::BOSS1);
            choose(box(v, "narrowRaceChoice"), &narrow::Sahagin2::instance());
        });
        QTest::newRow("supporter goblin swarm boss") << Setup([](TemplateView& v) {
            choose(box(v, "typeChoice"), EnemyType::SUPPORTER);
            chooseCr(v, 12);
            choose(box(v, "rankChoice"), EnemyRank::BOSS2);
            choose(box(v, "narrowRaceChoice"), &narrow::Goblin2::instance());
        });
    }

    void templateTab()
    {
        QFETCH(Setup, setup);
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        setup(view);
        settle();
        const QStringList faults = cutLabels(view.findChild<QWidget*>(QStringLiteral("templateGrid")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void detailWindow_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("scrolled");
        for (int index : {3, 94, 125, 209}) {
            QTest::addRow("index %d", index) << index << false;
        }
        // Scrolled to its end: a window too short for its content must not
        // take the difference from a wrapped row.
        QTest::addRow("index 94 scrolled") << 94 << true;
        QTest::addRow("index 125 scrolled") << 125 << true;
    }

    void detailWindow()
    {
        QFETCH(int, index);
        QFETCH(bool, scrolled);
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QWidget* detail = openDetail(view, index);
        QVERIFY(detail);
        auto* scroll = detail->findChild<QScrollArea*>(QStringLiteral("detailScroll"));
        QVERIFY(scroll);
        if (scrolled) {
            // The case is only worth having where the content is taller than
            // the window.
            QVERIFY(scroll->widget()->height() > scroll->viewport()->height());
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            settle();
        }
        // The content is never shorter than its layout needs.
        QWidget* content = scroll->widget();
        QVERIFY2(content->height() >= content->layout()->totalHeightForWidth(content->width()),
                 qPrintable(QStringLiteral("content %1 high, needs %2")
                                .arg(content->height())
                                .arg(content->layout()->totalHeightForWidth(content->width()))));
        const QStringList faults = cutLabels(detail);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The same over the whole catalogue, one window at a time.
    void everyDetailWindow()
    {
        TemplateView view;
        view.start();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int rows = view.findChild<QTableView*>(QStringLiteral("enemyTable"))->model()->rowCount();
        QCOMPARE(rows, 230);
        QStringList faults;
        for (int index = 0; index < rows; ++index) {
            QPointer<QWidget> detail = openDetail(view, index);
            QVERIFY(detail);
            for (const QString& fault : cutLabels(detail)) {
                faults << QStringLiteral("index %1: %2").arg(index).arg(fault);
            }
            detail->close();
            QTRY_VERIFY(detail.isNull());
        }
        // QTest cuts long messages short; each fault gets a line of its own.
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 labels cut off").arg(faults.size())));
    }

private:
    // Opens the detail window of the record at `index` in file order, as a
    // user does: a double click on its row in the catalogue tab.
    static QWidget* openDetail(TemplateView& view, int index)
    {
        view.findChild<QTabWidget*>(QStringLiteral("tabs"))->setCurrentIndex(1);
        auto* table = view.findChild<QTableView*>(QStringLiteral("enemyTable"));
        if (!table) return nullptr;
        table->scrollTo(table->model()->index(index, 1));
        list_support::doubleClick(table, list_support::cellCentre(table, index, 1));
        const auto windows = view.findChildren<QWidget*>(QStringLiteral("enemyDetail"));
        if (windows.size() != 1) return nullptr;
        QWidget* detail = windows.first();
        if (!QTest::qWaitForWindowExposed(detail)) return nullptr;
        settle();
        return detail;
    }
};

QTEST_MAIN(WrappedLabelsTest)
#include "wrapped_labels.moc"
