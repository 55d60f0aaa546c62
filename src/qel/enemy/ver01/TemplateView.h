#pragma once

#include <QMainWindow>

namespace qel::enemy::ver01 {

class TemplateView : public QMainWindow {
    Q_OBJECT
public:
    TemplateView();
    void start();
};

} // namespace qel::enemy::ver01
