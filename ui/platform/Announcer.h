#pragma once
#include <QString>
#include <QWidget>

namespace qv {

// Tells a screen reader a short message without moving the focus or showing
// anything: an invisible notification in the window's accessibility tree,
// which announces itself as a desktop notification does (it "shows" with the
// message as its name). Screen readers speak those at once, wherever the
// focus is.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);
    void Announce(const QString& message);
    QString Message() const { return message_; }

private:
    QString message_;
};

} // namespace qv
