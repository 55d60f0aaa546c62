// Labels keep what they measured; a new text or font must be measured anew,
// or a refreshed value would be cut off or keep the room of the old one.
#include "shown_support.h"

#include "qel/enemy/ver01/Controls.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using qel::enemy::ver01::Controls;

namespace {

// Lets the layouts take in a change.
void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

const QString longText = QStringLiteral("対象に［22+2D］の魔法ダメージを与える。").repeated(12);

} // namespace

class LabelRemeasureTest : public QObject {
    Q_OBJECT

private slots:
    void wrappingCellFollowsItsText()
    {
        QLabel* label = Controls::createLabel(QStringLiteral("短い"));
        auto window = shown(Controls::createCell(label, 694, 24), QSize(800, 600));
        QVERIFY(window);
        QWidget* cell = label->parentWidget();
        const int shortWidth = label->width();
        const int oneLine = label->height();

        label->setText(longText);
        settle();
        QCOMPARE(label->width(), label->maximumWidth());
        QVERIFY(label->height() > 2 * oneLine);
        QCOMPARE(label->height(), cell->height() - 10);
        QCOMPARE(label->heightForWidth(label->width()), label->height());

        label->setText(QStringLiteral("短い"));
        settle();
        QCOMPARE(label->width(), shortWidth);
        QCOMPARE(label->height(), oneLine);
        QCOMPARE(cell->height(), oneLine + 10 > 24 ? oneLine + 10 : 24);
    }

    // The unwrapped labels share measurements by text and font: the same text
    // in another font must not take the first one's size.
    void unwrappedLabelsMeasureTheirOwnText()
    {
        std::unique_ptr<QLabel> base(Controls::createLabel(QStringLiteral("ランク：5")));
        std::unique_ptr<QLabel> title(Controls::createTitleLabel(QStringLiteral("ランク：5")));
        QVERIFY(title->sizeHint().width() > base->sizeHint().width());
        QVERIFY(title->sizeHint().height() > base->sizeHint().height());

        const QSize before = base->sizeHint();
        base->setText(QStringLiteral("ランク：5").repeated(3));
        QVERIFY(base->sizeHint().width() > 2 * before.width());
        base->setFont(Controls::titleFont());
        QCOMPARE(base->sizeHint().height(), title->sizeHint().height());
    }

    void wrappingLabelFollowsItsFont()
    {
        QLabel* label = Controls::createLabel(longText);
        auto window = shown(Controls::createCell(label, 694, 24), QSize(800, 600));
        QVERIFY(window);
        const int before = label->heightForWidth(400);
        label->setFont(Controls::titleFont());
        QVERIFY(label->heightForWidth(400) > before);
    }
};

QTEST_MAIN(LabelRemeasureTest)
#include "label_remeasure.moc"
