#pragma once

#include <QComboBox>
#include <QStringList>
#include <QVariant>
#include <QtTest>

// Choice boxes carry their constant as item data; tests choose and read
// through it as the user chooses through the display text.

// The choice box named `name` under `parent`.
inline QComboBox* box(const QWidget& parent, const char* name)
{
    return parent.findChild<QComboBox*>(QString::fromLatin1(name));
}

inline const void* constantAt(const QComboBox* box, int index)
{
    return reinterpret_cast<const void*>(box->itemData(index).value<quintptr>());
}

inline const void* chosen(const QComboBox* box)
{
    return box->currentIndex() < 0 ? nullptr : constantAt(box, box->currentIndex());
}

inline int indexOf(const QComboBox* box, const void* constant)
{
    for (int i = 0; i < box->count(); ++i) {
        if (constantAt(box, i) == constant) return i;
    }
    return -1;
}

inline void choose(QComboBox* box, const void* constant)
{
    const int index = indexOf(box, constant);
    QVERIFY2(index >= 0, "the box does not offer the wanted item");
    box->setCurrentIndex(index);
}

inline QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}
