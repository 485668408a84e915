#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

class QWidget;

// How well a user can read the texts of a window: the contrast ratio of each text's colour
// against what it is drawn on, with the relative luminance of sRGB colours.

// (L1 + 0.05) / (L2 + 0.05) of the lighter and the darker colour: 1 for equal colours, 21 for
// black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The Fusion style's dark palette: light texts on dark grounds in every role.
QPalette DarkPalette();
// The default palette with only the window, field and button roles made dark, as a program or a
// theme that sets no more gives: the other roles keep their light colours.
QPalette DarkMainRolesPalette();

// For `widget`'s own text (a label, button, list, field or text view): "<colour> on <colour>,
// <ratio>" when it reads below `minimum`, empty when it reads well or the widget shows none.
// Disabled widgets are left out: their greyed text is meant to recede.
QString WeakWidgetContrast(QWidget* widget, double minimum);

// The texts `widget` paints itself (its child widgets draw theirs from their palettes), found by
// rendering it: each one whose pen reads below `minimum` against the colour most of its box shows
// in the rendered window, as "'<text>' <colour> on <colour>, <ratio>".
QStringList WeakPaintedContrast(QWidget* widget, double minimum);
