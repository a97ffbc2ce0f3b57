#pragma once
#include <QProxyStyle>

namespace qv {

// Fusion, with group box titles drawn in the frame line (the line passes
// through the middle of the title and stops short of it), as the windows'
// fixed layouts expect: Fusion itself puts the title above the frame.
class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The program's name and icon for every window. Qt's display name is left
// unset: Qt would append it to the caption of every other window.
void UseProgramIdentity();

// Makes ProgramStyle the style of every window of the application; call once
// after the QApplication exists.
void UseProgramStyle();

} // namespace qv
