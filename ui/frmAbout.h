#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About dialog; created hidden at start-up, shown by Help, About.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* Image1;
    QFrame* Bevel1;
    QLabel* Label1;
    QFrame* Panel2;
    QLabel* Label2;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
};
