#include "qel/enemy/ver01/TemplateView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    qel::enemy::ver01::TemplateView view;
    view.start();
    return app.exec();
}
