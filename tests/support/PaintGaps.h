#pragma once
// How long a window went without a repaint. Every paint of the window or a
// widget in it is stamped, and the gaps between stamps are kept (from Start
// to the first paint, and from the last paint to Stop, count too). A timer
// asks `keep` to repaint at every turn of the event loop, so an event loop
// that does not turn shows as a gap rather than as a window with nothing
// new to draw. Mark splits the time into phases; a gap counts to the phase
// it began in, where whatever held the loop up was running.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace qvtest {

class PaintGaps : public QObject {
public:
    // A gap this long or longer is kept with the time it ended.
    static constexpr double kNotedMs = 50;
    struct Gap {
        double endMs; // since Start
        double ms;
    };

    PaintGaps(QWidget* window, QWidget* keep) : window_(window)
    {
        repaint_.setInterval(0);
        QObject::connect(&repaint_, &QTimer::timeout, keep, [keep] { keep->update(); });
        qApp->installEventFilter(this);
    }
    ~PaintGaps() override { qApp->removeEventFilter(this); }
    PaintGaps(const PaintGaps&) = delete;
    PaintGaps& operator=(const PaintGaps&) = delete;

    void Start()
    {
        longest_ = 0;
        paints_ = 0;
        noted_.clear();
        phases_.assign(1, {0, 0});
        clock_.start();
        last_ = 0;
        armed_ = true;
        repaint_.start();
    }
    // The gap from the last paint to now counts too.
    void Stop()
    {
        if (!armed_)
            return;
        Stamp();
        armed_ = false;
        repaint_.stop();
    }
    // A new phase begins now.
    void Mark() { phases_.push_back({clock_.nsecsElapsed(), 0}); }
    double Now() const { return Ms(clock_.nsecsElapsed()); }
    double LongestMs() const { return Ms(longest_); }
    // Phase 0 from Start to the first Mark, and so on.
    double LongestMs(std::size_t phase) const { return phase < phases_.size() ? Ms(phases_[phase].longest) : 0; }
    int Paints() const { return paints_; }
    const std::vector<Gap>& Noted() const { return noted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == window_ || window_->isAncestorOf(widget)) {
                ++paints_;
                Stamp();
            }
        }
        return false;
    }

private:
    static double Ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }
    void Stamp()
    {
        const qint64 now = clock_.nsecsElapsed();
        const qint64 gap = now - last_;
        longest_ = std::max(longest_, gap);
        for (auto p = phases_.rbegin(); p != phases_.rend(); ++p)
            if (p->start <= last_) {
                p->longest = std::max(p->longest, gap);
                break;
            }
        if (Ms(gap) >= kNotedMs)
            noted_.push_back({Ms(now), Ms(gap)});
        last_ = now;
    }

    QWidget* window_;
    QTimer repaint_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int paints_ = 0;
    bool armed_ = false;
    std::vector<Gap> noted_;
    struct Phase {
        qint64 start;
        qint64 longest;
    };
    std::vector<Phase> phases_;
};

} // namespace qvtest
