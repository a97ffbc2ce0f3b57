#include "ui/frmAbout.h"

#include "base/Version.h"
#include "ui/platform/Accessibility.h"
#include "ui/platform/Controls.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Raised inside a lowered edge: an engraved frame.
QFrame* EngravedPanel(QWidget* parent, const char* name, const QString& accessible, QRect bounds)
{
    auto* panel = qv::Named(new QFrame(parent), name, accessible);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(bounds);
    return panel;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("About:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(qv::SansFont(11));
    setFixedSize(268, 173);
    setAccessibleName(tr("About Quorvel"));

    Panel1 = EngravedPanel(this, "Panel1", tr("About Quorvel"), rect());

    Bevel1 = qv::Named(new QFrame(Panel1), "Bevel1", tr("Icon frame"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(15, 8, 33, 33);
    Image1 = qv::Named(new QLabel(Panel1), "Image1", tr("Quorvel icon"));
    Image1->setPixmap(QIcon(QStringLiteral(":/quorvel/icon32.png")).pixmap(32, 32));
    Image1->move(16, 8);
    Image1->adjustSize();
    qv::MarkDecorative(Bevel1);
    qv::MarkDecorative(Image1);

    Label1 = new QLabel(tr("Quorvel %1").arg(QString::fromLatin1(qv::kVersion)), Panel1);
    qv::Named(Label1, "Label1", Label1->text());
    Label1->setFont(qv::SansFont(24));
    Label1->setGeometry(78, 11, 166, 29);

    Panel2 = EngravedPanel(Panel1, "Panel2", tr("Credits"), {16, 64, 241, 65});
    qv::MarkDecorative(Panel2);
    // Beside its frame rather than in it, so that hiding the frame from
    // screen readers keeps the credits.
    Label2 = new QLabel(tr("Another silly useless and\n"
                           "completely inefficient\n"
                           "Written by the Quorvel developers\n"
                           "Copyright (c) 2026 the Quorvel developers"),
                        Panel1);
    qv::Named(Label2, "Label2", Label2->text());
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(Panel2->contentsRect().translated(Panel2->pos()));

    Button1 = qv::Named(new QPushButton(tr("&OK"), Panel1), "Button1", tr("OK"));
    Button1->setGeometry(96, 138, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm2::showEvent(QShowEvent* event)
{
    // Centred on the screen, not on the main window.
    qv::CentreOnScreen(this);
    QDialog::showEvent(event);
}
