#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What the text tests walk: every widget of a window, and each text a user reads or hears there.

// The widgets of `window` a user can see (hidden ones and their children left out), the window
// itself first.
QList<QWidget*> ShownWidgets(QWidget* window);

// Where a text sits, for a failure message: "<window>.<objectName> (<class>)".
QString Place(const QWidget* widget);

// The texts `widget` itself shows or says: its text or title, list items, tooltip, accessible
// name and description, and the texts of the menus it holds. `what` names each kind (a menu
// item with its action's name).
void ForEachText(QWidget* widget,
                 const std::function<void(const QString& what, const QString& text)>& visit);

// Why `widget`'s own text needs more room than the widget gives it, empty when it fits.
QString Overflow(QWidget* widget);

// Whether `text` holds a Japanese character (kana, half-width kana, ideographs, full-width forms,
// the ideographic space and punctuation).
bool HasJapanese(const QString& text);
