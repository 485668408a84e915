// Renders the user manual (Markdown) to the PDF that the Help menu opens.
//
// Usage: manualpdf <manual.md> <output.pdf>
// Uses Qt's own text layout and PDF writer, so no external tool is needed; run it with the
// offscreen platform where no display is available.
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdio>

namespace {

// Latin text comes from DejaVu Sans where it is installed: the PDF writer's text map of the Noto
// CJK fonts loses digits, and with them the copied and searched text. Japanese comes from the first
// CJK family present.
const QStringList kFamilies = {QStringLiteral("DejaVu Sans"),   QStringLiteral("Noto Sans CJK JP"),
                               QStringLiteral("Yu Gothic UI"),  QStringLiteral("Meiryo"),
                               QStringLiteral("Hiragino Sans"), QStringLiteral("MS Gothic")};
constexpr double kBodyPointSize = 10.5;
constexpr double kMarginMillimetres = 18;

// Markdown tables come out as wide as their longest cell; fit them to the page and rule them.
void FitTables(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        table->setFormat(format);
    }
}

int Fail(const QString& message) {
    std::fprintf(stderr, "manualpdf: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) return Fail(QStringLiteral("usage: manualpdf <manual.md> <output.pdf>"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(args[1] + QStringLiteral(": ") + source.errorString());
    const QString markdown = QString::fromUtf8(source.readAll());

    QFont font;
    font.setFamilies(kFamilies);
    font.setPointSizeF(kBodyPointSize);

    QTextDocument document;
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    FitTables(document);

    QPdfWriter writer(args[2]);
    // Table rules are a device pixel wide: at 300 dpi they show as fine lines.
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Mireth ユーザーマニュアル"));
    writer.setCreator(QStringLiteral("Mireth"));
    writer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter));
    document.print(&writer);
    if (!QFile::exists(args[2])) return Fail(args[2] + QStringLiteral(": not written"));
    return 0;
}
