#pragma once
#include <QStatusBar>

class QLabel;

namespace qv {

// A status bar of two panels: panel 0 is 75 pixels with centred text, panel 1
// takes the rest. No size grip.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget* parent = nullptr);
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;

private:
    QLabel* panels_[2];
};

} // namespace qv
