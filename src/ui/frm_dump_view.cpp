#include "ui/frm_dump_view.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/frm_main.h"

namespace ui {

namespace {
// The dump and report columns line up only in a fixed-pitch face: the Japanese fixed-pitch ones
// first, then the face the system's fixed-pitch font resolves to, and a Japanese face only for
// the glyphs that one lacks (before it, its proportional Latin letters would break the columns).
QStringList DumpFonts(const QFont& systemFixed) {
    return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("Noto Sans Mono CJK JP"), QFontInfo(systemFixed).family(),
            QStringLiteral("Noto Sans CJK JP")};
}
}  // namespace

QTextEdit* AddDumpView(QWidget* window, const QString& name) {
    return AddDumpView(window, name, new QTextEdit(window));
}

QTextEdit* AddDumpView(QWidget* window, const QString& name, QTextEdit* view) {
    view->setObjectName(name);
    view->setAccessibleName(window->windowTitle());
    view->setReadOnly(true);
    view->setLineWrapMode(QTextEdit::NoWrap);
    view->setAcceptRichText(false);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies(DumpFonts(font));
    font.setStyleHint(QFont::Monospace);
    view->setFont(font);
    // The layout keeps the view at 0, 0 with the whole client area, on load and on every resize.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return view;
}

QWidget* AddDumpWindowToMain(QWidget* window, const frmMain* main) {
    QMdiArea* area = main ? main->mdiArea() : nullptr;
    if (!area) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

}  // namespace ui
