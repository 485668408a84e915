#include "texts_ui/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace {

// The text without its mnemonic marks ("&Open" -> "Open", "&&" -> "&").
QString Plain(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString TooWide(int needed, int room) {
    return QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(room);
}

QString LabelOverflow(const QLabel& label) {
    if (label.text().isEmpty() || label.textFormat() == Qt::RichText) return {};
    const QRect room = label.contentsRect();
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(room.width());
        return needed > label.height()
                   ? QStringLiteral("wrapped text ") + TooWide(needed, label.height()) +
                         QStringLiteral(" high")
                   : QString();
    }
    const int needed = WidestLine(label.fontMetrics(), Plain(label.text()));
    return needed > room.width() ? TooWide(needed, room.width()) : QString();
}

QString ButtonOverflow(QAbstractButton& button) {
    if (button.text().isEmpty()) return {};
    // Check boxes and radio buttons have no minimum size of their own: their hint is exact.
    if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
        const int needed = button.sizeHint().width();
        return needed > button.width() ? TooWide(needed, button.width()) : QString();
    }
    // A push button's hint has a floor of the style's; the text and the frame are what count.
    const QStyle* style = button.style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int needed = WidestLine(button.fontMetrics(), Plain(button.text())) + frame +
                       (button.icon().isNull() ? 0 : button.iconSize().width() + 4);
    return needed > button.width() ? TooWide(needed, button.width()) : QString();
}

QString GroupOverflow(const QGroupBox& group) {
    if (group.title().isEmpty()) return {};
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group.alignment();
    option.lineWidth = 1;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &group);
    // The style clips the label's place to the frame: the text's own width is what counts.
    const int needed = label.left() + group.fontMetrics().horizontalAdvance(Plain(group.title()));
    return needed > group.width() ? QStringLiteral("title ") + TooWide(needed, group.width())
                                  : QString();
}

// The closed list shows its current item; the open one widens to its longest.
QString ListOverflow(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    const int needed = list.fontMetrics().horizontalAdvance(list.currentText());
    return needed > room
               ? QStringLiteral("item \"%1\" ").arg(list.currentText()) + TooWide(needed, room)
               : QString();
}

QString MenuBarOverflow(const QMenuBar& bar) {
    for (QAction* action : bar.actions()) {
        const QRect place = bar.actionGeometry(action);
        if (action->isVisible() && (place.isEmpty() || place.right() >= bar.width()))
            return QStringLiteral("menu \"%1\" does not fit the bar").arg(Plain(action->text()));
    }
    return {};
}

void ForEachMenuText(const QList<QAction*>& actions,
                     const std::function<void(const QString&, const QString&)>& visit) {
    for (QAction* action : actions) {
        const QString item = QStringLiteral("menu item ") + action->objectName();
        visit(item, action->text());
        visit(item + QStringLiteral(" tooltip"), action->toolTip());
        if (QMenu* sub = action->menu()) {
            // The Window menu lists the open windows when it opens; fill it as it would be.
            emit sub->aboutToShow();
            ForEachMenuText(sub->actions(), visit);
        }
    }
}

}  // namespace

QList<QWidget*> ShownWidgets(QWidget* window) {
    QList<QWidget*> shown{window};
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && !widget->isWindow()) shown << widget;
    return shown;
}

QString Place(const QWidget* widget) {
    return widget->window()->objectName() + u'.' + widget->objectName() + QStringLiteral(" (") +
           QString::fromLatin1(widget->metaObject()->className()) + u')';
}

void ForEachText(QWidget* widget,
                 const std::function<void(const QString& what, const QString& text)>& visit) {
    if (widget->isWindow()) visit(QStringLiteral("title"), widget->windowTitle());
    visit(QStringLiteral("tooltip"), widget->toolTip());
    visit(QStringLiteral("accessible name"), widget->accessibleName());
    visit(QStringLiteral("accessible description"), widget->accessibleDescription());
    if (auto* label = qobject_cast<QLabel*>(widget)) visit(QStringLiteral("text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        visit(QStringLiteral("text"), button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        visit(QStringLiteral("title"), group->title());
    if (auto* list = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < list->count(); ++i) visit(QStringLiteral("item"), list->itemText(i));
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) ForEachMenuText(bar->actions(), visit);
}

QString Overflow(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) return LabelOverflow(*label);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ButtonOverflow(*button);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return GroupOverflow(*group);
    if (auto* list = qobject_cast<QComboBox*>(widget)) return ListOverflow(*list);
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) return MenuBarOverflow(*bar);
    return {};
}

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}
