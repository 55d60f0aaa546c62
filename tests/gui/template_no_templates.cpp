// The main window when no small-race template could be registered. Its own
// program: the registry is process-wide and no other test may fill it first.
#include "choice_support.h"

#include "qel/enemy/model/Enemy.h"
#include "qel/enemy/model/NarrowRace.h"
#include "qel/enemy/ver01/TemplateView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using namespace qel::enemy::model;
using qel::enemy::ver01::TemplateView;

class NoTemplatesTest : public QObject {
    Q_OBJECT

private slots:
    void windowOpensWithAnEmptySmallRaceBox()
    {
        TemplateView view;
        view.start([] {});
        QVERIFY(NarrowRace::narrowRaces().empty());
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        auto* narrow = view.findChild<QComboBox*>(QStringLiteral("narrowRaceChoice"));
        QCOMPARE(narrow->count(), 0);
        QCOMPARE(narrow->currentIndex(), -1);
        QCOMPARE(view.findChild<QLabel*>(QStringLiteral("strLabel"))->text(),
                 QString::number(Enemy().getStr()));

        // Type and race changes still work on the empty list.
        view.findChild<QComboBox*>(QStringLiteral("typeChoice"))->setCurrentIndex(3);
        view.findChild<QComboBox*>(QStringLiteral("raceChoice"))->setCurrentIndex(7);
        QCOMPARE(narrow->count(), 0);
        QTest::mouseClick(view.findChild<QPushButton*>(QStringLiteral("copyButton")), Qt::LeftButton);
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    }
};

QTEST_MAIN(NoTemplatesTest)
#include "template_no_templates.moc"
