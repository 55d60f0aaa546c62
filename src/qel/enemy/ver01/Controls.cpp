#include "qel/enemy/ver01/Controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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

// What a label without wrapping measures, as QLabel measures it: the
// bounding box of its text laid out in one go. The heads and titles repeat
// the same few texts in every pane and window, so each text is measured once
// per font.
QSize lineSize(const QFontMetrics& metrics, const QFont& font, int flags, int width, const QString& text)
{
    struct Entry {
        QFont font;
        int flags;
        QHash<QString, QSize> sizes;
    };
    static std::vector<Entry> cache;
    auto entry = std::find_if(cache.begin(), cache.end(),
                              [&](const Entry& e) { return e.flags == flags && e.font == font; });
    if (entry == cache.end()) {
        cache.push_back({font, flags, {}});
        entry = std::prev(cache.end());
    }
    if (const auto found = entry->sizes.constFind(text); found != entry->sizes.cend()) return *found;
    // Enemy names and tag lines vary; keep the cache from growing without end.
    if (entry->sizes.size() >= 4096) entry->sizes.clear();
    const QSize size = metrics.boundingRect(0, 0, width, 2000, flags, text).size();
    entry->sizes.insert(text, size);
    return size;
}

// A label that, once set to wrap, breaks a line at a word boundary where it
// can and anywhere else where it must: a long run without spaces (a path, a
// number string) must not run out of its cell. QLabel alone would let it.
//
// Layouts ask a label for its sizes many times while a pane is built and
// shown, and every answer QLabel gives lays the text out anew; this one keeps
// its shaped text and its answers until the text or the font changes.
class Label : public QLabel {
public:
    explicit Label(const QString& text) : QLabel(text) { setTextFormat(Qt::PlainText); }

    QSize sizeHint() const override
    {
        if (!wordWrap()) return text().isEmpty() ? QLabel::sizeHint() : unwrappedSize();
        ensurePolished();
        refresh();
        const QMargins m = contentsMargins();
        // As wide as its longest line up to its maximum width, where it wraps.
        // (QLabel guesses a narrower width for wrapping text.)
        if (natural < 0) {
            qreal widest = 0;
            const QFontMetricsF metrics(font());
            for (const QString& line : text().split(QLatin1Char('\n'))) {
                widest = std::max(widest, metrics.horizontalAdvance(line));
            }
            natural = static_cast<int>(std::ceil(widest)) + 1;
        }
        const int width = std::min(natural + m.left() + m.right(), maximumWidth());
        return {width, heightForWidth(width)};
    }

    // QLabel's minimum for wrapping text is its longest word wide and its
    // unwrapped lines high. Inside a cell only the height counts: the label
    // is never narrower than its maximum width there.
    QSize minimumSizeHint() const override
    {
        // QLabel gives an empty text a character's room.
        if (text().isEmpty()) return QLabel::minimumSizeHint();
        ensurePolished();
        if (!wordWrap()) return unwrappedSize();
        refresh();
        if (minimumHeight < 0) {
            const QMargins m = contentsMargins();
            const int flags = (alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextWordWrap;
            minimumHeight = fontMetrics()
                                .boundingRect(0, 0, QWIDGETSIZE_MAX - m.left() - m.right(), 2000, flags, text())
                                .height()
                            + m.top() + m.bottom();
        }
        return QSize(sizeHint().width(), minimumHeight).expandedTo(minimumSize());
    }

    // A layout asks at the full width of the label's cell (wider still when
    // a spanning cell widens the grid's columns), but the label is drawn no
    // wider than its maximum width: answering for more would promise fewer
    // lines than it then draws.
    int heightForWidth(int width) const override
    {
        if (!wordWrap()) return QLabel::heightForWidth(width);
        width = std::min(width, maximumWidth());
        refresh();
        for (const auto& [known, height] : heights) {
            if (known == width) return height;
        }
        const QMargins m = contentsMargins();
        const int height = layOut(width - m.left() - m.right()).height() + m.top() + m.bottom();
        heights[nextHeight] = {width, height};
        nextHeight = (nextHeight + 1) % heights.size();
        return height;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) forget();
        QLabel::changeEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!wordWrap()) {
            QLabel::paintEvent(event);
            return;
        }
        refresh();
        const QRect area = contentsRect();
        const QSize size = layOut(area.width());
        int top = area.top();
        if (alignment() & Qt::AlignVCenter) top += std::max(0, (area.height() - size.height()) / 2);
        else if (alignment() & Qt::AlignBottom) top += std::max(0, area.height() - size.height());
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout->draw(&painter, QPointF(area.left(), top));
    }

private:
    QSize unwrappedSize() const
    {
        ensurePolished();
        const QMargins m = contentsMargins();
        const int flags = alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const QSize text = lineSize(fontMetrics(), font(), flags, 2000 - m.left() - m.right(), this->text());
        return (text + QSize(m.left() + m.right(), m.top() + m.bottom())).expandedTo(minimumSize());
    }

    // Drops what was measured when the text has changed since.
    void refresh() const
    {
        const QString current = text();
        if (layout && (current.constData() == shown.constData() || current == shown)) return;
        forget();
        shown = current;
        // QTextLayout knows no newline; a line separator breaks the line.
        QString lines = current;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout = std::make_unique<QTextLayout>(lines, font());
    }

    void forget() const
    {
        layout.reset();
        laidWidth = -1;
        natural = -1;
        minimumHeight = -1;
        heights.fill({-1, 0});
    }

    // Lays the kept text out `width` wide, shaping it only the first time.
    QSize layOut(int width) const
    {
        width = std::max(1, width);
        if (width == laidWidth && laidOption == alignment()) return laidSize;
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        const qreal leading = fontMetrics().leading();
        qreal y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height() + leading;
        }
        layout->endLayout();
        laidWidth = width;
        laidOption = alignment();
        laidSize = {width, static_cast<int>(std::ceil(std::max(y, qreal(fontMetrics().height()))))};
        return laidSize;
    }

    mutable QString shown;
    mutable std::unique_ptr<QTextLayout> layout;
    mutable int laidWidth = -1;
    mutable Qt::Alignment laidOption;
    mutable QSize laidSize;
    mutable int natural = -1;
    mutable int minimumHeight = -1;
    mutable std::array<std::pair<int, int>, 4> heights{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
    mutable std::size_t nextHeight = 0;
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
    // The box keeps its fixed size whatever its items, so its size hint need
    // not measure every item's text (the open list still fits the longest).
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setFont(baseFont());
    return box;
}

} // namespace qel::enemy::ver01
