#include "qel/enemy/ver01/Controls.h"
#include "qel/enemy/ver01/TemplateView.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Tabs, table, headers and buttons use the application font: give it the
    // same Japanese fallbacks as the styled controls, so kanji never take
    // Chinese glyph shapes there either.
    QFont font = QApplication::font();
    font.setFamilies(qel::enemy::ver01::Controls::baseFont().families());
    QApplication::setFont(font);

    qel::enemy::ver01::TemplateView view;
    view.start();
    return app.exec();
}
