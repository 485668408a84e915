#include "ui/frm_dump_view.h"

#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The dump and report columns line up only in a fixed-pitch face; the Japanese ones first, then
// any monospace face that carries Japanese glyphs and the middle dot of the character column.
const QStringList kDumpFonts = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("monospace")};
}  // namespace

QTextEdit* AddDumpView(QWidget* window, const QString& name) {
    auto* view = new QTextEdit(window);
    view->setObjectName(name);
    view->setAccessibleName(window->windowTitle());
    view->setReadOnly(true);
    view->setLineWrapMode(QTextEdit::NoWrap);
    view->setAcceptRichText(false);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies(kDumpFonts);
    font.setStyleHint(QFont::Monospace);
    view->setFont(font);
    // The layout keeps the view at 0, 0 with the whole client area, on load and on every resize.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

QWidget* AddDumpWindowToMain(QWidget* window, QWidget* main) {
    QMdiArea* area = main ? main->findChild<QMdiArea*>() : nullptr;
    if (!area) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}
