#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QWidget;

namespace qel::enemy::ver01 {

// The one look of both tabs and the detail windows: four fonts, two colours
// and the styled pieces every block is built from. Every call makes a new
// widget without a parent; the caller places it in a layout.
class Controls {
public:
    Controls() = delete;

    static const QFont& baseFont();
    static const QFont& middleFont();
    static const QFont& titleFont();
    static const QFont& subTitleFont();
    static const QColor BLACK;
    static const QColor WHITE;

    static QLabel* createLabel(const QString& text);
    static QLabel* createLabel(const QString& text, const QColor& colour);
    static QLabel* createMiddleLabel(const QString& text);
    static QLabel* createSubTitleLabel(const QString& text);
    static QLabel* createTitleLabel(const QString& text);

    // A dark tile with the text in white, width x height.
    static QFrame* createHead(const QString& text, int width, int height);
    // A light tile with 5 of padding around one widget, width x height. A
    // label is limited to width - 14 and wraps; any other widget keeps its
    // own size.
    static QFrame* createCell(QWidget* node, int width, int height);
    static QFrame* createCell(const QString& text, int width, int height);
    static QFrame* createBlank();

    // An empty choice box of a fixed width x 24.
    static QComboBox* createChoiceBox(int width);
};

} // namespace qel::enemy::ver01
