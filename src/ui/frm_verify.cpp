#include "ui/frm_verify.h"

#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QVBoxLayout>

#include "ui/twips.h"

namespace {
// The report's columns line up only in a fixed-pitch face; the Japanese ones first, then any
// monospace face that carries Japanese glyphs.
const QStringList kReportFonts = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                  QStringLiteral("Noto Sans Mono CJK JP"),
                                  QStringLiteral("Noto Sans CJK JP"), QStringLiteral("monospace")};
constexpr double kInitialWidth = 5600;
constexpr double kInitialHeight = 3600;
}  // namespace

frmVerify::frmVerify(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Verify Window"));
    auto* view = new QTextEdit(this);
    view->setObjectName(QStringLiteral("rtVerify"));
    view->setAccessibleName(QStringLiteral("Verify Window"));
    view->setReadOnly(true);
    view->setLineWrapMode(QTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies(kReportFonts);
    font.setStyleHint(QFont::Monospace);
    view->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    resize(twips::toPixels(0, 0, kInitialWidth, kInitialHeight).size());
}

QWidget* NewVerifyWindow(QWidget* main) {
    auto* window = new frmVerify;
    QMdiArea* area = main ? main->findChild<QMdiArea*>() : nullptr;
    if (!area) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }
    QMdiSubWindow* frame = area->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}
