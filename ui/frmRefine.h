#pragma once
#include <QDialog>

// The Refine Wizard; created hidden at start-up, shown by its command.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
