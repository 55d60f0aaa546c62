#include "qel/enemy/ver01/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

namespace qel::enemy::ver01 {

void copyToClipboard(const std::string& text)
{
    // New mime data replaces every format the clipboard held before.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

} // namespace qel::enemy::ver01
