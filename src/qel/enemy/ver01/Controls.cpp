#include "qel/enemy/ver01/Controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qel::enemy::ver01 {

namespace {

// "Meiryo UI" is a Windows font. Listing the fallbacks ourselves keeps kanji
// in Japanese glyph shapes; left to fontconfig, Han characters may be taken
// from a Chinese font when the system language is not Japanese.
const QStringList& families()
{
    static const QStringList list{"Meiryo UI", "Yu Gothic UI", "IPAexGothic", "Noto Sans CJK JP"};
    return list;
}

// Sizes are pixels: the layout's 24-high cells with 5 of padding are made
// for 12-pixel text, and the choice box's text is 12 pixels as well.
QFont makeFont(int pixels, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families());
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// A tile holding one child. It asks for at least its given size and grows
// only when its child needs more (a wrapped label, a long head text), so
// nothing is cut off.
class Tile : public QFrame {
public:
    Tile(int width, int height) : size_(width, height)
    {
        // A layout asks a tile with a layout of its own for its height
        // directly, bypassing heightForWidth below; this keeps the floor.
        setMinimumHeight(height);
    }

    QSize sizeHint() const override { return QFrame::sizeHint().expandedTo(size_); }
    QSize minimumSizeHint() const override { return QFrame::minimumSizeHint().expandedTo(size_); }
    int heightForWidth(int width) const override
    {
        return std::max(size_.height(), QFrame::heightForWidth(width));
    }

private:
    QSize size_;
};

// A label that, once set to wrap, breaks a line at a word boundary where it
// can and anywhere else where it must: a long run without spaces (a path, a
// number string) must not run out of its cell. QLabel alone would let it.
class Label : public QLabel {
public:
    explicit Label(const QString& text) : QLabel(text) { setTextFormat(Qt::PlainText); }

    // As wide as its longest line up to its maximum width, where it wraps.
    // (QLabel guesses a narrower width for wrapping text.)
    QSize sizeHint() const override
    {
        if (!wordWrap()) return QLabel::sizeHint();
        const QMargins m = contentsMargins();
        qreal natural = 0;
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            natural = std::max(natural, QFontMetricsF(font()).horizontalAdvance(line));
        }
        const int width =
            std::min(static_cast<int>(std::ceil(natural)) + 1 + m.left() + m.right(), maximumWidth());
        return {width, heightForWidth(width)};
    }

    int heightForWidth(int width) const override
    {
        if (!wordWrap()) return QLabel::heightForWidth(width);
        const QMargins m = contentsMargins();
        return layOut(width - m.left() - m.right()).height() + m.top() + m.bottom();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!wordWrap()) {
            QLabel::paintEvent(event);
            return;
        }
        const QRect area = contentsRect();
        QTextLayout layout(lines(), font());
        const QSize size = layOut(area.width(), &layout);
        int top = area.top();
        if (alignment() & Qt::AlignVCenter) top += std::max(0, (area.height() - size.height()) / 2);
        else if (alignment() & Qt::AlignBottom) top += std::max(0, area.height() - size.height());
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(area.left(), top));
    }

private:
    // QTextLayout knows no newline; a line separator breaks the line.
    QString lines() const
    {
        QString copy = text();
        copy.replace(QLatin1Char('\n'), QChar::LineSeparator);
        return copy;
    }

    QSize layOut(int width, QTextLayout* target = nullptr) const
    {
        QTextLayout own(lines(), font());
        QTextLayout& layout = target ? *target : own;
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const qreal leading = fontMetrics().leading();
        qreal y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height() + leading;
        }
        layout.endLayout();
        return {width, static_cast<int>(std::ceil(std::max(y, qreal(fontMetrics().height()))))};
    }
};

// The looks are set through palettes and margins rather than style sheets: a
// style sheet per cell costs a fraction of a millisecond per widget, which a
// refresh that rebuilds dozens of cells cannot afford.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

const QColor headBackground{0x66, 0x66, 0x66};
const QColor cellBackground{0xcc, 0xcc, 0xcc};

} // namespace

const QColor Controls::BLACK{0x00, 0x00, 0x00};
const QColor Controls::WHITE{0xff, 0xff, 0xff};

const QFont& Controls::baseFont()
{
    static const QFont font = makeFont(12, QFont::Normal);
    return font;
}

const QFont& Controls::middleFont()
{
    static const QFont font = makeFont(14, QFont::Normal);
    return font;
}

const QFont& Controls::titleFont()
{
    static const QFont font = makeFont(18, QFont::Bold);
    return font;
}

const QFont& Controls::subTitleFont()
{
    static const QFont font = makeFont(14, QFont::Bold);
    return font;
}

QLabel* Controls::createLabel(const QString& text)
{
    return createLabel(text, BLACK);
}

QLabel* Controls::createLabel(const QString& text, const QColor& colour)
{
    auto* label = new Label(text);
    label->setFont(baseFont());
    setTextColour(label, colour);
    return label;
}

QLabel* Controls::createMiddleLabel(const QString& text)
{
    auto* label = new Label(text);
    label->setFont(middleFont());
    setTextColour(label, BLACK);
    label->setContentsMargins(0, 0, 0, 5);
    return label;
}

QLabel* Controls::createSubTitleLabel(const QString& text)
{
    auto* label = new Label(text);
    label->setFont(subTitleFont());
    setTextColour(label, BLACK);
    label->setContentsMargins(0, 0, 0, 2);
    return label;
}

QLabel* Controls::createTitleLabel(const QString& text)
{
    auto* label = new Label(text);
    label->setFont(titleFont());
    setTextColour(label, BLACK);
    return label;
}

QFrame* Controls::createHead(const QString& text, int width, int height)
{
    auto* tile = new Tile(width, height);
    tile->setObjectName(QStringLiteral("head"));
    setBackground(tile, headBackground);
    auto* layout = new QHBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel* label = createLabel(text, WHITE);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return tile;
}

QFrame* Controls::createCell(QWidget* node, int width, int height)
{
    auto* tile = new Tile(width, height);
    tile->setObjectName(QStringLiteral("cell"));
    setBackground(tile, cellBackground);
    auto* layout = new QHBoxLayout(tile);
    layout->setContentsMargins(5, 5, 5, 5);
    if (auto* label = qobject_cast<QLabel*>(node)) {
        label->setMaximumWidth(width - 14);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        layout->addWidget(node, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    return tile;
}

QFrame* Controls::createCell(const QString& text, int width, int height)
{
    return createCell(createLabel(text, BLACK), width, height);
}

QFrame* Controls::createBlank()
{
    auto* tile = new QFrame;
    tile->setMaximumSize(0, 0);
    return tile;
}

QComboBox* Controls::createChoiceBox(int width)
{
    auto* box = new QComboBox;
    box->setFixedSize(width, 24);
    box->setFont(baseFont());
    return box;
}

} // namespace qel::enemy::ver01
