// The styled control factory: fonts, colours, paddings and sizes.
#include "shown_support.h"

#include "qel/enemy/ver01/Controls.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QtTest>

#include <cstdlib>
#include <memory>

using qel::enemy::ver01::Controls;

namespace {

// Text is antialiased: a glyph's core comes within a few steps of its colour.
bool hasPixel(const QImage& image, const QRect& area, QRgb colour)
{
    // near() accepts a difference of up to 24 in each channel, so an antialiased pixel of 0xe8e8e8
    // still counts as white 0xffffff (255 - 232 = 23); alpha is never compared. Both loops include
    // bottom() and right(), since QRect's bottom and right are its last row and column.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) && near(qBlue(p), qBlue(colour)))
                return true;
        }
    }
    // Reached when no pixel in the area matches, and also at once for an empty rect, where neither
    // loop runs.
    return false;
}

} // namespace

// Each slot builds controls through the static Controls factory and checks the font, colour,
// margins or size it gives them. Slots that need real geometry or pixels pass the widget to
// shown() and hold what it returns for the rest of the slot.
class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void fonts()
    {
        // Expected pixel size and boldness for each shared font; the bold fonts are the title font
        // (18) and the subtitle font (14).
        const struct {
            const QFont& font;
            int pixels;
            bool bold;
        } fonts[] = {
            {Controls::baseFont(), 12, false},
            {Controls::middleFont(), 14, false},
            {Controls::titleFont(), 18, true},
            {Controls::subTitleFont(), 14, true},
        };
        for (const auto& f : fonts) {
            // value(0) gives an empty string for an empty family list, so a font with no families
            // fails the compare instead of reading out of range.
            QCOMPARE(f.font.families().value(0), QStringLiteral("Meiryo UI"));
            QVERIFY(f.font.families().contains(QStringLiteral("IPAexGothic")));
            QCOMPARE(f.font.pixelSize(), f.pixels);
            // Only Bold or Normal pass; a font at any other weight fails either row.
            QCOMPARE(f.font.weight(), f.bold ? QFont::Bold : QFont::Normal);
        }
        QCOMPARE(Controls::BLACK, QColor(QStringLiteral("#000")));
        QCOMPARE(Controls::WHITE, QColor(QStringLiteral("#fff")));
    }

    void kanjiComeFromAJapaneseFont()
    {
        // The test is skipped, not failed, on machines without the fallback family, because the
        // resolved family could then be anything.
        if (!QFontDatabase::families().contains(QStringLiteral("IPAexGothic")))
            QSKIP("IPAexGothic is not installed");
        // Without Meiryo UI the list's first installed Japanese family serves.
        QCOMPARE(QFontInfo(Controls::baseFont()).family(), QStringLiteral("IPAexGothic"));
        // The raw font must actually hold a glyph for the character in the trailing comment; a
        // matching family name alone would not prove that.
        QVERIFY(QRawFont::fromFont(Controls::baseFont()).supportsCharacter(QChar(0x56F3))); // 図
    }

    void labels()
    {
        // The labels get no parent here, so unique_ptr owns them and deletes them when the slot
        // ends.
        const struct {
            std::unique_ptr<QLabel> label;
            const QFont& font;
            QMargins padding;
        } labels[] = {
            {std::unique_ptr<QLabel>(Controls::createLabel("a")), Controls::baseFont(), {}},
            {std::unique_ptr<QLabel>(Controls::createMiddleLabel("a")), Controls::middleFont(), {0, 0, 0, 5}},
            {std::unique_ptr<QLabel>(Controls::createSubTitleLabel("a")), Controls::subTitleFont(), {0, 0, 0, 2}},
            {std::unique_ptr<QLabel>(Controls::createTitleLabel("a")), Controls::titleFont(), {}},
        };
        for (const auto& l : labels) {
            // Polishing first puts the style's font, palette and margins in place before they are
            // read.
            l.label->ensurePolished();
            QCOMPARE(l.label->font().pixelSize(), l.font.pixelSize());
            QCOMPARE(l.label->font().weight(), l.font.weight());
            // QMargins run left, top, right, bottom, so {0, 0, 0, 5} is 5 pixels of padding below
            // the text only, and {} means no padding.
            QCOMPARE(l.label->contentsMargins(), l.padding);
            QCOMPARE(l.label->palette().color(QPalette::WindowText), Controls::BLACK);
        }
        // The second argument sets the text colour, which the one-argument calls above leave
        // black.
        std::unique_ptr<QLabel> white(Controls::createLabel("a", Controls::WHITE));
        white->ensurePolished();
        QCOMPARE(white->palette().color(QPalette::WindowText), Controls::WHITE);
        // Plain text: a skill text with angle brackets is not taken for markup.
        QCOMPARE(white->textFormat(), Qt::PlainText);
    }

    void valueCellLimitsItsLabel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("labelWidth");
        // The label's maximum width is the cell width minus 14, i.e. the 5-pixel left padding plus
        // 9 more: 80 gives 66 and 674 gives 660.
        QTest::newRow("80") << 80 << 66;
        QTest::newRow("105") << 105 << 91;
        QTest::newRow("674") << 674 << 660;
    }

    void valueCellLimitsItsLabel()
    {
        QFETCH(int, width);
        QFETCH(int, labelWidth);
        // Forty repeats force the text over several lines; the label ends up parented to the cell,
        // which the window owns.
        QLabel* label = Controls::createLabel(QStringLiteral("長い説明文").repeated(40));
        auto window = shown(Controls::createCell(label, width, 24));
        QVERIFY(window);
        QWidget* cell = label->parentWidget();
        QCOMPARE(label->maximumWidth(), labelWidth);
        QVERIFY(label->wordWrap());
        QCOMPARE(cell->sizeHint().width(), width);
        QCOMPARE(cell->width(), width);
        // The cell grows past the 24 it was given, because the wrapped text needs more.
        QVERIFY(cell->height() > 24);
        QCOMPARE(label->geometry().topLeft(), QPoint(5, 5));
        // The label sits 5 in from the top and left and leaves 10 of height, 5 above and 5 below,
        // e.g. 5 + label + 5 = cell height.
        QCOMPARE(label->height(), cell->height() - 10);
    }

    void headIsWhiteOnDarkGrey()
    {
        auto window = shown(Controls::createHead(QStringLiteral("回避"), 80, 24));
        QVERIFY(window);
        QWidget* head = window->findChild<QFrame*>(QStringLiteral("head"));
        QCOMPARE(head->size(), QSize(80, 24));
        const QImage image = head->grab().toImage();
        // Masking with 0xffffff drops the alpha byte. Opposite corners (0,0) and (79,23) of the
        // 80×24 frame must both be the grey background.
        QCOMPARE(image.pixel(0, 0) & 0xffffff, QRgb(0x666666));
        QCOMPARE(image.pixel(79, 23) & 0xffffff, QRgb(0x666666));
        // The white text is matched with tolerance, since its edges are antialiased.
        QVERIFY(hasPixel(image, image.rect(), 0xffffff));
    }

    void valueCellIsBlackOnLightGreyWithPadding()
    {
        QLabel* label = Controls::createLabel(QStringLiteral("■■■■"), Controls::BLACK);
        auto window = shown(Controls::createCell(label, 105, 24));
        QVERIFY(window);
        QWidget* cell = label->parentWidget();
        const QImage image = cell->grab().toImage();
        // The top 5 rows of the cell are its padding: they must show the light-grey background and
        // none of the black text.
        const QRect padding(0, 0, cell->width(), 5);
        QVERIFY(hasPixel(image, padding, 0xcccccc));
        QVERIFY(!hasPixel(image, padding, 0x000000));
        QVERIFY(!hasPixel(image, QRect(0, 0, 5, cell->height()), 0x000000));
        // label->geometry() is in cell coordinates, which match the cell's grabbed image, so the
        // text must show inside that rect.
        QVERIFY(hasPixel(image, label->geometry(), 0x000000));
    }

    void choiceBoxKeepsItsSize()
    {
        QComboBox* box = Controls::createChoiceBox(160);
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->font().pixelSize(), 12);
        // A long item would normally widen the box's size hint; the equal minimum and maximum
        // below hold it at 160×24 inside the 170-wide cell.
        box->addItem(QStringLiteral("とても長い選択肢の表示テキスト").repeated(5));
        auto window = shown(Controls::createCell(box, 170, 30));
        QVERIFY(window);
        QCOMPARE(box->size(), QSize(160, 24));
        QCOMPARE(box->minimumSize(), QSize(160, 24));
        QCOMPARE(box->maximumSize(), QSize(160, 24));
        QCOMPARE(box->parentWidget()->width(), 170);
    }

    void blankIsEmpty()
    {
        std::unique_ptr<QFrame> blank(Controls::createBlank());
        QCOMPARE(blank->maximumSize(), QSize(0, 0));
        // A blank has zero maximum size and no child objects, so it takes no room in a layout.
        QVERIFY(blank->children().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the slots in order; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ControlsTest)
#include "template_controls.moc"
