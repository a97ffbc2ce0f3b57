#pragma once
#include <QDialog>

// The About dialog; created hidden at start-up, shown by Help, About.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
