/*
 * Draws group boxes without a check box so that the title sits in the top frame line, and leaves
 * other controls to Fusion. subControlRect works out the label, frame and contents rectangles, and
 * drawComplexControl paints into the label and frame rectangles it gets from there, so a change of
 * geometry reaches layout and painting together. The closing functions set the application's
 * identity and install the style.
 */
#include "ui/platform/ProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyleOptionFrame>
#include <qdrawutil.h>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace qv {

namespace {

// Where the title starts, and the gap kept free of the line on either side.
constexpr int kTitleLeft = 8;
constexpr int kTitleGap = 2;

// False also when the option is not a group box option at all, so callers may use the cast result
// without a null check once this returns true.
bool PlainGroupBox(const QStyleOptionComplex* option)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox);
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                   const QWidget* widget) const
{
    if (control != CC_GroupBox || !PlainGroupBox(option))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect r = box->rect;
    const int textHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
    switch (sub) {
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty())
            return {};
        // The gap is added on both sides: a text 40 wide gives 44. In a box 200 wide the label
        // starts at 6 and may take at most 200 - 2 * 6 = 188. Measuring with TextShowMnemonic
        // keeps the "&" marker out of the width.
        const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width() + 2 * kTitleGap;
        return visualRect(box->direction, r,
                          QRect(r.left() + kTitleLeft - kTitleGap, r.top(),
                                std::min(width, std::max(0, r.width() - 2 * (kTitleLeft - kTitleGap))), textHeight));
    }
    case SC_GroupBoxFrame:
        return r.adjusted(0, textHeight / 2, 0, 0);
    case SC_GroupBoxContents: {
        const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
        return r.adjusted(frame, std::max(textHeight, frame), -frame, -frame);
    }
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    if (control != CC_GroupBox || !PlainGroupBox(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect label = subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // An etched line of our own: Fusion's group box frame keeps its own
        // room for a title above it.
        const QRect frame = subControlRect(CC_GroupBox, option, SC_GroupBoxFrame, widget);
        painter->save();
        // The label is cut out of the clip, which breaks the line behind the title. An empty title
        // yields an invalid label rectangle and the line stays whole.
        QRegion outside(box->rect);
        if (label.isValid())
            outside -= label;
        painter->setClipRegion(outside);
        qDrawShadeRect(painter, frame, box->palette, true, 1, 0);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && label.isValid()) {
        int flags = Qt::AlignHCenter | Qt::AlignVCenter;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget))
            flags |= Qt::TextHideMnemonic;
        else
            flags |= Qt::TextShowMnemonic;
        proxy()->drawItemText(painter, label, flags, box->palette, box->state & State_Enabled, box->text,
                              QPalette::WindowText);
    }
}

void UseProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorvel/icon32.png")));
}

void UseProgramStyle()
{
    // The application takes ownership of the style.
    QApplication::setStyle(new ProgramStyle);
}

} // namespace qv
