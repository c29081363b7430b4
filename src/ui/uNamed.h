#pragma once

#include <QString>
#include <QWidget>

// Gives `widget` the object name tests and tools find it by and the name a
// screen reader reads, in one call; returns the widget for chaining into
// its creation: `Named(new QPushButton(this), "btnOk", "OK")`.
template <typename T>
T* Named(T* widget, const QString& objectName, const QString& accessibleName) {
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}
template <typename T> T* Named(T* widget, const char* objectName, const QString& accessibleName) {
    return Named(widget, QString::fromLatin1(objectName), accessibleName);
}
