#include "ui/frm_about.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "actions/help.h"

// Outside any namespace: the resource initialiser is declared where the macro stands.
static void InitIconResource() { Q_INIT_RESOURCE(mireth); }

namespace ui {

QIcon ProgramIcon() {
    static const bool initialised = (InitIconResource(), true);
    (void)initialised;
    return QIcon(QStringLiteral(":/mireth/mireth.png"));
}

namespace {
QLabel* AddLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
}  // namespace

frmAbout::frmAbout(actions::Core& core, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), core_(core) {
    setWindowTitle(frmAbout::tr("バージョン情報"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    icon->setAccessibleName(frmAbout::tr("Mireth のアイコン"));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    QLabel* title = AddLabel(this, "lblTitle");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    QLabel* version = AddLabel(this, "lblVersion");
    QLabel* description = AddLabel(this, "lblDescription");
    QLabel* licence = AddLabel(this, "lblLicence");
    licence->setText(frmAbout::tr("GNU GPL 第3版以降 (GPL-3.0-or-later) のフリーソフトウェアです。"));
    QLabel* disclaimer = AddLabel(this, "lblDisclaimer");
    disclaimer->setWordWrap(true);
    disclaimer->setMinimumWidth(340);
    labels_ = {title, version, description, disclaimer};

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addWidget(description);
    text->addWidget(licence);
    text->addSpacing(12);
    text->addWidget(disclaimer);
    text->addStretch(1);

    auto* support = new QPushButton(frmAbout::tr("サポートホームページへジャンプ"), this);
    support->setObjectName(QStringLiteral("Command1"));
    connect(support, &QPushButton::clicked, this, [this] { actions::Command1_Click(core_); });
    // The style's padding is sized for Latin text: the long Japanese caption touched the edges.
    constexpr int kCaptionPadding = 16;
    support->setMinimumWidth(support->sizeHint().width() + kCaptionPadding);
    auto* close = new QPushButton(frmAbout::tr("閉じる"), this);
    close->setObjectName(QStringLiteral("cmdOK"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { actions::cmdOK_Click(core_); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(support);
    buttons->addWidget(close);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addWidget(icon, 0, 0);
    grid->addLayout(text, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    close->setFocus();
}

void frmAbout::reject() { actions::cmdOK_Click(core_); }

}  // namespace ui
