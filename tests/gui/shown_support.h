#pragma once

// A widget shown alone in a window of its own, as the control tests look at
// one cell or label.

#include <QGridLayout>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

// Shows `child` at the top left of a new window, `size` large when given (room
// for the child to grow into, as in the main window), and waits until the
// window is exposed; nullptr if it never is.
inline std::unique_ptr<QWidget> shown(QWidget* child, QSize size = {})
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QGridLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(child);
    if (size.isValid()) window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}
