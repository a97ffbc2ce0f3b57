#include "ui/platform/StatusPanels.h"

#include <QLabel>

namespace qv {

StatusPanels::StatusPanels(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        // Status texts can name files: never rich text.
        label->setTextFormat(Qt::PlainText);
        panels_[i] = label;
    }
    panels_[0]->setAlignment(Qt::AlignCenter);
    panels_[0]->setFixedWidth(75);
    // Screen readers read a panel by its current text, so its role goes in
    // the description: a fixed name would hide every text written to it.
    panels_[0]->setAccessibleDescription(tr("Activity"));
    panels_[1]->setAccessibleDescription(tr("Status"));
    addWidget(panels_[0]);
    addWidget(panels_[1], 1);
}

void StatusPanels::SetPanelText(int panel, const QString& text)
{
    panels_[panel]->setText(text);
}

QString StatusPanels::PanelText(int panel) const
{
    return panels_[panel]->text();
}

} // namespace qv
